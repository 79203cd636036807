#pragma once

#include "ui/layers/PopupManager.h"

#include <QVariantList>

struct Services;

namespace Classes {
struct Roles;
}

/// The roles of the coming game, one card for each, turned over one by one when the player first looks.
class RoleCards : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    /// Maps of `role`, `side` and `count`.
    Q_PROPERTY(QVariantList cards READ Cards NOTIFY cardsChanged)
    /// How many cards, from the first, lie face up.
    Q_PROPERTY(int turned READ Turned NOTIFY changed)
    /// The roles have changed since the player last looked.
    Q_PROPERTY(bool flashing READ IsFlashing NOTIFY changed)
    /// The last flashing was stopped by the countdown, which lets the button whiten slowly rather than at once.
    Q_PROPERTY(bool flashFades READ FlashFades NOTIFY changed)

public:
    RoleCards(Services& services, QObject* parent);

    /// Lays the cards out face down.
    void CardsSetup(const QList<Classes::Roles>& rolesList);
    void SetFlashing(bool flashing);
    /// Stops the flashing with a slow fade back to the button's own colour.
    void FadeFlashing();
    Q_INVOKABLE void ShowRolesPanel();

    QVariantList Cards() const;
    int Turned() const { return m_turned; }
    bool IsFlashing() const { return m_flashing; }
    bool FlashFades() const { return m_flashFades; }

signals:
    void cardsChanged();
    void changed();

private:
    struct Card
    {
        QString role;
        QString side;
        int count = 1;
    };

    Task<> TurnCards();

    Services& m_services;
    QList<Card> m_cards;
    int m_turned = 0;
    bool m_flashing = false;
    bool m_flashFades = false;
    Scope m_turning;
};
