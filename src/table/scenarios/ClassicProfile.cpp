#include "table/scenarios/ClassicProfile.h"

#include "table/GameState.h"
#include "table/events/TableEvent.h"
#include "table/hud/ButtonGroup.h"

TableProfile ClassicProfile(GameState& game)
{
    using enum PhaseIcon;

    TableProfile profile;
    profile.hubMethod = u"ClassicDecWorks"_s;
    profile.seatLayouts = {10, 12};
    profile.tableButtons = {ButtonName::kMenu, ButtonName::kRoles, ButtonName::kDeathReport};
    profile.stateIcons = {{0, Day},      {1, Supervisor}, {4, Day},      {5, Night},    {8, Talk},
                          {15, Defence}, {16, Night},     {21, Defence}, {23, Night},   {24, Day},
                          {27, Night},   {29, Day},       {34, Talk},    {INT_MAX, Day}};

    profile.firstSetup = {.players = {1},
                          .roles = {2},
                          .lastCards = {3},
                          .gameId = {4},
                          .dayNumber = {5},
                          .lobbyType = {6},
                          .referees = {7}};

    profile.rejoin = {.players = {5},
                      .roles = {8},
                      .lastCards = {7},
                      .gameId = {1},
                      .dayNumber = {2},
                      .spectators = {3, 0},
                      .state = {3, 1},
                      .timeOfDay = {4},
                      .referees = {6}};
    profile.rejoin.readExtras = [&game](const TableEvent& event) {
        game.DieHardReport = event.Read<QList<Classes::Roles>>(9);
    };

    profile.spectator = {.players = {1},
                         .roles = {2},
                         .lastCards = {3},
                         .gameId = {4},
                         .dayNumber = {5},
                         .spectators = {6},
                         .state = {7},
                         .timeOfDay = {8},
                         .referees = {9}};

    profile.referee = profile.spectator;
    profile.referee.state = {7, 0};
    profile.referee.lobbyType = {7, 1};
    return profile;
}
