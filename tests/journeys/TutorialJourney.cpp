#include "core/Preferences.h"
#include "standin/matchmaking/RankedRooms.h"
#include "support/Journey.h"
#include "ui/kit/NamedItems.h"

#include <QQuickItem>

#include <cmath>

namespace {

class TutorialJourney : public Journey
{
protected:
    /// Taps through the tour to its end, each step once the guide has typed its words, and leaves a picture of the
    /// step that `shotStep` counts from 0.
    static void TapThrough(Gamer& gamer, const QString& shot, int shotStep)
    {
        // What to tap is read from the tour itself: a step's controls fade out on the window's own time, which the
        // game's fast clock outruns, so the bubble or the box of a step already left, or of a tour already closed,
        // may still be on screen.
        for (int step = 0;; ++step) {
            ASSERT_LT(step, 20) << "the tour does not end";
            QString control;
            gamer.WaitUntil(u"a step"_s, [&] {
                control.clear();
                const QObject* tour = Tour(gamer);
                if (!tour || tour->property("fadingOut").toBool())
                    return true;
                if (!tour->property("showing").toBool() || tour->property("typing").toBool())
                    return false;
                control = tour->property("tapTarget").toBool()   ? u"tutorial.target"_s
                          : tour->property("popupStep").toBool() ? u"tutorial.next"_s
                                                                 : u"tutorial.chat.next"_s;
                return Enabled(gamer, control);
            });
            if (control.isEmpty())
                break;
            gamer.Pass(2s);
            if (step == shotStep)
                gamer.Shot(shot);
            else if (shotStep < 0)
                gamer.Shot(shot + u"-"_s + QString::number(step));
            ExpectTheHandPointsAtItsGoal(gamer);
            ExpectTheBoxClearOfTheHandAndTheRing(gamer);
            const QObject* tapped = Tour(gamer);
            ASSERT_TRUE(tapped) << "the tour went before its step " << step << " was tapped";
            const int shown = tapped->property("step").toInt();
            gamer.Tap(control);
            gamer.WaitUntil(u"the step after "_s + QString::number(shown), [&] {
                const QObject* tour = Tour(gamer);
                return !tour || tour->property("step").toInt() != shown;
            });
            gamer.Pass(1s);
        }
        gamer.WaitUntilGone(u"tutorial"_s);
    }

    /// The glyph points up and to the left, from its centre towards its top left corner.
    static void ExpectTheHandPointsAtItsGoal(const Gamer& gamer)
    {
        const QQuickItem* hand = gamer.Find(u"tutorial.hand"_s);
        const QQuickItem* view = gamer.Find(u"tutorial"_s);
        // A step without the hand has nothing to point at.
        if (!hand || !view || hand->parentItem()->opacity() < 1)
            return;
        const QPointF centre = hand->mapToScene({hand->width() / 2, hand->height() / 2});
        const QPointF pointing = hand->mapToScene({0, 0}) - centre;
        const QPointF toGoal = view->mapToScene(view->property("goal").toPointF()) - centre;
        const double cosine = QPointF::dotProduct(pointing, toGoal) / std::hypot(pointing.x(), pointing.y()) /
                              std::hypot(toGoal.x(), toGoal.y());
        EXPECT_GT(cosine, 0.9) << "the hand points away from what it shows";
    }

    /// A step's box covers neither the hand that points at its target nor, with its close button, the ring.
    static void ExpectTheBoxClearOfTheHandAndTheRing(const Gamer& gamer)
    {
        const auto shown = [&gamer](const QString& name) {
            const QQuickItem* item = gamer.Find(name);
            return item && item->isVisible() && item->opacity() > 0.99 ? item->mapRectToScene(item->boundingRect())
                                                                       : QRectF();
        };
        const QRectF box = shown(u"tutorial.box"_s);
        if (box.isEmpty())
            return;
        const QQuickItem* hand = gamer.Find(u"tutorial.hand"_s);
        if (hand && hand->parentItem()->opacity() >= 1) {
            // The glyph's own square, turned: its middle half is what the eye takes for the hand.
            const QRectF glyph = hand->mapRectToScene(hand->boundingRect());
            const QRectF core =
                glyph.adjusted(glyph.width() / 4, glyph.height() / 4, -glyph.width() / 4, -glyph.height() / 4);
            EXPECT_FALSE(box.intersects(core)) << "the box hides the hand";
        }
        const QRectF ring = shown(u"tutorial.ring"_s);
        if (!ring.isEmpty()) {
            EXPECT_FALSE(shown(u"tutorial.close"_s).intersects(ring)) << "the close button lies on the ring";
        }
    }

    /// The tour on screen, or null.
    static const QObject* Tour(const Gamer& gamer)
    {
        const QQuickItem* view = gamer.Find(u"tutorial"_s);
        return view ? view->property("model").value<QObject*>() : nullptr;
    }

