#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct SpeexResamplerState_;

namespace Voice {

/// Changes the rate of one unbroken stream of mono sound, 20 ms at a time; it keeps the end of each frame to
/// filter the start of the next.
class Resampler
{
public:
    Resampler(int fromRate, int toRate);

    /// `out` is filled: with as many samples as `in` gives, and silence after them.
    void Process(std::span<const std::int16_t> in, std::span<std::int16_t> out);
    void Process(std::span<const float> in, std::span<float> out);
    /// Forgets the sound before, as if the stream began here.
    void Reset();

private:
    std::unique_ptr<SpeexResamplerState_, void (*)(SpeexResamplerState_*)> m_state;
};

} // namespace Voice
