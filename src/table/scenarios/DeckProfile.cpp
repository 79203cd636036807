/*
 * Maps the items of four set-up events to the table's fields by index, so that a scenario can take
 * the result and change only its own parts.
 */
#include "table/scenarios/DeckProfile.h"

TableProfile DeckProfile()
{
    TableProfile profile;
    profile.firstSetup = {.players = {1},
                          .roles = {2},
                          .lastCards = {3},
                          .gameId = {4},
                          .dayNumber = {5},
                          .lobbyType = {6},
                          .referees = {7}};

    // A pair is a path into a nested item: {3, 0} and {3, 1} both look inside item 3, for the
    // spectators and the state.
    profile.rejoin = {.players = {5},
                      .roles = {8},
                      .lastCards = {7},
                      .gameId = {1},
                      .dayNumber = {2},
                      .spectators = {3, 0},
                      .state = {3, 1},
                      .timeOfDay = {4},
                      .referees = {6}};

    profile.spectator = {.players = {1},
                         .roles = {2},
                         .lastCards = {3},
                         .gameId = {4},
                         .dayNumber = {5},
                         .spectators = {6},
                         .state = {7},
                         .timeOfDay = {8},
                         .referees = {9}};

    // The copy must come before the overrides. A referee's item 7 holds two values, so the state
    // moves from {7} to {7, 0} and the lobby type is read beside it.
    profile.referee = profile.spectator;
    profile.referee.state = {7, 0};
    profile.referee.lobbyType = {7, 1};
    return profile;
}
