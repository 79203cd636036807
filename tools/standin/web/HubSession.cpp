/*
 * Translates between the text frames of one WebSocket and a Peer of the server. The first record
 * must be the handshake, which creates the peer; later ones go to the server as invocations, and
 * what the peer sends returns through Write. When the socket disconnects, the peer is released and
 * the session deletes itself.
 */
#include "standin/web/HubSession.h"

#include "core/Literals.h"
#include "standin/Server.h"

#include <QWebSocket>

namespace Standin {

namespace {

constexpr qsizetype kMaxRecordBytes = 1024 * 1024;
constexpr auto kKeepAliveInterval = 5s;

} // namespace

HubSession::HubSession(Server& server, QWebSocket* socket, QObject* parent)
    : QObject(parent)
    , m_server(server)
    , m_socket(*socket)
    , m_reader(kMaxRecordBytes)
{
    socket->setParent(this);
    socket->setMaxAllowedIncomingMessageSize(kMaxRecordBytes);
    connect(socket, &QWebSocket::textMessageReceived, this, &HubSession::OnFrame);
    // Queued, so that a feature never loses a peer in the middle of its own call.
    const auto onDisconnected = [this] {
        ReleasePeer();
        deleteLater();
    };
    connect(socket, &QWebSocket::disconnected, this, onDisconnected, Qt::QueuedConnection);
    connect(&m_keepAlive, &QTimer::timeout, this, [this] { Write(HubProtocol::Ping()); });
}

HubSession::~HubSession()
{
    // The socket is a child and outlives this destructor's body, so its signals must not reach a
    // session half destroyed.
    m_socket.disconnect(this);
    ReleasePeer();
}

void HubSession::Cut()
{
    m_socket.abort();
}

void HubSession::OnFrame(const QString& frame)
{
    m_reader.Append(frame.toUtf8());
    // A frame may hold several records or part of one; the reader keeps an unfinished rest for the
    // next frame.
    while (const std::optional<QJsonObject> record = m_reader.Next()) {
        // An earlier record may have closed the socket, and those after it are then dropped.
        if (!m_socket.isValid())
            return;
        if (m_peer)
            OnRecord(*record);
        else
            OnHandshake(*record);
    }
    if (!m_reader.Error().isEmpty())
        Close(m_reader.Error());
}

void HubSession::OnHandshake(const QJsonObject& request)
{
    if (request[u"protocol"] != u"json"_s || request[u"version"] != 1) {
        Write({{u"error"_s, u"Only version 1 of the JSON protocol is spoken here"_s}});
        m_socket.close();
        return;
    }
    // The empty record accepts the handshake. It goes out before the peer is connected, so nothing
    // can precede it.
    Write({});
    m_keepAlive.start(kKeepAliveInterval);
    m_peer = &m_server.Accept();
    connect(m_peer, &Peer::sent, this, [this](const QString& target, const QJsonArray& arguments) {
        Write(HubProtocol::Invocation(target, arguments));
    });
    connect(m_peer, &Peer::closing, this, &HubSession::Close);
}

void HubSession::OnRecord(const QJsonObject& record)
{
    const QJsonValue type = record[u"type"];
    if (type == HubProtocol::kClose) {
        m_socket.close();
    } else if (type == HubProtocol::kInvocation) {
        m_server.Receive(*m_peer, record[u"target"].toString(), record[u"arguments"].toArray());
        // Only an invocation that carries an id expects a completion.
        if (const QJsonValue id = record[u"invocationId"]; id.isString())
            Write(HubProtocol::Completion(id));
    }
}

void HubSession::Write(const QJsonObject& record)
{
    if (m_socket.isValid())
        m_socket.sendTextMessage(HubProtocol::Encode(record));
}

void HubSession::Close(const QString& error)
{
    Write(HubProtocol::Close(error));
    m_socket.close();
}

void HubSession::ReleasePeer()
{
    // Cleared before the release, so that the disconnect handler and the destructor, which both
    // come here, release the peer once.
    if (Peer* const peer = std::exchange(m_peer, nullptr))
        m_server.Release(*peer);
}

} // namespace Standin
