#pragma once

#include "wire/records/Account.h"
#include "wire/records/Reply.h"
#include "wire/records/Social.h"

#include <QObject>
#include <QSet>

class Message;

namespace Standin {

class Peer;
class Server;

/// Other players' profiles, friendships, blocks and reports.
class Relations : public QObject
{
public:
    explicit Relations(Server& server);

    /// Gives the seasoned account bots that know him: a friend who plays, one who was here two hours ago, a
    /// request and a blocked player. Once; his own changes stay.
    void Acquaint(Classes::User& user);

private:
    Classes::OtherUserInfo ProfileOf(const Classes::User& user) const;
    QList<Classes::OtherUserInfo> ProfilesOf(const QStringList& tags) const;
    void GetOtherPlayerInfo(Peer& peer, const Message& request);
    void GetMySocialData(Peer& peer, const Message& request);
    /// Accepts or rejects a friend request.
    void AnswerRequest(Peer& peer, const Message& request);
    void Nudge(Peer& peer, const Message& request);
    /// Each player's report of a player for a reason and a message counts once.
    void NewReportPlayer(Peer& peer, const Message& request);
    /// Staff's order on a message of the public room: "DeleteMessage", or "ChatBan" for its writer too.
    QString ActOnMessage(const QString& order, double minutes, const QString& messageId);

    Server& m_server;
    QSet<QString> m_reports;
    /// When each player who has been here left, by tag.
    QHash<QString, QString> m_lastSeen;
    QSet<QString> m_acquainted;
};

} // namespace Standin
