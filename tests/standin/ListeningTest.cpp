/*
 * Tests who may hear whom in a game's voice channel, both by asking the game's listening rule
 * directly and by sending speech over raw connections to the voice server. The games are played by
 * bots from a fixed seed, and each test runs once for every scenario listed at the end.
 * Connections are synced before their messages are counted, which matters most where nothing
 * should have arrived.
 */
#include "standin/game/Game.h"
#include "standin/voice/VoiceServer.h"
#include "support/GameFixture.h"
#include "support/RawVoiceClient.h"
#include "support/Scenarios.h"

using Standin::Attendee;
using Standin::Game;
using Standin::GameState;
using Standin::Player;
using testing::IsEmpty;
using testing::SizeIs;
using Voice::ChannelRequest;
using Voice::Speech;

namespace {

class Listening : public GameFixture, public testing::WithParamInterface<Enums::GameScenarioEnum>
{
protected:
    // The seed has to be set before the start, because the game is created from it. Find must
    // succeed, as its result is dereferenced at once.
    Game& BotsGame()
    {
        games.seed = 3;
        return *games.Find(games.StartBotsOnly(GetParam()));
    }

    /// A voice connection in the game's channel under a player's name.
    std::unique_ptr<RawVoiceClient> Connect(const Game& game, const QString& tag)
    {
        return EnterVoice(server.Get<Standin::VoiceServer>(), tag, game.id);
    }

    const Voice::SpeechFrame word{1, false, "word"};
};

} // namespace

TEST_P(Listening, TheNightTeamHearsOnlyItselfAndTheDeadNobody)
{
    Game& game = BotsGame();
    game.attendees.append({.tag = u"WATCHER"_s, .kind = Attendee::Kind::Spectator});
    game.attendees.append({.tag = u"JUDGE"_s, .kind = Attendee::Kind::Referee});
    // Both teams are listed while everyone lives, since LivingMafia would leave out the ally
    // killed below. Three mafia are needed: a speaker, a living ally and a dead one.
    const Standin::Players mafia = game.LivingMafia();
    const Standin::Players town = Without(game.players, mafia);
    ASSERT_GE(mafia.size(), 3);
    const QString boss = mafia[0]->Tag, ally = mafia[1]->Tag, deadAlly = mafia[2]->Tag;
    const QString citizen = town[0]->Tag, deadCitizen = town[1]->Tag;
    game.SetAlive(*mafia[2], false);
    game.SetAlive(*town[1], false);

    struct Case
    {
        GameState state;
        QString speaker;
        QString listener;
        bool hears;
    };
    // By day the living and the referee are heard, and the dead and the spectator may listen but
    // not speak. At night speech passes between living mafia alone: boss to ally is heard, boss to
    // dead ally or to the referee is not. The last two rows keep the teams apart in the other
    // sleeping phases too.
    const QList<Case> cases{
        {GameState::Talking, citizen, boss, true},
        {GameState::Talking, boss, citizen, true},
        {GameState::Talking, boss, deadCitizen, true},
        {GameState::Talking, boss, u"WATCHER"_s, true},
        {GameState::Talking, u"JUDGE"_s, citizen, true},
        {GameState::Talking, u"WATCHER"_s, citizen, false},
        {GameState::Talking, deadCitizen, citizen, false},
        {GameState::Talking, boss, u"STRANGER"_s, false},
        {GameState::Night, boss, ally, true},
        {GameState::Night, ally, boss, true},
        {GameState::Night, boss, citizen, false},
        {GameState::Night, boss, deadAlly, false},
        {GameState::Night, deadAlly, boss, false},
        {GameState::Night, boss, u"WATCHER"_s, false},
        {GameState::Night, boss, u"JUDGE"_s, false},
        {GameState::Night, u"JUDGE"_s, boss, false},
        {GameState::Night, citizen, boss, false},
        {GameState::IntroductionNight, boss, citizen, false},
        {GameState::HalfDaySleep, citizen, boss, false},
    };
    for (const Case& test : cases) {
        // The state is set by hand, so the rule is tested without playing through to each phase.
        game.state = test.state;
        EXPECT_EQ(game.listening->MayHear(game, test.speaker, test.listener), test.hears)
            << int(test.state) << ' ' << test.speaker.toStdString() << " to " << test.listener.toStdString();
    }
}

TEST_P(Listening, OnlyThoseAtTheTableEnterTheGamesChannel)
{
    Game& game = BotsGame();
    const auto player = Connect(game, game.players[0]->Tag);
    auto& voice = server.Get<Standin::VoiceServer>();
    // STRANGER is granted a token although he sits in no game, so it is the join request, not the
    // connection, that has to be refused.
    const Classes::TokenRequest grant = voice.Grant(u"id"_s, u"STRANGER"_s);
    RawVoiceClient stranger(voice.Relay().Port(), QByteArray::fromBase64(grant.Key.toLatin1()));
    stranger.Send(Voice::AuthRequestMessage{grant.Token});
    stranger.Send(ChannelRequest{QUuid::createUuid(), ChannelRequest::kJoin, game.id, {}});
    stranger.Sync();
    player->Sync();

    // The stranger gets one ChannelRequest back but no Presence, so he does not learn who is
    // inside, and the player sees his own arrival alone.
    EXPECT_THAT(stranger.All<ChannelRequest>(), SizeIs(1));
    EXPECT_THAT(stranger.All<Voice::Presence>(), IsEmpty());
    EXPECT_THAT(player->Comings(), testing::ElementsAre(u"+"_s + game.players[0]->Tag));
}

TEST_P(Listening, ACitizensSocketGetsNoMafiaWordsAtNight)
{
    Game& game = BotsGame();
    PlayUntil(u"the night"_s, [&] { return game.state == GameState::Night; });
    // Taken once night has begun, so every mafia member still living gets a connection; the one
    // citizen added below is the listener who must hear nothing.
    const Standin::Players mafia = game.LivingMafia();
    std::map<QString, std::unique_ptr<RawVoiceClient>> voices;
    for (const Player* player : mafia)
        voices[player->Tag] = Connect(game, player->Tag);
    const QString citizen = Without(game.players, mafia).first()->Tag;
    voices[citizen] = Connect(game, citizen);

    const QString speaker = mafia[0]->Tag;
    voices[speaker]->Send(Speech{0, word});
    for (const auto& [tag, voice] : voices)
        voice->Sync();
    // The ally's copy shows that the word really went out; without it, the citizen's empty list
    // could simply mean that nothing was sent.
    EXPECT_THAT(voices[mafia[1]->Tag]->All<Speech>(), SizeIs(1));
    EXPECT_THAT(voices[citizen]->All<Speech>(), IsEmpty());

    PlayUntil(u"the talk"_s, [&] { return game.state == GameState::Talking; });
    // Asked again, because the night's speaker may have died since, and the dead are not heard.
    // The survivor must be among those connected at night. Whether the citizen still lives does
    // not matter, as the dead hear the day's talk.
    const QString survivor = game.LivingMafia().first()->Tag;
    voices[survivor]->Send(Speech{0, word});
    voices[citizen]->Sync();
    EXPECT_THAT(voices[citizen]->All<Speech>(), SizeIs(1));
}

// The scenarios whose mafia talk together at night; Mask-of-Truth's lone shooter has nobody to talk to.
INSTANTIATE_TEST_SUITE_P(Each, Listening,
                         testing::Values(Enums::GameScenarioEnum::Classic, Enums::GameScenarioEnum::Ranger),
                         ScenarioName);
