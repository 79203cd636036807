/*
 * Carries out on this client what the referees order: pausing and resuming the game, skipping a
 * talker, and opening, closing, killing or reviving one player. A pause order starts a pulse, the
 * referee turn then runs as a coroutine with a countdown, and EndRefereeTurn undoes whatever was
 * opened meanwhile. Where the referee has a place at the table the order is shown there, otherwise
 * a toast tells of it. Button changes for the local player are split in two, and m_pendingOrder
 * holds the delayed half so that later events can drop it.
 */
#include "table/frame/RefereeOrders.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/steps/Countdown.h"
#include "table/steps/Narration.h"
#include "table/steps/SeatSteps.h"
#include "table/steps/TalkButtons.h"
#include "ui/feedback/ToastController.h"
#include "voice/VoiceManager.h"

#include <QScopeGuard>

using enum ToastController::Type;
using Order = RefereeSeatCtr::RefereeReActions;

namespace {

/// Lets the old buttons fade before the new ones come.
constexpr auto kButtonSwapTime = 600ms;

} // namespace

// The pulse begun by a pause order is stopped by the referee turn or by the play order, whichever
// comes, so both carry the same hook.
RefereeOrders::RefereeOrders(TableContext& table)
    : m_table(table)
{
    const EventHooks stopPulse{.before = [&table] { table.icons.StopRefereePulse(); }};
    EventTable& events = table.events;
    events.On(u"RefereeOrderPause"_s, Dispatch::Beside, this, &RefereeOrders::RefereeOrderPause);
    events.On(u"RefereeOrderPlay"_s, Dispatch::AfterTurn, this, &RefereeOrders::RefereeOrderPlay, stopPulse);
    events.On(u"RefereeTurn"_s, Dispatch::Turn, this, &RefereeOrders::RefereeTurn, stopPulse);
    events.On(u"RefereeSkipTalkTurn"_s, Dispatch::BesideThenEndTurn, this, &RefereeOrders::RefereeSkipTalkTurn);
    events.On(u"RefereeUserCtr"_s, Dispatch::Beside, this, &RefereeOrders::RefereeUserCtr);

    // The order buttons are wired only once the join is complete, and only for one who joined as a
    // referee.
    QObject::connect(&table.game, &GameState::joined, &m_pendingOrder, [this](JoinKind kind) {
        if (kind == JoinKind::Referee)
            WireButtons();
    });
}

void RefereeOrders::WireButtons()
{
    const auto wire = [this](const QString& name, const QString& action) {
        TableButton& button = m_table.refereeButtons[name];
        // The action's name is captured by value, because the button keeps this function long
        // after WireButtons has returned.
        button.SetAction([this, action] {
            m_table.sounds.PlaySound(DataSound::ButtonClick);
            m_table.Send(action);
        });
        button.Show();
    };
    wire(ButtonName::kRefereePause, u"RefereePausePlayOrder"_s);
    wire(ButtonName::kRefereeSkip, u"RefereeSkipTurn"_s);
}

// The state in the order is kept only on a referee's own client; the others just see the pause.
void RefereeOrders::RefereeOrderPause(const Payload::RefereeOrder& order)
{
    if (RefereeSeatCtr* place = m_table.seating.FindReferee(order.referee))
        place->RefereeAction(Order::Pause);
    else
        m_table.toasts.AddToast(Warning, u"دستور توقف بازی توسط ناظر"_s);
    m_table.icons.StartRefereePulse();
    if (m_table.game.isReferee)
        m_table.game.GameRefereeData = order.state;
}

void RefereeOrders::RefereeOrderPlay(const Payload::RefereeOrder& order)
{
    // Dropped first, so that a button swap still waiting from the pause cannot come up in the
    // resumed game.
    m_pendingOrder.Clear();
    m_table.MuteEveryone();
    m_table.icons.SetTimerState(PhaseIcon::Supervisor, false);
    if (RefereeSeatCtr* place = m_table.seating.FindReferee(order.referee))
        place->RefereeAction(Order::Play);
    else
        m_table.toasts.AddToast(Successful, u"دستور ادامه روند بازی توسط ناظر"_s);
    if (m_table.game.isReferee)
        m_table.game.GameRefereeData = order.state;
}

