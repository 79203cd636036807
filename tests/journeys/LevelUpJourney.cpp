#include "standin/Peer.h"
#include "support/Reward.h"
#include "support/TableJourney.h"

namespace {

using LevelUpJourney = TableJourney;

TEST_F(LevelUpJourney, AfterAGameTheLevelUpShowsItsRewardsAndTheChampionItUnlocked)
{
    SitAt(5);
    QList<Classes::GamePlayerDataDto> players;
    for (const Classes::GamePlayerData& seated : std::as_const(game.players))
        players.append({.Tag = seated.Tag, .Side = seated.Side, .Role = seated.Role});
    Event("EndGameAndShowRoles", "CitizenWinner", players);
    gamer.Pass(6s);
    // Enough experience for levels 2 and 3, and the champion of level 3.
    PeerOf(gamer).User().Level.Decimal += 300;
    Event("GameFinishRewards", QList{Classes::CcGameRewards{.ReceiverTag = gamer.Tag(),
                                                            .Type = Words::GameResult::Win,
                                                            .Trophy = 30,
                                                            .Xp = 300,
                                                            .RewardsList = {Reward(u"Coin"_s, u"250"_s)}}});
    gamer.Pass(18s);
    gamer.Tap(u"endGame.back"_s);

    gamer.WaitFor(u"levelUp"_s);
    gamer.Pass(1s);
    gamer.Shot(u"level-up-busy"_s);
    gamer.Pass(7s);
    gamer.Shot(u"level-up"_s);
    gamer.Tap(u"levelUp.continue"_s);
    gamer.WaitFor(u"championUnlock"_s);
    gamer.Pass(9s);
    gamer.Shot(u"champion-unlock-busy"_s);
    gamer.Pass(9s);
    gamer.Shot(u"champion-unlock"_s);
    gamer.Tap(u"championUnlock.back"_s);
    gamer.WaitUntilGone(u"championUnlock"_s);
    gamer.WaitFor(u"home"_s);
    EXPECT_EQ(gamer.services.player.u().Level.Level, 3);
}

} // namespace
