#pragma once

#include "wire/Enums.h"
#include "wire/Record.h"
#include "wire/records/Champions.h"

#include <QDateTime>

namespace Classes {

/// The timing of one phase, on the server's clock.
struct TurnTimeData
{
    WIRE_RECORD(TurnTimeData)
    WIRE_FIELD(QDateTime, StartTime)
    WIRE_FIELD(QDateTime, EndTime)
    WIRE_FIELD(float, Duration) ///< Seconds.
};

/// One seated player.
struct GamePlayerData
{
    WIRE_RECORD(GamePlayerData)
    WIRE_FIELD(QString, UserId)
    WIRE_FIELD(QString, Uname)
    WIRE_FIELD(QString, Tag)
    WIRE_FIELD(int, Position) ///< Seat number, from 1.
    WIRE_FIELD(QString, Side)
    WIRE_FIELD(QString, Role) ///< A Roles::NameEn. Like Side, it is empty unless we may know it.
    WIRE_FIELD(bool, IsConnect)
    WIRE_FIELD(bool, IsAlive)
    WIRE_FIELD(bool, IsTalking)
    WIRE_FIELD(bool, QGameADeath)
    WIRE_FIELD(int, CriminalRecord)
    WIRE_FIELD(Classes::GamePlayerChampion, Champion)
    WIRE_FIELD(Enums::PlayerGameResultEnum, PlayerGameResult)
};

/// One player in the role reveal that ends a game.
struct GamePlayerDataDto
{
    WIRE_RECORD(GamePlayerDataDto)
    WIRE_FIELD(QString, UserId)
    WIRE_FIELD(QString, Uname)
    WIRE_FIELD(QString, Tag)
    WIRE_FIELD(int, Position)
    WIRE_FIELD(QString, Side)
    WIRE_FIELD(QString, Role)
};

/// One player in the chaos phase.
struct PlayerInChaos
{
    WIRE_RECORD(PlayerInChaos)
    WIRE_FIELD(QString, Tag)
    WIRE_FIELD(int, Position)
    WIRE_FIELD(bool, RqEndTalk)
    WIRE_FIELD(QString, VoteTo)
};

/// The state of the chaos phase.
struct Chaos
{
    WIRE_RECORD(Chaos)
    WIRE_FIELD(QList<Classes::PlayerInChaos>, PlayerInChaos)
    WIRE_FIELD(Classes::PlayerInChaos, FinalSelector)
    WIRE_FIELD(bool, Ability)
    WIRE_FIELD(bool, FinalAbility)
    WIRE_FIELD(int, Retry)
};

/// How many of each side are out.
struct SideDeathReport
{
    WIRE_RECORD(SideDeathReport)
    WIRE_FIELD(int, CitizenDeads)
    WIRE_FIELD(int, MafiaDeads)
};

/// A last-move card that was drawn.
struct ClassicActiveLastCard
{
    WIRE_RECORD(ClassicActiveLastCard)
    WIRE_FIELD(QString, CardNameEn)
    WIRE_FIELD(QString, CardNameFa)
    WIRE_FIELD(QString, CardGemColor)
    WIRE_FIELD(bool, Used)
    WIRE_FIELD(bool, Ability)
    WIRE_FIELD(QString, OwnerCardTag)
    WIRE_FIELD(QString, AffectedPlayerTag)
};

/// One card of the death lottery.
struct DeathLottery
{
    WIRE_RECORD(DeathLottery)
    WIRE_FIELD(QString, PlayerTag)
    WIRE_FIELD(bool, IsSelected)
    WIRE_FIELD(bool, IsAlive)
};

/// The state of a referee's turn.
struct GameReferee
{
    WIRE_RECORD(GameReferee)
    WIRE_FIELD(QStringList, PlayerTalker) ///< Tags of those who hold the floor.
    WIRE_FIELD(bool, PauseRequest)
    WIRE_FIELD(bool, PausedGame)
};

/// One referee at the table.
struct RefereePlayerData
{
    WIRE_RECORD(RefereePlayerData)
    WIRE_FIELD(QString, UserName)
    WIRE_FIELD(QString, UserTag)
    WIRE_FIELD(QString, ShowName)
    WIRE_FIELD(int, Position)
    WIRE_FIELD(bool, IsGhost) ///< Takes no seat.
    WIRE_FIELD(bool, IsConnect)
    WIRE_FIELD(Classes::GamePlayerChampion, Champion)
};

} // namespace Classes
