/*
 * Defines the Classic game: its twelve roles, its deck and the course of play. After an
 * introduction night, Play() alternates days and nights while IsOpen() holds, then plays the chaos
 * if the table has come to it. The card in a day's Exit steers what follows: FinalShot hands its
 * owner over to the night, and Insomnia skips the night. One Mayor and one ClassicNights live
 * through the whole of Play(), because they remember what the roles have spent.
 */
#include "standin/game/classic/Classic.h"

#include "standin/game/Bots.h"
#include "standin/game/classic/ClassicNights.h"
#include "standin/game/classic/Mayor.h"
#include "standin/game/phases/Chaos.h"
#include "standin/game/phases/Day.h"
#include "standin/game/phases/LastCards.h"
#include "standin/game/phases/Night.h"
#include "standin/game/table/Joining.h"
#include "standin/game/table/Refereeing.h"

namespace Standin {

namespace {

Task<> IntroductionNight(Game& game)
{
    game.state = GameState::IntroductionNight;
    {
        Turn turn(game, 20s);
        turn.Show(Event(u"IntroductionNight"_s, turn.Time()));
        // The steps follow Wait(), not the turn: 7 + 6 + 8 = 21 s against its 20 s. The turn gives
        // the clients their time, and keeps the event for those who join meanwhile.
        co_await game.Wait(7s);
        game.Tell(Event(u"IntroductionNight/GodFatherHandUp"_s));
        co_await game.Wait(6s);
        game.Tell(Event(u"IntroductionNight/DrLecterHandUp"_s));
        // Past the night's countdown, whose end clears the board, so that the closing line stays.
        co_await game.Wait(8s);
    }
    game.state = GameState::Morning;
    game.Tell(Event(u"IntroductionNightEnd"_s));
    co_await game.Wait(4s);
}

/// The Mayor may overrule the votes before the table wakes.
Task<Player*> MayorsVerdict(Mayor& mayor, Game& game, Tally tally)
{
    Players defenders;
    for (const auto& entry : tally)
        defenders.append(entry.first);
    const std::optional<Mayor::Ruling> ruling = co_await mayor.Ask(defenders);
    // Without a ruling the votes are counted. With one the count is left out: the result is the
    // ruling's player, or null when the vote is cancelled.
    if (!ruling)
        co_return co_await WakeAndCount(game, tally);
    co_await WakeFromHalfDay(game);
    co_await mayor.Announce(*ruling);
    co_return ruling->expelled;
}

Task<> BeautifulMind(Game& game, Player& owner)
{
    QList<Classes::Roles> roles = game.scenario.roles;
    // std::unique drops only equal neighbours, so equal roles must stand side by side in the
    // scenario: its twelve entries leave ten here.
    roles.erase(std::unique(roles.begin(), roles.end()), roles.end());
    const Players others = Without(game.Alive(), {&owner});
    const Player* hunch = game.random.Pick(others);
    // A bot's guess is the true role one time in four, and otherwise a random name from the list,
    // which may still be right.
    const QString guess = game.random.Chance(0.25) ? hunch->Role : game.random.Pick(roles).NameEn;

    const CardChoice choice{Event(u"BeautifulMind"_s, owner.Tag, roles, Seats(others)),
                            u"PlayerChoseBeautifulMindTarget"_s,
                            [&](const Action& action) {
                                // The seat must belong to a living player other than the owner;
                                // the role is looked up among the dead as well.
                                return AtSeat(others, action.Value(0)) && WithRole(game.players, action.Value(1));
                            },
                            {QString::number(hunch->Position), guess}};
    const std::optional<Action> chosen = co_await AskCardOwner(game, owner, choice);
    if (!chosen)
        co_return;

    const Player& target = *AtSeat(others, chosen->Value(0));
    const bool isRight = target.Role == chosen->Value(1);
    game.Tell(Event(u"BeautifulMindGuessed"_s, owner.Tag, target.Tag, chosen->Value(1), isRight));
    // A right guess only pauses the table; a wrong one costs the owner his place.
    if (isRight)
        co_await game.Wait(5s);
    else
        co_await SeeOff(game, owner, 1s);
}

Task<Exit> Day(Game& game, Mayor& mayor)
{
    // std::ref keeps to the one Mayor: a copy would lose the note that he has ruled.
    const HalfDayVerdict verdict = std::bind_front(MayorsVerdict, std::ref(mayor));
    const Exit exit = co_await HoldDay(game, verdict);
    // BeautifulMind is played out here at once, while FinalShot only pauses: its shot is fired by
    // night, by the player in the Exit.
    if (exit.card == u"BeautifulMind")
        co_await BeautifulMind(game, *exit.player);
    else if (exit.card == u"FinalShot")
        co_await game.Wait(2s);
    else if (!exit.card.isEmpty())
        co_await PlayLastCard(game, *exit.player, exit.card);
    co_return exit;
}

QList<Classes::LastCards> Deck()
{
    QList<Classes::LastCards> deck = DayCards();
    // Index 1 needs DayCards() to give at least one card.
    deck.insert(1, {u"BeautifulMind"_s, u"ذهن زیبا"_s, u"green"_s});
    deck.append({u"FinalShot"_s, u"شلیک نهایی"_s, u"red"_s});
    return deck;
}

Task<> Play(Game& game)
{
    Mayor mayor(game);
    ClassicNights nights(game);

    co_await IntroductionNight(game);
    while (IsOpen(game)) {
        const Exit exit = co_await Day(game, mayor);
        Player* finalShooter = exit.card == u"FinalShot" ? exit.player : nullptr;
        // No pause is offered while a final shooter waits for the night.
        if (!finalShooter)
            co_await AllowPause(game);
        if (!IsOpen(game))
            break;

        if (exit.card == u"Insomnia")
            co_await SkipNight(game);
        else
            co_await nights.Play(finalShooter);
        // Runs even after a night that decided the game, before the loop tests IsOpen() again.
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
                                             {u"Professional"_s, u"حرفه‌ای"_s, kCitizen},
                                             {u"Psychiatrist"_s, u"روانپزشک"_s, kCitizen},
                                             {u"DieHard"_s, u"جان سخت"_s, kCitizen},
                                             {u"Mayor"_s, u"شهردار"_s, kCitizen},
                                             {u"SimpleCitizen"_s, u"شهروند ساده"_s, kCitizen},
                                             {u"SimpleCitizen"_s, u"شهروند ساده"_s, kCitizen}},
                                   .lastCards = Deck(),
                                   .play = Play,
                                   .joins = ClassicJoins()};
    return scenario;
}

} // namespace Standin
