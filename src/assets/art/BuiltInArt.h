#pragma once

#include <QImage>

#include <functional>

/// The pictures that the client draws itself. docs/assets.md lists their addresses.
namespace BuiltInArt {

/// False when `Draw` has only the fallback for this address.
bool Has(const QString& address);

/// The picture fitted into `size`, or at its natural size when that is empty. Safe on any thread.
/// `downloads` gives the bundles' pictures (or null ones) to compositions that are made of parts.
QImage Draw(const QString& address, QSize size, std::function<QImage(const QString&)> downloads);

} // namespace BuiltInArt
