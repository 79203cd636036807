/*
 * Covers two screens: the rankings with their top, league and friends boards, and the list of
 * games played. A ranking test opens the screen, answers its request with three boards and waits
 * for the rows to grow in before it uses the tabs. A history test fills the account with games,
 * opens the list and compares the cards, the badge on the home screen and the stored record of
 * games already seen. Several tests close and reopen a screen to check that nothing old is carried
 * over.
 */
#include "core/Dates.h"
#include "menu/home/HomeScreen.h"
#include "menu/home/SubMenuNotif.h"
#include "menu/rankings/PanelPlayHistory.h"
#include "menu/rankings/PanelRanking.h"
#include "support/MenuFixture.h"
#include "wire/CPrefs.h"
#include "wire/Json.h"

#include <QGuiApplication>
#include <QTextLayout>

using testing::ElementsAre;

namespace {

using Board = QList<Classes::RankingListClass>;

class Rankings : public MenuFixture
{
protected:
    void SetUp() override
    {
        account.Uname = u"Own"_s;
        account.Tag = u"OWN1"_s;
        account.Cup = {.CurrentCup = 310, .LeagueName = u"Silver"_s};
        Enter();
    }

    PanelRanking& Panel() const { return Get<PanelRanking>(); }
    static Board BoardOf(const QStringList& tags)
    {
        // The first entry of a board is not shown, so a filler stands there and the tags given
        // start at the second. Cups fall from 999 by one for each row, as the size is read before
        // the entry is added.
        Board board{{.UserName = u"never shown"_s}};
        for (const QString& tag : tags)
            board.append({.UserName = u"<b>"_s + tag, .UserTag = tag, .Cup = 1000 - int(board.size())});
        return board;
    }
    void OpenWith(const Board& top, const Board& league, const Board& friends)
    {
        Menu().Open(MenuScreen::Ranking);
        clock.Advance(1s);
        ASSERT_EQ(Sent("GetTopRanking").size(), 1);
        ClearSent();
        Receive("GetTopRanking", {Personal(top), Personal(league), Personal(friends)});
        // The size includes the unseen first entry, so the wait covers the entrance of the rows
        // that are shown.
        clock.Advance(PanelRanking::EntranceLength(int(top.size())));
    }
    QList<int> Positions() const
    {
        QList<int> positions;
        // Positions are taken from the cards themselves, so they show the numbering the player
        // sees and not merely how many rows there are.
        for (const CardList::Row& row : Panel().Rows()->Rows())
            positions.append(row.card.value<PlayerLine>().position);
        return positions;
    }
};

TEST_F(Rankings, EachBoardShowsItsEntriesFromTheSecondWithTheOwnPlaceBeneath)
{
    // The own tag is third among the four visible entries, which gives position 3. The league
    // board has nothing but its filler.
    OpenWith(BoardOf({u"A"_s, u"B"_s, u"OWN1"_s, u"C"_s}), BoardOf({}), BoardOf({u"OWN1"_s}));
    EXPECT_THAT(Positions(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(Panel().Rows()->Rows().at(0).card.value<PlayerLine>().tag, u"A");
    EXPECT_EQ(Panel().Own().position, 3);
    EXPECT_EQ(Panel().Own().name, u"Own");
    EXPECT_TRUE(Panel().IsOwnShown());
    EXPECT_TRUE(Panel().EmptyText().isEmpty());

    Panel().Tabs()->Pick(PanelRanking::League);
    // An empty board has no rows, a text of its own and no own line beneath.
    EXPECT_TRUE(Panel().Rows()->Rows().isEmpty());
    EXPECT_EQ(Panel().EmptyText(), u"در حال حاضر شما بدون لیگ هستید");
    EXPECT_FALSE(Panel().IsOwnShown());

    Panel().Tabs()->Pick(PanelRanking::Friends);
    // The board does hold one entry, but a list with nobody except the player counts as empty.
    EXPECT_EQ(Panel().EmptyText(), u"لیست دوستان شما خالی است") << "only the player himself";

    Panel().ShowProfile(u"A"_s);
    ASSERT_EQ(Sent("GetOtherPlayerInfo").size(), 1) << "a row opens that player's profile";
    EXPECT_EQ(Sent("GetOtherPlayerInfo")[0].Personal(0), u"A");
}

TEST_F(Rankings, TheFriendsBoardWithTwoRowsAndAnAbsentPlayerPastTheLastPlace)
{
    OpenWith(BoardOf({u"A"_s}), BoardOf({u"A"_s, u"B"_s}), BoardOf({u"F1"_s, u"OWN1"_s}));
    // The own tag is not on the top board, so the place shown is one past the last rank that is
    // listed.
    EXPECT_EQ(Panel().Own().position, PanelRanking::kLastShownRank + 1);
    Panel().Tabs()->Pick(PanelRanking::Friends);
    EXPECT_THAT(Positions(), ElementsAre(1, 2));
    // Each board finds the own place anew: on the friends board the player is there, as second.
    EXPECT_EQ(Panel().Own().position, 2);
    Panel().OnBackPress();
    clock.Advance(1s);
    Menu().Open(MenuScreen::Ranking);
    EXPECT_EQ(Panel().Tabs()->Current(), PanelRanking::Top) << "every opening starts at the top";
    // The rows of the last showing are gone before a new answer has come.
    EXPECT_TRUE(Panel().Rows()->Rows().isEmpty());
}

TEST_F(Rankings, TheTabsWaitWhileABoardGrowsIn)
{
    // One and six rows take the same 1700 ms, the shortest entrance. Ten take 2000 ms and fifteen
    // 2500 ms, where the length stops growing, as the 40 rows show.
    const struct
    {
        int rows;
        std::chrono::milliseconds length;
    } entrances[] = {{1, 1700ms}, {6, 1700ms}, {10, 2000ms}, {15, 2500ms}, {40, 2500ms}};
    for (const auto& each : entrances)
        EXPECT_EQ(PanelRanking::EntranceLength(each.rows), each.length) << each.rows;

    QStringList twenty;
    for (int rank = 1; rank <= 20; ++rank)
        twenty.append(u"P%1"_s.arg(rank));
    Menu().Open(MenuScreen::Ranking);
    clock.Advance(1s);
    Receive("GetTopRanking",
            {Personal(BoardOf(twenty)), Personal(BoardOf({})), Personal(BoardOf({u"P1"_s, u"OWN1"_s}))});
    EXPECT_TRUE(Panel().IsEntering());
    // Twenty rows need the longest entrance, 2500 ms. The tab is tried 10 ms before its end and
    // again right after it.
    clock.Advance(2490ms);
    Panel().Tabs()->Pick(PanelRanking::Friends);
    EXPECT_EQ(Panel().Tabs()->Current(), PanelRanking::Top) << "refused until the last row has grown";
    clock.Advance(10ms);
    EXPECT_FALSE(Panel().IsEntering());
    Panel().Tabs()->Pick(PanelRanking::Friends);
    EXPECT_EQ(Panel().Tabs()->Current(), PanelRanking::Friends);
    EXPECT_TRUE(Panel().IsEntering()) << "each board comes in anew";
    Panel().Tabs()->Pick(PanelRanking::League);
    EXPECT_EQ(Panel().Tabs()->Current(), PanelRanking::Friends);
    // The two friends rows need the shortest entrance. Once it is over the empty league board can
    // be picked, and it sets no new wait.
    clock.Advance(1700ms);
    Panel().Tabs()->Pick(PanelRanking::League);
    EXPECT_FALSE(Panel().IsEntering()) << "an empty board has nothing to wait for";
}

TEST_F(Rankings, ALateAnswerBuildsNothingIntoAClosedScreen)
{
    Menu().Open(MenuScreen::Ranking);
    clock.Advance(1s);
    Panel().OnBackPress();
    clock.Advance(1s);
    // The request was sent, but the screen has closed since, so its answer must leave no rows
    // behind.
    Receive("GetTopRanking", {Personal(BoardOf({u"A"_s})), Personal(BoardOf({})), Personal(BoardOf({}))});
    EXPECT_TRUE(Panel().Rows()->Rows().isEmpty());

    Menu().Open(MenuScreen::Ranking);
    // No time has passed since this opening, so its own request has not gone out yet and this
    // answer cannot belong to it.
    Receive("GetTopRanking", {Personal(BoardOf({u"A"_s})), Personal(BoardOf({})), Personal(BoardOf({}))});
    EXPECT_TRUE(Panel().IsLoading()) << "nor an answer that came before this showing asked";
}

TEST_F(Rankings, TheAnswerToAnEarlierShowingIsNotTakenForThisOnes)
{
    Menu().Open(MenuScreen::Ranking);
    clock.Advance(1s);
    Panel().OnBackPress();
    clock.Advance(1s);
    Menu().Open(MenuScreen::Ranking);
    clock.Advance(1s);
    // Both showings have sent a request by now, so two answers are due. They are matched in order:
    // the first belongs to the closed showing and is dropped, the second fills the board.
    ASSERT_EQ(Sent("GetTopRanking").size(), 2);
    Receive("GetTopRanking", {Personal(BoardOf({u"OLD"_s})), Personal(BoardOf({})), Personal(BoardOf({}))});
    EXPECT_TRUE(Panel().IsLoading()) << "the first request's answer";
    Receive("GetTopRanking", {Personal(BoardOf({u"NEW"_s})), Personal(BoardOf({})), Personal(BoardOf({}))});
    ASSERT_EQ(Panel().Rows()->Rows().size(), 1);
    EXPECT_EQ(Panel().Rows()->Rows().at(0).card.value<PlayerLine>().tag, u"NEW");
}

class History : public MenuFixture
{
protected:
    /// The signs and digits of `figure` from left to right, as a right-to-left line lays them out.
    static QString OnScreen(const QString& figure)
    {
        const QString line = figure;
        QTextLayout layout(line, QGuiApplication::font());
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QList<std::pair<qreal, QChar>> shown;
        for (int at = 0; at < line.size(); ++at) {
            // Asking for the glyphs of one character at a time ties each sign or digit to the
            // place where it is drawn. Characters other than signs and digits, such as direction
            // marks, are left out by the test below.
            const QList<QGlyphRun> glyphs = layout.glyphRuns(at, 1);
            if ((line[at].isDigit() || line[at] == u'+' || line[at] == u'-') && !glyphs.isEmpty())
                shown.append({glyphs.first().positions().value(0).x(), line[at]});
        }
        // The pairs sort by their x position first, which turns the order in memory into the order
        // on screen. A minus drawn to the right of its number would come out as 10- and fail the
        // comparison.
        std::ranges::sort(shown);
        QString text;
        for (const auto& [x, character] : shown)
            text.append(character);
        return text;
    }

    static Classes::PlayHistory Game(const QString& type, int trophies, int seconds, int ratio = 1)
    {
        static int start = 0;
        // Each call starts one hour after the one before, so no two games share a start time. The
        // first begins at 21:05, and the counter is shared by all tests in the process.
        const QDateTime begin = QDateTime(QDate(2026, 3, 21), QTime(20, 5)).addSecs(3600 * ++start);
        return {.Title = type,
                .Type = Words::Of<Words::GameResult>(type),
                .Scenario = u"کلاسیک"_s,
                .GameType = Words::GameType::Friendly,
                .Champion = u"Leon_Noir"_s,
                .Ratio = ratio,
                .CollectedCoin = 0,
                .CollectedXp = 40,
                .CollectedTrophy = trophies,
                .GameStartTime = Dates::Format(begin),
                .GameEndTime = Dates::Format(begin.addSecs(seconds))};
    }
    PanelPlayHistory& Panel() const { return Get<PanelPlayHistory>(); }
    // A place outside the list gives a default card instead of reading past the end.
    HistoryCard Card(int place) const { return Panel().Cards().value(place).value<HistoryCard>(); }
    void Open()
    {
        Menu().Open(MenuScreen::History);
        clock.Advance(1s);
    }
};

TEST_F(History, TheLastGameComesFirstAndEachCardSaysHowItWent)
{
    // The lengths cover three shapes: 3545 seconds are 59:05, 3729 are 01:02:09, and a day and 65
    // seconds are 01:05, as whole days are dropped. The games are built in the order written, so
    // the win is the earliest.
    account.PlayHistories = {Game(u"Win"_s, 15, 59 * 60 + 5, 2), Game(u"Lose"_s, -10, 3729),
                             Game(u"Lose"_s, 0, 86400 + 65)};
    account.PlayHistories[2].GameType = Words::GameType::Ranked;
    Enter();
    EXPECT_EQ(Menu().Home().Badge(MenuScreen::History)->Count(), 3);
    Open();
    ASSERT_EQ(Panel().Cards().size(), 3);
    // A key ends in the game's index in the account. The last of three games is therefore History2
    // and stands at place 0.
    EXPECT_EQ(Card(0).key, u"History2");
    EXPECT_EQ(Card(2).key, u"History0");

    // A gain has a plus, a loss a minus and zero no sign. A Ratio of 2 makes the clean sheet,
    // while the lost games keep the default of 1.
    const struct
    {
        int place;
        QString trophies;
        QString clock;
        bool won;
        bool cleanSheet;
        QString type;
    } cases[] = {{2, u"+15"_s, u"59:05"_s, true, true, u"دوستانه"_s},
                 {1, u"-10"_s, u"01:02:09"_s, false, false, u"دوستانه"_s},
                 {0, u"0"_s, u"01:05"_s, false, false, u"رده بندی"_s}};
    for (const auto& each : cases) {
        const HistoryCard card = Card(each.place);
        EXPECT_EQ(OnScreen(card.trophies), each.trophies) << each.place;
        // The two characters removed are the invisible marks that isolate the time within the
        // right-to-left line. They do not belong to the wording being compared.
        EXPECT_EQ(card.duration.Text().remove(QChar(0x2068)).remove(QChar(0x2069)), u"مدت زمان بازی : "_s + each.clock)
            << each.place;
        EXPECT_EQ(card.won, each.won);
        EXPECT_EQ(card.cleanSheet, each.cleanSheet);
        EXPECT_EQ(card.type, each.type);
        EXPECT_EQ(OnScreen(card.coins), u"0");
        EXPECT_EQ(OnScreen(card.experience), u"+40");
    }
    // 21 March 2026 is the first day of 1405 in the Persian calendar. The hour relies on this game
    // being the first that Game has made.
    EXPECT_EQ(Card(2).date, u"1405/01/01 21:05");

    const auto seen = Utility::DeserializeObject<QStringList>(services.store.Get(PanelPlayHistory::kSeenKey), true);
    EXPECT_EQ(seen.size(), 3);
    // A game is remembered by its start and end joined with a bar, so the record does not depend
    // on its index.
    EXPECT_EQ(seen.first(), account.PlayHistories[0].GameStartTime + u'|' + account.PlayHistories[0].GameEndTime);
    Panel().OnBackPress();
    clock.Advance(1s);
    // Opening the list marked the three games as seen. The badge is read after closing, when the
    // cards have been cleared as well.
    EXPECT_EQ(Menu().Home().Badge(MenuScreen::History)->Count(), 0);
    EXPECT_TRUE(Panel().Cards().isEmpty());

    account.PlayHistories.append(Game(u"Win"_s, 5, 600));
    Receive("UpdateUserData", {Personal(account)});
    // The update carries all four games, and the three in the record are not counted again.
    EXPECT_EQ(Menu().Home().Badge(MenuScreen::History)->Count(), 1) << "a new game is counted again";
}

TEST_F(History, NoGamesShowOnlyTheEmptyTextAndLeaveTheRecordAlone)
{
    Enter();
    Open();
    EXPECT_FALSE(Panel().IsLoading());
    EXPECT_TRUE(Panel().Cards().isEmpty());
    // With no games to mark, opening the screen must not write even an empty record.
    EXPECT_TRUE(services.store.Get(PanelPlayHistory::kSeenKey).isEmpty());
}

} // namespace
