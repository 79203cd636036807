/*
 * Runs one form in two modes, founding an alliance and changing one's own, with m_creating telling
 * them apart. The hub opens either mode, which refills the shared fields and starts the badge
 * reveal. Submit runs Create or Change, which check the typed text, build an order and hand it to
 * the purchase. The server's answer comes back separately, through the router into a CallBack
 * method, which turns its words into a toast, a shop offer or a closed form.
 */
#include "menu/alliances/AllianceForm.h"

#include "assets/Art.h"
#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Literals.h"
#include "core/TextCleaner.h"
#include "menu/alliances/AllianceRules.h"
#include "menu/shell/Purchase.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/ResultTable.h"
#include "ui/feedback/WaitingController.h"
#include "wire/Answers.h"
#include "wire/Message.h"

using enum ToastController::Type;
using namespace std::chrono_literals;

namespace {

// The refusals in Refuses spell the upper limits out as 20, 4 and 600, so a change to a bound has
// to reach those sentences too.
constexpr int kNameLimit = Classes::AllianceBounds::kName;
constexpr int kTagLimit = Classes::AllianceBounds::kTag;
constexpr int kNoticeLimit = Classes::AllianceBounds::kNotice;

const QString kInvalid = u"خطا... اطلاعات نامعتبر"_s;
// Shared by the checks in Refuses and by the server's refusals below, so the player reads the same
// sentence whichever side turns the text down. The minimums of 3, 50 and 2 repeat the comparisons
// in Refuses and must move with them.
const QString kShortName = u"اسم اتحاد خیلی کوتاهه و حداقل باید 3 کارکتر باشه"_s;
const QString kShortNotice = u"اطلاعیه اتحاد خیلی کوتاهه و حداقل باید 50 کارکتر باشه"_s;
const QString kShortTag = u"شناسه اتحاد خیلی کوتاهه و حداقل باید 2 کارکتر باشه"_s;

// Cleans both the name and the tag; the notice has a cleaner of its own because it takes another
// variant.
QString CleanName(const QString& typed)
{
    return TextCleaner::Clean(typed, TextCleaner::Variant::Name);
}

QString CleanNotice(const QString& typed)
{
    return TextCleaner::Clean(typed, TextCleaner::Variant::Typing);
}

// Used twice: by Create before anything is sent, and by CallBackCreate when the server refuses the
// level itself.
Markup LevelNeeded(int level)
{
    return u"برای ایجاد اتحاد باید به سطح "_s + Markup::StringFont(level, Markup::Fonts::AlataRegular) +
           u" رسیده باشید"_s;
}

// Built on the first call and handed out by reference from then on. The switch has no default, so
// a compiler that checks switches can point out a word newly added to the enum.
const ResultTable<>& CreateRefusals()
{
    static const ResultTable<> table{+[](Answers::AllianceCreate word) -> ResultRow<> {
                                         using enum Answers::AllianceCreate;
                                         switch (word) {
                                         case DuplicateNameOrTag:
                                             return {Warning, u"اسم یا شناسه اتحاد تکراری است و قبلا انتخاب شده"_s};
                                         case SmallTag:
                                             return {Warning, kShortTag};
                                         case SmallName:
                                             return {Warning, kShortName};
                                         case SmallNotice:
                                             return {Warning, kShortNotice};
                                         case Error:
                                             return {LowLevelError, u"خطا... چند لحظه بعد دوباره تلاش کنید"_s, 2};
                                         case GemLow: // They take the shop and the level instead.
                                         case RequiredLevel:
                                         case Unknown:
                                             break;
                                         }
                                         // CallBackCreate deals with GemLow and RequiredLevel
                                         // before it asks this table, so they are listed only to
                                         // keep the switch complete.
                                         return {};
                                     },
                                     [](const QString&) {
                                         return std::optional<ResultRow<>>(ResultRow<>{LowLevelError, u"خطا..."_s, 2});
                                     }};
    return table;
}

// Has no words for the tag, because Change neither checks nor sends one.
const ResultTable<>& ChangeDataRefusals()
{
    static const ResultTable<> table{+[](Answers::AllianceChange word) -> ResultRow<> {
                                         using enum Answers::AllianceChange;
                                         switch (word) {
                                         case InvalidData:
                                             return {LowLevelError, kInvalid};
                                         case SmallName:
                                             return {Warning, kShortName};
                                         case SmallNotice:
                                             return {Warning, kShortNotice};
                                         case GemLow: // It takes the shop instead.
                                         case Unknown:
                                             break;
                                         }
                                         return {};
                                     },
                                     &ResultTable<>::Silent};
    return table;
}

const ResultTable<>& BadgeRefusals()
{
    static const ResultTable<> table{+[](Answers::AllianceBadge word) -> ResultRow<> {
                                         using enum Answers::AllianceBadge;
                                         switch (word) {
                                         case InvalidData:
                                             return {LowLevelError, kInvalid};
                                         case BadgeNotFound:
                                             return {LowLevelError, u"اطلاعات نشان انتخابی یافت نشد!"_s};
                                         case GemLow: // They take the shop instead.
                                         case CoinLow:
                                         case Unknown:
                                             break;
                                         }
                                         return {};
                                     },
                                     &ResultTable<>::Silent};
    return table;
}

// Result tells whether the request went through, while the meaning of Data depends on that: a
// refusal's word after a failure, and after a paid badge the currency. The callbacks therefore ask
// this before they read Data.
bool IsSuccessful(const Classes::CallBackResult& result)
{
    return Words::Of<Answers::Outcome>(result.Result) == Answers::Outcome::Successful;
}

} // namespace

