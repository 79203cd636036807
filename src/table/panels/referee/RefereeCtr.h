#pragma once

#include "table/events/Payloads.h"
#include "table/hud/TablePanel.h"
#include "table/panels/referee/RefereeUserPanelCtr.h"
#include "ui/feedback/WaitingController.h"

class RefereeAnePanelCtr;
class TableContext;

/// The referee's list of the players, and the server's answers to him. Only a referee's table has it.
class RefereeCtr : public TablePanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(QList<RefereePlayersBox> players READ Players NOTIFY playersChanged)
    Q_PROPERTY(bool listOpen READ IsListOpen NOTIFY listOpenChanged)

public:
    static inline const QString kName = QStringLiteral("referee");

    explicit RefereeCtr(TableContext& table);

    /// Slides the list in, or out when it is in.
    Q_INVOKABLE void OpenLeftPanel();
    /// Asks the server for that player's orders.
    Q_INVOKABLE void SelectPlayer(const QString& tag);

    const QList<RefereePlayersBox>& Players() const { return m_players; }
    bool IsListOpen() const { return m_isListOpen; }
    /// While the list slides, and while an answer is awaited.
    bool IsLocked() const { return m_slide.IsBusy() || m_awaitedAnswer; }

signals:
    void playersChanged();
    void listOpenChanged();

private:
    void OnClosing() override;
    void OnJoined();
    void SetupLeftPanel();
    void CallBackWorks(const Payload::RefereeWorks& works);

    TableContext& m_table;
    RefereeUserPanelCtr m_userPanel;
    RefereeAnePanelCtr& m_nightReport;
    QList<RefereePlayersBox> m_players;
    bool m_isListOpen = false;
    WaitingController::Guard m_awaitedAnswer;
    Scope m_slide;
};
