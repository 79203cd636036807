/*
 * Covers two ways into a game: choosing a scenario, in the ranked picker or the browser, and
 * joining a running one from the live list. Two fixtures prepare a catalogue, enter the menu and
 * feed server messages by hand, so order and timing are exact. The last test instead plays against
 * the fixture's server object and waits for conditions. Admission rules, such as price, age group,
 * rank and voice login, are checked where the screens apply them.
 */
#include "core/Dates.h"
#include "menu/browse/Admission.h"
#include "menu/home/HomeScreen.h"
#include "menu/live/LiveGameItem.h"
#include "menu/live/LiveGamesPanel.h"
#include "menu/scenarios/ScenarioController.h"
#include "menu/scenarios/ScenarioSelector.h"
#include "standin/live/LiveGames.h"
#include "support/GameFixture.h"
#include "support/MenuFixture.h"

using Classes::LiveGamesData;
using Enums::AgeGroup;
using Enums::LobbyType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Reduces a catalogue to its Index values in their given order, so a matcher checks both selection
// and sorting.
QList<int> Indexes(const QList<Classes::ScenariosData>& scenarios)
{
    QList<int> indexes;
    for (const Classes::ScenariosData& scenario : scenarios)
        indexes.append(scenario.Index);
    return indexes;
}

class Scenarios : public MenuFixture
{
protected:
    // Prize acts as the price of entry here. With 100 coins and one life the player can just
    // afford scenario 3, lacks a life for 4, and scenario 1 is switched off.
    Scenarios()
    {
        account.Coin = 100;
        account.Lifes.Life = 1;
        gameSettings.ScenariosData = {Scenario(4), Scenario(3), Scenario(1)};
        gameSettings.ScenariosData[0].Prize = {.Coin = 100, .Gem = 1, .Life = 2};
        gameSettings.ScenariosData[1].Prize = {.Coin = 100, .Life = 1};
        gameSettings.ScenariosData[2].ScenarioState.State = false;
        Enter();
    }

    ScenarioSelector& Picker() const { return Get<ScenarioSelector>(); }
    ScenarioController& Browser() const { return Get<ScenarioController>(); }
    void Browse()
    {
        Menu().Open(MenuScreen::Scenarios);
        clock.Advance(1s);
    }
};

TEST_F(Scenarios, ThePickerQueuesOnceForWhatThePlayerCanPay)
{
    Menu().JoinRankedMatchButton();
    // The catalogue came as 4, 3, 1; the picker sorts it upwards and leaves out the one switched
    // off.
    EXPECT_THAT(Indexes(Picker().Scenarios()), ElementsAre(3, 4));
    // The argument is a position in the sorted list, not an Index: 1 means scenario 4, which needs
    // two lives. The shortage closes the picker and nothing is queued.
    Picker().SelectedScenario(1);
    EXPECT_EQ(LackingCurrency(), u"Life"_s);
    clock.Advance(1s);
    EXPECT_FALSE(Picker().IsShown());
    EXPECT_THAT(Sent("JoinQueue"), IsEmpty());

    Menu().JoinRankedMatchButton();
    // Position 0 is scenario 3, whose price equals the balance, and that is enough. The second
    // call stands for a double tap and must not queue again; the message carries the Index 3, not
    // the position.
    Picker().SelectedScenario(0);
    Picker().SelectedScenario(0);
    ASSERT_EQ(Sent("JoinQueue").size(), 1);
    EXPECT_EQ(Sent("JoinQueue")[0].Raw(0), u"3"_s);

    Browse();
    EXPECT_EQ(Browser().Described().Index, 3) << "the browser starts at the last choice";
}

TEST_F(Scenarios, AnEmptyCatalogueHangsNeitherScreen)
{
    player.SetScenariosData({});
    Menu().JoinRankedMatchButton();
    EXPECT_EQ(ToastText(), u"به نظر میاد لیست سناریو های بازی امتیازی خالیه!"_s);
    EXPECT_FALSE(Picker().IsShown());

    Browse();
    // With nothing to show the current page is -1, and going back must still work from there.
    EXPECT_EQ(Browser().Current(), -1);
    Browser().OnBackPress();
    EXPECT_FALSE(Browser().IsOpen());
}

