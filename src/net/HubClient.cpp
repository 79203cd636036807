/*
 * Takes a hub connection through negotiation, socket, handshake and messages, one connection at a
 * time. Open starts Connect, which hands the negotiated endpoint to OpenSocket. Frames then go
 * through OnFrame into the record reader, and ReadRecords passes each record to OnHandshakeAnswer
 * until m_connected is set and to OnRecord after that. Signals for the owner wait in m_signals,
 * while the timers and coroutines of a connection live in m_flows. A failure or a close by the
 * server goes through End, which posts the last signal and then calls Disconnect.
 */
#include "net/HubClient.h"

#include "core/Clock.h"
#include "core/Literals.h"
#include "net/Negotiation.h"
#include "net/WaitForQuiet.h"

#include <QLoggingCategory>
#include <QMetaEnum>
#include <QWebSocket>

namespace {

Q_LOGGING_CATEGORY(lcHub, "vuskhold.net.hub", QtInfoMsg)

} // namespace

HubClient::HubClient(Http& http, Clock& clock, TransportPolicy policy, HubOptions options, QObject* parent)
    : HubChannel(parent)
    , m_http(http)
    , m_clock(clock)
    , m_policy(policy)
    , m_options(options)
    , m_reader(options.maxRecordBytes)
{
}

HubClient::~HubClient()
{
    // The socket is a child object and outlives this class's members, so its signals are cut
    // before those go.
    Disconnect();
}

void HubClient::Open(const QUrl& url, const QUrl& origin)
{
    Close();
    m_url = url;
    // Stays armed once the handshake is done, hence the test on m_connected.
    m_clock.After(m_flows, m_options.connectTimeout, [this] {
        if (!m_connected)
            End(u"The connection attempt timed out"_s);
    });
    m_flows.Start(Connect(url, origin));
}

void HubClient::Close()
{
    // End leaves this queue alone so that waiting messages still arrive. Here they are dropped,
    // and their Dequeued calls with them, which is why OpenSocket starts the counts again at zero.
    m_signals.Clear();
    Disconnect();
}

void HubClient::Send(const QString& target, const QJsonArray& arguments)
{
    if (m_connected)
        Write(HubProtocol::Invocation(target, arguments));
}

// Takes the addresses by value, because references could dangle once the coroutine suspends.
Task<> HubClient::Connect(QUrl url, QUrl origin)
{
    const std::function<void()> onRedirect = [this] { m_signals.Post([this] { emit redirected(); }); };
    try {
        OpenSocket(co_await Negotiate(m_http, m_policy, url, origin, m_options.maxRedirects, onRedirect));
    } catch (const NegotiationError& error) {
        End(u"Negotiation failed: "_s + error.Reason());
    }
}

Task<> HubClient::PingWhenIdle()
{
    // Every Write moves m_lastSent, so with an interval of 5 s a Send at second 3 puts the ping
    // off to second 8.
    while (m_connected) {
        co_await WaitForQuiet(m_clock, m_lastSent, m_options.pingInterval);
        Write(HubProtocol::Ping());
    }
}

Task<> HubClient::FailWhenSilent()
{
    co_await WaitForQuiet(m_clock, m_lastHeard, m_options.pingTimeout);
    End(u"The server has gone silent"_s);
}

void HubClient::OpenSocket(const HubEndpoint& endpoint)
{
    // A fresh reader, since the old one may hold half a record or an error that it never forgets.
    m_reader = HubProtocol::RecordReader(m_options.maxRecordBytes);
    ++m_epoch;
    m_queuedRecords = 0;
    m_queuedBytes = 0;
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_socket->setMaxAllowedIncomingMessageSize(m_options.maxRecordBytes);
    m_socket->setMaxAllowedIncomingFrameSize(m_options.maxRecordBytes);

    connect(m_socket, &QWebSocket::connected, this, [this, hub = m_url, addresses = endpoint.addresses]() mutable {
        qCDebug(lcHub) << "Transport(WebSocket) event: Connected";
        // What the hub names from now on is held to where it was reached, whatever its name resolves to later.
        addresses.append(m_socket->peerAddress());
        m_policy.Connected(hub, addresses);
        Write(HubProtocol::Handshake());
    });
    connect(m_socket, &QWebSocket::textMessageReceived, this, [this](const QString& text) { OnFrame(text.toUtf8()); });
    connect(m_socket, &QWebSocket::binaryMessageReceived, this, &HubClient::OnFrame);
    connect(m_socket, &QWebSocket::disconnected, this, &HubClient::OnSocketClosed);
    // The error's name and not its text, which may quote the address.
    connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this](auto error) {
        End(u"WebSocket: "_s + QLatin1String(QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(error)));
    });

    QNetworkRequest request(endpoint.socketUrl);
    if (!endpoint.accessToken.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + endpoint.accessToken.toLatin1());
    m_socket->open(request);
}

