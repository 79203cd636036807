/*
 * Runs guided tours step by step, mostly on a bare item tree instead of the menu's screens. Lay()
 * creates named items, Make() builds a tour and attaches it to their root, and SetupTutorial()
 * starts it unless its stored flag says it has been seen. Next() moves on through boxes, chat
 * lines of a guide and delayed steps, while the clock drives fades, typing and waits. Closing a
 * tour stores its flag, so starting it again needs the flag back at 0; a tour that goes away with
 * its menu leaves the flag alone.
 */
#include "menu/tutorial/Tutorial.h"
#include "core/Preferences.h"
#include "session/PlayerInfo.h"
#include "session/SceneLoader.h"
#include "support/MenuFixture.h"
#include "ui/layers/LayerStack.h"

#include <QQuickItem>

namespace {

/// An item that counts its taps, as a button of the screens does.
class Tappable : public QQuickItem
{
    Q_OBJECT

public:
    using QQuickItem::QQuickItem;
    int taps = 0;

signals:
    // Q_OBJECT in a class defined in a .cpp file needs the generated TutorialTest.moc, which is
    // why it is included at the very end, after this class.
    void clicked();
};

class TutorialTest : public MenuFixture
{
protected:
    /// A screen whose items have these names.
    void Lay(const QStringList& names)
    {
        for (const QString& name : names) {
            // The screen owns the items, and both Item() and the tour find them by object name.
            auto* item = new Tappable(&screen);
            item->setObjectName(name);
            item->setSize({100, 50});
            QObject::connect(item, &Tappable::clicked, item, [item] { ++item->taps; });
        }
    }
    Tappable* Item(const QString& name) const { return screen.findChild<Tappable*>(name); }

    // Replaces the tour of an earlier call but does not start the new one, so a test can still add
    // conditions before SetupTutorial().
    Tutorial& Make(QList<TutorialStep> steps)
    {
        tutorial = std::make_unique<Tutorial>(services, Tutorial::Kind{u"TestTutorial"_s, true}, std::move(steps));
        tutorial->Attach(&screen);
        return *tutorial;
    }

    /// Waits out any delay, then leaves the step.
    void Next()
    {
        // Where a test looks at what happens inside these five seconds, it calls tutorial->Next()
        // directly instead.
        tutorial->Next();
        clock.Advance(5s);
    }

    static TutorialStep Popup(const QString& message, const QString& target = {})
    {
        return {.message = message, .target = target};
    }

