#pragma once

#include "standin/game/phases/Votes.h"

namespace Standin {

/// The player whom the day has sent away, and the last-move card that he drew, if any.
struct Exit
{
    Player* player = nullptr;
    QString card;
};

/// Whether another day or night is to come: nobody has won, and it is not time for chaos.
bool IsOpen(const Game& game);

/// Ends the half-day sleep in which the votes were cast. Gives who must leave, if anybody.
using HalfDayVerdict = std::function<Task<Player*>(Game& game, Tally tally)>;
/// The verdict of the votes alone.
Task<Player*> WakeAndCount(Game& game, Tally tally);

/// From the first talk to the draw of the last-move card, which is left to be played.
Task<Exit> HoldDay(Game& game, HalfDayVerdict verdict);

} // namespace Standin
