#pragma once

#include "table/GameState.h"
#include "table/events/EventTable.h"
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
#include "ui/Services.h"

#include <QDateTime>

class Announcer;

/// The table as phases, steps and panels see it: its models, the services, and the way to the server.
/// It knows no scenario; the mode controller fills in `profile` and `events`.
class TableContext
{
public:
    explicit TableContext(Services& services);
    ~TableContext();

    Services& services;
    Clock& clock;
    Announcer& announcer;
    DataSound& sounds;
    VoiceManager& voice;
    ToastController& toasts;

    TableProfile profile;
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

    EventTable events;
    /// For flows that run on beside the turns, such as a death. They end with the table.
    Scope flows;
    /// Holds the countdown that belongs to no turn, if there is one: see SetupTimer.
    Scope looseCountdown;

    /// Sends a table action on the scenario's method, as the panels do; without parameters its second slot is null.
    void Send(const QString& action, const QStringList& parameters = {}) const;
    /// The same on the method of the table's own actions.
    void SendAction(const QString& action, const QStringList& parameters = {}) const;
    void SendOn(const QString& method, const QString& action, const QStringList& parameters = {}) const;

    QString SelfTag() const;
    bool IsSelf(const QString& tag) const { return tag == SelfTag(); }

    /// The server's clock, as the client estimates it.
    QDateTime CurrentTime() const;
    void SyncServerTime(const QDateTime& serverTime);

    /// Empties the board and hides the timer, pulse and all.
    void ResetHeadTimer();
    /// Hides the buttons of the turn and closes the reactions panel.
    void HideWorkerButtons();
    // These follow the profile's voice policy, and do nothing unless turns switch voice.
    /// Lets everybody hear `tag`: the talker's microphone opens, and a listener hears him.
    void OpenVoiceOf(const QString& tag);
    void CloseVoiceOf(const QString& tag);
    void OpenSpeaker();
    /// Closes the own microphone and speaker.
    void MuteSelf();
    /// As MuteSelf, and mutes every other participant locally.
    void MuteEveryone();

    /// Takes every button and panel away for good, as leaving and the end of the game do. The phase
    /// board and the panels of the Overlay group stay.
    void ClearControls();

    /// Drops every flow while all that they refer to is still there.
    void Shutdown();

private:
    std::chrono::milliseconds m_serverTimeOffset{};
};
