/*
 * Shows one champion and lets the player buy, activate or upgrade it. ShowCharacterView picks the
 * champion, loads the stage and opens the panel; BtnStatus sets the button from the current offer;
 * a tap goes through Request, and the answer comes back to one of three result handlers, which set
 * the button again. m_locked keeps the panel from closing or reopening during opening, closing and
 * the bar movement, so each of those must end by clearing it. m_level is the level shown, which
 * can trail the account's while the bars move. ReleaseStage resets the panel once it has closed.
 */
#include "menu/champions/CharacterSaleController.h"

#include "audio/Audio.h"
#include "audio/ChampionVoice.h"
#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Literals.h"
#include "core/Random.h"
#include "menu/shell/Purchase.h"
#include "menu/shell/UIController.h"
#include "menu/statusbar/StatusBar.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/WaitingController.h"
#include "wire/Answers.h"
#include "wire/Message.h"

using Toast = ToastController::Type;
using Answer = Purchase::Answer;

namespace {

const QString kWait = u"لطفا منتظر بمانید"_s;
// Used both for the server's refusal and for the button that is disabled before anything is sent.
const QString kFewCards = u"کارت های شما کافی نیست"_s;

Purchase::Table::Row ActivateRow(Answers::ChampionActivate word)
{
    using enum Answers::ChampionActivate;
    switch (word) {
    case Successful:
    case CoinLow:
    case GemLow:
        return Purchase::PaidRow(word);
    case ChampionIsNotCollected:
        // The text is left empty because ActivateChampionResult adds its own toast with the
        // champion's name when it sees Refused.
        return {Toast::LowLevelError, {}, 4, Answer::Refused};
    case x02AC_EUU:
    case x01AC_ECNF:
        return Purchase::Table::SupportRow(Words::Text(word));
    case Unknown:
        break;
    }
    return {};
}

Purchase::Table::Row BuyRow(Answers::ChampionBuy word)
{
    using enum Answers::ChampionBuy;
    switch (word) {
    case Successful:
    case CoinLow:
    case GemLow:
        return Purchase::PaidRow(word);
    case x01BC_EUNF:
    case x02BC_ECNF:
    case x03BC_EUU:
        return Purchase::Table::SupportRow(Words::Text(word));
    case Unknown:
        break;
    }
    return {};
}

Purchase::Table::Row UpgradeRow(Answers::ChampionUpgrade word)
{
    using enum Answers::ChampionUpgrade;
    switch (word) {
    case Successful:
    case CoinLow:
    case GemLow:
        return Purchase::PaidRow(word);
    case CardLow:
        // With None the player gets this toast and nothing else: the answer counts neither as done
        // nor as a lack of money.
        return {Toast::LowLevelError, kFewCards, 4, Answer::None};
    case x01UC_EUUC:
    case x02UC_EUUG:
    case x03UC_EC:
    case x04UC_CNF:
        return Purchase::Table::SupportRow(Words::Text(word));
    case Unknown:
        break;
    }
    return {};
}

struct BarLook
{
    QString title;
    QString icon;
};

// One entry for each stat bar, in the order of ChampionRules::Bars. Bars() uses the same index for
// both, so a change of order or count must be made in both places.
const BarLook kBarLooks[] = {{u"تم‌ها"_s, u"tie"_s},
                             {u"ری‌اکشن‌ها"_s, u"high-five"_s},
                             {u"چالش"_s, u"crossed-swords"_s},
                             {u"سرعت صندوق"_s, u"locked-chest"_s},
                             {u"بازیابی انرژی"_s, u"hourglass"_s}};

} // namespace

