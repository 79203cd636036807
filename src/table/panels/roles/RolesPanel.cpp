/*
 * Shows the game's distinct roles as cards that flip one at a time. Opening and stepping each
 * start a coroutine in m_turning, and m_isTurning refuses taps until its last flip ends. One
 * changed signal covers the index, the face and the lock.
 */
#include "table/panels/roles/RolesPanel.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "table/TableModels.h"
#include "ui/Screen.h"
#include "ui/layers/LayerStack.h"

namespace {

constexpr auto kFirstCardDelay = 1s;
constexpr auto kNextCardDelay = 200ms;
constexpr auto kFlipTime = 1s;

} // namespace

RolesPanel::RolesPanel(TableModels& table, LayerStack& layers)
    : TablePanel(table.clock, Screen::ViewAt(u"table/panels/roles/RolesGalleryView.qml"))
    , m_table(table)
{
    connect(&layers, &LayerStack::backOnEmptyStack, this, &RolesPanel::ClosePage);
}

void RolesPanel::ClosePage()
{
    if (!IsOpen() || m_isTurning)
        return;
    m_table.sounds.PlaySound(DataSound::ButtonClose);
    Close();
}

QString RolesPanel::Side() const
{
    // A word that names no side shows none.
    return Words::Text(Words::Of<Words::Side>(m_cards.value(m_index).Side));
}

int RolesPanel::Count() const
{
    // Counts in the game's full list, since m_cards holds each role once: a role listed three
    // times gives one card and a count of 3.
    return int(std::ranges::count(m_table.game.Roles, Role(), &Classes::Roles::NameEn));
}

void RolesPanel::OnOpening()
{
    m_table.buttons[ButtonName::kRoles].SetEnabled(false);
    m_turning.Clear();
    m_cards = m_table.game.DistinctRoles();
    m_index = 0;
    m_isFaceUp = false;
    // With no cards, no flip would clear the flag and ClosePage would keep refusing.
    m_isTurning = !m_cards.isEmpty();
    emit cardsChanged();
    emit changed();
    if (m_isTurning)
        m_turning.Start(FlipIn(kFirstCardDelay));
}

void RolesPanel::OnClosing()
{
    m_turning.Clear();
    m_table.buttons[ButtonName::kRoles].SetEnabled(true);
}

void RolesPanel::Step(int step)
{
    if (!IsOpen() || m_isTurning || m_cards.isEmpty())
        return;
    m_table.sounds.PlaySound(DataSound::ButtonClick);
    m_isTurning = true;
    // Adding the size keeps the sum from going below zero: with 5 cards, index 0 and step -1 give
    // 4, while index 4 and step 1 give 0.
    m_turning.Start(TurnTo(int((m_index + step + m_cards.size()) % m_cards.size())));
}

Task<> RolesPanel::TurnTo(int index)
{
    co_await Flip(false);
    // Changed once the card has been turned face down, so the new role is not seen before its own
    // flip.
    m_index = index;
    emit changed();
    co_await FlipIn(kNextCardDelay);
}

Task<> RolesPanel::FlipIn(std::chrono::milliseconds delay)
{
    co_await m_table.clock.Wait(delay);
    co_await Flip(true);
    m_isTurning = false;
    emit changed();
}

Task<> RolesPanel::Flip(bool faceUp)
{
    m_table.sounds.PlaySound(DataSound::Sweep_03);
    m_isFaceUp = faceUp;
    emit changed();
    co_await m_table.clock.Wait(kFlipTime);
}
