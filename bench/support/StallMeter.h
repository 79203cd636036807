#pragma once

#include <QElapsedTimer>
#include <QTimer>

/// The longest that the main thread keeps an event waiting while this lives. Waiting for the render thread counts.
class StallMeter
{
public:
    StallMeter();

    double longestMs = 0;
    /// The same in the thread's own processor time, which other work on the machine hardly changes.
    double busiestMs = 0;
    /// All the waits longer than two frames, added up: how long the window was frozen.
    double frozenMs = 0;

private:
    static double ThreadMs();

    QTimer m_pulse;
    QElapsedTimer m_sincePulse;
    double m_threadMs = ThreadMs();
};
