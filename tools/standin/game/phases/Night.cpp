/*
 * Carries the table from falling asleep to the next morning. A role's turn goes through WakeRole
 * and then ThankRole with the same RoleCall: the first collects an answer, the second reports its
 * result and keeps the pause. DoctorTurn and DetectiveTurn build such calls and return the target
 * without applying deaths, which Dawn does from the list it is given. The day number grows in both
 * Dawn and SkipNight, so a night must end in just one of them.
 */
#include "standin/game/phases/Night.h"

#include "standin/game/Bots.h"
#include "standin/game/table/Leaving.h"
#include "standin/game/table/Refereeing.h"

namespace Standin {

namespace {

constexpr auto kRoleTime = 25s;
constexpr auto kDawnTime = 3s;
/// How much a bot detective's finding weighs with the town.
constexpr double kFinding = 0.3;

Event Summons(const RoleCall& call, const Turn& turn, bool isForHolder)
{
    // The others receive the same fields with blank contents, an empty tag, no seats and 0 uses,
    // so that the payloads match in shape. The order of the texts is tag, targets, uses, time.
    Event event(call.event, isForHolder ? call.holder->Tag : u""_s);
    if (call.targets)
        event.texts.append(PlainText(isForHolder ? Seats(*call.targets) : QList<int>()));
    if (call.usesLeft)
        event.texts.append(PlainText(isForHolder ? *call.usesLeft : 0));
    event.texts.append(PlainText(turn.Time()));
    return event;
}

void EndSilences(Game& game)
{
    for (Player* player : game.players)
        player->isSilenced = false;
}

} // namespace

Task<> FallAsleep(Game& game)
{
    EndSilences(game);
    game.state = GameState::Night;
    game.Tell(Event(u"GoingNight"_s));
    game.nightReport = {u"وقایع شب %1"_s.arg(game.day)};
    ShowNightReport(game);
    co_await game.Wait(4s);
}

Task<RoleAnswer> WakeRole(Game& game, RoleCall call)
{
    Turn turn(game, game.ChoiceTime(kRoleTime, {call.holder}));
    // The same span serves the planned answer and the feigned turn, so a missing holder does not
    // show as a shorter turn.
    const Clock::Duration thought = game.Between(4s, 7s);
    if (!call.holder || !call.holder->IsConnect) {
        turn.Show(Summons(call, turn, false));
        co_await game.Wait(thought);
        co_return RoleAnswer();
    }

    Player& holder = *call.holder;
    turn.Show(Audience::Only(holder.Tag), Summons(call, turn, true));
    turn.Show(Audience::Except({&holder}), Summons(call, turn, false));
    turn.Plan(holder, thought, call.botActs ? call.action : call.declineAction,
              {QString::number(call.botTarget ? call.botTarget->Position : 0)});

    RoleAnswer answer;
    while (const std::optional<Action> action = co_await turn.Next()) {
        // Next gives anybody's action, so the sender is checked here too. A target outside the
        // list makes it no answer, and the loop waits on.
        answer.target = AtSeat(call.targets.value_or(Players()), action->Value());
        answer.hasActed = action->Is(holder, call.action) && (answer.target || !call.targets);
        answer.hasAnswered = answer.hasActed || action->Is(holder, call.declineAction);
        if (answer.hasAnswered) {
            // A refusal may carry a seat, which must not pass for a target.
            answer.target = answer.hasActed ? answer.target : nullptr;
            co_return answer;
        }
    }
    // A fresh answer, since the local one may hold a target from a rejected action.
    co_return RoleAnswer();
}

Task<> ThankRole(Game& game, RoleCall call, RoleAnswer answer, Event result)
{
    if (answer.hasAnswered)
        game.Tell(Audience::Only(call.holder->Tag), result);
    // An answer implies a holder, so the null holder of a feigned turn is not read here.
    co_await game.Wait(answer.hasAnswered && !call.holder->isBot ? 5s : 1s);
}

Task<Player*> DoctorTurn(Game& game, bool& hasSavedHimself)
{
    Player* doctor = WithRole(game.Alive(), u"CitizenDoctor"_s);
    // The flag belongs to the caller and must outlive the night; once it is set, the doctor is
    // missing from his own list.
    const Players patients = hasSavedHimself ? Without(game.Alive(), {doctor}) : game.Alive();
    const RoleCall call{.holder = doctor,
                        .event = u"CitizenDoctorTurn"_s,
                        .action = u"EventCitizenDrTreat"_s,
                        .targets = patients,
                        .botTarget = doctor ? Bots::Friend(game, *doctor, patients) : nullptr};
    const RoleAnswer answer = co_await WakeRole(game, call);
    if (answer.target) {
        hasSavedHimself |= answer.target == doctor;
        AddToNightReport(game, u"نجات دکتر"_s, answer.target);
    }
    const Event result(u"CitizenDrSelectedTarget"_s, answer.target ? answer.target->Tag : u""_s);
    co_await ThankRole(game, call, answer, result);
    co_return answer.target;
}

Task<Player*> DetectiveTurn(Game& game, std::optional<int> inquiriesLeft)
{
    // An empty optional does not equal 0, so a detective without a limit keeps his turn, while at
    // 0 the turn is feigned. The number is a copy and is not lowered here.
    Player* detective = inquiriesLeft == 0 ? nullptr : WithRole(game.Alive(), u"Detective"_s);
    const Players others = Without(game.Alive(), {detective});
    const RoleCall call{.holder = detective,
                        .event = u"DetectiveTurn"_s,
                        .action = u"EventDetectiveQuery"_s,
                        .targets = others,
                        .usesLeft = inquiriesLeft,
                        .botTarget = game.random.Pick(others)};
    const RoleAnswer answer = co_await WakeRole(game, call);

    Player* target = answer.target;
    const bool isPositive = target && target->IsMafia() && target->Role != u"GodFather";
    if (target) {
        // Only a bot's finding moves the evidence: 0.3 up for a positive, 0.3 down otherwise,
        // which includes the godfather.
        if (detective->isBot)
            target->evidence += isPositive ? kFinding : -kFinding;
        AddToNightReport(game, isPositive ? u"استعلام مثبت کارآگاه"_s : u"استعلام منفی کارآگاه"_s, target);
    }
    const Event result(u"DetectiveWorkDone"_s, target ? target->Tag : u""_s,
                       isPositive ? u"Positive"_s : u"Negative"_s);
    co_await ThankRole(game, call, answer, result);
    co_return target;
}

Task<> Dawn(Game& game, Players dead)
{
    {
        Turn turn(game, kDawnTime);
        turn.Show(Event(u"FinishingNightPhase"_s, turn.Time()));
        co_await turn.RunOut();
    }
    game.state = GameState::Morning;
    game.Tell(Event(u"GoingNextDay"_s, ++game.day));
    CloseNightReport(game);
    co_await game.Wait(5500ms);

    if (dead.isEmpty()) {
        game.Tell(Event(u"AnnounceDeads"_s, 0, u"Death"_s));
        co_await game.Wait(4500ms);
        co_return;
    }
    // By seat, or the order would tell who killed whom.
    std::ranges::sort(dead, {}, &Player::Position);
    for (Player* player : dead)
        game.SetAlive(*player, false);
    game.Tell(Event(u"AnnounceDeads"_s, int(dead.size()), Tags(dead)));
    // One death gives 14 + 1 = 15 s, three give 17 + 3 = 20 s.
    co_await game.Wait((dead.size() == 1 ? 14s : 17s) + 1s * dead.size());
}

Task<> SkipNight(Game& game)
{
    EndSilences(game);
    game.Tell(Event(u"SkipNight"_s, ++game.day));
    co_await game.Wait(2s);
}

void BeginDay(Game& game)
{
    // Leavers go first, so the refresh below is sent after that.
    KickLeavers(game);
    game.pausesToday = 0;
    for (Player* player : game.players)
        player->challengesToday = 0;
    game.Tell(Event(u"RefreshData"_s, Game::Records(game.players, false), game.id, game.day));
}

} // namespace Standin
