#include "assets/Art.h"
#include "support/GameFixture.h"
#include "support/TableFixture.h"
#include "table/panels/profile/PlayerInfoPanelInGame.h"
#include "table/panels/referee/RefereeAnePanelCtr.h"
#include "table/panels/referee/RefereeCtr.h"
#include "table/panels/roles/RolesPanel.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/ToastController.h"
#include "ui/layers/LayerStack.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The dialog on top, if it is of that class.
template <typename Dialog>
Dialog* Top(const Services& services)
{
    // The last layer in the list is the top one. Null means either that nothing is open or that
    // the top dialog is of another class, so callers that dereference the result must already know
    // which dialog is up.
    const QList<Layer*>& open = services.layers.OpenLayers();
    return open.isEmpty() ? nullptr : qobject_cast<Dialog*>(open.last());
}

class ProfileTest : public TableFixture
{
protected:
    // The two leagues leave a gap from 301 to 499 and are listed highest first, which the cup
    // cases below depend on. Seat 4 becomes the player's own, so the other seats stand for
    // strangers.
    ProfileTest()
    {
        catalogues.Leagues = {{u"Gold"_s, u"طلا"_s, 500, 999}, {u"Silver"_s, u"نقره"_s, 200, 300}};
        SitAt(4);
    }

    // The name carries a raw tag, "<b>N2" for seat 2, so the expected texts also prove that names
    // are shown as typed and not read as markup.
    Classes::OtherUserInfo Other(int seat) const { return {.UName = u"<b>N%1"_s.arg(seat), .Tag = Tag(seat)}; }

    // Delivers the profile as the server would. Calling it again refills the dialog already open,
    // which is why tests may keep a reference to its figures or buttons across several calls.
    PlayerInfoPanelInGame& Show(const Classes::OtherUserInfo& user)
    {
        Receive("GameMapsCtr", {GameRoom("ShowOtherUserInfo"), Personal(user)});
        return Profile();
    }
    // Throws rather than returning null, so a missing dialog fails the test with a message instead
    // of a crash.
    PlayerInfoPanelInGame& Profile() const
    {
        auto* profile = Top<PlayerInfoPanelInGame>(services);
        return profile ? *profile : throw std::logic_error("No profile is open");
    }
    // Sends the account as it stands at the moment of the call, so a test edits
    // account.Relationships first to simulate the server's new state. The origin names the screen
    // that asked; the profile takes no notice of an answer meant for another one.
    void Answer(const char* target, const char* result, const char* origin = "FromGamePanel")
    {
        Receive(target, {Personal(account), Personal(result), Personal(origin)});
    }
    ReportInGame& OpenReport()
    {
        PlayerInfoPanelInGame& profile = Show(Other(2));
        profile.OpenReport();
        return *profile.ReportPanel();
    }
    // Waits out the second that a change of category takes, during which further choices are
    // ignored.
    void Choose(ReportInGame& report, const char* category)
    {
        report.SelectCategory(QString::fromLatin1(category));
        clock.Advance(1s);
    }
};

TEST_F(ProfileTest, APlayerIsAskedForOnceAndTheOwnSeatNever)
{
    Seat(2).OpenUserInfoPanel();
    ASSERT_EQ(Sent("GetOtherPlayerInfo").size(), 1);
    EXPECT_EQ(Sent("GetOtherPlayerInfo")[0].Personal(0), Tag(2));
    // Asking opens nothing by itself; the dialog appears when the answer arrives.
    EXPECT_THAT(services.layers.OpenLayers(), IsEmpty());

    PlayerInfoPanelInGame& profile = Show(Other(2));
    const ProfileFigures& figures = *profile.Figures();
    // The own seat is filled from the account at hand, so no request goes out. The count of 1 at
    // the end of the test covers this opening too.
    Seat(4).OpenUserInfoPanel();
    EXPECT_TRUE(figures.IsSelf());
    EXPECT_DOUBLE_EQ(figures.LevelRing(), 0.1);

    // Opened again while it closes, it stays.
    clock.Advance(1s);
    services.layers.Back();
    EXPECT_FALSE(profile.IsOpen());
    // Seat 2 has been answered before, so its profile comes back at once from what was kept, in
    // the middle of the closing slide.
    Seat(2).OpenUserInfoPanel();
    clock.Advance(1s);
    EXPECT_TRUE(profile.IsOpen());
    EXPECT_EQ(figures.User().Tag, Tag(2));
    EXPECT_EQ(figures.LevelRing(), 1);
    EXPECT_EQ(Sent("GetOtherPlayerInfo").size(), 1);
}

