#pragma once

#include "table/hud/TablePanel.h"

#include <QUrl>

class LayerStack;
class TableModels;

/// What the death-report button opens, which names the button: the button waits while it is open, and the back key
/// closes it.
class ReportPanel : public TablePanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")

public:
    ReportPanel(TableModels& table, LayerStack& layers, const QUrl& view, const QString& caption);

    Q_INVOKABLE void CloseButton();

signals:
    /// At every opening, for the view to read the report afresh.
    void reportChanged();

protected:
    TableModels& m_table;

private:
    void OnOpening() override;
    void OnClosed() override;
};
