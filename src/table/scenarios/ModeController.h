#pragma once

#include "table/TableProfile.h"
#include "wire/Enums.h"

#include <functional>
#include <memory>

class Settings;
class TableContext;

/// A scenario at work: it owns the modules that answer its events.
class ModeController
{
public:
    virtual ~ModeController() = default;
};

/// A scenario's table: the profile that its context is made with, and the controller that composes its modules there.
struct TableKind
{
    TableProfile profile;
    std::function<std::unique_ptr<ModeController>(TableContext&)> compose;
};

/// The table of `scenario` for a player, a referee or a spectator. Throws std::invalid_argument for a scenario that
/// this client cannot play.
TableKind ChooseTable(Enums::GameScenarioEnum scenario, const Settings& settings, bool isReferee, bool isSpectator);
