/*
 * Draws the treasure shelf from the player's account and the clock, and turns a tap on a space
 * into a "TreasureWork" request. Tap reads the space's state and picks a Work, Send wraps it in an
 * order for Purchase, and the reply reaches OnAnswer through the router. A result table there
 * supplies the toast and an Effect, which decides what follows: counting gems, offering the shop
 * or running Collect. The changed signal tells the view to read the properties again, and Tick
 * sends it once a second. The order of the Work values ties WorkWords, Send and OnAnswer together.
 */
#include "menu/treasures/PanelTreasure.h"
#include "menu/shell/Purchase.h"

#include "audio/DataSound.h"
#include "core/Await.h"
#include "core/Clock.h"
#include "menu/shell/UIController.h"
#include "platform/Platform.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/ResultTable.h"
#include "ui/feedback/ToastController.h"
#include "ui/rewards/ClaimableRewards.h"
#include "wire/Answers.h"
#include "wire/Json.h"
#include "wire/Message.h"
#include "wire/WireError.h"

#include <QPointer>

using Toast = ToastController::Type;
using SpaceState = TreasureSlots::State;

namespace {

const QString kTrouble = u"مشکلی به وجود اومده... چند لحظه بعد دوباره تلاش کنید"_s;
const QString kOtherOpening = u"صندوق دیگری در حال باز شدن است"_s;
const QString kNoChest = u"صندوقی در این جایگاه نیست"_s;
const QString kLowLevel = u"سطح شما برای استفاده از این جایگاه کافی نیست"_s;
constexpr int kToastSeconds = 2;

/// What an answer does besides its toast and the redraw that every answer brings.
enum class Effect { None, GemsPaid, GemsShort, Opened };

using Table = ResultTable<Effect>;

// The four row functions share one shape: a result word goes in, and toast type, text, seconds and
// Effect come out. Unknown leaves the switch and gives a default row. With no default label, a
// compiler that warns about switches can point out a newly added word.
Table::Row TimerRow(Answers::TreasureTimer word)
{
    using enum Answers::TreasureTimer;
    switch (word) {
    case TreasureTimerStarted:
        return {Toast::Successful, {}, kToastSeconds, Effect::None};
    case AlreadyStarted:
        return {Toast::Warning, u"صندوق در حال باز شدن است"_s, kToastSeconds, Effect::None};
    case EmptySpace:
        return {Toast::Warning, u"هیچ صندوقی در این جایگاه نیست"_s, kToastSeconds, Effect::None};
    case TreasureUnderUnlocking:
        return {Toast::Warning, kOtherOpening, kToastSeconds, Effect::None};
    case LowLevel:
        return {Toast::Warning, kLowLevel, kToastSeconds, Effect::None};
    case Error:
        return {Toast::LowLevelError, kTrouble, kToastSeconds, Effect::None};
    case Unknown:
        break;
    }
    return {};
}

// Successful gives GemsPaid whatever the opening was paid with; OnAnswer looks into the reply's
// Data2 before it counts any gems.
Table::Row QuickOpenRow(Answers::TreasureQuickOpen word)
{
    using enum Answers::TreasureQuickOpen;
    switch (word) {
    case Successful:
        return {Toast::Successful, u"قفل صندوق باز شد"_s, kToastSeconds, Effect::GemsPaid};
    case GemLow:
        return {Toast::Warning, {}, kToastSeconds, Effect::GemsShort};
    case NotStarted:
        return {Toast::Warning, u"صندوق باید در حال باز شدن باشد"_s, kToastSeconds, Effect::None};
    case EmptySpace:
        return {Toast::LowLevelError, kNoChest, kToastSeconds, Effect::None};
    case Error:
        return {Toast::LowLevelError, kTrouble, kToastSeconds, Effect::None};
    case Unknown:
        break;
    }
    return {};
}

// RewardsCollecting is the one word here that leads to Opened, and so to the reading of rewards in
// OnAnswer.
Table::Row CollectRow(Answers::TreasureCollect word)
{
    using enum Answers::TreasureCollect;
    switch (word) {
    case RewardsCollecting:
        return {Toast::Successful, {}, kToastSeconds, Effect::Opened};
    case NotUnlockedTreasure:
        return {Toast::Warning, u"هنوز قفل صندوق باز نشده"_s, kToastSeconds, Effect::None};
    case EmptySpace:
        return {Toast::LowLevelError, kNoChest, kToastSeconds, Effect::None};
    case Error:
        return {Toast::LowLevelError, kTrouble, kToastSeconds, Effect::None};
    case Unknown:
        break;
    }
    return {};
}

// GemLow has no text of its own here; its GemsShort makes OnAnswer offer the shop while the panel
// is open.
Table::Row SpaceUnlockRow(Answers::TreasureSpaceUnlock word)
{
    using enum Answers::TreasureSpaceUnlock;
    switch (word) {
    case Successful:
        return {Toast::Successful, u"قفل جایگاه صندوق باز شد"_s, kToastSeconds, Effect::GemsPaid};
    case GemLow:
        return {Toast::Warning, {}, kToastSeconds, Effect::GemsShort};
    case AlreadyOpen:
        return {Toast::Warning, u"این جایگاه باز است"_s, kToastSeconds, Effect::None};
    case LowLevel:
        return {Toast::Warning, kLowLevel, kToastSeconds, Effect::None};
    case Error:
        return {Toast::LowLevelError, kTrouble, kToastSeconds, Effect::None};
    case Unknown:
        break;
    }
    return {};
}

const Table& TableOf(PanelTreasure::Work work)
{
    using Work = PanelTreasure::Work;
    // Built on the first call and alive until the program ends, so the returned reference stays
    // valid.
    static const Table timerStart{&TimerRow, &Table::Silent};
    static const Table quickOpen{&QuickOpenRow, &Table::Silent};
    static const Table rewardsCollect{&CollectRow, &Table::Silent};
    static const Table spaceUnlock{&SpaceUnlockRow, &Table::Silent};
    switch (work) {
    case Work::TimerStart:
        return timerStart;
    case Work::QuickOpen:
        return quickOpen;
    case Work::RewardsCollect:
        return rewardsCollect;
    case Work::SpaceUnlock:
        break;
    }
    return spaceUnlock;
}

// Indexed by int(Work) when sending and searched to get the Work back from a reply, so the words
// must stand in the order of the enum: "TreasureQuickOpen" is at 1 because Work::QuickOpen is 1.
const QStringList& WorkWords()
{
    static const QStringList words{u"TreasureTimerStart"_s, u"TreasureQuickOpen"_s, u"TreasureRewardsCollect"_s,
                                   u"TreasureSpaceUnlock"_s};
    return words;
}

QString StateName(SpaceState state)
{
    switch (state) {
    case SpaceState::Locked:
        return u"locked"_s;
    case SpaceState::Empty:
        return u"empty"_s;
    case SpaceState::Waiting:
        return u"waiting"_s;
    case SpaceState::Opening:
        return u"opening"_s;
    case SpaceState::Ready:
        break;
    }
    return u"ready"_s;
}

// The default look of 0 equals Normal in the enum below, so a face given only a text is drawn as
// normal.
QVariantMap Face(const QString& text, const QString& price = {}, const QString& currency = {}, int look = 0)
{
    return {{u"text"_s, text}, {u"price"_s, price}, {u"currency"_s, currency}, {u"look"_s, look}};
}

/// In the order of `PriceButton.Look`.
enum Look { Normal, Disabled, LowCurrency };

// "GoldenTreasure" becomes "GoldenKey". The copy is needed because replace() changes the string it
// is called on; a name without "Treasure" comes back as it was.
QString KeyIcon(const QString& treasure)
{
    return QString(treasure).replace(u"Treasure"_s, u"Key"_s);
}

} // namespace

