#include "menu/home/HomeScreen.h"
#include "menu/levelup/LevelUp.h"
#include "menu/shell/UIController.h"
#include "menu/statusbar/StatusBar.h"
#include "standin/Peer.h"
#include "support/Reward.h"
#include "support/TableJourney.h"

namespace {

class LevelUpJourney : public TableJourney
{
protected:
    /// Lets time go by in small steps, and fails for each step at which a counter of the menu shows other than
    /// the server's account: never more, and at rest no less.
    void PassWatchingCounters(Clock::Duration duration, bool endsAtRest = false)
    {
        for (Clock::Duration passed{}; passed < duration; passed += 250ms) {
            gamer.Pass(250ms);
            CompareCounters(false);
        }
        if (endsAtRest)
            CompareCounters(true);
    }

    void CompareCounters(bool atRest)
    {
        const auto* menu = qobject_cast<UIController*>(gamer.client.Scene());
        if (!menu)
            return;
        StatusBar& bar = menu->Status();
        const Classes::User& account = PeerOf(gamer).User();
        const std::pair<const char*, std::pair<int, int>> counters[] = {
            {"coins", {bar.Coin()->Value(), account.Coin}},
            {"gems", {bar.Gem()->Value(), account.Gem}},
            {"trophies", {bar.Trophy()->Value(), account.Cup.CurrentCup}}};
        for (const auto& [name, values] : counters) {
            const auto [shown, held] = values;
            if (atRest)
                EXPECT_EQ(shown, held) << name;
            else
                EXPECT_LE(shown, held) << name;
        }
        // The bar runs up to the account's level and experience, and never past them.
        const LevelBar& levelBar = *menu->Home().Bar();
        const Classes::LevelDetails& level = account.Level;
        const int experience = std::min(level.Decimal, level.MaxDecimal);
        if (atRest) {
            EXPECT_EQ(levelBar.Level(), level.Level) << "level";
            EXPECT_EQ(levelBar.Value(), experience) << "experience";
            EXPECT_EQ(levelBar.Maximum(), level.MaxDecimal) << "experience of the level";
        } else {
            EXPECT_LE(levelBar.Level(), level.Level) << "level";
            if (levelBar.Level() == level.Level) {
                EXPECT_LE(levelBar.Value(), experience) << "experience";
            }
        }
    }
};

TEST_F(LevelUpJourney, AfterAGameTheLevelUpShowsItsRewardsAndTheChampionItUnlocked)
{
    SitAt(5);
    QList<Classes::GamePlayerDataDto> players;
    for (const Classes::GamePlayerData& seated : std::as_const(game.players))
        players.append({.Tag = seated.Tag, .Side = seated.Side, .Role = seated.Role});
    Event("EndGameAndShowRoles", "CitizenWinner", players);
    gamer.Pass(6s);
    // Enough experience for levels 2 and 3, and the champion of level 3, and the game's coins.
    PeerOf(gamer).User().Level.Decimal += 300;
    PeerOf(gamer).User().Coin += 250;
    Event("GameFinishRewards", QList{Classes::CcGameRewards{.ReceiverTag = gamer.Tag(),
                                                            .Type = Words::GameResult::Win,
                                                            .Trophy = 30,
                                                            .Xp = 300,
                                                            .RewardsList = {Reward(u"Coin"_s, u"250"_s)}}});
    gamer.Pass(18s);
    gamer.Tap(u"endGame.back"_s);

    // The game's rewards fly in while the bar runs up; the level's are held back until they fly.
    for (int step = 0; step < 160 && !gamer.IsShown(u"levelUp"_s); ++step)
        PassWatchingCounters(250ms);
    gamer.WaitFor(u"levelUp"_s);
    EXPECT_EQ(qobject_cast<UIController*>(gamer.client.Scene())->Find<LevelUp>()->NewLevel(),
              PeerOf(gamer).User().Level.Level);
    // The old number, before it fades.
    gamer.Shot(u"level-up-busy"_s);
    PassWatchingCounters(8s);
    gamer.Shot(u"level-up"_s);
    gamer.Tap(u"levelUp.continue"_s);
    gamer.WaitFor(u"championUnlock"_s);
    gamer.Pass(9s);
    gamer.Shot(u"champion-unlock-busy"_s);
    gamer.Pass(9s);
    gamer.Shot(u"champion-unlock"_s);
    CompareCounters(false);
    gamer.Tap(u"championUnlock.back"_s);
    gamer.WaitUntilGone(u"championUnlock"_s);
    gamer.WaitFor(u"home"_s);
    PassWatchingCounters(12s, true);
    EXPECT_EQ(gamer.services.player.u().Level.Level, 3);
}

} // namespace
