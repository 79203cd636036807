#pragma once

#include "standin/web/WebServer.h"

#include <QSet>

namespace Standin {

class Server;

/// Puts a Server on a loopback port: its site over HTTP, and the hub. As in production, the hub's public address
/// (any path under /hub) only redirects, with an access token, to the one that takes connections.
/// It must be destroyed before its Server.
class SocketFront : public QObject
{
public:
    explicit SocketFront(Server& server);

    /// Port 0 takes any free one.
    bool Listen(quint16 port = 0);
    QString ErrorText() const { return m_web.ErrorText(); }
    /// "http://127.0.0.1:<port>": the client's server setting.
    QUrl Address() const { return m_web.Address(); }

    /// Drops every hub connection without a word, as a failing network does.
    void CutConnections();

private:
    void OnRequest(const WebRequest& request, QTcpSocket& socket);
    WebAnswer Answer(const WebRequest& request);
    WebAnswer Redirect();
    WebAnswer OfferConnection(const WebRequest& request);
    bool Admit(const WebRequest& request);

    Server& m_server;
    WebServer m_web;
    QSet<QString> m_accessTokens;
    /// The access token to which each unused connection token was given.
    QHash<QString, QString> m_connectionTokens;
};

} // namespace Standin
