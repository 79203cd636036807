/*
 * Runs the start-up scene from connecting to the request for bundles. Two server answers drive it:
 * the server check, whose flow replays the steps, passes the version gate and then logs in by
 * itself or gives the buttons, and the login answer, which finishes the login or restores the
 * buttons. Their flows share m_flow, where a restart replaces the running one and a closed
 * connection clears it. m_footer also decides what the player can do, since the forms open only
 * while the buttons show.
 */
#include "menu/startup/LobbyBridgePanel.h"

#include "assets/Art.h"
#include "assets/BundleStore.h"
#include "core/Await.h"
#include "core/Clock.h"
#include "core/Settings.h"
#include "menu/startup/LoginRefusal.h"
#include "menu/startup/StartupNotices.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "session/SavedLogin.h"
#include "session/SessionRows.h"
#include "ui/Services.h"
#include "wire/Message.h"
#include "wire/records/Reply.h"

using Step = Authorization::Step;

namespace {

constexpr auto kSplashTime = 2s;
constexpr auto kBeat = 500ms;

// Live progress and the later replay both draw through here. The configuration step jumps to
// empty; the others glide, Connecting to 0.1, Redirected to 0.2, Connected to 0.4 and
// CheckingServer to 0.5.
void ShowStep(LoadingBar& bar, Step step)
{
    switch (step) {
    case Step::FetchingConfiguration:
        return bar.FirstInItBundleBar(u"برقراری ارتباط"_s, 0);
    case Step::Connecting:
    case Step::Redirected:
        return bar.InitLoadingBar(u"در حال اتصال"_s, step == Step::Connecting ? 1 : 2);
    case Step::Connected:
        return bar.InitLoadingBar(u"احراز هویت"_s, 4);
    case Step::CheckingServer:
        return bar.InitLoadingBar(u"در حال بررسی اطلاعات"_s, 5);
    }
}

} // namespace

LobbyBridgePanel::LobbyBridgePanel(Services& services)
    : Screen(ViewAt(u"menu/startup/LobbyBridgeView.qml"))
    , m_services(services)
    , m_loginForm(services)
    , m_registerForm(services)
    , m_bundleCheck(services, m_bar)
{
    services.router.On("ResultCheckServer", *this, [this](const Message& message) { OnCheckServer(message); });
    services.router.On("ResultGetUser", *this,
                       [this](const Message& message) { ResultGetUser(message.Personal<Classes::CallBackResult>(0)); });
    connect(&m_registerForm, &RegisterForm::submitted, this, [this] { SetFooter(Footer::Bar); });
    FollowConnection();
}

void LobbyBridgePanel::StartGame()
{
    // Splash time and connecting run side by side; ReplayConnectionSteps waits for this changed
    // signal before it moves on.
    m_services.clock.After(m_splashTimer, kSplashTime, [this] {
        m_isSplashShown = false;
        emit changed();
    });
    m_services.connection.OnConnectButton();
}

void LobbyBridgePanel::OpenSupport()
{
    m_services.connection.OpenSupport();
}

QString LobbyBridgePanel::VersionText() const
{
    return u"Version: ["_s + m_services.settings.appVersion + u"]"_s;
}

void LobbyBridgePanel::FollowConnection()
{
    const Authorization* connection = &m_services.connection;
    connect(connection, &Authorization::progressed, this, [this](Step step) { ShowStep(m_bar, step); });
    connect(connection, &Authorization::closed, this, [this] { m_flow.Clear(); });
    connect(connection, &Authorization::underMaintenance, this, [this](const QString& end) {
        SetFooter(Footer::Empty);
        auto notice = StartupNotices::Maintenance(m_services, end, u" دقیقه بعد می باشد"_s);
        notice.isSilence = true;
        m_services.errorPopup.Insist(notice);
    });
}

