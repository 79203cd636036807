/*
 * Runs the end game in which the last players talk together, shake hands or, failing that, draw
 * lots. ChaosStage supplies the shared handshakes and panels, and the constructor then swaps in
 * this table's own talk and picks. Talk is a turn that everyone has at once. RequestedEndChaos,
 * ChaosSelect and FinalSelectChaos begin beside it and abandon it themselves; the last two then
 * hand back a flow to be run as the next turn. The lottery clears whatever the talk or the picks
 * left open.
 */
#include "table/scenarios/legacy/LegacyChaos.h"

#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/SeatPicker.h"
#include "table/panels/cards/LastCardPanel.h"
#include "table/panels/chaos/ChaosTargetsPanel.h"
#include "table/panels/chaos/EndTalkingChaosBoard.h"
#include "table/panels/chaos/PanelChaosInfo.h"
#include "table/phases/ChaosStage.h"
#include "table/scenarios/legacy/LegacySteps.h"
#include "table/scenarios/legacy/Payloads.h"
#include "table/steps/Narration.h"
#include "ui/feedback/ToastController.h"

#include <QScopeGuard>

using Pose = ClassicPlayerCtr::Pose;

namespace Legacy {

namespace {

const QString kChaosTitle = u"مرحله کِی آس"_s;

} // namespace

LegacyChaos::LegacyChaos(LegacySteps& steps)
    : m_steps(steps)
    , m_table(steps.table)
    , m_stage(steps.table, SilenceInChaos::Kept)
{
    // The handshakes come as at the other tables; the talk and the picks are this table's own.
    EventTable& events = steps.table.events;
    // m_stage is a member and so is built before this body runs. Replace and Omit therefore act on
    // an event table that the stage has already had its chance to fill.
    events.Replace(u"ChaosTalking"_s, Dispatch::Turn,
                   [this](Tags talkers, CancelToken token) { return Talk(talkers.tags, false, token); });
    events.Replace(u"RetryChaosTalking"_s, Dispatch::Turn,
                   [this](Tags talkers, CancelToken token) { return Talk(talkers.tags, true, token); });
    events.Replace(u"RequestedEndChaos"_s, Dispatch::Beside, &ReadEndChaos, this, &LegacyChaos::RequestedEndChaos);
    // This table calls the stage's ChaosSelectTurn itself, from ChaosSelect below, so the event of
    // that name is taken out.
    events.Omit(u"ChaosSelectTurn"_s);
    events.On(u"ChaosSelect"_s, Dispatch::BesideThenTurn, &ReadChaosSelect, this, &LegacyChaos::ChaosSelect);
    events.Replace(u"FinalSelectChaos"_s, Dispatch::BesideThenTurn, &ReadFinalSelect, this,
                   &LegacyChaos::FinalSelectChaos);
    events.On(u"ChaosDeathLottery"_s, Dispatch::Turn, &ReadLottery, this, &LegacyChaos::ChaosDeathLottery);
    events.On(u"EndTimeOfChaosDeathCard"_s, Dispatch::AfterTurn, this, &LegacyChaos::EndTimeOfChaosDeathCard);
}

Task<> LegacyChaos::Talk(QStringList tags, bool isRetry, CancelToken token)
{
    if (isRetry)
        m_stage.Targets().Close();
    m_table.StopTimer();
    m_table.HideWorkerButtons();
    // Runs on a normal end and on cancellation alike, so no talker is left with his speaker lit.
    // Holding tags by reference is sound because the coroutine keeps its own copy of the list,
    // which outlives this guard.
    const auto end = qScopeGuard([this, &tags] {
        m_table.HideWorkerButtons();
        for (const QString& tag : tags) {
            if (const ClassicPlayerCtr* talker = m_table.seating.Find(tag))
                talker->Seat().SetSpeaker(false);
        }
    });
    if (isRetry) {
        m_steps.Type(u"توافقی حاصل نشد و نیازست که مجددا صحبت کنید"_s, 2s);
    } else {
        m_steps.Type(kChaosTitle, 2s);
        m_stage.ExplainTalk();
    }
    // All the talkers stand and get their speakers together, with no order among them. A tag with
    // nobody seated is passed over, and the talk and skip buttons appear only for a talker at his
    // own table.
    for (const QString& tag : std::as_const(tags)) {
        ClassicPlayerCtr* talker = m_table.seating.Find(tag);
        if (!talker)
            continue;
        talker->Seat().SetSpeaker(true);
        talker->SetPose(Pose::Standing);
        if (talker->IsSelf()) {
            m_table.workerButtons[ButtonName::kTalk].Show();
            TableButton& skip = m_table.workerButtons[ButtonName::kSkip];
            skip.SetCaption(u"پایان صحبت"_s);
            skip.SetAction([this] { SkipChaosTurn(); });
            skip.Show();
        }
    }
    m_stage.Lamps().ShowBoard();
    // The first talk lasts 119 seconds and a retry 59. Taking 19 off gives 100 and 40, so the
    // closing stretch is 19 seconds in both.
    const std::chrono::milliseconds drain = isRetry ? 59s : 119s;
    const TurnEnd ending = co_await m_steps.Bar(drain, drain - 19s, 19s, token);
    // The talkers' speakers go once the buttons have faded.
    if (ending == TurnEnd::RanOut)
        co_await m_steps.DisableAllWorkerButton(token);
}

void LegacyChaos::SkipChaosTurn()
{
    TableButton& skip = m_table.workerButtons[ButtonName::kSkip];
    // The action is removed before the button hides, so a second press while it fades cannot send
    // the skip again.
    skip.SetAction({});
    skip.Hide();
    m_table.SendAction(u"SkipChaosTalk"_s);
}

Task<> LegacyChaos::RequestedEndChaos(Payload::EndChaosRequest request)
{
    m_stage.Lamps().ReceiveAcceptRequest();
    // A request that has not ended the talk only goes to the lamps, and the talk and its bar run
    // on.
    if (!request.isEnded)
        co_return;
    m_table.events.AbandonTurn();
    m_table.HideWorkerButtons();
    m_table.StopTimer();
    m_steps.Type(u"به درخواست اکثریت، فرصت صحبت به پایان رسید"_s);
    SayThankYou(m_table);
    // The wait takes no token: this handler has just abandoned the turn and has to finish closing
    // the lamps and speakers on its own.
    co_await m_table.clock.Wait(600ms);
    m_stage.Lamps().GoingClose();
    m_steps.SpeakerCleanUp();
}

Task<TurnFlow> LegacyChaos::ChaosSelect(Payload::ChaosSelect select)
{
    m_table.events.AbandonTurn();
    m_table.HideWorkerButtons();
    m_table.StopTimer();
    co_await m_table.clock.Wait(500ms);
    m_stage.Lamps().GoingClose();
    m_steps.SpeakerCleanUp();

    // The clean-up above runs beside the old turn; the pick itself is returned as a flow so that
    // it becomes a turn with a token of its own. The selection is captured by value because the
    // flow outlives this coroutine.
    TurnFlow turn = [this, select](CancelToken token) { return m_stage.ChaosSelectTurn(select, token); };
    co_return turn;
}

Task<TurnFlow> LegacyChaos::FinalSelectChaos(Payload::FinalChaosSelect select)
{
    m_table.events.AbandonTurn();
    m_table.StopTimer();
    m_table.HideWorkerButtons();
    m_stage.Picker().Close();
    // An empty flow means that no turn follows. The old turn has already been abandoned and the
    // picker closed by then, but the targets panel is left as it was.
    if (!m_table.seating.Find(select.selector))
        co_return {};
    m_stage.Targets().Close();
    co_await m_table.clock.Wait(600ms);

    // This lambda is itself a coroutine that reads its captures after waiting, so whoever runs the
    // flow has to keep the closure until the task is done.
    TurnFlow turn = [this, select](CancelToken token) -> Task<> {
        const ClassicPlayerCtr* selector = m_table.seating.Find(select.selector);
        m_steps.Type(TableText::WithNumber(u"انتخاب نهایی توسط بازیکن شماره "_s, selector->Position()), 2s);
        // The selector alone is asked for a partner, while Pick runs at every table and is told
        // whether the pick is the player's own.
        if (selector->IsSelf())
            m_stage.AskForPartner(select.chaos, true);
        co_await m_stage.Pick({}, selector->IsSelf(), token);
    };
    co_return turn;
}

Task<> LegacyChaos::ChaosDeathLottery(Payload::DeathLottery lottery, CancelToken token)
{
    m_table.StopTimer();
    m_table.HideWorkerButtons();
    // The lottery may follow a talk or a pick, so the lamps, speakers, targets and picker are all
    // cleared, whichever of them is still up.
    m_stage.Lamps().GoingClose();
    m_steps.SpeakerCleanUp();
    m_stage.Targets().Close();
    m_stage.Picker().Close();
    m_steps.Type(u"دوباره توافقی حاصل نشد"_s);
    co_await m_table.clock.Wait(2s, token);
    m_steps.Type(u"پس میریم سراغ قرعه مرگ"_s);
    co_await m_table.clock.Wait(1s, token);
    m_stage.Info().ShowCiPanel(
        u"قرعه مرگ در کِی آس"_s,
        Markup::FromTags(
            u"پس از چند بار تکرار مرحله کِی آس و بی نتیجه بودن توافق حاصل شده ، ناچار به استفاده از کارت های قرعه "
            "مرگ خواهیم بودیم.<br>در این مرحله <color=#7CFF00>هر سه نفر</color> باید یکی از کارت های "
            "<color=#7CFF00>قرعه مرگ</color> را انتخاب کنند. <br>(یکی از کارت ها <color=#FF2A12>ضربدر "
            "قرمز</color> و دو کارت دیگر <color=#7CFF00>تیک سبز</color> است)<br> هر بازیکنی که کارت ضربدر قرمز "
            "را انتخاب کند ، ساید او بازنده است."_s));
    // The explanation stays up for its reading time before the draw, which comes on top of the
    // three seconds spent on the two lines above. A cancel in that time stops the lots from being
    // dealt.
    co_await m_table.clock.Wait(PanelChaosInfo::kReadingTime, token);
    if (token.IsCancelled())
        co_return;
    co_await m_steps.DrawLots(lottery.entries, 9s, 5s, token);
}

void LegacyChaos::EndTimeOfChaosDeathCard()
{
    m_table.StopTimer();
    LastCardPanel::Of(m_table).DeathCardEndTime();
}

} // namespace Legacy
