/*
 * Checks that a player who dies can leave the table from the dead popup and still gets his result.
 * Both tests share LeaveOnceDead, which starts the game on the server, turns the first vote
 * against the human and follows him out to the home screen. They differ in the kind of table.
 */
#include "standin/game/Game.h"
#include "standin/game/Games.h"
#include "support/Journey.h"

using Standin::Player;

namespace {

class DeadLeaverJourney : public Journey
{
protected:
    /// A citizen voted out on the first day, who draws no card, dies of it and leaves the table from the dead popup.
    void LeaveOnceDead(Gamer& gamer, const QString& shots);
};

void DeadLeaverJourney::LeaveOnceDead(Gamer& gamer, const QString& shots)
{
    auto& games = server.Get<Standin::Games>();
    games.humanRole = u"SimpleCitizen"_s;
    games.seed = 1;
    games.pace = 2;
    Standin::Game& game = *games.Find(games.Start({.players = {gamer.Tag()}}));
    gamer.SkipUntil(u"the first vote"_s, [&] { return game.state == Standin::GameState::FirstVoting; });
    // With everyone else at 0, the suspicion points at the human alone.
    for (Player* player : game.players)
        player->suspicion = player->Tag == gamer.Tag() ? 4 : 0;

    gamer.SkipUntil(u"the dead popup"_s, [&] { return gamer.IsShown(u"deadPopup.exit"_s); });
    gamer.Pass(1s);
    gamer.Shot(shots + u"-01-dead"_s);
    gamer.Tap(u"deadPopup.exit"_s);
    gamer.WaitFor(u"endGame.back"_s);
    gamer.Shot(shots + u"-02-result"_s);
    EXPECT_FALSE(games.IsAtTable(gamer.Tag()));
    gamer.Tap(u"endGame.back"_s);
    gamer.WaitFor(u"home.play"_s);
}

TEST_F(DeadLeaverJourney, ADeadPlayerLeavesAClassicTableForHisResult)
{
    Gamer& gamer = LaunchToHome();
    LeaveOnceDead(gamer, u"classic-leaver"_s);
}

TEST_F(DeadLeaverJourney, ADeadPlayerLeavesTheAllInOneTableForHisResult)
{
    // The client's side is set here, and the server's own switch below must be on before
    // LeaveOnceDead starts the game.
    legacyTable = true;
    Gamer& gamer = LaunchToHome();
    server.Get<Standin::Games>().speaksLegacyTable = true;
    LeaveOnceDead(gamer, u"legacy-leaver"_s);
}

} // namespace
