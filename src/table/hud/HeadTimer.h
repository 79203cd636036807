#pragma once

#include <QObject>
#include <QtQmlIntegration>

/// What the turn timer shows. A Countdown drives it.
class HeadTimer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    /// Bar and seconds are hidden otherwise.
    Q_PROPERTY(bool running READ IsRunning NOTIFY changed)
    /// The share of the turn that is left, from 1 to 0.
    Q_PROPERTY(double fill READ Fill NOTIFY changed)
    Q_PROPERTY(int seconds READ Seconds NOTIFY changed)
    /// The seconds turn red and pulse.
    Q_PROPERTY(bool pulsing READ IsPulsing NOTIFY changed)

public:
    /// The most seconds that the clock's face has room for; a deadline further ahead shows as this.
    static constexpr int kLongest = 999;

    bool IsRunning() const { return m_isRunning; }
    double Fill() const { return m_fill; }
    int Seconds() const { return m_seconds; }
    bool IsPulsing() const { return m_isPulsing; }

    void Show(double fill, int seconds, bool isPulsing);
    void Reset();

signals:
    void changed();

private:
    bool m_isRunning = false;
    double m_fill = 1;
    int m_seconds = 0;
    bool m_isPulsing = false;
};
