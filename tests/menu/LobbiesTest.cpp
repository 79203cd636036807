/*
 * Plays the server and the player against the friendly lobby panel: its list with search and live
 * notices, the join with its password box, and the creation form. Ask opens the screen and answers
 * the request, Open also waits until the list has loaded, and OpenForm goes on to the creation
 * page. Tests then act on the panel and read cards, toasts, popups and the recorded messages.
 * Refusals are checked by the absence of a message, so the helpers that open the list clear the
 * record before handing over.
 */
#include "menu/lobbies/FriendlyLobbyItem.h"
#include "menu/lobbies/PanelFriendlyLobby.h"
#include "menu/shell/UIController.h"
#include "support/MenuFixture.h"
#include "ui/feedback/ErrorPopup.h"
#include "wire/CPrefs.h"

using Classes::LobbyDisplayInformation;
using Enums::AgeGroup;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The lobby holds the MD5 of its password, not the password itself. Without one the field stays
// empty instead of holding the hash of an empty text.
LobbyDisplayInformation Lobby(const QString& id, const QString& creator = u"Host"_s, const QString& password = {})
{
    return {.CreatorData = {.UserName = creator, .UserTag = u'#' + creator},
            .RoomId = id,
            .LobbyTag = u"tag-"_s + id,
            .LobbyPassword = password.isEmpty() ? u""_s : SecurityCrypto::StringMD5(password),
            .MaxCapacity = 12,
            .CurrentCapacity = 1,
            .AgeFilter = AgeGroup::None,
            .MinLevelRequired = 1};
}

class LobbyBrowser : public MenuFixture
{
protected:
    LobbyBrowser()
    {
        // Level, coins and energy stand exactly at what the first scenario asks for: level 3, 100
        // coins and 1 life. A test needs to lower one of them just a little to be refused.
        account.Level.Level = 3;
        account.Coin = 100;
        account.Lifes.Life = 1;
        account.AgeYear = kThisYear - 15;
        gameSettings.ConfigData.RqLvCreateFriendlyLobby = 3;
        scenarios = {Scenario(1), Scenario(2)};
        // After the modes come the ranges for total challenges (3 to 6), challenges a day (1 to
        // 2), talk (30 to 60) and defence (20 to 25), then the price.
        scenarios[0].FriendlyData = {{{u"Easy"_s, u"ساده"_s}, {u"Hard"_s, u"سخت"_s}},
                                     {3, 6},
                                     {1, 2},
                                     {30, 60},
                                     {20, 25},
                                     {.Coin = 100, .Life = 1}};
        // This scenario has no modes and costs nothing, so a lobby can be refused here for the
        // missing mode even when the player has no coins.
        scenarios[1].FriendlyData = {{}, {0, 2}, {1, 2}, {10, 20}, {10, 20}, {}};
        Enter();
    }

    PanelFriendlyLobby& Panel() const { return Get<PanelFriendlyLobby>(); }
    CreateLobby& Form() const { return *Panel().Form(); }
    QStringList Listed() const { return KeysOf(*Panel().Cards()); }
    FriendlyLobbyItem Card(int row) const { return Panel().Cards()->Rows().at(row).card.value<FriendlyLobbyItem>(); }

    // Leaves the list in its half second of loading, so that a test can send notices into that
    // gap. Use Open when the loaded list is wanted.
    void Ask(const QList<LobbyDisplayInformation>& lobbies)
    {
        Menu().Open(MenuScreen::FriendlyLobbies);
        Receive("ResultGetFriendlyLobbies", {Personal(lobbies), Personal(scenarios)});
    }
    void Open(const QList<LobbyDisplayInformation>& lobbies = {})
    {
        Ask(lobbies);
        clock.Advance(500ms);
        ClearSent();
    }
    void OpenForm()
    {
        Open();
        // The page has to fade in before it takes input; 900 ms are too short for that, one second
        // is enough.
        Panel().ShowPage(PanelFriendlyLobby::Creation);
        clock.Advance(1s);
    }
    void Notice(const char* kind, const LobbyDisplayInformation& lobby)
    {
        Receive("FriendlyLobbiesDataChanged", {System(kind), System(lobby)});
    }
    // SetText alone leaves the text as it was typed. InputController then reads it as a number and
    // brings it within the limits, as when the player finishes typing.
    static void Type(CounterInput* counter, const QString& text)
    {
        counter->SetText(text);
        counter->InputController();
    }

    QList<Classes::ScenariosData> scenarios;
};

