/*
 * Takes a connection from the configuration request to the first handshake message.
 * OnConnectButton() closes what was open and starts Connect(), which fetches the configuration,
 * chooses a hub address and opens the channel. The channel's signals then lead to
 * StartHandshake(), the router or OnHubLost(), and failures end in Fail(). Support is a separate
 * exchange guarded by m_isSupportOpen: OpenSupport() sets it, and the answer, the timeout or a
 * closed connection resets it.
 */
#include "session/Authorization.h"

#include "core/Clock.h"
#include "core/Literals.h"
#include "core/Settings.h"
#include "net/Http.h"
#include "net/HubChannel.h"
#include "platform/Platform.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "session/SavedLogin.h"
#include "wire/DeStream.h"
#include "wire/KeySets.h"
#include "wire/Message.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcConnection, "vuskhold.connection", QtInfoMsg)

constexpr int kConfigurationRetries = 20;

// Gives nullopt both for an unsuccessful status and for a body that cannot be read, so Connect()
// has one case to handle and no WireError escapes into the coroutine.
std::optional<Classes::ApiState> ReadConfiguration(const HttpResponse& response)
{
    if (!response.IsSuccess())
        return std::nullopt;
    try {
        return Json::Read<Classes::ApiState>(QString::fromUtf8(response.body));
    } catch (const WireError&) {
        return std::nullopt;
    }
}

} // namespace

Authorization::Authorization(const Parts& parts)
    : m_parts(parts)
{
    HubChannel* hub = &m_parts.hub;
    connect(hub, &HubChannel::redirected, this, [this] { emit progressed(Step::Redirected); });
    connect(hub, &HubChannel::connected, this, &Authorization::StartHandshake);
    connect(hub, &HubChannel::failed, this, &Authorization::OnHubLost);
    connect(hub, &HubChannel::closed, this, [this] { OnHubLost(u"closed by the server"_s); });
    connect(hub, &HubChannel::message, this, [this](const QString& target, const QJsonArray& arguments) {
        m_parts.router.Dispatch(Message(target, arguments, m_parts.keys));
    });
    m_parts.router.On("ResultOpenSupport", *this, [this](const Message& message) { OnSupportAddress(message); });
}

Authorization::~Authorization()
{
    // The hub is only borrowed, so it has to be closed explicitly.
    m_parts.hub.Close();
}

void Authorization::OnConnectButton()
{
    // Drops an attempt still under way, so pressing twice leaves one connection. Listeners get
    // closed() before the first progress step.
    CloseConnection();
    emit progressed(Step::FetchingConfiguration);
    m_connecting.Start(Connect());
}

// The player state changes first, so whoever handles closed() already sees Disconnect.
// m_hubAddress is kept, because a later configuration may ask to stay with it.
void Authorization::CloseConnection()
{
    m_parts.player.SetPlayerState(PlayerInfo::PlayerState::Disconnect);
    m_connecting.Clear();
    m_support.Clear();
    m_supportWait.Clear();
    m_parts.hub.Close();
    m_isSupportOpen = false;
    emit closed();
}

bool Authorization::IsConnected() const
{
    return m_parts.hub.IsConnected();
}

void Authorization::Send(QAnyStringView method, const QJsonArray& arguments)
{
    m_parts.hub.Send(method.toString(), arguments);
}

QString Authorization::Personal(const QString& text) const
{
    return m_parts.keys.Encrypt(text, Utility::Sm::Personal);
}

QString Authorization::GameRoom(const QString& text) const
{
    return m_parts.keys.Encrypt(text, Utility::Sm::GameRoom);
}

void Authorization::SendLogin(QAnyStringView method, Classes::LogRegData request)
{
    // Overwrites whatever the caller put in these three fields; `request` is a copy, so the
    // caller's record is unchanged.
    const DeviceInfo device = m_parts.platform.Device();
    request.Did = device.id;
    request.DeviceModel = device.model;
    request.OperatingSystem = device.operatingSystem;
    Send(method, {PersonalJson(request)});
}

void Authorization::OpenSupport()
{
    // Tested before the flag is set, so a device without a browser gets the sentence on every tap.
    if (const QString lack = m_parts.platform.Lacks(Platform::Service::WebPages); !lack.isEmpty()) {
        emit supportUnavailable(lack);
        return;
    }
    // The exchange returns the old value: the first tap gets false and goes on, a second gets true
    // and stops here.
    if (std::exchange(m_isSupportOpen, true))
        return;
    // An answer that never comes must not hold the button for good, and one that comes late opens nothing: the
    // player has long moved on.
    m_parts.clock.After(m_supportWait, kSupportPatience, [this] { m_isSupportOpen = false; });
    emit supportRequested();
    Send("OpenSupport");
}

