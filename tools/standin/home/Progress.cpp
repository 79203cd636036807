/*
 * Changes an account's trophies, energy and experience, and describes the champion it brings to a
 * game. Energy has no running timer: the account stores when the current recharge period began,
 * and each call works out what has been gained since.
 */
#include "standin/home/Progress.h"

#include "core/Dates.h"
#include "core/Literals.h"
#include "standin/content/Catalogue.h"
#include "standin/content/Rewards.h"

namespace Standin {

namespace {

constexpr std::chrono::seconds kRechargePeriod = 4h;
constexpr int kChallengesPerGame = 3;

} // namespace

QString Today(const QDateTime& now)
{
    return Dates::Format(now);
}

void AddTrophies(Classes::User& user, const Catalogue& catalogue, int trophies)
{
    // A loss of 50 from 30 trophies leaves 0, not -20. The highest count can rise here but never
    // falls.
    const int current = std::max(0, user.Cup.CurrentCup + trophies);
    const Classes::Leagues& league = catalogue.LeagueOf(current);
    user.Cup = {current, std::max(current, user.Cup.HighestCup), league.StartRange, league.EndRange,
                league.LeaguesNameEn};
}

void SpendEnergy(Classes::User& user, int amount, const QDateTime& now)
{
    // The first call credits what was due before the spending. The second starts the period at
    // `now` if the energy had been full until then.
    RechargeEnergy(user, now);
    user.Lifes.Life = std::max(0, user.Lifes.Life - amount);
    RechargeEnergy(user, now);
}

void RechargeEnergy(Classes::User& user, const QDateTime& now)
{
    Classes::Lifes& energy = user.Lifes;
    QDateTime since = Dates::Parse(energy.LastAutoCharge);
    if (!since.isValid())
        since = now;
    // Only whole periods are used up, and the rest carries over: 9 hours after the start, two
    // units are given and 1 hour already counts towards the next.
    for (; energy.Life < energy.MaxLife && now - since >= kRechargePeriod; since += kRechargePeriod)
        ++energy.Life;
    // Full energy stores a word that is no date, so the next period starts from the time of the
    // call that finds energy missing.
    energy.LastAutoCharge = energy.Life < energy.MaxLife ? Dates::Format(since) : u"None"_s;
}

QList<Classes::Levels> LevelUp(Classes::User& user)
{
    QList<Classes::Levels> reached;
    Classes::LevelDetails& progress = user.Level;
    // With 250 points and a limit of 100, one level is gained and 150 remain. If the next limit is
    // 200, the loop stops there.
    while (progress.Decimal >= progress.MaxDecimal) {
        const Classes::Levels level = Catalogue::Level(progress.Level + 1);
        progress = {level.Level, progress.Decimal - progress.MaxDecimal, level.MaxDecimal};
        user.Lifes.MaxLife = level.Rewards.MaxLife;
        // Fills the energy up to the new maximum, but does not take away any that was already
        // above it.
        user.Lifes.Life = std::max(user.Lifes.Life, user.Lifes.MaxLife);
        for (const Classes::OverallRewards& reward : level.Rewards.RewardsList)
            Credit(user, reward);
        reached.append(level);
    }
    return reached;
}

Classes::GamePlayerChampion ActiveChampion(const Classes::User& user)
{
    const auto champion = std::ranges::find(user.Champions, user.Character, &Classes::ChampionDetails::NameEN);
    // A character that is not among the owned champions gives a record with its name alone.
    if (champion == user.Champions.end())
        return {.ChampName = user.Character};
    const auto& themes = champion->CollectedThemes;
    const auto theme = std::ranges::find(themes, Words::InUse::Enable, &Classes::ChampThemeItem::Status);
    return {.ChampName = champion->NameEN,
            .ChampTheme = theme == themes.end() ? QString() : theme->Name,
            .Level = champion->Level,
            .UsageChallenge = kChallengesPerGame,
            .CollectedReAction = champion->CollectedReAction};
}

} // namespace Standin
