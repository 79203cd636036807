/*
 * Builds the shop, league and settings data that the server hands out, and answers the request for
 * scenarios. File-local functions each make one table, and the constructor stores them in public
 * members. Since these can change later, the handler reads the settings when a request comes
 * instead of keeping a prepared answer. Other features look up leagues and level figures here, so
 * the numbers stay in one place.
 */
#include "standin/content/Catalogue.h"

#include "core/Literals.h"
#include "standin/Server.h"
#include "standin/content/ChampionRoster.h"
#include "standin/content/DefaultSettings.h"
#include "standin/content/Pictures.h"
#include "standin/content/Rewards.h"

namespace Standin {

namespace {

// The ranges include both ends, leave no gaps and must stay in ascending order, because LeagueOf()
// compares with the upper end alone: 199 trophies is still Bronze, 200 is Silver.
QList<Classes::Leagues> Leagues()
{
    const auto prize = [](int coins, int gems) {
        return QList{Reward(Currency::Coin, coins), Reward(Currency::Gem, gems)};
    };
    return {{u"Bronze"_s, u"برنز"_s, 0, 199, prize(100, 2)},
            {u"Silver"_s, u"نقره"_s, 200, 499, prize(250, 5)},
            {u"Gold"_s, u"طلا"_s, 500, 999, prize(500, 10)},
            {u"Platinum"_s, u"پلاتین"_s, 1000, 1799, prize(1000, 20)},
            {u"Diamond"_s, u"الماس"_s, 1800, 2999, prize(2000, 40)},
            {u"Legend"_s, u"افسانه"_s, 3000, 99999, prize(5000, 100)}};
}

/// Avatar frames by their names, chat frames by the same names behind "Chat_".
QList<Classes::Frames> Frames(const QString& prefix)
{
    const QStringList days{u"7"_s, u"30"_s};
    // Lengths and prices are parallel lists, paired by position, so both need the same number of
    // entries: the third frame costs 400 coins for 7 days and 1200 for 30.
    const QList<Classes::Frames> frames{
        {u"1"_s, u"Default"_s, u"ساده"_s, Words::FrameSale::Free},
        {u"2"_s, u"Bronze"_s, u"مسی"_s, Words::FrameSale::Free},
        {u"3"_s, u"Silver"_s, u"نقره‌ای"_s, Words::FrameSale::Sale, days, {u"400,Coin"_s, u"1200,Coin"_s}},
        {u"4"_s, u"Golden"_s, u"طلایی"_s, Words::FrameSale::Sale, days, {u"15,Gem"_s, u"45,Gem"_s}},
        {u"5"_s,
         u"Platinum"_s,
         u"پلاتینی"_s,
         Words::FrameSale::Sale,
         {u"3"_s, u"14"_s, u"60"_s},
         {u"900,Coin"_s, u"30,Gem"_s, u"90,Gem"_s}},
        {u"6"_s, u"Ruby"_s, u"یاقوتی"_s, Words::FrameSale::Event}};
    QList<Classes::Frames> named = frames;
    // An empty prefix leaves the names as they are, while "Chat_" turns "Golden" into
    // "Chat_Golden". The ids stay the same in both lists.
    for (Classes::Frames& frame : named)
        frame.Name.prepend(prefix);
    return named;
}

QList<Classes::StickersGroup> Stickers()
{
    const auto group = [](const QString& id, const QString& name, const QStringList& stickers) {
        Classes::StickersGroup group{.Id = id, .GroupName = name};
        for (const QString& sticker : stickers)
            group.Stickers.append({.Name = name + u'_' + sticker, .Type = u"Static"_s, .Price = u"0"_s});
        return group;
    };
    return {
        group(u"1"_s, u"Club"_s,
              {u"Fedora"_s, u"Revolver"_s, u"Mask"_s, u"Rose"_s, u"Dice"_s, u"Cards"_s, u"Martini"_s, u"Whistle"_s}),
        group(u"2"_s, u"Night"_s,
              {u"Moon"_s, u"Owl"_s, u"Skull"_s, u"Eye"_s, u"Raven"_s, u"Web"_s, u"Hood"_s, u"Sleep"_s})};
}

QList<Classes::PurchasableAvatars> Avatars()
{
    QList<Classes::PurchasableAvatars> avatars;
    // Ids run from normal_male_1 to normal_male_6 and then the same for normal_female_, twelve in
    // all.
    for (const QString& stem : {u"normal_male_"_s, u"normal_female_"_s}) {
        for (int number = 1; number <= Catalogue::kAvatarsPerGender; ++number) {
            const QString name = stem + QString::number(number);
            avatars.append(
                {.Id = name, .NameEn = name, .Cost = 100, .CostType = Words::Currency::Coin, .RequiredLevel = 1});
        }
    }
    return avatars;
}

QList<Classes::Treasures> Treasures()
{
    return {
        {u"1"_s, u"WoodenTreasure"_s, u"صندوق چوبی"_s, 1, {Reward(Currency::Coin, 80)}},
        {u"2"_s,
         u"SilverTreasure"_s,
         u"صندوق نقره‌ای"_s,
         3,
         {Reward(Currency::Coin, 200), Reward(Currency::Gem, 2)}},
        {u"3"_s, u"GoldenTreasure"_s, u"صندوق طلایی"_s, 8, {Reward(Currency::Coin, 600), Reward(Currency::Gem, 8)}}};
}

} // namespace

// Members are initialised in the order of their declaration, so `champions` does not exist yet
// when the settings need a roster, and a separate one is built for them. Changing `champions`
// later does not reword the release notes.
Catalogue::Catalogue(Server& server)
    : settings(DefaultSettings(ChampionRoster()))
    , additional{.AvatarFrames = Frames({}),
                 .ChatFrames = Frames(kChatFramePrefix),
                 .StickersGroup = Stickers(),
                 .Leagues = Leagues(),
                 .Avatars = Avatars(),
                 .Treasures = Treasures()}
    , champions(ChampionRoster())
{
    server.On(u"GetScenariosData"_s, [this](Peer& peer, const Message&) {
        peer.Send(u"ResultGetScenariosData"_s, {peer.Personal(settings.ScenariosData)});
    });
}

// Returns a reference into the league list, so it holds only until that list changes. The list
// must not be empty. Negative trophies land in the first league, and anything above the last range
// in the last one.
const Classes::Leagues& Catalogue::LeagueOf(int trophies) const
{
    const QList<Classes::Leagues>& leagues = additional.Leagues;
    const auto found = std::ranges::find_if(leagues, [=](const auto& league) { return trophies <= league.EndRange; });
    return found == leagues.end() ? leagues.last() : *found;
}

// Level 10 gives 1000 coins and 5 gems, with a MaxDecimal of 550 and a MaxLife of 7. The integer
// division raises MaxLife once every five levels.
Classes::Levels Catalogue::Level(int level)
{
    Classes::OverallRewards coins = Reward(Currency::Coin, 100 * level);
    // Reward() points at a bundled icon. This tile uses a remote picture instead, under the name
    // that Downloads publishes.
    coins.ImageType = Words::ImageType::Url;
    coins.Image = Pictures::kCoinStackName;
    return {.Id = QString::number(level),
            .Level = level,
            .MaxDecimal = 50 + 50 * level,
            .Rewards = {.RewardsList = {coins, Reward(Currency::Gem, 5)}, .MaxLife = 5 + level / 5}};
}

} // namespace Standin
