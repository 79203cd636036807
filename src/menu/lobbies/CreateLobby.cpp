/*
 * Runs the form for a new friendly lobby, from choosing a scenario to sending the request.
 * SetupPanel takes the catalogue, and a choice made by FirstMove or the player goes through
 * EventChangeScenario, which lets SetupLobbySettings fill in modes and limits half a second later.
 * m_isReady is false in between, and CreateLobbyAction does nothing until it is true. That action
 * checks level, payment and settings in this order, then begins the shared request and sends the
 * lobby.
 */
#include "menu/lobbies/CreateLobby.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "menu/scenarios/EntryPrice.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/feedback/ToastController.h"
#include "ui/kit/InputFilter.h"

namespace {
const QString kTooManyPerDay = u"مقدار مجاز چالش هر روز نمی تونه بیشتر از تعداد کل چالش های مجاز باشه"_s;
const QString kDefenceTooLong = u"زمان مجاز دفاعیه نمی تونه بیشتر از زمان مجاز نوبت صحبت باشه"_s;
} // namespace

// The counters take m_services while they are constructed, so it must stay declared before them in
// the class.
CreateLobby::CreateLobby(UIController& hub, Purchase& purchase, PendingRequest& request, QObject* parent)
    : QObject(parent)
    , m_hub(hub)
    , m_purchase(purchase)
    , m_services(hub.services)
    , m_request(request)
    , m_minLevel(m_services, this, u"حداقل سطح لابی نمی تونه بیشتر از سطح خودت باشه"_s)
    , m_totChallenge(m_services, this)
    , m_dayChallenge(m_services, this, kTooManyPerDay)
    , m_talk(m_services, this)
    , m_defence(m_services, this, kDefenceTooLong)
{
    // The day's challenges follow the total, and the defence follows the talk: if the player
    // lowers the total from 6 to 4, a day value of 5 becomes 4. valueChanged is not raised by
    // SetMinMax, so SetupLobbySettings has to pass these maximums itself.
    connect(&m_totChallenge, &CounterInput::valueChanged, &m_dayChallenge, &CounterInput::LimitTo);
    connect(&m_talk, &CounterInput::valueChanged, &m_defence, &CounterInput::LimitTo);
}

bool CreateLobby::MayCreate() const
{
    return m_services.player.u().Level.Level >= m_services.player.GameConfig().RqLvCreateFriendlyLobby;
}

Markup CreateLobby::RequiredLevel() const
{
    return Markup::StringFont(m_services.player.GameConfig().RqLvCreateFriendlyLobby, Markup::Fonts::AlataRegular);
}

void CreateLobby::SetupPanel()
{
    // Puts m_current back to -1, so that FirstMove chooses a scenario again after each setup.
    CleanDestroy();
    m_scenarios = m_services.player.ScenariosData();
    emit scenariosChanged();
}

void CreateLobby::FirstMove()
{
    if (m_current < 0)
        EventChangeScenario(0);
}

void CreateLobby::CleanDestroy()
{
    // Must come first: a setup still waiting would index m_scenarios, which is about to be empty,
    // with -1.
    m_scenarioChange.Clear();
    m_scenarios.clear();
    m_current = -1;
    m_isReady = false;
    m_password.clear();
    emit changed();
    emit scenariosChanged();
}

void CreateLobby::EventChangeScenario(int row)
{
    // Choosing the current row again does not restart the wait or reset the settings.
    if (row == m_current || row < 0 || row >= m_scenarios.size())
        return;
    // The price follows m_current at once, while the settings come only after the wait.
    m_current = row;
    m_isReady = false;
    emit changed();
    // Drops the wait of an earlier choice, so several quick choices lead to one setup, 500 ms
    // after the last.
    m_scenarioChange.Clear();
    m_services.clock.After(m_scenarioChange, 500ms, [this] { SetupLobbySettings(); });
}

