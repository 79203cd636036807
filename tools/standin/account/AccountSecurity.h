#pragma once

#include <QObject>

class Message;

namespace Standin {

class Peer;
class Server;

/// Links a mobile number to a signed-in account with a one-time code, announced as at sign-in.
class AccountSecurity : public QObject
{
public:
    explicit AccountSecurity(Server& server);

private:
    void SendOtpRegisterPhone(Peer& peer, const Message& request);
    void VerifyOtpRegisterPhone(Peer& peer, const Message& request);

    Server& m_server;
};

} // namespace Standin
