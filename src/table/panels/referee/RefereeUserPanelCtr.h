/*
 * Declares a popup that holds one player, the orders open for him and the current choice, all
 * announced by one signal; TablePopup does the showing and closing.
 */
#pragma once

#include "table/panels/TablePopup.h"
#include "table/panels/referee/RefereePlayersBox.h"

class TableLink;

/// The referee's orders for one player. Each opening sends one at most.
class RefereeUserPanelCtr : public TablePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the referee's controls")
    Q_PROPERTY(RefereePlayersBox player READ Player NOTIFY changed)
    /// The order words that make sense for this player.
    Q_PROPERTY(QStringList possible READ Possible NOTIFY changed)
    Q_PROPERTY(QString chosen READ Chosen NOTIFY changed)

public:
    RefereeUserPanelCtr(TableModels& table, TableLink& link, LayerStack& layers);
    ~RefereeUserPanelCtr() override;

    // Replaces the player, the orders and the choice, and allows sending again.
    void OpenPanel(const Classes::GamePlayerData& playerData, bool isTalking);
    // Ignores a word that is not in the possible orders.
    Q_INVOKABLE void Choose(const QString& order);
    Q_INVOKABLE void ConfirmButton();

    const RefereePlayersBox& Player() const { return m_player; }
    const QStringList& Possible() const { return m_possible; }
    const QString& Chosen() const { return m_chosen; }

signals:
    void changed();

private:
    TableLink& m_link;
    RefereePlayersBox m_player;
    QStringList m_possible;
    QString m_chosen;
    // Set by the first confirm and cleared by OpenPanel.
    bool m_isSent = false;
};
