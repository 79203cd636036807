#pragma once

#include "audio/synth/Synth.h"

#include <QHash>

/// The built-in sound effects, by name.
const QHash<QString, Score>& EffectScores();

/// Stands in for an announcer's recording: a soft chime of exactly one second. Keys of one topic
/// share a motif, and a number at the end of a key sets its last note.
Score AnnouncerCue(const QString& key);
