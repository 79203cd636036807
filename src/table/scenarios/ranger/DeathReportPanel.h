#pragma once

#include "core/Markup.h"
#include "table/hud/TablePanel.h"

class TableContext;

/// How many of each side have left the game, as the latest status query told it.
class DeathReportPanel : public TablePanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(Markup citizens READ Citizens NOTIFY reportChanged)
    Q_PROPERTY(Markup mafia READ Mafia NOTIFY reportChanged)

public:
    explicit DeathReportPanel(TableContext& table);

    /// "3 نفر", or empty when nobody of that side has left.
    static Markup CountText(int count);
    Markup Citizens() const;
    Markup Mafia() const;

    Q_INVOKABLE void CloseButton();

signals:
    void reportChanged();

private:
    void OnOpening() override;
    void OnClosed() override;

    TableContext& m_table;
};
