#pragma once

#include "table/GameState.h"
#include "table/hud/ButtonGroup.h"
#include "table/hud/DeathView.h"
#include "table/hud/HeadTimer.h"
#include "table/hud/LightController.h"
#include "table/hud/OwnRoleCard.h"
#include "table/hud/PanelRegistry.h"
#include "table/hud/PhaseBoard.h"
#include "table/hud/PhaseIcons.h"
#include "table/hud/ReActionsPanel.h"
#include "table/hud/ServerReAct.h"
#include "table/seats/Crosshair.h"
#include "table/seats/Seating.h"

class Clock;
class DataSound;
class PlayerInfo;
struct TablePace;

/// What the table's views draw: the game's state, the seats and the crosshair, the boards, the buttons and the
/// panels, with the clock and the sounds that they keep to. A panel that only shows takes this alone.
class TableModels
{
public:
    /// The board, the phase icons and the turn clock keep the table's pace, which is read only once they are used.
    TableModels(Clock& clock, DataSound& sounds, PlayerInfo& player, const TablePace& pace);

    Clock& clock;
    DataSound& sounds;

    GameState game;
    Seating seating;
    Crosshair cross;

    PhaseBoard board;
    PhaseIcons icons;
    HeadTimer timer;
    LightController lights;
    ServerReAct serverReAct;
    OwnRoleCard roleCard;
    DeathView deathView;
    ReActionsPanel reactions;

    /// The buttons of a turn: talk, vote, skip, challenge, reactions.
    ButtonGroup workerButtons;
    /// The buttons that stay: own role, menu, roles, death report, last card, exit.
    ButtonGroup buttons;
    ButtonGroup refereeButtons;
    PanelRegistry panels;

    /// Hides the buttons of the turn and closes the reactions panel, both over `fade`.
    void HideWorkerButtons(std::chrono::milliseconds fade = TableButton::kFade);
};
