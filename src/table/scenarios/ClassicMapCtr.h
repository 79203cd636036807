#pragma once

#include "table/frame/TableFrame.h"
#include "table/scenarios/ModeController.h"

/// The Classic scenario: its profile, and the modules that make up its game.
class ClassicMapCtr final : public ModeController
{
public:
    explicit ClassicMapCtr(TableContext& table);

private:
    TableFrame m_frame;
};
