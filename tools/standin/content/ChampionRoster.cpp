#include "standin/content/ChampionRoster.h"

#include "core/Literals.h"

namespace Standin {

namespace {

constexpr int kMaxLevel = 5;

struct Entry
{
    QString name;
    QString nameFa;
    QString gender;
    QString side;
    int requiredLevel;
    QString story;
};

QList<Entry> Entries()
{
    const QString male = u"Male"_s;
    const QString female = u"Female"_s;
    const QString citizen = u"Citizen"_s;
    const QString mafia = u"Mafia"_s;
    return {
        {u"Kaveh"_s, u"کاوه"_s, male, citizen, 1,
         u"آهنگر محله که دروغ را از صدای آدم‌ها می‌شناسد."_s},
        {u"Sohrab"_s, u"سهراب"_s, male, mafia, 3,
         u"صاحب باشگاه شبانه؛ هیچ‌کس او را بدون لبخند ندیده است."_s},
        {u"Dariush"_s, u"داریوش"_s, male, citizen, 6,
         u"بازپرس بازنشسته‌ای که آخرین پرونده‌اش هنوز باز است."_s},
        {u"Shahrokh"_s, u"شاهرخ"_s, male, mafia, 10,
         u"کم حرف می‌زند و هرگز بدهی کسی را فراموش نمی‌کند."_s},
        {u"Shirin"_s, u"شیرین"_s, female, citizen, 1, u"خبرنگاری که همیشه یک قدم از پلیس جلوتر است."_s},
        {u"Leila"_s, u"لیلا"_s, female, mafia, 3,
         u"وارث خانواده‌ای که نیمی از شهر به آن بدهکار است."_s},
        {u"Mahtab"_s, u"مهتاب"_s, female, citizen, 6, u"پزشک کشیک شب؛ رازهای زیادی را بخیه زده است."_s},
        {u"Roya"_s, u"رویا"_s, female, mafia, 10,
         u"خواننده‌ای که هر ترانه‌اش پیغامی برای کسی است."_s},
    };
}

QList<Classes::PurchasableChampionsComponent> Themes()
{
    return {{u"Default"_s, u"معمولی"_s, 0, u"Coin"_s, u"Level"_s, 1},
            {u"Midnight"_s, u"شبانه"_s, 1500, u"Coin"_s, u"Level"_s, 2},
            {u"Gold"_s, u"زرین"_s, 60, u"Gem"_s, u"Level"_s, 4}};
}

QList<Classes::PurchasableChampionsComponent> Reactions()
{
    const auto reaction = [](const QString& name, const QString& nameFa, int cost) {
        return Classes::PurchasableChampionsComponent{name, nameFa, cost, u"Coin"_s, u"Level"_s, 1};
    };
    return {reaction(u"Sitting Like"_s, u"موافقم"_s, 0), reaction(u"Sitting Dislike"_s, u"مخالفم"_s, 0),
            reaction(u"Sitting Clap"_s, u"تشویق"_s, 50), reaction(u"Sitting Laugh"_s, u"خنده"_s, 50),
            reaction(u"Sitting Angry"_s, u"عصبانی"_s, 50)};
}

QList<Classes::ChampionsLevelUpValues> Upgrades()
{
    QList<Classes::ChampionsLevelUpValues> steps;
    for (int level = 1; level < kMaxLevel; ++level)
        steps.append({level, 10 * level, 300 * level, u"Coin"_s, 20 * level});
    return steps;
}

} // namespace

QList<Classes::Champions> ChampionRoster()
{
    QList<Classes::Champions> roster;
    for (const Entry& entry : Entries()) {
        roster.append({.Id = entry.name,
                       .Position = static_cast<int>(roster.size()),
                       .NameEN = entry.name,
                       .NameFA = entry.nameFa,
                       .Gender = entry.gender,
                       .Side = entry.side,
                       .Rank = entry.requiredLevel > 3 ? u"Epic"_s : u"Common"_s,
                       .Story = entry.story,
                       .Themes = Themes(),
                       .ReActions = Reactions(),
                       .MaxLevel = kMaxLevel,
                       .Challenges = {{1, 3}, {3, 1}, {5, 1}},
                       .TreasureSpeed = {{2, 5}, {4, 5}},
                       .EnergyRecovery = {{3, 10}},
                       .AccessType = u"Level"_s,
                       .LevelRequired = entry.requiredLevel,
                       .ChampionCost = 500 * (entry.requiredLevel - 1),
                       .CardForEachLevel = Upgrades()});
    }
    return roster;
}

} // namespace Standin
