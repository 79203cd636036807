#pragma once

#include "core/Task.h"

#include <QStringList>

class TableContext;

/// The death scene: the players fall, a spell takes them, and their seats get the dead mark. One player is
/// announced as executed unless `isSilence`; several never are. Tags that are not seated are skipped.
///
/// No turn may cut it short, so start it in `table.flows`, or await it in a flow that runs there.
Task<> KillPlayer(TableContext& table, QStringList playerTags, bool isSilence);

/// The death of a player whom a day shot has killed, with the side he was on. Like KillPlayer, no turn may cut it.
Task<> KillShotPlayer(TableContext& table, QString tag, bool wasMafia);

/// Starts KillPlayer for one player in `table.flows`.
void RemovePlayer(TableContext& table, const QString& tag, bool isSilence = false);