CharacterSaleController::CharacterSaleController(UIController& hub, Purchase& purchase, ChampionCache& cache)
    : PanelManager(hub.services.layers, ViewAt(u"menu/champions/CharacterSaleView.qml"))
    , m_hub(hub)
    , m_purchase(purchase)
    , m_services(hub.services)
    , m_stage(cache, hub.services.clock, hub.services.sounds)
    , m_button(hub.services.toasts)
    , m_request(hub.services, {u"ResultActivateChampion"_s, u"ResultBuyChampion"_s, u"ResultUpgradeChampion"_s})
{
    Purchase::Init(m_button);
    connect(&m_request, &PendingRequest::pendingChanged, this, &CharacterSaleController::changed);
    // No result handler runs for a request that is given up, so the button and the lock are
    // restored here.
    connect(&m_request, &PendingRequest::abandoned, this, [this] {
        BtnStatus();
        Unlock();
    });
    connect(&m_services.player, &PlayerInfo::accountChanged, this, &CharacterSaleController::changed);
    // The cleanup hangs on the closed signal and not on ClosePanel, so it also follows a closing
    // that starts elsewhere.
    connect(this, &Layer::closed, this, &CharacterSaleController::ReleaseStage);

    Router& router = m_services.router;
    router.On("ResultActivateChampion", *this,
              [this](const Message& message) { ActivateChampionResult(message.Personal(0)); });
    router.On("ResultBuyChampion", *this, [this](const Message& message) { BuyChampionResult(message.Personal(0)); });
    router.On("ResultUpgradeChampion", *this,
              [this](const Message& message) { OnChampionUpgrade(message.Personal(0)); });
}

CharacterSaleController::~CharacterSaleController()
{
    Retire();
}

// Looks the champion up by name at each call and returns a pointer into the player's list, or
// null. Do not keep the pointer across a wait, since the list may have changed by then.
const Classes::Champions* CharacterSaleController::CatalogueEntry() const
{
    const QList<Classes::Champions>& all = m_services.player.ChampionsListConsideringSex();
    const auto found = std::ranges::find(all, m_champion, &Classes::Champions::NameEN);
    return m_champion.isEmpty() || found == all.end() ? nullptr : &*found;
}

// The account's record of the champion, found in the same way; null when the account has none. The
// rule about keeping the pointer holds here too.
const Classes::ChampionDetails* CharacterSaleController::Owned() const
{
    const QList<Classes::ChampionDetails>& all = m_services.player.u().Champions;
    const auto found = std::ranges::find(all, m_champion, &Classes::ChampionDetails::NameEN);
    return m_champion.isEmpty() || found == all.end() ? nullptr : &*found;
}

bool CharacterSaleController::ShowCharacterView(const QString& champion)
{
    if (IsShown() || m_locked)
        return false;
    // The name is set first because both lookups below search by m_champion. When either fails,
    // the previous name is put back and nothing else has changed.
    const QString previous = std::exchange(m_champion, champion);
    const Classes::Champions* entry = CatalogueEntry();
    const Classes::ChampionDetails* owned = Owned();
    if (!entry || !owned) {
        m_champion = previous;
        return false;
    }
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    // The waiting notice stays up until OpenPanel resets this handle.
    m_waiting = m_services.waiting.Hold(kWait);
    // A champion that wears nothing the catalogue knows stands in its first theme.
    const Classes::ChampThemeItem* worn = ChampionRules::WornTheme(*owned);
    // For an empty list, value(0) gives a default entry with an empty name, which then leads to
    // the "Default" theme below.
    activeThemeName = worn ? worn->Name : entry->Themes.value(0).NameEn;
    if (activeThemeName.isEmpty())
        activeThemeName = u"Default"_s;
    m_stage.Load(m_champion, activeThemeName);
    OpenPanel();
    return true;
}

void CharacterSaleController::OpenPanel()
{
    // Held until OpenAction runs, so the panel cannot be closed while it is still opening.
    m_locked = true;
    m_justBought = false;
    m_packageShown = false;
    m_heldTexts.clear();
    m_stage.SetZoneOn(true);
    // ShowCharacterView has checked that the record exists before coming here. The level must be
    // set before BtnStatus, which reads it to find the upgrade step.
    m_level = Owned()->Level;
    BtnStatus();
    m_waiting.reset();
    // Unlock has to come first: Greet may call ClosePanel, which does nothing while the panel is
    // locked.
    OpenAction = [this] {
        Unlock();
        Greet();
    };
    Open(true);
    emit changed();
}

