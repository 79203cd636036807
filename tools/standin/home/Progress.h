#pragma once

#include "wire/records/Account.h"
#include "wire/records/Catalogues.h"

#include <QDateTime>

/// The rules by which an account moves on, shared by the menu's answers and by games.
namespace Standin {

class Catalogue;

/// The server's date and time, as clients are told it: the weekly reward counts whole days from it.
QString Today(const QDateTime& now);

/// Adds or takes trophies, never below none, and moves the player to the league that fits.
void AddTrophies(Classes::User& user, const Catalogue& catalogue, int trophies);

/// Takes energy, and starts the recharge if it was not running.
void SpendEnergy(Classes::User& user, int amount, const QDateTime& now);
/// Gives the energy that has recharged by `now`.
void RechargeEnergy(Classes::User& user, const QDateTime& now);

/// Turns the experience gathered into levels, with their rewards. Gives the levels reached.
QList<Classes::Levels> LevelUp(Classes::User& user);

/// The champion that the player brings to a room or a table.
Classes::GamePlayerChampion ActiveChampion(const Classes::User& user);

} // namespace Standin