    static bool Enabled(const Gamer& gamer, const QString& name) { return NamedItems::IsUsable(gamer.Find(name)); }
};

TEST_F(TutorialJourney, TheHomeTourRunsToItsEndAfterSignInAndNotOnTheNextRun)
{
    Gamer& first = LaunchToHome(u"first"_s, FirstRun::AsStored);
    // A new player is asked for an inviter's code first.
    first.WaitFor(u"referral"_s);
    first.Pass(1s);
    first.Tap(u"referral.close"_s);

    first.WaitFor(u"tutorial.chat.next"_s);
    first.Pass(1s);
    first.Shot(u"tutorial-home-guide"_s);
    const auto sceneRect = [&first](const QString& name) {
        const QQuickItem* item = first.Find(name);
        return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
    };
    for (const QString& button : {u"home.chat"_s, u"home.alliance"_s}) {
        for (const QString& guide : {u"tutorial.guide"_s, u"tutorial.guide.name"_s})
            EXPECT_FALSE(sceneRect(guide).intersects(sceneRect(button)))
                << guide.toStdString() << " over " << button.toStdString();
    }
    TapThrough(first, u"tutorial-home"_s, -1);
    EXPECT_EQ(first.services.preferences.GetInt(u"HomeTutorial"_s), 1);

    Gamer& again = LaunchToHome(u"first"_s, FirstRun::AsStored);
    again.Pass(5s);
    EXPECT_FALSE(again.IsShown(u"tutorial"_s));
    EXPECT_FALSE(again.IsShown(u"referral"_s));
}

TEST_F(TutorialJourney, OnAWideScreenTheHomeToursBoxesKeepClearOfTheHandAndTheRing)
{
    Gamer& gamer = LaunchToHome(u"wide"_s, FirstRun::AsStored);
    gamer.Resize(QSize(2400, 1080));
    gamer.WaitFor(u"referral"_s);
    gamer.Pass(1s);
    gamer.Tap(u"referral.close"_s);
    gamer.WaitFor(u"tutorial.chat.next"_s);
    TapThrough(gamer, u"tutorial-wide"_s, -1);
}

TEST_F(TutorialJourney, TheScenarioBrowsersTourPointsAtABannerThatTheTapChooses)
{
    Gamer& gamer = LaunchToHome();
    gamer.services.preferences.SetInt(u"ScenarioTutorialCtr"_s, 0);
    gamer.Tap(u"home.scenarios"_s);
    gamer.WaitFor(u"tutorial.chat.next"_s);
    TapThrough(gamer, u"tutorial-scenarios"_s, 1);
    EXPECT_EQ(gamer.services.preferences.GetInt(u"ScenarioTutorialCtr"_s), 1);
    EXPECT_TRUE(gamer.IsShown(u"scenarios.description"_s));
}

TEST_F(TutorialJourney, TheRankedRoomsTourStartsInTheRoomAndCanBeClosed)
{
    // A room that fills starts its game in about fifteen seconds, and the game closes the tour: this one waits.
    server.Get<Standin::RankedRooms>().botsJoin = false;
    Gamer& gamer = LaunchToHome();
    gamer.services.preferences.SetInt(u"RmrTutorial"_s, 0);
    gamer.Tap(u"home.play"_s);
    gamer.Tap(u"scenarioPicker.Classic"_s);
    gamer.WaitFor(u"readyCheck.confirm"_s);
    gamer.Pass(1s);
    gamer.Tap(u"readyCheck.confirm"_s);
    gamer.WaitFor(u"tutorial.chat.next"_s);
    gamer.WaitUntil(u"the typing"_s, [&] { return Enabled(gamer, u"tutorial.chat.next"_s); });
    gamer.Tap(u"tutorial.chat.next"_s);
    gamer.WaitFor(u"tutorial.next"_s);
    gamer.Pass(2s);
    gamer.Shot(u"tutorial-room"_s);
    gamer.Tap(u"tutorial.close"_s);
    gamer.WaitUntilGone(u"tutorial"_s);
    EXPECT_EQ(gamer.services.preferences.GetInt(u"RmrTutorial"_s), 1);
}

TEST_F(TutorialJourney, TheRankedRoomsTourIsReadToItsEndWhileTheRoomFills)
{
    Gamer& gamer = LaunchToHome();
    gamer.services.preferences.SetInt(u"RmrTutorial"_s, 0);
    gamer.Tap(u"home.play"_s);
    gamer.Tap(u"scenarioPicker.Classic"_s);
    gamer.WaitFor(u"readyCheck.confirm"_s);
    gamer.Pass(1s);
    gamer.Tap(u"readyCheck.confirm"_s);
    gamer.WaitFor(u"tutorial.chat.next"_s);
    TapThrough(gamer, u"tutorial-room-roles"_s, 1);
    EXPECT_EQ(gamer.services.preferences.GetInt(u"RmrTutorial"_s), 1) << "the tour ended, not cut off";
    EXPECT_TRUE(gamer.IsShown(u"room.roles"_s)) << "still in the room";
    gamer.WaitFor(u"room.countdown"_s);
}

TEST_F(TutorialJourney, TheCustomisationPanelsTourWalksItsTabs)
{
    Gamer& gamer = LaunchToHome();
    gamer.services.preferences.SetInt(u"GuideTutorial"_s, 0);
    gamer.Tap(u"home.guide"_s);
    gamer.WaitFor(u"tutorial.chat.next"_s);
    TapThrough(gamer, u"tutorial-guide"_s, 2);
    EXPECT_EQ(gamer.services.preferences.GetInt(u"GuideTutorial"_s), 1);
}

} // namespace