PanelTreasure::PanelTreasure(UIController& hub, Purchase& purchase, ClaimableRewards& rewards)
    : PanelManager(hub.services.layers, ViewAt(u"menu/treasures/TreasureView.qml"))
    , m_hub(hub)
    , m_services(hub.services)
    , m_purchase(purchase)
    , m_rewards(rewards)
    , m_request(hub.services, {u"TreasureWork"_s})
{
    DismissGrowing();
    hub.Register(
        MenuScreen::Treasures, [this] { OpenPanel(); }, this);
    // A pending request is part of IsBusy, and the slots and key counts come from the account, so
    // both signals are passed on as changed, which notifies the view of all of them.
    connect(&m_request, &PendingRequest::pendingChanged, this, &PanelTreasure::changed);
    connect(&m_services.player, &PlayerInfo::accountChanged, this, &PanelTreasure::changed);
    // Dropping m_collecting matters because IsBusy counts it: a chest left over from a closed
    // panel would go on blocking taps.
    connect(this, &Layer::closed, this, [this] {
        m_flows.Clear();
        m_collecting.reset();
        m_services.platform.LogEvent(u"treasure_panel"_s, {{u"type"_s, u"close"_s}});
    });
    // Field 0 holds the kind of answer and field 2 its result. The name is the same one that Send
    // puts into the order and that m_request is built with.
    m_services.router.On("TreasureWork", *this, [this](const Message& message) {
        OnAnswer(message.Personal(0), message.Personal<Classes::CallBackResult>(2));
    });
}