// The thanks are said whether or not anyone is found. The toast needs a player to name, so with
// neither a referee's place nor a player's seat the skip shows nothing more.
void RefereeOrders::RefereeSkipTalkTurn(const Payload::RefereeSkip& skip)
{
    const ClassicPlayerCtr* player = m_table.seating.Find(skip.player);
    RefereeSeatCtr* place = m_table.seating.FindReferee(skip.referee);
    SayThankYou(m_table);
    if (place) {
        place->RefereeAction(Order::Skip);
    } else if (player) {
        m_table.toasts.AddToast(
            Warning, TableText::WithNumber(u"نوبت صحبت بازیکن "_s, player->Position(), u" توسط ناظر رد شد"_s));
    }
}

// The turn is taken by value because the coroutine outlives the call that starts it; `referees`
// refers into that copy and stays valid across the wait.
Task<> RefereeOrders::RefereeTurn(Payload::RefereeTurn turn, CancelToken token)
{
    const QStringList& referees = turn.referees;
    // A guard rather than a last line: the clean-up also runs when the turn is cut short by an
    // exception or its coroutine is destroyed while waiting.
    const auto end = qScopeGuard([&] { EndRefereeTurn(referees); });

    m_table.icons.SetTimerState(PhaseIcon::Supervisor, true);
    m_table.board.WritingOnBoard(u"توقف بازی"_s, u"توسط تیم نظارت"_s);
    m_table.voice.ChangeSelfSpeakerState(false);
    if (turn.opensFloor)
        OpenFloor(referees, turn.state.PlayerTalker);

    co_await Countdown(m_table, turn.time, token, Pulse::Off);
    SayThankYou(m_table);
}

// Opens the voices of the referees and of the players named as talkers, passing over tags with no
// seat. One who is himself among the referees gets no listener buttons, as SetRefereeVoice has
// given him the microphone button.
void RefereeOrders::OpenFloor(const QStringList& referees, const QStringList& talkers)
{
    for (const QString& tag : referees)
        SetRefereeVoice(tag, true);
    for (const QString& tag : talkers) {
        if (const ClassicPlayerCtr* player = m_table.seating.Find(tag)) {
            m_table.voice.ChangeLocalMuteState(tag, false);
            player->Seat().SetSpeaker(true);
        }
    }
    if (!referees.contains(m_table.SelfTag()))
        SetupListenerButtons(m_table);
}

// For another referee this changes only what is heard here: isOpen true becomes a mute state of
// false.
void RefereeOrders::SetRefereeVoice(const QString& tag, bool isOpen)
{
    if (RefereeSeatCtr* place = m_table.seating.FindReferee(tag))
        place->SetSpeaker(isOpen);

    // The local referee gets the button, and opens the microphone himself.
    TableButton& microphone = m_table.refereeButtons[ButtonName::kRefereeTalk];
    if (!m_table.IsSelf(tag))
        m_table.voice.ChangeLocalMuteState(tag, !isOpen);
    else if (isOpen)
        microphone.Show();
    else
        microphone.Hide();
}

// Goes over all players, not just the talkers the turn began with, since OpenPlayerMic may have
// opened others during the pause. The pending half goes before the buttons are hidden, or it could
// bring them back afterwards.
void RefereeOrders::EndRefereeTurn(const QStringList& referees)
{
    m_pendingOrder.Clear();
    m_table.icons.SetTimerState(PhaseIcon::Supervisor, false);
    m_table.HideWorkerButtons();
    m_table.MuteSelf();
    for (ClassicPlayerCtr* player : m_table.seating.AllPlayers()) {
        player->SetTalking(false);
        player->Seat().SetSpeaker(false);
        m_table.voice.ChangeLocalMuteState(player->Tag(), true);
    }
    for (const QString& tag : referees)
        SetRefereeVoice(tag, false);
}

