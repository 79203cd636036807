#pragma once

#include "wire/records/Scenarios.h"

#include <chrono>

namespace Classes {
struct User;
}

/// What the ranked queue and the lobbies both ask of a player on his way to a table.
namespace Standin {

class Peer;
class Server;
struct Scenario;

/// From the countdown's first number to the clients' loading cover.
constexpr std::chrono::seconds kRoomCountdown{9};

/// How the catalogue's scenario is played here; null when it cannot be.
const Scenario* RulesOf(const Classes::ScenariosData& scenario);

/// What keeps the player from queueing or entering a lobby: "AlreadyMatchFinder", "AlreadyInRoom" or
/// "AlreadyInGame". Empty when he is free.
QString Engagement(Server& server, const QString& tag);

/// The first currency of `price` that the player is short of: "Coin", "Life" or "Gem". Empty when he can pay.
QString Shortage(const Classes::User& user, const Classes::ScenarioPrize& price);
/// Takes the price, and sends the account.
void Charge(Server& server, Peer& peer, const Classes::ScenarioPrize& price);

QString NewRoomId();

/// Each sends to those of `tags` who are connected, under the key set in its name.
void SendPersonal(const Server& server, const QStringList& tags, const QString& target, const QString& argument);
void SendSystem(const Server& server, const QStringList& tags, const QString& target, const QStringList& arguments);

} // namespace Standin
