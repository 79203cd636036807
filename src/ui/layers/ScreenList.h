#pragma once

#include "ui/Screen.h"

#include <QAbstractListModel>

/// Screens in drawing order, for `ScreenStack`. A screen that is destroyed leaves by itself.
class ScreenList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")

public:
    using QAbstractListModel::QAbstractListModel;

    /// Puts the screen on top; one that is already listed keeps its view.
    void Add(Screen* screen);
    /// Puts a screen that is not listed yet at the bottom.
    void AddBeneath(Screen* screen) { Insert(0, screen); }
    /// Puts the screen at `row`, counted as if it were not listed; one that is already listed keeps its view.
    void Place(Screen* screen, int row);
    void Remove(Screen* screen);
    const QList<Screen*>& Screens() const { return m_screens; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void Insert(int row, Screen* screen);

    QList<Screen*> m_screens;
};
