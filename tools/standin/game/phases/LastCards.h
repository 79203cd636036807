#pragma once

#include "standin/game/Game.h"

namespace Standin {

/// The event that deals the cards.
using DrawOpening = std::function<Event(const Classes::TurnTimeData& time)>;

/// The one who must leave draws a last-move card, whose name is given. Without one he is seen off at once.
Task<QString> DrawLastCard(Game& game, Player& owner, DrawOpening opening = {});

/// Insomnia, Green Path, Red Carpet and Lie 13.
QList<Classes::LastCards> DayCards();
/// One of those, up to the owner's exit.
Task<> PlayLastCard(Game& game, Player& owner, QString card);

/// How a card's owner is asked for a choice.
struct CardChoice
{
    /// The card's name, the owner's tag and what there is to choose from.
    Event work;
    QString action;
    std::function<bool(const Action& choice)> isValid;
    QStringList botChoice;
};

/// The owner's choice. One who makes none is seen off.
Task<std::optional<Action>> AskCardOwner(Game& game, Player& owner, CardChoice choice);

/// Takes the player out of the game, and waits for the clients' death scene, which starts after `delay`.
Task<> SeeOff(Game& game, Player& player, Clock::Duration delay = {});

} // namespace Standin
