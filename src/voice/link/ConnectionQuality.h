#pragma once

#include "core/Literals.h"

namespace Voice {

enum class ConnectionQuality { Estimating, Poor, Fair, Good, Excellent };

/// Rates a link by its round trip and the share (0 to 1) of packets that it loses.
constexpr ConnectionQuality RateConnection(std::chrono::milliseconds roundTrip, double loss)
{
    if (roundTrip <= 120ms && loss <= 0.02)
        return ConnectionQuality::Excellent;
    if (roundTrip <= 400ms && loss <= 0.15)
        return ConnectionQuality::Good;
    if (roundTrip <= 800ms && loss <= 0.3)
        return ConnectionQuality::Fair;
    return ConnectionQuality::Poor;
}

} // namespace Voice
