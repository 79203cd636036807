#pragma once

#include "core/Scope.h"
#include "net/HubChannel.h"
#include "net/HubProtocol.h"
#include "net/TransportPolicy.h"
#include "net/TurnQueue.h"

#include <chrono>

class Clock;
class Http;
class QWebSocket;
struct HubEndpoint;

struct HubOptions
{
    /// For the whole attempt: negotiation, socket and handshake.
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(15);
    /// A ping goes out when nothing else has for this long.
    std::chrono::milliseconds pingInterval = std::chrono::seconds(5);
    /// The connection counts as lost when nothing has come in for this long.
    std::chrono::milliseconds pingTimeout = std::chrono::seconds(30);
    int maxRedirects = 200;
    qsizetype maxRecordBytes = 16 * 1024 * 1024;
    /// Records read but not yet handed on. At either bound the client reads no further until the owner catches up, and
    /// the connection ends when more than a whole record waits behind the full queue.
    qsizetype maxQueuedRecords = 4096;
    qsizetype maxQueuedBytes = 16 * 1024 * 1024;
    /// What the server may leave unread of what the client sent before the connection ends.
    qint64 maxUnsentBytes = 1024 * 1024;
};

/// A SignalR client: the JSON hub protocol over a WebSocket.
class HubClient : public HubChannel
{
    Q_OBJECT

public:
    HubClient(Http& http, Clock& clock, TransportPolicy policy = {}, HubOptions options = {},
              QObject* parent = nullptr);
    ~HubClient() override;

    void Open(const QUrl& url, const QUrl& origin = {}) override;
    void Close() override;
    void Send(const QString& target, const QJsonArray& arguments) override;
    bool IsConnected() const override { return m_connected; }

private:
    Task<> Connect(QUrl url, QUrl origin);
    Task<> PingWhenIdle();
    Task<> FailWhenSilent();
    void OpenSocket(const HubEndpoint& endpoint);
    void Write(const QJsonObject& record);

    void OnFrame(const QByteArray& frame);
    /// Takes records out of the reader while the queue has room.
    void ReadRecords();
    bool IsQueueFull() const;
    void Dequeued(int epoch, qsizetype bytes);
    void OnHandshakeAnswer(const QJsonObject& answer);
    void OnRecord(const QJsonObject& record, qsizetype bytes);
    void OnSocketClosed();

    /// Ends the connection and tells the owner, behind the messages still waiting. No `error` means a clean close.
    void End(const QString& error);
    void Disconnect();

    Http& m_http;
    Clock& m_clock;
    const TransportPolicy m_policy;
    const HubOptions m_options;
    /// The hub as its owner names it, by which what it hands out is held to the policy.
    QUrl m_url;

    QWebSocket* m_socket = nullptr;
    HubProtocol::RecordReader m_reader;
    bool m_connected = false;
    std::chrono::milliseconds m_lastSent{};
    std::chrono::milliseconds m_lastHeard{};
    /// Tells the records of one socket from those of the next.
    int m_epoch = 0;
    qsizetype m_queuedRecords = 0;
    qsizetype m_queuedBytes = 0;
    TurnQueue m_signals;
    Scope m_flows;
};
