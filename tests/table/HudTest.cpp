/*
 * Drives the table's small display parts by a hand-moved clock: a board that types its lines,
 * phase icons that blink, a registry that closes panels by group, and the buttons tied to panels.
 * Time stands still until a test advances the clock, so a check tells what holds at that exact
 * moment. CountingPanel counts how often a close has really run to its end.
 */
#include "support/TableFixture.h"
#include "table/frame/TableButtons.h"

namespace {

class CountingPanel : public TablePanel
{
public:
    explicit CountingPanel(Clock& clock)
        : TablePanel(clock, {})
    {
    }

    int closings = 0;

private:
    void OnClosed() override { ++closings; }
};

TEST(PhaseBoardTest, TypesOneLineAfterTheOtherAndTheNewestWins)
{
    ManualClock clock;
    const TablePace pace;
    PhaseBoard board(clock, pace);
    const auto typed = [&board] { return std::pair(board.TitleTyped(), board.DetailTyped()); };

    // The title's four letters take 2 s; the detail's six follow it and take 3 s. After 1 s that
    // gives 4 * 1/2 = 2 and 0, after 3 s it gives 4 and 6 * 1/3 = 2. The tags are not counted as
    // letters.
    board.WritingOnBoard(Markup::FromTags(u"<b>abcd</b>"_s), u"efghij"_s, 2s, 3s);
    clock.Advance(1s);
    EXPECT_EQ(typed(), std::pair(2, 0));
    clock.Advance(2s);
    EXPECT_EQ(typed(), std::pair(4, 2));

    // A duration of zero puts the whole text up at once, and the older detail goes with its
    // typing.
    board.WritingOnBoard(u"xyz"_s, {}, 0s);
    EXPECT_EQ(typed(), std::pair(3, 0));
    clock.Advance(5s);
    EXPECT_EQ(typed(), std::pair(3, 0));
}

TEST(PhaseBoardTest, AOneLineBoardRetypesEveryWriteEvenlyAndJoinsTheDetail)
{
    ManualClock clock;
    const TablePace pace{.hasOneLineBoard = true};
    PhaseBoard board(clock, pace);

    board.WritingOnBoard(u"abcd"_s, {}, 2s);
    clock.Advance(3s);
    board.WritingOnBoard(u"abcd"_s, {}, 2s);
    EXPECT_EQ(board.TitleTyped(), 0) << "the same sentence is typed in again";
    clock.Advance(500ms);
    EXPECT_EQ(board.TitleTyped(), 1);
    clock.Advance(1s);
    EXPECT_EQ(board.TitleTyped(), 3);

    // Both parts and the space between them make six letters over 1 s + 2 s, one each 500 ms, so
    // 1.5 s shows three.
    board.WritingOnBoard(u"ab"_s, u"cde"_s, 1s, 2s);
    EXPECT_EQ(board.Title().Text(), u"ab cde"_s);
    EXPECT_TRUE(board.Detail().IsEmpty());
    clock.Advance(1500ms);
    EXPECT_EQ(board.TitleTyped(), 3);
    clock.Advance(1500ms);
    EXPECT_EQ(board.TitleTyped(), 6);
}

TEST(PhaseIconsTest, APhaseThatStartsDuringTheBlinkStaysLit)
{
    ManualClock clock;
    const TablePace pace;
    PhaseIcons icons(clock, pace);

    icons.ResetTimerState(true);
    clock.Advance(2500ms);
    EXPECT_TRUE(icons.IsLit(PhaseIcon::Supervisor));
    icons.SetTimerState(PhaseIcon::Night);
    clock.Advance(5s);

    EXPECT_TRUE(icons.IsLit(PhaseIcon::Night));
    EXPECT_FALSE(icons.IsLit(PhaseIcon::Day) || icons.IsLit(PhaseIcon::Supervisor));
}

TEST(PanelRegistryTest, GroupsCloseApartAndAShowCancelsAPendingClose)
{
    ManualClock clock;
    PanelRegistry panels;
    auto& result = panels.Add<CountingPanel>(u"result"_s, PanelGroup::Overlay, clock);
    auto& picker = panels.Add<CountingPanel>(u"picker"_s, PanelGroup::Role, clock);
    result.Open();
    picker.Open();

    // A close has two stages: IsOpen turns false at once, IsVisible only after a delay. Opening
    // again 300 ms into that delay must cancel the pending end, or the open panel would vanish.
    panels.Close(PanelGroup::Role);
    EXPECT_TRUE(result.IsOpen() && !picker.IsOpen() && picker.IsVisible());
    clock.Advance(300ms);
    picker.Open();
    clock.Advance(1s);
    EXPECT_TRUE(picker.IsVisible());

    picker.Close();
    picker.Close();
    clock.Advance(1s);
    EXPECT_FALSE(picker.IsVisible());
    EXPECT_EQ(picker.closings, 1);
}

using TableButtonsTest = ClientFixture;

TEST_F(TableButtonsTest, AButtonOpensItsPanelAndIsHiddenWithoutOne)
{
    TableProfile profile;
    // The button is given a panel name, but no panel of that name is added, which is what keeps it
    // hidden.
    profile.panelOfButton.insert(ButtonName::kDeathReport, PanelName::kDeathReport);
    TableContext table(services, profile);
    const auto& roles = table.panels.Add<CountingPanel>(PanelName::kRoles, PanelGroup::Card, clock);
    ShowTableButtons(table, {ButtonName::kDeathReport, ButtonName::kRoles}, false);
    table.buttons[ButtonName::kRoles].Press();

    EXPECT_TRUE(roles.IsOpen());
    EXPECT_FALSE(table.buttons[ButtonName::kDeathReport].IsShown());
}

} // namespace

namespace {

TEST(ButtonGroupTest, AMissingNameGivesAButtonThatNoViewShows)
{
#ifndef QT_NO_DEBUG
    GTEST_SKIP() << "a debug build stops at the fault";
#endif
    ManualClock clock;
    ButtonGroup group(clock);
    group.Add(ButtonName::kTalk, {}, u"صحبت"_s);
    TableButton& stray = group[u"noSuchButton"_s];
    stray.Show();
    // The stray button is kept apart from All, and a second lookup of the unknown name returns the
    // same one.
    EXPECT_EQ(group.All().size(), 1);
    EXPECT_EQ(&group[u"noSuchButton"_s], &stray);
    EXPECT_EQ(&group[ButtonName::kTalk], group.Find(ButtonName::kTalk));
}

} // namespace
