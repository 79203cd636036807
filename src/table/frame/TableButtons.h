#pragma once

#include "table/hud/TableButton.h"

#include <QStringList>

class TableContext;

/// Brings out the corner with the exit button, and those of the named table buttons whose panel exists: springing in
/// and fading, or at once.
void ShowTableButtons(TableContext& table, const QStringList& names, bool mayLeave,
                      TableButton::Coming coming = TableButton::Coming::Springing);
