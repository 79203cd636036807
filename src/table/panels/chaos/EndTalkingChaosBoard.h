#pragma once

#include "table/hud/TablePanel.h"

class TableModels;

/// The lamps that turn green as the chaos players ask to end their talk.
class EndTalkingChaosBoard : public TablePanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(int lampCount READ LampCount CONSTANT)
    Q_PROPERTY(int lit READ Lit NOTIFY changed)
    /// The first unlit lamp is about to light.
    Q_PROPERTY(bool lighting READ IsLighting NOTIFY changed)

public:
    explicit EndTalkingChaosBoard(TableModels& table);

    static int LampCount() { return 3; }
    int Lit() const { return m_lit; }
    bool IsLighting() const { return m_lit < m_requested; }

    /// Opens with every lamp grey, and calls off a coming close.
    void ShowBoard();
    /// Closes in two seconds, so that the last lamp can be seen.
    void GoingClose();
    /// Requests light their lamps one after the other.
    void ReceiveAcceptRequest();

signals:
    void changed();

private:
    Task<> LightLamps();

    TableModels& m_table;
    int m_requested = 0;
    int m_lit = 0;
    Scope m_flows;
};
