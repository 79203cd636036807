/*
 * Converts mono sound from one sample rate to another through a Speex resampler. Both Process
 * overloads go through Run and share the filter memory in `m_state`, so successive frames join
 * without a seam until Reset clears that memory.
 */
#include "voice/audio/Resampler.h"

#include <QtGlobal>

#include <speex/speex_resampler.h>

#include <algorithm>

namespace Voice {

namespace {

/// Speech-grade; its filter delays the sound by about 1.5 ms.
constexpr int kQuality = SPEEX_RESAMPLER_QUALITY_VOIP;

template <typename Sample, typename Step>
void Run(SpeexResamplerState* state, std::span<const Sample> in, std::span<Sample> out, Step step)
{
    // Speex reads both counts as limits and overwrites them with what it used and made. `taken` is
    // not read back, so `out` must have room for everything `in` gives.
    auto taken = spx_uint32_t(in.size());
    auto written = spx_uint32_t(out.size());
    step(state, 0, in.data(), &taken, out.data(), &written);
    std::fill(out.begin() + written, out.end(), Sample{});
}

} // namespace

Resampler::Resampler(int fromRate, int toRate)
    : m_state(speex_resampler_init(1, fromRate, toRate, kQuality, nullptr), speex_resampler_destroy)
{
    Q_CHECK_PTR(m_state.get());
}

void Resampler::Process(std::span<const std::int16_t> in, std::span<std::int16_t> out)
{
    Run(m_state.get(), in, out, speex_resampler_process_int);
}

void Resampler::Process(std::span<const float> in, std::span<float> out)
{
    Run(m_state.get(), in, out, speex_resampler_process_float);
}

void Resampler::Reset()
{
    speex_resampler_reset_mem(m_state.get());
}

} // namespace Voice
