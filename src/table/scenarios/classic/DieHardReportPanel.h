#pragma once

#include "table/panels/ReportPanel.h"
#include "wire/Words.h"
#include "wire/records/Roles.h"

class LayerStack;
class TableModels;

/// The roles that the latest inquiry reported as out of the game, by side.
class DieHardReportPanel : public ReportPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(QList<Classes::Roles> citizens READ Citizens NOTIFY reportChanged)
    Q_PROPERTY(QList<Classes::Roles> mafia READ Mafia NOTIFY reportChanged)

public:
    DieHardReportPanel(TableModels& table, LayerStack& layers);

    QList<Classes::Roles> Citizens() const { return OfSide(Words::Side::Citizen); }
    QList<Classes::Roles> Mafia() const { return OfSide(Words::Side::Mafia); }

private:
    QList<Classes::Roles> OfSide(Words::Side side) const;
};

/// The announcer's reading of a report that is not empty: each role with its count, the citizens first.
QStringList ReportClips(const QList<Classes::Roles>& report);
