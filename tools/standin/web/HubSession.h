#pragma once

#include "net/HubProtocol.h"

#include <QObject>
#include <QTimer>

class QWebSocket;

namespace Standin {

class Peer;
class Server;

/// The server's end of one hub WebSocket. It owns the socket, and deletes itself when that closes.
class HubSession : public QObject
{
    Q_OBJECT

public:
    HubSession(Server& server, QWebSocket* socket, QObject* parent);
    ~HubSession() override;

    /// Drops the connection without a word, as a failing network does.
    void Cut();

private:
    void OnFrame(const QString& frame);
    void OnHandshake(const QJsonObject& request);
    void OnRecord(const QJsonObject& record);
    void Write(const QJsonObject& record);
    void Close(const QString& error);
    void ReleasePeer();

    Server& m_server;
    QWebSocket& m_socket;
    HubProtocol::RecordReader m_reader;
    Peer* m_peer = nullptr;
    /// On real time, like the client's time-out, even while the server's clock stands still.
    QTimer m_keepAlive;
};

} // namespace Standin
