#include "app/FramePacing.h"

#include "core/Literals.h"
#include "ui/Graphics.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>

namespace {

class FrameGate : public QObject
{
public:
    explicit FrameGate(QQuickWindow& window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
        connect(
            &window, &QQuickWindow::beforeRendering, this, [this] { m_state = kInFlight; }, Qt::DirectConnection);
        connect(&window, &QQuickWindow::frameSwapped, this, &FrameGate::Landed, Qt::DirectConnection);
        // A frame that is never swapped, as when the window goes away mid-frame, must not keep updates back for good.
        m_fallback.setSingleShot(true);
        m_fallback.setInterval(kLongestHold);
        connect(&m_fallback, &QTimer::timeout, this, [this] {
            if (int held = kHeld; m_state.compare_exchange_strong(held, kIdle))
                m_window.requestUpdate();
        });
    }

private:
    enum State { kIdle, kInFlight, kHeld };
    static constexpr auto kLongestHold = 250ms;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest)
            return false;
        int expected = kInFlight;
        if (!m_state.compare_exchange_strong(expected, kHeld) && expected != kHeld)
            return false;
        m_fallback.start();
        return true;
    }

    /// On the render thread.
    void Landed()
    {
        if (m_state.exchange(kIdle) == kHeld)
            QCoreApplication::postEvent(&m_window, new QEvent(QEvent::UpdateRequest));
    }

    QQuickWindow& m_window;
    std::atomic_int m_state = kIdle;
    QTimer m_fallback;
};

/// Installed after FrameGate, so it sees each update first.
class FramePace : public QObject
{
public:
    FramePace(QQuickWindow& window, Graphics& graphics)
        : QObject(&window)
        , m_graphics(graphics)
    {
        window.installEventFilter(this);
        // Timed from the frame itself: an update let through here may still be held by FrameGate until the frame
        // before is on screen, and timed from then it would wait again when FrameGate sends it on.
        connect(&window, &QQuickWindow::afterAnimating, this, [this] { m_last.start(); });
        m_turn.setSingleShot(true);
        m_turn.setTimerType(Qt::PreciseTimer);
        // Posted straight away: requestUpdate() waits some milliseconds more before it delivers.
        connect(&m_turn, &QTimer::timeout, this,
                [&window] { QCoreApplication::postEvent(&window, new QEvent(QEvent::UpdateRequest)); });
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest)
            return false;
        const qint64 gap = 1000 / std::max(1, m_graphics.FrameRate());
        // Read once: a second reading may have passed the gap, and a timer cannot wait a negative time.
        const qint64 since = m_last.isValid() ? m_last.elapsed() : gap;
        if (since < gap) {
            if (!m_turn.isActive())
                m_turn.start(int(gap - since));
            return true;
        }
        return false;
    }

    Graphics& m_graphics;
    QElapsedTimer m_last;
    QTimer m_turn;
};

} // namespace

void HoldUpdatesForTheFrameInFlight(QQuickWindow& window)
{
    new FrameGate(window);
}

void KeepToTheFrameRate(QQuickWindow& window, Graphics& graphics)
{
    new FramePace(window, graphics);
}
