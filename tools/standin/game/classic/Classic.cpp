#include "standin/game/classic/Classic.h"

#include "standin/game/Bots.h"
#include "standin/game/classic/ClassicNights.h"
#include "standin/game/classic/Mayor.h"
#include "standin/game/phases/Chaos.h"
#include "standin/game/phases/LastCards.h"
#include "standin/game/phases/Night.h"
#include "standin/game/phases/Talk.h"
#include "standin/game/phases/Votes.h"
#include "standin/game/table/Refereeing.h"

namespace Standin {

namespace {

/// The player whom the day has sent away, and the last-move card that he drew, if any.
struct Exit
{
    Player* player = nullptr;
    QString card;
};

bool IsOpen(const Game& game)
{
    return game.Winner().isEmpty() && !IsChaos(game);
}

Task<> IntroductionNight(Game& game)
{
    game.state = GameState::IntroductionNight;
    {
        Turn turn(game, 20s);
        turn.Show(Event(u"IntroductionNight"_s, turn.Time()));
        co_await game.Wait(7s);
        game.Tell(Event(u"IntroductionNight/GodFatherHandUp"_s));
        co_await game.Wait(6s);
        game.Tell(Event(u"IntroductionNight/DrLecterHandUp"_s));
        co_await game.Wait(7s);
    }
    game.state = GameState::Morning;
    game.Tell(Event(u"IntroductionNightEnd"_s));
    co_await game.Wait(4s);
}

Task<Exit> ExitVote(Game& game, Players defenders, Mayor& mayor)
{
    Exit exit;
    if (defenders.size() == 1) {
        exit.player = defenders.first();
        exit.card = co_await VoteByDay(game, *exit.player);
        co_return exit;
    }

    const Tally tally = co_await VoteAsleep(game, defenders);
    const std::optional<Mayor::Ruling> ruling = co_await mayor.Ask(defenders);
    co_await WakeFromHalfDay(game);
    if (ruling) {
        co_await mayor.Announce(*ruling);
        exit.player = ruling->expelled;
    } else {
        exit.player = co_await CountVotes(game, tally);
    }
    if (exit.player)
        exit.card = co_await DrawLastCard(game, *exit.player);
    co_return exit;
}

Task<> BeautifulMind(Game& game, Player& owner)
{
    QList<Classes::Roles> roles = game.scenario.roles;
    roles.erase(std::unique(roles.begin(), roles.end()), roles.end());
    const Players others = Without(game.Alive(), {&owner});
    const Player* hunch = game.random.Pick(others);
    const QString guess = game.random.Chance(0.25) ? hunch->Role : game.random.Pick(roles).NameEn;

    const CardChoice choice{Event(u"BeautifulMind"_s, owner.Tag, roles, Seats(others)),
                            u"PlayerChoseBeautifulMindTarget"_s,
                            [&](const Action& action) {
                                return AtSeat(others, action.Value(0)) && WithRole(game.players, action.Value(1));
                            },
                            {QString::number(hunch->Position), guess}};
    const std::optional<Action> chosen = co_await AskCardOwner(game, owner, choice);
    if (!chosen)
        co_return;

    const Player& target = *AtSeat(others, chosen->Value(0));
    const bool isRight = target.Role == chosen->Value(1);
    game.Tell(Event(u"BeautifulMindGuessed"_s, owner.Tag, target.Tag, chosen->Value(1), isRight));
    if (isRight)
        co_await game.Wait(5s);
    else
        co_await SeeOff(game, owner, 1s);
}

Task<Exit> Day(Game& game, Mayor& mayor)
{
    co_await HoldTalks(game);
    if (!IsOpen(game))
        co_return Exit();

    const Players defenders = co_await VoteOnEverybody(game);
    if (defenders.isEmpty())
        co_return Exit();
    co_await HoldDefences(game, defenders);

    const Exit exit = co_await ExitVote(game, defenders, mayor);
    if (exit.card == u"BeautifulMind")
        co_await BeautifulMind(game, *exit.player);
    else if (exit.card == u"FinalShot")
        co_await game.Wait(2s);
    else if (!exit.card.isEmpty())
        co_await PlayLastCard(game, *exit.player, exit.card);
    co_return exit;
}

Task<> Play(Game& game)
{
    Mayor mayor(game);
    ClassicNights nights(game);

    co_await IntroductionNight(game);
    while (IsOpen(game)) {
        const Exit exit = co_await Day(game, mayor);
        Player* finalShooter = exit.card == u"FinalShot" ? exit.player : nullptr;
        if (!finalShooter)
            co_await AllowPause(game);
        if (!IsOpen(game))
            break;

        if (exit.card == u"Insomnia")
            co_await SkipNight(game);
        else
            co_await nights.Play(finalShooter);
        BeginDay(game);
    }
    if (IsChaos(game))
        co_await PlayChaos(game);
}

} // namespace

const Scenario& ClassicScenario()
{
    static const Scenario scenario{.id = Enums::GameScenarioEnum::Classic,
                                   .hubMethod = u"ClassicDecWorks"_s,
                                   .roles = {{u"GodFather"_s, u"پدرخوانده"_s, kMafia},
                                             {u"MafiaDoctor"_s, u"دکتر لکتر"_s, kMafia},
                                             {u"SimpleMafia"_s, u"مافیا ساده"_s, kMafia},
                                             {u"SimpleMafia"_s, u"مافیا ساده"_s, kMafia},
                                             {u"CitizenDoctor"_s, u"دکتر"_s, kCitizen},
                                             {u"Detective"_s, u"کارآگاه"_s, kCitizen},
                                             {u"Professional"_s, u"حرفه ای"_s, kCitizen},
                                             {u"Psychiatrist"_s, u"روانپزشک"_s, kCitizen},
                                             {u"DieHard"_s, u"جان سخت"_s, kCitizen},
                                             {u"Mayor"_s, u"شهردار"_s, kCitizen},
                                             {u"SimpleCitizen"_s, u"شهروند ساده"_s, kCitizen},
                                             {u"SimpleCitizen"_s, u"شهروند ساده"_s, kCitizen}},
                                   .lastCards = {{u"Insomnia"_s, u"بی خوابی"_s, u"yellow"_s},
                                                 {u"BeautifulMind"_s, u"ذهن زیبا"_s, u"green"_s},
                                                 {u"GreenPath"_s, u"مسیر سبز"_s, u"green"_s},
                                                 {u"RedCarpet"_s, u"فرش قرمز"_s, u"red"_s},
                                                 {u"Lie13"_s, u"دروغ سیزده"_s, u"yellow"_s},
                                                 {u"FinalShot"_s, u"شلیک نهایی"_s, u"red"_s}},
                                   .play = Play};
    return scenario;
}

} // namespace Standin
