#include "voice/NetworkBackends.h"

#include "voice/hosted/HostedVoiceCtr.h"
#include "voice/hosted/LinkHostedService.h"
#include "voice/link/ThreadedLink.h"
#include "voice/own/ZunVoiceCtr.h"

namespace Voice {

BackendFactory NetworkBackends(AudioDevice& device)
{
    return [&device](const Context& context) {
        // One link, so that only one thread ever touches the device.
        const auto link = std::make_shared<ThreadedLink>(device);
        return Backends{
            .own = std::make_shared<ZunVoiceCtr>(context, link),
            .hosted =
                std::make_shared<HostedVoiceCtr>(context, std::make_unique<LinkHostedService>(context.clock, link)),
        };
    };
}

} // namespace Voice
