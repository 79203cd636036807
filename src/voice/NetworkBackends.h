#pragma once

#include "net/TransportPolicy.h"
#include "voice/VoiceBackend.h"

namespace Voice {

class AudioDevice;
class VoiceLink;

/// The two real back-ends. They take turns at `device`, which must outlive them. The voice servers' addresses must
/// pass `policy`.
BackendFactory NetworkBackends(AudioDevice& device, TransportPolicy policy = {});
/// The same over any link.
BackendFactory NetworkBackends(std::shared_ptr<VoiceLink> link, TransportPolicy policy = {});

} // namespace Voice
