/*
 * Runs the scenario browser's page from the stored catalogue or from a fresh one sent by the
 * server. Opening builds the page if no banners are kept, then requests the catalogue if it is
 * old; the answer is stored, and rebuilds an open page or empties a closed one. Builds and
 * description changes run in m_page, where a new one replaces the last, and m_isBusy holds off
 * taps and the back key meanwhile.
 */
#include "menu/scenarios/ScenarioController.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Preferences.h"
#include "menu/scenarios/ScenarioSelector.h"
#include "menu/shell/UIController.h"
#include "platform/Platform.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "wire/Message.h"

namespace {
constexpr auto kFade = 500ms;
constexpr auto kPageKeptFor = 10s;
constexpr auto kCatalogueFreshFor = 5min;
const QString kEvent = u"scenario_panel"_s;
} // namespace

ScenarioController::ScenarioController(UIController& hub)
    : PanelManager(hub.services.layers, ViewAt(u"menu/scenarios/ScenarioBrowserView.qml"))
    , m_hub(hub)
    , m_services(hub.services)
    , m_catalogueTime(m_services.clock.Elapsed())
{
    hub.Register(MenuScreen::Scenarios, std::bind_front(&ScenarioController::OpenPanel, this), this);
    m_services.router.On("ResultGetScenariosData", *this, [this](const Message& message) {
        ResultGetScenariosData(message.Personal<QList<Classes::ScenariosData>>(0));
    });
}

void ScenarioController::OpenPanel()
{
    // Calls off the cleaning that ClosePanel scheduled, so a panel reopened within ten seconds
    // still has its banners and skips the build.
    m_cleaner.Clear();
    if (m_banners.isEmpty())
        m_page.Restart(BuildStoredPage());
    Open();
    RefreshStaleCatalogue();
    m_services.platform.LogEvent(kEvent, {{u"type"_s, u"open"_s}});
}

void ScenarioController::OnBackPress()
{
    if (!m_isBusy)
        ClosePanel(false);
}

void ScenarioController::ClosePanel(bool silence)
{
    if (!IsOpen())
        return;
    m_services.clock.After(m_cleaner, kPageKeptFor, [this] { CleanPage(); });
    CloseFullScreenWithOutScale(silence);
    m_services.platform.LogEvent(kEvent, {{u"type"_s, u"close"_s}});
}

void ScenarioController::EventChangeScenario(int row)
{
    if (m_isBusy || row == m_current || row < 0 || row >= m_banners.size())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_page.Restart(SetupDescription(row));
}

void ScenarioController::RefreshStaleCatalogue()
{
    // Sending leaves m_catalogueTime alone. Only an answer renews it, so an unanswered request is
    // repeated at the next call.
    if (m_services.clock.Elapsed() - m_catalogueTime >= kCatalogueFreshFor)
        m_services.connection.Send("GetScenariosData");
}

void ScenarioController::ResultGetScenariosData(const QList<Classes::ScenariosData>& scenarios)
{
    m_services.player.SetScenariosData(scenarios);
    m_catalogueTime = m_services.clock.Elapsed();
    if (IsOpen())
        m_page.Restart(BuildPage(scenarios));
    else
        CleanPage();
}

Task<> ScenarioController::BuildStoredPage()
{
    // Set before the first wait, so that taps are already ignored during the fade;
    // SetupDescription lifts it at the end.
    SetBusy(true);
    co_await m_services.clock.Wait(kFade);
    co_await BuildPage(m_services.player.ScenariosData());
}

// Takes the list by value, because a reference could dangle once the caller has returned and the
// coroutine goes on.
Task<> ScenarioController::BuildPage(QList<Classes::ScenariosData> scenarios)
{
    m_banners = std::move(scenarios);
    emit bannersChanged();

    const int lastChoice = ScenarioSelector::LastChoice(m_services.preferences);
    const auto chosen = std::ranges::find(m_banners, lastChoice, &Classes::ScenariosData::Index);
    const int fallback = m_banners.isEmpty() ? -1 : 0;
    // The saved choice is an Index, not a row. With indexes 4, 7 and 9 and a last choice of 7, row
    // 1 is lit; an index not in the list gives row 0, and an empty list gives -1.
    co_await SetupDescription(chosen == m_banners.end() ? fallback : int(chosen - m_banners.begin()));

    // Asked again after the fade, during which the panel may have been closed.
    if (IsOpen())
        m_hub.StartTutorial(UIController::Tutorial::Scenarios);
}

Task<> ScenarioController::SetupDescription(int row)
{
    // Set before SetBusy, whose pageChanged announces the lit banner as well.
    m_current = row;
    SetBusy(true);
    co_await m_services.clock.Wait(kFade);
    // Row -1 yields a default-constructed record, so an empty catalogue gets an empty description.
    m_described = m_banners.value(row);
    emit describedChanged();
    SetBusy(false);
}

void ScenarioController::CleanPage()
{
    // Dropped first, so that no running build fills the page again. The dropped task no longer
    // lifts the busy flag, hence the SetBusy below.
    m_page.Clear();
    m_banners.clear();
    m_current = -1;
    emit bannersChanged();
    SetBusy(false);
}

void ScenarioController::SetBusy(bool busy)
{
    m_isBusy = busy;
    emit pageChanged();
}
