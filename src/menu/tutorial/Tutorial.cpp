#include "menu/tutorial/Tutorial.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Literals.h"
#include "core/Preferences.h"
#include "session/PlayerInfo.h"
#include "ui/Services.h"
#include "ui/kit/NamedItems.h"

#include <QScopeGuard>

namespace {

constexpr std::chrono::milliseconds kDefaultTyping{5000};

} // namespace

Tutorial::Tutorial(Services& services, Kind kind, QList<TutorialStep> steps, QObject* parent)
    : PopupManager(services.layers, ViewAt(u"menu/tutorial/TutorialView.qml"), parent)
    , m_services(services)
    , m_kind(std::move(kind))
    , m_steps(std::move(steps))
{
    SetDrawingRank(Rank::Tutorial);
}

void Tutorial::Attach(QQuickItem* root)
{
    m_root = root;
}

bool Tutorial::SetupTutorial()
{
    if (m_phase != Phase::Inactive || m_services.preferences.GetInt(m_kind.flag) != 0)
        return false;
    m_phase = Phase::Playing;
    m_current = -1;
    m_shown = false;
    m_target = nullptr;
    HideChat();
    Open(true);
    emit stepChanged();
    if (m_kind.startsAtOnce)
        m_flow.Start(Advance(true));
    else
        m_services.clock.After(m_flow, kFadeIn, [this] { m_flow.Start(Advance(true)); });
    return true;
}

void Tutorial::Next(bool isSilence)
{
    // A tap while the next step is still due, or while the guide types, would skip a step.
    if (!IsShowing() || m_typing)
        return;
    m_flow.Start(Advance(isSilence));
}

void Tutorial::TapTarget()
{
    if (!IsShowing() || !IsTapTarget())
        return;
    NamedItems::Activate(m_target);
    Next(true);
}

Task<> Tutorial::Advance(bool isSilence)
{
    if (!isSilence)
        m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_shown = false;
    m_typing = false;
    ++m_current;
    emit stepChanged();
    if (m_current >= m_steps.size()) {
        HideTutorial();
        co_return;
    }
    // Only the step passed over is skipped: the one after it is shown without asking.
    const QString condition = m_steps[m_current].condition;
    if (const Condition query = m_conditions.value(condition); query && !query()) {
        ++m_current;
        if (m_current >= m_steps.size()) {
            HideTutorial();
            co_return;
        }
    }
    const TutorialStep& step = m_steps[m_current];
    if (step.delayMs > 0)
        co_await m_services.clock.Wait(std::chrono::milliseconds(step.delayMs));

    const QString path = TargetPath(step);
    QQuickItem* found = path.isEmpty() || !m_root ? nullptr : NamedItems::Find(m_root, path);
    if (step.popup) {
        // The box comes once the guide and his bubble have faded.
        if (m_bubble) {
            m_chatLeaving = true;
            emit stepChanged();
            co_await m_services.clock.Wait(kChatOut);
            HideChat();
        }
        // Without its mask the spotlight shrinks away.
        m_target = step.mask ? found : nullptr;
        m_box = true;
        m_boxText = step.message;
        m_shown = true;
        emit stepChanged();
        co_return;
    }

    // The guide talks over the spotlight and the box as the step before left them.
    m_shown = true;
    m_typing = true;
    if (!m_bubble) {
        m_guide = true;
        emit stepChanged();
        co_await m_services.clock.Wait(kGuideIn);
        m_bubble = true;
        emit stepChanged();
        co_await m_services.clock.Wait(kBubbleIn);
    }
    m_chatText = step.message;
    emit stepChanged();
    co_await m_services.clock.Wait(std::chrono::milliseconds(TypingMs()));
    m_typing = false;
    emit stepChanged();
}

void Tutorial::HideChat()
{
    m_guide = false;
    m_bubble = false;
    m_chatLeaving = false;
    m_chatText.clear();
}

void Tutorial::HideTutorial()
{
    if (m_phase != Phase::Playing)
        return;
    // Written as the closing starts: a tour closed half-way is not shown again either.
    m_services.preferences.SetInt(m_kind.flag, 1);
    m_flow.Clear();
    m_phase = Phase::FadingOut;
    m_shown = false;
    m_typing = false;
    m_box = false;
    // The bubble and the guide go at once; only the dim and the box are seen to leave.
    HideChat();
    emit stepChanged();
    m_services.clock.After(m_flow, kFadeOut, [this] {
        Drop();
        Close(true);
    });
}

void Tutorial::AutoClose()
{
    if (m_phase == Phase::Inactive)
        return;
    Drop();
    Close(true);
}

void Tutorial::Drop()
{
    m_flow.Clear();
    m_phase = Phase::Inactive;
    m_shown = false;
    m_typing = false;
    m_target = nullptr;
    m_box = false;
    m_boxText.clear();
    HideChat();
    emit stepChanged();
}

const TutorialStep& Tutorial::Step() const
{
    static const TutorialStep none;
    return m_current >= 0 && m_current < m_steps.size() ? m_steps[m_current] : none;
}

QQuickItem* Tutorial::Target() const
{
    return IsShowing() ? m_target.data() : nullptr;
}

QSizeF Tutorial::HoleSize(QSizeF target, double sinceShown) const
{
    const QSizeF full = (target + QSizeF(kHoleMargin, kHoleMargin)) * MaskScale();
    if (!IsStreaking(sinceShown))
        return full;
    const double side = std::max(full.width(), full.height());
    return {0.3 * side, 2 * side};
}

int Tutorial::TypingMs() const
{
    const double seconds = Step().typingSeconds;
    return seconds > 0 ? int(seconds * 1000) : int(kDefaultTyping.count());
}

QString Tutorial::TargetPath(const TutorialStep& step) const
{
    const QStringList names = step.target.split(u',');
    if (names.size() < 2)
        return step.target;
    return m_services.player.u().Gender == u"Male" ? names[0].trimmed() : names[1].trimmed();
}
