#pragma once

#include "core/Cancel.h"
#include "core/Task.h"

#include <QStringList>

#include <chrono>

class ClassicPlayerCtr;
class TableContext;

/// The death scene: the players fall, a spell takes them, and their seats get the dead mark. One player is
/// announced as executed unless `isSilence`; several never are. Tags that are not seated are skipped.
///
/// No turn may cut it short, so start it in `table.flows`, or await it in a flow that runs there.
Task<> KillPlayer(TableContext& table, QStringList playerTags, bool isSilence);

/// The death of a player whom a day shot has killed, with the side he was on. Like KillPlayer, no turn may cut it.
Task<> KillShotPlayer(TableContext& table, QString tag, bool wasMafia);

/// The dead spell over the seats of those still dying, shown for `spellTime`, with its two sounds: when it strikes
/// they are marked dead. A cancel hurries it to its strike.
Task<> CastDeadSpell(TableContext& table, QList<ClassicPlayerCtr*> victims, std::chrono::milliseconds spellTime,
                     CancelToken token = {});

/// Starts KillPlayer for one player in `table.flows`.
void RemovePlayer(TableContext& table, const QString& tag, bool isSilence = false);
