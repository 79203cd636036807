#pragma once

#include "table/panels/CommonPanels.h"
#include "table/scenarios/ModeController.h"
#include "table/scenarios/legacy/LegacyCards.h"
#include "table/scenarios/legacy/LegacyChaos.h"
#include "table/scenarios/legacy/LegacyDay.h"
#include "table/scenarios/legacy/LegacyEnd.h"
#include "table/scenarios/legacy/LegacyNight.h"
#include "table/scenarios/legacy/LegacySetup.h"
#include "table/scenarios/legacy/LegacySteps.h"

/// The earlier all-in-one table of Classic and Mask-of-Truth games, which a setting chooses: five, nine or twelve
/// seats with the local player first, one event at a time, bars of fixed lengths, its own actions on their own
/// method, and no microphone ever opened.
class LegacyMapCtr final : public ModeController
{
public:
    explicit LegacyMapCtr(TableContext& table);

private:
    Legacy::LegacySteps m_steps;
    CommonPanels m_panels;
    Legacy::LegacySetup m_setup;
    Legacy::LegacyDay m_day;
    Legacy::LegacyNight m_night;
    Legacy::LegacyCards m_cards;
    Legacy::LegacyChaos m_chaos;
    Legacy::LegacyEnd m_end;
};