void LobbyBridgePanel::OnCheckServer(const Message& message)
{
    const auto verdict = message.Personal<Classes::CallBackResult>(0);
    const auto settings = message.Personal<Classes::GameSettingsClass>(1);
    // A refusal carries the storage address in field 4, other verdicts in field 6.
    m_services.bundles.SetStorageAddress(message.Personal(SessionRows::IsRefusal(verdict.Result) ? 4 : 6),
                                         m_services.connection.HubAddress());
    if (!m_services.bundles.File(settings.ActiveLoadingPage).isEmpty()) {
        m_loadingPage = Art::Asset(settings.ActiveLoadingPage);
        emit changed();
    }

    // At once, or a server that hangs up behind its refusal would have it replaced by the connection-error page.
    if (StartupNotices::ForVerdict(m_services, verdict, settings))
        m_services.connection.CloseConnection();
    // Comes after the close, because the closed handler clears m_flow and could drop a flow
    // started earlier.
    m_flow.Restart(ResultCheckServer(verdict, settings));
}

// Both records are taken by value, because the flow outlives the handler's locals once it waits.
Task<> LobbyBridgePanel::ResultCheckServer(Classes::CallBackResult verdict, Classes::GameSettingsClass settings)
{
    co_await ReplayConnectionSteps();
    const Answers::ServerCheck word = Words::Of<Answers::ServerCheck>(verdict.Result);
    const bool mayGoOn = co_await PassVersionGate(settings, word == Answers::ServerCheck::Update);
    if (!mayGoOn)
        co_return;

    // Looked up again so that the notice shows after the replay; OnCheckServer used it just to
    // decide on closing.
    if (const auto notice = StartupNotices::ForVerdict(m_services, verdict, settings)) {
        SetFooter(Footer::Empty);
        m_services.errorPopup.Insist(*notice);
        co_return;
    }

    m_services.player.SetGameSettings(settings);
    m_services.player.SetToday(verdict.Data3);
    // Also for an automatic login, which may fail and bring the forms after all.
    m_loginForm.SetTextRoles(settings.Roles);
    m_registerForm.SetTextRoles(settings.Roles);

    if (word == Answers::ServerCheck::LogOrReg) {
        SavedLogin::Forget(m_services.store);
        co_await RestoreButtons();
    } else if (word == Answers::ServerCheck::AutoLoginWithPp || word == Answers::ServerCheck::LoginWithDid) {
        StartLogin(word);
    }
}

// The real steps usually pass unseen behind the splash.
Task<> LobbyBridgePanel::ReplayConnectionSteps()
{
    ShowStep(m_bar, Step::FetchingConfiguration);
    const auto isSplashGone = [this] { return !m_isSplashShown; };
    co_await Until(this, &LobbyBridgePanel::changed, isSplashGone);

    // Three beats of 500 ms take 1.5 seconds and move the bar from 0 to 0.2, 0.4 and 0.5.
    static constexpr Step kSteps[] = {Step::Redirected, Step::Connected, Step::CheckingServer};
    for (const Step step : kSteps) {
        ShowStep(m_bar, step);
        co_await m_services.clock.Wait(kBeat);
    }
}

// Gives false for a refused version, which ends the server check. An outdated one is offered the
// update, unless the update is forced: then the offer is skipped and the caller goes on to the
// verdict's own notice.
Task<bool> LobbyBridgePanel::PassVersionGate(Classes::GameSettingsClass settings, bool isUpdateForced)
{
    using StartupNotices::VersionState;
    const VersionState state = StartupNotices::CheckVersion(settings.GameVersion, m_services.settings.versionCode);
    if (state == VersionState::Refused) {
        m_services.errorPopup.Insist(StartupNotices::InvalidVersion(m_services));
        co_return false;
    }
    if (state == VersionState::Outdated && !isUpdateForced) {
        const Completion<> declined;
        auto offer = StartupNotices::OptionalUpdate(m_services, settings);
        // Only declining sets this, so a player who takes the update leaves the flow waiting here.
        offer.cancelAction = [declined] { declined.Set(); };
        m_services.errorPopup.Insist(offer);
        co_await declined.Wait();
    }
    co_return true;
}

void LobbyBridgePanel::StartLogin(Answers::ServerCheck verdict)
{
    m_bar.InitLoadingBar(u"در حال ورود به اکانت"_s, 8);
    Classes::LogRegData request;
    // The server's own word goes back as the request type; the saved login is added for
    // AutoLoginWithPp alone.
    request.RequestType = Words::Text(verdict);
    if (verdict == Answers::ServerCheck::AutoLoginWithPp)
        request.LoginData = SavedLogin::Read(m_services.store);
    m_services.connection.SendLogin("CheckPlayers", request);
}

