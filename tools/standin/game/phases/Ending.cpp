/*
 * Closes a finished game: it works out what each side earned, writes that to the accounts, and
 * tells the clients. EndGame drives the rest, passing those who are neither bots nor gone first
 * through RewardsOf, which computes the sums from the catalogue's page, and then through Settle,
 * which credits them and may correct the record it was given. Accounts are settled before the
 * first event goes out, so the pause for the role display delays only the messages. Bots and
 * leavers appear among the roles but get no rewards.
 */
#include "standin/game/phases/Ending.h"

#include "core/Dates.h"
#include "standin/Server.h"
#include "standin/content/Catalogue.h"
#include "standin/content/Rewards.h"
#include "standin/home/Progress.h"
#include "standin/signin/Accounts.h"

#include <QMetaEnum>

namespace Standin {

namespace {

/// What the scenario's page in the catalogue promises: its first list for a win, its second for a loss.
QList<Classes::OverallRewards> Promised(const Game& game, bool hasWon)
{
    for (const Classes::ScenariosData& offer : std::as_const(game.server.Get<Catalogue>().settings.ScenariosData)) {
        if (offer.Index == int(game.scenario.id))
            return offer.ScenarioRewards.value(hasWon ? 0 : 1).Rewards;
    }
    // A scenario without an offer promises nothing; RewardsOf then gives only the experience and,
    // for a ranked loss, the lost trophies.
    return {};
}

template <typename Enumeration>
QString NameOf(Enumeration value)
{
    // The enumeration must be registered with Qt's meta-object system; a value without a key gives
    // an empty string.
    return QString::fromLatin1(QMetaEnum::fromType<Enumeration>().valueToKey(int(value)));
}

/// The history shows these as they come, so they are the player's words.
QString ScenarioNameFa(const Game& game)
{
    for (const Classes::ScenariosData& offer : std::as_const(game.server.Get<Catalogue>().settings.ScenariosData)) {
        if (offer.Index == int(game.scenario.id))
            return offer.NameFa;
    }
    return NameOf(game.scenario.id);
}

QString RoleNameFa(const Game& game, const QString& role)
{
    const auto found = std::ranges::find(game.scenario.roles, role, &Classes::Roles::NameEn);
    return found == game.scenario.roles.end() ? role : found->NameFa;
}

Classes::CcGameRewards RewardsOf(const Game& game, const Player& player, bool isCleanSheet)
{
    const bool hasWon = player.Side == game.Winner();
    // Only the winning side gains from a clean sheet: its experience is 2 * 120 = 240, while a
    // loser still gets 40.
    const int factor = isCleanSheet && hasWon ? 2 : 1;
    Classes::CcGameRewards rewards{.ReceiverTag = player.Tag,
                                   .Type = hasWon ? Words::GameResult::Win : Words::GameResult::Lose,
                                   .Trophy = hasWon ? 0 : -kTrophiesLost,
                                   .Xp = factor * (hasWon ? kWinExperience : kLossExperience),
                                   .CleanSheet = isCleanSheet};
    // A clean sheet doubles all that the page promises, the coins as much as the trophies.
    for (Classes::OverallRewards reward : Promised(game, hasWon)) {
        // The amounts are kept as text, so 50 becomes 100 for a clean sheet; text that is no
        // number counts as 0.
        reward.Value = QString::number(factor * reward.Value.toInt());
        if (reward.RewardName == u"Trophy")
            rewards.Trophy += reward.Value.toInt();
        else
            rewards.RewardsList.append(reward);
    }
    // This comes after the loop because both the fixed loss and the page's trophies have gone into
    // the sum by then.
    if (game.order.type != Enums::LobbyType::Ranked)
        rewards.Trophy = 0;
    return rewards;
}

/// Credits the account. A loss of trophies is cut down to what there is to lose.
void Settle(const Game& game, const Player& player, Classes::CcGameRewards& rewards)
{
    Classes::User& user = *game.server.Get<Accounts>().ByTag(player.Tag);
    // With 10 trophies, a loss of 15 becomes max(-15, -10) = -10. The record is changed in place,
    // so the history and the client's event carry the reduced figure too.
    rewards.Trophy = std::max(rewards.Trophy, -user.Cup.CurrentCup);
    AddTrophies(user, game.server.Get<Catalogue>(), rewards.Trophy);
    user.Level.Decimal += rewards.Xp;
    // Read after AddTrophies, so the history's coins are what the loop below credits.
    const int coinsBefore = user.Coin;
    for (const Classes::OverallRewards& reward : rewards.RewardsList)
        Credit(user, reward);

    const bool hasWon = player.Side == game.Winner();
    Classes::GameStatistics& record = user.GameStatistics;
    ++record.TotalPlay;
    ++(player.IsMafia() ? record.TotalPlayInMafia : record.TotalPlayInCity);
    (player.IsMafia() ? record.WinInMafia : record.WinInCity) += hasWon;
    (player.IsMafia() ? record.CleanSheetInMafia : record.CleanSheetInCity) += hasWon && rewards.CleanSheet;

    user.PlayHistories.append({.Title = hasWon ? u"پیروزی"_s : u"شکست"_s,
                               .Type = rewards.Type,
                               .Scenario = ScenarioNameFa(game),
                               .GameType = Words::Of<Words::GameType>(NameOf(game.order.type)),
                               .Champion = player.Champion.ChampName,
                               .Ratio = rewards.CleanSheet ? 2 : 1,
                               .Side = player.IsMafia() ? u"مافیا"_s : u"شهروند"_s,
                               .Role = RoleNameFa(game, player.Role),
                               .CollectedCoin = user.Coin - coinsBefore,
                               .CollectedXp = rewards.Xp,
                               .CollectedTrophy = rewards.Trophy,
                               .GameStartTime = Dates::Format(game.startTime),
                               .GameEndTime = Dates::Format(game.clock.Now())});
}

} // namespace

Task<> EndGame(Game& game)
{
    game.state = GameState::EndGame;
    const QString winner = game.Winner();
    // A clean sheet needs each player of the winning side alive; losers pass the test whatever
    // became of them.
    const bool isCleanSheet = std::ranges::all_of(
        game.players, [&](const Player* player) { return player->Side != winner || player->IsAlive; });

    QList<Classes::GamePlayerDataDto> roles;
    QList<Classes::CcGameRewards> results;
    Players rewarded;
    for (Player* player : game.players) {
        roles.append({player->UserId, player->Uname, player->Tag, player->Position, player->Side, player->Role});
        if (player->isBot || player->hasLeft)
            continue;
        rewarded.append(player);
        // emplace_back returns a reference to the stored record, so Settle's correction reaches
        // the list that is sent.
        Settle(game, *player, results.emplace_back(RewardsOf(game, *player, isCleanSheet)));
    }

    game.Tell(Event(u"EndGameAndShowRoles"_s, winner + u"Winner"_s, roles));
    // Ten roles give 6 s + 10 * 500 ms = 11 s to read them.
    co_await game.Wait(6s + 500ms * roles.size());
    game.Tell(Audience::Only(rewarded), Event(u"GameFinishRewards"_s, results));
    game.Tell(Audience::Except(rewarded), Event(u"SilentQuit"_s));
}

} // namespace Standin
