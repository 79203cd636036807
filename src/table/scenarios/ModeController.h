#pragma once

#include "wire/Enums.h"

#include <memory>

class TableContext;

/// A scenario at work: it gives the table its profile and owns the modules that answer its events.
class ModeController
{
public:
    virtual ~ModeController() = default;
};

/// Throws std::invalid_argument for a scenario that this client cannot play.
std::unique_ptr<ModeController> CreateModeController(Enums::GameScenarioEnum scenario, TableContext& table);