TEST_F(Scenarios, TheBrowserKeepsItsPageForTenSeconds)
{
    Browse();
    EXPECT_EQ(Browser().Described().Index, 1) << "the usual scenario is not in this catalogue";
    Browser().EventChangeScenario(2);
    Browser().EventChangeScenario(1);
    clock.Advance(500ms);
    EXPECT_EQ(Browser().Described().Index, 4);

    Browser().OnBackPress();
    // Nine seconds closed plus the one inside Browse() still keep the page. The following ten pass
    // with the browser open, so a forgetting timer left running from the close would show up here.
    clock.Advance(9s);
    Browse();
    clock.Advance(10s);
    EXPECT_EQ(Browser().Current(), 2);

    Browser().OnBackPress();
    // Now the full ten seconds pass while it is closed, and the browser starts over at page 0.
    clock.Advance(10s);
    Browse();
    EXPECT_EQ(Browser().Current(), 0);
    EXPECT_EQ(platform.events.count(u"scenario_panel close"_s), 2);
    // The whole test takes little more than half a minute, so the catalogue is not asked for
    // again; after five minutes, as in the next test, it is.
    EXPECT_THAT(Sent("GetScenariosData"), IsEmpty());
}

TEST_F(Scenarios, AFreshCatalogueReplacesTheBanners)
{
    clock.Advance(5min);
    Browse();
    ASSERT_EQ(Sent("GetScenariosData").size(), 1);
    Receive("ResultGetScenariosData", {Personal(QList{Scenario(3), Scenario(2)})});
    clock.Advance(1s);
    // The banners keep the order of the reply, while the picker below sorts the same two
    // scenarios. It also reuses the fetched catalogue, so the request count stays at one.
    EXPECT_THAT(Indexes(Browser().Banners()), ElementsAre(3, 2));
    EXPECT_EQ(Browser().Described().Index, 2);

    Menu().JoinRankedMatchButton();
    EXPECT_THAT(Indexes(Picker().Scenarios()), ElementsAre(2, 3));
    EXPECT_EQ(Sent("GetScenariosData").size(), 1);
}

class Live : public MenuFixture
{
protected:
    Live()
    {
        gameSettings.ScenariosData = {Scenario(1)};
        Enter();
    }

    static LiveGamesData Game(const QString& id, LobbyType type = LobbyType::Ranked)
    {
        return {.GameId = id, .Scenario = Enums::GameScenarioEnum::MaskOfTruth, .LobbyType = type};
    }

    LiveGamesPanel& Panel() const { return Get<LiveGamesPanel>(); }
    QStringList Listed() const { return KeysOf(*Panel().Cards()); }
    int Badge() const { return Menu().Home().Badge(MenuScreen::LiveGames)->Count(); }
    // The panel opens first and the list arrives as the answer, as it would from a server; half a
    // second then lets the cards settle.
    void Open(const QList<LiveGamesData>& games)
    {
        Menu().Open(MenuScreen::LiveGames);
        Receive("ResultGetLiveGames", {Personal(games)});
        clock.Advance(500ms);
    }
    void Notice(const char* word, const LiveGamesData& game)
    {
        Receive("LiveGamesDataChanged", {System(word), System(game)});
    }
};

