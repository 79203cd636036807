#pragma once

#include <QObject>
#include <QtQmlIntegration>

struct TablePace;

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
    /// The turn is nearly over, and the clock pulses.
    Q_PROPERTY(bool pulsing READ IsPulsing NOTIFY changed)
    /// The clock pulses by growing and shrinking as a whole, rather than by a red swell of its seconds.
    Q_PROPERTY(bool beats READ Beats CONSTANT)

public:
    /// The most seconds that the clock's face has room for; a deadline further ahead shows as this.
    static constexpr int kLongest = 999;

    /// Its pulse is the table's, which is read only once the clock is drawn.
    explicit HeadTimer(const TablePace& pace);

    bool IsRunning() const { return m_isRunning; }
    double Fill() const { return m_fill; }
    int Seconds() const { return m_seconds; }
    bool IsPulsing() const { return m_isPulsing; }
    bool Beats() const;

    void Show(double fill, int seconds, bool isPulsing);
    void Reset();

signals:
    void changed();

private:
    const TablePace& m_pace;
    bool m_isRunning = false;
    double m_fill = 1;
    int m_seconds = 0;
    bool m_isPulsing = false;
};
