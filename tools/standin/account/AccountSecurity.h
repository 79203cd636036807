#pragma once

#include <QObject>
#include <QSet>

class Message;

namespace Standin {

class Peer;
class Server;

/// Links a mobile number to a signed-in account with a one-time code, announced as at sign-in; and switches staff in
/// and out of the admin mode.
class AccountSecurity : public QObject
{
public:
    explicit AccountSecurity(Server& server);

private:
    void SendOtpRegisterPhone(Peer& peer, const Message& request);
    void VerifyOtpRegisterPhone(Peer& peer, const Message& request);
    void AdminWork(Peer& peer);

    Server& m_server;
    /// Tags of the staff in the admin mode.
    QSet<QString> m_admins;
};

} // namespace Standin
