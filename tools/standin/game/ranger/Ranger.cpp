/*
 * Runs a ten-player game from an introduction night through alternating days and nights, and
 * describes it to the rest of the program as one Scenario. Play keeps a single RangerState for the
 * whole game and lends it to each day and night by reference, which is how guns, records and spent
 * abilities carry over. The join events are built from the same Game for each attendee, so what
 * they hold depends on who is joining and on where the game stands.
 */
#include "standin/game/ranger/Ranger.h"

#include "standin/game/phases/Chaos.h"
#include "standin/game/phases/Day.h"
#include "standin/game/phases/Night.h"
#include "standin/game/ranger/RangerDay.h"
#include "standin/game/ranger/RangerNight.h"
#include "standin/game/table/Joining.h"
#include "standin/game/table/Refereeing.h"

namespace Standin {

namespace {

using Kind = Attendee::Kind;

Task<> IntroductionNight(Game& game)
{
    game.state = GameState::IntroductionNight;
    {
        // The 22 seconds shown are the sum of the waits below: 7, then three roles at 4 each, then
        // 3. Change a wait and the turn's length must change with it.
        Turn turn(game, 22s);
        turn.Show(Event(u"IntroductionNight"_s, turn.Time()));
        co_await game.Wait(7s);
        for (const QString& role : {u"GodFather"_s, u"Nato"_s, u"HostageTaker"_s}) {
            game.Tell(Event(u"IntroductionNight/%1HandUp"_s.arg(role)));
            co_await game.Wait(4s);
        }
        co_await game.Wait(3s);
    }
    // Set only after the block above has closed the turn, so the turn never overlaps the morning.
    game.state = GameState::Morning;
    game.Tell(Event(u"IntroductionNightEnd"_s));
    co_await game.Wait(4s);
}

Task<> Play(Game& game)
{
    // Lives in this coroutine until the game is over, so the references handed to the days and
    // nights stay valid across each suspension.
    RangerState state;
    co_await IntroductionNight(game);
    while (IsOpen(game)) {
        co_await PlayRangerDay(game, state);
        co_await AllowPause(game);
        // A day's shot or vote can close the game. Without this second check a night would still
        // be played after it.
        if (!IsOpen(game))
            break;
        co_await PlayRangerNight(game, state);
        BeginDay(game);
    }
    if (IsChaos(game))
        co_await PlayChaos(game, false);
}

/// The clients count the introduction night as day 0.
int DayNumber(const Game& game)
{
    // Relies on the order of the GameState enumerators: whatever sorts up to IntroductionNight
    // counts as day 0.
    return game.state <= GameState::IntroductionNight ? 0 : game.day;
}

Event Table(const Game& game, const Attendee& attendee, bool isRejoin)
{
    const auto players = Game::Records(game.players, attendee.kind == Kind::Referee);
    const auto referees = Referees(game);
    const auto& roles = game.scenario.roles;
    const int spectators = int(game.TagsOf(Kind::Spectator).size());
    const int state = StateNumber(game);
    const QString light = game.IsNight() ? u"Night"_s : u"Day"_s;
    const int day = DayNumber(game);

    // Must come before the plain player case, which would also match a rejoining player.
    // Spectators and state travel as one string here: 3 spectators in state 12 give "3,12".
    if (attendee.kind == Kind::Player && isRejoin) {
        return Event(u"InitReconnectedPlayer"_s, game.id, day, u"%1,%2"_s.arg(spectators).arg(state), light, players,
                     referees, roles, game.deathReport);
    }
    if (attendee.kind == Kind::Player)
        return Event(u"InitAllPlayers"_s, players, roles, game.id, day, int(game.order.type), referees);
    if (attendee.kind == Kind::Spectator)
        return Event(u"InitSpectator"_s, players, roles, game.id, day, spectators, state, light, referees);
    // Whoever is neither player nor spectator ends up here and is treated as a referee.
    return Event(u"InitReferee"_s, players, roles, game.id, day, spectators,
                 u"%1,%2"_s.arg(state).arg(int(game.order.type)), light, referees);
}

/// The second item says where the game stands, so that a rejoining mafia player sees his team marked at once.
Event MafiaTeam(const Game& game)
{
    return Event(u"InitMafiaPlayers"_s, Game::Records(Where(game.players, &Player::IsMafia), true), StateNumber(game));
}

} // namespace

const Scenario& RangerScenario()
{
    using enum GameState;
    // Built once, on the first call, so the returned reference stays good for the rest of the
    // program. The English role names are the keys by which the day and night code finds its
    // players, so a name changed here must change there too.
    static const Scenario scenario{.id = Enums::GameScenarioEnum::Ranger,
                                   .hubMethod = u"RangerDecWorks"_s,
                                   .roles = {{u"GodFather"_s, u"پدرخوانده"_s, kMafia},
                                             {u"Nato"_s, u"ناتو"_s, kMafia},
                                             {u"HostageTaker"_s, u"گروگانگیر"_s, kMafia},
                                             {u"Guard"_s, u"نگهبان"_s, kCitizen},
                                             {u"CitizenDoctor"_s, u"دکتر شهروند"_s, kCitizen},
                                             {u"Detective"_s, u"کارآگاه"_s, kCitizen},
                                             {u"RangerMan"_s, u"تکاور"_s, kCitizen},
                                             {u"RifleMan"_s, u"تفنگدار"_s, kCitizen},
                                             {u"SimpleCitizen"_s, u"شهروند ساده"_s, kCitizen},
                                             {u"SimpleCitizen"_s, u"شهروند ساده"_s, kCitizen}},
                                   .play = Play,
                                   .joins = {Table, MafiaTeam},
                                   .stateNumbers = {{Talking, 9},
                                                    {FirstVoting, 12},
                                                    {Defence, 15},
                                                    {SecondVotingInDay, 16},
                                                    {Night, 20},
                                                    {Morning, 25},
                                                    {Chaos, 27},
                                                    {EndGame, 31}}};
    return scenario;
}

} // namespace Standin
