#include "voice/NetworkBackends.h"

#include "voice/hosted/HostedVoiceCtr.h"
#include "voice/hosted/LinkHostedService.h"
#include "voice/link/ThreadedLink.h"
#include "voice/own/ZunVoiceCtr.h"

namespace Voice {

BackendFactory NetworkBackends(AudioDevice& device, TransportPolicy policy)
{
    // One link for both, so that only one thread ever touches the device.
    return NetworkBackends(std::make_shared<ThreadedLink>(device), policy);
}

BackendFactory NetworkBackends(std::shared_ptr<VoiceLink> link, TransportPolicy policy)
{
    return [link, policy](const Context& context) {
        return Backends{
            .own = std::make_shared<ZunVoiceCtr>(context, link, policy),
            .hosted = std::make_shared<HostedVoiceCtr>(
                context, std::make_unique<LinkHostedService>(context.clock, link, policy)),
        };
    };
}

} // namespace Voice