TEST_F(LobbyBrowser, OpensOnlyForAFreePlayerWithVoice)
{
    Menu().SetInQueue(true);
    Panel().OpenPanel();
    EXPECT_TRUE(ToastText().contains(u"در حال جستجو بازی امتیازی"));
    Menu().SetInQueue(false);

    platform.missingPermissions = {Platform::Permission::Microphone};
    Panel().OpenPanel();
    EXPECT_EQ(PopupTitle(), u"درخواست دسترسی"_s);
    EXPECT_THAT(SentMethods(), IsEmpty());
    clock.Advance(1s);
    // Confirming is enough: the panel opens without a second OpenPanel, and the list is requested
    // once.
    services.errorPopup.Confirm();
    clock.Advance(1s);
    EXPECT_TRUE(Panel().IsOpen());

    Panel().OnBackPress();
    EXPECT_THAT(SentMethods(), ElementsAre("GetFriendlyLobbies", "RemoveFriendlyLobbiesPage"));
}

TEST_F(MenuFixture, TheLobbyBrowserWaitsForVoiceButNotForEver)
{
    // Must be set before Enter, so that the menu starts with voice that is not ready. The test
    // uses MenuFixture itself for that reason, as the LobbyBrowser constructor has already
    // entered.
    voice.initSucceeds = false;
    Enter();
    Menu().Open(MenuScreen::FriendlyLobbies);
    // The wait for voice lasts 5.5 seconds: one millisecond earlier it still holds, then it gives
    // way to a popup and the screen stays closed.
    clock.Advance(5499ms);
    EXPECT_TRUE(IsWaiting());
    clock.Advance(1ms);
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(PopupTitle(), u"عدم اتصال به گیم سرویس"_s);
    EXPECT_FALSE(Menu().IsShown(MenuScreen::FriendlyLobbies));

    Menu().Open(MenuScreen::FriendlyLobbies);
    clock.Advance(2s);
    voice.initSucceeds = true;
    voice.Init();
    EXPECT_TRUE(Menu().IsShown(MenuScreen::FriendlyLobbies)) << "at once, not at the next look";
    EXPECT_FALSE(IsWaiting());
}

