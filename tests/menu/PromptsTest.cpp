/*
 * Tests the prompts that come up by themselves or before a voice game: permission questions, the
 * list of new changes and the request for a rating. The fixture enters the menu with prepared
 * settings, missing permissions or game results, and a fake platform records what was requested,
 * scheduled or opened. Time matters, since prompts follow one another, stars ignore taps during
 * their greeting and a postponed rating returns a day later.
 */
#include "menu/prompts/NewChanges.h"
#include "menu/prompts/PermissionController.h"
#include "menu/prompts/RatingController.h"
#include "menu/shell/UIController.h"
#include "support/ClientFixture.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/layers/LayerStack.h"
#include "ui/settings/SystemSettings.h"
#include "wire/CPrefs.h"

using testing::ElementsAre;
using Permission = Platform::Permission;

class Prompts : public ClientFixture
{
protected:
    template <class Feature>
    Feature& Get()
    {
        // Works only while the menu is the current scene, so Enter or EnterAfter has to come
        // first.
        return *SceneAs<UIController>()->Find<Feature>();
    }

    void Enter()
    {
        EnterMenu();
        clock.Advance(2s);
    }

    void EnterAfter(const QStringList& results)
    {
        // Results run from the oldest game to the latest, so the last two entries decide whether a
        // rating is offered. Only the game's Type is filled in.
        account.PlayHistories.resize(results.size());
        for (qsizetype i = 0; i < results.size(); ++i)
            account.PlayHistories[i].Type = Words::Of<Words::GameResult>(results[i]);
        Enter();
    }

    bool IsRatingOffered()
    {
        clock.Advance(1s);
        // The answer to a level check is the moment at which the prompt may open. A test can call
        // this repeatedly to ask whether it would come now.
        Receive("ResultCheckLevelUp", {Personal(u"NotEnough"_s), Personal(account)});
        clock.Advance(1s);
        return Get<RatingController>().IsOpen();
    }
};

TEST_F(Prompts, VoicePermissionsAreExplainedThenAskedOneByOne)
{
    Enter();
    int pickerOpened = 0;
    UIController& menu = *SceneAs<UIController>();
    // The scenario picker is replaced by a counter, which shows whether the way to the game was
    // opened.
    menu.Register(MenuScreen::ScenarioSelector, [&] { ++pickerOpened; });
    platform.missingPermissions = {Permission::Microphone, Permission::BluetoothConnect};
    const auto play = [&](Platform::PermissionStatus answer) {
        platform.permissionAnswer = answer;
        // Cleared for each round, so a check sees only the requests made since this press.
        platform.requestedPermissions.clear();
        menu.JoinRankedMatchButton();
        clock.Advance(1s);
        EXPECT_EQ(PopupTitle(), u"درخواست دسترسی"_s);
        services.errorPopup.Confirm();
        clock.Advance(1s);
    };

    // A denial ends the chain at the first permission: the microphone is not asked for and the
    // picker stays shut. When allowed, Bluetooth comes before the microphone, whatever the order
    // in the missing list.
    play(Platform::PermissionStatus::Denied);
    EXPECT_THAT(platform.requestedPermissions, ElementsAre(Permission::BluetoothConnect));
    EXPECT_EQ(pickerOpened, 0);
    play(Platform::PermissionStatus::Allowed);
    EXPECT_THAT(platform.requestedPermissions, ElementsAre(Permission::BluetoothConnect, Permission::Microphone));
    EXPECT_EQ(pickerOpened, 1);
}

TEST_F(Prompts, StartUpAsksForNotificationsThenShowsWhatIsNewOnce)
{
    platform.missingPermissions = {Permission::Notifications};
    // Only the entry of the running version counts, so two rows are expected and the old one is
    // left out.
    gameSettings.VersionChanges = {{.GameVersion = u"0.1"_s, .ChangedItems = {u"old"_s}},
                                   {.GameVersion = settings.appVersion, .ChangedItems = {u"one"_s, u"two"_s}}};
    Enter();
    NewChanges& changes = Get<NewChanges>();
    EXPECT_EQ(PopupTitle(), u"درخواست ارسال نوتیفیکشن"_s);
    EXPECT_FALSE(changes.IsShown());

    // Even after Cancel the platform's own question is put. The new changes wait until this popup
    // is gone.
    services.errorPopup.Cancel();
    clock.Advance(2s);
    EXPECT_THAT(platform.requestedPermissions, ElementsAre(Permission::Notifications));
    EXPECT_FALSE(platform.notifications.isEmpty());
    EXPECT_TRUE(changes.IsOpen());
    EXPECT_EQ(changes.Rows().size(), 2);

    services.layers.Back();
    clock.Advance(1s);
    // The list was seen once, so a second call must not bring it back.
    changes.ShowIfUnseen();
    EXPECT_FALSE(changes.IsShown());
}

