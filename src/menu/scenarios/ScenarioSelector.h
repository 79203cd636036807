#pragma once

#include "ui/layers/PopupManager.h"
#include "wire/records/Scenarios.h"

class Preferences;
class Purchase;
class ScenarioController;
class UIController;

/// The popup behind the play button: the choice of a scenario puts the player in its ranked queue.
class ScenarioSelector : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(QList<Classes::ScenariosData> scenarios READ Scenarios NOTIFY scenariosChanged)

public:
    /// The browser's catalogue is the one the picker offers.
    ScenarioSelector(UIController& hub, ScenarioController& browser, Purchase& purchase);

    /// The `Index` of the scenario that the player queued for last.
    static int LastChoice(const Preferences& preferences);

    void OpenPanel();
    /// `row` is a place in Scenarios().
    Q_INVOKABLE void SelectedScenario(int row);

    const QList<Classes::ScenariosData>& Scenarios() const { return m_scenarios; }

signals:
    void scenariosChanged();

private:
    UIController& m_hub;
    ScenarioController& m_browser;
    Purchase& m_purchase;
    QList<Classes::ScenariosData> m_scenarios;
    bool m_hasChosen = false;
};
