/*
 * Runs the turns in which one player has the floor, and the challenges that can follow from them.
 * RunSpeakingTurn gives the floor, awaits the countdown and leaves the taking back to EndTalkTurn
 * through a guard. AcceptChallenge sets nextTalkIsChallenge while a talk is on, and ThankTalker
 * later reads and resets it to choose the thanks. Seat badges carry the challenge state: a
 * confirmed one survives only where the turn asks for it.
 */
#include "table/steps/SpeakingTurn.h"

#include "audio/Announcer.h"
#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/steps/Narration.h"
#include "ui/feedback/ToastController.h"

#include <QScopeGuard>

namespace {

Task<> AnnounceTalker(TableContext& table, QString title, QString clip, int position)
{
    table.board.WritingOnBoard(title, TableText::WithNumber(u"شماره "_s, position), 1500ms, 1500ms);
    co_await Announce(table, clip);
    co_await Announce(table, NumberClip(position));
}

void GiveFloor(TableContext& table, const SpeakingTurn& turn, ClassicPlayerCtr& talker)
{
    talker.Seat().SetSpeaker(true);
    talker.SetPose(ClassicPlayerCtr::Pose::Standing);
    talker.SetTalking(true);
    WriteSpeakingBoard(table, turn);

    table.OpenVoiceOf(turn.talker);
    if (talker.IsSelf()) {
        SetupTalkerButtons(table, turn.skipAction);
    } else {
        if (turn.listenerButtons)
            SetupListenerButtons(table, turn.challenge);
    }
    // Comes last, so the hook finds the voice open and the buttons already set up.
    if (turn.afterOpen)
        turn.afterOpen();
}

} // namespace

Task<TurnEnd> RunSpeakingTurn(TableContext& table, SpeakingTurn turn, CancelToken token)
{
    // Set up before the talker is looked up, so the table is tidied even when he is not seated or
    // the token was cancelled beforehand.
    const auto end = qScopeGuard([&] { EndTalkTurn(table, turn); });
    if (ClassicPlayerCtr* talker = table.seating.Find(turn.talker); talker && !token.IsCancelled())
        GiveFloor(table, turn, *talker);
    if (!turn.bar)
        co_return co_await Countdown(table, turn.time, token);

    const TurnEnd ending = co_await RunBar(table, *turn.bar, token);
    const auto fade = table.profile.pace.buttonFade;
    // Only a bar that ran out goes through the fade. A turn that was cut, or a pace without a
    // fade, returns at once and leaves the buttons to the guard.
    if (ending != TurnEnd::RanOut || fade <= 0ms)
        co_return ending;
    table.HideWorkerButtons();
    const bool hasFaded = co_await table.clock.Wait(fade, token);
    // A cancel during the fade turns a bar that had run out into an interrupted turn, so the
    // caller sees the cut.
    co_return hasFaded ? TurnEnd::RanOut : TurnEnd::Interrupted;
}

void WriteSpeakingBoard(TableContext& table, const SpeakingTurn& turn)
{
    const ClassicPlayerCtr* talker = table.seating.Find(turn.talker);
    if (!talker || (turn.ownTitle.isEmpty() && turn.othersTitle.isEmpty()))
        return;
    if (talker->IsSelf())
        table.board.WritingOnBoard(turn.ownTitle);
    else if (!turn.othersAfter.isEmpty())
        table.board.WritingOnBoard(TableText::WithNumber(turn.othersTitle, talker->Position(), turn.othersAfter));
    else
        table.board.WritingOnBoard(turn.othersTitle, TableText::PlayerNumber(talker->Position()));
}

void EndTalkTurn(TableContext& table, const SpeakingTurn& turn)
{
    // The floor is taken back at once; a pace with a fade of its own has run it already.
    table.HideWorkerButtons(table.profile.pace.buttonFade);
    // A one-line board keeps its sentence until the next one is written.
    if (table.profile.pace.hasOneLineBoard)
        table.StopTimer();
    else
        table.ClearBoardAndTimer();
    if (ClassicPlayerCtr* talker = table.seating.Find(turn.talker)) {
        talker->SetTalking(false);
        talker->Seat().SetSpeaker(false);
        if (!turn.staysStanding)
            talker->SetPose(ClassicPlayerCtr::Pose::Sitting);
        table.CloseVoiceOf(turn.talker);
    }
    table.MuteSelf();
    // A turn that leaves the talker standing also leaves the badges, whatever
    // keepsAcceptedChallenge says.
    if (!turn.staysStanding)
        WithdrawChallenges(table, turn.keepsAcceptedChallenge);
}

