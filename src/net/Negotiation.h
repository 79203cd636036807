#pragma once

#include "core/Task.h"
#include "net/TransportPolicy.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <stdexcept>

class Http;

/// Where to open a hub's WebSocket, the token to present there (empty when the server gave none), and what the
/// socket's host resolved to when it was vetted.
struct HubEndpoint
{
    QUrl socketUrl;
    QString accessToken;
    QList<QHostAddress> addresses;
};

/// Its text holds no address or token.
class NegotiationError : public std::runtime_error
{
public:
    explicit NegotiationError(const QString& reason)
        : std::runtime_error(reason.toStdString())
        , m_reason(reason)
    {
    }

    /// Whole, where what() would end at a NUL that the server wrote.
    const QString& Reason() const { return m_reason; }

private:
    QString m_reason;
};

/// Asks the hub for a connection, following its redirects. `origin` named the hub (empty when the client knows it
/// itself), and each redirect is held to the policy against the hub before it. Throws NegotiationError.
Task<HubEndpoint> Negotiate(Http& http, TransportPolicy policy, QUrl hub, QUrl origin, int maxRedirects,
                            std::function<void()> onRedirect);
