/*
 * Offers the orders that fit one player's state, keeps the chosen one and sends it once with the
 * player's tag. OpenPanel must come first, as it fills the player, the orders and the choice.
 */
#include "table/panels/referee/RefereeUserPanelCtr.h"

#include "audio/DataSound.h"
#include "table/TableLink.h"
#include "table/TableModels.h"

RefereeUserPanelCtr::RefereeUserPanelCtr(TableModels& table, TableLink& link, LayerStack& layers)
    : TablePopup(table, layers, u"table/panels/referee/RefereeUserPanelView.qml")
    , m_link(link)
{
}

RefereeUserPanelCtr::~RefereeUserPanelCtr()
{
    // Called here, while this class's own members still exist.
    Retire();
}

void RefereeUserPanelCtr::OpenPanel(const Classes::GamePlayerData& playerData, bool isTalking)
{
    m_player = RefereePlayersBox::Of(playerData, m_table.game);
    if (playerData.IsAlive)
        m_possible = {isTalking ? u"ClosePlayerMic"_s : u"OpenPlayerMic"_s, u"KillPlayer"_s};
    else
        m_possible = {u"RevivePlayer"_s};
    // The list has at least one entry here, so first() is valid: a living player who is talking
    // starts on ClosePlayerMic, a dead one on RevivePlayer.
    m_chosen = m_possible.first();
    m_isSent = false;
    emit changed();
    Show(true);
}

void RefereeUserPanelCtr::Choose(const QString& order)
{
    if (!m_possible.contains(order))
        return;
    m_chosen = order;
    emit changed();
}

void RefereeUserPanelCtr::ConfirmButton()
{
    // A popup that is still opening stays open for a moment after its close.
    if (!IsOpen() || std::exchange(m_isSent, true))
        return;
    m_table.sounds.PlaySound(DataSound::ButtonClick);
    m_link.Send(u"RefereeUserCtr"_s, {m_player.userTag, m_chosen});
    Close(true);
}
