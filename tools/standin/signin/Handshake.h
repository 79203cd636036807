#pragma once

#include "standin/Secrets.h"
#include "wire/records/Connection.h"
#include "wire/records/Reply.h"

#include <QDateTime>
#include <QObject>

#include <optional>

class Message;

namespace Classes {
struct GameSettingsClass;
}

namespace Standin {

class Peer;
class Server;

/// The first two steps of a connection: the configuration document, and "CheckServer" with its keys and verdict.
class Handshake : public QObject
{
public:
    explicit Handshake(Server& server);

    /// Served under /Configs/. While it lists no hub, this server's own is filled in.
    Classes::ApiState configuration;

    /// Each turns every client away from now on, until Admit().
    void Ban(const QString& reason, const QDateTime& end);
    void BanForGood(const QString& reason);
    void StartMaintenance(const QDateTime& end);
    void DemandUpdate();
    void Admit() { m_refusal.reset(); }

    bool IsRefusing() const { return m_refusal.has_value(); }

private:
    QByteArray ConfigurationDocument() const;
    void CheckServer(Peer& peer, const Message& request);
    Classes::CallBackResult Verdict(const Classes::LogRegData& client) const;
    Classes::GameSettingsClass SettingsFor(const Peer& peer, int versionCode, const QString& versionName) const;

    Server& m_server;
    const KeyPair m_systemKeys = KeyPair::Fresh();
    std::optional<Classes::CallBackResult> m_refusal;
};

} // namespace Standin
