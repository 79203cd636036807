/*
 * Drives the level-up panel and the champion unlock panel through a stepped clock and checks what
 * they show at which moment. The fixture prepares an account at level 5 and two champions, and
 * ReachLevel7 then plays the server answer that opens the first panel. From there a test advances
 * the clock, presses Continue and reads the panels' getters. The coin number in the status bar is
 * read before the answer, because it must hold still until the last panel has gone and then rise
 * by the reward.
 */
#include "menu/levelup/LevelUp.h"
#include "audio/Audio.h"
#include "audio/DataSound.h"
#include "audio/Mixer.h"
#include "menu/levelup/PanelChampionUnlock.h"
#include "menu/statusbar/StatusBar.h"
#include "support/MenuFixture.h"

using testing::ElementsAre;

namespace {

Classes::OverallRewards Line(const QString& name, const QString& value, const QString& color = {})
{
    return {.RewardName = name, .Value = value, .FrameColor = color, .Burst = true};
}

Classes::Levels Level(int level, const QList<Classes::OverallRewards>& rewards, int maxLife)
{
    return {.Level = level, .Rewards = {.RewardsList = rewards, .MaxLife = maxLife}};
}

TEST(LevelUpRewards, LaterLinesOfANameAddToTheFirst)
{
    // Level 5 brings no lines, so the two Coin lines of levels 6 and 7 meet: 100 + 150 gives 250
    // at the place of the first. Gem occurs once and keeps its 5.
    const QList levels{Level(5, {}, 5), Level(6, {Line(u"Coin"_s, u"100"_s, u"Golden"_s)}, 5),
                       Level(7, {Line(u"Coin"_s, u"150"_s, u"Red"_s), Line(u"Gem"_s, u"5"_s)}, 6)};
    const QList<Classes::OverallRewards> merged = LevelUp::Merge(levels);
    ASSERT_EQ(merged.size(), 2);
    EXPECT_EQ(merged[0].RewardName, u"Coin"_s);
    EXPECT_EQ(merged[0].Value, u"250"_s);
    EXPECT_EQ(merged[0].FrameColor, u"Golden"_s) << "the first line keeps its look";
    EXPECT_EQ(merged[1].Value, u"5"_s);
    EXPECT_TRUE(LevelUp::Merge({Level(3, {}, 5)}).isEmpty());
}

class LevelUps : public MenuFixture
{
protected:
    LevelUps()
    {
        Classes::Champions sohrab{.NameEN = u"Sohrab"_s,
                                  .NameFA = u"سهراب"_s,
                                  .Side = Words::Side::Mafia,
                                  .Rank = Words::ChampionRank::Epic,
                                  .Themes = {{.NameEn = u"Default"_s}, {.NameEn = u"Desert"_s}},
                                  .MaxLevel = 9,
                                  .Challenges = {{1, 2}, {3, 1}},
                                  .TreasureSpeed = {{2, 5}}};
        // The themes differ on purpose: Sohrab has Default and Desert, Tahmineh has Scifi alone,
        // and the unlock tests expect Default for him and Scifi for her.
        champions = {sohrab, {.NameEN = u"Tahmineh"_s, .NameFA = u"تهمینه"_s, .Themes = {{.NameEn = u"Scifi"_s}}}};
        account.Level = {5, 100, 100};
        account.Lifes.MaxLife = 5;
        Enter();
    }

    LevelUp& Panel() const { return Get<LevelUp>(); }
    PanelChampionUnlock& Unlock() const { return Get<PanelChampionUnlock>(); }

    // Plays a jump from level 5 to 7. The 250 added to the account must equal the Coin lines
    // below, 100 + 150, since the status bar is later compared with the old number plus 250. A
    // maxLife of 5 equals the fixture's start and means no change.
    void ReachLevel7(const QStringList& unlocked, int maxLife)
    {
        account.Level = {7, 30, 220};
        account.Lifes.MaxLife = maxLife;
        account.Coin += 250;
        const QList levels{Level(6, {Line(u"Coin"_s, u"100"_s)}, 5),
                           Level(7, {Line(u"Coin"_s, u"150"_s), Line(u"Gem"_s, u"5"_s)}, maxLife)};
        Receive("ResultCheckLevelUp",
                {Personal(u"Successful"_s), Personal(account), Personal(levels), Personal(unlocked)});
        // The panel opens some time after the answer. Polling in steps of 100 ms, for 20 seconds
        // at the longest, stops right at the opening, so the times in the tests count from there
        // to within one step.
        for (int step = 0; step < 200 && !Panel().IsOpen(); ++step)
            clock.Advance(100ms);
        // ASSERT_TRUE returns from the function it stands in, which is why this helper has to
        // return void.
        ASSERT_TRUE(Panel().IsOpen());
        ClearSent();
    }
    void ToTheEndOfTheChampion()
    {
        // Returns at once when the button is already usable. After a champion is shown, Continue
        // must therefore come first: it disables the button, and the loop then runs through the
        // next champion. The limit is 30 seconds.
        for (int step = 0; step < 300 && !Unlock().IsBackUsable(); ++step)
            clock.Advance(100ms);
    }
};

} // namespace

