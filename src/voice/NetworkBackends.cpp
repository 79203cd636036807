#include "voice/NetworkBackends.h"

#include "session/Authorization.h"
#include "voice/hosted/HostedVoiceCtr.h"
#include "voice/hosted/LinkHostedService.h"
#include "voice/link/ThreadedLink.h"
#include "voice/own/ZunVoiceCtr.h"

#include <QUrl>

namespace Voice {

namespace {

/// The voice server's address as it was vetted, IPv4 first, since the link speaks nothing else.
Task<std::optional<QString>> Vetted(TransportPolicy policy, QUrl hub, QUrl server)
{
    const TransportPolicy::Origin origin = co_await policy.Known(hub);
    const std::optional<TransportPolicy::Origin> vetted = co_await policy.Vet(origin, server);
    if (!vetted || vetted->addresses.isEmpty())
        co_return std::nullopt;
    for (const QHostAddress& address : vetted->addresses) {
        bool isIpv4 = false;
        if (const quint32 ipv4 = address.toIPv4Address(&isIpv4); isIpv4)
            co_return QHostAddress(ipv4).toString();
    }
    co_return vetted->addresses.first().toString();
}

} // namespace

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
            return Vetted(policy, hub.HubAddress(), address);
        };
        return Backends{
            .own = std::make_shared<ZunVoiceCtr>(context, link, isAllowed),
            .hosted = std::make_shared<HostedVoiceCtr>(
                context, std::make_unique<LinkHostedService>(context.clock, link, isAllowed)),
        };
    };
}

} // namespace Voice