TEST_F(Live, TabsAndBadgeFollowTheGames)
{
    // An open room keeps the panel shut, so the flag has to be cleared before the rest can run.
    Menu().SetRoomOpen(true);
    Menu().Open(MenuScreen::LiveGames);
    EXPECT_FALSE(Panel().IsOpen());
    Menu().SetRoomOpen(false);

    Open({Game(u"f"_s, LobbyType::Friendly)});
    EXPECT_FALSE(Panel().IsLoading());
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_EQ(Panel().EmptyText(), u"بازی امتیازی جدید در حال اجرا نیست"_s);
    // Announcing the same game twice must not double it: the tab lists r once, and the badge
    // counts r and f together as 2, not 3.
    Notice("StartNew", Game(u"r"_s));
    Notice("StartNew", Game(u"r"_s));
    EXPECT_THAT(Listed(), ElementsAre("r"));
    EXPECT_EQ(Badge(), 2);

    Panel().Click_Tabs(LiveGamesPanel::Friendly);
    clock.Advance(300ms);
    EXPECT_THAT(Listed(), ElementsAre("f"));
    Notice("EndGame", Game(u"f"_s, LobbyType::Friendly));
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_EQ(Panel().EmptyText(), u"بازی دوستانه جدید در حال اجرا نیست"_s);

    // The close puts the first tab back at once, its list with it.
    std::optional<bool> jumped;
    // Keeps only the first change at which the ranked tab is active again; later signals cannot
    // overwrite it. An empty value would mean that the tab never came back.
    QObject::connect(&Panel(), &LiveGamesPanel::changed, &Panel(), [&] {
        if (!jumped && Panel().ActiveTab() == LiveGamesPanel::Ranked)
            jumped = Panel().TabJumps();
    });
    Panel().OnBackPress();
    EXPECT_EQ(jumped, true);
    EXPECT_THAT(Listed(), ElementsAre("r"));
    clock.Advance(1s);
    EXPECT_EQ(Badge(), 1);
    // The panel is closed by now, so this shows that the badge follows notices without it.
    Notice("EndGame", Game(u"r"_s));
    EXPECT_EQ(Badge(), 0);
}

TEST_F(Live, ACardTellsTheGamesAgeAndWhoMayReferee)
{
    LiveGamesData game = Game(u"r"_s);
    // Ages are cut to whole units: 90 minutes become 1 hour, and 25 hours stay hours rather than a
    // day. A start three minutes ahead of the clock counts as 0 minutes.
    const std::pair<int, QString> ages[]{
        {59, u"59 دقیقه قبل"_s}, {90, u"1 ساعت قبل"_s}, {25 * 60, u"25 ساعت قبل"_s}, {-3, u"0 دقیقه قبل"_s}};
    for (const auto& [minutes, text] : ages) {
        game.StartTime = Dates::Format(clock.Now().addSecs(-60 * minutes));
        EXPECT_EQ(LiveGameItem::Of(game, services).startTime.Text(), u"زمان شروع : "_s + text);
    }
    EXPECT_EQ(LiveGameItem::Of(game, services).scenarioName, u"نامشخص"_s);
    EXPECT_FALSE(LiveGameItem::Of(game, services).canReferee);

    player.EditAccount([](Classes::User& user) { user.Rank = Words::Of<Words::AccountRank>(u"Moderator"); });
    EXPECT_FALSE(LiveGameItem::Of(game, services).canReferee) << "staff, but of no rank that referees";
    player.EditAccount([](Classes::User& user) { user.Rank = Words::AccountRank::GameMaster; });
    EXPECT_TRUE(LiveGameItem::Of(game, services).canReferee);
    // Rank alone is not enough: the same game master may not referee a friendly game.
    EXPECT_FALSE(LiveGameItem::Of(Game(u"f"_s, LobbyType::Friendly), services).canReferee);
}

TEST_F(Live, AnAgeGroupIsColouredByThePlayersOwn)
{
    // The player's own group is green. One group below gives the yellow tone, as for age 12 and
    // Under12, while one above or two below gives red, as for 17 with Over18 and 18 with Under12.
    const std::tuple<int, AgeGroup, QString, QString> cases[]{
        {11, AgeGroup::Under12, u"زیر 12"_s, u"7cff00"_s}, {12, AgeGroup::Under12, u"زیر 12"_s, u"f4d487"_s},
        {17, AgeGroup::Under18, u"12-17"_s, u"7cff00"_s},  {17, AgeGroup::Over18, u"بالای 18"_s, u"ff5a5a"_s},
        {18, AgeGroup::Under18, u"12-17"_s, u"f4d487"_s},  {18, AgeGroup::Under12, u"زیر 12"_s, u"ff5a5a"_s}};
    for (const auto& [age, group, years, color] : cases) {
        player.EditAccount([year = kThisYear - age](Classes::User& user) { user.AgeYear = year; });
        const Markup label = Admission::AgeLabel(Admission::OwnAgeGroup(services), group);
        EXPECT_EQ(label.Text(), u"رده سنی : %1 سال"_s.arg(years));
        EXPECT_TRUE(label.Html().contains(color, Qt::CaseInsensitive)) << age;
    }
    EXPECT_TRUE(Admission::AgeLabel(AgeGroup::Over18, AgeGroup::None).IsEmpty());
}

