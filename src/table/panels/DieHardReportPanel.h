/*
 * Offers the view the inquiry report as two lists, each filtered anew whenever it is read;
 * reportChanged tells the view to read both again.
 */
#pragma once

#include "table/hud/TablePanel.h"
#include "wire/records/Roles.h"

class TableContext;

/// The roles that the latest inquiry reported as out of the game, by side.
class DieHardReportPanel : public TablePanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(QList<Classes::Roles> citizens READ Citizens NOTIFY reportChanged)
    Q_PROPERTY(QList<Classes::Roles> mafia READ Mafia NOTIFY reportChanged)

public:
    explicit DieHardReportPanel(TableContext& table);

    // The side must match exactly, so a role of another side appears in neither list.
    QList<Classes::Roles> Citizens() const { return OfSide(u"Citizen"); }
    QList<Classes::Roles> Mafia() const { return OfSide(u"Mafia"); }

    Q_INVOKABLE void CloseButton();

signals:
    void reportChanged();

private:
    void OnOpening() override;
    void OnClosed() override;
    QList<Classes::Roles> OfSide(QStringView side) const;

    // The table must outlive the panel.
    TableContext& m_table;
};
