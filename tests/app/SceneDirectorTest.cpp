/*
 * Drives the moves between the menu and a game table, and checks what the client sends, shows and
 * does with voice on the way. A server message or a direct call begins a load, which goes on only
 * as the clock is advanced, so a check made before an Advance() sees the state in between. The hub
 * and voice fakes record messages and logins, and these tell which path a load took.
 */
#include "menu/shell/UIController.h"
#include "menu/statusbar/StatusBar.h"
#include "session/SceneLoader.h"
#include "support/ClientFixture.h"
#include "ui/Shell.h"

#include <QPointer>

using Enums::GameScenarioEnum;
using Scene = SceneLoader::Scene;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SceneDirectorTest : public ClientFixture
{
protected:
    void SetUp() override { EnterMenu(); }

    /// "method action" for each table action so far.
    QStringList TableActions() const
    {
        // Grouped by method in this fixed order, not by time of sending. It reads the whole log of
        // sent messages, so a test that starts several tables must call ClearSent() between them.
        QStringList actions;
        for (const char* method : {"ClassicDecWorks", "MaskOfTruthDecWorks", "RangerDecWorks"}) {
            for (const Message& request : Sent(method))
                actions.append(request.Target() + u' ' + request.Personal(0));
        }
        return actions;
    }
    Scene Active() const { return services.scenes.ActiveScene(); }
};

TEST_F(SceneDirectorTest, TheMenuAsksForTheSchedules)
{
    EXPECT_EQ(Active(), Scene::Menu);
    EXPECT_EQ(Sent("CheckUserSchedules").size(), 1);
}

TEST_F(SceneDirectorTest, ARankedGameFadesTheMusicJoinsVoiceAndReportsItsTable)
{
    clock.Advance(5s);
    ReceiveGameStart("StartLoadingRankedGame", GameScenarioEnum::Classic, u"g-7"_s);
    EXPECT_EQ(player.playerState(), PlayerInfo::PlayerState::GameSceneLoading);
    EXPECT_TRUE(services.sceneLoading.IsActive());
    // The message sets the player state and raises the loading screen at once, but the menu stays
    // the active scene until time passes.
    EXPECT_EQ(Active(), Scene::Menu);

    clock.Advance(1s);
    EXPECT_EQ(Active(), Scene::Table);
    EXPECT_EQ(voice.channel, u"g-7"_s);
    EXPECT_THAT(TableActions(), ElementsAre(u"ClassicDecWorks SceneLoaded"_s));
    EXPECT_TRUE(hub.sent.last().arguments[1].isNull());
}

TEST_F(SceneDirectorTest, EveryWayToATableHasItsOwnFirstWord)
{
    // Spectators and referees receive the same arguments; only the message's target decides which
    // first word the table sends.
    const QJsonArray watching{Personal(gameRoomKey), Personal(gameRoomIv), Personal(1), Personal("g-2")};
    // Each start is wrapped in a function so that it runs inside the loop, after ClearSent(). From
    // the second case on, it begins at the table that the case before left open.
    const std::pair<std::function<void()>, QString> cases[] = {
        {[&] { ReceiveGameStart("StartLoadingGameScene", GameScenarioEnum::Classic); }, u"SceneLoaded"_s},
        {[&] { Receive("SpectatorLoadingGameScene", watching); }, u"SpectatorSceneLoaded"_s},
        {[&] { Receive("RefereeLoadingGameScene", watching); }, u"RefereeSceneLoaded"_s},
        {[&] { services.scenes.LoadGameScene(GameScenarioEnum::Classic, true); }, u"ReconnectingGame"_s},
        {[&] { services.scenes.RefereeLoadGameScene(GameScenarioEnum::Classic, true); }, u"ReconnectingGame"_s},
    };
    for (const auto& [start, action] : cases) {
        ClearSent();
        start();
        clock.Advance(2s);
        EXPECT_THAT(TableActions(), ElementsAre(u"ClassicDecWorks "_s + action));
    }
    // Holds for all five starts together: unlike a ranked start, none of them logs in to voice.
    EXPECT_EQ(voice.logins, 0);
}

