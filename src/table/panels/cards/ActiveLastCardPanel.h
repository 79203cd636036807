#pragma once

#include "core/Markup.h"
#include "table/hud/TablePanel.h"

class LayerStack;
class TableContext;
class TableModels;

/// The last-move card that is still to take effect. Anybody can look at it through the table's last-card button.
class ActiveLastCardPanel : public TablePanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(QString cardName READ CardName NOTIFY changed)
    Q_PROPERTY(Markup details READ Details NOTIFY changed)
    Q_PROPERTY(bool faceUp READ IsFaceUp NOTIFY changed)
    /// The card has turned, and the panel takes input.
    Q_PROPERTY(bool closable READ IsClosable NOTIFY changed)

public:
    ActiveLastCardPanel(TableModels& table, LayerStack& layers);

    static ActiveLastCardPanel& Of(TableContext& table);

    const QString& CardName() const { return m_cardName; }
    const Markup& Details() const { return m_details; }
    bool IsFaceUp() const { return m_isFaceUp; }
    bool IsClosable() const { return m_isClosable; }

    /// Puts the card on the table's button, in place of an earlier one.
    void Arm(const QString& cardName, const Markup& details);
    /// Takes the button and the panel away.
    void FinishCardWork();

    Q_INVOKABLE void ClosePanel();

signals:
    void changed();

private:
    void OnOpening() override;
    Task<> Flip();

    TableModels& m_table;
    QString m_cardName;
    Markup m_details;
    bool m_isFaceUp = false;
    bool m_isClosable = false;
    Scope m_flip;
};
