#pragma once

#include "ui/layers/PopupManager.h"

class LayerStack;
class TableModels;

/// A dialog over the table that the back key closes. It goes for good with the table's controls.
class TablePopup : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")

protected:
    TablePopup(TableModels& table, LayerStack& layers, QStringView viewPath);

    /// Unlike Open, it takes back a close that is under way.
    void Show(bool silence);

    TableModels& m_table;
};