// One PendingRequest serves both modes, so it is given the answers of founding and of changing.
// The badge's answer is not among them.
AllianceForm::AllianceForm(UIController& hub, Purchase& purchase)
    : PanelManager(hub.services.layers, ViewAt(u"menu/alliances/AllianceFormView.qml"))
    , m_purchase(purchase)
    , m_services(hub.services)
    , m_badges(hub, purchase, this)
    , m_reveal(hub.services.clock, this)
    , m_name(kNameLimit, CleanName)
    , m_tag(kTagLimit, CleanName)
    , m_notice(kNoticeLimit, CleanNotice)
    , m_request(hub.services, {u"ResultCreateNewAlliance"_s, u"ResultChangeAllianceData"_s})
{
    hub.Register(MenuScreen::CreateAlliance, [this] { OpenCreate(); });
    hub.Register(MenuScreen::AllianceSettings, [this] { OpenSettings(); });
    // The form's properties share the one changed signal, so whatever they are computed from has
    // to raise it. A pending request and the reveal feed IsBusy, and the typed name feeds Price.
    // The tag and the notice feed no property of the form itself, and are not connected.
    connect(&m_request, &PendingRequest::pendingChanged, this, &AllianceForm::changed);
    connect(&m_reveal, &BadgeReveal::readyChanged, this, &AllianceForm::changed);
    connect(&m_name, &TextEntry::textChanged, this, &AllianceForm::changed);
    // While founding, the choice waits here until Create sends its NameEn. Change sends no badge.
    connect(&m_badges, &BadgeSelector::chosen, this, [this](const Classes::AllianceBadges& badge) {
        m_badge = badge;
        emit changed();
    });
    // The settings form shows the alliance's badge as the server has it.
    connect(&m_services.player, &PlayerInfo::allianceChanged, this, [this] {
        // While founding, news of the player's alliance must not overwrite the badge he has just
        // picked.
        if (!m_creating)
            FollowBadge();
    });

    Router& router = m_services.router;
    router.On("ResultCreateNewAlliance", *this,
              [this](const Message& message) { CallBackCreate(message.Personal<Classes::CallBackResult>(0)); });
    router.On("ResultChangeAllianceData", *this,
              [this](const Message& message) { CallBackChangeData(message.Personal<Classes::CallBackResult>(0)); });
    router.On("ResultChangeAllianceBadge", *this,
              [this](const Message& message) { CallBackChangeBadge(message.Personal<Classes::CallBackResult>(0)); });
}

AllianceForm::~AllianceForm()
{
    // Called from the destructor's body, while the form's own members still exist.
    Retire();
}

// Both openings call this before they fill anything in, so nothing is carried over from an earlier
// visit or from the other mode. The join type goes back to the wire's word, not to its label.
void AllianceForm::Reset()
{
    m_name.Clear();
    m_tag.Clear();
    m_notice.Clear();
    m_requiredTrophy = 0;
    m_joinType = u"Open"_s;
    m_badge = {};
}

void AllianceForm::OpenCreate()
{
    // A second request while the form is shown would otherwise wipe what has been typed, or switch
    // the mode under it.
    if (IsShown())
        return;
    // The mode is set before any field, because clearing or filling the name can raise changed,
    // and Price then reads m_creating to choose between the two prices.
    m_creating = true;
    Reset();
    const QList<Classes::AllianceBadges>& catalogue = m_services.player.AllianceBadgeList();
    // A new alliance starts with the first badge in the catalogue whose RqLevel is exactly 1. If
    // there is none, m_badge stays empty, as Reset left it.
    const auto first = std::ranges::find(catalogue, 1, &Classes::AllianceBadges::RqLevel);
    if (first != catalogue.end())
        m_badge = *first;
    // Sent before the opening, so that the form does not come up with the last visit's values.
    emit changed();
    Open(true);
    // IsBusy holds until the reveal is ready, so the buttons and Submit do nothing before that.
    m_reveal.Start(WhileShown());
}

