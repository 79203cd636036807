#pragma once

#include <QObject>

#include <variant>

class Message;

namespace Classes {
struct LogRegData;
struct User;
} // namespace Classes

namespace Standin {

class Accounts;
class Peer;
class Server;

/// "CheckPlayers": registration and the three ways to sign in.
class Login : public QObject
{
public:
    explicit Login(Server& server);

private:
    /// The account, or the result word that refuses the request.
    using Outcome = std::variant<Classes::User*, QString>;

    void CheckPlayers(Peer& peer, const Message& request);
    Outcome Authenticate(const Classes::LogRegData& request);
    Outcome Register(const Classes::LogRegData& request);
    Outcome WithCode(const QString& phone, const QString& code);

    Server& m_server;
    Accounts& m_accounts;
};

} // namespace Standin
