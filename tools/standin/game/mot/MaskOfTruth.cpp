/*
 * Plays a five-seat game as a loop of days and nights until a side has won or so few are left that
 * chaos decides. One Supplies value lives in Play for the whole game and reaches the nights by
 * reference, so what is spent one night stays spent. In a night the mafia strikes first, then the
 * doctor and the detective take their turns, and only then is it worked out who is dead at dawn.
 */
#include "standin/game/mot/MaskOfTruth.h"

#include "standin/game/Bots.h"
#include "standin/game/phases/Chaos.h"
#include "standin/game/phases/Day.h"
#include "standin/game/phases/LastCards.h"
#include "standin/game/phases/Night.h"
#include "standin/game/table/Joining.h"
#include "standin/game/table/Refereeing.h"

namespace Standin {

namespace {

const QString kShoot = u"GodFatherSelectShotTarget"_s;
const QString kButcher = u"GodFatherSelectButcheryTarget"_s;
constexpr auto kMafiaTime = 30s;

/// What the roles have not spent yet.
struct Supplies
{
    int shots = 2;
    int butcheries = 1;
    int inquiries = 1;
    bool doctorSavedHimself = false;
};

// A null target means no strike was made. A guess never comes without a target, which MafiaTurn
// relies on when it reads the target's role.
struct Strike
{
    Player* target = nullptr;
    /// The role named in a butchery; empty for a shot.
    QString guess;
};

// The shooter is sent this list, and his guess is checked against it. Of this scenario's five
// roles it leaves CitizenDoctor and Detective.
QList<Classes::Roles> GuessableRoles(const Game& game)
{
    QList<Classes::Roles> roles = game.scenario.roles;
    roles.removeIf([](const Classes::Roles& role) { return role.Side == kMafia || role.NameEn == u"SimpleCitizen"; });
    return roles;
}

// Works on a copy of the supplies and only checks them; MafiaTurn does the deducting.
Task<Strike> AwaitStrike(Game& game, Player& shooter, Supplies left)
{
    const Players targets = Without(game.Alive(), game.LivingMafia());
    const QList<Classes::Roles> roles = GuessableRoles(game);
    const QStringList work =
        game.Sealed(Event(PlainText(true), shooter.Tag, Seats(targets), left.shots, left.butcheries, roles));

    Turn turn(game, kMafiaTime);
    turn.Show(Audience::Only(shooter.Tag), Event(u"MafiaTurn"_s, work, turn.Time(), false),
              Event(u"MafiaTurn"_s, work, turn.Time(), true));
    turn.Show(Audience::Except({&shooter}), Event(u"NightPhase"_s, turn.Time()));

    // With no shots left the planned move is always the guess; while both kinds remain it is a
    // guess about three times in ten.
    const bool botGuesses = left.butcheries > 0 && (left.shots == 0 || game.random.Chance(0.3));
    turn.Plan(shooter, game.Between(4s, 7s), botGuesses ? kButcher : kShoot,
              {QString::number(game.random.Pick(targets)->Position), game.random.Pick(roles).NameEn});

    // Nobody can stand in for him, so a shooter who has lost his connection is waited for.
    while (const std::optional<Action> action = co_await turn.Next()) {
        Strike strike{AtSeat(targets, action->Value(0)), {}};
        // A role that isn't on the list leaves the guess empty. The action is then judged as a
        // shot, fails on its name, and the loop waits for another.
        if (action->Is(shooter, kButcher) && std::ranges::count(roles, action->Value(1), &Classes::Roles::NameEn))
            strike.guess = action->Value(1);
        const bool isAllowed =
            strike.guess.isEmpty() ? action->Is(shooter, kShoot) && left.shots > 0 : left.butcheries > 0;
        if (strike.target && isAllowed)
            co_return strike;
    }
    // The turn ran out without a valid choice, so nobody is struck and nothing is spent.
    co_return Strike();
}

Task<Strike> MafiaTurn(Game& game, Supplies& left)
{
    Player* shooter = game.LivingMafia().value(0);
    if (!shooter || left.shots + left.butcheries == 0)
        co_return Strike();

    const Strike strike = co_await AwaitStrike(game, *shooter, left);
    // The guess is tested first because a butchery has a target too and would otherwise be charged
    // as a shot. It costs the one butchery whether it is right or wrong.
    if (!strike.guess.isEmpty()) {
        --left.butcheries;
        game.Tell(Event(u"MafiaUsedButchery"_s));
        AddToNightReport(game, strike.guess == strike.target->Role ? u"ناتویی درست"_s : u"ناتویی نادرست"_s,
                         strike.target);
    } else if (strike.target) {
        --left.shots;
        game.Tell(Audience::Only(shooter->Tag), Event(u"GodFatherSelectedTarget"_s, shooter->Tag, strike.target->Tag));
        AddToNightReport(game, u"شلیک مافیا"_s, strike.target);
    }
    // Six seconds follow a human's shot or his letting the time pass; a bot's turn or any butchery
    // is followed by two.
    co_await game.Wait(shooter->isBot || !strike.guess.isEmpty() ? 2s : 6s);
    co_return strike;
}

Task<> PlayNight(Game& game, Supplies& left)
{
    co_await FallAsleep(game);
    const Strike strike = co_await MafiaTurn(game, left);
    const Player* saved = co_await DoctorTurn(game, left.doctorSavedHimself);
    const Player* suspect = co_await DetectiveTurn(game, left.inquiries);
    // A turn in which the detective names nobody leaves his inquiry for a later night.
    if (suspect)
        --left.inquiries;

    // No doctor helps against a role that was guessed right.
    Players dead;
    // A shot at the player the doctor saved kills nobody. A wrong guess kills nobody either,
    // whomever the doctor chose.
    if (strike.target && (strike.guess.isEmpty() ? strike.target != saved : strike.target->Role == strike.guess))
        dead.append(strike.target);
    co_await Dawn(game, dead);
}

Task<> Play(Game& game)
{
    const HalfDayVerdict verdict = WakeAndCount;
    Supplies left;
    while (IsOpen(game)) {
        const Exit exit = co_await HoldDay(game, verdict);
        if (!exit.card.isEmpty())
            co_await PlayLastCard(game, *exit.player, exit.card);
        co_await AllowPause(game);
        // The day or its card may have decided the game or brought on chaos, and then no night may
        // follow.
        if (!IsOpen(game))
            break;

        if (exit.card == u"Insomnia")
            co_await SkipNight(game);
        else
            co_await PlayNight(game, left);
        BeginDay(game);
    }
    // IsChaos is false once there is a winner, so a game already won ends here.
    if (IsChaos(game))
        co_await PlayChaos(game);
}

} // namespace

// Built on the first call and kept for the rest of the program, so the reference stays valid. Each
// role entry stands for one player, which is why SimpleCitizen is there twice.
const Scenario& MaskOfTruthScenario()
{
    using enum GameState;
    static const Scenario scenario{.id = Enums::GameScenarioEnum::MaskOfTruth,
                                   .hubMethod = u"MaskOfTruthDecWorks"_s,
                                   .roles = {{u"Nato"_s, u"ناتو"_s, kMafia},
                                             {u"CitizenDoctor"_s, u"دکتر"_s, kCitizen},
                                             {u"Detective"_s, u"کارآگاه"_s, kCitizen},
                                             {u"SimpleCitizen"_s, u"شهروند ساده"_s, kCitizen},
                                             {u"SimpleCitizen"_s, u"شهروند ساده"_s, kCitizen}},
                                   .lastCards = DayCards(),
                                   .play = Play,
                                   .joins = ClassicJoins(),
                                   .stateNumbers = {{Talking, 6},
                                                    {FirstVoting, 9},
                                                    {Defence, 11},
                                                    {SecondVotingInDay, 12},
                                                    {LastCard, 17},
                                                    {Night, 21},
                                                    {Morning, 24},
                                                    {Chaos, 27},
                                                    {EndGame, 30}}};
    return scenario;
}

} // namespace Standin