TEST_F(ProfileTest, FiguresAreRoundedAndGapsFallBack)
{
    Classes::OtherUserInfo user = Other(2);
    user.AllianceTag = u"<br>"_s;
    // One win in 8 city games is 12.5 percent and must give 13, so halves go up; 2 of 3 is 66.7
    // and gives 67. Cutting off the decimals would give 12 and 66.
    user.GameStatistics = {.TotalPlayInCity = 8, .TotalPlayInMafia = 3, .WinInMafia = 2, .WinInCity = 1};
    user.Cup.LeagueName = u"Silver"_s;
    const ProfileFigures& figures = *Show(user).Figures();
    EXPECT_EQ(figures.NameLine().Text(), u"[<br>] <b>N2");
    EXPECT_EQ(figures.PercentCityWin(), 13);
    EXPECT_EQ(figures.PercentMafiaWin(), 67);
    EXPECT_EQ(figures.LeagueName(), u"نقره");

    // A league counts from its lower bound, and the upper one does not matter: 199 is below
    // Silver's 200 and gets the plain trophy, 499 lies in the gap and stays Silver, 500 reaches
    // Gold, and 9000 is past Gold's 999 but still Gold.
    const std::pair<int, QString> cups[] = {{199, u"Rewards/Icon/Trophy"_s},
                                            {499, u"Leagues/SilverCup"_s},
                                            {500, u"Leagues/GoldCup"_s},
                                            {9000, u"Leagues/GoldCup"_s}};
    for (const auto& [highest, image] : cups) {
        user.Cup.HighestCup = highest;
        Show(user);
        EXPECT_EQ(figures.HighestLeagueImage(), Art::Asset(image));
    }

    // A level with a maximum of zero must give an empty ring, not the result of a division by
    // zero.
    player.EditAccount([](Classes::User& own) { own.Level.MaxDecimal = 0; });
    Seat(4).OpenUserInfoPanel();
    EXPECT_EQ(figures.LevelRing(), 0);
    EXPECT_EQ(figures.PercentCityWin(), 0);
    EXPECT_EQ(figures.LeagueName(), QString());
}

TEST_F(ProfileTest, TheFirstRuleThatAppliesGreysTheFriendButton)
{
    const QString tag = Tag(2);
    // Rows run from the strongest rule to the weakest, and the first three satisfy two rules at
    // once to prove the order. Twenty friends win over being blocked, being blocked wins over
    // blocking, and blocking wins over an existing friendship. A pending request reads the same
    // whichever side sent it.
    const struct
    {
        Classes::Relationships own;
        bool blocksMe;
        QString caption;
        QString toast;
    } cases[] = {
        {{.Friends = QList<Classes::Friends>(20, {Tag(9)})},
         true,
         u"غیر فعال"_s,
         u"ظرفیت لیست دوستان شما تکمیل شده است"_s},
        {{.Blocks = {tag}}, true, u"غیر فعال"_s, u"شما در لیست سیاه بازیکن <b>N2 هستید"_s},
        {{.Friends = {{tag}}, .Blocks = {tag}}, false, u"غیر فعال"_s, u"بازیکن <b>N2 در لیست سیاه شماست"_s},
        {{.FriendRequestSent = {tag}}, false, u"در انتظار پاسخ"_s, u"در انتظار پذیرش درخواست دوستی"_s},
        {{.FriendRequestReceived = {tag}}, false, u"در انتظار پاسخ"_s, u"در انتظار پذیرش درخواست دوستی"_s},
    };
    for (const auto& row : cases) {
        player.EditAccount([&](Classes::User& own) { own.Relationships = row.own; });
        Classes::OtherUserInfo user = Other(2);
        user.Blocks = row.blocksMe ? QStringList{account.Tag} : QStringList();
        ButtonController& button = *Show(user).Relations()->BtnAddFriend();
        button.Click();
        EXPECT_EQ(button.Text(), row.caption);
        EXPECT_EQ(ToastText(), row.toast);
        // Lets the toast run out, so the next row cannot pass on the text left by this one.
        clock.Advance(2s);
        EXPECT_EQ(ToastText(), QString());
    }
    // A greyed button still answers a click with its reason, but none of the five rows may reach
    // the server.
    EXPECT_THAT(Sent("FriendlyRelations"), IsEmpty());

    // Nineteen others plus this player make the full twenty. Friendship has to be checked before
    // the limit here, or the player could never make room again.
    QList<Classes::Friends> full(19, {Tag(9)});
    full.append({tag});
    player.EditAccount([&](Classes::User& own) { own.Relationships = {.Friends = full}; });
    EXPECT_EQ(Show(Other(2)).Relations()->BtnAddFriend()->Text(), u"حذف دوست") << "a full list can still let go";
}

