#pragma once

#include "table/TableFlows.h"
#include "table/TableLink.h"
#include "table/TableModels.h"
#include "ui/Services.h"

class Announcer;

/// The table as phases and steps see it: what its views draw, its way to the server, and its flows, with the profile
/// and the services. It knows no scenario: it is made with the scenario's profile, which stays as it is, and the mode
/// controller fills in `events`. A panel takes only the parts that it uses.
class TableContext : public TableModels, public TableLink, public TableFlows
{
public:
    TableContext(Services& services, TableProfile profile);
    ~TableContext();

    Services& services;
    Announcer& announcer;
    VoiceManager& voice;
    ToastController& toasts;

    const TableProfile profile;

    /// The parts as a panel takes them.
    TableModels& Models() { return *this; }
    TableLink& Link() { return *this; }
    TableFlows& Flows() { return *this; }

    /// Ends the head timer's bar and pulse, and the countdown that drives it; the board stays.
    void StopTimer();
    /// Empties the board as well.
    void ClearBoardAndTimer();

    /// Takes every button and panel away for good, as leaving and the end of the game do. The phase
    /// board, the panels of the Overlay group and a dead player's grey stay.
    void ClearControls();

    /// Drops every flow while all that they refer to is still there.
    void Shutdown();
};
