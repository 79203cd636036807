/*
 * Gives the floor to one player after another by day, for talks, challenges and defences.
 * HoldTalks fixes the order once, then runs Talk for each talker and, if that returns a listener,
 * Challenge for him right after. Each turn pairs a Turn, which delivers actions until its time is
 * up, with GiveFloor's guard, which keeps game.speaker set meanwhile. HoldTalks checks the winner
 * and who is alive again before each talk, because both may change while the earlier turns run.
 */
#include "standin/game/phases/Talk.h"

#include "standin/game/Bots.h"
#include "standin/game/table/Refereeing.h"
#include "wire/records/DayEvents.h"

#include <QScopeGuard>

namespace Standin {

namespace {

const QString kSkipTalk = u"SkipMyTalkTurn"_s;
const QString kSkipDefence = u"SkipDefenseTurn"_s;
const QString kRequestChallenge = u"ChallengeRequest"_s;
const QString kAcceptChallenge = u"AcceptChallenge"_s;

constexpr auto kOrderAnnouncementTime = 8s;
constexpr auto kThanksTime = 1500ms;
/// A defender is called by number before the microphone opens.
constexpr auto kDefenceCallTime = 2s;

/// A friendly lobby's creator chose its times; a ranked game's are the stand-in's.
Clock::Duration HouseTime(const Game& game, Clock::Duration length)
{
    return game.order.type == Enums::LobbyType::Friendly ? length : game.Paced(length);
}

bool MayChallenge(const Game& game, const Player& player)
{
    return &player != game.speaker && !player.isSilenced && ChallengesLeft(game, player) > 0;
}

// Silenced players stay in the list with their flag, though they get no turn.
QList<Classes::ClassicDayTalker> TalkOrder(const Players& order)
{
    QList<Classes::ClassicDayTalker> talkers;
    for (const Player* player : order)
        talkers.append({player->Position, player->Tag, player->isSilenced});
    return talkers;
}

QList<Classes::ClassicAllowedChallenges> AllowedChallenges(const Game& game)
{
    QList<Classes::ClassicAllowedChallenges> allowed;
    for (const Player* player : game.Alive())
        allowed.append({player->Position, player->Tag, ChallengesLeft(game, *player)});
    return allowed;
}

/// Gives the speaker the floor until the guard goes. A bot soon passes it on by `skip`; `askers` may ask something of
/// him meanwhile.
[[nodiscard]] auto GiveFloor(Game& game, Turn& turn, Player& speaker, const QString& skip, const Players& askers,
                             Clock::Duration delay = {})
{
    // A bot has nothing to say aloud; above pace 1 it passes the floor on sooner, though not so soon that a person
    // listening has no time to ask it for a challenge or a shot.
    const Clock::Duration said = game.Between(5s, 9s);
    const Clock::Duration speech = delay + (speaker.isBot ? game.ChoiceTime(said, askers) : said);
    turn.Plan(speaker, speech, skip);
    Bots::PlanReactions(game, turn, speaker, speaker.isBot ? speech : 12s);
    game.speaker = &speaker;
    // Keep the returned guard in a named local; a dropped one would clear the speaker at once. It
    // also clears him on an early return.
    return qScopeGuard([&game] { game.speaker = nullptr; });
}

void PlanChallenges(Game& game, Turn& turn, const Player& talker)
{
    for (const Player* listener : game.Alive()) {
        // With ten alive this plans about 0.4 requests for a bot talker and 1.5 for a person. The
        // talker is in the list as well, but MayChallenge refuses the current speaker.
        if (game.random.Chance(talker.isBot ? 0.04 : 0.15))
            turn.Plan(*listener, game.Between(1s, 3s), kRequestChallenge);
    }
}

void TellSkipped(Game& game, const Player& talker, bool isLast)
{
    game.Tell(Event(u"SkippedTalkingTurn"_s, talker.Tag, !talker.IsConnect, isLast));
}

/// Gives the listener whose challenge the talker accepted, if any.
Task<Player*> Talk(Game& game, const TalkScript& script, Player& talker, Players order, bool isLast)
{
    Turn turn(game, HouseTime(game, game.order.rules.talkTime));
    const auto floor = GiveFloor(game, turn, talker, kSkipTalk, Without(game.Alive(), {&talker}));
    script.showTalk(game, turn, talker, order, isLast);
    PlanChallenges(game, turn, talker);

    Players requests;
    Player* challenger = nullptr;
    // A bot answers the request that it means to take before it passes the floor on.
    bool isAnswering = false;
    bool isPassing = false;
    while (talker.IsConnect) {
        const std::optional<Action> action = co_await turn.Next();
        // Time ran out, which ends the turn without a SkippedTalkingTurn event.
        if (!action)
            co_return challenger;
        if (action->Is(talker, kSkipTalk)) {
            // A bot's skip can arrive in the 800 ms before its planned acceptance. If a request
            // comes at 7.5 s and the skip at 8 s, the skip is remembered and the turn ends with
            // the acceptance at 8.3 s.
            if (!isAnswering || challenger)
                break;
            isPassing = true;
            continue;
        }
        if (script.aside)
            script.aside(game, turn, *action);
        // One challenge per talk: later requests and acceptances are dropped, though the script's
        // aside still sees them.
        if (challenger)
            continue;

        Player* sender = WithTag(game.Alive(), action->sender);
        if (action->name == kRequestChallenge && sender && MayChallenge(game, *sender) && !requests.contains(sender)) {
            requests.append(sender);
            game.Tell(Event(u"RequestChallenge"_s, sender->Tag));
            // A person's request gets a planned acceptance each time, a bot's in about 4 of 10
            // cases.
            if (!sender->isBot || game.random.Chance(0.4)) {
                turn.Plan(talker, 800ms, kAcceptChallenge, {sender->Tag});
                isAnswering = talker.isBot;
            }
        } else if (action->Is(talker, kAcceptChallenge) && WithTag(requests, action->Value())) {
            // A bot would rather hand the floor to a person who asked than to another bot.
            const Players persons = Without(requests, Where(requests, &Player::isBot));
            // Requests are kept in order of arrival, so a bot takes the first person who asked,
            // even if the planned acceptance names a bot. A person's own choice stands.
            challenger = talker.isBot && !persons.isEmpty() ? persons.first() : WithTag(requests, action->Value());
            // Both counters must change together, as ChallengesLeft takes the smaller of the two
            // allowances.
            --challenger->Champion.UsageChallenge;
            ++challenger->challengesToday;
            game.Tell(Event(u"AcceptedChallenge"_s, challenger->Tag));
            if (isPassing)
                break;
        }
    }
    TellSkipped(game, talker, isLast);
    co_return challenger;
}

Task<> Challenge(Game& game, const TalkScript& script, Player& talker, bool isLast)
{
    Turn turn(game, HouseTime(game, game.order.rules.talkTime / 2));
    const auto floor = GiveFloor(game, turn, talker, kSkipTalk, Without(game.Alive(), {&talker}));
    script.showChallenge(game, turn, talker, isLast);
    // Declared outside the loop because an empty action afterwards means that time ran out, which
    // is not told as a skip while the talker is connected.
    std::optional<Action> action;
    while (talker.IsConnect) {
        action = co_await turn.Next();
        if (!action || action->Is(talker, kSkipTalk))
            break;
        if (script.aside)
            script.aside(game, turn, *action);
    }
    if (action || !talker.IsConnect)
        TellSkipped(game, talker, isLast);
}

Task<> Defend(Game& game, Player& defender, bool isLast)
{
    Turn turn(game, HouseTime(game, game.order.rules.defenceTime) + kDefenceCallTime);
    // The delay holds a bot's skip back by 4 s, longer than the 2 s call that was added to the
    // turn's time.
    const auto floor = GiveFloor(game, turn, defender, kSkipDefence, {}, 2 * kDefenceCallTime);
    const auto event = [&](bool isStanding) {
        return Event(u"DefenseTurn"_s, defender.Tag, turn.Time(), isLast, isStanding);
    };
    turn.Show(Audience(), event(false), event(true));
    const std::optional<Action> skip = co_await turn.NextFrom(defender, kSkipDefence);
    if (skip || !defender.IsConnect)
        game.Tell(Event(u"SkippedDefenseTurn"_s, defender.Tag, isLast, !defender.IsConnect));
}

} // namespace

TalkScript ClassicTalks()
{
    // The members aside and between stay empty, so callers must test them before use.
    return {.opening = [](const Players& order) { return Event(u"IntroductionGoingDay"_s, TalkOrder(order)); },
            .showTalk =
                [](Game& game, Turn& turn, const Player& talker, const Players& order, bool isLast) {
                    turn.Show(Event(u"TalkingTurn"_s, talker.Tag, TalkOrder(order), AllowedChallenges(game),
                                    turn.Time(), isLast));
                },
            .showChallenge =
                [](Game&, Turn& turn, const Player& challenger, bool isLast) {
                    turn.Show(Event(u"ChallengeTurn"_s, challenger.Tag, turn.Time(), isLast));
                }};
}

int ChallengesLeft(const Game& game, const Player& player)
{
    // With 3 challenges in hand, 2 allowed a day and 1 used today, min(3, 2 - 1) = 1 is left.
    return std::min(player.Champion.UsageChallenge, game.order.rules.challengesPerDay - player.challengesToday);
}

Task<> HoldTalks(Game& game, TalkScript script)
{
    game.state = GameState::Talking;
    Bots::ChooseSuspects(game);

    Players order = game.Alive();
    // The start moves on by two places a day: with ten alive on day 3, 2 * 2 % 10 = 4 puts the
    // fifth first. The place counts among the living, and the list must not be empty.
    std::rotate(order.begin(), order.begin() + 2 * (game.day - 1) % order.size(), order.end());
    const Players talkers = Without(order, Where(order, &Player::isSilenced));
    // After the first day only the first and last talkers are told, so at least one player must be
    // free to talk.
    if (game.day == 1)
        game.Tell(script.opening(order));
    else
        game.Tell(Event(u"AnnouncementTalkTurns"_s, Tags({talkers.first(), talkers.last()})));
    co_await game.Wait(kOrderAnnouncementTime);

    for (Player* talker : talkers) {
        co_await AllowPause(game);
        if (!game.Winner().isEmpty())
            break;
        if (!talker->IsAlive)
            continue;

        const bool isLast = talker == talkers.last();
        Player* challenger = co_await Talk(game, script, *talker, order, isLast);
        co_await game.Wait(kThanksTime);
        if (script.between)
            co_await script.between(game);
        // The challenger may have died since he was accepted, for instance while the script's
        // between ran.
        if (challenger && challenger->IsAlive) {
            co_await Challenge(game, script, *challenger, isLast);
            co_await game.Wait(kThanksTime);
            if (script.between)
                co_await script.between(game);
        }
    }
}

Task<> HoldDefences(Game& game, Players defenders)
{
    game.state = GameState::Defence;
    for (Player* defender : defenders) {
        co_await AllowPause(game);
        // The caller's order stands, and whoever is listed last is marked as last in his event.
        co_await Defend(game, *defender, defender == defenders.last());
        co_await game.Wait(kThanksTime);
    }
}

} // namespace Standin
