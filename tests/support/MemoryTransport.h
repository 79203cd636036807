#pragma once

#include "net/Http.h"
#include "net/HubChannel.h"
#include "net/TurnQueue.h"
#include "standin/Server.h"

/// Fetches from a stand-in's site without a socket. Answers come at once.
class MemoryHttp : public Http
{
public:
    explicit MemoryHttp(Standin::Server& server)
        : m_server(server)
    {
    }

    Task<HttpResponse> Fetch(HttpRequest request) override;

    /// While false, no request is answered.
    bool reachable = true;

private:
    Standin::Server& m_server;
};

/// A hub connection to a stand-in without a socket or a clock. Like the real one it delivers on later turns of the
/// event loop, in both directions. It must be destroyed before its Server.
class MemoryHub : public HubChannel
{
public:
    explicit MemoryHub(Standin::Server& server);
    ~MemoryHub() override;

    void Open(const QUrl& url, const QUrl& origin = {}) override;
    void Close() override;
    void Send(const QString& target, const QJsonArray& arguments) override;
    bool IsConnected() const override { return m_peer != nullptr; }

    /// The server's end of the connection; null while there is none.
    Standin::Peer* ServerSide() const { return m_peer; }
    /// Breaks the connection, as a failing network does.
    void Cut() { End(QStringLiteral("The connection was cut")); }

    /// Turns the event loop until nothing is under way on any MemoryHub.
    static void Settle();

private:
    void End(const QString& error);
    void Detach();

    Standin::Server& m_server;
    Standin::Peer* m_peer = nullptr;
    TurnQueue m_toServer;
    TurnQueue m_toClient;
};
