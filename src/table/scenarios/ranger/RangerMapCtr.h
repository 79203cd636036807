#pragma once

#include "table/frame/TableFrame.h"
#include "table/phases/ChaosStage.h"
#include "table/phases/DayTalk.h"
#include "table/phases/FirstVote.h"
#include "table/phases/GameEnd.h"
#include "table/phases/Morning.h"
#include "table/phases/NightFrame.h"
#include "table/scenarios/ModeController.h"
#include "table/scenarios/ranger/MafiaOperation.h"
#include "table/scenarios/ranger/NightRoles.h"
#include "table/scenarios/ranger/RangerDay.h"
#include "table/scenarios/ranger/RangerIntroduction.h"
#include "table/scenarios/ranger/RangerVotes.h"

/// The profile that its table is made with.
TableProfile RangerProfile();

/// The Ranger scenario: ten seats, day guns and testaments, a status query, and a mafia who shoot or butcher
/// together while six roles wake after them.
class RangerMapCtr final : public ModeController
{
public:
    explicit RangerMapCtr(TableContext& table);

private:
    TableFrame m_frame;
    RangerIntroduction m_introduction;
    DayTalk m_dayTalk;
    RangerDay m_day;
    FirstVote m_firstVote;
    RangerVotes m_votes;
    NightFrame m_nightFrame;
    MafiaOperation m_mafia;
    NightRoles m_roles;
    Morning m_morning;
    ChaosStage m_chaos;
    GameEnd m_gameEnd;
};
