/*
 * Holds the modules of a Classic game as plain members, so they are created and destroyed together
 * with the controller. They work side by side on one table, and a few are also handed another
 * module directly.
 */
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
#include "table/scenarios/classic/BeautifulMind.h"
#include "table/scenarios/classic/DieHard.h"
#include "table/scenarios/classic/FinalShot.h"
#include "table/scenarios/classic/IntroductionNight.h"
#include "table/scenarios/classic/MafiaTeam.h"
#include "table/scenarios/classic/Mayor.h"
#include "table/scenarios/classic/Professional.h"
#include "table/scenarios/classic/Psychiatrist.h"

/// The Classic scenario: its profile, and the modules that make up its game.
class ClassicMapCtr final : public ModeController
{
public:
    // Modules such as Morning keep a reference to the table, so it must outlive this controller.
    explicit ClassicMapCtr(TableContext& table);

private:
    TableFrame m_frame;
    IntroductionNight m_introductionNight;
    DayTalk m_dayTalk;
    FirstVote m_firstVote;
    // Must stay declared above m_beautifulMind and m_exitVote, which take it or its Drawer() on
    // construction: members are initialised in declaration order, whatever the initialiser list
    // says.
    LastMove m_lastMove;
    BeautifulMind m_beautifulMind;
    FinalShot m_finalShot;
    ExitVote m_exitVote;
    Mayor m_mayor;
    NightFrame m_nightFrame;
    MafiaTeam m_mafiaTeam;
    CitizenDoctor m_citizenDoctor;
    Detective m_detective;
    Professional m_professional;
    Psychiatrist m_psychiatrist;
    DieHard m_dieHard;
    Morning m_morning;
    // Declared before m_deathLottery for the same reason, as that one is constructed with it.
    ChaosStage m_chaos;
    DeathLotteryTurn m_deathLottery;
    GameEnd m_gameEnd;
};