PanelTreasure::~PanelTreasure()
{
    // Runs in this body, while the panel's own fields still exist; they are destroyed only after
    // it returns.
    Retire();
}

void PanelTreasure::OpenPanel()
{
    // Without this return a second call would start a second Tick, and the hammer would advance
    // twice a second.
    if (IsOpen())
        return;
    // The hammer begins a new cycle, but m_strikes is left alone: it only ever grows.
    m_hammerSecond = -1;
    m_hammerDown = false;
    Open();
    m_services.platform.LogEvent(u"treasure_panel"_s, {{u"type"_s, u"open"_s}});
    WhileShown().Start(Tick());
    emit changed();
}

Task<> PanelTreasure::Tick()
{
    // Timers and prices are read off the clock, so a redraw a second keeps them true.
    for (;;) {
        co_await m_services.clock.Wait(1s);
        const QDateTime now = m_services.clock.Now();
        if (TreasureSlots::AnyOpening(m_services.player.u().TreasuresSpace, now)) {
            // From -1 the first tick gives 0, the second of rest. Seconds 1, 3 and 5 swing down,
            // 2, 4 and 6 each count a blow, and after 6 the remainder returns to 0. Since 0 is
            // even too, the test below must also ask for more than 0.
            m_hammerSecond = (m_hammerSecond + 1) % kHammerCycleSeconds;
            m_hammerDown = m_hammerSecond % 2 == 1;
            // The blow lands as the swing ends.
            if (m_hammerSecond > 0 && m_hammerSecond % 2 == 0) {
                ++m_strikes;
                m_services.sounds.PlaySound(DataSound::TreasureLockBreaking);
            }
        } else {
            // Back to -1, so that the next lock to break starts with its second of rest.
            m_hammerSecond = -1;
            m_hammerDown = false;
        }
        emit changed();
    }
}

QVariantList PanelTreasure::Slots() const
{
    const Classes::User& u = m_services.player.u();
    const QDateTime now = m_services.clock.Now();
    // The account may hold fewer records than the level allows: at level 12 three spaces are due,
    // but with two records only two are drawn, which keeps at() within the list.
    const int shown = std::min<int>(TreasureSlots::ShownCount(u.Level.Level), u.TreasuresSpace.size());
    QVariantList list;
    for (int index = 0; index < shown; ++index) {
        const Classes::TreasuresSpace& space = u.TreasuresSpace.at(index);
        // The account may already show this space as empty while its chest still opens on screen,
        // so the kept copy is drawn in its place.
        list.append(m_collecting && m_collecting->Space == space.Space ? Slot(*m_collecting, now) : Slot(space, now));
    }
    return list;
}

