#pragma once

#include "audio/AudioOutput.h"

#include <memory>

class QThread;

/// Plays through the default audio device, on a thread of its own. Silent when there is none.
class SpeakerOutput final : public AudioOutput
{
public:
    SpeakerOutput();
    ~SpeakerOutput() override;

    void Start(Source source) override;
    void Stop() override;

private:
    std::unique_ptr<QThread> m_thread;
};