TEST_F(Live, AJoinNeedsVoiceAndAnyAnswerReleasesIt)
{
    Open({Game(u"r"_s)});
    // A voice login that never answers has to end in a toast and release the wait, without any
    // join request having gone out.
    voice.loginAnswer = FakeVoice::Answer::Never;
    Panel().Watch(u"r"_s);
    clock.Advance(30s);
    EXPECT_EQ(ToastText(), u"خطای اتصال به سرویس صوتی!"_s);
    EXPECT_FALSE(IsWaiting());
    EXPECT_THAT(Sent("SpectatorJoinLive"), IsEmpty());

    voice.loginAnswer = FakeVoice::Answer::Succeed;
    Panel().Watch(u"r"_s);
    // Comes while the watch request is still under way and is dropped, so only the spectator
    // message is sent.
    Panel().Referee(u"r"_s);
    clock.Advance(1s);
    ASSERT_EQ(Sent("SpectatorJoinLive").size(), 1);
    EXPECT_THAT(Sent("SpectatorJoinLive")[0].Personal<QStringList>(0), ElementsAre("r", "2"));
    EXPECT_THAT(Sent("RefereeJoinGame"), IsEmpty());
    EXPECT_FALSE(voice.IsMicOpen() || voice.IsSpeakerOpen());
    Receive("ResultJoinLiveGame", {Personal(u"Anything"_s)});
    EXPECT_TRUE(ToastText().startsWith(u"اطلاعات بازی مورد نظر یافت نشد"));

    // Unheard gets no toast but must still end the wait. It follows a row that shows one, so the
    // five seconds below are also needed for the older toast to disappear.
    const std::pair<QString, QString> answers[]{{u"MaxReferee"_s, u"ظرفیت ناظر های این بازی تکمیل شده!"_s},
                                                {u"Unheard"_s, {}},
                                                {u"UnauthorizedAccess"_s, u"دسترسی غیر مجاز!!!"_s}};
    for (const auto& [word, toast] : answers) {
        Panel().Referee(u"r"_s);
        clock.Advance(5s);
        ASSERT_TRUE(IsWaiting());
        Receive("ResultRefereeJoin", {Personal(word)});
        EXPECT_FALSE(IsWaiting());
        EXPECT_EQ(ToastText(), toast);
    }
}

using LiveOnTheStandin = GameFixture;

TEST_F(LiveOnTheStandin, ABotGameThatEndsIsReplaced)
{
    server.Get<Standin::LiveGames>().KeepBotGamesRunning();
    // Held as a list of its own, so the first game's id can still be compared after that game has
    // ended.
    const QList<LiveGamesData> first = games.Running();
    auto& menu = *qobject_cast<UIController*>(Enter().client.Scene());
    const auto badge = [&] { return menu.Home().Badge(MenuScreen::LiveGames)->Count(); };
    PlayUntil(u"the badge"_s, [&] { return badge() == first.size(); });

    menu.Open(MenuScreen::LiveGames);
    // A reference to the panel's rows, not a copy: isListed has to see cards come and go while the
    // game plays on.
    const QList<CardList::Row>& cards = menu.Find<LiveGamesPanel>()->Cards()->Rows();
    const auto isListed = [&] { return std::ranges::count(cards, first[0].GameId, &CardList::Row::key) > 0; };
    PlayUntil(u"the list"_s, isListed);
    PlayUntil(u"the game's end"_s, [&] { return !isListed(); });
    // The ended game leaves the list first; this second gives its replacement time to be
    // announced, after which the badge is back at the starting number.
    Play(1s);
    EXPECT_EQ(badge(), first.size());
}

} // namespace