    QQuickItem screen;
    // Declared after the screen and so destroyed before it, since the tour is attached to that
    // item.
    std::unique_ptr<Tutorial> tutorial;
};

TEST_F(TutorialTest, TheHomeTourRunsAfterStartUpToItsEndAndNeverAgain)
{
    // 0 means not seen yet. It has to be set before Enter(), because the start-up sequence ends
    // with this tour.
    services.preferences.SetInt(u"HomeTutorial"_s, 0);
    Enter();
    auto* home = Menu().findChild<Tutorial*>();
    ASSERT_TRUE(home);
    ASSERT_EQ(home->Flag(), u"HomeTutorial"_s);
    EXPECT_TRUE(home->IsShown()) << "the start-up sequence ends with it";
    EXPECT_FALSE(Menu().IsShown(MenuScreen::Offers));

    Lay({u"home.play"_s, u"home.scenarios"_s, u"status.Coin"_s, u"home.avatar"_s, u"home.settings"_s});
    home->Attach(&screen);
    QStringList spotted;
    int shown = 0;
    // The limit of 20 makes a tour that never ends fail instead of hang.
    while (home->CurrentPhase() == Tutorial::Phase::Playing && shown < 20) {
        clock.Advance(5s);
        ASSERT_TRUE(home->IsShowing());
        ++shown;
        spotted << (home->Target() ? home->Target()->objectName() : QString());
        home->Next();
    }
    // The friendly tile is not on this screen, and without an offer its step is passed over.
    EXPECT_EQ(spotted, (QStringList{{},
                                    u"home.play"_s,
                                    {},
                                    u"home.scenarios"_s,
                                    u"status.Coin"_s,
                                    u"home.avatar"_s,
                                    u"home.settings"_s,
                                    u"home.settings"_s}))
        << "the closing words are said over the last spotlight";
    // Stored while the tour is still fading out, and the reason why the menu refuses to start it
    // again below.
    EXPECT_EQ(services.preferences.GetInt(u"HomeTutorial"_s), 1);
    clock.Advance(Tutorial::kFadeOut + 1s);
    EXPECT_FALSE(home->IsShown());
    EXPECT_FALSE(Menu().StartTutorial(UIController::Tutorial::Home));
}

TEST_F(TutorialTest, AFalseConditionPassesOverExactlyOneStep)
{
    bool supplies = false;
    Make({Popup(u"a"_s),
          {.message = u"b"_s, .condition = u"Ask"_s},
          {.message = u"c"_s, .condition = u"Ask"_s},
          {.message = u"d"_s, .condition = u"Ask"_s}});
    tutorial->AddCondition(u"Ask"_s, [&] { return supplies; });
    tutorial->AddCondition(u"Never"_s, [] { return false; });
    tutorial->SetupTutorial();
    EXPECT_EQ(tutorial->CurrentStep(), 0);
    // Step 1 is asked and passed over, so step 2 shows although its own condition would be false
    // too. The next move asks step 3, and as nothing follows it the tour closes.
    Next();
    EXPECT_EQ(tutorial->CurrentStep(), 2) << "the step after a skipped one is not asked";
    EXPECT_FALSE(tutorial->IsLast());
    tutorial->Next();
    EXPECT_TRUE(tutorial->IsFadingOut()) << "a false condition on the last step ends the tour";

    supplies = true;
    // The first tour stored this flag when it closed, and SetupTutorial() would refuse a second
    // tour under the same name.
    services.preferences.SetInt(u"TestTutorial"_s, 0);
    Make({Popup(u"a"_s), {.message = u"b"_s, .condition = u"NoSuchQuery"_s}});
    tutorial->SetupTutorial();
    Next();
    EXPECT_EQ(tutorial->CurrentStep(), 1) << "an unknown query shows its step";
    EXPECT_TRUE(tutorial->IsLast());
}

TEST_F(TutorialTest, TheSpotlightFliesAsAStreakAlongItsWayThenFitsItsTargetByTheStepsScale)
{
    Lay({u"here"_s});
    Make({{.message = u"a"_s, .target = u"here"_s, .maskScale = 1.5}});
    tutorial->SetupTutorial();
    // The margin is added once to each length, not once per edge: (100 + 36) times 1.5 is 204 and
    // (50 + 36) times 1.5 is 129. Both sides of the streak come from the width: 204 times 0.3 is
    // 61.2, and 204 times 2 is 408.
    const QSizeF target(100, 50);
    // The target with its margin of 36, by 1.5: 204 by 129; the streak is 0.3 and 2 of 204.
    const struct
    {
        // Time since the spotlight set off. Below 0.2 it is the streak, from exactly 0.2 on the
        // fitted size; a negative value gives the fitted size as well.
        double since;
        QSizeF size;
    } cases[] = {{0, {61.2, 408}}, {0.19, {61.2, 408}}, {0.2, {204, 129}}, {3, {204, 129}}, {-1, {204, 129}}};
    for (const auto& [since, size] : cases) {
        const QSizeF hole = tutorial->HoleSize(target, since);
        EXPECT_NEAR(hole.width(), size.width(), 1e-9) << since;
        EXPECT_NEAR(hole.height(), size.height(), 1e-9) << since;
    }
}

TEST_F(TutorialTest, AStepWhoseTargetIsNotOnScreenShowsWithoutItsSpotlight)
{
    Lay({u"here"_s});
    Make({Popup(u"a"_s, u"here"_s),
          {.message = u"b"_s, .target = u"gone"_s, .hand = true, .tapTarget = true},
          {.message = u"c"_s, .target = u"here"_s, .mask = false}});
    tutorial->SetupTutorial();
    EXPECT_EQ(tutorial->Target(), Item(u"here"_s));
    Next();
    EXPECT_TRUE(tutorial->IsShowing());
    // The hand and the wait for a tap are dropped along with the missing target, so the step is
    // left by Next() like any other.
    EXPECT_EQ(tutorial->Target(), nullptr);
    EXPECT_FALSE(tutorial->HasHand());
    EXPECT_FALSE(tutorial->IsTapTarget()) << "else nothing could leave the step";
    Next();
    EXPECT_EQ(tutorial->Target(), nullptr) << "a step without the mask";
}

TEST_F(TutorialTest, AChatStepLeavesTheSpotlightAndTheBoxAsTheStepBeforeLeftThem)
{
    Lay({u"here"_s, u"there"_s});
    Make({{.message = u"hi"_s, .target = u"there"_s, .popup = false, .typingSeconds = 0.1},
          Popup(u"a"_s, u"here"_s),
          {.message = u"b"_s, .target = u"there"_s, .popup = false, .typingSeconds = 0.1},
          {.message = u"c"_s, .target = u"there"_s, .mask = false},
          {.message = u"d"_s, .popup = false, .typingSeconds = 0.1}});
    tutorial->SetupTutorial();
    // Covers the guide, his bubble and 0.1 s of typing; a Next() before their end would not leave
    // the step.
    clock.Advance(5s);
    EXPECT_EQ(tutorial->Target(), nullptr) << "a first chat step has no spotlight to keep";
    EXPECT_FALSE(tutorial->IsBoxShown());
    // Two moves: to the box at step 1, which sets the spotlight and the text, and on to the chat
    // at step 2, which keeps both.
    Next();
    Next();
    EXPECT_FALSE(tutorial->IsPopupStep());
    EXPECT_EQ(tutorial->Target(), Item(u"here"_s)) << "not the chat step's own target";
    EXPECT_TRUE(tutorial->IsBoxShown());
    EXPECT_EQ(tutorial->BoxText(), Markup::FromTags(u"a"_s));
    Next();
    EXPECT_EQ(tutorial->Target(), nullptr) << "a box without the mask shrinks the spotlight";
    // Step 4 takes over from step 3: no spotlight, and the box still says c.
    Next();
    EXPECT_EQ(tutorial->Target(), nullptr);
    EXPECT_EQ(tutorial->BoxText(), Markup::FromTags(u"c"_s));
    tutorial->HideTutorial();
    EXPECT_FALSE(tutorial->IsBoxShown());
}

TEST_F(TutorialTest, TapsDuringADelayOrTheTypingDoNotSkipAndACloseDropsThePendingStep)
{
    Make({{.message = u"hello"_s, .popup = false, .typingSeconds = 2},
          {.delayMs = 500, .message = u"a"_s},
          Popup(u"b"_s),
          {.delayMs = 800, .message = u"c"_s}});
    tutorial->SetupTutorial();
    EXPECT_TRUE(tutorial->IsTyping());
    EXPECT_EQ(tutorial->TypingMs(), 2000);
    tutorial->Next();
    EXPECT_EQ(tutorial->CurrentStep(), 0) << "the guide is still coming";
    // Stops 100 ms short of the end of the two seconds of typing.
    clock.Advance(Tutorial::kGuideIn + Tutorial::kBubbleIn + 1900ms);
    tutorial->Next();
    EXPECT_EQ(tutorial->CurrentStep(), 0) << "the guide is still typing";
    clock.Advance(100ms);
    EXPECT_FALSE(tutorial->IsTyping());

    tutorial->Next();
    EXPECT_FALSE(tutorial->IsShowing());
    // Two more taps while step 1 is pending. If either counted, step 1 would not be the one that
    // shows.
    tutorial->Next();
    tutorial->Next();
    // The chat has to fade out in addition to the step's own delay of 500 ms.
    clock.Advance(500ms + Tutorial::kChatOut);
    EXPECT_TRUE(tutorial->IsShowing());
    EXPECT_EQ(tutorial->CurrentStep(), 1);
    Next();
    EXPECT_EQ(tutorial->CurrentStep(), 2);

    tutorial->Next();
    // Half of the 800 ms delay is over. The 2 s waited after closing are far more than the rest,
    // so a timer that survived would show the step.
    clock.Advance(400ms);
    tutorial->HideTutorial();
    EXPECT_EQ(services.preferences.GetInt(u"TestTutorial"_s), 1) << "stored as the closing starts";
    clock.Advance(2s);
    EXPECT_FALSE(tutorial->IsShowing()) << "the pending step is dropped";
    EXPECT_FALSE(tutorial->IsShown());
    EXPECT_FALSE(tutorial->SetupTutorial());
}

TEST_F(TutorialTest, TheGuideComesBeforeHisBubbleTypesAndFadesBeforeABoxTakesOver)
{
    Make({{.message = u"hello"_s, .popup = false, .typingSeconds = 1},
          {.message = u"again"_s, .popup = false, .typingSeconds = 1},
          Popup(u"box"_s),
          {.message = u"bye"_s, .popup = false, .typingSeconds = 1}});
    tutorial->SetupTutorial();
    const auto chat = [this] {
        return std::tuple(tutorial->IsGuideShown(), tutorial->IsBubbleShown(), tutorial->ChatText().Html());
    };
    EXPECT_EQ(chat(), std::tuple(true, false, QString())) << "the guide fades in alone";
    clock.Advance(Tutorial::kGuideIn);
    EXPECT_EQ(chat(), std::tuple(true, true, QString())) << "the bubble springs out before any typing";
    // Typing starts exactly when the bubble is out; one millisecond earlier the text is still
    // empty.
    clock.Advance(Tutorial::kBubbleIn - 1ms);
    EXPECT_TRUE(chat() == std::tuple(true, true, QString()));
    clock.Advance(1ms);
    EXPECT_EQ(tutorial->ChatText().Html(), u"hello"_s);
    // Lets the one second of typing end, because Next() is ignored until then.
    clock.Advance(1s);

    tutorial->Next();
    EXPECT_EQ(tutorial->ChatText().Html(), u"again"_s) << "a bubble already out types at once";
    clock.Advance(1s);

    tutorial->Next();
    EXPECT_TRUE(tutorial->IsChatLeaving());
    EXPECT_FALSE(tutorial->IsShowing()) << "the box waits for the bubble's fade";
    EXPECT_EQ(tutorial->ChatText().Html(), u"again"_s) << "the fading bubble keeps its own words";
    clock.Advance(Tutorial::kChatOut);
    EXPECT_TRUE(tutorial->IsShowing());
    EXPECT_EQ(chat(), std::tuple(false, false, QString()));
    EXPECT_FALSE(tutorial->IsChatLeaving());

    // The box has sent the guide away, so this chat step goes through the whole entrance again
    // before it types.
    tutorial->Next();
    clock.Advance(Tutorial::kGuideIn + Tutorial::kBubbleIn + 1s);
    tutorial->HideTutorial();
    EXPECT_EQ(chat(), std::tuple(false, false, QString())) << "the guide and his bubble go at once at the end";
}

TEST_F(TutorialTest, ATappedTargetActsThenTheTourGoesOnAndAGenderedTargetIsChosenByTheAccount)
{
    Enter();
    Lay({u"forMen"_s, u"forOthers"_s});
    const auto tour = [this] {
        // Two names in one target: the first is taken for the account that Enter() loads, the
        // second once its gender is cleared.
        Make({{.message = u"a"_s, .target = u"forMen,forOthers"_s, .tapTarget = true}, Popup(u"b"_s)});
        tutorial->SetupTutorial();
    };
    tour();
    EXPECT_EQ(tutorial->Target(), Item(u"forMen"_s));
    // Clicks the item itself and then moves the tour on. Step b names no target, so the second tap
    // clicks nothing.
    tutorial->TapTarget();
    EXPECT_EQ(Item(u"forMen"_s)->taps, 1);
    EXPECT_EQ(tutorial->CurrentStep(), 1);
    tutorial->TapTarget();
    EXPECT_EQ(Item(u"forMen"_s)->taps, 1) << "the next step takes no tap on a target";

    Classes::User account = player.u();
    account.Gender = {};
    player.UpdateData(account);
    services.preferences.SetInt(u"TestTutorial"_s, 0);
    tour();
    EXPECT_EQ(tutorial->Target(), Item(u"forOthers"_s));
}

TEST_F(TutorialTest, ATourWaitsForTheMenuAndDiesWithItWithoutItsFlag)
{
    Enter();
    for (const QString& flag : {u"GuideTutorial"_s, u"RmrTutorial"_s, u"ScenarioTutorialCtr"_s})
        services.preferences.SetInt(flag, 0);
    // Three refusals come before the one start: the scenario tour during a game, then the guide
    // and ranked tours with a room open but the player in the lobby. The ranked tour starts once
    // the player is in the matching room.
    player.SetPlayerState(PlayerInfo::PlayerState::InGame);
    EXPECT_FALSE(Menu().StartTutorial(UIController::Tutorial::Scenarios));
    player.SetPlayerState(PlayerInfo::PlayerState::InLobby);
    Menu().SetRoomOpen(true);
    EXPECT_FALSE(Menu().StartTutorial(UIController::Tutorial::Guide));
    EXPECT_FALSE(Menu().StartTutorial(UIController::Tutorial::RankedRoom));
    player.SetPlayerState(PlayerInfo::PlayerState::MatchingRoom);
    EXPECT_TRUE(Menu().StartTutorial(UIController::Tutorial::RankedRoom));
    EXPECT_TRUE(Menu().IsShown(MenuScreen::RoomTutorial));

    // Closing everything, as the way to a game does, takes the tour away for another time.
    Scope flow;
    flow.Start(services.layers.CloseAllPanels());
    clock.Advance(1s);
    EXPECT_FALSE(Menu().IsShown(MenuScreen::RoomTutorial));
    // Being closed from outside leaves the flag at 0, unlike HideTutorial(), so the same tour can
    // start again.
    EXPECT_EQ(services.preferences.GetInt(u"RmrTutorial"_s), 0);
    EXPECT_TRUE(Menu().StartTutorial(UIController::Tutorial::RankedRoom));

    // Loading the menu scene anew takes the running tour away with its menu, and the flag again
    // stays at 0.
    services.scenes.LoadMenuScene({});
    clock.Advance(1s);
    EXPECT_EQ(services.preferences.GetInt(u"RmrTutorial"_s), 0);
}

} // namespace

#include "TutorialTest.moc"
