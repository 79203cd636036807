/*
 * Builds the step lists that a Tutorial plays from first to last; each function returns a fresh
 * list and shares no state. Every tour opens with a chat step and then moves to boxes that point
 * at items. Targets are looked up by path only once a step is due, so a path that matches nothing
 * still shows the text, without spotlight, hand or particles. Designated initializers must keep
 * the field order of TutorialStep.
 */
#include "core/Literals.h"
#include "menu/tutorial/TutorialStep.h"

// The guide's words, step by step. Targets are the objectNames that the screens carry.

QList<TutorialStep> TutorialSteps::Home()
{
    // The supplies step is the only conditional one. When its query answers false, Advance goes
    // from index 3 straight to 5, so the coin step must be fit to show unasked; a condition placed
    // on it would be ignored after such a skip.
    return {
        {.message =
             u"سلام! به کلوپ ووسکهولد خوش اومدی. من سایه‌ام و چند تا از جاهای مهم اینجا رو نشونت میدم."_s,
         .popup = false,
         .typingSeconds = 3},
        {.delayMs = 300,
         .message =
             u"با <color=#F4D487>شروع بازی</color> وارد بازی امتیازی میشی؛ بازیکن‌ها پیدا میشن و دور میز "
             u"میشینی."_s,
         .target = u"home.play"_s,
         .particle = true,
         .hand = true},
        {.message =
             u"اینجا با دوستات یه میز خصوصی می‌چینی و با هم بازی می‌کنید."_s,
         .target = u"home.friendly"_s,
         .hand = true},
        {.message =
             u"قانون‌های هر سناریو و نقش‌هاش رو اینجا بخون تا سر میز غافلگیر نشی."_s,
         .target = u"home.scenarios"_s,
         .hand = true},
        {.message = u"یه پیشنهاد ویژه برات اومده؛ تا تموم نشده یه نگاهی بهش بنداز."_s,
         .target = u"home.supply.0"_s,
         .condition = u"HaveSupplies"_s,
         .particle = true,
         .hand = true},
        {.message =
             u"سکه‌هات اینجان. با بازی کردن بیشترشون کن و توی فروشگاه خرجشون کن."_s,
         .target = u"status.Coin"_s},
        {.message =
             u"روی تصویرت بزن تا حساب خودت رو ببینی و کد هدیه‌هات رو وارد کنی."_s,
         .target = u"home.avatar"_s,
         .hand = true},
        {.message =
             u"صدا، کیفیت تصویر و حساب کاربری رو از این چرخ‌دنده تنظیم کن."_s,
         .target = u"home.settings"_s,
         .hand = true,
         .maskScale = 1.2},
        {.delayMs = 300,
         .message = u"همین بود! حالا برو سر میز و نشون بده کی مافیاست."_s,
         .popup = false,
         .typingSeconds = 2},
    };
}

QList<TutorialStep> TutorialSteps::Scenarios()
{
    // The tap step both activates its item and advances. The 600 ms on the step after it run
    // before its target is looked up, which leaves the description time to appear. The last step
    // has no mask, so the spotlight shrinks away while the box stays.
    return {
        {.message =
             u"اینجا کتابخونه‌ی سناریوهاست. هر سناریو قانون‌ها و نقش‌های خودش رو داره."_s,
         .popup = false,
         .typingSeconds = 3},
        {.delayMs = 300,
         .message = u"روی یه سناریو بزن تا شرحش رو ببینی."_s,
         .target = u"scenarios.Classic"_s,
         .hand = true,
         .tapTarget = true},
        {.delayMs = 600,
         .message = u"داستان، روز و شب و پایان بازی اینجا نوشته شده. قبل از بازی یه بار بخونش."_s,
         .target = u"scenarios.description"_s},
        {.message =
             u"هر وقت آماده بودی، از صفحه‌ی اصلی <color=#F4D487>شروع بازی</color> رو بزن."_s,
         .mask = false},
    };
}

// The greeting holds the player for 500 ms of guide, 700 ms of bubble and 2000 ms of typing, 3.2 s
// in all, before Next is accepted. A tour cut off through AutoClose leaves its flag unset and can
// start again.
QList<TutorialStep> TutorialSteps::RankedRoom()
{
    // Short enough to be read while the room fills and counts down: its game takes the player away, tour or not.
    return {
        {.message =
             u"به اتاق انتظار خوش اومدی! هر کی بیاد روی یکی از این صندلی‌ها میشینه و با پر شدن میز بازی شروع میشه."_s,
         .popup = false,
         .typingSeconds = 2},
        {.delayMs = 300,
         .message = u"نقش‌های این بازی رو از اینجا ببین."_s,
         .target = u"room.roles"_s,
         .hand = true},
        {.message =
             u"میکروفونت رو با این دکمه روشن و خاموش کن؛ سر میز نوبتی حرف می‌زنید. موفق باشی!"_s,
         .target = u"room.mic"_s,
         .particle = true,
         .hand = true},
    };
}

QList<TutorialStep> TutorialSteps::Guide()
{
    // The farewell is a chat step after boxes, so the guide fades in anew, while the last box and
    // the spotlight on the fourth tab stay behind him.
    return {
        {.message =
             u"اینجا جای شخصی‌سازیه؛ هر چی جمع کردی رو به سلیقه‌ی خودت بچین."_s,
         .popup = false,
         .typingSeconds = 3},
        {.delayMs = 300,
         .message = u"استیکرهایی که توی چت می‌فرستی از اینجا انتخاب میشن."_s,
         .target = u"guide.tabs.0"_s,
         .hand = true},
        {.message = u"قاب دور آواتارت رو اینجا عوض کن."_s, .target = u"guide.tabs.1"_s, .hand = true},
        {.message = u"قاب پیام‌هات توی چت هم اینجاست."_s,
         .target = u"guide.tabs.2"_s,
         .hand = true},
        {.message = u"قهرمانت رو هم از اینجا انتخاب کن."_s,
         .target = u"guide.tabs.3"_s,
         .particle = true,
         .hand = true},
        {.message = u"هر وقت چیز تازه‌ای گرفتی، یه سر به اینجا بزن."_s,
         .popup = false,
         .typingSeconds = 2},
    };
}
