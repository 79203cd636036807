/*
 * Shows a card that has yet to take effect, behind a table button. Arm sets the card and brings up
 * the button, the button opens the panel, and each opening plays the flip again from face down.
 * FinishCardWork removes both, whether or not the panel is closable yet.
 */
#include "table/panels/cards/ActiveLastCardPanel.h"

#include "assets/Art.h"
#include "audio/DataSound.h"
#include "core/Clock.h"
#include "table/TableContext.h"
#include "ui/Screen.h"
#include "ui/layers/LayerStack.h"

ActiveLastCardPanel::ActiveLastCardPanel(TableModels& table, LayerStack& layers)
    : TablePanel(table.clock, Screen::ViewAt(u"table/panels/cards/ActiveLastCardView.qml"))
    , m_table(table)
{
    connect(&layers, &LayerStack::backOnEmptyStack, this, &ActiveLastCardPanel::ClosePanel);
    table.buttons[ButtonName::kLastCard].SetAction([this] {
        if (!IsOpen())
            Open();
    });
}

ActiveLastCardPanel& ActiveLastCardPanel::Of(TableContext& table)
{
    return table.panels.Ensure<ActiveLastCardPanel>(PanelName::kActiveLastCard, PanelGroup::Card, table.Models(),
                                                    table.services.layers);
}

void ActiveLastCardPanel::Arm(const QString& cardName, const Markup& details)
{
    if (m_table.game.AreControlsCleared())
        return;

    m_cardName = cardName;
    m_details = details;
    emit changed();

    TableButton& button = m_table.buttons[ButtonName::kLastCard];
    button.SetIcon(Art::MoveCardIcon(cardName));
    button.Show();
}

void ActiveLastCardPanel::FinishCardWork()
{
    m_table.buttons[ButtonName::kLastCard].Hide(0ms);
    Close();
}

void ActiveLastCardPanel::ClosePanel()
{
    // Back does nothing for the first two seconds, until Flip has set m_isClosable.
    if (!IsOpen() || !m_isClosable)
        return;

    m_table.sounds.PlaySound(DataSound::ButtonClose);
    Close();
}

void ActiveLastCardPanel::OnOpening()
{
    // Restart drops a flip left from an earlier opening, which could otherwise make this one
    // closable too early.
    m_flip.Restart(Flip());
}

Task<> ActiveLastCardPanel::Flip()
{
    m_isFaceUp = false;
    m_isClosable = false;
    emit changed();

    co_await m_table.clock.Wait(1s);
    // If the panel was closed meanwhile, the sound is skipped and the card stays face down until
    // the next opening.
    if (!IsOpen())
        co_return;
    m_table.sounds.PlaySound(DataSound::Sweep_03);
    m_isFaceUp = true;
    emit changed();

    co_await m_table.clock.Wait(1s);
    m_isClosable = true;
    emit changed();
}
