#pragma once

#include "wire/records/Table.h"

#include <chrono>
#include <optional>

namespace Standin {

inline const QString kMafia = QStringLiteral("Mafia");
inline const QString kCitizen = QStringLiteral("Citizen");

/// A seat with all that the server knows of it. The record's role and side are secrets: see Game::Records().
struct Player : Classes::GamePlayerData
{
    bool isBot = false;
    bool isSilenced = false;
    /// Has quit, or stayed away too long: no way back, and no reward.
    bool hasLeft = false;
    int challengesToday = 0;
    /// On the server's clock, while IsConnect is false.
    std::chrono::milliseconds absentSince{};

    /// How likely a bot is to vote against this player today, from 0 to 1.
    double suspicion = 0;
    /// What the town has learnt for good; it makes the player a likelier suspect, or a less likely one.
    double evidence = 0;

    bool IsMafia() const { return Side == kMafia; }
};

using Players = QList<Player*>;

template <typename Predicate>
Players Where(Players players, Predicate holds)
{
    players.removeIf([&](const Player* player) { return !std::invoke(holds, *player); });
    return players;
}

Players Without(Players players, const Players& others);
QStringList Tags(const Players& players);
QList<int> Seats(const Players& players);

/// Each gives null when none of `players` matches.
Player* AtSeat(const Players& players, const QString& seatNumber);
Player* WithTag(const Players& players, const QString& tag);
Player* WithRole(const Players& players, const QString& role);

} // namespace Standin
