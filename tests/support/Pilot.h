#pragma once

#include "core/Random.h"

#include <QString>

class SeatPicker;
class TableContext;
class TablePanel;

/// Plays at a table through its models, as a restless player would: it votes, challenges, reacts and picks at random.
class Pilot
{
public:
    /// Looks at the table once, and may do one thing.
    void Act(TableContext& table);

    /// While false, the player only watches.
    bool isActive = true;
    Random random{1};

private:
    void Answer(SeatPicker& picker);
    void MaybePress(TableContext& table, const QString& button, double chance);
};

/// The panels that are open at the table.
QList<TablePanel*> OpenPanels(TableContext& table);
