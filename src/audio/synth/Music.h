#pragma once

#include "audio/synth/Synth.h"

#include <QStringList>

#include <optional>

/// The addresses of the built-in tracks.
QStringList MusicAddresses();

/// The built-in track at `address`, arranged for a small night-club band.
std::optional<Score> MusicScore(const QString& address);
