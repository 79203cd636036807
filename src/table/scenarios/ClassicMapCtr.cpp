/*
 * Builds the Classic game by handing one shared table to each module. The constructor body stays
 * empty because modules such as Morning and NightFrame subscribe to the table's events in their
 * own constructors.
 */
#include "table/scenarios/ClassicMapCtr.h"

#include "table/TableContext.h"

ClassicMapCtr::ClassicMapCtr(TableContext& table)
    : m_frame(table)
    , m_introductionNight(table)
    , m_dayTalk(table)
    , m_firstVote(table)
    , m_lastMove(table)
    , m_beautifulMind(table, m_lastMove)
    , m_finalShot(table)
    , m_exitVote(table, m_lastMove.Drawer())
    , m_mayor(table)
    , m_nightFrame(table)
    , m_mafiaTeam(table)
    , m_citizenDoctor(table)
    , m_detective(table)
    , m_professional(table)
    , m_psychiatrist(table)
    , m_dieHard(table)
    , m_morning(table)
    , m_chaos(table, SilenceInChaos::Lifted)
    , m_deathLottery(table, m_chaos)
    , m_gameEnd(table)
{
}
