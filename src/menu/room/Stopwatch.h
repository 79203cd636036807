#pragma once

#include "core/Scope.h"

#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>

class Clock;

/// How long the player has been waiting, as minutes within the hour and seconds.
class Stopwatch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a model")
    Q_PROPERTY(QString text READ Text NOTIFY ticked)

public:
    Stopwatch(Clock& clock, QString separator, QObject* parent);

    /// Goes on from the time shown.
    void Start();
    void Stop();
    /// Stops at zero.
    void Reset();

    QString Text() const;
    QString Format(std::chrono::seconds time) const;

signals:
    void ticked();

private:
    Task<> Tick();
    std::chrono::milliseconds Elapsed() const;

    Clock& m_clock;
    const QString m_separator;
    std::chrono::milliseconds m_banked{0};
    std::optional<std::chrono::milliseconds> m_runningSince;
    Scope m_ticks;
};