TEST_F(SceneDirectorTest, AVoiceLoginThatTakesTooLongLoadsNoTable)
{
    voice.loginAnswer = FakeVoice::Answer::Never;
    ReceiveGameStart("StartLoadingRankedGame", GameScenarioEnum::Classic);
    // Together with the next Advance() this brackets the time limit: the login is still awaited
    // after 14 seconds and has been given up by 16.
    clock.Advance(14s);
    EXPECT_TRUE(hub.IsConnected());

    clock.Advance(2s);
    EXPECT_EQ(ErrorPageTitle(), u"خطای اتصال به سرویس صوتی"_s);
    EXPECT_FALSE(hub.IsConnected());
    EXPECT_EQ(Active(), Scene::Menu);
}

TEST_F(SceneDirectorTest, AConnectionLostOnTheWayToATableStartsNoVoice)
{
    clock.Advance(5s);
    ReceiveGameStart("StartLoadingRankedGame", GameScenarioEnum::Classic);
    // The clock has not moved since the start message, so the cut falls before the voice login is
    // due.
    hub.Cut();
    clock.Advance(2s);

    EXPECT_EQ(voice.logins, 0);
    EXPECT_EQ(Active(), Scene::Menu);
    EXPECT_TRUE(services.errorPanel.IsActive());
}

TEST_F(SceneDirectorTest, ANewerLoadCancelsAnOlderOne)
{
    voice.loginAnswer = FakeVoice::Answer::Never;
    ReceiveGameStart("StartLoadingRankedGame", GameScenarioEnum::Classic);
    clock.Advance(5s);

    services.scenes.LoadMenuScene({});
    // Well past the point at which an unanswered voice login is given up, so an older load that
    // was still alive would show its error page here.
    clock.Advance(30s);

    EXPECT_EQ(Active(), Scene::Menu);
    EXPECT_THAT(TableActions(), IsEmpty());
    EXPECT_FALSE(services.errorPanel.IsActive());
}

TEST_F(SceneDirectorTest, AnUnknownScenarioGivesTheErrorPage)
{
    // The cast makes a value that matches no scenario, so there is no table to load and the player
    // stays in the menu.
    ReceiveGameStart("StartLoadingGameScene", static_cast<GameScenarioEnum>(9));
    clock.Advance(2s);

    EXPECT_EQ(ErrorPageTitle(), u"خطای شبکه"_s);
    EXPECT_EQ(Active(), Scene::Menu);
}

TEST_F(SceneDirectorTest, TheTableOutlivesItsOwnCallToLeave)
{
    ReceiveGameStart("StartLoadingRankedGame", GameScenarioEnum::Classic);
    clock.Advance(2s);
    // A QPointer does not own its object and turns null when the object is destroyed, so it shows
    // when the table goes.
    const QPointer<Screen> table = client.Scene();

    services.scenes.LoadMenuScene({});
    // A table may itself ask to leave, so it must still exist when LoadMenuScene() returns; it is
    // destroyed later, as the clock advances.
    EXPECT_TRUE(table);
    clock.Advance(5s);

    EXPECT_FALSE(table);
    EXPECT_EQ(Active(), Scene::Menu);
    EXPECT_TRUE(player.GameId().isEmpty());
    EXPECT_EQ(player.playerState(), PlayerInfo::PlayerState::InLobby);
    EXPECT_FALSE(services.sceneLoading.IsActive());
}

TEST_F(SceneDirectorTest, RewardsThatFoundNoSpaceDoNotReachTheMenu)
{
    // The Coin reward is marked FullSpace, so its 100 is left out of the sum; the Gem reward keeps
    // the default label and counts. With 50 gems in the account, the gem counter would start at
    // 45.
    services.scenes.LoadMenuScene({{.RewardName = u"Coin"_s, .Value = u"100"_s, .Label = Words::RewardLabel::FullSpace},
                                   {.RewardName = u"Gem"_s, .Value = u"5"_s}});
    clock.Advance(1s);

    // The counters start from before the rewards that are still to fly in.
    StatusBar& status = SceneAs<UIController>()->Status();
    EXPECT_EQ(status.Coin()->Value(), account.Coin);
    EXPECT_EQ(status.Gem()->Value(), account.Gem - 5);
}

} // namespace
