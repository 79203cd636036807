/*
 * Plays a detective's game at the all-in-one table, from the deal to the rewards, with the
 * microphone missing. As the server's Game runs in the same process, the test reads its phase to
 * know when to act and sets the suspicion that decides the vote. The detective's own moves, a vote
 * and an inquiry, are taps.
 */
#include "standin/game/Game.h"
#include "standin/game/Games.h"
#include "support/Journey.h"

using Standin::GameState;
using Standin::Player;

TEST_F(Journey, ADetectivePlaysAtTheAllInOneTableFromTheDealToTheRewards)
{
    legacyTable = true;
    Gamer& gamer = LaunchToHome();
    // Without one, the own-turn button says so, greyed as at the other tables.
    gamer.platform.sound.microphone = false;
    auto& games = server.Get<Standin::Games>();
    // Goes with legacyTable above: client and server are each told of the table, and the server
    // before the game starts.
    games.speaksLegacyTable = true;
    games.humanRole = u"Detective"_s;
    games.seed = 1;
    games.pace = 2;
    Standin::Game& game = *games.Find(games.Start({.players = {gamer.Tag()}}));
    const auto skipTo = [&](GameState state) {
        gamer.SkipUntil(u"the next phase"_s, [&] { return game.state == state; });
    };

    gamer.WaitFor(u"ownRoleCard"_s);
    gamer.Pass(4s);
    gamer.Shot(u"legacy-01-role"_s);

    gamer.WaitFor(u"skipButton"_s);
    EXPECT_FALSE(gamer.voice.IsMicOpen()) << "this table opens no microphone";
    EXPECT_FALSE(gamer.IsShown(u"phaseBoard.icons"_s)) << "no phase of this table lights an icon";
    gamer.Pass(3s);
    gamer.Shot(u"legacy-02-talk"_s);
    gamer.Tap(u"skipButton"_s);

    skipTo(GameState::FirstVoting);
    for (Player* player : game.players)
        player->suspicion = player == game.LivingMafia().first() ? 1 : 0;
    gamer.WaitFor(u"voteButton"_s);
    gamer.Tap(u"voteButton"_s);
    gamer.Pass(1500ms);
    gamer.Shot(u"legacy-03-vote"_s);
    // Near the vote's end its clock beats, keeping its colours.
    gamer.Pass(4s);
    gamer.Shot(u"legacy-03-vote-ending"_s);

    skipTo(GameState::Night);
    gamer.WaitFor(u"legacyDetective.confirm"_s);
    // Looked up again at night, because the vote may have removed the one accused by day. The seat
    // buttons are named by position, so position 5 would be legacyDetective.seat5.
    const Player* suspect = game.LivingMafia().first();
    gamer.Tap(u"legacyDetective.seat"_s + QString::number(suspect->Position));
    gamer.Pass(1s);
    gamer.Shot(u"legacy-04-inquiry"_s);
    gamer.Tap(u"legacyDetective.confirm"_s);

    skipTo(GameState::EndGame);
    gamer.Pass(8s);
    gamer.Shot(u"legacy-05-roles"_s);
    gamer.WaitFor(u"endGame.back"_s);
    gamer.Shot(u"legacy-06-rewards"_s);
    gamer.Tap(u"endGame.back"_s);
    gamer.WaitFor(u"home.play"_s);
    EXPECT_TRUE(games.Running().isEmpty());
}
