#pragma once

#include "voice/VoiceBackend.h"

namespace Voice {

class AudioDevice;
class VoiceLink;

/// The two real back-ends. They take turns at `device`, which must outlive them.
BackendFactory NetworkBackends(AudioDevice& device);
/// The same over any link.
BackendFactory NetworkBackends(std::shared_ptr<VoiceLink> link);

} // namespace Voice