// An order not in the table yields a null pointer and is ignored, as is one for a player who has
// no seat.
void RefereeOrders::RefereeUserCtr(const Payload::RefereeUserOrder& ordered)
{
    static const QHash<QString, void (RefereeOrders::*)(ClassicPlayerCtr&)> kOrders{
        {u"OpenPlayerMic"_s, &RefereeOrders::OpenPlayerMic},
        {u"ClosePlayerMic"_s, &RefereeOrders::ClosePlayerMic},
        {u"KillPlayer"_s, &RefereeOrders::KillPlayer},
        {u"RevivePlayer"_s, &RefereeOrders::RevivePlayer},
    };
    const auto order = kOrders.value(ordered.order);
    ClassicPlayerCtr* player = m_table.seating.Find(ordered.player);
    if (!order || !player)
        return;

    // Only an order on the local player replaces his pending half. If his microphone is closed 300
    // ms after it was opened, the opening's 600 ms step never runs; an order on someone else
    // leaves it waiting.
    if (player->IsSelf())
        m_pendingOrder.Clear();
    (this->*order)(*player);
}

// For another player it is enough to unmute him here and offer the listener's buttons. The local
// player has his buttons swapped instead, and his microphone opens only when the talker's buttons
// come, 600 ms later.
void RefereeOrders::OpenPlayerMic(ClassicPlayerCtr& player)
{
    m_table.voice.ChangeSelfSpeakerState(false);
    player.Seat().SetSpeaker(true);
    if (!player.IsSelf()) {
        m_table.voice.ChangeLocalMuteState(player.Tag(), false);
        SetupListenerButtons(m_table);
        return;
    }

    m_table.toasts.AddToast(Successful, u"ناظر بازی به شما اجازه صحبت کردن داد"_s);
    m_table.HideWorkerButtons();
    m_table.clock.After(m_pendingOrder, kButtonSwapTime, [this] {
        // The argument is a mute state: false here lets him speak, and ClosePlayerMic passes true.
        m_table.voice.ChangeSelfMicState(false);
        SetupTalkerButtons(m_table);
    });
}

// The microphone closes at once and only the listener's buttons wait for the fade, the reverse of
// opening, where the voice waits too.
void RefereeOrders::ClosePlayerMic(ClassicPlayerCtr& player)
{
    player.Seat().SetSpeaker(false);
    m_table.voice.ChangeLocalMuteState(player.Tag(), true);
    if (!player.IsSelf())
        return;

    m_table.toasts.AddToast(Warning, u"ناظر : مهلت صحبت کردن شما به پایان رسید"_s);
    m_table.HideWorkerButtons();
    m_table.voice.ChangeSelfMicState(true);
    m_table.clock.After(m_pendingOrder, kButtonSwapTime, [this] { SetupListenerButtons(m_table); });
}

// The local player loses his buttons with no fade and is muted before he is marked dead, so he
// cannot act or speak on in between. No new buttons are scheduled.
void RefereeOrders::KillPlayer(ClassicPlayerCtr& player)
{
    if (player.IsSelf()) {
        m_table.HideWorkerButtons(0ms);
        m_table.voice.ChangeSelfMicState(true);
    }
    m_table.voice.ChangeLocalMuteState(player.Tag(), true);
    m_table.toasts.AddToast(Warning, TableText::PlayerNumber(player.Position(), u" توسط ناظر کشته شد!"_s));
    MarkDead(m_table, player);
}

void RefereeOrders::RevivePlayer(ClassicPlayerCtr& player)
{
    m_table.toasts.AddToast(Successful, TableText::PlayerNumber(player.Position(), u" توسط ناظر به بازی بازگشت!"_s));
    Revive(m_table, player);
}
