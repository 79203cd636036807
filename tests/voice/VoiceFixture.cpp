/*
 * Plays the far end of a voice link by hand, so that a test decides when a login, a join or a
 * presence is answered. The link records what it is asked to open and send, and answers through
 * its received signal; the fixture runs the real back-ends over it and speaks for the game server
 * through Sent and Receive. SignInWith has to come before the login helpers, which read the
 * service and rely on the game id that it sets.
 */
#include "voice/VoiceFixture.h"

#include "voice/NetworkBackends.h"

using namespace Voice;

void ScriptedLink::Open(const QString& host, quint16 port, const QString& token, const QByteArray& secret)
{
    openings.append({host, port, token, secret});
    isOpen = true;
}

void ScriptedLink::Authenticate(quint8 code)
{
    emit received(AuthResponseMessage{code, u"verdict"_s});
}

void ScriptedLink::Admit(const ChannelRequest& join, const QStringList& others)
{
    // A copy, because SitAtTable passes a reference into requests, and a Send set off by these
    // signals could move that list's storage.
    const ChannelRequest answer = join;
    isInRoom = true;
    // The presences go out before the answer, so whoever waits for the join has been told of the
    // members by then.
    for (const QString& tag : QStringList{answer.UserTag} + others)
        Announce(tag, answer.Channel);
    emit received(answer);
}

void ScriptedLink::Announce(const QString& tag, const QString& channel, bool isPresent)
{
    emit received(Presence{quint32(qHash(tag)), tag, channel, isPresent, tag == u"ME"});
}

QStringList ScriptedLink::Requests() const
{
    QStringList lines;
    for (const ChannelRequest& request : requests)
        lines << request.Type + u' ' + request.Channel;
    return lines;
}

VoiceFixture::VoiceFixture(std::shared_ptr<ScriptedLink> scripted)
    // Every name of these tests is somewhere on the internet.
    : ClientFixture(NetworkBackends(scripted, {.resolve = [](QString) -> Task<QList<QHostAddress>> {
                                        co_return QList<QHostAddress>{QHostAddress(u"203.0.113.5"_s)};
                                    }}))
    , link(*scripted)
{
    gameSettings.VoiceService.ZunVoiceConfig = {.Server = Personal("own.test"), .Port = Personal("9000")};
    gameSettings.VoiceService.VvVoiceConfig = {.Server = Personal("hosted.test:9100"),
                                               .Domain = Personal("domain"),
                                               .Tokeniss = Personal("issuer"),
                                               .Tokenkey = Personal("key")};
}

void VoiceFixture::SignInWith(Enums::VoiceService backend)
{
    gameSettings.VoiceService.ServiceType = static_cast<int>(backend);
    SignIn();
    player.SetGameId(u"game-1"_s);
}

void VoiceFixture::GrantToken()
{
    ASSERT_FALSE(Sent("AuthVoiceService").isEmpty());
    auto reply = Sent("AuthVoiceService").last().Personal<Classes::TokenRequest>(0);
    reply.Token = u"granted"_s;
    reply.Key = QString::fromLatin1(kSecret.toBase64());
    Receive("ResultAuthVoiceService", {Personal(reply)});
}

void VoiceFixture::AcceptLogin()
{
    // Just this back-end asks the game server for a token before it opens the link; the other
    // opens it at once.
    if (player.voiceServiceType() == Enums::VoiceService::ZunService)
        GrantToken();
    link.Authenticate();
}

void VoiceFixture::SitAtTable(const QStringList& others)
{
    Start(manager.Login(30s));
    AcceptLogin();
    const Outcome joined = Start(manager.JoinGameChannel());
    ASSERT_FALSE(link.requests.isEmpty());
    link.Admit(link.requests.last(), others);
    ASSERT_EQ(*joined, true);
    player.SetPlayerState(Enums::PlayerState::InGame);
    // Forgets the login and the join, so that a test counts just what it causes itself.
    link.requests.clear();
    ClearSent();
}

void VoiceFixture::OrderRecovery(const char* state, const char* gameId)
{
    Receive("EndGameController", {Personal("True"), Personal(state), Personal(gameId)});
}

VoiceFixture::Outcome VoiceFixture::Start(Task<bool> task)
{
    // Stays empty while the task runs, which is how a test tells a pending task from a failed one.
    const auto outcome = std::make_shared<std::optional<bool>>();
    scope.Start([outcome, task = std::move(task)]() -> Task<> { *outcome = co_await task; });
    return outcome;
}
