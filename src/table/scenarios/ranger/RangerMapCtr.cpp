/*
 * Describes the Ranger table as data and assembles the modules that play it. RangerProfile lists
 * where each value stands in the set-up, rejoin, spectator and referee events, next to seats,
 * buttons and icons. RangerMapCtr then builds the modules over one shared TableContext, through
 * which they work together, and adjusts the event table last.
 */
#include "table/scenarios/ranger/RangerMapCtr.h"

#include "table/TableContext.h"
#include "table/events/TableEvent.h"
#include "table/hud/ButtonGroup.h"
#include "table/hud/PanelRegistry.h"

namespace {

// Rejoin's extra reader: argument 8 follows the seven named in the profile and fills the same
// field that a status query writes during play.
void ReadDeathReport(const TableEvent& event, GameState& game)
{
    game.deathReport = QVariant::fromValue(event.Read<Classes::SideDeathReport>(8));
}

} // namespace

TableProfile RangerProfile()
{
    using enum PhaseIcon;

    TableProfile profile;
    profile.hubMethod = u"RangerDecWorks"_s;
    profile.seatLayouts = {10};
    profile.tableButtons = {ButtonName::kMenu, ButtonName::kRoles, ButtonName::kDeathReport};
    profile.refereeMayLeaveFriendlyGame = false;
    profile.panelOfButton.insert(ButtonName::kDeathReport, PanelName::kDeathReport);
    profile.stateIcons = {{0, Day},      {1, Supervisor}, {4, Day},  {5, Night}, {8, Day},      {14, Talk},
                          {19, Defence}, {24, Night},     {26, Day}, {30, Talk}, {INT_MAX, Day}};

    profile.firstSetup = {
        .players = {1}, .roles = {2}, .gameId = {3}, .dayNumber = {4}, .lobbyType = {5}, .referees = {6}};
    // Spectators and state share argument 3 here, told apart by the second index.
    profile.rejoin = {
        .players = {5},
        .roles = {7},
        .gameId = {1},
        .dayNumber = {2},
        .spectators = {3, 0},
        .state = {3, 1},
        .timeOfDay = {4},
        .referees = {6},
        // A rejoining player sees the night's number where a spectator sees the half-day sleep.
        .halfDayStates = {},
        .readExtras = ReadDeathReport,
    };
    profile.spectator = {.players = {1},
                         .roles = {2},
                         .gameId = {3},
                         .dayNumber = {4},
                         .spectators = {5},
                         .state = {6},
                         .timeOfDay = {7},
                         .referees = {8}};
    // Copied once the spectator's fields are filled, so a position changed above holds for
    // referees too; only the state and the lobby type differ, sharing argument 6.
    profile.referee = profile.spectator;
    profile.referee.state = {6, 0};
    profile.referee.lobbyType = {6, 1};
    return profile;
}

RangerMapCtr::RangerMapCtr(TableContext& table)
    : m_frame(table)
    , m_introduction(table)
    , m_dayTalk(table)
    , m_day(table)
    , m_firstVote(table)
    , m_votes(table)
    , m_nightFrame(table)
    , m_mafia(table)
    , m_roles(table)
    , m_morning(table)
    , m_chaos(table, SilenceInChaos::Kept)
    , m_gameEnd(table)
{
    // Modules such as RangerIntroduction and RangerVotes register their events while being
    // constructed, so their rows are already in the table here.
    EventTable& events = table.events;
    // The shared modules answer a few events that a Ranger game never sends.
    for (const QString& name : {u"GoingFirstVoting"_s, u"AnnouncementDayCard"_s, u"SkipNight"_s})
        events.Omit(name);
    events.On(u"MafiaEndWork"_s, Dispatch::Turn, &m_nightFrame, &NightFrame::NightPhase, ForRecipients(table));
}
