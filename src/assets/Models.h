#pragma once

#include <QString>

/// True when the glTF 2 model in the file names nothing outside itself, so that the loader opens no other file: every
/// address in it is a `data:` one, a binary model's buffer may be its own chunk, and each picture is a PNG or a JPEG.
/// A text model is read whole, so one larger than `kLargestModelText` is refused.
bool IsSelfContainedModel(const QString& path);

inline constexpr qint64 kLargestModelText = 16 * 1024 * 1024;