QVariantMap PanelTreasure::Slot(const Classes::TreasuresSpace& space, const QDateTime& now) const
{
    const SpaceState state = TreasureSlots::StateOf(space, now);
    const bool collecting = m_collecting && m_collecting->Space == space.Space;
    const auto& kinds = m_services.player.TreasureList();
    // A chest name missing from the list gives kinds.end(), so each use of kind below has to test
    // for it first.
    const auto kind = std::ranges::find(kinds, space.Treasure, &Classes::Treasures::NameEn);

    // Collecting outranks the state: the animation then follows m_opened, and the button is blank.
    // A Boost of 20 reads "-20%", shown only while the lock is breaking.
    QVariantMap slot{
        {u"space"_s, space.Space},
        {u"state"_s, StateName(state)},
        {u"chest"_s, state == SpaceState::Locked || state == SpaceState::Empty ? QString() : space.Treasure},
        {u"name"_s, kind == kinds.end() ? QString() : kind->NameFa},
        {u"boost"_s, state == SpaceState::Opening && space.Boost >= 1 ? u"-%1%"_s.arg(space.Boost) : QString()},
        {u"animation"_s, collecting                     ? (m_opened ? u"open"_s : u"opening"_s)
                         : state == SpaceState::Opening ? u"breaking"_s
                                                        : u"rest"_s},
        {u"timer"_s, QVariant::fromValue(Markup())},
        {u"status"_s, QString()},
        {u"button"_s, collecting ? Face({}) : Button(space, state, now)}};
    switch (state) {
    case SpaceState::Locked:
        slot[u"status"_s] = u"جایگاه قفل"_s;
        break;
    case SpaceState::Empty:
        break;
    case SpaceState::Waiting: {
        slot[u"status"_s] = u"قفل"_s;
        // No timer runs yet, so this is the full time the kind needs; a kind that is not listed
        // shows 0.
        const int hours = kind == kinds.end() ? 0 : kind->RequiredTime;
        slot[u"timer"_s] = QVariant::fromValue(Markup::StringFont(hours, Markup::Fonts::AlataRegular) + u" ساعت"_s);
        break;
    }
    case SpaceState::Opening: {
        slot[u"status"_s] = u"در حال شکستن قفل"_s;
        // StateOf reports Opening only for a readable end that lies after now, so the date is
        // valid and the difference is not negative.
        const auto left = std::chrono::seconds(now.secsTo(TreasureSlots::ReadyAt(space)));
        slot[u"timer"_s] = QVariant::fromValue(TreasureSlots::TimeLeft(left));
        break;
    }
    case SpaceState::Ready:
        slot[u"status"_s] = u"باز شده"_s;
        break;
    }
    return slot;
}

// Tap decides from the same state, key count and price, so a change to what is offered here has to
// be made there as well.
QVariantMap PanelTreasure::Button(const Classes::TreasuresSpace& space, SpaceState state, const QDateTime& now) const
{
    const Classes::User& u = m_services.player.u();
    switch (state) {
    // LowCurrency changes only the look: Tap does not check the balance and still sends the order.
    case SpaceState::Locked:
        return Face(u"باز کردن قفل جایگاه"_s, QString::number(space.UnlockPrice), u"Gem"_s,
                    Purchase::CanPay(u, Words::Currency::Gem, space.UnlockPrice) ? Normal : LowCurrency);
    case SpaceState::Empty:
        return {};
    case SpaceState::Waiting:
        if (TreasureSlots::AnyOpening(u.TreasuresSpace, now))
            return Face(u"غیر فعال"_s, {}, {}, Disabled);
        return Face(u"باز کردن صندوق"_s);
    case SpaceState::Opening: {
        // One key is enough and goes before gems, so the gem price is not even worked out when a
        // key is held.
        if (TreasureSlots::KeysFor(u.Keys, space.Treasure) > 0)
            return Face(u"همین الان بازش کن"_s, u"1"_s, KeyIcon(space.Treasure));
        // With 90 minutes left this asks 45 gems; the price falls as Tick redraws the slot.
        const int price =
            TreasureSlots::QuickOpenPrice(std::chrono::milliseconds(now.msecsTo(TreasureSlots::ReadyAt(space))));
        return Face(u"همین الان بازش کن"_s, QString::number(price), u"Gem"_s,
                    Purchase::CanPay(u, Words::Currency::Gem, price) ? Normal : LowCurrency);
    }
    case SpaceState::Ready:
        break;
    }
    return Face(u"دریافت جوایز"_s);
}

