#pragma once

#include "core/Clock.h"
#include "core/Task.h"

#include <chrono>

/// Ends once `span` has passed since `lastActivity`, a reading of Clock::Elapsed() that the caller keeps moving on.
inline Task<> WaitForQuiet(Clock& clock, const std::chrono::milliseconds& lastActivity, std::chrono::milliseconds span)
{
    while (clock.Elapsed() < lastActivity + span)
        co_await clock.WaitUntil(lastActivity + span);
}
