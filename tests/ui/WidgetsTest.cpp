/*
 * Checks small interface pieces one at a time: tab choice, text entry, countdowns, presence texts,
 * member rows, emoji pictures, arcs, keyed lists and text direction. Signal-driven pieces are
 * watched through lambdas or a signal spy that log what is emitted, so the tests compare whole
 * sequences rather than end states alone. Drawn pieces are rendered to an image and judged by the
 * alpha of its pixels. Tests that depend on time derive from Widgets and move its clock by hand,
 * so nothing waits for real seconds.
 */
#include "core/Dates.h"
#include "core/Literals.h"
#include "support/ClientFixture.h"
#include "ui/kit/Arc.h"
#include "ui/kit/CardList.h"
#include "ui/kit/Deadline.h"
#include "ui/kit/EmojiProvider.h"
#include "ui/kit/InputFilter.h"
#include "ui/kit/Kit.h"
#include "ui/kit/TabState.h"
#include "ui/kit/TextEntry.h"
#include "ui/profile/PlayerLine.h"
#include "ui/profile/Presence.h"
#include "wire/records/Alliance.h"

#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QSignalSpy>

namespace {

using testing::ElementsAre;
using State = Enums::PlayerState;

TEST(TabState, ALockedOrVetoedTabIsRefusedAndTheCurrentStays)
{
    TabState tabs(4);
    QList<int> picked;
    QList<std::pair<int, bool>> refused;
    QObject::connect(&tabs, &TabState::picked, [&](int index) { picked << index; });
    QObject::connect(&tabs, &TabState::refused, [&](int index, bool locked) { refused.append({index, locked}); });
    tabs.SetLocked(3, true);
    bool busy = false;
    // The veto captures `busy` by reference, so changing the variable later changes the answer
    // without setting the veto again.
    tabs.veto = [&](int) { return busy; };

    tabs.Pick(1);
    tabs.Pick(3);
    busy = true;
    tabs.Pick(2);
    // An index outside the four tabs is dropped silently: it appears in neither `picked` nor
    // `refused`. The flag in `refused` tells a lock (true) from a veto (false).
    tabs.Pick(7);
    EXPECT_EQ(tabs.Current(), 1);
    EXPECT_THAT(picked, ElementsAre(1));
    EXPECT_THAT(refused, ElementsAre(std::pair(3, true), std::pair(2, false)));

    // Show bypasses both checks that Pick makes: tab 3 is locked and the veto still answers true,
    // yet it becomes current. The lock itself stays in place.
    tabs.Show(3);
    EXPECT_EQ(tabs.Current(), 3) << "the screen may open on any tab";
    EXPECT_THAT(tabs.Locked(), ElementsAre(false, false, false, true));
}

TEST(TextEntry, CleansAndCutsWhatIsTypedAndCountsIt)
{
    // The filter runs before the limit is applied and before the count is taken: "ab-c 1" has six
    // characters, loses the dash and the space, and counts as 4 of 10.
    TextEntry name(10, [](const QString& typed) { return InputFilter::CleanInput(typed, InputFilter::Name); });
    QSignalSpy changes(&name, &TextEntry::textChanged);
    name.SetText(u"ab-c 1"_s);
    EXPECT_EQ(name.Text(), u"abc1"_s);
    EXPECT_EQ(name.Counter(), u"4/10"_s);
    // After filtering, the text is "abc1" again, so nothing differs, but textChanged must still
    // fire. Without it, a view that already shows the typed "!" would keep it.
    name.SetText(u"abc1!"_s);
    EXPECT_EQ(changes.count(), 2) << "the view takes back the dropped mark";
    name.SetText(u"abcdefghijklmnop"_s);
    EXPECT_EQ(name.Text(), u"abcdefghij"_s);

    // A limit of 0 means no limit, and the counter then shows the length alone. IsEmpty ignores
    // blanks while the counter includes them, so two spaces are empty and yet count as 2.
    TextEntry free(0);
    free.SetText(u"  "_s);
    EXPECT_TRUE(free.IsEmpty());
    EXPECT_EQ(free.Counter(), u"2"_s);
}

class Widgets : public ClientFixture
{
};

TEST_F(Widgets, ADeadlineCountsWholeSecondsAndHoldsAtZero)
{
    Deadline deadline(clock);
    QList<int> shown;
    int reached = 0;
    QObject::connect(&deadline, &Deadline::ticked, [&] { shown << deadline.SecondsLeft(); });
    QObject::connect(&deadline, &Deadline::reached, [&] { ++reached; });

    // Seconds are rounded up: 2.5 s left shows 3 at once, then 2, 1 and 0. A single Advance past
    // the end must still deliver each tick, and `reached` only once.
    deadline.RunUntil(clock.Now().addMSecs(2500));
    clock.Advance(10s);
    EXPECT_THAT(shown, ElementsAre(3, 2, 1, 0));
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(deadline.IsRunning());

    shown.clear();
    // A moment already past and a null date both end at once: each call emits one tick of 0 and
    // one `reached`, which brings the total from 1 to 3.
    deadline.RunUntil(clock.Now().addSecs(-60));
    deadline.RunUntil(QDateTime());
    EXPECT_THAT(shown, ElementsAre(0, 0)) << "never negative";
    EXPECT_EQ(reached, 3);
}

TEST_F(Widgets, APresenceTellsWhereAPlayerIsOrWhenHeWasSeen)
{
    const QDateTime now = clock.Now();
    // Builds the presence of a disconnected player last seen `ago` before the fixed `now`. The
    // time passes through Dates::Format because Presence::Of takes it as text.
    const auto seen = [&](std::chrono::seconds ago, Presence::Style style) {
        return Presence::Of(Dates::Format(now.addSecs(-ago.count())), State::Disconnect, now, style).Text();
    };
    using Presence::Style;
    // The two styles differ in wording and detail. Friend gives hours with minutes, while Member
    // gives the largest unit alone, so 2 days and 3 hours become 2 days. Less than a minute is
    // raised to 1. The doubled spaces belong to the expected strings.
    EXPECT_EQ(seen(5h + 20min, Style::Friend), u"آخرین بار 5 ساعت و 20 دقیقه پیش آنلاین شده"_s);
    EXPECT_EQ(seen(std::chrono::days(3), Style::Friend), u"آخرین بار 3 روز  پیش آنلاین شده"_s);
    EXPECT_EQ(seen(30s, Style::Friend), u"آخرین بار 1 دقیقه پیش آنلاین شده"_s);
    EXPECT_EQ(seen(std::chrono::days(2) + 3h, Style::Member), u"آخرین بار 2 روز   قبل آنلاین شده"_s);
    EXPECT_EQ(seen(3h, Style::Member), u"آخرین بار 3 ساعت  قبل آنلاین شده"_s);

    EXPECT_EQ(Presence::Of(u"0"_s, State::InGame, now, Style::Friend).Text(), u"در حال بازی کردن"_s);
    EXPECT_EQ(Presence::Of(u"0"_s, State::MatchingRoom, now, Style::Member).Text(), u"در اتاق انتظار بازی"_s);
    EXPECT_EQ(Presence::Of(u"0"_s, State::InLobby, now, Style::Member).Text(), u"آنلاین"_s);
    // Text that is no date doesn't fail; it gives the same wording as the shortest absence, 1
    // minute.
    EXPECT_EQ(Presence::Of(u"yesterday"_s, State::Disconnect, now, Style::Member).Text(),
              u"آخرین بار 1 دقیقه قبل آنلاین شده"_s);
}

TEST_F(Widgets, AMemberRowCarriesHisPresenceAndTheActionsAllowed)
{
    const Classes::AllianceMember member{.UserName = u"Reza"_s,
                                         .UserTag = u"T1"_s,
                                         .AvatarFrame = u"Gold"_s,
                                         .AvatarPicture = u"Avatar3,null"_s,
                                         .Trophy = 40,
                                         .Level = 7,
                                         .OnlineTime = u"0"_s,
                                         .PlayerState = State::InLobby};
    // The last argument decides whether the row offers the "more" action; with false the list is
    // empty. The presence comes from PlayerState, so a member in the lobby is online although his
    // OnlineTime is "0".
    const PlayerLine line = PlayerLine::Member(member, clock.Now(), true);
    EXPECT_EQ(line.tag, u"T1"_s);
    EXPECT_TRUE(line.online);
    EXPECT_EQ(line.status.Text(), u"آنلاین"_s);
    EXPECT_THAT(line.actions, ElementsAre(u"more"_s));
    EXPECT_TRUE(PlayerLine::Member(member, clock.Now(), false).actions.isEmpty());
}

TEST(EmojiProvider, APictureShowsTheWholeEmojiAKeycapAndAFlagToo)
{
    EmojiProvider provider;
    // The share of the picture that the emoji covers.
    const auto covered = [&](const QString& id) {
        // The id lists the emoji's code points in hex, joined by dashes. The size pointer may be
        // null, as here.
        const QImage image = provider.requestImage(id, nullptr, QSize(72, 72));
        qsizetype opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
        }
        // Both operands are cast because integer division would give 0 for any partly covered
        // picture. An empty image would give NaN, which fails every expectation below.
        return double(opaque) / double(image.width() * image.height());
    };
    // Drawn in pieces, a keycap was «1» beside an empty box, and a flag two letters.
    EXPECT_GT(covered(u"31-fe0f-20e3"_s), 0.5);
    EXPECT_GT(covered(u"1f1ee-1f1f7"_s), 0.3);
    EXPECT_GT(covered(u"2764"_s), 0.3);
    // An id that isn't hex code points must give a picture without a single opaque pixel.
    EXPECT_EQ(covered(u"blank"_s), 0);
}

