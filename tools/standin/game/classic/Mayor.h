#pragma once

#include "standin/game/Game.h"

namespace Standin {

/// Once in a game, the Mayor may cancel a half-day vote or send one of its defenders away.
class Mayor
{
public:
    struct Ruling
    {
        /// Null when the vote is cancelled.
        Player* expelled = nullptr;
    };

    explicit Mayor(Game& game)
        : m_game(game)
    {
    }

    /// Wakes him while the table sleeps. Nothing when the vote stands.
    Task<std::optional<Ruling>> Ask(Players defenders);
    Task<> Announce(Ruling ruling);

private:
    Task<std::optional<Ruling>> Decide(Players defenders);

    Game& m_game;
    bool m_hasRuled = false;
};

} // namespace Standin
