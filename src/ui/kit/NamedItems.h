#pragma once

#include <QString>

#include <functional>

class QQuickItem;

/// The items that a player can see, found by their `objectName`: the journeys tap them, and the tutorials point
/// at them. Only what is visible and not faded out counts, and the topmost of two of one name wins.
namespace NamedItems {

/// The first visible item beneath `root` that matches, topmost first.
QQuickItem* FindVisible(QQuickItem* root, const std::function<bool(QQuickItem*)>& matches);

/// "shop/shop.buy": each name is looked for beneath the item found for the one before it.
QQuickItem* Find(QQuickItem* root, const QString& path);

/// Shown, enabled, and, for a button, interactable: a tap on it would be heeded.
bool IsUsable(const QQuickItem* item);

/// What a tap on the item does, without a pointer: false when it is not usable or takes no taps.
bool Activate(QQuickItem* item);

} // namespace NamedItems
