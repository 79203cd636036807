#pragma once

#include "wire/records/Account.h"

#include <QObject>

#include <deque>

namespace Standin {

class Catalogue;
class Server;

/// The players that the server knows, for as long as it runs. A reference to an account stays valid.
class Accounts : public QObject
{
public:
    /// The number of a seasoned account that exists from the start, so that signing in by code can be tried.
    static inline const QString kVeteranPhone = QStringLiteral("09120000001");
    /// How long ago he came, and how many of his last games the history keeps.
    static constexpr int kVeteranDays = 420;
    static constexpr int kVeteranHistory = 20;

    explicit Accounts(Server& server);

    /// A fresh account with a name of its own and the first champion of its gender, bound to no device.
    /// `gender` is "Male" or "Female"; the year is Solar Hijri.
    Classes::User& Create(const QString& gender, int birthYear = 1378);

    /// Each gives null when no account matches, as for an empty text.
    Classes::User* ByTag(const QString& tag) { return Find(&Classes::User::Tag, tag); }
    Classes::User* ByDevice(const QString& deviceId) { return Find(&Classes::User::Did, deviceId); }
    Classes::User* ByPhone(const QString& phone) { return Find(&Classes::User::Phone, phone); }
    Classes::User* ByPassword(const QString& phone, const QString& password);

    /// Every account, bots' included, in the order of their making.
    const std::deque<Classes::User>& All() const { return m_users; }
    /// When the account was made: now for those made here, long ago for the seasoned account.
    QDateTime MadeAt(const Classes::User& user) const { return m_madeAt.value(user.Id); }

private:
    Classes::User* Find(QString Classes::User::*field, const QString& value);
    QString UnusedName(bool isMale);
    QString UnusedTag();
    void CreateVeteran();
    /// The seasoned account's last games, as his record tells them.
    QList<Classes::PlayHistory> PastGames(const Classes::User& user) const;

    Server& m_server;
    const Catalogue& m_catalogue;
    std::deque<Classes::User> m_users;
    /// By the accounts' ids, which never change.
    QHash<QString, QDateTime> m_madeAt;
};

} // namespace Standin
