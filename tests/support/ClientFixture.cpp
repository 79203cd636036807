/*
 * Plays the server to a real client: it builds the server's messages, enciphers them with its own
 * key sets and delivers them through the scripted hub. SignIn runs Connect, and EnterMenu runs
 * SignIn, so a test calls just the furthest stage it needs. The records such as gameSettings and
 * account are read when an answer is built, so changes to them must come before that call. What
 * the client sent is read back from the hub's list and opened with the server's keys.
 */
#include "support/ClientFixture.h"

#include "session/Authorization.h"
#include "session/SceneLoader.h"
#include "support/FirstRun.h"
#include "ui/Shell.h"

namespace {

/// Base64 of a key or IV made of one repeated byte.
QString KeyOf(char byte)
{
    // Sixteen bytes become 24 characters of Base64.
    return QString::fromLatin1(QByteArray(16, byte).toBase64());
}

// Each key and IV repeats a different letter, so text enciphered under one set does not open
// properly under another.
const QString kPersonalKey = KeyOf('p');
const QString kPersonalIv = KeyOf('q');
const QString kSystemKey = KeyOf('s');
const QString kSystemIv = KeyOf('t');

/// Every name is somewhere on the internet.
TransportPolicy OnTheInternet()
{
    // Completes at once without a real lookup, so resolving a name needs no network.
    return {.resolve = [](QString) -> Task<QList<QHostAddress>> {
        co_return QList<QHostAddress>{QHostAddress(u"203.0.113.80"_s)};
    }};
}

} // namespace

ClientFixture::ClientFixture(const Voice::BackendFactory& voiceBackends)
    : client({settings, clock, clock, random, platform, http, hub, audioOutput,
              voiceBackends ? voiceBackends : voice.Factory(), OnTheInternet()})
    , gameRoomKey(KeyOf('g'))
    , gameRoomIv(KeyOf('h'))
{
    // The tutorials stay out of the way of the tests of other screens; the referral prompt is left to each test.
    SkipFirstRun(services.preferences, false);
    // The Personal set has to be first, because the next line uses it to encipher the System pair.
    m_serverKeys.SetPersonal(kPersonalKey, kPersonalIv);
    m_serverKeys.SetSystem(Personal(kSystemKey), Personal(kSystemIv));
    m_serverKeys.SetGameRoom(gameRoomKey, gameRoomIv);
    http.Serve(u"/Configs/"_s, R"({"ApiMode": {"PreferApi": 0, "ApiData": [{"Uri": "https://hub.test"}]}})");

    gameSettings.GameVersion.LatestVersions = {settings.versionCode};

    Classes::Champions champion;
    // This name ties the catalogue to the account below, whose Character and owned champion both
    // carry it.
    champion.NameEN = u"Kaveh"_s;
    champion.NameFA = u"کاوه"_s;
    champion.Gender = u"Male"_s;
    champions = {champion};

    account = Json::Read<Classes::User>(uR"({
        "Id": "account-1", "Tag": "ME", "Uname": "آرش", "Gender": "Male", "AgeYear": 1375, "Character": "Kaveh",
        "Coin": 500, "Gem": 20, "Level": {"Level": 5, "Decimal": 10, "MaxDecimal": 100},
        "Lifes": {"Life": 5, "MaxLife": 5, "LastAutoCharge": "None"},
        "Champions": [{"NameEN": "Kaveh", "State": "Active", "Level": 1,
                       "CollectedThemes": [{"Name": "Default", "Status": "Enable"}]}]
    })"_s);
}

ClientFixture::~ClientFixture() = default;

void ClientFixture::Connect()
{
    services.connection.OnConnectButton();
    hub.Accept();
    ReceiveVerdict(Reply(u"LoginWithDid"_s));
    // The verdict delivers the Personal and System sets only. The GameRoom set otherwise arrives
    // with the start of a game, so it is put in by hand for tests that send table messages without
    // one.
    keys.SetGameRoom(gameRoomKey, gameRoomIv);
    player.SetGameSettings(gameSettings);
    ClearSent();
}

void ClientFixture::SignIn()
{
    Connect();
    ReceiveLogin();
    player.RefreshActiveChamp();
    ClearSent();
}

void ClientFixture::EnterMenu()
{
    SignIn();
    services.scenes.LoadMenuFromBridge();
    // No time passes, but work that is due at this instant runs before the test goes on.
    clock.Advance(0ms);
}

void ClientFixture::ReceiveVerdict(const Classes::CallBackResult& verdict)
{
    const QString storage = Personal("https://storage.test/bundles");
    // The client can open nothing until it has the Personal key and IV, so these two travel
    // unenciphered, each behind a three-character prefix.
    QJsonArray arguments{Personal(verdict), Personal(gameSettings), u"k+%"_s + kPersonalKey, u"v+%"_s + kPersonalIv};
    // A refusal stops at the storage address, which makes five arguments. Any other verdict has
    // the System pair at positions 4 and 5 and then three addresses, nine arguments in all.
    if (QStringList{u"Banned"_s, u"PermanentBan"_s, u"Update"_s}.contains(verdict.Result)) {
        arguments << storage;
    } else {
        arguments << Personal(kSystemKey) << Personal(kSystemIv) << storage << Personal("https://images.test/textures/")
                  << Personal("https://images.test/profiles/");
    }
    Receive("ResultCheckServer", arguments);
}

void ClientFixture::ReceiveLogin(const QString& requestType)
{
    Receive("ResultGetUser", {Personal(Reply(u"Logged"_s, requestType)), Personal(account), Personal(catalogues),
                              Personal(shopData), Personal(champions), Personal("{}"), Personal(alliance)});
}

void ClientFixture::Receive(const char* target, const QJsonArray& arguments)
{
    hub.Deliver(QString::fromLatin1(target), arguments);
    clock.Advance(0ms);
}

void ClientFixture::ReceiveGameStart(const char* target, Enums::GameScenarioEnum scenario, const QString& gameId)
{
    // All four go under the System set, since the GameRoom set is what this message delivers and
    // cannot open it.
    Receive(target, {System(gameRoomKey), System(gameRoomIv), System(scenario), System(gameId)});
}

Classes::CallBackResult ClientFixture::Reply(const QString& result, const QString& data, const QString& data2)
{
    Classes::CallBackResult reply;
    reply.Result = result;
    reply.Data = data;
    reply.Data2 = data2;
    return reply;
}

QList<Message> ClientFixture::Sent(const char* method) const
{
    QList<Message> requests;
    for (const ScriptedHub::Request& request : hub.sent) {
        // Messages are opened with the server's keys and not the client's, so a request sealed
        // under a wrong key does not read correctly here.
        if (request.target == QLatin1StringView(method))
            requests.append(Message(request.target, request.arguments, m_serverKeys));
    }
    return requests;
}

QStringList ClientFixture::SentMethods() const
{
    QStringList methods;
    for (const ScriptedHub::Request& request : hub.sent)
        methods.append(request.target);
    return methods;
}

QString ClientFixture::ToastText() const
{
    return services.toasts.IsShowing() ? services.toasts.LastMessage().Text() : QString();
}

QString ClientFixture::PopupTitle() const
{
    return services.errorPopup.IsActive() ? services.errorPopup.Title() : QString();
}

QString ClientFixture::PopupText() const
{
    return services.errorPopup.IsActive() ? services.errorPopup.Details().Text() : QString();
}

QString ClientFixture::ErrorPageTitle() const
{
    return services.errorPanel.IsActive() ? services.errorPanel.Title() : QString();
}
