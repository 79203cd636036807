/*
 * Keeps screens in drawing order and wraps each change in the begin and end calls that a Qt view
 * needs to follow it. Insert ties a screen to the list through `retired`, and Remove undoes that
 * tie.
 */
#include "ui/layers/ScreenList.h"

void ScreenList::Add(Screen* screen)
{
    // With 3 rows, a new screen goes to row 3 and a listed one to row 2.
    const int listed = m_screens.contains(screen) ? 1 : 0;
    Place(screen, rowCount() - listed);
}

void ScreenList::Place(Screen* screen, int row)
{
    const int from = int(m_screens.indexOf(screen));
    if (from < 0) {
        Insert(row, screen);
        return;
    }
    // Qt counts the destination among the rows as they are before the move.
    if (from != row && beginMoveRows({}, from, from, {}, row > from ? row + 1 : row)) {
        // QList takes the final index: from 0 to 2 is move(0, 2), though Qt's model was told 3.
        m_screens.move(from, row);
        endMoveRows();
    }
}

void ScreenList::Insert(int row, Screen* screen)
{
    beginInsertRows({}, row, row);
    m_screens.insert(row, screen);
    endInsertRows();
    connect(screen, &Screen::retired, this, [this, screen] { Remove(screen); });
}

void ScreenList::Remove(Screen* screen)
{
    const int row = int(m_screens.indexOf(screen));
    if (row < 0)
        return;
    // Otherwise a screen that is added again would be connected twice.
    screen->disconnect(this);
    beginRemoveRows({}, row, row);
    m_screens.removeAt(row);
    endRemoveRows();
}

int ScreenList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_screens.size());
}

QVariant ScreenList::data(const QModelIndex& index, int) const
{
    return QVariant::fromValue(m_screens.value(index.row()));
}

QHash<int, QByteArray> ScreenList::roleNames() const
{
    return {{Qt::UserRole, "entry"}};
}
