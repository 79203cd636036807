#include "standin/game/Game.h"
#include "standin/game/Games.h"
#include "support/Journey.h"

using Standin::GameState;
using Standin::Player;

TEST_F(Journey, AGodfatherPlaysAClassicGameFromTheDealToTheRewards)
{
    Gamer& gamer = LaunchToHome();
    const int coins = gamer.services.player.u().Coin;

    auto& games = server.Get<Standin::Games>();
    games.humanRole = u"GodFather"_s;
    games.seed = 1;
    games.pace = 2;
    Standin::Game& game = *games.Find(games.Start({.players = {gamer.Tag()}}));
    Player& self = *game.players.first();
    // Every card becomes a copy of this one, so the card tapped later is a red carpet wherever it
    // lies. The search result is dereferenced, so the deck must already hold one.
    game.deck.fill(*std::ranges::find(game.deck, u"RedCarpet"_s, &Classes::LastCards::NameEn));

    // Worked out anew at each call, since votes and shots change who is alive.
    const auto citizen = [&] { return Without(game.Alive(), game.LivingMafia()).last(); };
    const auto seatOf = [](const Player* player) { return QString::number(player->Position); };
    const auto skipTo = [&](GameState state) {
        gamer.SkipUntil(u"the next phase"_s, [&] { return game.state == state; });
    };
    const auto accuse = [&](const Player* accused) {
        skipTo(GameState::FirstVoting);
        for (Player* player : game.players)
            player->suspicion = player == accused ? 1 : 0;
    };

    gamer.WaitFor(u"ownRoleCard"_s);
    gamer.Pass(4s);
    gamer.Shot(u"game-01-role"_s);

    gamer.WaitFor(u"skipButton"_s);
    EXPECT_TRUE(gamer.voice.IsMicOpen());
    gamer.Pass(4s);
    gamer.Shot(u"game-02-talk"_s);
    gamer.Tap(u"skipButton"_s);
    gamer.Tap(u"challengeButton"_s);
    gamer.WaitForText(u"چالش شما پذیرفته شد"_s);
    gamer.Tap(u"skipButton"_s);
    gamer.Tap(u"reactionsButton"_s);
    gamer.Tap(u"reaction.Sitting Like"_s);
    gamer.WaitFor(u"seat1.reaction"_s);

    accuse(citizen());
    gamer.Tap(u"voteButton"_s);
    gamer.Pass(1500ms);
    gamer.Shot(u"game-03-vote"_s);

    skipTo(GameState::Night);
    gamer.Tap(u"godFather.seat"_s + seatOf(citizen()));
    gamer.Pass(2500ms);
    gamer.Shot(u"game-04-shot"_s);
    gamer.Tap(u"godFather.confirm"_s);
    skipTo(GameState::Morning);
    gamer.Pass(9s);
    gamer.Shot(u"game-05-morning"_s);

    accuse(&self);
    // Must follow accuse(), which has just set him to 1.
    self.suspicion = 4; // Enough for his own side to give him up.
    skipTo(GameState::Defence);
    gamer.WaitFor(u"skipButton"_s);
    gamer.Pass(3s);
    gamer.Shot(u"game-06-defence"_s);
    gamer.Tap(u"skipButton"_s);
    skipTo(GameState::LastCard);
    gamer.Pass(5s);
    gamer.Tap(u"cardTable.card2"_s);
    gamer.Pass(6500ms);
    gamer.Shot(u"game-07-last-card"_s);
    // Kept before the card is played, as a later citizen() could name someone else.
    const Player* marked = citizen();
    gamer.Tap(u"redCarpet.seat"_s + seatOf(marked));
    gamer.Tap(u"redCarpet.confirm"_s);
    gamer.Tap(u"deadPopup.watch"_s);
    EXPECT_EQ(game.dayCard->target, marked);
    EXPECT_FALSE(gamer.voice.IsMicOpen());

    skipTo(GameState::EndGame);
    gamer.Pass(8s);
    gamer.Shot(u"game-08-roles"_s);
    gamer.WaitFor(u"endGame.back"_s);
    gamer.Shot(u"game-09-rewards"_s);
    gamer.Tap(u"endGame.back"_s);
    gamer.WaitFor(u"home.play"_s);
    EXPECT_GT(gamer.services.player.u().Coin, coins);
    EXPECT_TRUE(games.Running().isEmpty());

    // The game just played heads the history.
    gamer.Tap(u"home.history"_s);
    gamer.WaitFor(u"history.History0"_s);
    gamer.Pass(2s);
    gamer.Shot(u"history"_s);
    gamer.Tap(u"history.close"_s);
    gamer.Pass(1s);
}
