/*
 * Plays one night in a fixed order: mafia, guard, hostage taker, doctor, detective, ranger,
 * rifleman, and then works out the dead together. The order matters, because shields hold off the
 * hostage taker and his hostages lose the turns that follow. The citizens' roles fill a Summons
 * and go through Wake, which shows a turn to everybody, offers choices to the holder alone and
 * feigns the turn when the role is dead. The turns only collect choices and mark nobody dead.
 * Abilities that run out over the game are counted in RangerState.
 */
#include "standin/game/ranger/RangerNight.h"

#include "standin/game/Bots.h"
#include "standin/game/phases/Night.h"
#include "standin/game/table/Refereeing.h"

namespace Standin {

namespace {

const QString kOperation = u"EventMafiaSelectOperationType"_s;
// These two words are both the answers accepted by ChooseOperation and the operation named in the
// MafiaTurn event.
const QString kShot = u"Shoot"_s;
const QString kButchery = u"Butchery"_s;
const QString kAim = u"MainMafiaAiming"_s;
const QString kShoot = u"MafiaSelectShootTarget"_s;
const QString kSuggestShot = u"MafiaSuggestShootTarget"_s;
const QString kButcher = u"MafiaSelectButcheryTarget"_s;
const QString kSuggestButchery = u"MafiaSuggestButcheryTarget"_s;

constexpr auto kOperationTime = 15s;
constexpr auto kMafiaTime = 25s;
constexpr auto kRoleTime = 25s;
/// How long a bot who decides for the mafia waits for a person's advice.
constexpr auto kAdviceTime = 10s;
// Limits for a single turn. They are sent along with the choices and checked again when an answer
// arrives.
constexpr int kMostShields = 2;
constexpr int kMostHostages = 1;
constexpr int kMostSaves = 1;
constexpr int kMostGuns = 2;

// What the mafia or the hostage taker decided. The target stays null when the turn ran out, and
// the reckoning at the end of the night then kills nobody for it.
struct Strike
{
    Player* target = nullptr;
    /// The role named in a butchery; empty for a shot.
    QString guess;
};

// No player gives an empty list, which as a bot's choice means that it lets its turn pass.
QStringList SeatOf(const Player* player)
{
    return player ? QStringList{QString::number(player->Position)} : QStringList();
}

/// Every mafia player, the dead among them: they are the ones the mafia's events are meant for.
Players Team(const Game& game)
{
    return Where(game.players, &Player::IsMafia);
}

// Looks at the living mafia only. Where this is true, a bot that decides waits longer, so that the
// person has time to advise it.
bool HasPerson(const Game& game)
{
    return !std::ranges::all_of(game.LivingMafia(), &Player::isBot);
}

/// Decides for the mafia: the godfather, or after him the Nato, one who is there before one who is not. Without
/// either, the hostage taker shoots.
Player* Decider(const Game& game)
{
    Players deciders;
    for (const QString& role : {u"GodFather"_s, u"Nato"_s}) {
        if (Player* player = WithRole(game.Alive(), role))
            deciders.append(player);
    }
    // With the godfather disconnected and the Nato there, the Nato decides; with both disconnected
    // it falls back to the godfather. Null means that neither is alive.
    return Where(deciders, &Player::IsConnect).value(0, deciders.value(0));
}

/// The citizens' roles that a butchery may name, each once.
QList<Classes::Roles> GuessableRoles(const Game& game)
{
    QList<Classes::Roles> roles;
    for (const Classes::Roles& role : game.scenario.roles) {
        // Of this scenario's ten roles this leaves five: the three mafia roles and both simple
        // citizens drop out.
        const bool isGuessable = role.Side != kMafia && role.NameEn != u"SimpleCitizen";
        if (isGuessable && !std::ranges::count(roles, role.NameEn, &Classes::Roles::NameEn))
            roles.append(role);
    }
    return roles;
}

/// The players at the seats named, if they are offered and no more than `most`; else none.
Players Picked(const Players& offered, const QStringList& seats, int most)
{
    Players picked;
    for (const QString& seat : seats) {
        // Seats that are not offered are skipped, and a seat named twice counts once.
        if (Player* player = AtSeat(offered, seat); player && !picked.contains(player))
            picked.append(player);
    }
    // Too many picks void the whole choice instead of being cut short: seats 3 and 4 with a limit
    // of 1 give nobody, while 3 and 3 give the player at seat 3.
    return picked.size() <= most ? picked : Players();
}

void PlanShot(Turn& turn, const Player& shooter, const Player& target, Clock::Duration delay)
{
    turn.Plan(shooter, delay, kAim, SeatOf(&target));
    // Fires 2.5 seconds after aiming, so a delay of 10 seconds means a shot at 12.5. A caller's
    // delay must leave room for that within its turn.
    turn.Plan(shooter, delay + 2500ms, kShoot, SeatOf(&target));
}

/// The decider's aim and shot, and the others' advice. True once he has fired.
bool TakeAim(Game& game, Turn& turn, Player& decider, const Players& targets, const Action& action, Strike& strike)
{
    // Only a living mafia player is heard; the dead of the team see the events but have no say.
    const Player* sender = WithTag(game.LivingMafia(), action.sender);
    Player* target = AtSeat(targets, action.Value());
    if (!sender || !target)
        return false;
    const Players team = Team(game);
    if (action.name == kSuggestShot && sender != &decider) {
        // Advice becomes a plan for the decider: aim at once, fire 2.5 seconds later. The shot
        // then comes back through this method as the decider's own.
        PlanShot(turn, decider, *target, 0ms);
    } else if (action.name == kAim && sender == &decider) {
        game.Tell(Audience::Only(team), Event(kAim, Tags(team), decider.Tag, target->Tag));
    } else if (action.name == kShoot && sender == &decider) {
        // The guess stays empty, and that is what marks the strike as a shot when the dead are
        // worked out.
        strike.target = target;
        game.Tell(Audience::Only(team), Event(kShoot, Tags(team), decider.Tag, target->Tag));
        AddToNightReport(game, u"شلیک مافیا"_s, target);
        return true;
    }
    return false;
}

/// The same for a butchery, whose target comes with a guess of his role.
bool TakeGuess(Game& game, Turn& turn, Player& decider, const Players& targets, const QList<Classes::Roles>& roles,
               const Action& action, Strike& strike)
{
    const Player* sender = WithTag(game.LivingMafia(), action.sender);
    // The values are a seat and then a role's English name. The guess must be one of the roles
    // offered, so a simple citizen or a mafia role cannot be named.
    Player* target = AtSeat(targets, action.Value(0));
    const QString guess = action.Value(1);
    if (!sender || !target || !std::ranges::count(roles, guess, &Classes::Roles::NameEn))
        return false;
    const Players team = Team(game);
    if (action.name == kSuggestButchery && sender != &decider) {
        // The values have just passed the checks above, so they can be handed on to the decider as
        // they are.
        turn.Plan(decider, 0ms, kButcher, action.values);
    } else if (action.name == kButcher && sender == &decider) {
        // Target and guess are set together, so a strike with a guess has a target as well. A
        // wrong guess is taken too and ends the turn; whether it was right is settled at the end
        // of the night.
        strike = {target, guess};
        game.Tell(Audience::Only(team), Event(u"MafiaButcheryDone"_s, Tags(team), decider.Tag, target->Tag, guess));
        AddToNightReport(game, guess == target->Role ? u"ناتویی درست"_s : u"ناتویی نادرست"_s, target);
        return true;
    }
    return false;
}

/// Shot or butchery. The decider's word goes; a bot who decides takes the others' advice.
Task<QString> ChooseOperation(Game& game, const RangerState& state, Player& decider)
{
    // With no butchery left there is nothing to choose, so the question is skipped and no turn is
    // shown for it.
    if (state.butcheries == 0)
        co_return kShot;
    const Players team = Team(game);
    Turn turn(game, kOperationTime);
    const auto choice = [&](bool isResent) {
        return Event(u"MafiaSelectOperation"_s, decider.Tag, Tags(team), turn.Time(), isResent);
    };
    turn.Show(Audience::Only(team), choice(false), choice(true));
    turn.Show(Audience::Except(team), Event(u"NightPhase"_s, turn.Time()));
    const QString wish = game.random.Chance(0.35) ? kButchery : kShot;
    // With a living person in the mafia a bot holds its choice back for 5 seconds, half of the
    // advice time; among bots alone 2 to 4 are enough.
    turn.Plan(decider, HasPerson(game) ? kAdviceTime / 2 : game.Between(2s, 4s), kOperation, {wish});

    while (const std::optional<Action> action = co_await turn.Next()) {
        const Player* sender = WithTag(game.LivingMafia(), action->sender);
        const QString word = action->Value();
        if (!sender || action->name != kOperation || (word != kShot && word != kButchery))
            continue;
        if (sender == &decider)
            co_return word;
        // Both sides send the same action, and only the sender tells advice from decision. Advice
        // returns half a second later as the decider's own word and then ends the turn.
        turn.Plan(decider, 500ms, kOperation, {word});
    }
    // A decider who lets the time run out has chosen to shoot.
    co_return kShot;
}

Task<Strike> MafiaTurn(Game& game, RangerState& state)
{
    // With the godfather and the Nato both dead this turn is left out, and the hostage taker
    // shoots in his own turn.
    Player* decider = Decider(game);
    if (!decider)
        co_return Strike();
    const QString operation = co_await ChooseOperation(game, state, *decider);
    const bool isButchery = operation == kButchery;
    const Players team = Team(game);
    // The living mafia are not on offer, so the team cannot strike its own.
    const Players targets = Without(game.Alive(), game.LivingMafia());
    const QList<Classes::Roles> roles = GuessableRoles(game);

    Strike strike;
    {
        Turn turn(game, kMafiaTime);
        // The list of roles goes out only for a butchery, where a guess is asked for.
        const QStringList work = isButchery ? game.Sealed(Event(decider->Tag, Seats(targets), roles))
                                            : game.Sealed(Event(decider->Tag, Seats(targets)));
        const auto summons = [&](bool isResent) {
            return Event(u"MafiaTurn"_s, operation, Tags(team), work, turn.Time(), isResent);
        };
        turn.Show(Audience::Only(team), summons(false), summons(true));
        turn.Show(Audience::Except(team), Event(u"NightPhase"_s, turn.Time()));

        const Clock::Duration delay = HasPerson(game) ? kAdviceTime : game.Between(2s, 4s);
        // Drawn at random from the targets and dereferenced at once, so at least one living player
        // outside the mafia is needed here.
        const Player& wished = *game.random.Pick(targets);
        if (isButchery)
            turn.Plan(*decider, delay, kButcher, SeatOf(&wished) << game.random.Pick(roles).NameEn);
        else
            PlanShot(turn, *decider, wished, delay);

        // Runs until the decider has struck or the time is up; in the second case the strike stays
        // empty.
        while (const std::optional<Action> action = co_await turn.Next()) {
            const bool isDone = isButchery ? TakeGuess(game, turn, *decider, targets, roles, *action, strike)
                                           : TakeAim(game, turn, *decider, targets, *action, strike);
            if (isDone)
                break;
        }
    }
    // A butchery is used up by making a guess, right or wrong. Letting the turn run out costs
    // nothing and is not announced.
    if (!strike.guess.isEmpty()) {
        --state.butcheries;
        game.Tell(Event(u"AnnounceButchery"_s));
    }
    // A short turn of its own, opened after the mafia's has closed, in which the team is told that
    // its work is done.
    Turn rest(game, 3s);
    rest.Show(Audience::Only(team), Event(u"MafiaEndWork"_s, rest.Time(), Tags(team)));
    co_await rest.RunOut();
    co_return strike;
}

/// A role's turn, seen by everybody; only the holder is told that it is his, and what he may choose from.
struct Summons
{
    /// Null when the role is dead: the turn is then feigned, so that nobody can tell.
    Player* holder = nullptr;
    // The one action that Wake listens for from the holder.
    QString action;
    // Called for each audience, and once more for the version that is sent again. It must leave
    // out the holder's tag and choices when isForHolder is false.
    std::function<Event(bool isForHolder, const Classes::TurnTimeData& time, bool isResent)> event;
    /// False for a holder who sees his turn but has nothing to do in it.
    bool canAct = true;
    /// What a bot holder chooses; nothing lets the turn pass.
    QStringList botChoice;
    // An answer that fails this is ignored and the turn goes on, so the holder may try again.
    std::function<bool(const Action& action)> isValid;
};

Task<std::optional<Action>> Wake(Game& game, Summons call)
{
    Turn turn(game, kRoleTime);
    const auto show = [&](const Audience& audience, bool isForHolder) {
        // The lambdas in a Summons refer to locals of the role's turn. That holds because the
        // role's coroutine stays suspended, with its locals alive, until Wake is done.
        turn.Show(audience, call.event(isForHolder, turn.Time(), false), call.event(isForHolder, turn.Time(), true));
    };
    if (call.holder) {
        show(Audience::Only(call.holder->Tag), true);
        show(Audience::Except({call.holder}), false);
    } else {
        show(Audience(), false);
    }

    // The same pause serves a bot's answer and a feigned turn, so the length of a short turn does
    // not tell whether the role is dead, held hostage or played by a bot.
    const Clock::Duration thought = game.Between(2500ms, 4s);
    Player* holder = call.holder;
    // Nobody can answer in these cases: the role is dead, its holder is disconnected or held, or a
    // bot has nothing to choose. The turn is only acted out.
    if (!holder || !holder->IsConnect || !call.canAct || (holder->isBot && call.botChoice.isEmpty())) {
        co_await game.Wait(thought);
        co_return std::nullopt;
    }
    turn.Plan(*holder, thought, call.action, call.botChoice);
    while (const std::optional<Action> action = co_await turn.NextFrom(*holder, call.action)) {
        if (call.isValid(*action))
            co_return action;
    }
    co_return std::nullopt;
}

/// Wakes a role that picks some of `offered`. Gives whom he picked, each written in the night report as `deed`.
Task<Players> WakeToPick(Game& game, Summons call, Players offered, int most, QString deed)
{
    // An empty or oversized pick is refused. The lambda refers to this coroutine's own parameters,
    // which live until Wake has returned.
    call.isValid = [&](const Action& action) { return !Picked(offered, action.values, most).isEmpty(); };
    const std::optional<Action> chosen = co_await Wake(game, call);
    // Worked out again from the accepted action, since Wake hands back only the raw answer.
    const Players picked = chosen ? Picked(offered, chosen->values, most) : Players();
    for (const Player* player : picked)
        AddToNightReport(game, deed, player);
    co_return picked;
}

/// Tells the holder what came of his choice. Gives the time he needs to see it.
Clock::Duration Answer(Game& game, const Player& holder, const Event& result)
{
    game.Tell(Audience::Only(holder.Tag), result);
    // The caller has to wait this long itself; nothing is awaited here. A person gets 4 seconds to
    // read the answer, a bot 1.
    return holder.isBot ? 1s : 4s;
}

QString TagOf(const Player* player, bool isShown)
{
    // A dead role and a turn that is not the viewer's both give an empty tag, so an onlooker sees
    // no difference.
    return player && isShown ? player->Tag : QString();
}

Task<Players> GuardTurn(Game& game)
{
    Player* guard = WithRole(game.Alive(), u"Guard"_s);
    // The guard is not offered himself, so he cannot shield himself.
    const Players offered = Without(game.Alive(), {guard});
    const Summons call{.holder = guard,
                       .action = u"EventGuardTreat"_s,
                       .event =
                           [&](bool own, const Classes::TurnTimeData& time, bool isResent) {
                               return Event(u"GuardTurn"_s, TagOf(guard, own), own ? Seats(offered) : QList<int>(),
                                            own ? kMostShields : 0, time, isResent);
                           },
                       .botChoice = guard ? SeatOf(Bots::Friend(game, *guard, offered)) : QStringList()};
    const QString deed = u"محافظت نگهبان"_s;
    const Players shielded = co_await WakeToPick(game, call, offered, kMostShields, deed);
    // Somebody was shielded only if Wake had a living guard to ask, so the guard can be
    // dereferenced here.
    if (!shielded.isEmpty())
        co_await game.Wait(Answer(game, *guard, Event(u"GuardSelectedTarget"_s, Tags(shielded))));
    co_return shielded;
}

// The hostages listed are those really held, after the shields. The strike is filled only on
// nights when he also shoots.
struct HostageNight
{
    Players hostages;
    Strike strike;
};

/// He takes hostages for two nights. Once the godfather and the Nato are gone he also shoots, from half-time on.
Task<HostageNight> HostageTakerTurn(Game& game, RangerState& state, Players shielded)
{
    Player* taker = WithRole(game.Alive(), u"HostageTaker"_s);
    // No decider means that both the godfather and the Nato are dead, and the shot falls to him.
    const bool isShooter = taker && !Decider(game);
    const bool takesHostages = taker && state.hostageNights > 0;
    const Players team = Team(game);
    const Players targets = Without(game.Alive(), game.LivingMafia());

    HostageNight night;
    Turn turn(game, kRoleTime);
    const auto event = [&](bool isForTeam, bool isResent) {
        const bool hasHostages = isForTeam && takesHostages;
        // Opens the shooting part at once when there are no hostages to take, or when the turn is
        // sent again.
        const bool isStraight = isForTeam && isShooter && (!takesHostages || isResent);
        return Event(u"HostageTakerTurn"_s, TagOf(taker, isForTeam), hasHostages ? Seats(targets) : QList<int>(),
                     hasHostages ? kMostHostages : 0, turn.Time(), isStraight, isForTeam && isShooter,
                     isForTeam && isShooter ? Seats(targets) : QList<int>());
    };
    // False when he is dead, and also when his hostage nights are used up while another still
    // decides for the mafia. Everybody, the team included, then sees the feigned turn.
    const bool isAwake = takesHostages || isShooter;
    if (isAwake)
        turn.Show(Audience::Only(team), event(true, false), event(true, true));
    turn.Show(isAwake ? Audience::Except(team) : Audience(), event(false, false), event(false, true));
    if (!isAwake) {
        // The same range as the pause in Wake, so this feigned turn lasts about as long as the
        // others.
        co_await game.Wait(game.Between(2500ms, 4s));
        co_return night;
    }

    if (takesHostages)
        turn.Plan(*taker, game.Between(3s, 5s), u"EventHostageTaker"_s, SeatOf(game.random.Pick(targets)));
    // When he does both, he takes hostages at 3 to 5 seconds and aims at 14: half of 25 whole
    // seconds is 12, plus 2. The shot follows at 16.5, inside the turn.
    if (isShooter)
        PlanShot(turn, *taker, *game.random.Pick(targets), takesHostages ? kRoleTime / 2 + 2s : game.Between(3s, 5s));
    bool hasTaken = !takesHostages;
    // Ends once everything he may do tonight is done. The two deeds are tracked apart, so neither
    // has to come first.
    while (!hasTaken || (isShooter && !night.strike.target)) {
        const std::optional<Action> action = co_await turn.Next();
        if (!action)
            break;
        if (!hasTaken && action->Is(*taker, u"EventHostageTaker")) {
            const Players picked = Picked(targets, action->values, kMostHostages);
            if (picked.isEmpty())
                continue;
            hasTaken = true;
            // A night is used up by the choice, even if it fails. If he picks seat 4 and the guard
            // has shielded seat 4, nobody is held and the night is still gone.
            --state.hostageNights;
            // A shield holds him off.
            night.hostages = Without(picked, shielded);
            for (const Player* player : night.hostages)
                AddToNightReport(game, u"گروگان"_s, player);
            game.Tell(Audience::Only(taker->Tag), Event(u"HostageTakerSelectedTarget"_s, Tags(night.hostages)));
        } else if (isShooter) {
            // He stands as his own decider here. The result can be dropped, because the loop
            // itself looks at the strike's target.
            TakeAim(game, turn, *taker, targets, *action, night.strike);
        }
    }
    co_return night;
}

Task<Players> DoctorTurn(Game& game, RangerState& state, Players hostages)
{
    Player* doctor = WithRole(game.Alive(), u"CitizenDoctor"_s);
    const bool isHostage = hostages.contains(doctor);
    // The doctor finds himself among the choices only while he has self-saves left.
    const Players offered = state.doctorSelfSaves > 0 ? game.Alive() : Without(game.Alive(), {doctor});
    const Summons call{.holder = doctor,
                       .action = u"EventCitizenDrTreat"_s,
                       .event =
                           [&](bool own, const Classes::TurnTimeData& time, bool isResent) {
                               // A hostage is told that he is held and gets no seats to choose
                               // from; the others see nothing of it.
                               const bool offers = own && !isHostage;
                               return Event(u"CitizenDoctorTurn"_s, TagOf(doctor, own), own && isHostage,
                                            offers ? Seats(offered) : QList<int>(), offers ? kMostSaves : 0,
                                            offers ? state.doctorSelfSaves : 0, time, isResent);
                           },
                       .canAct = !isHostage,
                       .botChoice = doctor ? SeatOf(Bots::Friend(game, *doctor, offered)) : QStringList()};
    const QString deed = u"نجات دکتر"_s;
    const Players saved = co_await WakeToPick(game, call, offered, kMostSaves, deed);
    if (saved.isEmpty())
        co_return saved;
    // The test counts as 1 only when he saved himself, so saving others costs nothing.
    state.doctorSelfSaves -= int(saved.contains(doctor));
    co_await game.Wait(Answer(game, *doctor, Event(u"CitizenDrSelectedTarget"_s, Tags(saved))));
    co_return saved;
}

Task<> DetectiveTurn(Game& game, Players hostages)
{
    Player* detective = WithRole(game.Alive(), u"Detective"_s);
    const bool isHostage = hostages.contains(detective);
    const Players offered = Without(game.Alive(), {detective});
    const Summons call{.holder = detective,
                       .action = u"EventDetectiveQuery"_s,
                       .event =
                           [&](bool own, const Classes::TurnTimeData& time, bool isResent) {
                               return Event(u"DetectiveTurn"_s, TagOf(detective, own), own && isHostage,
                                            own && !isHostage ? Seats(offered) : QList<int>(), time, isResent);
                           },
                       .canAct = !isHostage,
                       .botChoice = SeatOf(game.random.Pick(offered)),
                       .isValid = [&](const Action& action) { return AtSeat(offered, action.Value()); }};
    const std::optional<Action> chosen = co_await Wake(game, call);
    if (!chosen)
        co_return;
    // The seat passed this same test in isValid, so a player is found here.
    Player& suspect = *AtSeat(offered, chosen->Value());
    // The godfather passes for a citizen.
    const bool isPositive = suspect.IsMafia() && suspect.Role != u"GodFather";
    // Only a bot's finding moves the evidence, by 0.3 up or down. The godfather's false negative
    // therefore lowers the evidence against him.
    if (detective->isBot)
        suspect.evidence += isPositive ? 0.3 : -0.3;
    AddToNightReport(game, isPositive ? u"استعلام مثبت کارآگاه"_s : u"استعلام منفی کارآگاه"_s, &suspect);
    co_await game.Wait(Answer(game, *detective,
                              Event(u"DetectiveWorkDone"_s, suspect.Tag, isPositive ? u"Positive"_s : u"Negative"_s)));
}

/// He has one shot in the game: a mafia player dies of it, anybody else costs the ranger his own life.
Task<Player*> RangerTurn(Game& game, RangerState& state, Players hostages)
{
    Player* ranger = WithRole(game.Alive(), u"RangerMan"_s);
    const bool isHostage = hostages.contains(ranger);
    // One shot for the whole game, and none while he is held hostage.
    const bool mayShoot = !state.rangerHasShot && !isHostage;
    const Players offered = Without(game.Alive(), {ranger});
    // A bot holds its fire on the first day's night, and from then on shoots on about 4 nights in
    // 10.
    const bool botShoots = game.day > 1 && game.random.Chance(0.4);
    const Summons call{.holder = ranger,
                       .action = u"EventRangerShoot"_s,
                       .event =
                           [&](bool own, const Classes::TurnTimeData& time, bool isResent) {
                               return Event(u"RangerManTurn"_s, TagOf(ranger, own), own && mayShoot, own && isHostage,
                                            own && mayShoot ? Seats(offered) : QList<int>(), time, isResent);
                           },
                       .canAct = mayShoot,
                       .botChoice = ranger && botShoots ? SeatOf(Bots::Foe(game, *ranger, offered)) : QStringList(),
                       .isValid = [&](const Action& action) { return AtSeat(offered, action.Value()); }};
    const std::optional<Action> chosen = co_await Wake(game, call);
    if (!chosen)
        co_return nullptr;
    // The shot is gone whoever was hit. Who dies of it is settled only at the end of the night.
    state.rangerHasShot = true;
    Player* target = AtSeat(offered, chosen->Value());
    AddToNightReport(game, u"شلیک تکاور"_s, target);
    co_await game.Wait(Answer(game, *ranger, Event(u"RangerManWorkDone"_s, target->Tag)));
    co_return target;
}

/// Gives out up to two guns for the days to come, one of them real once in a game. Each choice reads "seat,kind".
Task<> RifleManTurn(Game& game, RangerState& state, Players hostages)
{
    Player* rifleman = WithRole(game.Alive(), u"RifleMan"_s);
    const bool isHostage = hostages.contains(rifleman);
    const bool mayArm = !state.realGunGiven;
    const Players offered = Without(game.Alive(), {rifleman});
    // Reads an answer all or nothing: one bad entry voids the rest. "4,Real" with "7,Practice"
    // gives two guns, while two guns for seat 4, or two real ones, give none.
    const auto donations = [&](const Action& action) {
        QList<RangerState::Gun> guns;
        for (const QString& choice : action.values) {
            const QStringList parts = choice.split(u',');
            Player* holder = AtSeat(offered, parts.value(0));
            const bool isReal = parts.value(1) == u"Real";
            const bool isKnown = isReal || parts.value(1) == u"Practice";
            const bool isTaken = std::ranges::count(guns, holder, &RangerState::Gun::holder) > 0;
            if (!holder || !isKnown || isTaken ||
                (isReal && (!mayArm || std::ranges::count_if(guns, &RangerState::Gun::isReal))))
                return QList<RangerState::Gun>();
            guns.append({holder, isReal});
        }
        return guns.size() <= kMostGuns ? guns : QList<RangerState::Gun>();
    };

    // A bot arms a person first, with the real gun while there is one, so that people get to shoot by day and see
    // where a real bullet leads.
    const Players people = Where(offered, [](const Player& player) { return !player.isBot; });
    QStringList botChoice;
    const Player* friendly = rifleman ? Bots::Friend(game, *rifleman, people.isEmpty() ? offered : people) : nullptr;
    if (friendly) {
        // While the real gun is there a person always gets it and a bot half of the time; after
        // that there are only practice guns.
        const bool isReal = mayArm && (game.random.Chance(0.5) || !friendly->isBot);
        botChoice.append(u"%1,%2"_s.arg(friendly->Position).arg(isReal ? u"Real"_s : u"Practice"_s));
    }
    const Summons call{.holder = rifleman,
                       .action = u"EventRifleManGunDonation"_s,
                       .event =
                           [&](bool own, const Classes::TurnTimeData& time, bool isResent) {
                               const bool offers = own && !isHostage;
                               return Event(u"RifleManTurn"_s, TagOf(rifleman, own), own && isHostage, offers && mayArm,
                                            offers ? Seats(offered) : QList<int>(), offers ? kMostGuns : 0, time,
                                            isResent);
                           },
                       .canAct = !isHostage,
                       .botChoice = botChoice,
                       .isValid = [&](const Action& action) { return !donations(action).isEmpty(); }};
    const std::optional<Action> chosen = co_await Wake(game, call);
    if (!chosen)
        co_return;

    // The same reading as in isValid. mayArm was fixed at the start of the turn, so it gives the
    // same guns again, and at least one.
    const QList<RangerState::Gun> guns = donations(*chosen);
    QStringList kinds;
    Players holders;
    for (const RangerState::Gun& gun : guns) {
        // Stays set once a real gun has gone out, so later nights offer practice guns only.
        state.realGunGiven |= gun.isReal;
        kinds.append(gun.isReal ? u"Real"_s : u"Practice"_s);
        holders.append(gun.holder);
        AddToNightReport(game, gun.isReal ? u"اسلحه جنگی"_s : u"اسلحه مشقی"_s, gun.holder);
    }
    // Added to those of earlier nights, so an unused gun keeps its place and a holder may come to
    // have several.
    state.guns += guns;
    // Each holder hears of his own gun alone, so that his seat shows it too.
    for (qsizetype i = 0; i < holders.size(); ++i)
        game.Tell(Audience::Only(holders[i]->Tag),
                  Event(u"RifleManWorkDone"_s, QStringList{holders[i]->Tag}, QStringList{kinds[i]}));
    // Unlike the holders, the rifleman gets the whole list, with the kind of each gun.
    co_await game.Wait(Answer(game, *rifleman, Event(u"RifleManWorkDone"_s, Tags(holders), kinds)));
}

} // namespace

Task<> PlayRangerNight(Game& game, RangerState& state)
{
    co_await FallAsleep(game);
    const Strike mafia = co_await MafiaTurn(game, state);
    const Players shielded = co_await GuardTurn(game);
    const HostageNight hostages = co_await HostageTakerTurn(game, state, shielded);
    const Players saved = co_await DoctorTurn(game, state, hostages.hostages);
    co_await DetectiveTurn(game, hostages.hostages);
    Player* rangerTarget = co_await RangerTurn(game, state, hostages.hostages);
    co_await RifleManTurn(game, state, hostages.hostages);

    Players dead;
    // Skips null and anybody already listed, so a player hit twice in a night is handed to Dawn
    // once.
    const auto kill = [&](Player* player) {
        if (player && !dead.contains(player))
            dead.append(player);
    };
    for (const Strike& strike : {mafia, hostages.strike}) {
        // No doctor helps against a role that was guessed right.
        if (strike.guess.isEmpty() ? !saved.contains(strike.target) : strike.target->Role == strike.guess)
            kill(strike.target);
    }
    const bool isRangerRight = rangerTarget && rangerTarget->IsMafia();
    // The ranger's shot is not checked against the doctor's save, whether it hits a mafia player
    // or turns on the ranger himself.
    if (rangerTarget)
        kill(isRangerRight ? rangerTarget : WithRole(game.players, u"RangerMan"_s));

    co_await Dawn(game, dead);
    // Told only after a right shot. When the ranger dies of his own, nothing is added to the news
    // of the dawn.
    if (isRangerRight) {
        game.Tell(Event(u"AnnounceRangerManWork"_s));
        co_await game.Wait(5s);
    }
}

} // namespace Standin