void LobbyBridgePanel::ResultGetUser(const Classes::CallBackResult& answer)
{
    if (Words::Of<Answers::Login>(answer.Result) == Answers::Login::Logged) {
        m_isSupportShown = true;
        emit changed();
        m_flow.Restart(FinishLogin(Words::Of<Answers::LoginWay>(answer.Data)));
        return;
    }

    // Whatever the word, the player gets the form and the buttons back.
    m_loginForm.RefreshOtpView();
    using LoginRefusal::Remedy;
    const auto row = LoginRefusal::Table().Find(answer.Result);
    // A word missing from the table gets the default remedy and no toast.
    const Remedy remedy = row ? row->effect : Remedy{};
    // A saved login that no longer holds is told once the buttons are back; every other word at once.
    const bool toldAfter = remedy == Remedy::ForgetSavedLogin && m_footer != Footer::Buttons;
    // During an automatic login the footer is the bar, so a lapsed saved login is told by
    // RestoreButtons; with the buttons already up it is told here.
    if (row && !toldAfter && !row->text.IsEmpty())
        m_services.toasts.AddToast(row->type, row->text, row->seconds);
    if (remedy == Remedy::CloseForm)
        m_loginForm.Close(true);
    else if (remedy == Remedy::AskPhoneAgain)
        m_loginForm.BackToPhone();
    else if (remedy == Remedy::ForgetSavedLogin)
        SavedLogin::Forget(m_services.store);
    // A login by code leaves the buttons up, so there is nothing to restore; registration and
    // automatic login run with the bar.
    if (m_footer != Footer::Buttons) {
        std::optional<ResultRow<Remedy>> then;
        if (toldAfter)
            then = row;
        m_flow.Restart(RestoreButtons(then));
    }
}

Task<> LobbyBridgePanel::FinishLogin(Answers::LoginWay way)
{
    if (way == Answers::LoginWay::Unknown)
        co_return;
    const bool isByCode = way == Answers::LoginWay::LoginWithOtp;
    const bool isByPhone = isByCode || way == Answers::LoginWay::AutoLoginWithPp;
    const bool isNewAccount = way == Answers::LoginWay::Register;

    PlayerInfo& player = m_services.player;
    // A code or a saved phone login counts as phone mode; the remaining ways, a new account
    // included, count as device mode.
    player.SetLoginMode(isByPhone ? PlayerInfo::LoginMode::PhoneNumber : PlayerInfo::LoginMode::Device);
    if (isByCode) {
        // Kept for a later start, where AutoLoginWithPp reads it back.
        SavedLogin::Write(m_services.store, player.u().Phone, player.u().Password);
        // The footer stays empty until the form has gone, and the bar comes up after that.
        SetFooter(Footer::Empty);
        m_loginForm.Close(true);
        const auto isFormGone = [this] { return !m_loginForm.IsShown(); };
        co_await Until(&m_loginForm, &Layer::stateChanged, isFormGone);
        SetFooter(Footer::Bar);
        co_await m_services.clock.Wait(kBeat);
    }

    m_bar.InitLoadingBar(isNewAccount ? u"حساب جدید ساخته شد"_s : u"ورود به اکانت موفقیت آمیز"_s, 10);
    // The glide to full takes 500 ms, so the full bar stands for another half second before the
    // bundles are requested.
    co_await m_services.clock.Wait(1s);
    m_bundleCheck.Request();
}

Task<> LobbyBridgePanel::RestoreButtons(std::optional<ResultRow<LoginRefusal::Remedy>> then)
{
    SetFooter(Footer::Empty);
    co_await m_services.clock.Wait(kBeat);
    // Set while the footer is empty, so the bar next shows heading for 0.5 and not at the login's
    // 0.8.
    ShowStep(m_bar, Step::CheckingServer);
    SetFooter(Footer::Buttons);
    if (then)
        m_services.toasts.AddToast(then->type, then->text, then->seconds);
}

void LobbyBridgePanel::OpenForm(SignInForm& form)
{
    // Taps are dropped while the footer shows something else or a form is up, so one form cannot
    // open over the other.
    if (m_footer == Footer::Buttons && !m_loginForm.IsShown() && !m_registerForm.IsShown())
        form.Open();
}

void LobbyBridgePanel::SetFooter(Footer footer)
{
    m_footer = footer;
    emit changed();
}
