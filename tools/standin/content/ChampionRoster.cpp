/*
 * Turns a compact table of champions into the full records that clients receive. Entries() holds
 * what differs between champions, while themes, reactions, challenges and upgrade steps are the
 * same for all and are built by their own functions. ChampionRoster() merges the two and converts
 * the words for side, rank and access into their typed values. Each call builds a new, independent
 * list.
 */
#include "standin/content/ChampionRoster.h"

#include "core/Literals.h"

namespace Standin {

namespace {

// Upgrades() makes one step fewer than this, as the last level has nothing to upgrade to.
constexpr int kMaxLevel = 5;

// Side, rank and access are kept as words to keep the table readable. Their spelling matters,
// because ChampionRoster() looks them up through Words::Of.
struct Entry
{
    QString name;
    QString nameFa;
    QString gender;
    QString side;
    QString rank;
    /// "Level", or "Event" for a champion that only an event gives.
    QString access;
    int requiredLevel;
    // Fills both the unlock cost and the champion cost. The event champions have 0 here, so a zero
    // alone does not mean that a champion is free to take.
    int gems;
    QString story;
};

/// The first of each gender is a newcomer's, the second he can afford and the third not yet.
QList<Entry> Entries()
{
    // The spelling of the genders is relied on elsewhere: the release notes count champions by
    // exactly these two words, and bot accounts filter the roster by an equal string.
    const QString male = u"Male"_s;
    const QString female = u"Female"_s;
    const QString citizen = u"Citizen"_s;
    const QString mafia = u"Mafia"_s;
    const QString level = u"Level"_s;
    const QString event = u"Event"_s;
    // The order of the rows counts twice: it decides who is first of each gender, and it becomes
    // the Position sent to clients. The first man gets 0 and the first woman 6, so a new man added
    // above her moves her to 7.
    return {
        {u"Kaveh"_s, u"کاوه"_s, male, citizen, u"Normal"_s, level, 1, 0,
         u"آهنگر محله که دروغ را از صدای آدم‌ها می‌شناسد."_s},
        {u"Farhad"_s, u"فرهاد"_s, male, citizen, u"Rare"_s, level, 1, 15,
         u"راننده تاکسی شب که همه کوچه‌های شهر را از بر است."_s},
        {u"Dariush"_s, u"داریوش"_s, male, citizen, u"Epic"_s, level, 1, 40,
         u"بازپرس بازنشسته‌ای که آخرین پرونده‌اش هنوز باز است."_s},
        {u"Sohrab"_s, u"سهراب"_s, male, mafia, u"Rare"_s, level, 3, 30,
         u"صاحب باشگاه شبانه؛ هیچ‌کس او را بدون لبخند ندیده است."_s},
        {u"Shahrokh"_s, u"شاهرخ"_s, male, mafia, u"Legendary"_s, level, 6, 120,
         u"کم حرف می‌زند و هرگز بدهی کسی را فراموش نمی‌کند."_s},
        {u"Bahram"_s, u"بهرام"_s, male, citizen, u"Legendary"_s, event, 1, 0,
         u"قهرمان جشن‌های شهر؛ فقط در رویدادها پیدایش می‌شود."_s},
        {u"Shirin"_s, u"شیرین"_s, female, citizen, u"Normal"_s, level, 1, 0,
         u"خبرنگاری که همیشه یک قدم از پلیس جلوتر است."_s},
        {u"Mahtab"_s, u"مهتاب"_s, female, citizen, u"Rare"_s, level, 1, 15,
         u"پزشک کشیک شب؛ رازهای زیادی را بخیه زده است."_s},
        {u"Roya"_s, u"رویا"_s, female, mafia, u"Epic"_s, level, 1, 40,
         u"خواننده‌ای که هر ترانه‌اش پیغامی برای کسی است."_s},
        {u"Leila"_s, u"لیلا"_s, female, mafia, u"Legendary"_s, level, 3, 120,
         u"وارث خانواده‌ای که نیمی از شهر به آن بدهکار است."_s},
        {u"Golnar"_s, u"گلنار"_s, female, citizen, u"Legendary"_s, event, 1, 0,
         u"بانوی نقاب‌دار جشن‌ها؛ فقط در رویدادها پیدایش می‌شود."_s},
    };
}

// The fields are the name, its Persian form, cost, currency, access and required level. The last
// theme has a cost of 0 but belongs to an event, which its currency and access type express.
QList<Classes::PurchasableChampionsComponent> Themes()
{
    return {{u"Default"_s, u"معمولی"_s, 0, Words::Currency::Coin, Words::AccessType::Level, 1},
            {u"Midnight"_s, u"نیمه‌شب"_s, 100, Words::Currency::Coin, Words::AccessType::Level, 2},
            {u"Gold"_s, u"زرین"_s, 60, Words::Currency::Gem, Words::AccessType::Level, 3},
            {u"Carnival"_s, u"کارناوال"_s, 0, Words::Currency::Event, Words::Of<Words::AccessType>(u"Event"), 1}};
}

// PlanReactions() in Bots picks from these same names, so a rename must be made in both places, or
// bots would show a reaction that no champion lists.
QList<Classes::PurchasableChampionsComponent> Reactions()
{
    const auto reaction = [](const QString& name, const QString& nameFa, int cost, Words::Currency currency,
                             int level) {
        return Classes::PurchasableChampionsComponent{name, nameFa, cost, currency, Words::AccessType::Level, level};
    };
    return {reaction(u"Sitting Like"_s, u"موافقم"_s, 0, Words::Currency::Coin, 1),
            reaction(u"Sitting Dislike"_s, u"مخالفم"_s, 0, Words::Currency::Coin, 1),
            reaction(u"Sitting Clap"_s, u"تشویق"_s, 50, Words::Currency::Coin, 1),
            reaction(u"Sitting Laugh"_s, u"خنده"_s, 5, Words::Currency::Gem, 2),
            reaction(u"Sitting Angry"_s, u"عصبانی"_s, 80, Words::Currency::Coin, 3)};
}

/// Upgrades cost coins, but for the third, which costs gems.
QList<Classes::ChampionsLevelUpValues> Upgrades()
{
    QList<Classes::ChampionsLevelUpValues> steps;
    // Runs from 1 to 4. Level 2 gives {2, 20, 600 coins, 40}, and level 3 gives {3, 30, 25 gems,
    // 60}, where the fixed price replaces the formula.
    for (int level = 1; level < kMaxLevel; ++level) {
        const bool gems = level == 3;
        steps.append({level, 10 * level, gems ? 25 : 300 * level, gems ? Words::Currency::Gem : Words::Currency::Coin,
                      20 * level});
    }
    return steps;
}

} // namespace

QList<Classes::Champions> ChampionRoster()
{
    QList<Classes::Champions> roster;
    for (const Entry& entry : Entries()) {
        // The position is read from the list's size before the append takes effect, so it starts
        // at 0 and has no gaps.
        roster.append({.Id = entry.name,
                       .Position = static_cast<int>(roster.size()),
                       .NameEN = entry.name,
                       .NameFA = entry.nameFa,
                       .Gender = entry.gender,
                       .Side = Words::Of<Words::Side>(entry.side),
                       .Rank = Words::Of<Words::ChampionRank>(entry.rank),
                       .Story = entry.story,
                       .Themes = Themes(),
                       .ReActions = Reactions(),
                       .MaxLevel = kMaxLevel,
                       .Challenges = {{1, 3}, {3, 1}, {5, 1}},
                       .TreasureSpeed = {{2, 5}, {4, 5}},
                       .EnergyRecovery = {{3, 10}},
                       .AccessType = Words::Of<Words::AccessType>(entry.access),
                       .LevelRequired = entry.requiredLevel,
                       .UnlockCost = entry.gems,
                       .ChampionCost = entry.gems,
                       .CardForEachLevel = Upgrades()});
    }
    return roster;
}

} // namespace Standin
