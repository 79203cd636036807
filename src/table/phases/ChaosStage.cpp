/*
 * Plays the chaos stage from table events: the talk, the pick of a partner, and the final
 * selector's pick. The talk and the picks are coroutines that wait on a timer with a cancel token,
 * while other handlers mark requests and handshakes on the panels as they come. The lamps belong
 * to the talk, the targets board and the picker to the picks, and the info card explains the
 * stage. The list of talkers is not stored, so each step gets it from its own event.
 */
#include "table/phases/ChaosStage.h"

#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/SeatPicker.h"
#include "table/panels/chaos/ChaosTargetsPanel.h"
#include "table/panels/chaos/EndTalkingChaosBoard.h"
#include "table/panels/chaos/PanelChaosInfo.h"
#include "table/steps/Countdown.h"
#include "table/steps/TalkButtons.h"
#include "ui/feedback/ToastController.h"
#include "voice/VoiceManager.h"

using Classes::TurnTimeData;

ChaosStage::ChaosStage(TableContext& table, SilenceInChaos silence)
    : m_table(table)
    , m_silence(silence)
    , m_lamps(table.panels.Add<EndTalkingChaosBoard>(u"chaosLamps"_s, PanelGroup::Board, table))
    , m_targets(table.panels.Add<ChaosTargetsPanel>(u"chaosBoard"_s, PanelGroup::Board, table))
    , m_picker(SeatPicker::Named(table, u"chaos"_s))
    , m_info(table.panels.Add<PanelChaosInfo>(u"chaosInfo"_s, PanelGroup::Other, table, table.services.layers))
{
    // Makes both talk handlers, which differ only in isRetry. The inner lambda is no coroutine
    // itself: it passes its values to ChaosTalking, whose frame keeps its own copies, so the
    // captures are not needed during the wait.
    const auto talk = [this](bool isRetry) {
        return [this, isRetry](Payload::ChaosTalk talk, CancelToken token) {
            return ChaosTalking(talk.talkers, talk.time, isRetry, token);
        };
    };

    EventTable& events = table.events;
    events.On(u"ChaosTalking"_s, Dispatch::Turn, talk(false));
    events.On(u"RetryChaosTalking"_s, Dispatch::Turn, talk(true));
    events.On(u"RequestedEndChaos"_s, Dispatch::Beside, this, &ChaosStage::RequestedEndChaos);
    events.On(u"ChaosSelectTurn"_s, Dispatch::Turn, this, &ChaosStage::ChaosSelectTurn);
    events.On(u"SelectedChaosTarget"_s, Dispatch::Beside, this, &ChaosStage::SelectedChaosTarget);
    events.On(u"FinalSelectChaos"_s, Dispatch::Turn, this, &ChaosStage::FinalSelectChaos);
    events.On(u"SelectedFinalChaosTarget"_s, Dispatch::AfterTurn, this, &ChaosStage::SelectedFinalChaosTarget);
}

void ChaosStage::GiveWay(const QString& title, const Markup& details)
{
    m_table.ClearBoardAndTimer();
    m_lamps.GoingClose();
    m_targets.Close();
    m_picker.Close();
    m_info.ShowCiPanel(title, details);
}

void ChaosStage::ExplainTalk()
{
    m_info.ShowCiPanel(
        u"مرحله کِی آس"_s,
        Markup::FromTags(
            u"بازیکنان باقی‌مانده آزادانه با هم صحبت می‌کنند و بعد هر کس با یک نفر "
            "دست می‌دهد.<br>اگر دو شهروند با هم دست بدهند "
            "<color=#7CFF00>شهر</color> برنده است، وگرنه "
            "<color=#FF2A12>مافیا</color>."_s));
}

Task<> ChaosStage::ChaosTalking(QStringList talkers, TurnTimeData time, bool isRetry, CancelToken token)
{
    m_table.ClearBoardAndTimer();
    // A repeated talk follows picks without agreement, so their board is closed and a toast says
    // why. The first talk shows the explaining card instead.
    if (isRetry) {
        m_targets.Close();
        m_table.board.WritingOnBoard(u"تکرار کِی آس"_s);
        m_table.toasts.AddToast(ToastController::Type::Warning, u"توافقی حاصل نشد و نیازست که مجددا صحبت کنید"_s);
    } else {
        m_table.board.WritingOnBoard(u"مرحله کِی آس"_s);
        ExplainTalk();
    }
    OpenTalk(talkers);
    m_lamps.ShowBoard();

    // The result of the wait is not looked at: whenever the countdown returns, the talk is closed
    // for the same talkers that OpenTalk was given.
    co_await Countdown(m_table, time, token);
    EndChaosTurn(talkers);
}

void ChaosStage::OpenTalk(const QStringList& talkers)
{
    m_table.voice.ChangeSelfSpeakerState(false);
    for (const QString& tag : talkers) {
        ClassicPlayerCtr* talker = m_table.seating.Find(tag);
        // A tag without a seat is skipped, and the other talkers are still opened.
        if (!talker)
            continue;

        // With Kept, a silenced talker keeps his badge through the talk, though the rest of the
        // setup is the same for him.
        if (m_silence == SilenceInChaos::Lifted)
            talker->Seat().SetSilence(false);
        talker->Seat().SetSpeaker(true);
        talker->SetPose(ClassicPlayerCtr::Pose::Standing);
        talker->SetTalking(true);
        m_table.voice.ChangeLocalMuteState(tag, false);
        // Only the local player's own seat brings the microphone and the skip button; the other
        // talkers just become audible here.
        if (talker->IsSelf()) {
            m_table.voice.ChangeSelfMicState(false);
            SetupTalkerButtons(m_table, u"SkipChaosTalk"_s);
        }
    }
}

