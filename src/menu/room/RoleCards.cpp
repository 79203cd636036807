/*
 * Groups the coming game's roles into cards and turns them face up one at a time while the popup
 * is open. CardsSetup lays out a new set with none turned. ShowRolesPanel opens the popup and
 * starts TurnCards, which works through what CardsSetup stored.
 */
#include "menu/room/RoleCards.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "ui/Services.h"
#include "wire/Words.h"
#include "wire/records/Roles.h"

RoleCards::RoleCards(Services& services, QObject* parent)
    : PopupManager(services.layers, ViewAt(u"menu/room/RoleCardsView.qml"), parent)
    , m_services(services)
{
}

void RoleCards::CardsSetup(const QList<Classes::Roles>& rolesList)
{
    // Turning is stopped before the list it runs over is replaced.
    m_turning.Clear();
    Close(true);
    m_cards.clear();
    m_turned = 0;
    for (const Classes::Roles& role : rolesList) {
        // Equal roles share one card: roles A, B, A give two cards with counts 2 and 1.
        const auto card = std::ranges::find(m_cards, role.NameEn, &Card::role);
        const Words::Side side = Words::Of<Words::Side>(role.Side);
        const bool hasOwnBack = side == Words::Side::Mafia || side == Words::Side::Citizen;
        if (card != m_cards.end())
            ++card->count;
        else
            m_cards.append({role.NameEn, hasOwnBack ? role.Side : QString()});
    }
    emit changed();
    emit cardsChanged();
}

void RoleCards::SetFlashing(bool flashing)
{
    m_flashing = flashing;
    m_flashFades = false;
    emit changed();
}

void RoleCards::FadeFlashing()
{
    // Has to be taken before the flag is cleared on the next line.
    m_flashFades = m_flashing;
    m_flashing = false;
    emit changed();
}

void RoleCards::ShowRolesPanel()
{
    Open();
    SetFlashing(false);
    m_turning.Restart(TurnCards());
}

QVariantList RoleCards::Cards() const
{
    QVariantList cards;
    for (const Card& card : m_cards)
        cards.append(QVariantMap{{u"role"_s, card.role}, {u"side"_s, card.side}, {u"count"_s, card.count}});
    return cards;
}

Task<> RoleCards::TurnCards()
{
    // m_turned outlives a closing, so the next look goes on from there. Three cards turn at about
    // 0, 1 and 2 s.
    while (IsOpen() && m_turned < m_cards.size()) {
        ++m_turned;
        m_services.sounds.PlaySound(DataSound::Sweep_03);
        emit changed();
        co_await m_services.clock.Wait(1s);
    }
}
