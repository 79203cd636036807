#pragma once

#include "standin/Site.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

namespace Standin {

struct WebRequest
{
    QByteArray method;
    /// The path and query.
    QUrl url;
    /// By lower-case name.
    QHash<QByteArray, QByteArray> headers;

    bool WantsWebSocket() const { return headers.value("upgrade").toLower() == "websocket"; }
};

/// Just enough HTTP for a loopback tool: one request per connection, bodies ignored, WebSockets on the same port.
class WebServer : public QObject
{
    Q_OBJECT

public:
    WebServer();

    /// Listens on loopback only; port 0 takes any free one.
    bool Listen(quint16 port = 0);
    QString ErrorText() const { return m_listener.errorString(); }
    /// "http://127.0.0.1:<port>".
    QUrl Address() const;

    static void Reply(QTcpSocket& socket, const WebAnswer& answer);
    /// Accepts a request that wants a WebSocket; upgraded() follows.
    void Upgrade(QTcpSocket& socket);

signals:
    /// To be followed by Reply() or Upgrade().
    void requested(const Standin::WebRequest& request, QTcpSocket& socket);
    /// The receiver owns `socket`.
    void upgraded(QWebSocket* socket);

private:
    void OnData(QTcpSocket& socket);

    QTcpServer m_listener;
    QWebSocketServer m_upgrader;
};

} // namespace Standin
