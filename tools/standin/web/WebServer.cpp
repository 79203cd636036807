/*
 * Reads one HTTP request head from each loopback connection and emits it as requested. The
 * receiver then calls Reply, which answers and closes, or Upgrade, which passes the socket to
 * m_upgrader and leads to upgraded. The upgrader never listens itself, so both kinds of traffic
 * share the listener's port.
 */
#include "standin/web/WebServer.h"

#include "core/Literals.h"

namespace Standin {

namespace {

constexpr qint64 kMaxHeadBytes = 32 * 1024;

WebRequest ParseHead(const QByteArray& head)
{
    const QByteArrayList lines = head.split('\n');
    const QByteArrayList start = lines.first().split(' ');
    WebRequest request{start.first(), QUrl::fromEncoded(start.value(1)), {}};
    for (const QByteArray& line : lines.sliced(1)) {
        // Lines without a name before the colon are skipped, and trimming also removes the '\r'
        // left by the split: "Host: x\r" becomes "host" with "x". Of a repeated header the last
        // one stays.
        if (const qsizetype colon = line.indexOf(':'); colon > 0)
            request.headers.insert(line.first(colon).toLower(), line.sliced(colon + 1).trimmed());
    }
    return request;
}

} // namespace

WebServer::WebServer()
    : m_upgrader(u"vuskhold-standin"_s, QWebSocketServer::NonSecureMode)
{
    connect(&m_listener, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* const socket = m_listener.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnData(*socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    connect(&m_upgrader, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket* const socket = m_upgrader.nextPendingConnection())
            emit upgraded(socket);
    });
}

bool WebServer::Listen(quint16 port)
{
    return m_listener.listen(QHostAddress::LocalHost, port);
}

QUrl WebServer::Address() const
{
    return QUrl(u"http://127.0.0.1:%1"_s.arg(m_listener.serverPort()));
}

void WebServer::Reply(QTcpSocket& socket, const WebAnswer& answer)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + (answer.status == 200 ? " OK" : " Error");
    if (!answer.contentType.isEmpty())
        head += "\r\nContent-Type: " + answer.contentType;
    head += "\r\nContent-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
    socket.write(head + answer.body);
    // Closes only after the pending bytes are written; the disconnected signal then deletes the
    // socket.
    socket.disconnectFromHost();
}

void WebServer::Upgrade(QTcpSocket& socket)
{
    // The WebSocket takes the socket over, and with it the duty to delete it.
    socket.disconnect(&socket);
    m_upgrader.handleConnection(&socket);
}

void WebServer::OnData(QTcpSocket& socket)
{
    // Only peeked at, because an upgrade reads the request again.
    const QByteArray received = socket.peek(kMaxHeadBytes);
    const qsizetype end = received.indexOf("\r\n\r\n");
    // The head is incomplete but may still grow. As nothing was consumed, the next readyRead sees
    // it from its start again.
    if (end < 0 && received.size() < kMaxHeadBytes)
        return;
    // Ends the reading before anyone answers, so a connection yields one request. The deleteLater
    // connection stays, as its receiver is the socket itself.
    socket.disconnect(this);
    // 32 KiB came without the blank line that ends a head.
    if (end < 0)
        Reply(socket, {431});
    else
        emit requested(ParseHead(received.first(end)), socket);
}

} // namespace Standin
