#pragma once

#include "table/hud/TablePanel.h"
#include "table/seats/ClassicPlayerCtr.h"

class TableModels;

/// The chaos board: a line for each player who chooses, and whose hand he shakes once that is known.
class ChaosTargetsPanel : public TablePanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    /// Seat numbers, one for each line.
    Q_PROPERTY(QList<int> choosers READ Choosers NOTIFY rebuilt)
    /// The seat that each line has chosen, or 0.
    Q_PROPERTY(QList<int> targets READ Targets NOTIFY changed)
    /// The lines appear one by one, and the arrows after them.
    Q_PROPERTY(int linesShown READ LinesShown NOTIFY changed)
    Q_PROPERTY(bool arrowsShown READ AreArrowsShown NOTIFY changed)

public:
    explicit ChaosTargetsPanel(TableModels& table);

    const QList<int>& Choosers() const { return m_choosers; }
    const QList<int>& Targets() const { return m_targets; }
    int LinesShown() const { return m_linesShown; }
    bool AreArrowsShown() const { return m_areArrowsShown; }

    /// Null when nobody sits there.
    Q_INVOKABLE ClassicPlayerCtr* PlayerAt(int seat) const;

    void ShowCtPanel(const QList<Classes::PlayerInChaos>& players);
    void ShowFinalCtPanel(const ClassicPlayerCtr& finalPlayer);
    /// Nothing happens for a selector who has no line.
    void SelectTarget(const QString& tagSelector, int posTarget);

signals:
    void rebuilt();
    void changed();

private:
    void OnClosing() override;
    void Show(const QList<Classes::PlayerInChaos>& players, std::chrono::milliseconds arrowsAfter);
    Task<> ShowLines();

    TableModels& m_table;
    QStringList m_tags;
    QList<int> m_choosers;
    QList<int> m_targets;
    int m_linesShown = 0;
    bool m_areArrowsShown = false;
    Scope m_entrance;
};
