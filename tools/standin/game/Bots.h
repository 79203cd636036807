#pragma once

#include "standin/game/Turn.h"

namespace Classes {
struct User;
}

/// The bots' judgement. They cannot speak, so their votes and reactions are what a person has to go by.
namespace Standin::Bots {

/// A new account that looks as though it had been played for a while; of either gender unless one is given.
Classes::User& CreateAccount(Server& server, const QString& gender = {});

/// Settles whom the town suspects today. The mafia are a little likelier to be among them.
void ChooseSuspects(Game& game);
/// A person's vote or reaction carries the town along.
void Sway(const Player& by, Player& about, double amount);
/// Whether the bot would now speak against `target`; `lean` is the share by which others' hands have raised its own
/// distrust, so that it follows them only against one whom it doubts already.
bool Distrusts(Game& game, const Player& bot, const Player& target, double lean = 0);
/// Of `candidates`, whom the bot would most, or least, like to be rid of; null when there is none.
Player* Foe(Game& game, const Player& bot, const Players& candidates);
Player* Friend(Game& game, const Player& bot, const Players& candidates);
/// Now and then a bot lets its time run out.
bool Dithers(Game& game, const Player& player);

/// Has a few listening bots show what they think of the speaker, within `span`.
void PlanReactions(Game& game, Turn& turn, const Player& speaker, Clock::Duration span);

} // namespace Standin::Bots
