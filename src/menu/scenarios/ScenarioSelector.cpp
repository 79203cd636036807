/*
 * Offers the scenarios that are switched on and queues the player for the chosen one. OpenPanel
 * filters a copy of the stored catalogue and opens only if something is left. SelectedScenario
 * then accepts one choice per opening, checks the price, saves the choice and sends the request.
 * The saved Index also decides which banner ScenarioController lights first.
 */
#include "menu/scenarios/ScenarioSelector.h"

#include "audio/DataSound.h"
#include "core/Literals.h"
#include "core/Preferences.h"
#include "menu/scenarios/EntryPrice.h"
#include "menu/scenarios/ScenarioController.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "ui/feedback/ToastController.h"

namespace {
const QString kChoiceKey = u"Scenario"_s;
}

ScenarioSelector::ScenarioSelector(UIController& hub, ScenarioController& browser, Purchase& purchase)
    : PopupManager(hub.services.layers, ViewAt(u"menu/scenarios/ScenarioSelectorView.qml"))
    , m_hub(hub)
    , m_browser(browser)
    , m_purchase(purchase)
{
    hub.Register(MenuScreen::ScenarioSelector, std::bind_front(&ScenarioSelector::OpenPanel, this), this);
}

int ScenarioSelector::LastChoice(const Preferences& preferences)
{
    // Before any choice has been saved, MaskOfTruth is the answer.
    return preferences.GetInt(kChoiceKey, static_cast<int>(Enums::GameScenarioEnum::MaskOfTruth));
}

void ScenarioSelector::OpenPanel()
{
    m_browser.RefreshStaleCatalogue();
    // Only OpenPanel changes this copy, so the rows on screen keep their meaning if a new
    // catalogue arrives while the popup is open.
    m_scenarios = m_hub.services.player.ScenariosData();
    m_scenarios.removeIf([](const Classes::ScenariosData& scenario) { return !scenario.ScenarioState.State; });
    emit scenariosChanged();

    if (m_scenarios.isEmpty()) {
        m_hub.services.toasts.AddToast(ToastController::Type::Warning,
                                       u"به نظر میاد لیست سناریو های بازی امتیازی خالیه!"_s);
        return;
    }
    m_hasChosen = false;
    Open();
}

void ScenarioSelector::SelectedScenario(int row)
{
    if (!IsOpen() || m_hasChosen || row < 0 || row >= m_scenarios.size())
        return;
    // Set before the price check, so a second tap during this opening does nothing, even if the
    // first could not be paid.
    m_hasChosen = true;

    const Classes::ScenariosData& scenario = m_scenarios.at(row);
    if (EnsureCanPay(m_purchase, m_hub.services.player.u(), scenario.Prize)) {
        m_hub.services.sounds.PlaySound(DataSound::ButtonClick);
        m_hub.services.preferences.SetInt(kChoiceKey, scenario.Index);
        m_hub.services.connection.Send("JoinQueue", {scenario.Index});
    }
    // Closes in either case; without the means to pay, nothing has been saved or sent.
    Close(true);
}