void CharacterSaleController::Greet()
{
    const Classes::ChampionDetails* owned = Owned();
    if (!owned)
        return ClosePanel(false);
    if (owned->Status == Words::Ownership::Collected && owned->State == Words::InUse::Active) {
        // A champion in use asks for its upgrade when enough cards are there, and says hello
        // otherwise.
        if (IsUpgradeReady()) {
            Voice(u"NeedLevel"_s);
        } else {
            // A bundle may bring several greetings, of which one is picked at random; without any,
            // the plain "Hi" is played.
            const QStringList hellos = m_services.player.BundleGroup(m_champion).filter(u"Voice/Hi"_s);
            if (hellos.isEmpty())
                Voice(u"Hi"_s);
            else
                m_services.audio.champion.PlayChampionVoice(m_champion, m_services.random.Pick(hellos), true);
        }
        // Only a champion in use gets its package here. For the others m_packageShown stays false,
        // so OpenThemes and OpenReactions do nothing until the champion is activated.
        WhileShown().Start(ShowingPackage(false));
    } else if (owned->Status == Words::Ownership::Collected) {
        Voice(u"SelectMe"_s);
    } else if (owned->Status == Words::Ownership::UnLocked) {
        Voice(u"BuyMe"_s);
    } else {
        ClosePanel(false);
    }
}

// Sets the button from the catalogue and the account, and leaves it as it is when either record is
// missing. Call it after whatever changes the account or m_level.
void CharacterSaleController::BtnStatus()
{
    const Classes::Champions* entry = CatalogueEntry();
    const Classes::ChampionDetails* owned = Owned();
    if (!entry || !owned)
        return;
    const auto closeSilently = [this] { ClosePanel(true); };
    // The offer follows the account's level, while the step below follows the level shown.
    ChampionRules::Offer offer = ChampionRules::OfferOf(*entry, *owned);
    const std::optional<Classes::ChampionsLevelUpValues> step = ChampionRules::LevelStep(*entry, m_level);
    // The level shown may trail the account's while an upgrade's bars still move: without its step, the top.
    if (offer == ChampionRules::Offer::Upgrade && !step)
        offer = ChampionRules::Offer::TopLevel;
    switch (offer) {
    case ChampionRules::Offer::Hidden:
        if (owned->Status == Words::Ownership::Locked && IsOpen())
            ClosePanel(true);
        break;
    case ChampionRules::Offer::Buy:
        // The price is copied into the action, because the entry pointer may no longer be valid
        // when the player taps.
        m_purchase.Offer(
            m_button, u"خرید"_s, entry->ChampionCost, Words::Currency::Gem,
            [this, price = entry->ChampionCost] { Request(u"BuyChampion"_s, Words::Currency::Gem, price); },
            closeSilently);
        break;
    case ChampionRules::Offer::Upgrade: {
        const Words::Currency currency = ChampionRules::UpgradeCurrency(*step);
        // With 100 coins, a price of 200 and 3 of 10 cards, the purchase offer is set, so the lack
        // of coins comes up first. With 300 coins and the same cards, the button is disabled with
        // the message about cards.
        const int price = step->UpgradeCost;
        // The balance is judged before the cards.
        if (!Purchase::CanPay(m_services.player.u(), currency, price) || owned->Cards >= step->RequiredCard)
            m_purchase.Offer(
                m_button, u"ارتقای سطح"_s, price, currency,
                [this, currency, price] { Request(u"UpgradeChampion"_s, currency, price); }, closeSilently);
        else
            m_button.SetDisableButton(u"ارتقای سطح"_s, kFewCards, true, QString::number(price), Words::Text(currency));
        break;
    }
    case ChampionRules::Offer::TopLevel:
        m_button.SetDisableButton(u"حداکثر سطح"_s,
                                  u"قهرمان "_s + Markup::Plain(entry->NameFA) + u" به حداکثر سطح خود رسیده"_s);
        break;
    case ChampionRules::Offer::Activate:
        // Activation passes no currency or price.
        m_button.SetActiveButton([this] { Request(u"ActivateChampion"_s); }, u"فعال سازی"_s);
        break;
    }
    emit changed();
}