TEST_F(ProfileTest, ARequestIsSentOnceAndARemovalIsConfirmedFirst)
{
    RelationButtons& relations = *Show(Other(2)).Relations();
    relations.BtnAddFriend()->Click();
    // The first click is still waiting for its answer, so this one must not send a second request.
    relations.BtnAddFriend()->Click();
    ASSERT_EQ(Sent("FriendlyRelations").size(), 1);
    EXPECT_EQ(Sent("FriendlyRelations")[0].Personal(0), Tag(2));
    EXPECT_EQ(Sent("FriendlyRelations")[0].Personal(1), u"FromGamePanel");

    // The account already lists the friend, but the answer names another screen as its origin, so
    // the button keeps waiting.
    account.Relationships.Friends = {{Tag(2)}};
    Answer("ResultFriendlyRelations", "Error", "FromSocial");
    EXPECT_TRUE(relations.IsFriendWaiting());
    // An unknown result shows no toast, yet it ends the wait and its account is taken over: the
    // next click offers to remove the friend.
    Answer("ResultFriendlyRelations", "SomethingNew");
    EXPECT_EQ(ToastText(), QString());

    relations.BtnAddFriend()->Click();
    EXPECT_EQ(PopupTitle(), u"حذف دوست");
    // The count stays at 1 while the popup is open; the removal goes out after Confirm.
    EXPECT_EQ(Sent("FriendlyRelations").size(), 1);
    clock.Advance(1s);
    services.errorPopup.Confirm();
    clock.Advance(1s);
    EXPECT_EQ(Sent("FriendlyRelations").size(), 2);

    account.Relationships.Friends.clear();
    Answer("ResultFriendlyRelations", "FriendshipBreak");
    EXPECT_EQ(ToastText(), u"ارتباط دوستانه با بازیکن <b>N2 خاتمه یافت.");
    EXPECT_EQ(relations.BtnAddFriend()->Text(), u"درخواست دوستی");

    relations.BtnBlock()->Click();
    EXPECT_TRUE(relations.IsBlockWaiting());
    // No answer can come over a lost connection, so the wait has to end here or the button would
    // stay stuck.
    hub.Cut();
    EXPECT_FALSE(relations.IsBlockWaiting());
}

TEST_F(ProfileTest, BeingBlockedIsRememberedOfThePlayerWhoWasAsked)
{
    ButtonController& button = *Show(Other(2)).Relations()->BtnAddFriend();
    button.Click();
    Answer("ResultFriendlyRelations", "YouAreBlocked");
    EXPECT_EQ(button.Text(), u"غیر فعال");

    Show(Other(3));
    button.Click();
    // The profile moves on to seat 5 before the answer about seat 3 arrives. The toast must name
    // N3, the button now showing seat 5 must stay usable, and the block must turn up when seat 3
    // is opened again.
    Show(Other(5));
    Answer("ResultFriendlyRelations", "YouAreBlocked");
    EXPECT_EQ(ToastText(), u"شما در لیست سیاه بازیکن <b>N3 هستید");
    EXPECT_EQ(button.Text(), u"درخواست دوستی");
    Seat(3).OpenUserInfoPanel();
    EXPECT_EQ(button.Text(), u"غیر فعال");
}

TEST_F(ProfileTest, AReportCarriesWhatItsCategoryNeeds)
{
    ReportInGame& report = OpenReport();
    // No category is chosen yet, so nothing is sent. The list of actions at the end of the test
    // would show it otherwise.
    report.SendReport();
    Choose(report, "Others");
    // Four letters are one too few; the five of "abcde" are accepted.
    report.SetDetails(u"abcd"_s);
    report.SendReport();
    EXPECT_EQ(ToastText(), u"توضیحات خود را به صورت کامل بنویسید");
    report.SetDetails(u"abcde"_s);
    report.SendReport();
    report.SendReport();
    clock.Advance(1s);

    OpenReport();
    // The reopened form has dropped the earlier category and details, so it cannot be sent as it
    // stands.
    EXPECT_FALSE(report.CanSend());
    Choose(report, "RevealRole");
    EXPECT_FALSE(report.CanSend());
    report.SendReport();
    EXPECT_EQ(ToastText(), u"نقش بازیکن را انتخاب کنید");
    report.SelectRole(u"Mayor"_s);
    EXPECT_TRUE(report.CanSend());
    report.SendReport();
    clock.Advance(1s);

    // Plain categories follow each other without a pause, and a form that is still opening sends once.
    OpenReport();
    report.SelectCategory(u"LeaveGame"_s);
    report.SelectCategory(u"VoiceInsult"_s);
    report.SendReport();
    report.SendReport();
    EXPECT_THAT(Actions(), ElementsAre(u"ReportPlayer(P2,Others,abcde)"_s, u"ReportPlayer(P2,RevealRole,Mayor)"_s,
                                       u"ReportPlayer(P2,VoiceInsult)"_s));
}