// Fills the form from the player's own record. The name put in here equals the alliance's, so the
// price starts at 0 unless the entry's cleaning alters it.
void AllianceForm::OpenSettings()
{
    if (IsShown())
        return;
    m_creating = false;
    Reset();
    const Classes::AllianceClass& alliance = m_services.player.MyAlliance();
    m_name.SetText(alliance.Name);
    m_tag.SetText(alliance.Tag);
    m_notice.SetText(alliance.Notice);
    // Text that is no number reads as 0, and a negative one is raised to 0: "300" gives 300, "-50"
    // gives 0.
    m_requiredTrophy = std::max(0, alliance.JoinRequiredTrophy.toInt());
    // An unknown join type shows as the first of ours, which is what a submit would send.
    m_joinType = AllianceRules::JoinTypeLabel(alliance.JoinType) == alliance.JoinType
                     ? AllianceRules::JoinTypes().first().TypeEn
                     : alliance.JoinType;
    // Also emits changed, which covers the fields filled in above.
    FollowBadge();
    Open();
    m_reveal.Start(WhileShown());
}

// Looks the alliance's badge up in the catalogue by NameEn. A badge the catalogue lacks still gets
// a record with its name alone, which is all that Badge needs to ask for the picture.
void AllianceForm::FollowBadge()
{
    const QString badge = m_services.player.MyAlliance().Flag.Badge;
    const QList<Classes::AllianceBadges>& catalogue = m_services.player.AllianceBadgeList();
    const auto found = std::ranges::find(catalogue, badge, &Classes::AllianceBadges::NameEn);
    m_badge = found == catalogue.end() ? Classes::AllianceBadges{.NameEn = badge} : *found;
    emit changed();
}

// m_joinType keeps the wire's word, which is what Typed sends; the label is made only for showing.
QString AllianceForm::JoinTypeLabel() const
{
    return AllianceRules::JoinTypeLabel(m_joinType);
}

QUrl AllianceForm::Badge() const
{
    return Art::AllianceBadge(m_badge.NameEn);
}

// The rename is judged by exact comparison, so "Wolves" to "wolves" is paid for, and typing the
// old name again brings the price back to 0. Change makes the same comparison when it builds the
// order, and the two must agree or the player is shown one price and charged another.
int AllianceForm::Price() const
{
    const Classes::AllianceConfigs& rules = m_services.player.GameConfig().AllianceRq;
    if (m_creating)
        return rules.CurrencyCreateAlliance;
    // Only a new name is paid for.
    return m_name.Text() == m_services.player.MyAlliance().Name ? 0 : rules.CurrencyChangeAllianceName;
}

// Does not look at the typed name, unlike Price, so it can be told before anything is changed.
int AllianceForm::RenamePrice() const
{
    return m_services.player.GameConfig().AllianceRq.CurrencyChangeAllianceName;
}

void AllianceForm::NextJoinType()
{
    // Nothing may be altered while a submit is under way or the badge is still being revealed. The
    // other buttons keep the same guard.
    if (!IsOpen() || IsBusy())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_joinType = AllianceRules::NextJoinType(m_joinType);
    emit changed();
}

// Only the sign of step counts; the distance is always kTrophyStep, and 0 counts as down. The
// value stops before it would go negative: from 250 it goes down to 150, then 50, and stays there,
// because 50 is less than a step.
void AllianceForm::StepTrophies(int step)
{
    if (!IsOpen() || IsBusy())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    if (step > 0)
        m_requiredTrophy += kTrophyStep;
    else if (m_requiredTrophy >= kTrophyStep)
        m_requiredTrophy -= kTrophyStep;
    emit changed();
}

// The selector gets the present badge and the mode, and reports back through its chosen signal.
void AllianceForm::ChangeBadge()
{
    if (!IsOpen() || IsBusy())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_badges.OpenFor(m_badge, m_creating);
}

