/*
 * Sets up the five-seat game: the profile adapts the deck's common one, and the controller builds
 * the phases, all on one shared table.
 */
#include "table/scenarios/mot/MotMapCtr.h"

#include "table/hud/ButtonGroup.h"
#include "table/scenarios/DeckProfile.h"

TableProfile MotProfile()
{
    using enum PhaseIcon;

    TableProfile profile = DeckProfile();
    profile.hubMethod = u"MaskOfTruthDecWorks"_s;
    profile.seatLayouts = {5};
    profile.tableButtons = {ButtonName::kMenu, ButtonName::kRoles};
    profile.stateIcons = {{0, std::nullopt}, {1, Supervisor}, {4, Day},    {7, Talk}, {13, Defence}, {14, Night},
                          {18, Defence},     {19, Day},       {22, Night}, {24, Day}, {29, Talk},    {30, Day}};
    profile.refereeMayLeaveFriendlyGame = false;
    return profile;
}

// Members are built in the order the header declares them. The last move must stay ahead of the
// exit vote, and the chaos stage ahead of the death lottery, since each is handed to the later
// one.
MotMapCtr::MotMapCtr(TableContext& table)
    : m_frame(table)
    , m_dayTalk(table, DayTalk::AfterDefence::ThankYouNext)
    , m_firstVote(table)
    , m_lastMove(table)
    , m_exitVote(table, m_lastMove.Drawer())
    , m_nightFrame(table)
    , m_loneShooter(table)
    , m_citizenDoctor(table)
    , m_detective(table, Detective::Inquiries::Counted)
    , m_morning(table)
    , m_chaos(table, SilenceInChaos::Kept)
    , m_deathLottery(table, m_chaos)
    , m_gameEnd(table)
{
}
