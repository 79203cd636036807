#pragma once

#include "core/Task.h"
#include "net/TransportPolicy.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <stdexcept>

class Http;

/// Where to open a hub's WebSocket, and the token to present there (empty when the server gave none).
struct HubEndpoint
{
    QUrl socketUrl;
    QString accessToken;
};

/// Its text holds no address or token.
class NegotiationError : public std::runtime_error
{
public:
    explicit NegotiationError(const QString& reason)
        : std::runtime_error(reason.toStdString())
    {
    }
};

/// Asks the hub for a connection, following its redirects. `origin` named the hub (empty when the client knows it
/// itself), and each redirect is held to the policy against the hub before it. Throws NegotiationError.
Task<HubEndpoint> Negotiate(Http& http, TransportPolicy policy, QUrl hub, QUrl origin, int maxRedirects,
                            std::function<void()> onRedirect);
