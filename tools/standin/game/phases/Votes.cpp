#include "standin/game/phases/Votes.h"

#include "standin/game/Bots.h"
#include "standin/game/legacy/LegacyTable.h"
#include "standin/game/phases/LastCards.h"
#include "standin/game/phases/Lottery.h"

namespace Standin {

namespace {

/// Long enough for a newcomer to find the button and see others' hands go up.
constexpr auto kFirstVoteTime = 8s;
/// With nobody but bots to vote, there is less to wait for.
constexpr auto kBotsFirstVoteTime = 5s;
constexpr auto kExitVoteTime = 12s;
/// The call "we go to the exit vote" comes before the candidate's number.
constexpr auto kExitCallTime = 1s;
constexpr auto kCountTime = 2s;
constexpr double kVoteWeight = 0.15;
/// Above pace 1 the hands already up raise a bot's own distrust, by this share once all the others have voted, so
/// that they gather on the day's suspect and most days somebody leaves.
constexpr double kBandwagon = 0.8;

Clock::Duration VoteTime(const Game& game, Clock::Duration length)
{
    return game.speaksLegacyTable ? std::max<Clock::Duration>(length, LegacyTable::kVoteTime) : length;
}

} // namespace

bool IsMajority(const Game& game, qsizetype votes)
{
    return votes >= game.Alive().size() / 2;
}

Clock::Duration VoteTurnTime(const Game& game, const Ballot& ballot, Clock::Duration length)
{
    return ballot.naming + VoteTime(game, length);
}

Task<Players> Collect(Game& game, Turn& turn, Ballot ballot)
{
    // The bots vote one by one through the turn as the player sees it, from a moment after the candidate is named to
    // shortly before it closes, so that each hand is seen going up; an early vote may still sway the later ones.
    const Clock::Duration length(qRound(turn.Time().Duration * 1000));
    const Clock::Duration voting = std::max<Clock::Duration>(length - ballot.naming, 0ms);
    const Clock::Duration earliest = ballot.naming + std::min<Clock::Duration>(1s, voting / 2);
    const Clock::Duration latest = std::max(earliest, ballot.naming + voting * 9 / 10);
    Players voted;
    const auto lean = [&] {
        return game.pace > 1 ? kBandwagon * double(voted.size()) / double(ballot.voters.size() - 1) : 0;
    };
    for (const Player* bot : Where(ballot.voters, &Player::isBot)) {
        const Clock::Duration when(game.random.Between(int(earliest.count()), int(latest.count())));
        turn.After(when, [&, bot] {
            if (Bots::Distrusts(game, *bot, *ballot.target, lean()))
                turn.Plan(*bot, 0ms, ballot.action, {ballot.target->Tag});
        });
    }

    while (const std::optional<Action> action = co_await turn.Next()) {
        Player* voter = WithTag(Without(ballot.voters, voted), action->sender);
        if (!voter || action->name != ballot.action || action->Value() != ballot.target->Tag)
            continue;
        voted.append(voter);
        Bots::Sway(*voter, *ballot.target, kVoteWeight);
        if (ballot.showsHands)
            game.Tell(Event(u"AnnouncementPlayerVoted"_s, voter->Tag));
    }
    co_return voted;
}

namespace {

Task<int> FirstVote(Game& game, Player& accused)
{
    const Players voters = Without(game.Alive(), {&accused});
    const auto length = std::ranges::all_of(voters, &Player::isBot) ? kBotsFirstVoteTime : kFirstVoteTime;
    const Ballot ballot{u"FirstVotingToPlayer"_s, &accused, voters};
    Turn turn(game, VoteTurnTime(game, ballot, game.ChoiceTime(length, voters)));
    turn.Show(Event(u"FirstVotingFor"_s, accused.Tag, turn.Time()));
    const Players voted = co_await Collect(game, turn, ballot);
    co_return int(voted.size());
}

Task<int> OpenExitVote(Game& game, Player& defender)
{
    const Ballot ballot{u"SecondVotingToPlayerInDay"_s, &defender, Without(game.Alive(), {&defender}),
                        kExitCallTime + Ballot::kNamingTime};
    Turn turn(game, VoteTurnTime(game, ballot, game.ChoiceTime(kExitVoteTime, ballot.voters)));
    turn.Show(Event(u"SecondVotingInDay"_s, defender.Tag, turn.Time()));
    const Players voted = co_await Collect(game, turn, ballot);
    co_return int(voted.size());
}

} // namespace

Task<Players> VoteOnEverybody(Game& game, Event opening)
{
    game.state = GameState::FirstVoting;
    game.Tell(opening);
    co_await game.Wait(3s);

    const Game::DayCard card = std::exchange(game.dayCard, {}).value_or(Game::DayCard());
    if (card.target) {
        game.Tell(Event(u"AnnouncementDayCard"_s, card.name, card.target->IsAlive ? card.target->Tag : u""_s));
        co_await game.Wait(4s);
    }

    Players defenders;
    for (Player* accused : game.Alive()) {
        if (accused == card.target) {
            if (card.name == u"RedCarpet")
                defenders.append(accused);
            continue;
        }
        const int votes = co_await FirstVote(game, *accused);
        const bool mustDefend = IsMajority(game, votes);
        game.Tell(Event(u"CountingFirstVote"_s, votes, mustDefend ? u"NeedDefend"_s : u"NoDefend"_s, accused->Tag));
        if (mustDefend)
            defenders.append(accused);
        co_await game.Wait(mustDefend ? 2 * kCountTime : kCountTime);
    }

    if (defenders.isEmpty()) {
        game.Tell(Event(u"AnnouncementNoOneDefend"_s));
        co_await game.Wait(3s);
    }
    co_return defenders;
}

Task<QString> VoteByDay(Game& game, Player& defender)
{
    game.state = GameState::SecondVotingInDay;
    const int votes = co_await OpenExitVote(game, defender);
    const auto count = [&](const QString& word, const Classes::TurnTimeData& time = {}) {
        return Event(u"CountingSecondVoteInDay"_s, votes, word, defender.Tag, int(game.deck.size()), time);
    };

    if (!IsMajority(game, votes)) {
        game.Tell(count(u"ReadyToGoingNight"_s));
        co_await game.Wait(2 * kCountTime + 1s);
        co_return QString();
    }
    if (!defender.IsConnect || game.deck.isEmpty()) {
        game.Tell(count(u"Dc"_s));
        co_await SeeOff(game, defender, kCountTime);
        co_return QString();
    }
    const DrawOpening opening = [&](const Classes::TurnTimeData& time) { return count(u"SelectLastCard"_s, time); };
    co_return co_await DrawLastCard(game, defender, opening);
}

Task<Tally> VoteAsleep(Game& game, Players defenders)
{
    game.state = GameState::HalfDaySleep;
    game.Tell(Event(u"GoingHalfDaySleep"_s));
    co_await game.Wait(4s);

    Tally tally;
    Players voters = game.Alive();
    for (Player* defender : defenders) {
        const Ballot ballot{.action = u"SecondVotingToPlayerInNight"_s,
                            .target = defender,
                            .voters = Without(voters, {defender}),
                            .showsHands = false};
        Turn turn(game, VoteTurnTime(game, ballot, game.ChoiceTime(kExitVoteTime, ballot.voters)));
        // The list would tell who has voted already, so each is sent only their own part of it.
        for (const Player* voter : Where(ballot.voters, [](const Player& player) { return !player.isBot; })) {
            turn.Show(Audience::Only(voter->Tag),
                      Event(u"SecondVotingInNight"_s, defender->Tag, QStringList{voter->Tag}, turn.Time()));
        }
        turn.Show(Audience::Except(ballot.voters),
                  Event(u"SecondVotingInNight"_s, defender->Tag, QStringList(), turn.Time()));

        // A bot has one vote, and does not always spend it on the first defender.
        const double suspicion = defender->suspicion;
        defender->suspicion /= double(defenders.size() - tally.size());
        const Players voted = co_await Collect(game, turn, ballot);
        defender->suspicion = suspicion;

        tally.append({defender, int(voted.size())});
        voters = Without(voters, voted);
    }
    co_return tally;
}

Task<> WakeFromHalfDay(Game& game)
{
    game.state = GameState::SecondVotingInDay;
    game.Tell(Event(u"EndHalfDaySleep"_s));
    co_await game.Wait(4s);
}

Task<Player*> CountVotes(Game& game, Tally tally)
{
    const int most = std::ranges::max(tally, {}, &Tally::value_type::second).second;
    QStringList lines;
    Players leaders;
    for (const auto& [defender, votes] : tally) {
        lines.append(u"%1,%2"_s.arg(defender->Position).arg(votes));
        if (votes == most)
            leaders.append(defender);
    }
    game.Tell(Event(u"CountingSecondVoteInNight"_s, lines));
    co_await game.Wait(kCountTime * tally.size() + 1s);

    if (most == 0)
        co_return nullptr;
    if (leaders.size() == 1)
        co_return leaders.first();
    co_return co_await DrawLots(game, leaders, u"DeathLottery"_s, u"EndTimeOfDeathCard"_s);
}

} // namespace Standin