Task<> Authorization::Connect()
{
    HttpRequest request(ConfigurationAddress());
    request.retries = kConfigurationRetries;
    const HttpResponse response = co_await m_parts.http.Fetch(request);
    // No answer at all counts as unreachable; an answer that cannot be used counts as refused,
    // below.
    if (!response.IsAnswered()) {
        qCWarning(lcConnection) << "No configuration:" << response.error;
        Fail(Failure::ConfigurationUnreachable);
        co_return;
    }

    const auto configuration = ReadConfiguration(response);
    if (!configuration) {
        qCWarning(lcConnection) << "Unusable configuration, status" << response.status;
        Fail(Failure::ConfigurationRefused);
        co_return;
    }

    // Set before the maintenance check, so it applies even when no hub is opened.
    m_parts.player.SetTrialMode(configuration->TrialMode);
    if (configuration->ServerStatus.Maintenance) {
        emit underMaintenance(configuration->ServerStatus.Details);
    } else if (ChooseHub(configuration->ApiMode)) {
        // The configuration names the hub, as a server names where a request goes next.
        m_parts.hub.Open(m_hubAddress, ConfigurationAddress());
        emit progressed(Step::Connecting);
    } else {
        qCWarning(lcConnection) << "The configuration names no server";
        Fail(Failure::ConfigurationRefused);
    }
}

QUrl Authorization::ConfigurationAddress() const
{
    return QUrl(m_parts.settings.server.toString() + u"/Configs/"_s);
}

bool Authorization::ChooseHub(const Classes::ApiMode& mode)
{
    constexpr int kKeepCurrent = -1;
    // With PreferApi -1, an address from an earlier connection is kept, and without one entry 0 is
    // taken. A PreferApi of 2 with two entries is refused, since the valid indexes are 0 and 1.
    if (mode.PreferApi == kKeepCurrent && !m_hubAddress.isEmpty())
        return true;

    const int index = mode.PreferApi == kKeepCurrent ? 0 : mode.PreferApi;
    if (index < 0 || index >= mode.ApiData.size())
        return false;
    m_hubAddress = QUrl(DeStream(mode.ApiData[index].Uri) + m_parts.settings.hubPath);
    return true;
}

void Authorization::StartHandshake()
{
    emit progressed(Step::Connected);

    Classes::LogRegData request;
    request.RequestType = u"CheckServer"_s;
    // Only the device id goes out at this stage; SendLogin() adds the model and operating system.
    request.Did = m_parts.platform.Device().id;
    request.LoginData = SavedLogin::Read(m_parts.store);
    // No key exists yet, so this one record travels as plain Base64.
    Send("CheckServer",
         {Utility::SerializeObject(request, true), m_parts.settings.versionCode, m_parts.settings.appVersion});

    emit progressed(Step::CheckingServer);
}

void Authorization::Fail(Failure failure)
{
    // Closes before reporting, so a listener that reconnects on failed() does not have its new
    // connection torn down.
    CloseConnection();
    emit failed(failure);
}

void Authorization::OnHubLost(const QString& reason)
{
    qCWarning(lcConnection) << "Hub error:" << reason;
    m_parts.platform.LogCrashLine(u"Hub Error: "_s + reason);
    Fail(Failure::HubLost);
}

void Authorization::OnSupportAddress(const Message& message)
{
    // Only the answer to the player's own request opens the browser, and once.
    if (!std::exchange(m_isSupportOpen, false))
        return;
    // Left running, this timer could reset the flag of a later request before its own ten seconds
    // were up.
    m_supportWait.Clear();
    // Encoded so that reserved characters survive in the query: "a+b=" becomes "a%2Bb%3D".
    const QString ticket = QString::fromLatin1(QUrl::toPercentEncoding(message.Raw(1)));
    m_support.Start(OpenSupportPage(QUrl(Utility::DecryptBase64(message.Raw(0)) + u"?d="_s + ticket)));
}

// Takes the address by value, so the coroutine holds its own copy across the wait.
Task<> Authorization::OpenSupportPage(QUrl page)
{
    // The hub names the page as it names any address, so it may not send the browser to this machine or the
    // player's network either.
    const bool admitted = co_await m_parts.policy.Admits(m_hubAddress, page);
    // A page that is not admitted is only logged, while one that fails to open is also reported to
    // the player.
    if (!admitted) {
        qCWarning(lcConnection) << "The support page's address is not secure";
    } else if (!m_parts.platform.OpenWebPage(page)) {
        qCWarning(lcConnection) << "The support page could not be opened";
        emit supportUnavailable(Platform::SentenceFor(Platform::Service::WebPages));
    }
}