StatusBar* PanelTreasure::Status() const
{
    return &m_hub.Status();
}

int PanelTreasure::GoldenKeys() const
{
    return m_services.player.u().Keys.GoldenKeys;
}

int PanelTreasure::SilverKeys() const
{
    return m_services.player.u().Keys.SilverKeys;
}

int PanelTreasure::BronzeKeys() const
{
    return m_services.player.u().Keys.BronzeKeys;
}

void PanelTreasure::Tap(int spaceNumber)
{
    const Classes::User& u = m_services.player.u();
    // The number is the record's Space value, not its position in the list, hence the search. An
    // unknown number or a closed panel does nothing.
    const auto space = std::ranges::find(u.TreasuresSpace, spaceNumber, &Classes::TreasuresSpace::Space);
    if (!IsOpen() || space == u.TreasuresSpace.end())
        return;
    // One reading of the clock serves both state and price, so a chest found Opening still has
    // time left when it is priced.
    const QDateTime now = m_services.clock.Now();
    const SpaceState state = TreasureSlots::StateOf(*space, now);
    // A dead button only says why; it needs no lock.
    if (state == SpaceState::Waiting && TreasureSlots::AnyOpening(u.TreasuresSpace, now)) {
        m_services.toasts.AddToast(Toast::Warning, kOtherOpening, kToastSeconds);
        return;
    }
    // Busy covers a pending request and a running Collect, so a second tap cannot send another
    // request meanwhile. Empty is dropped here; its case below only completes the switch.
    if (IsBusy() || state == SpaceState::Empty)
        return;
    switch (state) {
    case SpaceState::Locked:
        return Send(Work::SpaceUnlock, space->Space, space->UnlockPrice);
    case SpaceState::Waiting:
        return Send(Work::TimerStart, space->Space);
    case SpaceState::Opening: {
        const int price =
            TreasureSlots::QuickOpenPrice(std::chrono::milliseconds(now.msecsTo(TreasureSlots::ReadyAt(*space))));
        // A key of its kind opens it for nothing.
        return Send(Work::QuickOpen, space->Space, TreasureSlots::KeysFor(u.Keys, space->Treasure) > 0 ? 0 : price);
    }
    case SpaceState::Ready:
        return Send(Work::RewardsCollect, space->Space);
    case SpaceState::Empty:
        return;
    }
}

void PanelTreasure::Send(Work work, int space, int gems)
{
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    // A quick opening of space 3 becomes ["TreasureQuickOpen", "3"]. The price is not among these
    // words; it travels only in the order.
    const QStringList request{WorkWords().at(int(work)), QString::number(space)};
    // Timer starts, collections and openings by key pass 0 gems and still go through Purchase, so
    // all work takes one route. The order holds m_request, whose pending state IsBusy reads.
    PurchaseOrder order{.currency = Words::Currency::Gem,
                        .price = gems,
                        .afterShop = [this] { CloseFullScreen(true); },
                        .hold = &m_request,
                        .overlay = false,
                        .method = u"TreasureWork"_s,
                        .arguments = {m_services.connection.PersonalJson(request)}};
    // Only buying a space asks first, naming its price; an opening with gems goes out without a
    // question.
    if (work == Work::SpaceUnlock) {
        const Markup details =
            u"مقدار "_s + Markup::StringFont(gems, Markup::Fonts::AlataRegular) +
            u" الماس بابت بازکردن قفل جایگاه صندوق از شما کسر خواهد شد، در صورت تایید کلید زیر را لمس کنید"_s;
        order.confirmation =
            ErrorPopup::Request{.title = u"بازکردن قفل جایگاه"_s, .details = details, .btnTitle = u"تایید"_s};
    }
    WhileShown().Start(m_purchase.Buy(std::move(order)));
}

