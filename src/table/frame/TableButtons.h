#pragma once

#include <QStringList>

class TableContext;

/// Brings out the corner with the exit button, and those of the named table buttons whose panel exists.
void ShowTableButtons(TableContext& table, const QStringList& names, bool mayLeave);