TEST_F(LevelUps, TheNewLevelAndItsRewardsThenTheGreaterEnergyBeforeContinuing)
{
    const int coins = Menu().Status().Coin()->Value();
    ReachLevel7({}, 6);
    EXPECT_EQ(Panel().OldLevel(), 5);
    EXPECT_EQ(Panel().NewLevel(), 7);
    Panel().Continue();
    EXPECT_TRUE(Panel().IsOpen()) << "not before the rewards are shown";

    clock.Advance(6s);
    EXPECT_TRUE(Panel().IsReached());
    EXPECT_EQ(Panel().ShownCount(), 2);
    EXPECT_EQ(Panel().MaxLifeText().Text(), u"حداکثر انرژی به 6 افزایش یافت"_s);
    EXPECT_EQ(Sent("CheckUserSchedules").size(), 1);
    EXPECT_FALSE(Panel().IsContinuable());
    // The energy message holds the panel back: with a raised limit it cannot be continued after 6
    // seconds but can after 9, while with an unchanged limit 6 seconds are enough.
    clock.Advance(3s);
    ASSERT_TRUE(Panel().IsContinuable());
    EXPECT_EQ(Menu().Status().Coin()->Value(), coins) << "the rewards are counted when they fly";

    Panel().Continue();
    clock.Advance(1s);
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_FALSE(Unlock().IsShown());
    clock.Advance(10s);
    EXPECT_EQ(Menu().Status().Coin()->Value(), coins + 250);
}

TEST_F(LevelUps, TheOldNumberFadesAfterASecondAndTheNewLandsAndShakesBeforeTheTilesAndTheCloseSounds)
{
    ReachLevel7({}, 5);
    // Each change with the tenth of a second at which it came.
    QList<std::pair<QString, int>> changes;
    // Packs the panel's state into one comparable text: f for fading, r for reached, s for
    // shaking, a dash where one is not so, then the number of tiles. "fr- 1" is a faded old
    // number, a landed new one at rest and one tile.
    const auto state = [this] {
        QString marks = Panel().IsFading() ? u"f"_s : u"-"_s;
        marks += Panel().IsReached() ? u"r"_s : u"-"_s;
        marks += Panel().IsShaking() ? u"s "_s : u"- "_s;
        return marks + QString::number(Panel().ShownCount());
    };
    for (int tenth = 1; tenth <= 60; ++tenth) {
        const QString before = state();
        clock.Advance(100ms);
        if (state() != before)
            changes.append({state(), tenth});
    }
    // The fade starts at 1.0 s, the new number lands at 4.0 s and shakes from 4.2 s. At 5.2 s the
    // shake ends and the first tile comes within the same step, hence one entry for both; the
    // second tile follows 0.3 s later.
    EXPECT_THAT(changes, ElementsAre(std::pair{u"f-- 0"_s, 10}, std::pair{u"fr- 0"_s, 40}, std::pair{u"frs 0"_s, 42},
                                     std::pair{u"fr- 1"_s, 52}, std::pair{u"fr- 2"_s, 55}));

    QStringList heard;
    // Connected after the timeline has run, so the list holds what Continue starts and not the
    // sounds of the opening.
    QObject::connect(&services.audio.mixer, &Mixer::started, &Panel(),
                     [&heard](auto, const QString& name) { heard << name; });
    ASSERT_TRUE(Panel().IsContinuable());
    Panel().Continue();
    EXPECT_THAT(heard, ElementsAre(DataSound::ButtonClose));
}

TEST_F(LevelUps, AnUnchangedEnergyLimitSaysNothing)
{
    ReachLevel7({}, 5);
    clock.Advance(6s);
    EXPECT_TRUE(Panel().IsContinuable());
    EXPECT_TRUE(Panel().MaxLifeText().IsEmpty());
    EXPECT_TRUE(Sent("CheckUserSchedules").isEmpty());
}