// Sends one of the three methods for the champion on show. Taps are dropped while the panel is
// busy or not open.
void CharacterSaleController::Request(const QString& method, Words::Currency currency, int price)
{
    if (IsBusy() || !IsOpen())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    PurchaseOrder order =
        PurchaseOrder::Held(m_request, method, {m_services.connection.Personal(m_champion)}, currency, price);
    // Leaving for the shop closes this panel silently.
    order.afterShop = [this] { ClosePanel(true); };
    // The screen takes no taps until the answer; nothing covers the champion meanwhile.
    order.overlay = false;
    WhileShown().Start(m_purchase.Buy(std::move(order)));
}

void CharacterSaleController::ActivateChampionResult(const QString& result)
{
    // Show both displays the row's toast and returns its answer, which decides the rest.
    const Answer answer = Purchase::TableOf<&ActivateRow>().Show(m_services.toasts, result);
    const QString name = NameFa();
    if (answer == Answer::Done) {
        // Choosing a champion gets the glow without the burst, which is kept for buying and
        // upgrading.
        Celebrate(false);
        m_services.toasts.AddToast(Toast::Successful, Markup::Plain(name) + u" انتخاب شد"_s, 4);
        Voice(u"Thanks"_s);
        // The champion is now in use, so its package is shown as Greet would have done at opening.
        if (IsShown())
            WhileShown().Start(ShowingPackage(false));
    } else if (answer == Answer::Refused) {
        m_services.toasts.AddToast(Toast::LowLevelError, u"هنوز "_s + Markup::Plain(name) + u" رو نخریدی!"_s, 4);
    }
    // Done for each result, failures included, so that the button fits the account again and the
    // panel can be closed.
    BtnStatus();
    Unlock();
}

void CharacterSaleController::BuyChampionResult(const QString& result)
{
    const Answer answer = Purchase::TableOf<&BuyRow>().Show(m_services.toasts, result);
    if (answer == Answer::Done) {
        // Bought, it starts at the level the account now gives it, and its cards count from there.
        if (const Classes::ChampionDetails* owned = Owned())
            m_level = owned->Level;
        m_justBought = true;
        m_services.sounds.PlaySound(DataSound::ChampionUpgrade);
        Celebrate(true);
        m_purchase.CountPaid(Words::Currency::Gem, 2s);
    } else if (const Words::Currency lacking = Purchase::ShortOf(answer); lacking != Words::Currency::Unknown) {
        // Started in m_flows, which ReleaseStage clears when the panel closes.
        m_flows.Start(m_purchase.AnswerShort(lacking, [this] { ClosePanel(true); }));
    }
    BtnStatus();
    Unlock();
}

void CharacterSaleController::OnChampionUpgrade(const QString& result)
{
    qDebug("OnChampionUpgrade %s", qUtf8Printable(result));
    const Answer answer = Purchase::TableOf<&UpgradeRow>().Show(m_services.toasts, result);
    const Classes::Champions* entry = CatalogueEntry();
    const Classes::ChampionDetails* owned = Owned();
    if (answer == Answer::Done && entry && owned) {
        // Stays set through the bar movement; StateSliderMove clears it at its end. That is why
        // this branch returns before the Unlock below.
        m_locked = true;
        m_justBought = false;
        if (IsShown())
            WhileShown().Start(ShowingPackage(true));
        // The account already has the new level, so the step that was paid for is the one below:
        // after a rise from 4 to 5, the step of level 4 tells the currency. Without such a step,
        // gems are assumed.
        const int paidLevel = owned->Level - 1;
        const std::optional<Classes::ChampionsLevelUpValues> paid = ChampionRules::LevelStep(*entry, paidLevel);
        m_services.sounds.PlaySound(DataSound::ChampionUpgrade);
        Celebrate(true);
        m_purchase.CountPaid(paid ? ChampionRules::UpgradeCurrency(*paid) : Words::Currency::Gem, 2s);
        m_flows.Start(StateSliderMove());
        emit refilled();
        BtnStatus();
        return;
    }
    if (const Words::Currency lacking = Purchase::ShortOf(answer); lacking != Words::Currency::Unknown)
        m_flows.Start(m_purchase.AnswerShort(lacking, [this] { ClosePanel(true); }));
    BtnStatus();
    Unlock();
}

