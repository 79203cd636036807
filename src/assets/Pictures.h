#pragma once

#include <QImage>

/// `natural` scaled to fit `requested`, either side of which may be 0 for "any".
QSize FitSize(QSize natural, QSize requested);

/// Decodes a PNG or JPEG from outside, no larger than `requested`. Null for anything else.
QImage DecodePicture(const QByteArray& bytes, QSize requested);
