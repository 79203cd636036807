/*
 * Holds the mafia's joint turn and returns whom they shot and whom their doctor saved, leaving it
 * to the caller to decide who dies. One loop takes both deeds, in either order, and ends when they
 * are done or the time is up. A bot shooter among bots fires early; with a person on the team, an
 * AdvisedShot keeps its aim open to suggestions.
 */
#include "standin/game/classic/MafiaTurn.h"

#include "standin/game/Bots.h"
#include "standin/game/table/Refereeing.h"

namespace Standin {

namespace {

const QString kAim = u"GodFatherAiming"_s;
const QString kShoot = u"GodFatherSelectShotTarget"_s;
const QString kSave = u"EventMafiaDrTreat"_s;
constexpr auto kMafiaTime = 30s;
/// A bot with the gun and a person on its team fires only this late in the turn, so that the person has time to
/// suggest, and then to see the aim move to the suggestion.
constexpr auto kAdviceTime = 22s;
/// And not sooner than this after the latest suggestion.
constexpr auto kAfterAdvice = 5s;

/// The highest in rank of those who are there.
Player* Shooter(const Players& team)
{
    const Players present = Where(team, &Player::IsConnect);
    for (const QString& role : {u"GodFather"_s, u"MafiaDoctor"_s}) {
        if (Player* player = WithRole(present, role))
            return player;
    }
    // With neither of them there, the first present member of the team shoots; null when nobody is
    // present.
    return present.value(0);
}

void PlanShot(Turn& turn, const Player& shooter, const Player& target, Clock::Duration delay)
{
    const QStringList seat{QString::number(target.Position)};
    turn.Plan(shooter, delay, kAim, seat);
    // The aim comes first and the shot 2.5 s later: a delay of 4 s fires at 6.5 s.
    turn.Plan(shooter, delay + 2500ms, kShoot, seat);
}

/// A bot's shot when a person shares its turn: it aims at its own choice at first, follows each suggestion, and
/// fires late.
class AdvisedShot
{
public:
    AdvisedShot(Game& game, Turn& turn, const Player& shooter, const Player& choice)
        : m_game(game)
        , m_turn(turn)
        , m_shooter(shooter)
        , m_target(&choice)
        , m_firesAt(game.clock.Elapsed() + kAdviceTime)
    {
        turn.Plan(shooter, game.Between(4s, 8s), kAim, Seat());
        Schedule();
    }

    void Suggest(const Player& target)
    {
        m_target = &target;
        m_turn.Plan(m_shooter, 800ms, kAim, Seat());
        // A suggestion can only put the shot off: made at 10 s it leaves 22 s standing, made at 20
        // s it moves the shot to 25 s.
        m_firesAt = std::max(m_firesAt, m_game.clock.Elapsed() + kAfterAdvice);
        Schedule();
    }

private:
    QStringList Seat() const { return {QString::number(m_target->Position)}; }

    void Schedule()
    {
        // Steps are not withdrawn, so an old one checks the time: due at 22 s after a move to 25
        // s, it does nothing. Each holds `this`, so the object must stay in place while the turn
        // runs its steps.
        m_turn.After(m_firesAt - m_game.clock.Elapsed(), [this] {
            if (m_game.clock.Elapsed() >= m_firesAt)
                m_turn.Plan(m_shooter, 0ms, kShoot, Seat());
        });
    }

    Game& m_game;
    Turn& m_turn;
    const Player& m_shooter;
    const Player* m_target;
    Clock::Duration m_firesAt;
};

} // namespace

Task<MafiaDeeds> MafiaTurn(Game& game, bool mayShoot, bool doctorMaySaveHimself)
{
    const Players team = game.LivingMafia();
    const Players targets = Without(game.Alive(), team);
    Player* shooter = mayShoot ? Shooter(team) : nullptr;
    Player* doctor = WithRole(Where(team, &Player::IsConnect), u"MafiaDoctor"_s);
    // A doctor who has saved himself is no longer a patient; with no doctor, the null removes
    // nobody.
    const Players patients = doctorMaySaveHimself ? team : Without(team, {doctor});
    const bool hasPerson = !std::ranges::all_of(team, &Player::isBot);

    Turn turn(game, game.ChoiceTime(kMafiaTime, team));
    // LegacyTable passes on the first four entries by position, so the doctor's two must stay
    // behind them.
    const QStringList work = game.Sealed(Event(PlainText(mayShoot), shooter ? shooter->Tag : u""_s, Tags(team),
                                               Seats(targets), doctor ? doctor->Tag : u""_s, Seats(patients)));
    const Audience mafia = Audience::Only(team);
    turn.Show(mafia, Event(u"MafiaTurn"_s, work, turn.Time(), false), Event(u"MafiaTurn"_s, work, turn.Time(), true));
    // The rest of the table learn only the time.
    turn.Show(Audience::Except(team), Event(u"NightPhase"_s, turn.Time()));

    std::optional<AdvisedShot> advised;
    if (shooter && shooter->isBot && hasPerson)
        advised.emplace(game, turn, *shooter, *game.random.Pick(targets));
    else if (shooter)
        PlanShot(turn, *shooter, *game.random.Pick(targets), game.Between(3s, 6s));
    // A doctor who is the last of the team and has spent his own save has no patient; without this
    // the loop would wait for him until the time ran out.
    if (patients.isEmpty())
        doctor = nullptr;
    if (doctor)
        turn.Plan(*doctor, game.Between(4s, 8s), kSave, {QString::number(game.random.Pick(patients)->Position)});

    MafiaDeeds deeds;
    while ((shooter && !deeds.shot) || (doctor && !deeds.saved)) {
        const std::optional<Action> action = co_await turn.Next();
        if (!action)
            break;
        if (doctor && !deeds.saved && action->Is(*doctor, kSave) && AtSeat(patients, action->Value())) {
            deeds.saved = AtSeat(patients, action->Value());
            game.Tell(mafia, Event(u"MafiaDrSelectedTarget"_s, deeds.saved->Tag));
            AddToNightReport(game, u"نجات دکتر لکتر"_s, deeds.saved);
        }

        // A save also comes through here, but its seat is a teammate's and so not in `targets`,
        // and the loop goes on.
        Player* target = AtSeat(targets, action->Value());
        if (!shooter || deeds.shot || !target)
            continue;
        // Suggestions count only from the team, and only an AdvisedShot follows them.
        if (action->name == u"MafiaTeamSelectSuggest" && WithTag(team, action->sender)) {
            if (advised)
                advised->Suggest(*target);
        } else if (action->Is(*shooter, kAim)) {
            game.Tell(mafia, Event(u"GodFatherAimed"_s, shooter->Tag, target->Tag));
        } else if (action->Is(*shooter, kShoot)) {
            deeds.shot = target;
            game.Tell(mafia, Event(u"GodFatherSelectedTarget"_s, shooter->Tag, target->Tag));
            AddToNightReport(game, u"شلیک مافیا"_s, target);
        }
    }
    co_await game.Wait(hasPerson ? 6s : 2s);
    co_return deeds;
}

} // namespace Standin
