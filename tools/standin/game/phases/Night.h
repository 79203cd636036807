#pragma once

#include "standin/game/Turn.h"

namespace Standin {

Task<> FallAsleep(Game& game);

/// A night role's turn. Everybody sees it run, but only the holder is told whose it is.
struct RoleCall
{
    /// Null when the role is dead or spent: the turn is then feigned, so that nobody can tell.
    Player* holder = nullptr;
    QString event;
    /// Names one of `targets`, if the role has any.
    QString action;
    QString declineAction;
    std::optional<Players> targets;
    std::optional<int> usesLeft;
    bool botActs = true;
    Player* botTarget = nullptr;
};

struct RoleAnswer
{
    bool hasAnswered = false;
    bool hasActed = false;
    Player* target = nullptr;
};

Task<RoleAnswer> WakeRole(Game& game, RoleCall call);
/// Tells the holder, if he answered, how it went, and gives him time to see it.
Task<> ThankRole(Game& game, RoleCall call, RoleAnswer answer, Event result);

/// Gives whom the doctor saves. He may save himself once.
Task<Player*> DoctorTurn(Game& game, bool& hasSavedHimself);
/// The godfather passes for a citizen. `inquiriesLeft` is told only where the scenario limits them.
Task<Player*> DetectiveTurn(Game& game, std::optional<int> inquiriesLeft = {});

/// Ends the night, and announces its dead.
Task<> Dawn(Game& game, Players dead);
/// Goes straight to the next day.
Task<> SkipNight(Game& game);
/// Ends the morning's announcements: leavers go, and the day's allowances are renewed.
void BeginDay(Game& game);

} // namespace Standin
