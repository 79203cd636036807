#pragma once

#include "core/Literals.h"
#include "table/TableProfile.h"
#include "table/events/TableEvent.h"
#include "wire/Json.h"
#include "wire/records/Roles.h"
#include "wire/records/Table.h"

/// A table event before the cipher.
struct PlainEvent
{
    /// An item is a text as it is, a bool as "True" or "False", and anything else as its JSON.
    template <typename... Items>
    explicit PlainEvent(const char* name, const Items&... payload)
        : items{QString::fromLatin1(name), Item(payload)...}
    {
    }

    /// The name, then the payload.
    QStringList items;

private:
    template <typename T>
    static QString Item(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            return value ? u"True"_s : u"False"_s;
        else if constexpr (std::is_constructible_v<QString, T> && !std::is_arithmetic_v<T>)
            return QString(value);
        else
            return Json::Write(value);
    }
};

/// A game as a server would describe it, and the Classic set-up events that do so.
struct SampleGame
{
    /// Seats 1 to `seats` with the tags "P1", "P2"...; `selfSeat`, unless it is 0, gets `selfTag`.
    /// The roles go by seat: 1 GodFather, 2 MafiaDoctor, 3 SimpleMafia, 4 CitizenDoctor, 5 Detective,
    /// 6 Professional, 7 Mayor, 8 Psychiatrist, 9 DieHard, and SimpleCitizen beyond.
    explicit SampleGame(int seats = 10, int selfSeat = 0, const QString& selfTag = {});

    /// The referee "R<place>", connected and in view.
    static Classes::RefereePlayerData Referee(int place);

    Classes::GamePlayerData& Seat(int position) { return players[position - 1]; }
    const Classes::GamePlayerData& Seat(int position) const { return players[position - 1]; }
    /// As players and spectators get them: without sides and roles.
    QList<Classes::GamePlayerData> PublicPlayers() const;

    PlainEvent InitAllPlayers() const;
    PlainEvent InitReconnectedPlayer() const;
    PlainEvent InitSpectator() const;
    PlainEvent InitReferee() const;
    PlainEvent InitMafiaPlayers() const;

    /// A Ranger game: seats 1 GodFather, 2 Nato, 3 HostageTaker, 4 Guard, 5 CitizenDoctor, 6 Detective, 7 RangerMan,
    /// 8 RifleMan, and SimpleCitizen beyond. It has no last cards.
    static SampleGame Ranger(int seats = 10, int selfSeat = 0, const QString& selfTag = {});
    /// Ranger's set-up events, whose items lie elsewhere.
    PlainEvent RangerJoin(JoinKind kind) const;

    QList<Classes::GamePlayerData> players;
    QList<Classes::RefereePlayerData> referees;
    QList<Classes::Roles> roles;
    QList<Classes::LastCards> lastCards;
    QList<Classes::Roles> dieHardReport;
    Classes::SideDeathReport deathReport;
    QString gameId = u"game-1"_s;
    int dayNumber = 1;
    int lobbyType = 1;
    QString spectators = u"0"_s;
    int state = 7;
    QString timeOfDay = u"Day"_s;
};

/// Game-room keys for a test that has no client.
KeySets RoomKeys();

/// `plain` as the table receives it, enciphered under the game room's keys of `keys`.
TableEvent Received(const PlainEvent& plain, const KeySets& keys);

/// A turn that starts at `start` on the server's clock.
Classes::TurnTimeData TurnFrom(const QDateTime& start, std::chrono::milliseconds length);
