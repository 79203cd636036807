#pragma once

#include "core/Clock.h"

#include <QPointF>
#include <QtQmlIntegration/qqmlintegration.h>

/// A number on display that counts towards its target, never below 0.
class Counter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the status bar")
    Q_PROPERTY(int value READ Value NOTIFY changed)
    Q_PROPERTY(bool counting READ IsCounting NOTIFY changed)
    /// The centre of its icon on the stage, told by the view: where rewards fly to.
    Q_PROPERTY(QPointF position MEMBER position NOTIFY positionChanged)

public:
    explicit Counter(Clock& clock);

    /// Counts linearly from the previous target.
    void CountTo(int target, Clock::Duration duration);
    /// Stops at 0 and at the largest int.
    void CountBy(qint64 amount, Clock::Duration duration);

    /// An icon flying to it has arrived: the view pulses its icon.
    void Touch() { emit touched(); }

    int Value() const { return m_value; }
    int Target() const { return m_target; }
    bool IsCounting() const { return m_counting; }

    QPointF position;

signals:
    void changed();
    void positionChanged();
    void touched();

private:
    Task<> Count(int from, Clock::Duration duration);

    Clock& m_clock;
    int m_value = 0;
    int m_target = 0;
    bool m_counting = false;
    Scope m_flow;
};
