/*
 * Checks what the morning brings: daybreak, the night's dead, an execution, a silenced seat and
 * the inquiry report. Each test seats the viewer at 5, feeds events or calls a step, and moves the
 * clock to pin when the board, the speech and a fallen player change. Several checks stand just
 * before and at the same moment, so a change in the timings breaks them.
 */
#include "PhaseFixture.h"
#include "table/scenarios/classic/DieHardReportPanel.h"
#include "table/steps/Death.h"
#include "table/steps/SeatSteps.h"

using namespace testing;

namespace {

class Dawn : public PhaseFixture
{
protected:
    QList<Classes::Roles> Roles(const QStringList& names) const
    {
        QList<Classes::Roles> roles;
        // Keeps order and repeats, which the report's counts rest on. The result is dereferenced,
        // so a name must be one the game knows.
        for (const QString& name : names)
            roles.append(*Table().game.FindRole(name));
        return roles;
    }

    DieHardReportPanel& Report() const { return *Table().panels.Find<DieHardReportPanel>(PanelName::kDeathReport); }
};

} // namespace

TEST_F(Dawn, TheDayBreaksAfterItsCountAndMayBringNoDeath)
{
    SitAt(5);
    Event("GoingNight");
    clock.Advance(1s);
    Event("GoingNextDay", 2);
    EXPECT_TRUE(Spoken().startsWith(u"ItsNight ItsDay/Listen"_s));
    // 2.9 s and then 0.1 s put daybreak 3 s after GoingNextDay.
    clock.Advance(2900ms);
    EXPECT_TRUE(Table().lights.IsNight());
    clock.Advance(100ms);
    EXPECT_FALSE(Table().lights.IsNight());
    EXPECT_EQ(Table().lights.Status(), u"روز دوم"_s);

    // With a count of 0 the second item is a clip to speak, not a list of tags.
    Event("AnnounceDeads", 0, "Died2");
    EXPECT_EQ(BoardText(), u"در شبی که گذشت / هیچ کشته ای نداشتیم!"_s);
    EXPECT_EQ(Spoken(), u"NoOne/Died2"_s);
}

TEST_F(Dawn, TheNightsDeadAreNamedAndFallTogether)
{
    SitAt(5);
    Event("AnnounceDeads", 2, Tags({3, 5}));
    clock.Advance(3s);
    EXPECT_EQ(BoardText(), u"در شبی که گذشت / دو کشته داشتیم"_s);
    clock.Advance(4s);
    EXPECT_EQ(BoardText(), u"خداحافظی می کنیم با / شماره 3 و 5"_s);
    EXPECT_EQ(ToastText(), u"شما در فاز شب کشته شدید"_s);
    EXPECT_FALSE(Player(3).IsAlive());
    EXPECT_EQ(Player(3).CurrentPose(), Pose::Falling);

    // Another turn starts while the deaths are still being shown and must not cut them short: 7 s
    // have passed, and 10.5 s more bring the dead to their final look at 17.5 s.
    Event("ChallengeTurn", Tag(1), Turn(30s), false);
    clock.Advance(10400ms);
    EXPECT_EQ(Seat(3).Effects(), QStringList{SeatEffect::kDead});
    EXPECT_FALSE(Player(3).IsShownDead());
    clock.Advance(100ms);
    EXPECT_TRUE(Player(3).IsShownDead());
    EXPECT_TRUE(Table().deathView.IsGrey());
    EXPECT_EQ(Spoken(), u"Death/2 Death/Bye Number/3 Number/5"_s);
    EXPECT_EQ(sounds.join(u' '), u"DeadSpellPartOne DeadSpellPartTwo"_s);
}

