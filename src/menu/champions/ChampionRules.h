#pragma once

#include "core/Markup.h"
#include "wire/records/Champions.h"

#include <array>
#include <optional>

/// What the champion screens decide from the catalogue and the account alone.
namespace ChampionRules {

/// One stat bar at a level.
struct Bar
{
    int maximum = 0;
    int value = 0;
    /// "%" for the two speeds.
    bool percent = false;
    bool operator==(const Bar&) const = default;
};

/// Themes, reactions, challenges, treasure speed and energy recovery, in that order.
using Bars = std::array<Bar, 5>;

/// The five bars at `level`. A theme or reaction counts once reached or once owned; a skill step counts from its
/// level on.
Bars StatBars(const Classes::Champions& champion, const Classes::ChampionDetails& owned, int level);

/// The bar's text: its value, with the gain of the next level in green when there is one.
Markup BarText(const Bar& now, const Bar& next);

/// The upgrade that leads from `level`; none at the top, or where the catalogue has none.
std::optional<Classes::ChampionsLevelUpValues> LevelStep(const Classes::Champions& champion, int level);
/// What an upgrade is paid in: coins where the step says so, gems otherwise.
Words::Currency UpgradeCurrency(const Classes::ChampionsLevelUpValues& step);

/// The Persian name of a rank; empty for one we do not know.
QString RankName(Words::ChampionRank rank);

/// Whether a theme card shows its lock. A level theme opens at its level or once owned; any other only once owned.
bool IsThemeLocked(const Classes::PurchasableChampionsComponent& theme, const Classes::ChampionDetails& owned);
/// A reaction is locked until the account holds it, which the server does from its level on.
bool IsReactionLocked(const Classes::PurchasableChampionsComponent& reaction, const Classes::ChampionDetails& owned);

/// How a card of the collection answers a tap.
enum class Card { Opens, LockedByLevel, LockedForEvents };
Card CardOf(const Classes::Champions& champion, const Classes::ChampionDetails* owned, int playerLevel);

/// What the price button of the champion screen offers.
enum class Offer { Hidden, Buy, Upgrade, TopLevel, Activate };
Offer OfferOf(const Classes::Champions& champion, const Classes::ChampionDetails& owned);

/// The free reactions, which no charge limits.
bool IsFreeReaction(const QString& name);

const Classes::ChampThemeItem* WornTheme(const Classes::ChampionDetails& owned);

} // namespace ChampionRules
