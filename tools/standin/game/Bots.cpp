/*
 * Creates accounts for bots and makes the choices they take at the table. ChooseSuspects() gives
 * every living player a suspicion, Sway() shifts it by what real players do, and Opinion() reads
 * it from the view of one bot. Foe(), Friend(), Distrusts() and the reactions all rest on that
 * opinion with some chance added, so bots lean the same way without acting alike.
 */
#include "standin/game/Bots.h"

#include "standin/Server.h"
#include "standin/content/Catalogue.h"
#include "standin/game/table/Courtesies.h"
#include "standin/home/Progress.h"
#include "standin/signin/Accounts.h"

namespace Standin::Bots {

namespace {

constexpr double kMafiaTell = 0.25;
/// Above pace 1 the town settles on one suspect a day and nearly always sends him away, so its hunch must be weaker
/// for the mafia to keep its chances.
constexpr double kSettledMafiaTell = kMafiaTell / 2;
constexpr double kReactionChance = 0.2;

double Opinion(const Player& bot, const Player& target)
{
    if (&bot == &target)
        return 0;
    if (!bot.IsMafia())
        return target.suspicion;
    return target.IsMafia() ? target.suspicion / 4 : target.suspicion + 0.05;
}

/// Highest score first. Each score is taken once, so it may be random.
template <typename Score>
Players Ranked(const Players& players, Score score)
{
    std::multimap<double, Player*, std::greater<>> scored;
    for (Player* player : players)
        scored.emplace(score(*player), player);
    Players ranked;
    for (const auto& entry : scored)
        ranked.append(entry.second);
    return ranked;
}

// The random part is drawn anew for each candidate on every call, so asking twice may give two
// different orders.
Players ByDislike(Game& game, const Player& bot, const Players& candidates)
{
    return Ranked(candidates, [&](const Player& other) { return Opinion(bot, other) + game.random.Real(); });
}

} // namespace

Classes::User& CreateAccount(Server& server, const QString& gender)
{
    Random& random = server.random;
    const Catalogue& catalogue = server.Get<Catalogue>();
    // A copy, so that the filter below leaves the catalogue untouched. An empty gender allows all
    // champions; any other must match at least one.
    QList<Classes::Champions> champions = catalogue.champions;
    if (!gender.isEmpty())
        champions.removeIf([&](const Classes::Champions& champion) { return champion.Gender != gender; });
    const Classes::Champions champion = random.Pick(champions);

    Classes::User& user = server.Get<Accounts>().Create(champion.Gender, random.Between(1365, 1385));
    user.Character = user.Champions.first().NameEN = champion.NameEN;
    user.Champions.first().CollectedThemes.first().Name = random.Pick(champion.Themes).NameEn;
    user.Level.Level = random.Between(2, 25);
    // Has to follow the level chosen above: at level 10 the limit is 550.
    user.Level.MaxDecimal = Catalogue::Level(user.Level.Level).MaxDecimal;
    AddTrophies(user, catalogue, random.Between(20, 60) * user.Level.Level);

    Classes::GameStatistics& record = user.GameStatistics;
    record.TotalPlayInMafia = random.Between(2, 3) * user.Level.Level;
    record.TotalPlayInCity = random.Between(4, 7) * user.Level.Level;
    record.TotalPlay = record.TotalPlayInMafia + record.TotalPlayInCity;
    // Multiplies before dividing, since these are whole numbers: 25 games at 50 percent give 12
    // wins, while 50 / 100 first would give 0.
    record.WinInMafia = record.TotalPlayInMafia * random.Between(35, 65) / 100;
    record.WinInCity = record.TotalPlayInCity * random.Between(35, 65) / 100;
    return user;
}

// Overwrites the suspicion of every living player but leaves the evidence, which is how earlier
// behaviour still counts in the new ranking. When settled, the first gets at least 0.8 and the
// rest at most 0.1. Otherwise one or two get 0.65 to 0.9 and the rest 0.05 to 0.3.
void ChooseSuspects(Game& game)
{
    Random& random = game.random;
    // Above pace 1 a single suspect, whom the others hardly share: a day seldom sends two to their defence.
    const bool settles = game.pace > 1;
    const double tell = settles ? kSettledMafiaTell : kMafiaTell;
    const Players ranked = Ranked(game.Alive(), [&](const Player& player) {
        return random.Real() + player.evidence + (player.IsMafia() ? tell : 0);
    });
    if (settles) {
        for (int rank = 0; rank < ranked.size(); ++rank)
            ranked[rank]->suspicion = rank == 0 ? 0.8 + random.Real() / 5 : random.Real() / 10;
        return;
    }
    const int suspects = random.Between(1, 2);
    for (int rank = 0; rank < ranked.size(); ++rank)
        ranked[rank]->suspicion = (rank < suspects ? 0.65 : 0.05) + random.Real() / 4;
}

void Sway(const Player& by, Player& about, double amount)
{
    if (by.isBot)
        return;
    // Only suspicion is clamped. With 0.9 and an amount of 0.4 it stops at 1.0, while the evidence
    // still grows by the full 0.2.
    about.suspicion = std::clamp(about.suspicion + amount, 0.0, 1.0);
    about.evidence += amount / 2;
}

bool Distrusts(Game& game, const Player& bot, const Player& target, double lean)
{
    // The lean scales the opinion, so it cannot create distrust from nothing: 0.8 with a lean of
    // 0.5 would be 1.2 and is capped at 1, whereas 0 stays 0.
    return game.random.Chance(std::min(Opinion(bot, target) * (1 + lean), 1.0));
}

Player* Foe(Game& game, const Player& bot, const Players& candidates)
{
    // Gives null when there are no candidates, so callers must check. Friend() does the same, as
    // its index is then -1.
    return ByDislike(game, bot, candidates).value(0);
}

Player* Friend(Game& game, const Player& bot, const Players& candidates)
{
    return ByDislike(game, bot, candidates).value(candidates.size() - 1);
}

bool Dithers(Game& game, const Player& player)
{
    return player.isBot && game.random.Chance(0.05);
}

void PlanReactions(Game& game, Turn& turn, const Player& speaker, Clock::Duration span)
{
    // Repeated names raise the odds: a dislike comes up in two of four picks, a like in two of
    // three.
    static const QStringList against{u"Sitting Dislike"_s, u"Sitting Dislike"_s, u"Sitting Angry"_s,
                                     u"Sitting Laugh"_s};
    static const QStringList inFavour{u"Sitting Like"_s, u"Sitting Like"_s, u"Sitting Clap"_s};

    for (const Player* bot : Where(game.Alive(), &Player::isBot)) {
        if (bot == &speaker || !game.random.Chance(kReactionChance))
            continue;
        const QString reaction = game.random.Pick(Distrusts(game, *bot, speaker) ? against : inFavour);
        // The reaction is chosen now but shown later, so the game and the bot must outlive the
        // delayed call.
        turn.After(game.Between(1s, span), [&game, bot, reaction] { ShowReaction(game, *bot, reaction); });
    }
}

} // namespace Standin::Bots
