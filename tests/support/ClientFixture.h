#pragma once

#include "app/Client.h"
#include "audio/AudioOutput.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "session/PlayerInfo.h"
#include "support/FakePlatform.h"
#include "support/FakeVoice.h"
#include "support/ScriptedTransport.h"
#include "support/Testing.h"
#include "wire/Message.h"
#include "wire/records/Reply.h"

#include <QTemporaryDir>

/// A real client without a window, on a clock that the test steps, with the test as its server.
///
///     SignIn();
///     Receive("ResultJoinQueue", {Personal(Reply(u"Joined"_s))});
///     clock.Advance(5s);
///     EXPECT_EQ(Sent("LeaveQueue").size(), 1);
class ClientFixture : public testing::Test
{
protected:
    /// Voice runs on `voice` unless other back-ends are given.
    explicit ClientFixture(const Voice::BackendFactory& voiceBackends = {});
    ~ClientFixture() override;

    /// Connects and delivers the key sets (the GameRoom set too), without any scene. Forgets the requests so far.
    void Connect();
    /// Connect(), then signs in as `account` with the catalogue `champions`.
    void SignIn();
    /// SignIn(), then loads the menu scene.
    void EnterMenu();

    /// Answers "CheckServer" with this verdict and `gameSettings`.
    void ReceiveVerdict(const Classes::CallBackResult& verdict);
    /// Answers "CheckPlayers" with `account`.
    void ReceiveLogin(const QString& requestType = u"LoginWithDid"_s);
    /// Delivers a server message, and runs whatever it starts up to its first real wait.
    void Receive(const char* target, const QJsonArray& arguments = {});
    /// Delivers a message that starts a game under the System key set, with the fixture's GameRoom keys.
    void ReceiveGameStart(const char* target, Enums::GameScenarioEnum scenario, const QString& gameId = u"game-1"_s);

    /// An argument as the server enciphers it: a text as it is, anything else as its JSON.
    template <typename T>
    QString Personal(const T& value) const
    {
        return Encipher(value, Utility::Sm::Personal);
    }
    template <typename T>
    QString System(const T& value) const
    {
        return Encipher(value, Utility::Sm::System);
    }
    template <typename T>
    QString GameRoom(const T& value) const
    {
        return Encipher(value, Utility::Sm::GameRoom);
    }
    static Classes::CallBackResult Reply(const QString& result, const QString& data = {}, const QString& data2 = {});

    /// The client's requests for `method`, oldest first.
    QList<Message> Sent(const char* method) const;
    QStringList SentMethods() const;
    void ClearSent() { hub.sent.clear(); }

    /// The plain text of what the player is shown; empty while there is none.
    QString ToastText() const;
    QString PopupTitle() const;
    QString PopupText() const;
    QString ErrorPageTitle() const;

    /// The scene, if it is of that class.
    template <class Model>
    Model* SceneAs() const
    {
        return qobject_cast<Model*>(client.Scene());
    }

    QTemporaryDir dataDir;
    Settings settings = Settings::ForDataDir(dataDir.path());
    ManualClock clock;
    Random random{1};
    FakePlatform platform;
    ScriptedHttp http;
    ScriptedHub hub;
    SilentOutput audioOutput;
    FakeVoice voice;
    Client client;
    Services& services = client.GetServices();
    KeySets& keys = client.Keys();
    PlayerInfo& player = services.player;

    // What the server will send; change them before signing in.
    Classes::GameSettingsClass gameSettings;
    Classes::User account;
    QList<Classes::Champions> champions;
    Classes::AdditionalData catalogues;
    Classes::UserShopData shopData;
    Classes::AllianceClass alliance;

    /// Base64, for messages that deliver the GameRoom key set.
    const QString gameRoomKey;
    const QString gameRoomIv;

private:
    template <typename T>
    QString Encipher(const T& value, Utility::Sm mode) const
    {
        if constexpr (std::is_constructible_v<QString, T> && !std::is_arithmetic_v<T>)
            return m_serverKeys.Encrypt(QString(value), mode);
        else
            return m_serverKeys.Encrypt(Json::Write(value), mode);
    }

    KeySets m_serverKeys;
};
