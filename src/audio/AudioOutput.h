#pragma once

#include <functional>
#include <span>

/// Where the mix goes.
class AudioOutput
{
public:
    /// Fills a block of mono samples; may be called from any thread.
    using Source = std::function<void(std::span<float>)>;

    virtual ~AudioOutput() = default;

    /// Starts pulling from `source`.
    virtual void Start(Source source) = 0;
    /// The source is not called again once this returns.
    virtual void Stop() = 0;
};

/// The output of a client that runs without a speaker.
class SilentOutput final : public AudioOutput
{
public:
    void Start(Source) override {}
    void Stop() override {}
};
