#include "table/frame/Leaving.h"

#include "audio/DataSound.h"
#include "session/SceneLoader.h"
#include "table/TableContext.h"
#include "voice/VoiceManager.h"
#include "wire/records/Rewards.h"

Leaving::Leaving(TableContext& table)
    : m_table(table)
{
    table.buttons[ButtonName::kExit].SetAction([this] { ExitGameLikeLoser(); });
    connect(&table.deathView, &DeathView::exitRequested, this, &Leaving::ExitGameLikeLoser);
    table.events.On(u"SilentQuit"_s, Dispatch::Beside, this, &Leaving::SilentQuit);
}

void Leaving::ExitGameLikeLoser()
{
    if (std::exchange(m_isLeaving, true))
        return;

    m_table.sounds.PlaySound(DataSound::ButtonClick);
    // The exit keeps its look while the leave winds down; the guard above takes its later presses.
    m_table.deathView.HidePopup();
    // The board keeps its words and fades away with the rest of the table.
    m_table.StopTimer();
    m_table.events.EndTurn([this] {
        m_table.ClearControls();
        m_table.board.Hide();
        m_table.SendAction(m_table.profile.quitAction);
        m_table.voice.EndVoiceService();
    });
}

void Leaving::SilentQuit()
{
    m_table.voice.EndVoiceService();
    m_table.services.scenes.LoadMenuScene({});
}
