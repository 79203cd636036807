/*
 * Composes the settings that a server starts with, mostly from fixed Persian texts.
 * DefaultSettings() gathers the house rules, the release notes and the scenario offers, each built
 * by a helper. Offer() supplies the terms that all scenarios share, so Offers() states only what
 * sets each one apart. The roster is read during the call alone, to put the numbers of champions
 * into the notes.
 */
#include "standin/content/DefaultSettings.h"

#include "core/Literals.h"
#include "core/Text.h"
#include "standin/content/Pictures.h"
#include "standin/content/Rewards.h"
#include "wire/Enums.h"

namespace Standin {

namespace {

/// Clients join these lines without a separator, so each brings its own break.
QStringList HouseRules()
{
    return {
        u"<color=#F4D487>به شهر خوش آمدید.</color> با ورود به بازی، این قوانین را می‌پذیرید:<br>"_s,
        u"۱. با همه محترمانه صحبت کنید؛ توهین و تهدید به محرومیت می‌انجامد.<br>"_s,
        u"۲. نقش خود را بیرون از بازی فاش نکنید و با دیگران تبانی نکنید.<br>"_s,
        u"۳. بازی را نیمه‌کاره رها نکنید؛ ترک میز از کاپ‌های شما کم می‌کند."_s,
        u"۴. فقط در نوبت خود صحبت کنید و صدای مزاحم پخش نکنید.<br>"_s,
        u"۵. نام و تصویر حساب شما نباید زننده یا تبلیغاتی باشد.<br>"_s,
        u"۶. خرید و فروش حساب کاربری ممنوع است.<br>"_s,
        u"۷. کد ورود خود را به هیچ‌کس ندهید، حتی به پشتیبانی."_s};
}

/// They count the champions as each player finds them: those of his gender.
Classes::VersionChanges ReleaseNotes(const QList<Classes::Champions>& roster)
{
    // Counts through a projection on the Gender field, event champions included. The standard
    // roster gives 6 for "Male" and 5 for "Female"; a word that matches nobody gives 0.
    const auto count = [&](const QString& gender) {
        return Utility::PosNumberConverter(int(std::ranges::count(roster, gender, &Classes::Champions::Gender)));
    };
    // Both counts go into one arg() call, which replaces %1 and %2 in a single pass, so an
    // inserted text is never searched for markers again. The men's count must come first to match
    // the sentence.
    return {.ChangedItems = {
                u"سناریوی کلاسیک با گفتگوی صوتی زنده"_s,
                u"%1 قهرمان مرد و %2 قهرمان زن، هر کدام با سه ظاهر"_s.arg(count(u"Male"_s), count(u"Female"_s)),
                u"لیگ‌ها از برنز تا افسانه"_s, u"بازگشت به میز پس از قطع شدن اینترنت"_s}};
}

/// The four paragraphs that the scenario browser shows, under their usual headings.
QList<Classes::ScenarioDetails> Story(const QString& story, const QString& day, const QString& night,
                                      const QString& end)
{
    // The headings mean story, day, night and end of the game, in the order of the parameters. All
    // four are plain strings, so the compiler will not notice swapped arguments.
    return {{u"داستان"_s, story}, {u"روز"_s, day}, {u"شب"_s, night}, {u"پایان بازی"_s, end}};
}

/// A scenario on the usual terms, ranked and friendly; its sub-name says how many sit at its table.
Classes::ScenariosData Offer(Enums::GameScenarioEnum id, const QString& nameEn, const QString& nameFa,
                             const QString& subName, const Classes::LabelTag& label,
                             const QList<Classes::ScenarioDetails>& story)
{
    // Position and Index both take the number of the enum value, not the place in Offers(), so
    // reordering that list does not change them. The English name is also part of the picture's
    // address: "Classic" gives "Scenarios/Classic", so renaming a scenario asks for another
    // picture. The reward tiles show 25 trophies and 100 coins for a win and 20 coins for a loss.
    // Durations and challenge counts are given as a lower and an upper bound.
    return {.Position = static_cast<int>(id),
            .Index = static_cast<int>(id),
            .NameEn = nameEn,
            .NameFa = nameFa,
            .SubName = subName,
            .Image = u"Scenarios/"_s + nameEn,
            .Type = {.Rank = true, .Friendly = true},
            .FriendlyData = {.ScenarioMode = {{u"Standard"_s, u"استاندارد"_s}},
                             .TotalChallengeRange = {0, 10},
                             .DayChallengeRange = {0, 3},
                             .TalkTimeRange = {20, 60},
                             .DefenceTimeRange = {20, 60},
                             .FriendlyPrize = {.Life = 1}},
            .Prize = {.Life = 1},
            .LabelTag = label,
            .ScenarioState = {true, u"رقابتی"_s},
            .FriendlyScenarioState = {true, u"دوستانه"_s},
            .ScenarioRewards = {{u"جایزه برد"_s, {Reward(Currency::Trophy, 25), Reward(Currency::Coin, 100)}},
                                {u"جایزه باخت"_s, {Reward(Currency::Coin, 20)}}},
            .ScenarioDetails = story};
}

QList<Classes::ScenariosData> Offers()
{
    // The sub-names are fixed texts for 12, 5 and 10 players, and nothing here derives them from
    // the rules of a scenario. Change them together with the stories, which repeat the figures:
    // the last one lists three mafia roles, five town roles and two plain citizens, which makes
    // ten.
    return {
        Offer(
            Enums::GameScenarioEnum::Classic, u"Classic"_s, u"کلاسیک"_s, u"۱۲ نفره"_s, {true, u"محبوب"_s, u"#F4D487"_s},
            Story(
                u"مافیا در شهر پنهان شده است. شهروندان بیشترند اما یکدیگر را نمی‌شناسند؛ مافیا کمتر است اما یارانش را می‌شناسد."_s,
                u"هر بازیکن در نوبت خود صحبت می‌کند. سپس رأی‌گیری می‌شود و متهمان پیش از رأی خروج از خود دفاع می‌کنند."_s,
                u"مافیا به یک نفر شلیک می‌کند، دکتر یک نفر را نجات می‌دهد و کارآگاه استعلام می‌گیرد."_s,
                u"<color=#F4D487>شهر</color> با خروج همه مافیاها می‌برد و <color=#F4D487>مافیا</color> وقتی با شهروندان برابر شود."_s)),
        Offer(
            Enums::GameScenarioEnum::MaskOfTruth, u"MaskOfTruth"_s, u"نقاب حقیقت"_s, u"۵ نفره"_s,
            {true, u"سریع"_s, u"#7FD6A4"_s},
            Story(
                u"پنج نفر دور یک میز نشسته‌اند و یکی از آن‌ها نقاب زده است. بازی کوتاه است و هر جمله به حساب می‌آید."_s,
                u"بازی بدون شب معارفه و با صحبت روز اول آغاز می‌شود. نقشتان را لو ندهید: ناتو گوش می‌کند."_s,
                u"ناتو یا شلیک می‌کند یا یک بار نقش کسی را حدس می‌زند؛ اگر درست بگوید، از دکتر هم کاری برنمی‌آید. کارآگاه فقط یک استعلام دارد."_s,
                u"<color=#F4D487>شهر</color> با خروج ناتو می‌برد. اگر سه نفر بمانند، <color=#F4D487>کِی آس</color> برنده را تعیین می‌کند."_s)),
        Offer(
            Enums::GameScenarioEnum::Ranger, u"Ranger"_s, u"تکاور"_s, u"۱۰ نفره"_s, {true, u"پیشرفته"_s, u"#E07A5F"_s},
            Story(
                u"ده نفر دور میز نشسته‌اند: پدرخوانده، ناتو و گروگانگیر در برابر نگهبان، دکتر، کارآگاه، تکاور، تفنگدار و دو شهروند."_s,
                u"هر بازیکن در نوبت خود صحبت می‌کند و صاحب اسلحه می‌تواند شلیک کند. شهر می‌تواند استعلام وضعیت بخواهد و کسی که از رأی خروج جان به در ببرد، سابقه می‌گیرد."_s,
                u"مافیا شلیک یا ناتویی می‌کند و گروگانگیر گروگان می‌گیرد. سپس نقش‌های شهر یکی‌یکی بیدار می‌شوند و تفنگدار به دیگران اسلحه می‌دهد."_s,
                u"<color=#F4D487>شهر</color> با خروج همه مافیاها می‌برد و <color=#F4D487>مافیا</color> وقتی با شهروندان برابر شود."_s))};
}

} // namespace

// Fields that are not named here keep the defaults of their types, and the named ones must follow
// the order of their declaration, as designated initialisers require. Of the two version messages,
// the first offers an update and the second says that the game cannot go on without one, so their
// order matters. Roles carries the house rules, not the roles of a game. The loading page is the
// address under which Downloads registers its bundle, hence the shared constant.
Classes::GameSettingsClass DefaultSettings(const QList<Classes::Champions>& roster)
{
    return {
        .GameVersion =
            {.Messages =
                 {u"نسخه تازه بازی آماده است. برای دیدن امکانات جدید، بازی را به‌روز کنید."_s,
                  u"این نسخه قدیمی شده است. برای ادامه باید بازی را به‌روز کنید."_s}},
        .VersionChanges = {ReleaseNotes(roster)},
        .ScenariosData = Offers(),
        .Roles = HouseRules(),
        .ActiveLoadingPage = Pictures::kSkylineAddress,
        .VoiceService = {.ServiceType = static_cast<int>(Enums::VoiceService::ZunService)},
        .SvReferralData = {.MaxRegisterLevel = 5, .PrizeLevel = 5},
        .ConfigData = {.RqLvChatRoom = 3, .RqLvCreateFriendlyLobby = 1, .RqLvJoinFriendlyLobby = 1}};
}

} // namespace Standin