TEST_F(ProfileTest, ChangingTheCategoryTakesASecondAndForgetsWhatWasEntered)
{
    ReportInGame& report = OpenReport();
    Choose(report, "Others");
    report.SetDetails(u"a long story"_s);
    // The new category is reported at once, but the change lasts 1000 ms. LeaveGame comes at 900
    // ms and is dropped; the role picked after the last 100 ms is accepted.
    report.SelectCategory(u"RevealRole"_s);
    clock.Advance(900ms);
    report.SelectCategory(u"LeaveGame"_s);
    EXPECT_EQ(report.Category(), u"RevealRole");
    clock.Advance(100ms);
    report.SelectRole(u"Mayor"_s);

    Choose(report, "Others");
    EXPECT_EQ(report.Details(), QString());
    Choose(report, "RevealRole");
    EXPECT_FALSE(report.CanSend());
}

TEST_F(ProfileTest, TheDialogsGoForGoodWithTheControls)
{
    OpenReport();
    Table().ClearControls();
    clock.Advance(1s);
    // Seat 2 was answered earlier, so its profile could normally open without a request. Once the
    // controls are cleared it must not.
    Seat(2).OpenUserInfoPanel();
    EXPECT_THAT(services.layers.OpenLayers(), IsEmpty());
}

class GalleryTest : public TableFixture
{
protected:
    // Returns the panel while it is still opening; the test moves the clock on itself.
    RolesPanel& Open()
    {
        Watch();
        Press(ButtonName::kRoles);
        return *Table().panels.Find<RolesPanel>(PanelName::kRoles);
    }
};

TEST_F(GalleryTest, EachRoleHasOneCardAndTheyTurnInACircle)
{
    const Classes::Roles stranger{u"Joker"_s, u"جوکر"_s, u"../Neutral"_s};
    // Five roles make three cards in order of first appearance: GodFather once, SimpleCitizen
    // three times, Joker once. The Joker's side is neither of the known ones and reads as empty.
    game.roles = {game.roles[0], game.roles[9], game.roles[9], stranger, game.roles[9]};
    RolesPanel& gallery = Open();
    EXPECT_FALSE(Button(ButtonName::kRoles).IsUsable());
    clock.Advance(1900ms);
    // Comes 100 ms before the opening ends and must be ignored. Had it counted, ShowPrevious below
    // would land on GodFather instead of wrapping round from the first card to Joker.
    gallery.ShowNext();
    clock.Advance(100ms);

    QStringList seen;
    for (const auto step : {&RolesPanel::ShowPrevious, &RolesPanel::ShowNext, &RolesPanel::ShowNext}) {
        (gallery.*step)();
        // A turn is still running after 2100 ms and done by 2200 ms, so the two checks pin its
        // length from both sides.
        clock.Advance(2100ms);
        EXPECT_TRUE(gallery.IsTurning());
        clock.Advance(100ms);
        EXPECT_TRUE(gallery.IsFaceUp());
        seen.append(u"%1/%2/%3"_s.arg(gallery.Role(), gallery.Side()).arg(gallery.Count()));
    }
    EXPECT_THAT(seen, ElementsAre(u"Joker//1"_s, u"GodFather/Mafia/1"_s, u"SimpleCitizen/Citizen/3"_s));
    EXPECT_EQ(sounds.count(u"Sweep_03"_s), 7);

    // Opened again while it closes, it starts afresh and stays.
    gallery.ClosePage();
    Press(ButtonName::kRoles);
    EXPECT_FALSE(gallery.IsFaceUp());
    clock.Advance(2s);
    EXPECT_TRUE(gallery.IsOpen() && gallery.IsFaceUp());
    // The cards are built anew, not added to the old ones, which would make six, and the index
    // returns from 1 to 0.
    EXPECT_EQ(gallery.Cards().size(), 3);
    EXPECT_EQ(gallery.Index(), 0);
}