// Needs a socket: m_connected is true only while there is one, and the handshake is written from
// the socket's own signal.
void HubClient::Write(const QJsonObject& record)
{
    m_lastSent = m_clock.Elapsed();
    m_socket->sendTextMessage(HubProtocol::Encode(record));
}

void HubClient::OnFrame(const QByteArray& frame)
{
    // Only a whole record proves the server alive: one that never ends must not hold the connection.
    if (m_reader.Append(frame))
        m_lastHeard = m_clock.Elapsed();
    // By default 16 MiB queued and 16 MiB in the reader just pass, and one byte more ends the
    // connection.
    if (m_queuedBytes + m_reader.Buffered() > m_options.maxQueuedBytes + m_options.maxRecordBytes) {
        End(u"The server sends more than the client can take"_s);
        return;
    }
    ReadRecords();
}

void HubClient::ReadRecords()
{
    while (!IsQueueFull()) {
        const qsizetype held = m_reader.Buffered();
        const std::optional<QJsonObject> record = m_reader.Next();
        if (!record)
            break;
        const qsizetype bytes = held - m_reader.Buffered();
        if (m_connected)
            OnRecord(*record, bytes);
        else
            OnHandshakeAnswer(*record);
        // The record may have led to End. Reading on, or reporting a reader error below, would
        // post a second ending.
        if (!m_socket)
            return;
    }
    if (!m_reader.Error().isEmpty())
        End(m_reader.Error());
}

bool HubClient::IsQueueFull() const
{
    return m_queuedRecords >= m_options.maxQueuedRecords || m_queuedBytes >= m_options.maxQueuedBytes;
}

void HubClient::Dequeued(int epoch, qsizetype bytes)
{
    if (epoch != m_epoch)
        return;
    // Only a full queue makes ReadRecords leave whole records behind. If 4096 are queued and one
    // leaves, the reader must be asked again, as no new frame may come to do it.
    const bool wasFull = IsQueueFull();
    --m_queuedRecords;
    m_queuedBytes -= bytes;
    if (wasFull && m_socket)
        ReadRecords();
}

void HubClient::OnHandshakeAnswer(const QJsonObject& answer)
{
    // Success is an object with neither, such as {}. A type marks an ordinary record that came in
    // place of the answer.
    if (answer[u"error"].isString() || answer.contains(u"type")) {
        End(u"Handshake failed: "_s + answer[u"error"].toString(u"the server skipped it"_s));
        return;
    }
    // Set before the flows start, since PingWhenIdle loops on it. Records behind the answer in the
    // same frame now go to OnRecord, and their messages queue up after connected().
    m_connected = true;
    m_signals.Post([this] { emit connected(); });
    m_flows.Start(PingWhenIdle());
    m_flows.Start(FailWhenSilent());
}

void HubClient::OnRecord(const QJsonObject& record, qsizetype bytes)
{
    const QJsonValue type = record[u"type"];
    if (!type.isDouble()) {
        End(u"A record has no type"_s);
    } else if (type == HubProtocol::kClose) {
        End(record[u"error"].toString());
    } else if (type == HubProtocol::kInvocation) {
        ++m_queuedRecords;
        m_queuedBytes += bytes;
        m_signals.Post([this, record, bytes, epoch = m_epoch] {
            // Before the message, whose handler may destroy this client; what it reads comes behind.
            Dequeued(epoch, bytes);
            emit message(record[u"target"].toString(), record[u"arguments"].toArray());
        });
        if (const QJsonValue id = record[u"invocationId"]; id.isString()) {
            Write(HubProtocol::Completion(id, u"The client returns no results"_s));
            if (m_socket->bytesToWrite() > m_options.maxUnsentBytes)
                End(u"The server reads nothing of what the client sends"_s);
        }
    }
}

// Only code 1000 after the handshake counts as a clean close; 1001, say, ends in failed().
void HubClient::OnSocketClosed()
{
    if (!m_connected)
        End(u"The socket closed before the handshake"_s);
    else if (const int code = m_socket->closeCode(); code != QWebSocketProtocol::CloseCodeNormal)
        End(u"The socket closed with code %1"_s.arg(code));
    else
        End({});
}

void HubClient::End(const QString& error)
{
    if (error.isEmpty())
        m_signals.Post([this] { emit closed(); });
    else
        m_signals.Post([this, error] { emit failed(error); });
    Disconnect();
}

void HubClient::Disconnect()
{
    m_connected = false;
    if (QWebSocket* const socket = std::exchange(m_socket, nullptr)) {
        qCDebug(lcHub) << "Transport(WebSocket) event: Closed";
        // Cut before close(), which can emit disconnected() and would bring in OnSocketClosed with
        // m_socket already null.
        socket->disconnect(this);
        if (socket->isValid())
            socket->close();
        // Later, because this may run inside one of the socket's own signals.
        socket->deleteLater();
    }
    m_flows.Clear();
}
