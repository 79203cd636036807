#pragma once

#include "assets/ChampionLook.h"

#include <QByteArrayList>
#include <QRectF>

class Canvas;

/// A person to portray: a look, and further layers of assets/art/portrait.svg on top of it.
struct Sitter
{
    ChampionLook look;
    QByteArrayList props;
};

namespace Portraits {

/// Head and shoulders in a 5:6 rectangle, with nothing behind.
void Bust(Canvas& canvas, const Sitter& sitter, const QRectF& rect);

/// "<champion>_<theme>", with nothing behind.
void HalfBody(Canvas& canvas, const QString& name);
void ChampionCard(Canvas& canvas, const QString& name);
/// "normal_male_3" and the like; a masked stranger for any other name.
void Avatar(Canvas& canvas, const QString& name);

} // namespace Portraits