TEST_F(GalleryTest, WithoutRolesTheBackKeyStillClosesIt)
{
    game.roles.clear();
    RolesPanel& gallery = Open();
    // With no cards there is nothing to turn to, and the call must not reach into the empty list.
    gallery.ShowNext();
    services.layers.Back();
    EXPECT_FALSE(gallery.IsOpen());
    EXPECT_TRUE(Button(ButtonName::kRoles).IsUsable());
}

class RefereeControlsTest : public TableFixture
{
protected:
    RefereeCtr& Referee() const { return *Table().panels.Find<RefereeCtr>(RefereeCtr::kName); }
    // The extra second lets the player list finish sliding open, since it ignores input while it
    // moves.
    void TakePlace()
    {
        Officiate();
        clock.Advance(1s);
    }
};

TEST_F(RefereeControlsTest, TheListNamesRolesFollowsDeathsAndRestsWhileItSlides)
{
    // This role is not in the catalogue, so the list has to fall back to the word for unknown.
    game.Seat(2).Role = u"Joker"_s;
    TakePlace();
    ASSERT_EQ(Referee().Players().size(), 10);
    EXPECT_TRUE(Referee().IsListOpen());
    EXPECT_EQ(Referee().Players()[0].roleName, u"پدرخوانده");
    EXPECT_EQ(Referee().Players()[1].roleName, u"ناشناس");
    Event("RefereeUserCtr", "KillPlayer", Tag(3), "");
    EXPECT_FALSE(Referee().Players()[2].isAlive);

    Referee().OpenLeftPanel();
    // The first call starts closing the list. This one arrives during the slide and is ignored;
    // otherwise the list would open again. The selection after it is dropped for the same reason.
    Referee().OpenLeftPanel();
    Referee().SelectPlayer(Tag(1));
    EXPECT_FALSE(Referee().IsListOpen());
    EXPECT_THAT(Actions(), IsEmpty());
}

TEST_F(RefereeControlsTest, AnyAnswerOrALostConnectionReleasesTheList)
{
    TakePlace();
    // An empty toast marks answers that say nothing to the referee. They must still release the
    // list, or one unexpected word would lock it for the rest of the game.
    const std::pair<const char*, QString> answers[] = {
        {"FirstDoPause", u"برای دسترسی به بخش مدیریت بازیکن، ابتدا باید بازی را متوقف کنید!"_s},
        {"TargetPlayerLeaveGame", u"بازیکن شماره <b>5 از بازی خارج شده!"_s},
        {"SomethingNew", {}},
        {"OpenCtr", {}}, // With items that cannot be read.
        {"CantKill-InDefenseTurn",
         u"امکان کشتن بازیکن در دفاعیه وجود نداره، بعد از رأی گیری دوم این کار رو انجام بده!"_s},
    };
    for (const auto& [word, toast] : answers) {
        Forget();
        Referee().SelectPlayer(Tag(5));
        // The list is locked until the first selection is answered, so P6 is not asked for. The
        // night event that follows is news, not an answer, and leaves the lock in place.
        Referee().SelectPlayer(Tag(6));
        Event("RefereeWorks", "NewNightEvent", "no answer");
        EXPECT_THAT(Actions(), ElementsAre(u"RefereeOpenCtr(P5)"_s));
        EXPECT_TRUE(services.waiting.IsBusy());

        Event("RefereeWorks", word, "<b>5");
        EXPECT_FALSE(services.waiting.IsBusy() || Referee().IsLocked()) << word;
        EXPECT_EQ(ToastText(), toast);
        clock.Advance(4s);
    }

    Referee().SelectPlayer(Tag(5));
    hub.Cut();
    EXPECT_FALSE(Referee().IsLocked());
}

