#include "net/TransportPolicy.h"

#include <QHostAddress>
#include <QUrl>

bool TransportPolicy::Allows(const QUrl& url) const
{
    const QString host = url.host();
    if (!url.isValid() || host.isEmpty())
        return false;
    if (url.scheme() == u"http")
        return allowInsecure || host == u"localhost" || QHostAddress(host).isLoopback();
    return url.scheme() == u"https";
}
