#include "table/TableContext.h"

#include "audio/Audio.h"

TableContext::TableContext(Services& services, TableProfile profile)
    : TableModels(services.clock, services.sounds, services.player, this->profile.pace)
    , TableLink(services, this->profile)
    , services(services)
    , announcer(services.audio.announcer)
    , voice(services.voice)
    , toasts(services.toasts)
    , profile(std::move(profile))
{
    events.Follow(this->profile.pace);
}

TableContext::~TableContext()
{
    Shutdown();
    panels.Clear();
}

void TableContext::StopTimer()
{
    looseCountdown.Clear();
    timer.Reset();
}

void TableContext::ClearBoardAndTimer()
{
    StopTimer();
    board.Clear();
}

void TableContext::ClearControls()
{
    game.MarkControlsCleared();
    HideWorkerButtons();
    buttons.HideAll();
    refereeButtons.HideAll();
    // The cards and the roles' gallery leave the table at once; the rest fades out with the buttons where it
    // stands.
    panels.Hide(PanelGroup::Card);
    if (TablePanel* gallery = panels.Find(PanelName::kRoles))
        gallery->Hide();
    for (const PanelGroup group : {PanelGroup::Board, PanelGroup::Role, PanelGroup::LastCard, PanelGroup::Other})
        panels.Fade(group);
    lights.HideBoard();
    serverReAct.Fade();
    cross.Clear();
    // A dead player's table stays grey through the end: only his choice to watch gives the colours back.
    deathView.FadePopup();
}

void TableContext::Shutdown()
{
    DropAll();
    announcer.Stop();
}
