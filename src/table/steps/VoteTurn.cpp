/*
 * Runs one vote turn from offering the button to the end of the count. RunVoteTurn clears the old
 * marks, arms the button if this player may vote, and waits on a timer; a tap sends the action but
 * does not end the wait. Marks are set apart from this, by ShowVoteOf, and AnnounceVotes removes
 * them once the number has been spoken.
 */
#include "table/steps/VoteTurn.h"

#include "audio/Announcer.h"
#include "audio/DataSound.h"
#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/steps/Narration.h"

#include <QScopeGuard>

namespace {

void CastVote(TableContext& table, const VoteTurn& turn)
{
    // A vote on a question sends an empty list, not a list holding one empty tag.
    table.SendAction(turn.action, turn.target.isEmpty() ? QStringList() : QStringList{turn.target});
    if (ClassicPlayerCtr* self = table.seating.Self(); self && turn.isSecret)
        self->AsyncPlayReAction(kRaisedHand);
}

void SetupVoteButton(TableContext& table, TableButton& button, const VoteTurn& turn)
{
    // One vote a turn: the button fades away at the tap, and the table hears of the vote from the server alone.
    button.SetAction([&table, &button, turn] {
        if (turn.onCast)
            turn.onCast();
        button.SetAction({});
        button.Hide();
        table.sounds.PlaySound(DataSound::ButtonClick);
        // The delayed send may run after RunVoteTurn has finished, so the closure keeps its own
        // copy of the turn.
        if (const auto delay = table.profile.pace.voteDelay; delay > 0ms)
            table.clock.After(table.flows, delay, [&table, turn] { CastVote(table, turn); });
        else
            CastVote(table, turn);
    });
    button.SetCaption(kVoteCaption);
    button.Show();
}

} // namespace

Task<TurnEnd> RunVoteTurn(TableContext& table, VoteTurn turn, CancelToken token)
{
    TableButton& button = table.workerButtons[ButtonName::kVote];
    ClearVoteMarks(table);
    // Marks of an open vote stay for its count; with eyes closed there are no others to count against.
    const auto end = qScopeGuard([&table, &button, isSecret = turn.isSecret] {
        // The guard runs on every way out of the coroutine, so a button that nobody tapped does
        // not outlast its turn.
        button.Hide();
        if (ClassicPlayerCtr* self = table.seating.Self(); self && isSecret)
            self->Seat().SetVoted(false);
    });
    // An empty target skips the self check, since a question has no player to exclude.
    if (turn.mayVote && table.seating.SelfAlive() && (turn.target.isEmpty() || !table.IsSelf(turn.target)))
        SetupVoteButton(table, button, turn);
    if (turn.bar)
        co_return co_await RunBar(table, *turn.bar, token);
    co_return co_await Countdown(table, turn.time, token);
}

void ShowVoteOf(ClassicPlayerCtr& voter)
{
    voter.AsyncPlayReAction(kRaisedHand);
    voter.Seat().SetVoted(true);
}

void ClearVoteMarks(TableContext& table)
{
    for (ClassicSeatCtr* seat : table.seating.Seats())
        seat->SetVoted(false);
}

Task<> AnnounceVotes(TableContext& table, int count)
{
    table.board.WritingOnBoard(VotesText(count));
    co_await Announce(table, VotesClip(count));
    ClearVoteMarks(table);
}

Markup VotesText(int count)
{
    return TableText::WithNumber({}, count, u" رأی"_s);
}

QString VotesClip(int count)
{
    // A count of 3 gives "Announcer/Vote/3".
    return u"Announcer/Vote/%1"_s.arg(count);
}

Task<> CallVoteFor(TableContext& table, const ClassicPlayerCtr& defender)
{
    table.board.WritingOnBoard(u"رأی خروج برای"_s, TableText::PlayerNumber(defender.Position()));
    co_await Announce(table, u"Announcer/Vote/For"_s);
    table.announcer.Play(NumberClip(defender.Position()));
}