/// Keeps the sizes it is asked for.
class SizeProvider final : public QQuickImageProvider
{
public:
    SizeProvider()
        : QQuickImageProvider(Image)
    {
    }

    QImage requestImage(const QString&, QSize* size, const QSize& requested) override
    {
        // The size is noted as requested, before the fallback to 256x256, so a request without a
        // size remains visible to the test.
        asked << requested;
        QImage image(requested.isEmpty() ? QSize(256, 256) : requested, QImage::Format_ARGB32);
        image.fill(Qt::red);
        if (size)
            *size = image.size();
        return image;
    }

    QList<QSize> asked;
};

TEST(Picture, IsDrawnOnlyOnceItHasASizeAndThenAtThatSize)
{
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    // The engine takes ownership of the provider, so the raw pointer is valid only while `engine`
    // lives and must not be deleted here.
    auto* provider = new SizeProvider;
    engine.addImageProvider(u"sizes"_s, provider);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Vuskhold.Ui
        Item {
            property alias sized: sized
            Picture { id: sized; source: "image://sizes/a" }
            Picture { width: 0.3; height: 0.3; source: "image://sizes/b" }
            Picture { width: 20; height: 10; source: "image://sizes/c" }
        })",
                      QUrl());
    const std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* sized = root->property("sized").value<QQuickItem*>();
    // Of the three pictures only "c" has a drawable size. `sized` has none yet and "b" measures
    // 0.3 by 0.3, so neither may reach the provider.
    EXPECT_THAT(provider->asked, ElementsAre(QSize(20, 10))) << "nothing to draw at less than a pixel";

    provider->asked.clear();
    // Width and height are set in one call; setting them separately could ask for a picture at a
    // half-finished size.
    sized->setSize({40, 30});
    EXPECT_THAT(provider->asked, ElementsAre(QSize(40, 30))) << "asked once, with the size it was given";
    sized->setSize({80, 60});
    // A new source must be fetched at the current size, which is why 80x60 appears twice: once for
    // the resize, once for this change.
    sized->setProperty("source", u"image://sizes/d"_s);
    EXPECT_THAT(provider->asked, ElementsAre(QSize(40, 30), QSize(80, 60), QSize(80, 60)));
}