TEST_F(LobbyBrowser, NoticesThatArriveWhileTheListLoadsLeaveNoGhostsOrDoubles)
{
    // The answer itself contains b twice. With the notices that follow, a goes, c is not doubled,
    // d is put in front, the unlisted lobby is ignored and b takes the new data, which leaves d,
    // b, c.
    Ask({Lobby(u"a"_s), Lobby(u"b"_s), Lobby(u"b"_s), Lobby(u"c"_s)});
    Notice("Remove", Lobby(u"a"_s));
    Notice("AddedNewLobby", Lobby(u"c"_s));
    Notice("AddedNewLobby", Lobby(u"d"_s));
    Notice("UpdateData", Lobby(u"unlisted"_s));
    LobbyDisplayInformation handedOver = Lobby(u"b"_s, u"Heir"_s);
    handedOver.CurrentCapacity = 7;
    Notice("UpdateData", handedOver);
    EXPECT_TRUE(Panel().IsLoading());
    clock.Advance(500ms);

    EXPECT_FALSE(Panel().IsLoading());
    ASSERT_THAT(Listed(), ElementsAre("d", "b", "c"));
    EXPECT_EQ(Card(1).lobby, handedOver);

    Panel().OnBackPress();
    clock.Advance(1s);
    // The panel has been left by now, so a late notice must not put a lobby into the emptied list.
    Notice("AddedNewLobby", Lobby(u"late"_s));
    EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(LobbyBrowser, TheSearchAlwaysFilters)
{
    Open({Lobby(u"x12"_s, u"sara"_s), Lobby(u"y"_s, u"Omid"_s)});
    // Goes to the form and back first, because the filter has to work after the list page has been
    // shown anew as well.
    Panel().ShowPage(PanelFriendlyLobby::Creation);
    clock.Advance(1s);
    Panel().ShowPage(PanelFriendlyLobby::List);
    clock.Advance(1s);

    // A capital letter and Persian digits still find "x12": the search ignores case and treats
    // both kinds of digits alike. "AR" then matches inside the creators' names, sara and Baran.
    Panel().OnSearchValueChange(u"X۱۲"_s);
    EXPECT_THAT(Listed(), ElementsAre("x12"));
    Panel().OnSearchValueChange(u"AR"_s);
    Notice("AddedNewLobby", Lobby(u"match"_s, u"Baran"_s));
    Notice("AddedNewLobby", Lobby(u"other"_s, u"Kian"_s));
    EXPECT_THAT(Listed(), ElementsAre("match", "x12"));
    Panel().OnSearchValueChange({});
    // Kian's lobby arrived while the filter hid it. It was kept all the same and appears at its
    // place by arrival once the filter is empty.
    EXPECT_THAT(Listed(), ElementsAre("other", "match", "x12", "y"));
}

TEST_F(LobbyBrowser, AgeLevelAndEnergyAreCheckedBeforeAJoinIsSent)
{
    // The player is 15 and at level 3. The first lobby fails on age, the second on level with 4 >
    // 3, and the third fits exactly, since a minimum of 3 admits level 3.
    QList lobbies{Lobby(u"adults"_s), Lobby(u"veterans"_s), Lobby(u"fits"_s)};
    lobbies[0].AgeFilter = AgeGroup::Over18;
    lobbies[1].MinLevelRequired = 4;
    lobbies[2].AgeFilter = AgeGroup::Under18;
    lobbies[2].MinLevelRequired = 3;
    Open(lobbies);
    EXPECT_TRUE(Card(0).minLevel.IsEmpty() && Card(1).ageRange.IsEmpty());
    EXPECT_EQ(Card(1).minLevel.Text(), u"حداقل سطح : 4"_s);
    EXPECT_TRUE(Card(1).minLevel.Html().contains(u"#973504"_s, Qt::CaseInsensitive)) << "above the player";
    EXPECT_TRUE(Card(2).minLevel.Html().contains(u"#7cff00"_s, Qt::CaseInsensitive)) << "within his reach";

    Panel().Join(u"adults"_s);
    EXPECT_EQ(ToastText(), u"رده سنی شما مناسب این لابی نیست"_s);
    Panel().Join(u"veterans"_s);
    EXPECT_EQ(ToastText(), u"سطح شما از حداقل سطح تعیین شده برای این لابی کمتر است"_s);
    player.EditAccount([](Classes::User& user) { user.Lifes.Life = 0; });
    Panel().Join(u"fits"_s);
    EXPECT_EQ(LackingCurrency(), u"Life"_s);
    EXPECT_THAT(Sent("JoinFriendlyLobby"), IsEmpty());

    player.EditAccount([](Classes::User& user) { user.Lifes.Life = 1; });
    Panel().Join(u"fits"_s);
    // The second call comes while the first is unanswered and must not send another request. An
    // open lobby is joined with its id alone; a locked one adds the password.
    Panel().Join(u"fits"_s);
    ASSERT_EQ(Sent("JoinFriendlyLobby").size(), 1);
    EXPECT_THAT(Sent("JoinFriendlyLobby")[0].Personal<QStringList>(0), ElementsAre("fits"));
    EXPECT_TRUE(IsWaiting());
}

TEST_F(LobbyBrowser, ALockedLobbyTakesOnlyItsPassword)
{
    Open({Lobby(u"locked"_s, u"Host"_s, u"0420"_s)});
    SignPrivateLobby& box = Panel().PasswordBox();
    Panel().Join(u"locked"_s);
    clock.Advance(1s);
    box.OnBackPress();
    clock.Advance(1s);
    Panel().Join(u"locked"_s);
    ASSERT_TRUE(box.IsOpen()) << "closing the box frees the card";

    // These are refused by the box without a request to the server. "420" is wrong although the
    // number equals 0420: the password is compared as text, so the leading zero counts.
    const std::pair<QString, QString> attempts[]{{u""_s, u"رمز عبور لابی را وارد کنید"_s},
                                                 {u"04a0"_s, u"رمز عبور لابی فقط شامل اعداد است"_s},
                                                 {u"420"_s, u"رمز عبور وارد شده اشتباه است"_s}};
    for (const auto& [typed, toast] : attempts) {
        box.password = typed;
        box.ConfirmAction();
        EXPECT_EQ(ToastText(), toast);
    }
    // Persian digits are turned into Latin ones before the comparison, and the request carries
    // "0420".
    box.password = u"۰۴۲۰"_s;
    box.ConfirmAction();
    box.ConfirmAction();
    ASSERT_EQ(Sent("JoinFriendlyLobby").size(), 1);
    EXPECT_THAT(Sent("JoinFriendlyLobby")[0].Personal<QStringList>(0), ElementsAre("locked", "0420"));

    const Classes::FriendlyLobbiesData lobby{.Information = Lobby(u"locked"_s)};
    Classes::CallBackResult joined = Reply(u"JoinedFrLobby"_s, {}, u"locked"_s);
    joined.Data3 = Json::Write(lobby);
    Receive("ResultJoinFriendlyLobby", {Personal(joined)});
    clock.Advance(1s);
    EXPECT_FALSE(Panel().IsShown() || box.IsShown());
    EXPECT_TRUE(Menu().IsRoomOpen());
    EXPECT_EQ(player.GameId(), u"locked"_s);
    // Leaving by Back sends this message; entering a room must not.
    EXPECT_THAT(Sent("RemoveFriendlyLobbiesPage"), IsEmpty());
}

TEST_F(LobbyBrowser, EveryAnswerToAJoinReleasesThePlayer)
{
    Open({Lobby(u"a"_s)});
    // Each entry holds the result word, the code and the expected toast. A code is explained only
    // together with the word Error, and an unknown pair gives no toast but still ends the waiting.
    const std::tuple<QString, QString, QString> answers[]{
        {u"Error"_s, u"FrLobbyFull"_s, u"ظرفیت لابی تکمیل شده"_s},
        {u"Error"_s, u"InvalidData"_s, u"اطلاعات ارسالی نامعتبر است"_s},
        {u"Error"_s, u"Unheard"_s, {}},
        {u"Unheard"_s, u"FrLobbyFull"_s, {}},
        {u"Error"_s, u"AlreadyInGame"_s, u"شما در یک بازی حضور دارید!"_s}};
    for (const auto& [word, code, toast] : answers) {
        SCOPED_TRACE((word + code).toStdString());
        // Lets the previous toast disappear, otherwise an entry that expects none would read the
        // old one.
        clock.Advance(5s);
        Panel().Join(u"a"_s);
        ASSERT_TRUE(IsWaiting());
        Receive("ResultJoinFriendlyLobby", {Personal(Reply(word, code))});
        EXPECT_FALSE(IsWaiting());
        EXPECT_EQ(ToastText(), toast);
    }
    // AlreadyInGame closes the panel, so it has to stay last in the table: the entries before it
    // need the panel open for the next join.
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_EQ(Sent("RemoveFriendlyLobbiesPage").size(), 1);
}

TEST_F(LobbyBrowser, CountersKeepToTheirLimitsAndToEachOther)
{
    OpenForm();
    Form().DayChallenge()->NegativeAction();
    EXPECT_EQ(ToastText(), u"حداقل مقدار مجاز 1 می باشد"_s);
    Type(Form().TotChallenge(), u"۵"_s);
    Type(Form().DayChallenge(), u"99"_s);
    EXPECT_EQ(Form().DayChallenge()->Value(), 5) << "the total limits it, not its own range";
    Form().DayChallenge()->PlusAction();
    EXPECT_TRUE(ToastText().startsWith(u"مقدار مجاز چالش هر روز"));
    // Lowering the total from 5 to 4 pulls the daily number down with it.
    Form().TotChallenge()->NegativeAction();
    EXPECT_EQ(Form().DayChallenge()->Text(), u"4"_s);

    Type(Form().Talk(), u"60"_s);
    // 50 is above the scenario's 25 for defence but below the talk time of 60, which is the limit
    // that counts here.
    Type(Form().Defence(), u"50"_s);
    Form().Talk()->PlusAction();
    EXPECT_EQ(ToastText(), u"حداکثر مقدار مجاز 60 می باشد"_s);
    // A text that is no number falls back to the minimum of 30. Defence follows from 50 to 30, as
    // it may not exceed talk.
    Type(Form().Talk(), u"soon"_s);
    EXPECT_EQ(ToastText(), u"خطا... مقدار ورودی عددی نیست!"_s);
    EXPECT_EQ(Form().Talk()->Value(), 30);
    EXPECT_EQ(Form().Defence()->Value(), 30);

    Form().Talk()->SetText(u"-8"_s);
    // -8 plus one step is -7, which is raised to the minimum of 30.
    Form().Talk()->PlusAction();
    EXPECT_EQ(Form().Talk()->Value(), 30) << "a step from a half-typed number stays within the limits";
}

TEST_F(LobbyBrowser, TheFormSendsEveryOption)
{
    OpenForm();
    Form().SelectMode(1);
    Form().ToggleAgeFilter();
    // Asks for level 9 but gets 3, as a creator cannot demand more than his own level.
    Type(Form().MinLevel(), u"9"_s);
    Form().TotChallenge()->PlusAction();
    Form().DayChallenge()->PlusAction();
    Type(Form().Talk(), u"45"_s);
    Form().ToggleLock();
    Form().CreateLobbyAction();
    EXPECT_EQ(ToastText(), u"رمز عبور لابی را انتخاب کنید"_s);

    Form().SetPassword(u"a۱ 2b3"_s);
    // Choosing the scenario that is already chosen must not reset the form; the options set above
    // are still expected in the request.
    Form().EventChangeScenario(0);
    Form().CreateLobbyAction();
    Form().CreateLobbyAction();
    ASSERT_EQ(Sent("CreateFriendlyLobby").size(), 1);
    // The numbers are the level capped at 3, total challenges 3 + 1, daily ones 1 + 1, talk as
    // typed and defence at its minimum of 20. The password keeps just the digits of "a۱ 2b3".
    const Classes::CreatorLobbyData expected{u"Scenario1"_s, u"Hard"_s, true, u"123"_s, true, 3, 4, 2, 45, 20};
    EXPECT_EQ(Sent("CreateFriendlyLobby")[0].Personal(0), Json::Write(expected));

    Receive("ResultCreateFriendlyLobby", {Personal(Reply(u"Error"_s, u"CouldNotCreateRoom"_s))});
    EXPECT_EQ(ToastText(), u"خطا... لطفا چند لحظه بعد دوباره تلاش کنید"_s);
    // The error has released the form, so a new request may go out. Without that the count would
    // stay at 1.
    Form().CreateLobbyAction();
    EXPECT_EQ(Sent("CreateFriendlyLobby").size(), 2);
    const Classes::FriendlyLobbiesData lobby{.Information = Lobby(u"mine"_s)};
    Receive("ResultCreateFriendlyLobby", {Personal(Reply(u"FriendlyLobbyCreated"_s, u"mine"_s, Json::Write(lobby)))});
    EXPECT_TRUE(Menu().IsRoomOpen() && !Panel().IsOpen());
    EXPECT_EQ(player.GameId(), u"mine"_s);
}

TEST_F(LobbyBrowser, AFormThatIsRefusedSendsNothing)
{
    OpenForm();
    // The level drops after the form was opened, which shows that creating checks it again and
    // does not rely on the check at the page change.
    player.EditAccount([](Classes::User& user) { user.Level.Level = 2; });
    Form().CreateLobbyAction();
    EXPECT_EQ(ToastText(), u"وقتی به سطح 3 می تونی لابی درست کنی!"_s);

    player.EditAccount([](Classes::User& user) {
        user.Level.Level = 3;
        // Both coins and energy are missing; the coins are reported first.
        user.Coin = user.Lifes.Life = 0;
    });
    Form().CreateLobbyAction();
    EXPECT_EQ(LackingCurrency(), u"Coin"_s);

    Form().ToggleLock();
    Form().EventChangeScenario(1);
    Form().CreateLobbyAction();
    // The form is ready 500 ms after the first change, although the same scenario was chosen again
    // 300 ms before. The change has also taken back the lock set above.
    clock.Advance(200ms);
    Form().EventChangeScenario(1);
    clock.Advance(300ms);
    EXPECT_TRUE(Form().IsReady() && !Form().IsLocked());
    Form().CreateLobbyAction();
    EXPECT_EQ(ToastText(), u"حالت بازی را انتخاب نکردی"_s);

    EXPECT_THAT(Sent("CreateFriendlyLobby"), IsEmpty());
    EXPECT_FALSE(IsWaiting());
}

TEST_F(LobbyBrowser, TheFormIsClosedToANewcomer)
{
    player.EditAccount([](Classes::User& user) { user.Level.Level = 2; });
    OpenForm();
    EXPECT_EQ(ToastText(), u"برای ایجاد لابی باید به سطح 3 رسیده باشی"_s);
    EXPECT_EQ(Panel().ShownPage(), PanelFriendlyLobby::List);
}

TEST_F(LobbyBrowser, APageTakesNoTapUntilItHasFadedIn)
{
    Open({Lobby(u"x"_s)});
    Panel().ShowPage(PanelFriendlyLobby::Creation);
    clock.Advance(900ms);
    EXPECT_EQ(Panel().ShownPage(), PanelFriendlyLobby::Creation);
    // Comes 100 ms too early and is dropped, not kept for later: two seconds on, the form is still
    // the shown page.
    Panel().ShowPage(PanelFriendlyLobby::List);
    clock.Advance(2s);
    EXPECT_EQ(Panel().ShownPage(), PanelFriendlyLobby::Creation);

    Panel().ShowPage(PanelFriendlyLobby::List);
    clock.Advance(1s);
    EXPECT_EQ(Panel().ShownPage(), PanelFriendlyLobby::List);
}

} // namespace
