#pragma once

#include "voice/VoiceBackend.h"

namespace Voice {

class AudioDevice;

/// The two real back-ends. They take turns at `device`, which must outlive them.
BackendFactory NetworkBackends(AudioDevice& device);

} // namespace Voice