void CreateLobby::SetupLobbySettings()
{
    const Classes::FriendlyScenarioData& options = m_scenarios.at(m_current).FriendlyData;
    m_modes = options.ScenarioMode;
    m_mode = 0;
    m_isLocked = false;
    m_password.clear();
    m_hasAgeFilter = false;
    m_minLevel.SetMinMax(1, m_services.player.u().Level.Level);
    m_totChallenge.SetMinMax(options.TotalChallengeRange.Minimum, options.TotalChallengeRange.Maximum);
    // The upper limit is the total's value of this moment, so the total must be set first. With a
    // total of 2 to 6 and a day minimum of 1, the day starts out limited to 1 to 2; raising the
    // total to 4 raises its limit to 4.
    m_dayChallenge.SetMinMax(options.DayChallengeRange.Minimum, m_totChallenge.Value());
    m_talk.SetMinMax(options.TalkTimeRange.Minimum, options.TalkTimeRange.Maximum);
    // Limited by the talk time in the same way, and so set after it.
    m_defence.SetMinMax(options.DefenceTimeRange.Minimum, m_talk.Value());
    m_isReady = true;
    // The captions are announced before the chosen mode, so that the index meets the new list.
    emit modesChanged();
    emit changed();
}

QStringList CreateLobby::Modes() const
{
    QStringList captions;
    for (const Classes::ScenarioMode& mode : m_modes)
        captions.append(mode.ModeFa);
    return captions;
}

void CreateLobby::SelectMode(int row)
{
    if (row == m_mode || row < 0 || row >= m_modes.size())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_mode = row;
    emit changed();
}

void CreateLobby::ToggleLock()
{
    Flip(m_isLocked);
}

void CreateLobby::ToggleAgeFilter()
{
    // While the lobby is locked the filter keeps its state, and that state is still what gets
    // sent.
    if (!m_isLocked)
        Flip(m_hasAgeFilter);
}

void CreateLobby::Flip(bool& option)
{
    m_services.sounds.PlaySound(DataSound::ButtonSwitch);
    option = !option;
    emit changed();
}

void CreateLobby::SetPassword(const QString& typed)
{
    m_password = InputFilter::CleanInput(typed, InputFilter::Digits);
    // Raised even when the cleaned text equals the old one, so an input that shows a rejected
    // character can return to the stored digits.
    emit changed();
}

// Gives the first objection only. The check for a mode also guards the m_modes.at() call in
// CreateLobbyAction.
QString CreateLobby::Objection() const
{
    if (m_modes.isEmpty())
        return u"حالت بازی را انتخاب نکردی"_s;
    // The counters' limits do not rule this out: SetMinMax starts at the minimum even if the
    // maximum is lower, so a day minimum of 3 with a total of 2 arrives here as 3 against 2.
    if (m_totChallenge.Value() < m_dayChallenge.Value())
        return kTooManyPerDay;
    if (m_talk.Value() < m_defence.Value())
        return kDefenceTooLong;
    if (m_isLocked && m_password.isEmpty())
        return u"رمز عبور لابی را انتخاب کنید"_s;
    return {};
}

void CreateLobby::CreateLobbyAction()
{
    // Besides stopping a second click, this makes sure that m_current is a valid row, since
    // m_isReady is set only after a scenario has been set up.
    if (!m_isReady || m_request.IsPending())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    if (!MayCreate()) {
        m_services.toasts.AddToast(ToastController::Type::Warning,
                                   u"وقتی به سطح "_s + RequiredLevel() + u" می تونی لابی درست کنی!"_s);
        return;
    }
    if (!EnsureCanPay(m_purchase, m_services.player.u(), Price()))
        return;
    if (const QString objection = Objection(); !objection.isEmpty()) {
        m_services.toasts.AddToast(ToastController::Type::Warning, objection);
        return;
    }

    const Classes::CreatorLobbyData lobby{.ScenarioNameEn = m_scenarios.at(m_current).NameEn,
                                          .ScenarioModeEn = m_modes.at(m_mode).ModeEn,
                                          .LockMode = m_isLocked,
                                          // A null text would travel as null.
                                          .LobbyPassword = m_password.isEmpty() ? u""_s : m_password,
                                          .AgeFilter = m_hasAgeFilter,
                                          .MinimumLevel = m_minLevel.Value(),
                                          .TotChallenges = m_totChallenge.Value(),
                                          .DayChallenges = m_dayChallenge.Value(),
                                          .TalkTime = m_talk.Value(),
                                          .DefenceTime = m_defence.Value()};
    // Begun before sending, so that a further click finds the request pending.
    m_request.Begin();
    m_services.connection.Send("CreateFriendlyLobby", {m_services.connection.PersonalJson(lobby)});
}
