#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>

#include <chrono>

class Message;

namespace Standin {

class Peer;
class Server;

/// The six-digit codes that would go out by text message. Here they are announced instead.
class OneTimeCodes : public QObject
{
public:
    static constexpr std::chrono::minutes kLifetime{5};
    static constexpr int kDailyLimit = 10;

    explicit OneTimeCodes(Server& server);

    /// The last code sent to `phone`; empty when there is none.
    QString Latest(const QString& phone) const;
    enum class For { SignIn, NewNumber };
    /// Sends a code: "OtpSend", or the word that refuses it. A sign-in code needs an account with that number.
    QString Issue(const QString& phone, For purpose);
    /// Uses the code up. Gives the result word that refuses it, or an empty text when it was good.
    QString Redeem(const QString& phone, const QString& code);

private:
    struct Code
    {
        QString digits;
        QDateTime sentAt;
        bool used = false;
    };

    void SendOtpLogin(Peer& peer, const Message& request);

    Server& m_server;
    QHash<QString, QList<Code>> m_sent;
};

} // namespace Standin
