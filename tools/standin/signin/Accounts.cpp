/*
 * Builds player accounts, keeps them in one deque and finds them again by tag, device, phone or
 * password. Create() takes its material from the catalogue and the server's random source, stores
 * the account and notes when it was made. The constructor calls CreateVeteran(), which passes
 * through Create() as well and then overwrites the newcomer's values with those of a long career.
 * PastGames() works a game history out of that career's totals, so it must run after they are set.
 * The lookups share Find(), a plain scan in order of creation.
 */
#include "standin/signin/Accounts.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Literals.h"
#include "standin/Server.h"
#include "standin/champions/ChampionShop.h"
#include "standin/content/Catalogue.h"
#include "standin/content/Pictures.h"
#include "standin/game/Player.h"
#include "standin/game/Scenario.h"
#include "standin/game/classic/Classic.h"
#include "standin/game/mot/MaskOfTruth.h"
#include "standin/game/phases/Ending.h"
#include "standin/game/ranger/Ranger.h"
#include "standin/home/Progress.h"
#include "standin/treasures/Treasures.h"

#include <QUuid>

namespace Standin {

namespace {

const QString kPermanent = u"Permanent"_s;
const QString kPlainLook = u"Default"_s;
// The chat frame's name is the plain look behind the catalogue's prefix, so the two plain frames
// of a newcomer stay distinct.
const QString kPlainChat = Catalogue::kChatFramePrefix + kPlainLook;
/// Of the catalogue's stickers, a newcomer has collected these many, and offers the first of them in the chat.
constexpr int kCollectedStickers = 10;
constexpr int kActiveStickers = 4;

// Takes names in catalogue order, across group borders, until ten are collected. A smaller
// catalogue simply gives fewer, and mid() copes with a list shorter than four.
Classes::UStickers StartingStickers(const Catalogue& catalogue)
{
    Classes::UStickers stickers;
    for (const Classes::StickersGroup& group : catalogue.additional.StickersGroup)
        for (const Classes::Sticker& sticker : group.Stickers)
            if (stickers.CollectedStickers.size() < kCollectedStickers)
                stickers.CollectedStickers.append(sticker.Name);
    stickers.ActiveStickers = stickers.CollectedStickers.mid(0, kActiveStickers);
    return stickers;
}

/// A newcomer's champion, with the cards for a first upgrade: a full bar, not one that runs over.
Classes::ChampionDetails StartingChampion(const Classes::Champions& champion)
{
    Classes::ChampionDetails details{.Position = champion.Position,
                                     .NameEN = champion.NameEN,
                                     .State = Words::InUse::Active,
                                     .Side = champion.Side,
                                     .Rank = champion.Rank};
    ChampionShop::Collect(details, champion);
    // With no card steps listed there is no first element to read, so the count is 0.
    details.Cards = champion.CardForEachLevel.isEmpty() ? 0 : champion.CardForEachLevel.first().RequiredCard;
    return details;
}

// Replaces the whole Level record, so progress within the level falls back to its default. Whoever
// wants a Decimal must set it afterwards, as CreateVeteran() does. Lives start full: the current
// count and the maximum are both the level's MaxLife.
void SetLevel(Classes::User& user, int level)
{
    const Classes::Levels step = Catalogue::Level(level);
    user.Level = {.Level = level, .MaxDecimal = step.MaxDecimal};
    user.Lifes = {step.Rewards.MaxLife, step.Rewards.MaxLife, u"None"_s};
}

} // namespace

// m_catalogue is bound before the body runs, and it must be, because CreateVeteran() reaches it
// through Create().
Accounts::Accounts(Server& server)
    : m_server(server)
    , m_catalogue(server.Get<Catalogue>())
{
    CreateVeteran();
    emit server.announced(u"An account to try the sign-in by code: "_s + kVeteranPhone);
}

// Throws std::invalid_argument when the catalogue has no champion of that gender, before anything
// is stored. The reference it returns points into m_users, so callers finish the account in place.
Classes::User& Accounts::Create(const QString& gender, int birthYear)
{
    const auto champion = std::ranges::find(m_catalogue.champions, gender, &Classes::Champions::Gender);
    if (champion == m_catalogue.champions.end())
        throw std::invalid_argument("No champion has that gender");

    // The account is not in m_users yet, so the searches for a free name and tag compare it with
    // the others only. Phone stays empty and Did unset until a caller fills them in, and Find()
    // refuses empty values, so such accounts are not found by a blank.
    Classes::User user{
        .Id = QUuid::createUuid().toString(QUuid::Id128),
        .Uname = UnusedName(gender == u"Male"),
        .Phone = u""_s,
        .Password = NewSecret(),
        .Tag = UnusedTag(),
        .Gender = gender,
        .AgeYear = birthYear,
        .FreeName = true,
        .Rank = Words::AccountRank::Gamer,
        .Alliance = {.AllianceId = u""_s, .FirstJoin = true},
        .Coin = 500,
        .Gem = 20,
        .Keys = {.SilverKeys = 1},
        .TreasuresSpace = NewcomerShelf(),
        .Character = champion->NameEN,
        .Champions = {StartingChampion(*champion)},
        .ProfilePicture =
            u"normal_%1_%2,null"_s.arg(gender.toLower()).arg(m_server.random.Between(1, Catalogue::kAvatarsPerGender)),
        .Frames = {kPlainLook, kPlainChat, {{kPlainLook, kPermanent}}, {{kPlainChat, kPermanent}}},
        .Stickers = StartingStickers(m_catalogue)};
    SetLevel(user, 1);
    ChampionShop::Shelve(user, m_catalogue.champions);
    // One entry for each reward day in the settings, in their order, with nothing recorded in it
    // yet.
    for (const Classes::RofwClass& day : m_catalogue.settings.RofwItems)
        user.URewardWeek.append(Classes::URewardWeek{day.DayNumber, {}});
    AddTrophies(user, m_catalogue, 0);
    // Must come before the move below, which may leave user.Id empty.
    m_madeAt.insert(user.Id, m_server.clock.Now());
    // Appending to a deque leaves references to its other elements valid. A vector could move them
    // all, and pointers handed out earlier would dangle.
    return m_users.emplace_back(std::move(user));
}

// Only the first account with that phone is compared; a wrong password and an unknown number both
// give null.
Classes::User* Accounts::ByPassword(const QString& phone, const QString& password)
{
    Classes::User* const user = ByPhone(phone);
    return user && user->Password == password ? user : nullptr;
}

// `field` serves as the projection of the search, so one scan does for the tag, device, phone and
// name. The test for an empty value matters: without it, a blank phone would match the first
// account that has none.
Classes::User* Accounts::Find(QString Classes::User::*field, const QString& value)
{
    const auto found = std::ranges::find(m_users, value, field);
    return value.isEmpty() || found == m_users.end() ? nullptr : &*found;
}

QString Accounts::UnusedName(bool isMale)
{
    static const QStringList men =
        u"آرش بهرام پویا سامان کیان نیما فرهاد مهران امید سینا رامین شایان آرمان بردیا پارسا پدرام پیمان تورج "
        u"خسرو دانیال رادین سپهر سروش سیاوش شهاب شهرام فرزاد فرشید کامران کسری کوروش ماهان مانی مهرداد "
        u"نوید هومن یاشار اردلان اشکان بهنام بیژن پژمان روزبه سامیار فرید کیوان مازیار هوشنگ"_s.split(u' ');
    static const QStringList women =
        u"آوا باران ترانه رها سارا نگار یاسمن الهام غزل مینا نازنین هستی آرزو آناهیتا بهار پرستو پگاه پونه "
        u"ترمه درسا دلارام رعنا ژاله سپیده ستاره سحر شبنم شقایق شیدا صدف طناز فرناز کیمیا گلاره لاله مرجان "
        u"مهسا نسترن نیلوفر هانیه یلدا آیدا بنفشه پریا تارا سوگند شادی مژگان"_s.split(u' ');

    // Shuffles a copy, so the static lists keep their order. When every name is taken, the first
    // of the shuffled ones gets the number of accounts as a suffix: with 60 accounts, 60 is
    // appended.
    QStringList names = isMale ? men : women;
    m_server.random.Shuffle(names);
    const auto unused = std::ranges::find_if(names, [this](auto& name) { return !Find(&Classes::User::Uname, name); });
    return unused != names.end() ? *unused : names.first() + QString::number(m_users.size());
}

QString Accounts::UnusedTag()
{
    QString tag;
    do {
        // The lower bound 0x100000 keeps the number at six hexadecimal digits without padding:
        // 0x1a2b3c becomes "#1A2B3C". The loop draws again while another account holds the tag.
        tag = u'#' + QString::number(m_server.random.Between(0x100000, 0xFFFFFF), 16).toUpper();
    } while (ByTag(tag));
    return tag;
}

void Accounts::CreateVeteran()
{
    // A reference to the stored account, so each assignment below changes the one in m_users.
    Classes::User& user = Create(u"Male"_s, 1370);
    user.Uname = u"شبگرد"_s;
    user.Phone = kVeteranPhone;
    user.Rank = Words::AccountRank::Referee;
    user.Did = QUuid::createUuid().toString(QUuid::Id128);
    user.ProfilePicture = u"normal_male_1,"_s + Pictures::kPortraitName;
    user.Frames.ActiveAvatarFrame = u"Golden"_s;
    user.Frames.CollectedAvatarFrame.append({u"Golden"_s, kPermanent});
    user.Coin = 12450;
    user.Gem = 185;
    // The totals have to agree, since PastGames() takes its proportions from them: 66 city games
    // and 30 mafia games make 96, and 38 and 19 of them were won.
    user.GameStatistics = {.TotalPlay = 96,
                           .TotalPlayInCity = 66,
                           .TotalPlayInMafia = 30,
                           .WinInMafia = 19,
                           .WinInCity = 38,
                           .CleanSheetInMafia = 4,
                           .CleanSheetInCity = 6};
    SetLevel(user, 12);
    // Has to follow SetLevel(), which would reset it.
    user.Level.Decimal = 410;
    user.Keys = {.GoldenKeys = 2, .SilverKeys = 1, .BronzeKeys = 3};
    // A chest under the hammer for five hours more, and a space of the three that his level opens still locked.
    user.TreasuresSpace[0].Treasure = u"GoldenTreasure"_s;
    user.TreasuresSpace[0].Boost = 10;
    user.TreasuresSpace[0].EndOpeningTime = Dates::Format(m_server.clock.Now().addSecs(5 * 3600 + 20 * 60));
    ChampionShop::Shelve(user, m_catalogue.champions);
    AddTrophies(user, m_catalogue, 840);
    // Replaces the time that Create() noted under the same id.
    m_madeAt.insert(user.Id, m_server.clock.Now().addDays(-kVeteranDays));
    // Comes last because it reads the statistics set above.
    user.PlayHistories = PastGames(user);
}

namespace {

/// A role that the scenario numbered `index` deals to that side, the `nth` of them round; empty when it has none.
QString RoleOfSide(int index, bool mafia, int nth)
{
    for (const Scenario* scenario : {&ClassicScenario(), &MaskOfTruthScenario(), &RangerScenario()}) {
        if (int(scenario->id) != index)
            continue;
        QStringList names;
        for (const Classes::Roles& role : scenario->roles) {
            // A name that several roles share counts once, so `nth` steps through different names.
            if ((role.Side == kMafia) == mafia && !names.contains(role.NameFa))
                names.append(role.NameFa);
        }
        // Wraps round: with three names, nth = 7 gives the one at index 1. The test for an empty
        // list also keeps the remainder from dividing by zero.
        return names.isEmpty() ? QString() : names.at(nth % names.size());
    }
    return {};
}

} // namespace

QList<Classes::PlayHistory> Accounts::PastGames(const Classes::User& user) const
{
    // His last games, one every evening, as his record tells them: wins and sides in its proportions.
    const Classes::GameStatistics& record = user.GameStatistics;
    const QDateTime now = m_server.clock.Now();
    const QList<Classes::ScenariosData>& offers = m_catalogue.settings.ScenariosData;
    QList<Classes::PlayHistory> games;
    for (int game = 0; game < kVeteranHistory; ++game) {
        // Compares game / 20 with 30 / 96 by cross-multiplying, which avoids the loss of integer
        // division. game * 96 < 600 holds for games 0 to 6, so the seven oldest are mafia games
        // and the other thirteen city games.
        const bool mafia = game * record.TotalPlay < kVeteranHistory * record.TotalPlayInMafia;
        const int wins = mafia ? record.WinInMafia : record.WinInCity;
        const int played = mafia ? record.TotalPlayInMafia : record.TotalPlayInCity;
        // Since 7 and 20 share no factor, game * 7 % 20 takes each value from 0 to 19 once, which
        // scatters the wins instead of bunching them. For mafia games the value must satisfy value
        // * 30 < 380, so at most 12: game 1 gives 7 and is won, game 2 gives 14 and is lost.
        const bool won = (game * 7 % kVeteranHistory) * played < kVeteranHistory * wins;
        // Goes round the scenarios in turn. The settings must list at least one, or the remainder
        // divides by zero.
        const Classes::ScenariosData& offer = offers[game % offers.size()];
        // Entry 0 holds the winner's rewards and entry 1 the loser's; value() gives an empty
        // record when the entry is absent.
        const QList<Classes::OverallRewards> rewards = offer.ScenarioRewards.value(won ? 0 : 1).Rewards;
        int coins = 0;
        int trophies = won ? 0 : -kTrophiesLost;
        // Whatever is not a trophy counts as coins. A loss starts below zero, so a trophy reward
        // would lessen it.
        for (const Classes::OverallRewards& reward : rewards)
            (reward.RewardName == u"Trophy" ? trophies : coins) += reward.Value.toInt();
        // Oldest first: game 0 ended twenty days and an hour ago, game 19 one day and an hour ago.
        const QDateTime end = now.addDays(game - kVeteranHistory).addSecs(-3600);
        // Each evening's game lasted its own while, in a role of its own.
        const int seconds = (12 + game * 11 % 27) * 60 + game * 37 % 60;
        const QString role = RoleOfSide(offer.Index, mafia, game);
        games.append({.Title = won ? u"پیروزی"_s : u"شکست"_s,
                      .Type = won ? Words::GameResult::Win : Words::GameResult::Lose,
                      .Scenario = offer.NameFa,
                      .GameType = Words::GameType::Ranked,
                      .Champion = user.Character,
                      .Ratio = 1,
                      .Side = mafia ? u"مافیا"_s : u"شهروند"_s,
                      .Role = !role.isEmpty() ? role
                              : mafia         ? u"مافیا ساده"_s
                                              : u"شهروند ساده"_s,
                      .CollectedCoin = coins,
                      .CollectedXp = won ? kWinExperience : kLossExperience,
                      .CollectedTrophy = trophies,
                      .GameStartTime = Dates::Format(end.addSecs(-seconds)),
                      .GameEndTime = Dates::Format(end)});
    }
    return games;
}

} // namespace Standin
