#pragma once

#include "standin/game/Turn.h"

namespace Standin {

/// What sets one scenario's talks apart: the payloads of its turns, and what else a turn may take.
struct TalkScript
{
    /// The first day's order of speakers.
    std::function<Event(const Players& order)> opening;
    /// Shows a talk turn, `order` being the day's order.
    std::function<void(Game& game, Turn& turn, const Player& talker, const Players& order, bool isLast)> showTalk;
    std::function<void(Game& game, Turn& turn, const Player& challenger, bool isLast)> showChallenge;
    /// An action of a talk or challenge turn that the talk itself does not know.
    std::function<void(Game& game, Turn& turn, const Action& action)> aside;
    /// Runs after each talk and challenge turn, before the next one.
    std::function<Task<>(Game& game)> between;
};

/// Classic's, which Mask-of-Truth shares.
TalkScript ClassicTalks();

/// Everybody who is not silenced speaks once, and may give one listener a challenge.
Task<> HoldTalks(Game& game, TalkScript script = ClassicTalks());
Task<> HoldDefences(Game& game, Players defenders);

/// What the player may still challenge today.
int ChallengesLeft(const Game& game, const Player& player);

} // namespace Standin
