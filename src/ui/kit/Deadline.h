#pragma once

#include "core/Markup.h"
#include "core/Scope.h"

#include <QDateTime>
#include <QtQmlIntegration/qqmlintegration.h>

#include <algorithm>
#include <limits>

class Clock;

/// The time left until a moment the server named: a ban's end, an offer's, a chest's. It counts whole seconds on
/// the injected clock, holds at zero and says once that the moment has come.
class Deadline : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a model")
    Q_PROPERTY(int secondsLeft READ SecondsLeft NOTIFY ticked)
    Q_PROPERTY(bool running READ IsRunning NOTIFY ticked)

public:
    explicit Deadline(Clock& clock, QObject* parent = nullptr);

    /// An invalid or past `end` is reached at once.
    void RunUntil(const QDateTime& end);
    void Stop();

    /// At most the largest int, which every countdown text shows as its longest: a moment years ahead must not
    /// wrap into a past one.
    int SecondsLeft() const { return int(std::min<qint64>(m_left.count(), std::numeric_limits<int>::max())); }
    std::chrono::seconds Left() const { return m_left; }
    bool IsRunning() const { return m_ticks.IsBusy(); }

signals:
    void ticked();
    void reached();

private:
    Task<> Tick(QDateTime end);
    std::chrono::seconds LeftUntil(const QDateTime& end) const;

    Clock& m_clock;
    std::chrono::seconds m_left{0};
    Scope m_ticks;
};