// Moves the bars from the level shown to the account's level, keeping the old texts beside them
// until the movement is over.
Task<> CharacterSaleController::StateSliderMove()
{
    Voice(u"Thanks"_s);
    const Classes::Champions* entry = CatalogueEntry();
    const Classes::ChampionDetails* owned = Owned();
    if (!entry || !owned) {
        // OnChampionUpgrade has locked the panel, so this early way out must unlock it as well.
        Unlock();
        co_return;
    }
    const ChampionRules::Bars before = ChampionRules::StatBars(*entry, *owned, m_level);
    // The order is strict. The held texts are cleared first, since Bars() would otherwise return
    // them again, and Bars() is read before m_level rises, so that the texts are those of the old
    // level.
    m_heldTexts.clear();
    for (const QVariant& bar : Bars())
        m_heldTexts.append(bar.toMap().value(u"text"_s));
    m_level = owned->Level;
    const ChampionRules::Bars after = ChampionRules::StatBars(*entry, *owned, m_level);
    emit changed();
    // No sound when the new level changes none of the five bars.
    if (before != after)
        m_services.sounds.PlaySound(DataSound::SliderMove);
    co_await m_services.clock.Wait(kBarsMove);
    // Now Bars() gives fresh texts for the new level, and the button can offer the next step.
    m_heldTexts.clear();
    BtnStatus();
    Unlock();
}

// Announces the package, keeps it busy for a moment, then reports it as built. A refresh leaves
// m_packageShown as it was, so it does not by itself make themes and reactions available.
Task<> CharacterSaleController::ShowingPackage(bool isRefresh)
{
    m_packageBusy = true;
    emit changed();
    emit packageShowing(m_champion, activeThemeName);
    // The cards take a moment to lay out; the package takes no taps meanwhile.
    co_await m_services.clock.Wait(300ms);
    m_packageBusy = false;
    if (!isRefresh)
        m_packageShown = true;
    emit packageBuilt();
    emit changed();
}

void CharacterSaleController::ClosePanel(bool isSilence)
{
    // While locked, further calls do nothing, so a second tap cannot start a second closing.
    if (!IsOpen() || m_locked)
        return;
    // Nothing in this method clears the lock again; ReleaseStage does, once the panel has closed.
    m_locked = true;
    emit changed();
    WhileShown().Start([](CharacterSaleController* self, bool silence) -> Task<> {
        // The stage sweeps back while its zone is still on, and only then is the zone turned off
        // and the panel closed.
        co_await self->m_stage.SweepBack();
        self->m_stage.SetZoneOn(false);
        self->CloseFullScreenWithOutScale(silence);
    }(this, isSilence));
}

void CharacterSaleController::ReleaseStage()
{
    m_stage.Release();
    m_packageShown = false;
    m_locked = false;
    // A bar movement cut off here would not reach its own end, so the lock and the held texts are
    // reset in this method too.
    m_flows.Clear();
    m_heldTexts.clear();
    emit changed();
    // The home screen follows the champion and theme now in use.
    m_services.player.RefreshActiveChamp();
}

void CharacterSaleController::OpenThemes()
{
    // Themes open only once the package has been shown and is not being laid out. OpenReactions
    // keeps the same rule.
    if (IsBusy() || !m_packageShown || m_packageBusy)
        return;
    emit themesAsked();
}

void CharacterSaleController::OpenReactions()
{
    if (IsBusy() || !m_packageShown || m_packageBusy)
        return;
    emit reactionsAsked();
}

void CharacterSaleController::Celebrate(bool withBurst)
{
    // The counter rises before its signal, so a listener that reads it gets the new number.
    ++m_glows;
    emit glowed();
    if (withBurst) {
        ++m_bursts;
        emit burst();
    }
}

void CharacterSaleController::Voice(const QString& name)
{
    m_services.audio.champion.PlayChampionVoice(m_champion, name, false);
}

void CharacterSaleController::Unlock()
{
    m_locked = false;
    emit changed();
}

QString CharacterSaleController::NameFa() const
{
    const Classes::Champions* entry = CatalogueEntry();
    return entry ? entry->NameFA : QString();
}