void PanelTreasure::OnAnswer(const QString& kind, const Classes::CallBackResult& result)
{
    // "ResultTreasureQuickOpen" loses its six-letter prefix, and index 1 is Work::QuickOpen.
    // Another prefix or an unlisted word gives -1, which must be dropped before the cast to Work.
    const int work = kind.startsWith(u"Result") ? int(WorkWords().indexOf(kind.mid(6))) : -1;
    if (work < 0)
        return;
    const Effect effect = TableOf(Work(work)).Show(m_services.toasts, result.Result);
    switch (effect) {
    case Effect::None:
        break;
    // Only a quick opening can be paid with a key, so "Key" in Data2 is looked for in that case
    // alone.
    case Effect::GemsPaid:
        // Keys are counted on this panel; gems on the bar.
        if (!(Work(work) == Work::QuickOpen && result.Data2.contains(u"Key")))
            m_purchase.CountPaid(Words::Currency::Gem, 2s);
        break;
    // The answer may arrive after the panel has closed; the shop is then not offered.
    case Effect::GemsShort:
        m_purchase.CountPaid(Words::Currency::Gem, 1s);
        if (IsOpen())
            m_purchase.OfferShop(Words::Currency::Gem, [this] { CloseFullScreen(true); });
        break;
    case Effect::Opened: {
        QList<Classes::OverallRewards> rewards;
        try {
            // If reading throws, the assignment never happens and the list stays empty, which the
            // steps below accept.
            rewards = Json::Read<QList<Classes::OverallRewards>>(result.Data2);
        } catch (const WireError&) {
            // The account holds them already; only the popup goes without.
        }
        // The record from before the answer still names the chest that was in the space, which
        // Collect needs for drawing it.
        const Classes::User& before = m_services.player.PreviousAccount();
        const int number = result.Data.toInt();
        // With the panel closed, or no filled record for this number, there is nothing to animate,
        // and the rewards are shown at once.
        const auto chest = std::ranges::find(before.TreasuresSpace, number, &Classes::TreasuresSpace::Space);
        if (IsOpen() && chest != before.TreasuresSpace.end() && !chest->IsEmpty)
            WhileShown().Start(Collect(*chest, std::move(rewards)));
        else if (!rewards.isEmpty())
            m_rewards.ShowRewards(rewards);
        break;
    }
    }
    emit changed();
}

// Both parameters are taken by value, so the coroutine keeps its own copies across the waits even
// if the account is replaced meanwhile.
Task<> PanelTreasure::Collect(Classes::TreasuresSpace chest, QList<Classes::OverallRewards> rewards)
{
    m_collecting = chest;
    m_opened = false;
    emit changed();
    // The guard also runs when the coroutine is destroyed during a wait, so the panel cannot stay
    // busy with this chest.
    auto done = qScopeGuard([this] {
        m_collecting.reset();
        emit changed();
    });
    m_services.sounds.PlaySound(DataSound::TreasureOpening);
    // 1500 - 500 = 1000 ms as "opening", then 500 ms as "open". A longer kOpening stretches only
    // the first part.
    co_await m_services.clock.Wait(kOpening - 500ms);
    m_opened = true;
    emit changed();
    m_services.sounds.PlaySound(DataSound::TreasureOpened);
    co_await m_services.clock.Wait(500ms);
    if (!rewards.isEmpty()) {
        // The guard's work is done by hand here, so that the slot is released and redrawn before
        // the popup comes rather than after it. Without rewards the guard does it at the end.
        done.dismiss();
        m_collecting.reset();
        emit changed();
        m_rewards.ShowRewards(rewards);
    }
}