// Checks the name, then the tag, then the notice, and stops at the first fault, so one press
// brings at most one toast. Sizes are in UTF-16 units, so an emoji outside the basic plane counts
// as two. A name of 2 is refused and one of 3 passes.
bool AllianceForm::Refuses(bool checkTag)
{
    const auto refuse = [this](const QString& text) {
        m_services.toasts.AddToast(Warning, text);
        return true;
    };
    const qsizetype name = m_name.Text().size();
    const qsizetype tag = m_tag.Text().size();
    const qsizetype notice = m_notice.Text().size();
    if (name < 3)
        return refuse(kShortName);
    if (name > kNameLimit)
        return refuse(u"اسم اتحاد خیلی طولانیه و نباید بیش از 20 کارکتر باشه"_s);
    if (checkTag && tag < 2)
        return refuse(kShortTag);
    if (checkTag && tag > kTagLimit)
        return refuse(u"شناسه اتحاد خیلی طولانیه و نباید بیش از 4 کارکتر باشه"_s);
    if (notice < 50)
        return refuse(kShortNotice);
    if (notice > kNoticeLimit)
        return refuse(u"اطلاعیه اتحاد خیلی طولانیه و نباید بیش از 600 کارکتر باشه"_s);
    return false;
}

// Leaves the tag and the flag at their defaults. Create adds both, and Change sends the record as
// it is.
Classes::CreateAllianceData AllianceForm::Typed() const
{
    return {.AllianceName = m_name.Text(),
            .AllianceNotice = m_notice.Text(),
            .AllianceJoinType = m_joinType,
            .RequiredTrophy = QString::number(m_requiredTrophy)};
}

// IsBusy covers the running task as well as the request it leaves pending, so a second press
// cannot start a second order.
void AllianceForm::Submit()
{
    if (!IsOpen() || IsBusy())
        return;
    m_submitting.Start(m_creating ? Create() : Change());
}

Task<> AllianceForm::Create()
{
    // Both are references into the player's data, which an update may change, so nothing reads
    // them after the co_await at the end.
    const Classes::User& user = m_services.player.u();
    const Classes::AllianceConfigs& rules = m_services.player.GameConfig().AllianceRq;
    // Comes before the text checks: no correction of the text would help a player below the level,
    // so the form closes instead of staying open for another try.
    if (user.Level.Level < rules.RqLvCreateAlliance) {
        m_services.toasts.AddToast(Warning, LevelNeeded(rules.RqLvCreateAlliance));
        Dismiss(true);
        co_return;
    }
    if (Refuses(true))
        co_return;
    // Asked only once the text has passed, and the form stays open.
    if (!user.Alliance.AllianceId.isEmpty()) {
        m_services.toasts.AddToast(LowLevelError, u"شما عضو یک اتحاد هستی و نمی تونی اتحاد دیگه ای بسازی!"_s);
        co_return;
    }
    Classes::CreateAllianceData data = Typed();
    data.AllianceTag = m_tag.Text();
    // Only the badge is the player's choice; the flag and its colour are the same for every
    // alliance founded here.
    data.AllianceFlag = {.Flag = u"Default"_s, .FlagColor = u"#ffffff"_s, .Badge = m_badge.NameEn};
    const Markup price = Markup::StringFont(rules.CurrencyCreateAlliance, Markup::Fonts::AlataRegular, u"#F4D487"_s);
    // The price charged and the price named in the question both come from CurrencyCreateAlliance.
    // The order keeps the address of m_request, which works because that is a member and not a
    // local of this coroutine.
    PurchaseOrder order{.currency = Words::Currency::Gem,
                        .price = rules.CurrencyCreateAlliance,
                        .confirmation = ErrorPopup::Request{.title = u"تاییدیه ایجاد اتحاد"_s,
                                                            .details = u"آیا از پرداخت "_s + price +
                                                                       u" الماس ، بابت ایجاد اتحاد اطمینان دارید؟"_s,
                                                            .btnTitle = u"تایید"_s},
                        .hold = &m_request,
                        .overlay = false,
                        .method = u"CreateNewAlliance"_s,
                        .arguments = {m_services.connection.PersonalJson(data)}};
    co_await m_purchase.Buy(std::move(order));
}