TEST(Arc, RunsClockwiseFromItsStartAngle)
{
    // The middle of the stroke in each quarter of a 100x100 ring, and which of them a sweep covers.
    struct Case
    {
        qreal start;
        qreal sweep;
        std::array<bool, 4> covered; // top right, bottom right, bottom left, top left
    };
    // Angles are in degrees, 0 points right and positive sweeps run clockwise, so -90 is the top.
    // From there a sweep of 90 covers the top right, and -90 covers the top left.
    const Case cases[] = {
        {-90, 90, {true, false, false, false}}, {-90, 180, {true, true, false, false}},
        {90, 90, {false, false, true, false}},  {-90, -90, {false, false, false, true}},
        {0, 360, {true, true, true, true}},     {-90, 0, {false, false, false, false}},
    };
    // Each point lies 32 pixels from the centre on both axes, about 45.3 away. A 10-pixel stroke
    // inside a 100-pixel box has its middle at radius 45.
    const QPoint quarters[] = {{82, 18}, {82, 82}, {18, 82}, {18, 18}};
    for (const Case& c : cases) {
        Arc arc;
        arc.setSize({100, 100});
        arc.SetLineWidth(10);
        arc.SetStartAngle(c.start);
        arc.SetSweepAngle(c.sweep);
        QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        arc.paint(&painter);
        // Drawing must be finished before the pixels are read.
        painter.end();
        for (int quarter = 0; quarter < 4; ++quarter)
            EXPECT_EQ(qAlpha(image.pixel(quarters[quarter])) > 128, c.covered[size_t(quarter)])
                << "from " << c.start << " by " << c.sweep << ", quarter " << quarter;
        EXPECT_EQ(qAlpha(image.pixel(50, 50)), 0) << "a ring, not a pie";
    }
}

