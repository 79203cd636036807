#pragma once

#include "core/Scope.h"
#include "wire/records/Rooms.h"
#include "wire/records/Scenarios.h"

#include <QSet>

#include <list>

namespace Standin {

class Server;

/// The rooms in which matches wait: bots walk in until one is full, it counts down, and its game starts. A player
/// who leaves stops the countdown and is replaced by a bot.
class RankedRooms : public QObject
{
public:
    explicit RankedRooms(Server& server);

    void Open(const Classes::ScenariosData& scenario, const QStringList& players);
    bool Holds(const QString& tag);

    /// Off, a room keeps the players it opened with and waits, so that a journey can take its time there.
    bool botsJoin = true;

private:
    struct Room
    {
        QString id;
        Classes::ScenariosData scenario;
        QList<Classes::Roles> roles;
        QStringList members;
        /// Those who have reported that their voice works.
        QSet<QString> ready;
        Scope flow;
    };

    Task<> FillAndStart(Room& room);
    void StartGame(Room& room);
    /// Tells the player `result`, and the others that he has gone.
    void Dismiss(const QString& tag, const QString& result);

    Classes::RoomPlayer Describe(const QString& tag) const;
    static Classes::RankedRoomData Describe(const Room& room);
    Room* RoomOf(const QString& tag);
    void Drop(const Room& room);

    Server& m_server;
    std::list<Room> m_rooms;
};

} // namespace Standin
