#pragma once

#include "table/hud/TablePanel.h"
#include "wire/records/Roles.h"

class LayerStack;
class TableModels;

/// The gallery of the game's roles: one card for each, turned over one at a time, in a circle.
class RolesPanel : public TablePanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(QList<Classes::Roles> cards READ Cards NOTIFY cardsChanged)
    Q_PROPERTY(int index READ Index NOTIFY changed)
    Q_PROPERTY(QString role READ Role NOTIFY changed)
    Q_PROPERTY(QString side READ Side NOTIFY changed)
    Q_PROPERTY(int count READ Count NOTIFY changed)
    Q_PROPERTY(bool faceUp READ IsFaceUp NOTIFY changed)
    /// No tap is taken meanwhile.
    Q_PROPERTY(bool turning READ IsTurning NOTIFY changed)

public:
    RolesPanel(TableModels& table, LayerStack& layers);

    Q_INVOKABLE void ShowNext() { Step(1); }
    Q_INVOKABLE void ShowPrevious() { Step(-1); }
    Q_INVOKABLE void ClosePage();

    const QList<Classes::Roles>& Cards() const { return m_cards; }
    int Index() const { return m_index; }
    QString Role() const { return m_cards.value(m_index).NameEn; }
    /// Empty for a side that has no card back of its own.
    QString Side() const;
    /// How many players have the current role.
    int Count() const;
    bool IsFaceUp() const { return m_isFaceUp; }
    bool IsTurning() const { return m_isTurning; }

signals:
    void cardsChanged();
    void changed();

private:
    void OnOpening() override;
    void OnClosing() override;

    void Step(int step);
    Task<> TurnTo(int index);
    Task<> FlipIn(std::chrono::milliseconds delay);
    Task<> Flip(bool faceUp);

    TableModels& m_table;
    QList<Classes::Roles> m_cards;
    int m_index = 0;
    bool m_isFaceUp = false;
    bool m_isTurning = false;
    Scope m_turning;
};
