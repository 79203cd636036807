#pragma once

#include <QList>
#include <QPoint>

/// Where the cards of a deal lie, measured from the middle of the card table with y upwards.
namespace CardLayout {

/// One place for each card; none for a count outside 1 to 12.
QList<QPoint> Places(int count);

/// Where the cards lie before they are spread.
QPoint Pile(int count);

} // namespace CardLayout
