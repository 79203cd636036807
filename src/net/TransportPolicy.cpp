#include "net/TransportPolicy.h"

#include <QHostAddress>
#include <QUrl>

namespace {

/// The wildcard address and names under "localhost" reach this machine too.
bool IsThisMachine(const QUrl& url)
{
    QString host = url.host().toLower();
    if (host.endsWith(u'.'))
        host.chop(1);
    const QHostAddress address(host);
    return host == u"localhost" || host.endsWith(u".localhost") || address.isLoopback() ||
           address.isEqual(QHostAddress::AnyIPv4) || address.isEqual(QHostAddress::AnyIPv6);
}

} // namespace

bool TransportPolicy::AllowsRedirect(const QUrl& first, const QUrl& next) const
{
    return Allows(next) && (IsThisMachine(first) || !IsThisMachine(next));
}

bool TransportPolicy::Allows(const QUrl& url) const
{
    const QString host = url.host();
    if (!url.isValid() || host.isEmpty())
        return false;
    if (url.scheme() == u"http")
        return allowInsecure || host == u"localhost" || QHostAddress(host).isLoopback();
    return url.scheme() == u"https";
}

bool IsSameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port();
}
