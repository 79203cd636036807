/*
 * Declares the screen that QML draws the table from. The public constructor picks a TableKind for
 * the scenario and delegates to the private one, which builds the table and then has the
 * controller composed for it. The properties hand out parts of that one table, and the server's
 * messages reach it through CallBackMessages.
 */
#pragma once

#include "table/TableContext.h"
#include "ui/Screen.h"

class ModeController;
struct TableKind;

/// The table scene. It owns the table and the scenario's mode controller, and hands them the
/// server's table events.
class GameMapsCtr : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene loader")
    Q_PROPERTY(GameState* game READ Game CONSTANT)
    Q_PROPERTY(Seating* seating READ Seats CONSTANT)
    Q_PROPERTY(Crosshair* cross READ Cross CONSTANT)
    Q_PROPERTY(PhaseBoard* board READ Board CONSTANT)
    Q_PROPERTY(PhaseIcons* icons READ Icons CONSTANT)
    Q_PROPERTY(HeadTimer* timer READ Timer CONSTANT)
    Q_PROPERTY(LightController* lights READ Lights CONSTANT)
    Q_PROPERTY(ServerReAct* serverReAct READ ServerSign CONSTANT)
    Q_PROPERTY(OwnRoleCard* roleCard READ RoleCard CONSTANT)
    Q_PROPERTY(DeathView* deathView READ Death CONSTANT)
    Q_PROPERTY(ReActionsPanel* reactions READ Reactions CONSTANT)
    Q_PROPERTY(ButtonGroup* workerButtons READ WorkerButtons CONSTANT)
    Q_PROPERTY(ButtonGroup* buttons READ Buttons CONSTANT)
    Q_PROPERTY(ButtonGroup* refereeButtons READ RefereeButtons CONSTANT)
    Q_PROPERTY(PanelRegistry* panels READ Panels CONSTANT)
    Q_PROPERTY(bool badgesEaseBothWays READ BadgesEaseBothWays CONSTANT)
    Q_PROPERTY(bool turnButtonsFadeIn READ TurnButtonsFadeIn CONSTANT)

public:
    /// The table of `scenario`, for a player unless he referees or watches. Throws std::invalid_argument for a
    /// scenario that this client cannot play.
    GameMapsCtr(Services& services, Enums::GameScenarioEnum scenario, bool isReferee, bool isSpectator = false);
    // Defined in the source file, where ModeController is a complete type, as the unique_ptr needs
    // for deleting it.
    ~GameMapsCtr() override;

    TableContext& Table() { return m_table; }

private:
    void CallBackMessages(const Message& message);

    // This getter and those below return addresses of members of m_table. They stay the same for
    // the screen's whole life, which is why the properties are CONSTANT.
    GameState* Game() { return &m_table.game; }
    Seating* Seats() { return &m_table.seating; }
    Crosshair* Cross() { return &m_table.cross; }
    PhaseBoard* Board() { return &m_table.board; }
    PhaseIcons* Icons() { return &m_table.icons; }
    HeadTimer* Timer() { return &m_table.timer; }
    LightController* Lights() { return &m_table.lights; }
    ServerReAct* ServerSign() { return &m_table.serverReAct; }
    OwnRoleCard* RoleCard() { return &m_table.roleCard; }
    DeathView* Death() { return &m_table.deathView; }
    ReActionsPanel* Reactions() { return &m_table.reactions; }
    ButtonGroup* WorkerButtons() { return &m_table.workerButtons; }
    ButtonGroup* Buttons() { return &m_table.buttons; }
    ButtonGroup* RefereeButtons() { return &m_table.refereeButtons; }
    PanelRegistry* Panels() { return &m_table.panels; }
    bool BadgesEaseBothWays() const { return m_table.profile.pace.badgesEaseBothWays; }
    // Inverts the profile's flag: buttons that spring alone do not fade in.
    bool TurnButtonsFadeIn() const { return !m_table.profile.pace.turnButtonsSpringAlone; }

    // Takes the kind by value, so that its profile can be moved into the table.
    GameMapsCtr(Services& services, TableKind kind, bool isReferee, bool isSpectator);

    // Declared before m_controller, which is composed with a reference to it: the table is built
    // first and destroyed last.
    TableContext m_table;
    std::unique_ptr<ModeController> m_controller;
};
