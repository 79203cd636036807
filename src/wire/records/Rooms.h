#pragma once

#include "wire/Enums.h"
#include "wire/Record.h"
#include "wire/records/Champions.h"
#include "wire/records/Roles.h"

#include <QDateTime>

namespace Classes {

/// The room in which a ranked game gathers.
struct RankedRoomData
{
    WIRE_RECORD(RankedRoomData)
    WIRE_FIELD(QString, RoomId)
    WIRE_FIELD(QList<Classes::Roles>, Roles)
    WIRE_FIELD(int, CurrentPlayerInRoom)
    WIRE_FIELD(int, MaxPlayerInRoom)
    WIRE_FIELD(int, AverageWt) ///< Average wait, in seconds.
    WIRE_FIELD(QDateTime, CreatedRoomTime)
};

/// One player of a ranked room.
struct RoomPlayer
{
    WIRE_RECORD(RoomPlayer)
    WIRE_FIELD(QString, Id)
    WIRE_FIELD(QString, Cid)
    WIRE_FIELD(QString, Uname)
    WIRE_FIELD(QString, Tag)
    WIRE_FIELD(Classes::GamePlayerChampion, Champion)
    WIRE_FIELD(int, Level)
    WIRE_FIELD(int, Cup)
    WIRE_FIELD(bool, IsReady)
};

/// The player who created a lobby.
struct LobbyCreatorData
{
    WIRE_RECORD(LobbyCreatorData)
    WIRE_FIELD(QString, UserName)
    WIRE_FIELD(QString, UserTag)
    WIRE_FIELD(QString, Profile)
    WIRE_FIELD(QString, AvatarFrame)
    WIRE_FIELD(int, Level)
    WIRE_FIELD(QString, Character)
    WIRE_FIELD(QString, ChampTheme)
    WIRE_FIELD(int, Cup)
    WIRE_FIELD(bool, IsReady)
};

/// A friendly lobby, as the list shows it.
struct LobbyDisplayInformation
{
    WIRE_RECORD(LobbyDisplayInformation)
    WIRE_FIELD(Classes::LobbyCreatorData, CreatorData)
    WIRE_FIELD(QStringList, BlackList)
    WIRE_FIELD(QString, RoomId)
    WIRE_FIELD(QString, LobbyTag)
    WIRE_FIELD(QString, LobbyScenario)
    WIRE_FIELD(QString, LobbyPassword) ///< Empty for an open lobby; otherwise the password's MD5.
    WIRE_FIELD(int, MaxCapacity)
    WIRE_FIELD(int, CurrentCapacity)
    WIRE_FIELD(int, RefereeCapacity) ///< Referees present.
    WIRE_FIELD(Enums::AgeGroup, AgeFilter)
    WIRE_FIELD(int, MinLevelRequired)
};

/// One person in a friendly lobby.
struct FriendlyUserData
{
    WIRE_RECORD(FriendlyUserData)
    WIRE_FIELD(QString, UserName)
    WIRE_FIELD(QString, UserTag)
    WIRE_FIELD(QString, Character)
    WIRE_FIELD(QString, ChampTheme)
    WIRE_FIELD(int, Level)
    WIRE_FIELD(int, Cup)
    WIRE_FIELD(bool, IsReady)
};

/// A friendly lobby with its people and settings.
struct FriendlyLobbiesData
{
    WIRE_RECORD(FriendlyLobbiesData)
    WIRE_FIELD(QList<Classes::FriendlyUserData>, PlayersInRoom)
    WIRE_FIELD(QList<Classes::FriendlyUserData>, RefereesInRoom)
    WIRE_FIELD(Classes::LobbyDisplayInformation, Information)
    WIRE_FIELD(int, TotalChallenges)
    WIRE_FIELD(int, DayChallenges)
    WIRE_FIELD(int, TalkTime)
    WIRE_FIELD(int, DefenceTime)
    WIRE_FIELD(QList<Classes::Roles>, Roles)
    WIRE_FIELD(QList<Classes::LastCards>, LastCards)
};

} // namespace Classes
