#pragma once

#include "core/Markup.h"
#include "table/panels/ReportPanel.h"

class LayerStack;
class TableModels;

/// How many of each side have left the game, as the latest status query told it.
class DeathReportPanel : public ReportPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(Markup citizens READ Citizens NOTIFY reportChanged)
    Q_PROPERTY(Markup mafia READ Mafia NOTIFY reportChanged)

public:
    DeathReportPanel(TableModels& table, LayerStack& layers);

    /// "3 نفر", or empty when nobody of that side has left.
    static Markup CountText(int count);
    Markup Citizens() const;
    Markup Mafia() const;
};
