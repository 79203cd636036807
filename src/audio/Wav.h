#pragma once

#include "audio/Clip.h"

/// A clip for a WAV file of 8, 16 or 24-bit PCM or 32-bit float; null for any other file.
/// Only the header is read here.
ClipPtr OpenWav(const QString& path, const QString& name);
