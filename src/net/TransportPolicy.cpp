#include "net/TransportPolicy.h"

#include "core/Await.h"

#include <QHostInfo>
#include <QNetworkInterface>
#include <QScopeGuard>
#include <QUrl>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

/// Where an address leads: nowhere a server stands, this machine, one of the ranges that are not the internet's, or
/// the internet.
struct Reach
{
    enum class Kind { Never, ThisMachine, Range, Public };
    Kind kind = Kind::Public;
    /// The range, for Kind::Range.
    std::pair<QHostAddress, int> range;
};

QHostAddress Ipv4Of(const Q_IPV6ADDR& bytes, int at, bool inverted = false)
{
    quint32 ipv4 = 0;
    for (int i = at; i < at + 4; ++i)
        ipv4 = (ipv4 << 8) | bytes[i];
    return QHostAddress(inverted ? ~ipv4 : ipv4);
}

bool Starts(const Q_IPV6ADDR& bytes, std::initializer_list<quint8> prefix)
{
    return std::equal(prefix.begin(), prefix.end(), bytes.c);
}

/// The addresses that an address leads to: the IPv4 address that an IPv6 one carries, whether mapped, compatible,
/// translated, or on its way through NAT64, 6to4 or Teredo, and itself otherwise.
QList<QHostAddress> Destinations(const QHostAddress& address)
{
    if (address.protocol() != QAbstractSocket::IPv6Protocol)
        return {address};
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    const auto zeros = [&](int from, int to) {
        return std::all_of(bytes.c + from, bytes.c + to, [](quint8 b) { return !b; });
    };
    const bool unspecifiedOrLoopback = zeros(0, 15) && bytes[15] <= 1;
    if (zeros(0, 10) && bytes[10] == 0xff && bytes[11] == 0xff)
        return {Ipv4Of(bytes, 12)}; // ::ffff:a.b.c.d
    if (zeros(0, 8) && bytes[8] == 0xff && bytes[9] == 0xff && zeros(10, 12))
        return {Ipv4Of(bytes, 12)}; // ::ffff:0:a.b.c.d
    if (zeros(0, 12) && !unspecifiedOrLoopback)
        return {Ipv4Of(bytes, 12)}; // ::a.b.c.d
    if (Starts(bytes, {0x00, 0x64, 0xff, 0x9b}) && zeros(4, 12))
        return {Ipv4Of(bytes, 12)}; // 64:ff9b::a.b.c.d
    if (Starts(bytes, {0x20, 0x02}))
        return {Ipv4Of(bytes, 2)}; // 2002:aabb:ccdd::
    if (Starts(bytes, {0x20, 0x01, 0x00, 0x00}))
        return {Ipv4Of(bytes, 4), Ipv4Of(bytes, 12, true)}; // Teredo: its server, and the client behind it
    return {address};
}

Reach ReachOf(const QHostAddress& address, const QList<QHostAddress>& own)
{
    static const std::array never = {
        QHostAddress::parseSubnet(QStringLiteral("224.0.0.0/4")),
        QHostAddress::parseSubnet(QStringLiteral("240.0.0.0/4")),
        QHostAddress::parseSubnet(QStringLiteral("ff00::/8")),
    };
    if (std::ranges::any_of(never, [&](const auto& range) { return address.isInSubnet(range); }))
        return {Reach::Kind::Never, {}};

    // 0.0.0.0/8 and :: reach this machine as well.
    static const std::pair<QHostAddress, int> thisNetwork = QHostAddress::parseSubnet(QStringLiteral("0.0.0.0/8"));
    if (address.isLoopback() || address.isInSubnet(thisNetwork) || address.isEqual(QHostAddress::AnyIPv6) ||
        std::ranges::any_of(own, [&](const QHostAddress& mine) {
            return std::ranges::any_of(Destinations(mine), [&](const QHostAddress& d) { return d.isEqual(address); });
        }))
        return {Reach::Kind::ThisMachine, {}};

    // Link-local, private, shared (carrier), site-local, unique local and NAT64's local ranges.
    static const std::array ranges = {
        QHostAddress::parseSubnet(QStringLiteral("169.254.0.0/16")),
        QHostAddress::parseSubnet(QStringLiteral("10.0.0.0/8")),
        QHostAddress::parseSubnet(QStringLiteral("172.16.0.0/12")),
        QHostAddress::parseSubnet(QStringLiteral("192.168.0.0/16")),
        QHostAddress::parseSubnet(QStringLiteral("100.64.0.0/10")),
        QHostAddress::parseSubnet(QStringLiteral("fe80::/10")),
        QHostAddress::parseSubnet(QStringLiteral("fec0::/10")),
        QHostAddress::parseSubnet(QStringLiteral("fc00::/7")),
        QHostAddress::parseSubnet(QStringLiteral("64:ff9b:1::/48")),
    };
    for (const auto& range : ranges) {
        if (address.isInSubnet(range))
            return {Reach::Kind::Range, range};
    }
    return {};
}

