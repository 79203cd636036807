#include "table/steps/SpeakingTurn.h"

#include "audio/Announcer.h"
#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/steps/Narration.h"

#include <QScopeGuard>

namespace {

Task<> AnnounceTalker(TableContext& table, QString title, QString clip, int position)
{
    table.board.WritingOnBoard(title, TableText::WithNumber(u"شماره "_s, position), 1500ms, 1500ms);
    co_await table.announcer.PlayAsync(clip);
    co_await table.announcer.PlayAsync(NumberClip(position));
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
    if (turn.afterOpen)
        turn.afterOpen();
}

} // namespace

Task<TurnEnd> RunSpeakingTurn(TableContext& table, SpeakingTurn turn, CancelToken token)
{
    const auto end = qScopeGuard([&] { EndTalkTurn(table, turn.talker, turn.staysStanding); });
    if (ClassicPlayerCtr* talker = table.seating.Find(turn.talker); talker && !token.IsCancelled())
        GiveFloor(table, turn, *talker);
    co_return co_await Countdown(table, turn.time, token);
}

void WriteSpeakingBoard(TableContext& table, const SpeakingTurn& turn)
{
    const ClassicPlayerCtr* talker = table.seating.Find(turn.talker);
    if (!talker)
        return;
    if (talker->IsSelf())
        table.board.WritingOnBoard(turn.ownTitle);
    else
        table.board.WritingOnBoard(turn.othersTitle, TableText::PlayerNumber(talker->Position()));
}

void EndTalkTurn(TableContext& table, const QString& talkerTag, bool staysStanding)
{
    table.HideWorkerButtons();
    table.ResetHeadTimer();
    if (ClassicPlayerCtr* talker = table.seating.Find(talkerTag)) {
        talker->SetTalking(false);
        talker->Seat().SetSpeaker(false);
        if (!staysStanding)
            talker->SetPose(ClassicPlayerCtr::Pose::Sitting);
        table.CloseVoiceOf(talkerTag);
    }
    table.MuteSelf();
    if (staysStanding)
        return;
    for (ClassicSeatCtr* seat : table.seating.Seats())
        seat->RequestChallenge(false);
}

void ThankTalker(TableContext& table, bool isLast)
{
    const bool isChallengeNext = std::exchange(table.game.nextTalkIsChallenge, false);
    SayThankYou(table, !isLast || isChallengeNext);
}

Task<> AnnounceTalkers(TableContext& table, int first, int last, CancelToken token)
{
    // Short clips end before the board has typed the number, which must stay long enough to be read.
    const auto readUntil = table.clock.Elapsed() + 4s;
    co_await AnnounceTalker(table, u"سر صحبت "_s, u"Announcer/Talk/Start"_s, first);
    const auto pauseEnd = std::max(readUntil, table.clock.Elapsed() + 500ms);
    const bool goesOn = co_await table.clock.WaitUntil(pauseEnd, token);
    if (goesOn)
        co_await AnnounceTalker(table, u"انتهای صحبت "_s, u"Announcer/Talk/End"_s, last);
}

Task<> CallUpDefender(TableContext& table, const SpeakingTurn& defence, ClassicPlayerCtr& defender)
{
    WriteSpeakingBoard(table, defence);
    co_await table.announcer.PlayAsync(NumberClip(defender.Position()));
    defender.SetPose(ClassicPlayerCtr::Pose::Standing);
    co_await table.announcer.PlayAsync(u"Announcer/Please/Defend"_s);
}
