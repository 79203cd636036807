#pragma once

#include "core/Clock.h"

#include <QElapsedTimer>
#include <QRectF>
#include <QSize>

class QQuickItem;
class QQuickWindow;

/// Plays a real window as a player would: by pointer and keys, finding things by their `objectName`.
///
/// The game's clock moves only while the driver waits, so it stands still for taps and pictures. A wait that fails
/// leaves `tour/FAILED-<test>.png` and throws, which ends the test. A name may be a path, "panel/confirm": each
/// part is looked for inside the one before it.
class WindowDriver : private QObject
{
public:
    WindowDriver(QQuickWindow& window, ManualClock& clock);

    /// The visible item of that name, or null.
    QQuickItem* Find(const QString& name) const;
    bool IsShown(const QString& name) const { return Find(name) != nullptr; }
    /// Whether any visible text contains `part`.
    bool ShowsText(const QString& part) const;

    QQuickItem* WaitFor(const QString& name);
    void WaitForText(const QString& part);
    void WaitUntilGone(const QString& name);
    void WaitUntil(const QString& what, const std::function<bool()>& holds);
    /// Waits for all of them, and fails the test for each of `others` that `name` lies across on screen.
    void ExpectClear(const QString& name, const QStringList& others);
    /// Waits for both, and fails the test unless `name` lies wholly within `container` on screen.
    void ExpectInside(const QString& name, const QString& container);
    /// The same in long strides, for a stretch of a game that needs nobody's hand.
    void SkipUntil(const QString& what, const std::function<bool()>& holds);
    /// Lets this much of the game's time go by.
    void Pass(Clock::Duration duration);

    /// Waits until the item can be pressed, then clicks it: at its centre, or at `at` as shares of its width and
    /// height, such as the end of a slider.
    void Tap(const QString& name, QPointF at = {0.5, 0.5});
    /// Taps the input and replaces its text key by key.
    void Type(const QString& name, const QString& text);
    /// Types key by key wherever the focus is.
    void Keys(const QString& text);
    void Press(Qt::Key key);
    void Resize(QSize size);

    /// Has a frame drawn now, whatever the pace of drawing while waiting. False if none comes in real time.
    bool Draw();

    /// Saves what is on screen as `tour/<name>.png` in the build folder, once it has come to rest.
    void Shot(const QString& name);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QRectF SceneRect(const QString& name);
    void Step(Clock::Duration duration);
    void Settle();
    bool TryClick(const QString& name, QPointF at);
    void Save(const QString& name);

    QQuickWindow& m_window;
    ManualClock& m_clock;
    QElapsedTimer m_sinceFrame;
    bool m_isDrawing = false;
    /// Why the last tap found nothing to press, for the failure of a wait.
    QString m_lastMiss;
};

/// Fails the running test on any warning from QML or Qt Quick, or of an icon missing from the library, while it lives.
class QmlWarningTrap
{
public:
    QmlWarningTrap();
    ~QmlWarningTrap();
    Q_DISABLE_COPY_MOVE(QmlWarningTrap)
};
