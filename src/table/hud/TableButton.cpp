/*
 * Keeps the state of one button and signals the view when its face, state or motion changes. Show,
 * Hide and CoolDown change what IsUsable and IsSettled answer, and Press asks both before it runs
 * the action. Motion is signalled before the state, so the view knows how to move when the change
 * arrives.
 */
#include "table/hud/TableButton.h"

#include "core/Clock.h"

namespace {

constexpr auto kCoolDownTick = 40ms;

} // namespace

TableButton::TableButton(QString name, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_clock(clock)
{
}

void TableButton::SetIcon(const QUrl& icon)
{
    m_icon = icon;
    emit faceChanged();
}

void TableButton::SetCaption(const Markup& caption)
{
    m_caption = caption;
    emit faceChanged();
}

void TableButton::SetCount(int count)
{
    m_count = QString::number(count);
    emit faceChanged();
}

void TableButton::SetAction(Action action)
{
    m_action = std::move(action);
}

void TableButton::Show(bool isEnabled, Coming coming)
{
    // Only a button that was hidden starts to settle. Settling ends by the clock alone, so the
    // timer signals once more to make the view read it again.
    if (!m_isShown && m_settleTime > 0ms) {
        m_shownAt = m_clock.Elapsed();
        m_settling.Clear();
        m_clock.After(m_settling, m_settleTime, [this] { emit stateChanged(); });
    }
    if (!m_isShown)
        SetMotion(kFade, coming == Coming::AtOnce);
    m_isShown = true;
    SetEnabled(isEnabled);
}

void TableButton::Hide(std::chrono::milliseconds fade)
{
    if (!m_isShown)
        return;
    SetMotion(std::max(fade, 0ms), m_comesAtOnce);
    m_isShown = false;
    emit stateChanged();
}

void TableButton::SetMotion(std::chrono::milliseconds fade, bool comesAtOnce)
{
    // Both values are stored before the signal, so a listener never reads a mixed pair.
    const bool isChanged = fade != m_fadeTime || comesAtOnce != m_comesAtOnce;
    m_fadeTime = fade;
    m_comesAtOnce = comesAtOnce;
    if (isChanged)
        emit motionChanged();
}

void TableButton::SetEnabled(bool isEnabled)
{
    m_isEnabled = isEnabled;
    emit stateChanged();
}

void TableButton::CoolDown(std::chrono::milliseconds time)
{
    m_cooling.Restart(RunCoolDown(time));
}

std::chrono::milliseconds TableButton::SettleTimeLeft() const
{
    // Shown at 10000 ms with a settle time of 500 ms, it has 300 ms left at 10200 ms.
    return m_isShown ? std::max(m_shownAt + m_settleTime - m_clock.Elapsed(), 0ms) : 0ms;
}

void TableButton::Press()
{
    if (!IsSettled())
        return;
    // A copy, since an action may replace itself.
    if (const Action action = m_action; action && IsUsable())
        action();
}

Task<> TableButton::RunCoolDown(std::chrono::milliseconds time)
{
    const auto end = m_clock.Elapsed() + time;
    // The rest is measured against the end time, so late ticks don't add up: with 1000 ms, the
    // mask is 0.96 after 40 ms. A time of 0 or less skips the loop, and with it the division.
    for (auto left = time; left > 0ms; left = end - m_clock.Elapsed()) {
        m_coolDown = double(left.count()) / double(time.count());
        emit stateChanged();
        co_await m_clock.Wait(std::min(left, kCoolDownTick));
    }
    m_coolDown = 0;
    emit stateChanged();
}
