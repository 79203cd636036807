/*
 * Declares a card whose title and details change together under one signal, and which leaves by
 * itself after kReadingTime or earlier through CloseButton.
 */
#pragma once

#include "core/Markup.h"
#include "table/hud/TablePanel.h"

class LayerStack;
class TableModels;

/// The card that explains a step of the chaos for a few seconds.
class PanelChaosInfo : public TablePanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(Markup details READ Details NOTIFY changed)

public:
    static constexpr std::chrono::milliseconds kReadingTime{4000};

    PanelChaosInfo(TableModels& table, LayerStack& layers);

    const QString& Title() const { return m_title; }
    const Markup& Details() const { return m_details; }

    void ShowCiPanel(const QString& title, const Markup& details);
    // Also answers the back action on an empty layer stack, so it does nothing, not even a sound,
    // while the card is closed.
    Q_INVOKABLE void CloseButton();

signals:
    void changed();

private:
    TableModels& m_table;
    QString m_title;
    Markup m_details;
    Scope m_timer;
};
