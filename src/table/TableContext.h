#pragma once

#include "table/GameState.h"
#include "table/TableFlows.h"
#include "table/TableLink.h"
#include "table/TableModels.h"
#include "ui/Services.h"

class Announcer;

/// The table as phases, steps and panels see it: what its views draw, its way to the server, and its flows, with the
/// profile, the game's state and the services. It knows no scenario; the mode controller fills in `profile` and
/// `events`.
class TableContext : public TableModels, public TableLink, public TableFlows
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

    /// Empties the board and hides the timer, pulse and all.
    void ResetHeadTimer();

    /// Takes every button and panel away for good, as leaving and the end of the game do. The phase
    /// board and the panels of the Overlay group stay.
    void ClearControls();

    /// Drops every flow while all that they refer to is still there.
    void Shutdown();
};
