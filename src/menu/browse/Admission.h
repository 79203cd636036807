#pragma once

#include "core/Markup.h"
#include "wire/Enums.h"

class UIController;
struct Services;

/// Who may go where: the rules that the lobby list and the live games share.
namespace Admission {

/// True when the player is in neither a room nor the queue. Otherwise says the matching text.
bool EnsureIsFree(UIController& hub, const QString& whenInRoom, const QString& whenInQueue);

Enums::AgeGroup OwnAgeGroup(const Services& services);
/// "Under 12 years" and the like, with the number in `size`. Empty for no group.
Markup AgeRange(Enums::AgeGroup group, const QString& size = {});
/// Names `group` in green when it is the player's, in amber when it is the one below, else in red. Empty for no group.
Markup AgeLabel(Enums::AgeGroup own, Enums::AgeGroup group);

} // namespace Admission
