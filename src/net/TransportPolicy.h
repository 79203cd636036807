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
};