TEST_F(LevelUps, AnUnlockedChampionIsToldInItsOwnTimeAndTheNextFollowsTheLeave)
{
    using S = PanelChampionUnlock::Step;
    const auto stepsOver = [this](std::chrono::milliseconds span) {
        // Each step with the moment it was reached, in tenths of a second.
        QList<std::pair<int, int>> reached;
        // The tenths start again at 1 on each call, so the moments are relative to the call: 18 s
        // / 100 ms gives 180 steps.
        for (int tenth = 1; tenth <= span / 100ms; ++tenth) {
            const int before = Unlock().CurrentStep();
            clock.Advance(100ms);
            if (Unlock().CurrentStep() != before)
                reached.append({Unlock().CurrentStep(), tenth});
        }
        return reached;
    };
    int done = 0;
    Unlock().SetupChampions({u"Sohrab"_s, u"Tahmineh"_s}, [&done] { ++done; });
    // Filling to Filling + 4 are the steps of the five bars, 1.5 seconds apart from 10.0 s to 16.0
    // s. The back button follows a second after the last.
    EXPECT_THAT(stepsOver(18s),
                ElementsAre(std::pair{S::Caption, 5}, std::pair{S::Side, 25}, std::pair{S::Naming, 40},
                            std::pair{S::Named, 50}, std::pair{S::SideLine, 60}, std::pair{S::Rank, 70},
                            std::pair{S::MaxLevel, 80}, std::pair{S::Filling, 100}, std::pair{S::Filling + 1, 115},
                            std::pair{S::Filling + 2, 130}, std::pair{S::Filling + 3, 145},
                            std::pair{S::Filling + 4, 160}, std::pair{S::Back, 170}));
    EXPECT_TRUE(Unlock().IsBackUsable());
    EXPECT_EQ(Unlock().CountText(3, 0), u"0"_s);
    EXPECT_EQ(Unlock().CountText(1, 2), u"2"_s);

    // The leave: two seconds, the fade, and the next one's own half second.
    Unlock().Continue();
    EXPECT_FALSE(Unlock().IsBackUsable());
    Unlock().Continue();
    // The second Continue changes nothing, or these times would shift. Hidden comes at 2.0 s and
    // Caption at 3.0 s; less the half second before a caption, that leaves 0.5 s for the fade.
    EXPECT_THAT(stepsOver(3s), ElementsAre(std::pair{S::Hidden, 20}, std::pair{S::Caption, 30}));
    EXPECT_EQ(Unlock().Champion(), u"Tahmineh"_s);
    EXPECT_EQ(done, 0);
}

TEST_F(LevelUps, UnlockedChampionsFollowOneByOneAndTheRewardsFlyAfterTheLast)
{
    const int coins = Menu().Status().Coin()->Value();
    ReachLevel7({u"Sohrab"_s, u"Tahmineh"_s}, 5);
    clock.Advance(6s);
    Panel().Continue();
    clock.Advance(1s);
    ASSERT_TRUE(Unlock().IsOpen());
    EXPECT_EQ(Unlock().Champion(), u"Sohrab"_s);
    EXPECT_EQ(Unlock().Theme(), u"Default"_s) << "he has no Scifi theme";
    Unlock().Continue();
    clock.Advance(3s);
    EXPECT_GT(Unlock().CurrentStep(), PanelChampionUnlock::Caption) << "the back button waits for the bars";

    ToTheEndOfTheChampion();
    EXPECT_EQ(Unlock().SideText(), u"ساید مورد علاقه : مافیا"_s);
    EXPECT_EQ(Unlock().RankText(), u"نوع : حماسه ای"_s);
    EXPECT_EQ(Unlock().MaxLevelText().Text(), u"حداکثر سطح : 9"_s);
    QStringList bars;
    // The bar texts carry the directional isolates U+2066 and U+2069 for display in right-to-left
    // text. They are removed so that the plain values can be compared.
    for (const QVariant& bar : Unlock().Bars())
        bars << bar.toMap().value(u"text"_s).toString().remove(QChar(0x2066)).remove(QChar(0x2069));
    EXPECT_THAT(bars, ElementsAre(u"2"_s, u"0"_s, u"3"_s, u"+5%"_s, u"0"_s));
    EXPECT_EQ(Unlock().BackText(), u"نمایش قهرمان بعدی"_s);

    // Pressed twice in a row, the button must move on by one champion. If the second press
    // counted, Tahmineh would be skipped.
    Unlock().Continue();
    Unlock().Continue();
    ToTheEndOfTheChampion();
    EXPECT_EQ(Unlock().Champion(), u"Tahmineh"_s);
    EXPECT_EQ(Unlock().Theme(), u"Scifi"_s);
    EXPECT_EQ(Unlock().BackText(), u"بازگشت"_s);
    EXPECT_EQ(Menu().Status().Coin()->Value(), coins);

    // The last leave takes half a second before the close, and no second press meanwhile.
    Unlock().Continue();
    // The two checks enclose the half second: still open after 0.4 s, closed after 0.6 s.
    clock.Advance(400ms);
    EXPECT_TRUE(Unlock().IsOpen());
    EXPECT_FALSE(Unlock().IsBackUsable());
    EXPECT_FALSE(Unlock().Stage()->IsZoneOn());
    Unlock().Continue();
    clock.Advance(200ms);
    EXPECT_FALSE(Unlock().IsOpen());
    clock.Advance(10s);
    EXPECT_FALSE(Unlock().IsShown());
    EXPECT_EQ(Menu().Status().Coin()->Value(), coins + 250);
}
