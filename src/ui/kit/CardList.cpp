/*
 * Edits the shown rows in place to match a new list and announces each change, so that a view can
 * keep its delegates. Rows are matched by key.
 */
#include "ui/kit/CardList.h"

void CardList::Assign(const QList<Row>& rows, Entrance entrance)
{
    // Backwards, so that a removal does not shift the places still to be visited.
    for (int place = rowCount() - 1; place >= 0; --place) {
        if (std::ranges::find(rows, m_rows.at(place).key, &Row::key) == rows.end())
            Remove(place);
    }
    for (int place = 0; place < rows.size(); ++place) {
        const Row& row = rows.at(place);
        // From A B C to C A B: C is inserted at place 0, giving C A B C, then A and B match, and
        // the old C at the end is trimmed below.
        if (place == m_rows.size() || m_rows.at(place).key != row.key) {
            beginInsertRows({}, place, place);
            // The entrance decides whether the row fades; the incoming row's own `fades` is not
            // read.
            m_rows.insert(place, {row.key, row.card, entrance == Entrance::Fade});
            endInsertRows();
        } else if (m_rows.at(place).card != row.card) {
            m_rows[place].card = row.card;
            emit dataChanged(index(place), index(place), {Qt::UserRole});
        }
    }
    // A row that moved up has left its old self behind.
    while (m_rows.size() > rows.size())
        Remove(rowCount() - 1);
}

void CardList::Settle()
{
    for (int place = 0; place < rowCount(); ++place) {
        if (std::exchange(m_rows[place].fades, false))
            emit dataChanged(index(place), index(place), {kFades});
    }
}

void CardList::Remove(int place)
{
    beginRemoveRows({}, place, place);
    m_rows.removeAt(place);
    endRemoveRows();
}

int CardList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CardList::data(const QModelIndex& index, int role) const
{
    if (role == kFades)
        return m_rows.value(index.row()).fades;
    return role == Qt::UserRole ? m_rows.value(index.row()).card : QVariant();
}

QHash<int, QByteArray> CardList::roleNames() const
{
    return {{Qt::UserRole, "card"}, {kFades, "fades"}};
}
