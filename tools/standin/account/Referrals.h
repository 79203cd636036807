#pragma once

#include "wire/records/Social.h"

#include <QHash>
#include <QObject>

class Message;

namespace Classes {
struct User;
}

namespace Standin {

class Peer;
class Server;

/// Invitation codes: each player's own, and whose code he entered.
class Referrals : public QObject
{
public:
    explicit Referrals(Server& server);

    /// The player's record, made on first use with a code of his own.
    Classes::ReferralData& Of(const Classes::User& user);

private:
    void ReferralCode(Peer& peer, const Message& request);

    Server& m_server;
    QHash<QString, Classes::ReferralData> m_records;
};

} // namespace Standin