/// Where each of the addresses leads.
QList<Reach> ReachesOf(const QList<QHostAddress>& addresses, const QList<QHostAddress>& own)
{
    QList<Reach> reaches;
    for (const QHostAddress& address : addresses) {
        for (const QHostAddress& destination : Destinations(address))
            reaches.append(ReachOf(destination, own));
    }
    return reaches;
}

/// The most that `from` may reach through `to`.
bool MayReach(const Reach& from, const Reach& to)
{
    switch (to.kind) {
    case Reach::Kind::Never:
        return false;
    case Reach::Kind::ThisMachine:
        return from.kind == Reach::Kind::ThisMachine;
    case Reach::Kind::Range:
        return from.kind == Reach::Kind::ThisMachine || (from.kind == Reach::Kind::Range && from.range == to.range);
    case Reach::Kind::Public:
        return true;
    }
    return false;
}

bool IsLocalName(const QString& host)
{
    return host == u"localhost" || host.endsWith(u".localhost");
}

/// The host as the resolver takes it: lower case, without the dot that ends a fully qualified name.
QString HostOf(const QUrl& url)
{
    QString host = url.host().toLower();
    if (host.endsWith(u'.'))
        host.chop(1);
    return host;
}

Task<QList<QHostAddress>> SystemLookUp(QString name)
{
    const Completion<QList<QHostAddress>> found;
    QObject receiver;
    const int id =
        QHostInfo::lookupHost(name, &receiver, [found](const QHostInfo& info) { found.Set(info.addresses()); });
    const auto abort = qScopeGuard([&] {
        if (!found.IsSet())
            QHostInfo::abortHostLookup(id);
    });
    const std::optional<QList<QHostAddress>> addresses = co_await found.Wait();
    co_return addresses.value_or(QList<QHostAddress>());
}

/// What the host stands for now.
Task<QList<QHostAddress>> AddressesOf(QString host, std::function<Task<QList<QHostAddress>>(QString)> resolve)
{
    if (IsLocalName(host))
        co_return QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost)};
    if (const QHostAddress literal(host); !literal.isNull())
        co_return QList<QHostAddress>{literal};
    if (resolve)
        co_return co_await resolve(host);
    co_return co_await SystemLookUp(host);
}

} // namespace

Task<bool> TransportPolicy::Admits(QUrl origin, QUrl next) const
{
    const Origin from = co_await Known(origin);
    const std::optional<Origin> admitted = co_await Vet(from, next);
    co_return admitted.has_value();
}

Task<TransportPolicy::Origin> TransportPolicy::Known(QUrl url) const
{
    if (url.isEmpty())
        co_return Origin{};
    const QString host = HostOf(url);
    if (const auto kept = found->constFind(host); kept != found->cend())
        co_return Origin{url, *kept};
    const QList<QHostAddress> addresses = co_await AddressesOf(host, resolve);
    // Held from now on, so that a name that comes to point elsewhere takes no more with it. One that resolved to
    // nothing is asked again, and meanwhile reaches only the internet.
    if (!addresses.isEmpty())
        found->insert(host, addresses);
    co_return Origin{url, addresses};
}

Task<std::optional<TransportPolicy::Origin>> TransportPolicy::Vet(Origin origin, QUrl next) const
{
    if (!Allows(next))
        co_return std::nullopt;
    const QList<QHostAddress> addresses = co_await AddressesOf(HostOf(next), resolve);
    const bool isOwn = origin.url.isEmpty() && origin.addresses.isEmpty();
    if (isOwn)
        co_return Origin{next, addresses};
    if (addresses.isEmpty())
        co_return std::nullopt;

    const QList<QHostAddress> own = ownAddresses ? ownAddresses() : QNetworkInterface::allAddresses();
    const QList<Reach> to = ReachesOf(addresses, own);
    // An origin found nowhere reaches only the internet, and one found at several addresses only what each may;
    // naming itself, it reaches where any of them does, but no further than where it was found.
    QList<Reach> from = ReachesOf(origin.addresses, own);
    if (from.isEmpty())
        from.append(Reach{});
    const bool itself = HostOf(origin.url) == HostOf(next);
    const bool allowed = std::ranges::all_of(to, [&](const Reach& target) {
        const auto reaches = [&](const Reach& source) { return MayReach(source, target); };
        return itself ? std::ranges::any_of(from, reaches) : std::ranges::all_of(from, reaches);
    });
    co_return allowed ? std::optional(Origin{next, addresses}) : std::nullopt;
}

void TransportPolicy::Connected(const QUrl& url, const QList<QHostAddress>& addresses) const
{
    found->insert(HostOf(url), addresses);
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
