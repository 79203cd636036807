#include "voice/NetworkBackends.h"

#include "session/Authorization.h"
#include "voice/hosted/HostedVoiceCtr.h"
#include "voice/hosted/LinkHostedService.h"
#include "voice/link/ThreadedLink.h"
#include "voice/own/ZunVoiceCtr.h"

#include <QUrl>

namespace Voice {

BackendFactory NetworkBackends(AudioDevice& device, TransportPolicy policy)
{
    // One link for both, so that only one thread ever touches the device.
    return NetworkBackends(std::make_shared<ThreadedLink>(device), policy);
}

BackendFactory NetworkBackends(std::shared_ptr<VoiceLink> link, TransportPolicy policy)
{
    return [link, policy](const Context& context) {
        // The hub names the voice server, as a server names where a request goes next. The link is sealed, so it is
        // held to what an https address would be.
        const AddressCheck isAllowed = [policy, &hub = context.connection](QString host, quint16 port) {
            QUrl address;
            address.setScheme(u"https"_s);
            address.setHost(host, QUrl::StrictMode);
            address.setPort(port);
            return policy.Admits(hub.HubAddress(), address);
        };
        return Backends{
            .own = std::make_shared<ZunVoiceCtr>(context, link, isAllowed),
            .hosted = std::make_shared<HostedVoiceCtr>(
                context, std::make_unique<LinkHostedService>(context.clock, link, isAllowed)),
        };
    };
}

} // namespace Voice
