/*
 * Finds what is on screen in the tree of Qt Quick items by name, and triggers it without a
 * pointer. Find walks a path one name at a time through FindVisible, and Activate goes ahead only
 * with an item that IsUsable accepts.
 */
#include "ui/kit/NamedItems.h"

#include <QMetaMethod>
#include <QQuickItem>

#include <ranges>

QQuickItem* NamedItems::FindVisible(QQuickItem* root, const std::function<bool(QQuickItem*)>& matches)
{
    if (!root)
        return nullptr;
    const QList<QQuickItem*> children = root->childItems();
    // Siblings of equal z paint in list order, so the last one is the topmost.
    for (QQuickItem* child : children | std::views::reverse) {
        // A hidden or faded item takes its whole subtree out of the search.
        if (!child->isVisible() || qFuzzyIsNull(child->opacity()))
            continue;
        if (matches(child))
            return child;
        if (QQuickItem* found = FindVisible(child, matches))
            return found;
    }
    return nullptr;
}

QQuickItem* NamedItems::Find(QQuickItem* root, const QString& path)
{
    QQuickItem* item = root;
    for (const QString& name : path.split(u'/')) {
        item = FindVisible(item, [&name](QQuickItem* candidate) { return candidate->objectName() == name; });
        if (!item)
            return nullptr;
    }
    return item;
}

bool NamedItems::IsUsable(const QQuickItem* item)
{
    if (!item || !item->isEnabled() || !item->isVisible())
        return false;
    const QVariant interactable = item->property("interactable");
    // An item without the property counts as interactable.
    return !interactable.isValid() || interactable.toBool();
}

bool NamedItems::Activate(QQuickItem* item)
{
    if (!IsUsable(item))
        return false;
    // A button of Qt Quick Templates: click() runs its press, release and clicked as a tap does.
    const QMetaObject* type = item->metaObject();
    if (type->indexOfMethod("click()") >= 0)
        return QMetaObject::invokeMethod(item, "click");
    if (const int clicked = type->indexOfSignal("clicked()"); clicked >= 0)
        return type->method(clicked).invoke(item);
    return false;
}
