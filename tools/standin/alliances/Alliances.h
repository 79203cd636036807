#pragma once

#include "wire/records/Account.h"
#include "wire/records/Alliance.h"

#include <QHash>
#include <QObject>

#include <deque>

class Message;

namespace Standin {

class Peer;
class Server;

/// Alliances: three that bots lead (open, approving and full), and those that players found. Joining, requests,
/// ranks, kicks, settings, badges and letters to all members, between the players on this server.
class Alliances : public QObject
{
public:
    static constexpr int kCapacity = 20;
    static constexpr int kLetterWaitMinutes = 10;

    explicit Alliances(Server& server);

    /// The player's alliance as his client keeps it; an empty record while he is in none.
    Classes::AllianceClass Of(const Classes::User& user) const;

private:
    struct Alliance
    {
        Classes::AllianceClass record;
        int botTrophies = 0;
    };

    void GetAllianceList(Peer& peer, const Message& request);
    void JoinAlliance(Peer& peer, const Message& request);
    void CreateNewAlliance(Peer& peer, const Message& request);
    void ChangeAllianceData(Peer& peer, const Message& request);
    void ChangeAllianceBadge(Peer& peer, const Message& request);
    void ChangeRank(Peer& peer, const Message& request, int step);
    void KickAllyMember(Peer& peer, const Message& request);
    void LeaveFromAlliance(Peer& peer, const Message& request);
    void RemoveAlliance(Peer& peer, const Message& request);
    void GetMembershipData(Peer& peer, const Message& request);
    void MembershipWork(Peer& peer, const Message& request);
    void SendLetter(Peer& peer, const Message& request);

    Alliance* ById(const QString& id);
    Alliance* OfUser(const Classes::User& user);
    const Alliance* OfUser(const Classes::User& user) const;
    Classes::AllianceMember* MemberOf(Alliance& alliance, const QString& tag);
    Classes::AllianceMember MemberFor(const Classes::User& user, Enums::AllyRank rank) const;
    /// The members with their presence as it is now.
    Classes::AllianceClass Current(const Alliance& alliance) const;
    void AddMember(Alliance& alliance, Classes::User& user);
    void Depart(Alliance& alliance, const QString& tag, const QString& kind);
    /// An "AllianceWork" to every member who is connected.
    void Tell(const Alliance& alliance, const QString& kind, const QString& payload);
    void TellOfficers(const Alliance& alliance);
    void SeedBots();

    Server& m_server;
    std::deque<Alliance> m_alliances;
    /// When players who have gone were last seen.
    QHash<QString, QDateTime> m_lastSeen;
    int m_lastId = 0;
};

} // namespace Standin
