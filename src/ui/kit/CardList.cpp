#include "ui/kit/CardList.h"

void CardList::Assign(const QList<Row>& rows)
{
    for (int place = rowCount() - 1; place >= 0; --place) {
        if (std::ranges::find(rows, m_rows.at(place).key, &Row::key) == rows.end())
            Remove(place);
    }
    for (int place = 0; place < rows.size(); ++place) {
        const Row& row = rows.at(place);
        if (place == m_rows.size() || m_rows.at(place).key != row.key) {
            beginInsertRows({}, place, place);
            m_rows.insert(place, row);
            endInsertRows();
        } else if (m_rows.at(place).card != row.card) {
            m_rows[place] = row;
            emit dataChanged(index(place), index(place));
        }
    }
    // A row that moved up has left its old self behind.
    while (m_rows.size() > rows.size())
        Remove(rowCount() - 1);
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
    return role == Qt::UserRole ? m_rows.value(index.row()).card : QVariant();
}

QHash<int, QByteArray> CardList::roleNames() const
{
    return {{Qt::UserRole, "card"}};
}