QString CharacterSaleController::RankName() const
{
    const Classes::Champions* entry = CatalogueEntry();
    return entry ? ChampionRules::RankName(entry->Rank) : QString();
}

Words::ChampionRank CharacterSaleController::Rank() const
{
    // A champion without an entry and one of unknown rank both have an empty rank name and count
    // as Normal. A name that is not empty means the entry exists, so it can be read here.
    return RankName().isEmpty() ? Words::ChampionRank::Normal : CatalogueEntry()->Rank;
}

bool CharacterSaleController::IsCitizen() const
{
    const Classes::Champions* entry = CatalogueEntry();
    return entry && entry->Side == Words::Side::Citizen;
}

Markup CharacterSaleController::Story() const
{
    const Classes::Champions* entry = CatalogueEntry();
    return Markup::Plain(entry ? entry->Story : QString());
}

bool CharacterSaleController::IsCollected() const
{
    const Classes::ChampionDetails* owned = Owned();
    return owned && owned->Status == Words::Ownership::Collected;
}

int CharacterSaleController::Cards() const
{
    const Classes::ChampionDetails* owned = Owned();
    return owned ? owned->Cards : 0;
}

// The cards the next upgrade takes, counted from the level shown. Zero stands for nothing to
// collect: no champion, the top level, or no step in the catalogue.
int CharacterSaleController::CardsNeeded() const
{
    const Classes::Champions* entry = CatalogueEntry();
    const Classes::ChampionDetails* owned = Owned();
    if (!entry || !owned || m_level >= entry->MaxLevel)
        return 0;
    const std::optional<Classes::ChampionsLevelUpValues> step = ChampionRules::LevelStep(*entry, m_level);
    return step ? step->RequiredCard : 0;
}

QString CharacterSaleController::CardsText() const
{
    // At the top there is nothing left to collect: the bar is full and says nothing.
    if (CardsNeeded() <= 0)
        return {};
    // With 3 cards held and 10 required this reads "3/10". The first number may exceed the second,
    // as the cards held are not capped.
    return u"%1/%2"_s.arg(Cards()).arg(CardsNeeded());
}

bool CharacterSaleController::IsUpgradeReady() const
{
    // The first test is needed at the top level, where zero cards required would otherwise always
    // count as ready.
    return CardsNeeded() > 0 && Cards() >= CardsNeeded();
}

QString CharacterSaleController::RewardXp() const
{
    const Classes::Champions* entry = CatalogueEntry();
    // The reward belongs to the step that leads from the level shown, so it is empty at the top.
    const std::optional<Classes::ChampionsLevelUpValues> step =
        entry ? ChampionRules::LevelStep(*entry, m_level) : std::nullopt;
    return step ? QString::number(step->RewardXp) + u" XP"_s : QString();
}

QVariantList CharacterSaleController::Bars() const
{
    const Classes::Champions* entry = CatalogueEntry();
    const Classes::ChampionDetails* owned = Owned();
    if (!entry || !owned)
        return {};
    const ChampionRules::Bars now = ChampionRules::StatBars(*entry, *owned, m_level);
    // The next level is compared only when the upgrade has its cards; otherwise both sets are
    // equal and BarText shows no gain.
    const ChampionRules::Bars next = IsUpgradeReady() ? ChampionRules::StatBars(*entry, *owned, m_level + 1) : now;
    QVariantList bars;
    for (std::size_t index = 0; index < now.size(); ++index) {
        // Held texts are used only when there is one for each bar. During the movement the values
        // are thus already the new ones, while the texts still show the old level.
        const QVariant text = m_heldTexts.size() == qsizetype(now.size())
                                  ? m_heldTexts.at(qsizetype(index))
                                  : QVariant::fromValue(ChampionRules::BarText(now[index], next[index]));
        bars.append(QVariantMap{{u"title"_s, kBarLooks[index].title},
                                {u"icon"_s, kBarLooks[index].icon},
                                {u"value"_s, now[index].value},
                                {u"maximum"_s, now[index].maximum},
                                {u"text"_s, text}});
    }
    return bars;
}

StatusBar* CharacterSaleController::Status() const
{
    return &m_hub.Status();
}
