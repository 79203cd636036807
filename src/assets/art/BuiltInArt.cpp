#include "assets/art/BuiltInArt.h"

#include "assets/Icons.h"
#include "assets/Pictures.h"

bool BuiltInArt::Has(const QString&)
{
    return false;
}

QImage BuiltInArt::Draw(const QString&, QSize size)
{
    return Icons::Render(QStringLiteral("star"), FitSize({256, 256}, size).width(), QColor(0xF4D487));
}
