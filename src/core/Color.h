#pragma once

#include <QColor>
#include <QString>

namespace Utility {

/// Reads RRGGBB or RRGGBBAA (alpha last, unlike Qt), with or without "#" or "0x". Invalid for anything else.
QColor HexToColor(QString hex);

} // namespace Utility
