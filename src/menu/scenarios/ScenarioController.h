#pragma once

#include "ui/layers/PanelManager.h"
#include "wire/records/Scenarios.h"

class UIController;
struct Services;

/// The scenario browser: a banner for each scenario, and the description of the one that was tapped.
class ScenarioController : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(QList<Classes::ScenariosData> banners READ Banners NOTIFY bannersChanged)
    /// The lit banner's place; -1 while there is none.
    Q_PROPERTY(int current READ Current NOTIFY pageChanged)
    /// Follows the lit banner once the description before it has faded.
    Q_PROPERTY(Classes::ScenariosData described READ Described NOTIFY describedChanged)
    /// While the page is built or its description changes. Taps and the back key wait.
    Q_PROPERTY(bool busy READ IsBusy NOTIFY pageChanged)

public:
    explicit ScenarioController(UIController& hub);

    void OpenPanel();
    void ClosePanel(bool silence);
    void OnBackPress() override;
    Q_INVOKABLE void EventChangeScenario(int row);
    /// Asks for the catalogue again once it is five minutes old.
    void RefreshStaleCatalogue();

    const QList<Classes::ScenariosData>& Banners() const { return m_banners; }
    int Current() const { return m_current; }
    const Classes::ScenariosData& Described() const { return m_described; }
    bool IsBusy() const { return m_isBusy; }

signals:
    void bannersChanged();
    void pageChanged();
    void describedChanged();

protected:
    void Dismiss(bool silence) override { ClosePanel(silence); }

private:
    void ResultGetScenariosData(const QList<Classes::ScenariosData>& scenarios);
    Task<> BuildStoredPage();
    Task<> BuildPage(QList<Classes::ScenariosData> scenarios);
    Task<> SetupDescription(int row);
    void CleanPage();
    void SetBusy(bool busy);

    UIController& m_hub;
    Services& m_services;
    QList<Classes::ScenariosData> m_banners;
    Classes::ScenariosData m_described;
    int m_current = -1;
    bool m_isBusy = false;
    std::chrono::milliseconds m_catalogueTime;
    Scope m_page;
    Scope m_cleaner;
};
