/*
 * Counts the requests and the lit lamps separately, and one coroutine brings the second figure up
 * to the first, a lamp every half second. Lighting and the delayed close share m_flows, so
 * clearing it calls off both.
 */
#include "table/panels/chaos/EndTalkingChaosBoard.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "table/TableModels.h"
#include "ui/Screen.h"

EndTalkingChaosBoard::EndTalkingChaosBoard(TableModels& table)
    : TablePanel(table.clock, Screen::ViewAt(u"table/panels/chaos/EndTalkingChaosView.qml"))
    , m_table(table)
{
}

void EndTalkingChaosBoard::ShowBoard()
{
    if (m_table.game.AreControlsCleared())
        return;

    m_flows.Clear();
    m_requested = 0;
    m_lit = 0;
    emit changed();
    Open();
}

void EndTalkingChaosBoard::GoingClose()
{
    m_table.clock.After(m_flows, 2s, [this] { Close(); });
}

void EndTalkingChaosBoard::ReceiveAcceptRequest()
{
    if (m_requested == LampCount())
        return;

    // Must be read before the count goes up. A running loop sees the new request by itself, and a
    // second loop would light lamps alongside it.
    const bool wasLighting = IsLighting();
    ++m_requested;
    emit changed();
    if (!wasLighting)
        m_flows.Start(LightLamps());
}

Task<> EndTalkingChaosBoard::LightLamps()
{
    while (IsLighting()) {
        co_await m_table.clock.Wait(500ms);
        m_table.sounds.PlaySound(DataSound::SkipChaosOn);
        ++m_lit;
        emit changed();
    }
}
