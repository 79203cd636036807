/*
 * Closes a table dialog when the game's controls are cleared and refuses to show it while they
 * are; showing it during a close reopens it.
 */
#include "table/panels/TablePopup.h"

#include "table/TableModels.h"

TablePopup::TablePopup(TableModels& table, LayerStack& layers, QStringView viewPath)
    : PopupManager(layers, ViewAt(viewPath))
    , m_table(table)
{
    connect(&table.game, &GameState::controlsCleared, this, [this] { Close(true); });
}

void TablePopup::Show(bool silence)
{
    if (m_table.game.AreControlsCleared())
        return;
    Open(silence);
    if (CurrentState() == State::Closing)
        BeginOpen(silence);
}
