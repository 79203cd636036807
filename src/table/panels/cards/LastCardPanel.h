#pragma once

#include "table/hud/TablePanel.h"
#include "table/panels/cards/DealtCard.h"
#include "wire/records/Table.h"

#include <QQmlListProperty>

class Random;
class TableContext;
class TableLink;
class TableModels;

/// The card table, on which last moves and the death lottery are drawn. Every deal starts from an empty table.
///
/// In the view, the cards are "cardTable.card<index>".
class LastCardPanel : public TablePanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    /// In the order of the deal.
    Q_PROPERTY(QQmlListProperty<DealtCard> allCards READ CardList NOTIFY dealt)
    Q_PROPERTY(bool lottery READ IsLottery NOTIFY dealt)
    /// This client may pick a card now.
    Q_PROPERTY(bool pickable READ IsPickable NOTIFY pickableChanged)

public:
    LastCardPanel(TableModels& table, TableLink& link, Random& random);

    /// The table's one card table, which the first to ask builds.
    static LastCardPanel& Of(TableContext& table);

    const QList<DealtCard*>& AllCards() const { return m_cards; }
    bool IsLottery() const { return !m_entries.isEmpty(); }
    bool IsPickable() const { return m_picking == Picking::Open; }

    /// Deals one to six last moves.
    void ShowLastCards(bool mayPick, int count);
    /// Gathers the cards, and ends when the drawn one shows its face. The table stays open.
    Task<> CallBackSelectLastCard(int selectedNumber, Classes::ClassicActiveLastCard card);
    /// Gathers the cards, and ends when it has closed the table.
    Task<> CallBackNotSelectedCard();

    /// Deals a card for each of two to twelve drawers, and tells whether this client is one of them.
    /// The faces are decided already: whichever card a drawer picks shows his own.
    bool ShowDeathLottery(const QList<Classes::DeathLottery>& entries);
    /// Turns up all that is still face down. A drawer who has not picked is given a card.
    void DeathCardEndTime();

    /// Ends the picking for this deal, even before it has begun.
    void Lock();
    /// Closes the table after `delay`, unless it is dealt or gathered first.
    void CloseAfter(std::chrono::milliseconds delay);

    /// A tap on a card.
    Q_INVOKABLE void Pick(int index);

signals:
    void dealt();
    void pickableChanged();

private:
    enum class Picking { Soon, Open, Over };
    /// How far a drawer's own card has come.
    enum class NumeratorStatus { NotStart, Working, EndWork };

    void OnClosing() override;
    void OnClosed() override;

    void Deal(int count, const QList<Classes::DeathLottery>& entries, bool mayPick);
    void Clear();
    void SetPicking(Picking picking);
    Task<> Spread();
    Task<> Gather(QList<DealtCard*> cards);
    Task<> Reveal(int index, Classes::ClassicActiveLastCard card);

    void SettleDeal();
    Task<> SelfRotateDeathCard(int index);
    Task<> TurnOthersOver();
    void TurnUp(qsizetype index, bool atOnce = false);
    void LabelWithSeat(qsizetype index);
    qsizetype OwnEntry() const;

    QQmlListProperty<DealtCard> CardList() { return {this, &m_cards}; }

    TableModels& m_table;
    TableLink& m_link;
    Random& m_random;
    QList<DealtCard*> m_cards;
    /// Empty for last moves. Each entry belongs to the card of the same index.
    QList<Classes::DeathLottery> m_entries;
    Picking m_picking = Picking::Over;
    NumeratorStatus m_numeratorStatus = NumeratorStatus::NotStart;
    bool m_isTimeUp = false;
    Scope m_sequence;
    Scope m_expiry;
};
