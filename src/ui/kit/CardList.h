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
    };

    using QAbstractListModel::QAbstractListModel;

    void Assign(const QList<Row>& rows);
    const QList<Row>& Rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void Remove(int place);

    QList<Row> m_rows;
};