TEST(CardList, KeepsRowsByKeyAcrossAssignments)
{
    CardList list;
    QList<int> removed;
    QList<int> inserted;
    // Only the first row of each range is logged, so one entry stands for one signal, not
    // necessarily for one row.
    QObject::connect(&list, &CardList::rowsRemoved, [&](const QModelIndex&, int first, int) { removed << first; });
    QObject::connect(&list, &CardList::rowsInserted, [&](const QModelIndex&, int first, int) { inserted << first; });
    list.Assign({{u"a"_s, 1}, {u"b"_s, 2}, {u"c"_s, 3}});
    inserted.clear();
    // "b" leaves row 1, "c" moves up into its place with a new value, and "d" arrives at row 2.
    // That index holds only if the removal comes before the insertion; otherwise "d" would land at
    // 3. "c" must be neither removed nor inserted.
    list.Assign({{u"a"_s, 1}, {u"c"_s, 30}, {u"d"_s, 4}});
    EXPECT_THAT(removed, ElementsAre(1)) << "only the row that went fades out";
    EXPECT_THAT(inserted, ElementsAre(2));
    EXPECT_EQ(list.data(list.index(1), Qt::UserRole), QVariant(30));
}

} // namespace

TEST(Kit, TypedTextReadsFromTheLeftOnlyForLatinOrBareDigits)
{
    // The first letter decides, and emoji and punctuation before it are skipped: "😍 hi" runs from
    // the left, while a Persian word followed by "hello" doesn't. Without any letter, Latin digits
    // count as left to right; empty text, emoji or marks alone do not.
    const struct
    {
        QString text;
        bool fromLeft;
    } cases[] = {
        {u""_s, false},    {u"😍😈"_s, false},         {u"😍 سلام"_s, false},
        {u"!!؟"_s, false}, {u"سلام hello"_s, false}, {u"hello سلام"_s, true},
        {u"😍 hi"_s, true}, {u"09121234567"_s, true}, {u"۱۰ نفر"_s, false},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(Kit::RunsLeftToRight(entry.text), entry.fromLeft) << entry.text.toStdString();
}