TEST_F(Dawn, AnExecutionIsAnnouncedAndARevivalStopsIt)
{
    SitAt(5);
    RemovePlayer(Table(), Tag(2));
    EXPECT_EQ(Player(2).CurrentPose(), Pose::Standing);
    clock.Advance(8900ms);
    EXPECT_EQ(BoardText(), u"بازیکن شماره 2 / اعدام شد"_s);
    EXPECT_EQ(Spoken(), u"Death/Bye Number/2"_s);
    EXPECT_FALSE(Player(2).IsShownDead());
    clock.Advance(100ms);
    EXPECT_TRUE(Player(2).IsShownDead());
    EXPECT_FALSE(Table().deathView.IsGrey());

    RemovePlayer(Table(), Tag(5));
    clock.Advance(1s);
    EXPECT_EQ(BoardText(), u"اعضای شهر شما را / اعدام کردند"_s);
    // Revived 1 s into a removal that took 9 s to show seat 2 dead above. The 20 s that follow run
    // past that point, so a step left pending would show.
    Revive(Table(), Player(5));
    clock.Advance(20s);
    EXPECT_TRUE(Player(5).IsAlive());
    EXPECT_EQ(Player(5).CurrentPose(), Pose::Sitting);
}

TEST_F(Dawn, ThePsychiatristsChoiceBringsTheDayAndTheBadge)
{
    SitAt(5);
    Table().lights.GoingNight({});
    Event("AnnouncePsychiatristWork", false);
    EXPECT_FALSE(Table().lights.IsNight());
    Event("AnnouncePsychiatristWork", true, Tag(3));
    EXPECT_EQ(BoardText(), u"روان پزشک تصمیم گرفت / امروز شماره 3 ساکت باشه"_s);
    clock.Advance(2s);
    EXPECT_EQ(Spoken(), u"Psychiatrist/Decided/None Psychiatrist/Decided Number/3 Today/BeQuiet"_s);
    EXPECT_EQ(SeatsThat(&ClassicSeatCtr::HasSilence), QList{3});

    // One who is not at the table is not announced, and nobody is said to be spared in his place.
    Event("AnnouncePsychiatristWork", true, u"Stranger"_s);
    clock.Advance(2s);
    EXPECT_EQ(Spoken(), QString());
    EXPECT_EQ(BoardText(), u"روان پزشک تصمیم گرفت / امروز شماره 3 ساکت باشه"_s);
}

TEST_F(Dawn, TheInquiryIsReadOutBySideAndKeptForLater)
{
    SitAt(5);
    // This one adds nothing to the speech; what is checked below comes from the second event
    // alone.
    Event("AnnounceDieHardWork", false);
    Event("AnnounceDieHardWork", true, 0);
    clock.Advance(2s);
    EXPECT_EQ(Spoken(), u"DieHard/Inquired NoOne/Left"_s);

    Event("AnnounceDieHardWork", true, 1, Roles({u"Mayor"_s}));
    clock.Advance(5s);
    EXPECT_EQ(Spoken(), u"DieHard/Inquired OnlyOne Mayor/1 GetOut"_s);

    // The mayor stands second but is read out first, and the two SimpleMafia are joined into one
    // count. The kept report still lists them singly, hence 3 mafia.
    Event("AnnounceDieHardWork", true, 4, Roles({u"SimpleMafia"_s, u"Mayor"_s, u"MafiaDoctor"_s, u"SimpleMafia"_s}));
    clock.Advance(2s);
    EXPECT_TRUE(Report().IsOpen());
    EXPECT_FALSE(Button(ButtonName::kDeathReport).IsUsable());
    clock.Advance(4s);
    EXPECT_EQ(Spoken(), u"DieHard/Inquired Mayor/1 SimpleMafia/2 MafiaDoctor/1 GetsOut"_s);
    EXPECT_FALSE(Report().IsOpen());

    Press(ButtonName::kDeathReport);
    EXPECT_TRUE(Report().IsOpen());
    EXPECT_EQ(Report().Citizens(), Roles({u"Mayor"_s}));
    EXPECT_EQ(Report().Mafia().size(), 3);
}