void SeatEveryone(TableContext& table)
{
    for (ClassicPlayerCtr* player : table.seating.AllPlayers()) {
        player->Seat().RequestChallenge(false);
        player->SetPose(ClassicPlayerCtr::Pose::Sitting);
        player->SetTalking(false);
        player->Seat().SetSpeaker(false);
    }
}

void WithdrawChallenges(TableContext& table, bool keepsAccepted)
{
    const QList<ClassicSeatCtr*>& seats = table.seating.Seats();
    // The end iterator stands for nobody to spare: either keepsAccepted is false or no seat has a
    // confirmed challenge. The loop tests for it before dereferencing, and then withdraws from
    // every seat.
    const auto accepted =
        keepsAccepted ? std::ranges::find_if(seats, &ClassicSeatCtr::HasConfirmedChallenge) : seats.end();
    for (ClassicSeatCtr* seat : seats) {
        if (accepted == seats.end() || seat != *accepted)
            seat->RequestChallenge(false);
    }
}

void ThankTalker(TableContext& table, bool isLast)
{
    // Reading also resets the flag, so one accepted challenge changes one thanks. For the last
    // talker with the flag set, the sum below is false or true, and next is said.
    const bool isChallengeNext = std::exchange(table.game.nextTalkIsChallenge, false);
    SayThankYou(table, !isLast || isChallengeNext);
}

void ShowChallengeRequest(TableContext& table, const QString& requester)
{
    const ClassicPlayerCtr* self = table.seating.Self();
    // The second argument is true only on the client of a local player who is talking; without a
    // local player it is false.
    if (const ClassicPlayerCtr* player = table.seating.Find(requester))
        player->Seat().RequestChallenge(true, self && self->PlayerData().IsTalking);
}

void AcceptChallenge(TableContext& table, const QString& challenger, const QString& before, const QString& after)
{
    TableButton& button = table.workerButtons[ButtonName::kChallenge];
    ClassicPlayerCtr* player = table.seating.Find(challenger);
    // Set before the player is checked, so the next thanks announce a follower even if the
    // challenger is not seated here.
    table.game.nextTalkIsChallenge = true;
    button.Hide();
    if (!player)
        return;

    // Has to come before the loop, which spares confirmed seats and would otherwise withdraw this
    // request too.
    player->Seat().ConfirmChallenge();
    for (ClassicSeatCtr* seat : table.seating.Seats()) {
        if (!seat->HasConfirmedChallenge())
            seat->RequestChallenge(false);
    }

    if (player->IsSelf()) {
        table.toasts.AddToast(ToastController::Type::Successful, u"چالش شما پذیرفته شد"_s);
        // The floor of 1 keeps the count from going negative: 3 becomes 2, 1 becomes 0, and 0
        // stays 0.
        player->Edit([](Classes::GamePlayerData& record) {
            record.Champion.UsageChallenge = std::max(record.Champion.UsageChallenge, 1) - 1;
        });
        button.SetCount(player->PlayerData().Champion.UsageChallenge);
    } else {
        table.toasts.AddToast(ToastController::Type::Warning, TableText::WithNumber(before, player->Position(), after));
    }
}

Task<> AnnounceTalkers(TableContext& table, int first, int last, CancelToken token)
{
    // Short clips end before the board has typed the number, which must stay long enough to be read.
    const auto readUntil = table.clock.Elapsed() + 4s;
    co_await AnnounceTalker(table, u"سر صحبت "_s, u"Announcer/Talk/Start"_s, first);
    // The later time wins. If the first announcement took 2 s, the pause lasts the remaining 2 s
    // of the 4; if it took 5 s, a pause of 500 ms follows.
    const auto pauseEnd = std::max(readUntil, table.clock.Elapsed() + 500ms);
    const bool goesOn = co_await table.clock.WaitUntil(pauseEnd, token);
    // The announcements take no token, so a cancel is noticed only in the pause: the first seat is
    // always named in full, and the last is then left out.
    if (goesOn)
        co_await AnnounceTalker(table, u"انتهای صحبت "_s, u"Announcer/Talk/End"_s, last);
}

Task<> CallUpDefender(TableContext& table, const SpeakingTurn& defence, ClassicPlayerCtr& defender)
{
    // The board looks up the talker of the defence, while clip and pose use defender, so both must
    // mean the same player. He rises only after his number has been called.
    WriteSpeakingBoard(table, defence);
    co_await Announce(table, NumberClip(defender.Position()));
    defender.SetPose(ClassicPlayerCtr::Pose::Standing);
    co_await Announce(table, u"Announcer/Please/Defend"_s);
}
