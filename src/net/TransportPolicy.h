#pragma once

#include "core/Task.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

/// Decides which addresses the client may talk to. The saved password and the key sets are merely encoded on the
/// wire, so only TLS keeps them secret.
struct TransportPolicy
{
    /// A server that hands addresses out, and the addresses it was found at. What it names reaches no further than
    /// those do, whatever its name resolves to later. Neither url nor addresses: the client itself.
    struct Origin
    {
        QUrl url;
        QList<QHostAddress> addresses;
    };

    /// Allows plain http to other machines too.
    bool allowInsecure = false;
    /// The addresses that a name stands for; the system's resolver when unset.
    std::function<Task<QList<QHostAddress>>(QString name)> resolve;
    /// The addresses of this machine's own interfaces; the system's list when unset.
    std::function<QList<QHostAddress>()> ownAddresses;
    /// Where each origin was found, decided once and shared by every copy of the policy.
    std::shared_ptr<QHash<QString, QList<QHostAddress>>> found =
        std::make_shared<QHash<QString, QList<QHostAddress>>>();

    /// True for https, and for http to this machine.
    bool Allows(const QUrl& url) const;
    /// As Allows for `next`, an address that a server at `origin` handed out or redirected to. Decided on the
    /// addresses: this machine only from this machine, a private or link-local range only from that same range, and a
    /// multicast or broadcast address never, so that no server can make the client call the player's own services or
    /// his network's. A name that resolves to nothing is refused. An empty origin is the client's own.
    Task<bool> Admits(QUrl origin, QUrl next) const;

    /// The origin at `url` as first found: where it was connected, or else what its name resolved to the first time
    /// it named an address. Empty for an empty url.
    Task<Origin> Known(QUrl url) const;
    /// As Admits, from an origin whose addresses are known. Gives `next` with what its name resolved to, for holding
    /// what it names in turn; nothing when it is refused.
    Task<std::optional<Origin>> Vet(Origin origin, QUrl next) const;
    /// A connection to `url` was made at `addresses`: it is known by them from now on.
    void Connected(const QUrl& url, const QList<QHostAddress>& addresses) const;
};

/// Same scheme, host and port.
bool IsSameOrigin(const QUrl& a, const QUrl& b);
