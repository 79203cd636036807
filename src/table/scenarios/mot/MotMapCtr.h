#pragma once

#include "table/frame/TableFrame.h"
#include "table/phases/ChaosStage.h"
#include "table/phases/CitizenDoctor.h"
#include "table/phases/DayTalk.h"
#include "table/phases/DeathLotteryTurn.h"
#include "table/phases/Detective.h"
#include "table/phases/ExitVote.h"
#include "table/phases/FirstVote.h"
#include "table/phases/GameEnd.h"
#include "table/phases/LastMove.h"
#include "table/phases/Morning.h"
#include "table/phases/NightFrame.h"
#include "table/scenarios/ModeController.h"
#include "table/scenarios/mot/LoneShooter.h"

/// The profile that its table is made with.
TableProfile MotProfile();

/// The Mask-of-Truth scenario: five seats, no introduction night, and a mafia who may guess a role instead of shooting.
class MotMapCtr final : public ModeController
{
public:
    explicit MotMapCtr(TableContext& table);

private:
    TableFrame m_frame;
    DayTalk m_dayTalk;
    FirstVote m_firstVote;
    LastMove m_lastMove;
    ExitVote m_exitVote;
    NightFrame m_nightFrame;
    LoneShooter m_loneShooter;
    CitizenDoctor m_citizenDoctor;
    Detective m_detective;
    Morning m_morning;
    ChaosStage m_chaos;
    DeathLotteryTurn m_deathLottery;
    GameEnd m_gameEnd;
};
