#pragma once

#include "core/Task.h"

#include <QHostAddress>
#include <QList>
#include <QString>

#include <functional>

class QUrl;

/// Decides which addresses the client may talk to. The saved password and the key sets are merely encoded on the
/// wire, so only TLS keeps them secret.
struct TransportPolicy
{
    /// Allows plain http to other machines too.
    bool allowInsecure = false;
    /// The addresses that a name stands for; the system's resolver when unset.
    std::function<Task<QList<QHostAddress>>(QString name)> resolve;
    /// The addresses of this machine's own interfaces; the system's list when unset.
    std::function<QList<QHostAddress>()> ownAddresses;

    /// True for https, and for http to this machine.
    bool Allows(const QUrl& url) const;
    /// As Allows for `next`, an address that a server at `origin` handed out or redirected to. Decided on the
    /// addresses that the two names resolve to: this machine only from this machine, and a private or link-local
    /// range only from that same range, so that no server can make the client call the player's own services or
    /// his network's. A name that resolves to nothing is refused. An empty origin is `next`'s own.
    Task<bool> Admits(QUrl origin, QUrl next) const;
};

/// Same scheme, host and port.
bool IsSameOrigin(const QUrl& a, const QUrl& b);
