/*
 * Drives one popup through two kinds of countdown, the ready check and the penalty. Each setup
 * fills the fields and restarts m_countdown with its task, and both tasks share CountDown, which
 * opens the popup, ticks until the end and closes it. For an unconfirmed check m_matchId tells how
 * it ended: running out leaves it set, while Dismiss clears it, and IsUnanswered relies on that.
 */
#include "menu/matchmaking/QueueReadyCtr.h"

#include "audio/DataSound.h"
#include "core/Await.h"
#include "core/Clock.h"
#include "session/Authorization.h"
#include "ui/Services.h"
#include "ui/layers/LayerStack.h"
#include "wire/records/Penalties.h"
#include "wire/records/Table.h"

namespace {

constexpr auto kTick = 20ms;

} // namespace

QueueReadyCtr::QueueReadyCtr(Services& services, QObject* parent)
    : PopupManager(services.layers, ViewAt(u"menu/matchmaking/QueueReadyView.qml"), parent)
    , m_services(services)
{
    // Nothing may hide the match that has been found.
    SetDrawingRank(Rank::Alert);
}

void QueueReadyCtr::SetupReadyCheck(const QString& matchId, const Classes::TurnTimeData& timeData, int maxCapacity)
{
    m_matchId = matchId;
    m_isPenalty = false;
    m_isConfirmed = false;
    // SetRequiredPlayer only ever raises the number, so the count of the previous match has to be
    // cleared here.
    m_requiredPlayer = 0;
    m_maxPlayer = maxCapacity;
    emit changed();
    m_countdown.Restart(RunReadyCheck(Clock::Duration(qRound64(timeData.Duration * 1000.0))));
}

void QueueReadyCtr::SetupPunish(const Classes::Punish& punish)
{
    if (punish.Punishments.isEmpty())
        return;
    m_matchId.clear();
    m_isPenalty = true;
    emit changed();
    // The last entry alone sets the length: a PunishValue of 90 counts down 90 seconds.
    m_countdown.Restart(RunPenalty(std::chrono::seconds(punish.Punishments.last().PunishValue)));
}

void QueueReadyCtr::SetRequiredPlayer(int count)
{
    m_requiredPlayer = std::max(m_requiredPlayer, count);
    emit changed();
}

void QueueReadyCtr::Confirm()
{
    if (m_isPenalty || m_isConfirmed)
        return;
    m_isConfirmed = true;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_services.connection.Send("SetReadyMatchingQueue", {m_matchId});
    emit changed();
}

void QueueReadyCtr::OnBackPress()
{
    if (m_isPenalty)
        Dismiss(false);
}

Markup QueueReadyCtr::Info() const
{
    return Markup::FromTags(m_isPenalty ? u"<size=20>به خاطر اینکه قبلا، اعلام آمادکی رو تایید نکردی، جریمه شدی و باید "
                                          "منتظر بمونی تا زمان جریمه تموم بشه "_s
                                        : u"آماده شروع بازی هستی؟"_s);
}

qreal QueueReadyCtr::ShareLeft() const
{
    // With 5000 of 20000 ms left this gives 0.25. The duration is 0 until a countdown has run,
    // hence the check before dividing.
    return m_duration > 0ms ? qreal(m_left.count()) / qreal(m_duration.count()) : 0;
}

void QueueReadyCtr::Dismiss(bool silence)
{
    m_matchId.clear();
    // Cancelling the task keeps RunPenalty from emitting penaltyServed for a penalty that was
    // waved away.
    m_countdown.Clear();
    Close(silence);
}

Task<> QueueReadyCtr::RunReadyCheck(Clock::Duration duration)
{
    co_await Layers().CloseAllPanels(this);
    m_services.sounds.PlaySound(DataSound::QueueReadyCheck);
    co_await CountDown(duration);
}

Task<> QueueReadyCtr::RunPenalty(Clock::Duration duration)
{
    co_await CountDown(duration);
    co_await UntilClosed();
    emit penaltyServed();
}

Task<> QueueReadyCtr::CountDown(Clock::Duration duration)
{
    // A popup that is closing cannot be opened.
    if (CurrentState() == State::Closing)
        co_await UntilClosed();

    Clock& clock = m_services.clock;
    // The end is fixed once and the rest is measured against it, so late ticks do not add up.
    const Clock::Duration end = clock.Elapsed() + duration;
    m_left = m_duration = std::max(duration, 0ms);
    emit ticked();
    Open(true);
    while (m_left > 0ms) {
        co_await clock.Wait(std::min(kTick, m_left));
        m_left = std::max(end - clock.Elapsed(), 0ms);
        emit ticked();
    }
    // Close, not Dismiss, which would clear the match id and cancel the very task that is running
    // here.
    Close(true);
}

Task<> QueueReadyCtr::UntilClosed()
{
    const auto isClosed = [this] { return !IsShown(); };
    co_await Until(this, &Layer::closed, isClosed);
}
