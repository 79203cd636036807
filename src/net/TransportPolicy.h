#pragma once

class QUrl;

/// Decides which addresses the client may talk to. The saved password and the key sets are merely encoded on the
/// wire, so only TLS keeps them secret.
struct TransportPolicy
{
    /// Allows plain http to other machines too.
    bool allowInsecure = false;

    /// True for https, and for http to this machine.
    bool Allows(const QUrl& url) const;
    /// As Allows for `next`, where a request that began at `first` is sent on. Only a request that began on this
    /// machine may be sent to it, so that no server can make the client call the player's own services.
    bool AllowsRedirect(const QUrl& first, const QUrl& next) const;
};

/// Same scheme, host and port.
bool IsSameOrigin(const QUrl& a, const QUrl& b);
