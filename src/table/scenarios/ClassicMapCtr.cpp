#include "table/scenarios/ClassicMapCtr.h"

#include "table/TableContext.h"
#include "table/scenarios/ClassicProfile.h"
#include "table/steps/Countdown.h"

ClassicMapCtr::ClassicMapCtr(TableContext& table)
    : m_frame(table, ClassicProfile(table.game))
    , m_introductionNight(table)
    , m_dayTalk(table)
    , m_firstVote(table)
    , m_exitVote(
          table,
          [&table](LastCardDraw draw, CancelToken token) -> Task<> { co_await Countdown(table, draw.time, token); })
    , m_mayor(table)
    , m_nightFrame(table)
    , m_mafiaTeam(table)
    , m_citizenDoctor(table)
    , m_detective(table)
    , m_professional(table)
    , m_psychiatrist(table)
    , m_dieHard(table)
    , m_morning(table)
{
}