TEST_F(Prompts, NotificationsSwitchedOffInTheSettingsAreNotAskedFor)
{
    platform.missingPermissions = {Permission::Notifications};
    // The setting is stored before the menu is entered, because the question comes at start-up.
    SystemSettings(services).SetNotifications(false);
    Enter();
    clock.Advance(2s);
    EXPECT_FALSE(services.errorPopup.IsShown());
    EXPECT_THAT(platform.requestedPermissions, testing::IsEmpty());
}

TEST_F(Prompts, ALossAmongTheLastTwoGamesBringsNoRatingPrompt)
{
    // The loss is the last but one, which is recent enough to hold the prompt back.
    EnterAfter({u"Win"_s, u"Win"_s, u"Lose"_s, u"Win"_s});
    EXPECT_FALSE(IsRatingOffered());
}

TEST_F(Prompts, TheRatingPromptReturnsUntilItIsAnswered)
{
    EnterAfter({u"Lose"_s, u"Win"_s, u"Win"_s});
    RatingController& rating = Get<RatingController>();
    ASSERT_TRUE(IsRatingOffered());
    rating.SelectStar(4);
    rating.OnBackPress();
    ASSERT_TRUE(IsRatingOffered());

    // The reopened prompt has no stars chosen, so submitting only asks for some.
    rating.SubmitRating();
    EXPECT_EQ(ToastText(), u"از ستاره ها برا نشون دادن امتیازت استفاده کن"_s);
    rating.RememberLater();
    // 23 hours are too few. One more hour completes the day after which a postponed prompt may
    // return.
    clock.Advance(23h);
    EXPECT_FALSE(IsRatingOffered());
    clock.Advance(1h);
    ASSERT_TRUE(IsRatingOffered());

    rating.SelectStar(4);
    // Places count from zero, so this picks two stars. The later pick replaces the five chosen
    // before it.
    rating.SelectStar(1);
    rating.SubmitRating();
    EXPECT_TRUE(platform.openedUrls.isEmpty()) << "two stars do not go to the store";
    EXPECT_FALSE(IsRatingOffered());
}

TEST_F(Prompts, TheStarsTakeNoTapUntilTheirFirstGreetingHasEnded)
{
    EnterAfter({u"Win"_s, u"Win"_s});
    ASSERT_TRUE(IsRatingOffered());
    RatingController& rating = Get<RatingController>();
    // The prompt opened about a second ago and the stars are still greeting, so this tap must be
    // ignored.
    rating.SelectStar(2);
    EXPECT_EQ(rating.Stars(), 0);

    clock.Advance(3400ms);
    rating.SelectStar(2);
    EXPECT_EQ(rating.Stars(), 3);

    // Once they have, a star picked while the stars greet again cuts the greeting short.
    rating.OpenPanel();
    clock.Advance(1s);
    rating.SelectStar(0);
    EXPECT_EQ(rating.Stars(), 1);
    EXPECT_EQ(rating.CurrentGreeting(), RatingController::Greeting::None);
}

TEST_F(Prompts, ThreeStarsCountOnlyOnceTheStoreHasOpened)
{
    EnterAfter({u"Win"_s, u"Win"_s});
    ASSERT_TRUE(IsRatingOffered());
    RatingController& rating = Get<RatingController>();
    clock.Advance(4s);
    rating.SelectStar(2);

    // When the store cannot be launched, the prompt stays open and nothing is stored, so the
    // player can submit again. The record appears only after the second, successful try.
    platform.canLaunch = false;
    rating.SubmitRating();
    EXPECT_EQ(ToastText(), u"برنامه مایکت روی دستگاه شما نصب و یا بروز نیست"_s);
    EXPECT_TRUE(rating.IsOpen());
    EXPECT_TRUE(services.store.Get(u"MarketRating"_s).isEmpty());

    platform.canLaunch = true;
    rating.SubmitRating();
    ASSERT_EQ(platform.openedUrls.size(), 1);
    EXPECT_EQ(platform.openedUrls.first().scheme(), settings.storeScheme);
    EXPECT_TRUE(services.store.Get(u"MarketRating"_s).startsWith(u"True$"));
}