TEST_F(RefereeControlsTest, OnlyOrdersThatMakeSenseAreOfferedAndOneIsSent)
{
    TakePlace();
    // An order that does not fit the player's state is refused and the preselected one stays: for
    // a living player the microphone switch, for a dead one revival. So trying RevivePlayer on
    // someone alive and talking sends ClosePlayerMic.
    const struct
    {
        bool isAlive;
        bool isTalking;
        QString tried;
        QString sent;
    } cases[] = {
        {true, false, u"ClosePlayerMic"_s, u"OpenPlayerMic"_s},
        {true, true, u"RevivePlayer"_s, u"ClosePlayerMic"_s},
        {true, true, u"KillPlayer"_s, u"KillPlayer"_s},
        {false, true, u"KillPlayer"_s, u"RevivePlayer"_s},
    };
    for (const auto& row : cases) {
        Forget();
        game.Seat(5).IsAlive = row.isAlive;
        Event("RefereeWorks", "OpenCtr", game.Seat(5), row.isTalking);
        auto* orders = Top<RefereeUserPanelCtr>(services);
        ASSERT_TRUE(orders);
        orders->Choose(row.tried);
        orders->ConfirmButton();
        orders->ConfirmButton();
        EXPECT_THAT(Actions(), ElementsAre(u"RefereeUserCtr(P5,%1)"_s.arg(row.sent)));
        // The next one finds it closing.
        clock.Advance(600ms);
        EXPECT_FALSE(orders->IsOpen());
    }
}

TEST_F(RefereeControlsTest, TheNightReportShowsOnlyWhenOpened)
{
    TakePlace();
    const auto& report = *Table().panels.Find<RefereeAnePanelCtr>(RefereeAnePanelCtr::kName);
    // News that arrives before the report is opened must not bring it up.
    Event("RefereeWorks", "NewNightEvent", "early");
    EXPECT_FALSE(report.IsVisible());
    Event("RefereeWorks", "OpenNightReportPanel", "first");
    // The new text replaces "first" instead of being added to it.
    Event("RefereeWorks", "NewNightEvent", "second");
    EXPECT_TRUE(report.IsOpen());
    EXPECT_EQ(report.Text(), u"second");
    Event("RefereeWorks", "CloseNightReportPanel");
    EXPECT_FALSE(report.IsOpen());
    EXPECT_EQ(report.Text(), QString());
}

using PanelsWithStandin = GameFixture;

TEST_F(PanelsWithStandin, ARefereeGivesAnOrderLooksAtAProfileAndFollowsTheNight)
{
    Guest& guest = Enter();
    guest.pilot.isActive = false;
    const Standin::Game& game = Start({});
    ASSERT_TRUE(games.AddReferee(game.id, *server.PeerOf(guest.Tag())));
    PlayUntil(guest, u"InitReferee"_s);
    TableContext& table = guest.Table();
    RefereeCtr& referee = *table.panels.Find<RefereeCtr>(RefereeCtr::kName);
    PlayUntil(u"the list"_s, [&] { return referee.IsListOpen() && !referee.IsLocked(); });

    const ClassicPlayerCtr& target = *table.seating.AtPosition(3);
    // The server gives access to a player's orders only while the game is paused, so the selection
    // has to wait for the referee's turn.
    table.refereeButtons[ButtonName::kRefereePause].Press();
    PlayUntil(guest, u"RefereeTurn"_s);
    referee.SelectPlayer(target.Tag());
    PlayUntil(u"the orders"_s, [&] { return Top<RefereeUserPanelCtr>(guest.services); });
    RefereeUserPanelCtr& orders = *Top<RefereeUserPanelCtr>(guest.services);
    EXPECT_NE(orders.Player().roleName, u"ناشناس");
    orders.Choose(u"KillPlayer"_s);
    orders.ConfirmButton();
    // The player dies when the server says so, not on the click, hence the wait.
    PlayUntil(u"the death"_s, [&] { return !target.IsAlive(); });

    target.Seat().OpenUserInfoPanel();
    PlayUntil(u"the profile"_s, [&] { return Top<PlayerInfoPanelInGame>(guest.services); });
    PlayerInfoPanelInGame& profile = *Top<PlayerInfoPanelInGame>(guest.services);
    EXPECT_NE(profile.Figures()->LeagueName(), QString());
    profile.OpenReport();
    profile.ReportPanel()->SelectCategory(u"LeaveGame"_s);
    profile.ReportPanel()->SendReport();
    EXPECT_EQ(PlayUntil(guest, u"ReportPlayerResult"_s).value(1), u"WrongLeaveReport");

    const auto& night = *table.panels.Find<RefereeAnePanelCtr>(RefereeAnePanelCtr::kName);
    // A line break means that the report holds more than one line, so something has been added to
    // it.
    PlayUntil(u"a deed of the night"_s, [&] { return night.IsOpen() && night.Text().contains(u'\n'); });
    PlayUntil(u"the morning"_s, [&] { return !night.IsOpen(); });
}

} // namespace
