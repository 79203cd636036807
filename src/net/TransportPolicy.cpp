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

/// Where an address leads: this machine, one of the ranges that are not the internet's, or the internet.
struct Reach
{
    enum class Kind { ThisMachine, Range, Public };
    Kind kind = Kind::Public;
    /// The range, for Kind::Range.
    std::pair<QHostAddress, int> range;
};

/// An IPv4 address written as IPv6 leads where the IPv4 address does.
QHostAddress Unmapped(const QHostAddress& address)
{
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    return isIpv4 ? QHostAddress(ipv4) : address;
}

Reach ReachOf(const QHostAddress& spelt, const QList<QHostAddress>& own)
{
    const QHostAddress address = Unmapped(spelt);
    // 0.0.0.0/8 and :: reach this machine as well.
    static const std::pair<QHostAddress, int> thisNetwork = QHostAddress::parseSubnet(QStringLiteral("0.0.0.0/8"));
    if (address.isLoopback() || address.isInSubnet(thisNetwork) || address.isEqual(QHostAddress::AnyIPv6) ||
        std::ranges::any_of(own, [&](const QHostAddress& mine) { return Unmapped(mine).isEqual(address); }))
        return {Reach::Kind::ThisMachine, {}};

    // Link-local, private, shared (carrier) and unique local ranges.
    static const std::array ranges = {
        QHostAddress::parseSubnet(QStringLiteral("169.254.0.0/16")),
        QHostAddress::parseSubnet(QStringLiteral("10.0.0.0/8")),
        QHostAddress::parseSubnet(QStringLiteral("172.16.0.0/12")),
        QHostAddress::parseSubnet(QStringLiteral("192.168.0.0/16")),
        QHostAddress::parseSubnet(QStringLiteral("100.64.0.0/10")),
        QHostAddress::parseSubnet(QStringLiteral("fe80::/10")),
        QHostAddress::parseSubnet(QStringLiteral("fc00::/7")),
    };
    for (const auto& range : ranges) {
        if (address.isInSubnet(range))
            return {Reach::Kind::Range, range};
    }
    return {};
}

/// The most that `from` may reach through `to`.
bool MayReach(const Reach& from, const Reach& to)
{
    switch (to.kind) {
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

/// Where each address of the name leads; nothing for a name that resolves to nothing.
Task<std::optional<QList<Reach>>> ReachesOf(QString host, QList<QHostAddress> own,
                                            std::function<Task<QList<QHostAddress>>(QString)> resolve)
{
    if (IsLocalName(host))
        co_return QList<Reach>{{Reach::Kind::ThisMachine, {}}};
    QList<QHostAddress> addresses;
    if (const QHostAddress literal(host); !literal.isNull())
        addresses = {literal};
    else if (resolve)
        addresses = co_await resolve(host);
    else
        addresses = co_await SystemLookUp(host);
    if (addresses.isEmpty())
        co_return std::nullopt;
    QList<Reach> reaches;
    for (const QHostAddress& address : addresses)
        reaches.append(ReachOf(address, own));
    co_return reaches;
}

} // namespace

Task<bool> TransportPolicy::Admits(QUrl origin, QUrl next) const
{
    if (!Allows(next))
        co_return false;
    // A server may always name itself.
    if (origin.isEmpty() || origin.host() == next.host())
        co_return true;
    const QList<QHostAddress> own = ownAddresses ? ownAddresses() : QNetworkInterface::allAddresses();
    // The connection may take any address of a name, so each counts.
    const std::optional<QList<Reach>> from = co_await ReachesOf(HostOf(origin), own, resolve);
    const std::optional<QList<Reach>> to = co_await ReachesOf(HostOf(next), own, resolve);
    if (!to)
        co_return false;
    // An origin that no longer resolves reaches only the internet.
    const QList<Reach> sources = from.value_or(QList<Reach>{Reach{}});
    co_return std::ranges::all_of(*to, [&](const Reach& target) {
        return std::ranges::all_of(sources, [&](const Reach& source) { return MayReach(source, target); });
    });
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
