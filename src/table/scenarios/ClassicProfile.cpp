/*
 * Describes the Classic table as data, starting from the deck profile and setting only what
 * differs: the hub method, seats, buttons, icons and the report that a rejoin brings back.
 */
#include "table/scenarios/ClassicProfile.h"

#include "table/GameState.h"
#include "table/events/TableEvent.h"
#include "table/hud/ButtonGroup.h"
#include "table/hud/PanelRegistry.h"
#include "table/scenarios/DeckProfile.h"
#include "wire/records/Roles.h"

TableProfile ClassicProfile()
{
    using enum PhaseIcon;

    TableProfile profile = DeckProfile();
    profile.hubMethod = u"ClassicDecWorks"_s;
    profile.seatLayouts = {10, 12};
    profile.tableButtons = {ButtonName::kMenu, ButtonName::kRoles, ButtonName::kDeathReport};
    profile.stateIcons = {{0, Day},      {1, Supervisor}, {4, Day},      {5, Night},    {8, Talk},
                          {15, Defence}, {16, Night},     {21, Defence}, {23, Night},   {24, Day},
                          {27, Night},   {29, Day},       {34, Talk},    {INT_MAX, Day}};

    // Inserted rather than assigned, so any other button's panel already in the profile is kept.
    profile.panelOfButton.insert(ButtonName::kDeathReport, PanelName::kDeathReport);
    // Reads index 9, just past the indexes 1 to 8 that the deck profile's rejoin already uses.
    profile.rejoin.readExtras = [](const TableEvent& event, GameState& game) {
        game.deathReport = QVariant::fromValue(event.Read<QList<Classes::Roles>>(9));
    };
    return profile;
}
