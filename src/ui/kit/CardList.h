#pragma once

#include <QAbstractListModel>
#include <QtQmlIntegration/qqmlintegration.h>

/// The cards of a list that changes while it is shown. A view keeps its place and its delegates across Assign().
class CardList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen's model")

public:
    struct Row
    {
        QString key;
        /// The delegate's `card`.
        QVariant card;
        /// The delegate's `fades`: the row came with a list's answer, whose first cards fade in.
        bool fades = false;
    };
    /// How the rows that an Assign() adds come in: a list's answer fades its first cards in (a CardCell's
    /// `staggered`), a row added to a list on show appears at once.
    enum class Entrance { AtOnce, Fade };

    using QAbstractListModel::QAbstractListModel;

    void Assign(const QList<Row>& rows, Entrance entrance = Entrance::AtOnce);
    /// The rows have come in: a view made for them again shows them at once.
    void Settle();
    const QList<Row>& Rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    static constexpr int kFades = Qt::UserRole + 1;

    void Remove(int place);

    QList<Row> m_rows;
};
