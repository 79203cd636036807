#pragma once

#include <QByteArray>
#include <QString>

/// The pictures that the stand-in serves, as PNG. Each is drawn once, when first asked for, and is the same on every
/// run, so a client keeps its downloaded copy.
namespace Standin::Pictures {

/// A loading page, delivered in a bundle.
inline const QString kSkylineAddress = QStringLiteral("LoadingPages/Skyline");
QByteArray Skyline();

/// An uploaded profile picture.
inline const QString kPortraitName = QStringLiteral("portrait.png");
QByteArray Portrait();

/// A reward's picture, under the texture address.
inline const QString kCoinStackName = QStringLiteral("coin-stack.png");
QByteArray CoinStack();

} // namespace Standin::Pictures
