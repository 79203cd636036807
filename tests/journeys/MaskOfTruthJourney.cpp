/*
 * Plays one seeded five-player game from the scenario picker to the end screen, with the human as
 * Nato. Role, seed and pace are set before he queues, and from then on the test reads the server's
 * game state to decide when to act on the client.
 */
#include "standin/game/Game.h"
#include "standin/game/Games.h"
#include "support/Journey.h"

using Standin::GameState;
using Standin::Player;

TEST_F(Journey, ANatoQueuesForMaskOfTruthAndButchersTheDetective)
{
    Gamer& gamer = LaunchToHome();
    auto& games = server.Get<Standin::Games>();
    games.humanRole = u"Nato"_s;
    games.seed = 1;
    games.pace = 2;

    gamer.Tap(u"home.play"_s);
    gamer.WaitFor(u"scenarioPicker.MaskOfTruth"_s);
    gamer.Shot(u"mot-0-picker"_s);
    gamer.Tap(u"scenarioPicker.MaskOfTruth"_s);
    gamer.Tap(u"readyCheck.confirm"_s);
    gamer.WaitFor(u"room.countdown"_s);
    gamer.Shot(u"mot-0-room"_s);

    gamer.WaitFor(u"ownRoleCard"_s);
    // Taken once his role card shows, so that the last running game is his own.
    Standin::Game& game = *games.Find(games.Running().last().GameId);
    ASSERT_EQ(game.players.size(), 5);
    const auto skipTo = [&](GameState state) { gamer.SkipUntil(u"a phase"_s, [&] { return game.state == state; }); };

    gamer.SkipUntil(u"the floor"_s, [&] { return game.speaker && game.speaker->Tag == gamer.Tag(); });
    gamer.Pass(4s);
    gamer.Shot(u"mot-1-talk"_s);
    gamer.Tap(u"skipButton"_s);

    skipTo(GameState::FirstVoting);
    for (Player* player : game.players)
        player->suspicion = -1;
    skipTo(GameState::Night);
    const Player& detective = *WithRole(game.players, u"Detective"_s);
    gamer.Tap(u"godFather.seat%1"_s.arg(detective.Position));
    gamer.Tap(u"godFather.option1"_s);
    gamer.Pass(3s);
    gamer.Shot(u"mot-2-butchery"_s);
    gamer.Tap(u"godFather.butchery"_s);

    skipTo(GameState::Morning);
    gamer.WaitFor(u"seat%1.dead"_s.arg(detective.Position));
    gamer.Shot(u"mot-3-morning"_s);
    // Five sat down and the detective is dead, so four alive means that neither the vote nor the
    // night took anyone else.
    EXPECT_EQ(game.Alive().size(), 4);

    skipTo(GameState::EndGame);
    gamer.Pass(3200ms);
    gamer.Shot(u"mot-4-roles"_s);
    gamer.Tap(u"endGame.back"_s);
    gamer.WaitFor(u"home.play"_s);
}