// Reached both from the end of the countdown and from an accepted request to stop early. Sets the
// speaker badges and local mute states back to the opposite of what OpenTalk gave them.
void ChaosStage::EndChaosTurn(const QStringList& talkers)
{
    m_table.ClearBoardAndTimer();
    m_table.HideWorkerButtons();
    m_table.MuteSelf();
    m_lamps.GoingClose();
    for (const QString& tag : talkers) {
        if (const ClassicPlayerCtr* talker = m_table.seating.Find(tag)) {
            talker->Seat().SetSpeaker(false);
            m_table.voice.ChangeLocalMuteState(tag, true);
        }
    }
}

void ChaosStage::RequestedEndChaos(const Payload::EndChaosRequest& request)
{
    // Each request is passed to the lamps, the deciding one included; only a request marked as
    // ended closes the talk.
    m_lamps.ReceiveAcceptRequest();
    if (!request.isEnded)
        return;

    m_table.toasts.AddToast(ToastController::Type::Warning, u"به درخواست اکثریت، فرصت صحبت به پایان رسید"_s);
    EndChaosTurn(request.talkers);
}

Task<> ChaosStage::ChaosSelectTurn(Payload::ChaosSelect select, CancelToken token)
{
    // A reference into the by-value parameter, which lives in the coroutine's frame and so stays
    // valid across the wait below.
    const Classes::Chaos& chaos = select.chaos;
    const TurnTimeData time = select.time;

    m_table.board.WritingOnBoard(u"مرحله انتخاب شهروند"_s, {}, 2s);
    m_targets.ShowCtPanel(chaos.PlayerInChaos);
    // Self is tested first, as the local viewer may have no seat. The count serves as a yes or no:
    // 0 makes him an onlooker, who gets no picker.
    const bool isPicking = m_table.seating.Self() &&
                           std::ranges::count(chaos.PlayerInChaos, m_table.SelfTag(), &Classes::PlayerInChaos::Tag);
    if (isPicking)
        AskForPartner(chaos, false);
    co_await Pick(time, isPicking, token);
}

Task<> ChaosStage::Pick(TurnTimeData time, bool isPicking, CancelToken token)
{
    const TablePhrases::Chaos& phrases = m_table.profile.phrases.chaos;
    // The picker and the onlookers can have different bars. A table that defines none for this
    // case falls back to the countdown with the server's time.
    const std::optional<TimerBar>& bar = isPicking ? phrases.pickerBar : phrases.onlookerBar;
    if (bar)
        co_await RunBar(m_table, *bar, token);
    else
        co_await Countdown(m_table, time, token);
    // Takes the picker away when the wait ends, so an unanswered pick does not stay on screen.
    m_picker.Close();
}

Task<> ChaosStage::FinalSelectChaos(Payload::FinalChaosSelect select, CancelToken token)
{
    const ClassicPlayerCtr* selector = m_table.seating.Find(select.selector);
    const Classes::Chaos& chaos = select.chaos;
    const TurnTimeData time = select.time;

    // If this wait returns false or the selector has no seat, the announcement is skipped, but
    // Pick below still runs and closes the picker.
    const bool isOn = co_await m_table.clock.Wait(600ms, token);
    if (isOn && selector) {
        m_table.board.WritingOnBoard(u"انتخاب نهایی"_s, TableText::WithNumber(u"توسط شماره "_s, selector->Position()),
                                     2s);
        m_targets.ShowFinalCtPanel(*selector);
        if (selector->IsSelf())
            AskForPartner(chaos, true);
    }
    co_await Pick(time, selector && selector->IsSelf(), token);
}

// Uses no table state, so the caller must leave the local player's seat out of the list. The final
// pick differs in its title and in the action it sends.
PickerDescription PartnerPicker(const QList<int>& seats, bool isFinal)
{
    const QString title =
        isFinal
            ? u"شما انتخاب کننده نهایی کِی آس هستید، شماره بازیکنی که با اون دست میدی رو انتخاب کن و کلید تایید رو بزن"_s
            : u"شماره بازیکنی که با اون دست میدی رو انتخاب کن و کلید تایید رو بزن"_s;
    const QString action = isFinal ? u"EventFinalSelectChaosTarget"_s : u"EventSelectChaosTarget"_s;
    return {.heading = u"کِی آس"_s, .title = title, .seats = seats, .buttons = {{.action = action}}};
}

void ChaosStage::AskForPartner(const Classes::Chaos& chaos, bool isFinal)
{
    QList<int> seats;
    for (const Classes::PlayerInChaos& player : chaos.PlayerInChaos)
        seats.append(player.Position);
    // Nobody shakes his own hand: with players at seats 2, 5 and 9 and the local player at 5, the
    // picker offers 2 and 9. A position that is not in the list changes nothing.
    seats.removeOne(m_table.seating.SelfPosition());
    m_picker.Show(PartnerPicker(seats, isFinal));
}

void ChaosStage::SelectedChaosTarget(const Payload::ChaosChoice& choice)
{
    // The event names the chosen player by tag, but the board wants his position. A tag that has
    // no seat leaves the board as it is.
    if (const ClassicPlayerCtr* chosen = m_table.seating.Find(choice.chosen))
        m_targets.SelectTarget(choice.selector, chosen->Position());
}

void ChaosStage::SelectedFinalChaosTarget(const Payload::ChaosChoice& choice)
{
    m_table.HideWorkerButtons();
    m_picker.Close();
    m_table.board.WritingOnBoard(u"کِی آس به پایان رسید"_s);
    // The final handshake is marked on the targets board the same way as the earlier ones.
    SelectedChaosTarget(choice);
}