// Refuses is told to skip the tag, which is not part of this request.
Task<> AllianceForm::Change()
{
    if (Refuses(false))
        co_return;
    const Classes::CreateAllianceData data = Typed();
    const Classes::AllianceConfigs& rules = m_services.player.GameConfig().AllianceRq;
    // Starts without a currency, price or question. Only the branch for a new name adds them, so a
    // change of the notice or the trophies alone goes out as a free order.
    PurchaseOrder order{.method = u"ChangeAllianceData"_s, .arguments = {m_services.connection.PersonalJson(data)}};
    order.hold = &m_request;
    // Only a new name is paid for, and asked about.
    if (data.AllianceName != m_services.player.MyAlliance().Name) {
        const Markup price =
            Markup::StringFont(rules.CurrencyChangeAllianceName, Markup::Fonts::AlataRegular, u"#F4D487"_s);
        order.currency = Words::Currency::Gem;
        order.price = rules.CurrencyChangeAllianceName;
        order.confirmation = ErrorPopup::Request{.title = u"تاییدیه ویرایش اطلاعات"_s,
                                                 .details = u"آیا از پرداخت "_s + price +
                                                            u" الماس ، بابت تغییر اسم اتحاد اطمینان دارید؟"_s,
                                                 .btnTitle = u"تایید"_s};
    } else {
        m_services.sounds.PlaySound(DataSound::ButtonClick);
    }
    co_await m_purchase.Buy(std::move(order));
}

// Reads the name for the toast straight from the entry, which still holds it because closing does
// not clear the fields; the next opening does.
void AllianceForm::CallBackCreate(const Classes::CallBackResult& result)
{
    if (IsSuccessful(result)) {
        m_purchase.CountPaid(Words::Currency::Gem, 3s);
        m_services.toasts.AddToast(Successful, u"اتحاد "_s + Markup::Plain(m_name.Text()) + u" با موفقیت ایجاد شد"_s,
                                   2);
        Dismiss(true);
        return;
    }
    // The server judges gems and level for itself, so both can be refused here although Create
    // checked the level. Too few gems leaves the form open behind the shop offer, while too low a
    // level closes it.
    const auto word = Words::Of<Answers::AllianceCreate>(result.Data);
    if (word == Answers::AllianceCreate::GemLow) {
        m_purchase.OfferShop(Words::Currency::Gem);
    } else if (word == Answers::AllianceCreate::RequiredLevel) {
        m_services.toasts.AddToast(Warning, LevelNeeded(m_services.player.GameConfig().AllianceRq.RqLvCreateAlliance));
        Dismiss(true);
    } else {
        // The form stays open with its text, so that a taken name or a short notice can be mended
        // and sent again.
        CreateRefusals().Show(m_services.toasts, result.Data);
    }
}

void AllianceForm::CallBackChangeData(const Classes::CallBackResult& result)
{
    if (IsSuccessful(result)) {
        // Closes directly and not through Dismiss, since this answer belongs to the settings mode
        // only.
        CloseFullScreen(true);
        // On success, Data that is not empty means a paid rename. It is reduced to a bool here
        // because result is only a reference and the task outlives this call. The wait runs in
        // m_applied and not in m_submitting, so it does not keep the form busy.
        m_applied.Restart(TellApplied(!result.Data.isEmpty()));
        return;
    }
    if (Words::Of<Answers::AllianceChange>(result.Data) == Answers::AllianceChange::GemLow) {
        m_purchase.OfferShop(Words::Currency::Gem);
        return;
    }
    // The form stays, to be corrected and sent again.
    ChangeDataRefusals().Show(m_services.toasts, result.Data);
}

Task<> AllianceForm::TellApplied(bool paid)
{
    // Once the form has gone, so that the news is read on the alliance's own screen.
    co_await m_services.clock.Wait(1s);
    m_services.toasts.AddToast(Successful, u"تغییرات جدید اعمال شد"_s);
    if (paid)
        m_purchase.CountPaid(Words::Currency::Gem, 3s);
}

// The form stays open whatever the answer. A success whose Data is "Gem" is counted in gems, and
// anything else, even a word that cannot be read, in coins.
void AllianceForm::CallBackChangeBadge(const Classes::CallBackResult& result)
{
    if (IsSuccessful(result)) {
        m_services.toasts.AddToast(Successful, u"نشان اتحاد با موفقیت تغییر کرد"_s);
        // Its Data names what it was paid in: gems, or else coins.
        m_purchase.CountPaid(Words::Of<Words::Currency>(result.Data) == Words::Currency::Gem ? Words::Currency::Gem
                                                                                             : Words::Currency::Coin,
                             3s);
        return;
    }
    const auto word = Words::Of<Answers::AllianceBadge>(result.Data);
    // Both words lead to the shop, each to the currency that ran short, and so never reach the
    // table.
    if (word == Answers::AllianceBadge::GemLow || word == Answers::AllianceBadge::CoinLow) {
        m_purchase.OfferShop(word == Answers::AllianceBadge::GemLow ? Words::Currency::Gem : Words::Currency::Coin);
        return;
    }
    BadgeRefusals().Show(m_services.toasts, result.Data);
}
