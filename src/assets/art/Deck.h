#pragma once

#include "assets/CardText.h"
#include "assets/art/Portraits.h"

#include <QColor>

#include <optional>

/// Everything that sets one card's face apart.
struct CardFace
{
    CardText text;
    QColor color;
    QString glyph;
    /// Roles are portrayed; other cards show their glyph.
    std::optional<Sitter> sitter;
};

namespace Deck {

CardFace Role(const QString& key);
CardFace LastCard(const QString& key);

} // namespace Deck
