#pragma once

#include "core/Scope.h"

#include <QtQmlIntegration>

class Clock;
class DataSound;

/// A figure of the end screen that runs up, or down, to its value.
class ResultCounter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the end screen")
    Q_PROPERTY(int value READ Value NOTIFY changed)
    Q_PROPERTY(bool pulsing READ IsPulsing NOTIFY changed)

public:
    enum class Flourish { None, Pulse, PulseAndBeep };

    ResultCounter(Clock& clock, DataSound& sounds);

    int Value() const { return m_value; }
    bool IsPulsing() const { return m_isPulsing; }

    /// Takes over from a count that is still running.
    void Count(int from, int to, std::chrono::milliseconds time, Flourish flourish);
    void Reset();

signals:
    void changed();

private:
    Task<> Run(int from, int to, std::chrono::milliseconds time, Flourish flourish);
    void Show(int value, bool isPulsing);

    Clock& m_clock;
    DataSound& m_sounds;
    int m_value = 0;
    bool m_isPulsing = false;
    Scope m_count;
};
