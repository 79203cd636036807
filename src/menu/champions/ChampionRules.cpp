/*
 * Turns catalogue entries and account records into what the champion screens show: stat bars,
 * locks, card states and the offer on the price button. The functions keep no state and depend
 * only on their arguments. Note whose level is meant: the stat bars take the level to be shown,
 * theme locks and offers read the champion's own level, and the collection card compares the
 * player's level.
 */
#include "menu/champions/ChampionRules.h"

#include "core/Literals.h"

namespace ChampionRules {

namespace {

template <class Owned>
int Reached(const QList<Classes::PurchasableChampionsComponent>& offered, const QList<Owned>& owned, int level)
{
    // An item that is both owned and within the level counts once. With required levels 1, 3 and
    // 8, level 3 and only the third item owned, the result is 3.
    return int(std::ranges::count_if(offered, [&](const Classes::PurchasableChampionsComponent& each) {
        return each.RequiredLevel <= level || std::ranges::find(owned, each.NameEn, &Owned::Name) != owned.end();
    }));
}

Bar Skill(const QList<Classes::ChampionsSkillReceivable>& steps, int level, bool percent)
{
    Bar bar{.percent = percent};
    // The maximum adds up every step, the value only those reached. Steps of 5 at level 1, 5 at
    // level 4 and 10 at level 7 give a value of 10 out of 20 at level 4.
    for (const Classes::ChampionsSkillReceivable& step : steps) {
        bar.maximum += step.Value;
        if (step.RequiredLevel <= level)
            bar.value += step.Value;
    }
    return bar;
}

} // namespace

Bars StatBars(const Classes::Champions& champion, const Classes::ChampionDetails& owned, int level)
{
    return {
        Bar{int(champion.Themes.size()), Reached(champion.Themes, owned.CollectedThemes, level)},
        Bar{int(champion.ReActions.size()), Reached(champion.ReActions, owned.CollectedReAction, level)},
        Skill(champion.Challenges, level, false),
        Skill(champion.TreasureSpeed, level, true),
        Skill(champion.EnergyRecovery, level, true),
    };
}

Markup BarText(const Bar& now, const Bar& next)
{
    const QString unit = now.percent ? u"%"_s : QString();
    QString text = QString::number(now.value) + unit;
    // A percent bar going from 10 to 15 reads "10%" followed by a green "+5": the gain carries no
    // unit. An equal or lower next value adds nothing.
    if (next.value > now.value)
        // Isolated, so that the sign stays before the number in a right-to-left line.
        text += u"  <color=#8CE731>\u2066+%1\u2069</color>"_s.arg(next.value - now.value);
    return Markup::FromTags(text);
}

std::optional<Classes::ChampionsLevelUpValues> LevelStep(const Classes::Champions& champion, int level)
{
    const auto found = std::ranges::find(champion.CardForEachLevel, level, &Classes::ChampionsLevelUpValues::Level);
    if (found == champion.CardForEachLevel.end())
        return std::nullopt;
    return *found;
}

Words::Currency UpgradeCurrency(const Classes::ChampionsLevelUpValues& step)
{
    return step.CostType == Words::Currency::Coin ? Words::Currency::Coin : Words::Currency::Gem;
}

QString RankName(Words::ChampionRank rank)
{
    switch (rank) {
    case Words::ChampionRank::Normal:
        return u"عادی"_s;
    case Words::ChampionRank::Rare:
        return u"کمیاب"_s;
    case Words::ChampionRank::Epic:
        return u"حماسه ای"_s;
    case Words::ChampionRank::Legendary:
        return u"افسانه ای"_s;
    case Words::ChampionRank::Unknown:
        break;
    }
    return {};
}

bool IsThemeLocked(const Classes::PurchasableChampionsComponent& theme, const Classes::ChampionDetails& owned)
{
    const bool has = std::ranges::find(owned.CollectedThemes, theme.NameEn, &Classes::ChampThemeItem::Name) !=
                     owned.CollectedThemes.end();
    if (has)
        return false;
    // Here the theme is not owned, so only a level theme can still be open, and it is the
    // champion's level that opens it, not the player's.
    return theme.AccessType != Words::AccessType::Level || owned.Level < theme.RequiredLevel;
}

bool IsReactionLocked(const Classes::PurchasableChampionsComponent& reaction, const Classes::ChampionDetails& owned)
{
    return std::ranges::find(owned.CollectedReAction, reaction.NameEn, &Classes::ChampReActionItem::Name) ==
           owned.CollectedReAction.end();
}

Card CardOf(const Classes::Champions& champion, const Classes::ChampionDetails* owned, int playerLevel)
{
    const bool byLevel = champion.AccessType == Words::AccessType::Level;
    // A champion absent from the account, passed as null, can still open through the player's
    // level.
    if ((byLevel && playerLevel >= champion.LevelRequired) ||
        (owned && (owned->Status == Words::Ownership::UnLocked || owned->Status == Words::Ownership::Collected)))
        return Card::Opens;
    return byLevel ? Card::LockedByLevel : Card::LockedForEvents;
}

Offer OfferOf(const Classes::Champions& champion, const Classes::ChampionDetails& owned)
{
    // The order matters: ownership is settled first, then use, then level. A collected champion
    // that is not active is therefore offered activation even when it could be upgraded.
    if (owned.Status == Words::Ownership::UnLocked)
        return Offer::Buy;
    if (owned.Status != Words::Ownership::Collected)
        return Offer::Hidden;
    if (owned.State != Words::InUse::Active)
        return Offer::Activate;
    if (owned.Level >= champion.MaxLevel)
        return Offer::TopLevel;
    // A catalogue without this level's step offers nothing to pay for, as at the top.
    return LevelStep(champion, owned.Level) ? Offer::Upgrade : Offer::TopLevel;
}

bool IsFreeReaction(const QString& name)
{
    return name == u"Sitting Like" || name == u"Sitting Dislike";
}

const Classes::ChampThemeItem* WornTheme(const Classes::ChampionDetails& owned)
{
    const auto found = std::ranges::find(owned.CollectedThemes, Words::InUse::Enable, &Classes::ChampThemeItem::Status);
    // The pointer leads into the caller's list, so it must not outlive that list or a change to
    // it.
    return found == owned.CollectedThemes.end() ? nullptr : &*found;
}

} // namespace ChampionRules
