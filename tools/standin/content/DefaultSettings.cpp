#include "standin/content/DefaultSettings.h"

#include "core/Literals.h"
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

Classes::VersionChanges ReleaseNotes()
{
    return {.ChangedItems = {u"سناریوی کلاسیک با گفتگوی صوتی زنده"_s, u"هشت قهرمان تازه، هر کدام با سه ظاهر"_s,
                             u"لیگ‌ها از برنز تا افسانه"_s,
                             u"بازگشت به میز پس از قطع شدن اینترنت"_s}};
}

Classes::ScenariosData Classic()
{
    return {
        .Position = 1,
        .Index = static_cast<int>(Enums::GameScenarioEnum::Classic),
        .NameEn = u"Classic"_s,
        .NameFa = u"کلاسیک"_s,
        .SubName = u""_s,
        .Image = u"Scenarios/Classic"_s,
        .Type = {.Rank = true, .Friendly = true},
        .FriendlyData = {.ScenarioMode = {{u"Standard"_s, u"استاندارد"_s}},
                         .TotalChallengeRange = {0, 10},
                         .DayChallengeRange = {0, 3},
                         .TalkTimeRange = {20, 60},
                         .DefenceTimeRange = {20, 60},
                         .FriendlyPrize = {.Coin = 100}},
        .Prize = {.Coin = 20, .Life = 1},
        .LabelTag = {true, u"محبوب"_s, u"#F4D487"_s},
        .ScenarioState = {true, u"رقابتی"_s},
        .FriendlyScenarioState = {true, u"دوستانه"_s},
        .ScenarioRewards = {{u"جایزه برد"_s, {Reward(Currency::Trophy, 25), Reward(Currency::Coin, 100)}},
                            {u"جایزه باخت"_s, {Reward(Currency::Coin, 20)}}},
        .ScenarioDetails = {
            {u"داستان"_s,
             u"مافیا در شهر پنهان شده است. شهروندان بیشترند اما یکدیگر را نمی‌شناسند؛ مافیا کمتر است اما یارانش را می‌شناسد."_s},
            {u"روز"_s,
             u"هر بازیکن در نوبت خود صحبت می‌کند. سپس رأی‌گیری می‌شود و متهمان پیش از رأی خروج از خود دفاع می‌کنند."_s},
            {u"شب"_s,
             u"مافیا به یک نفر شلیک می‌کند، دکتر یک نفر را نجات می‌دهد و کارآگاه استعلام می‌گیرد."_s},
            {u"پایان بازی"_s,
             u"<color=#F4D487>شهر</color> با خروج همه مافیاها می‌برد و <color=#F4D487>مافیا</color> وقتی با شهروندان برابر شود."_s}}};
}

} // namespace

Classes::GameSettingsClass DefaultSettings()
{
    return {.GameVersion = {.Messages = {u"نسخه تازه بازی آماده است. برای دیدن امکانات جدید، بازی را بروز کنید."_s,
                                         u"این نسخه قدیمی شده است. برای ادامه باید بازی را بروز کنید."_s}},
            .VersionChanges = {ReleaseNotes()},
            .ScenariosData = {Classic()},
            .Roles = HouseRules(),
            .ActiveLoadingPage = Pictures::kSkylineAddress,
            .VoiceService = {.ServiceType = static_cast<int>(Enums::VoiceService::ZunService)},
            .SvReferralData = {.MaxRegisterLevel = 5, .PrizeLevel = 5},
            .ConfigData = {.RqLvChatRoom = 3, .RqLvCreateFriendlyLobby = 1, .RqLvJoinFriendlyLobby = 1}};
}

} // namespace Standin
