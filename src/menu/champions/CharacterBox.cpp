/*
 * Builds the champion cards from the catalogue and the account, and answers taps on them by
 * opening the sale screen or by a toast that tells why the card is locked. Cards are computed anew
 * at each read, and the account and catalogue signals are passed on as changed so that the view
 * reads them again. An unlock result from the server goes through ResultUnlock, which starts the
 * timed breaking of the lock. The name and step kept for that animation are the only card state
 * held here.
 */
#include "menu/champions/CharacterBox.h"

#include "assets/Art.h"
#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Literals.h"
#include "menu/champions/ChampionRules.h"
#include "menu/champions/CharacterSaleController.h"
#include "menu/shell/Purchase.h"
#include "menu/shell/UIController.h"
#include "menu/statusbar/StatusBar.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/ResultTable.h"
#include "wire/Answers.h"
#include "wire/Message.h"

#include <QScopeGuard>

using Toast = ToastController::Type;

namespace {

/// The unlock's failures name their code in plain text.
const ResultTable<>& UnlockResults()
{
    using Row = ResultTable<>::Row;
    // The code serves both as the key of the row and as part of the text shown, so a player can
    // pass it on to support.
    const auto support = [](const QString& code) {
        return std::pair{code, Row{Toast::LowLevelError, ResultText::Support(code, Markup::Fonts::None), 4}};
    };
    static const ResultTable<> table{
        {support(u"x01UC_EUNF"_s), support(u"x02UC_ECNF"_s), support(u"x03UC_EUU"_s)},
        &ResultTable<>::Silent,
    };
    return table;
}

QString CardWord(ChampionRules::Card card)
{
    switch (card) {
    case ChampionRules::Card::Opens:
        return u"open"_s;
    case ChampionRules::Card::LockedByLevel:
        return u"level"_s;
    case ChampionRules::Card::LockedForEvents:
        // Leaves the switch for the return below, which makes "event" the word for whatever is not
        // handled above.
        break;
    }
    return u"event"_s;
}

/// The caption under a card: in use, its level, on sale, won in events, or the level that opens it.
QString ChipOf(const Classes::Champions& champion, const Classes::ChampionDetails* owned, ChampionRules::Card card)
{
    // Being in use comes before the ownership status, so an active champion shows this word and
    // not its level.
    if (owned && owned->State == Words::InUse::Active)
        return u"فعال"_s;
    // A champion missing from the account is treated as locked.
    switch (owned ? owned->Status : Words::Ownership::Locked) {
    case Words::Ownership::Collected:
        return u"سطح "_s + QString::number(owned->Level);
    case Words::Ownership::UnLocked:
        return u"قابل خرید"_s;
    case Words::Ownership::Locked:
    case Words::Ownership::Unknown:
        break;
    }
    if (card == ChampionRules::Card::LockedForEvents)
        return u"دریافت در رویداد ها"_s;
    // Reached by champions that are not owned but belong to a level, even when the player has
    // reached it: one with LevelRequired 5 keeps showing 5.
    return u"سطح "_s + QString::number(champion.LevelRequired);
}

} // namespace

CharacterBox::CharacterBox(UIController& hub, Purchase& purchase, CharacterSaleController& sale)
    : PanelManager(hub.services.layers, ViewAt(u"menu/champions/CharacterBoxView.qml"))
    , m_hub(hub)
    , m_purchase(purchase)
    , m_services(hub.services)
    , m_sale(sale)
{
    hub.Register(
        MenuScreen::Champions, [this] { OpenPanel(); }, this);
    connect(&m_services.player, &PlayerInfo::accountChanged, this, &CharacterBox::changed);
    connect(&m_services.player, &PlayerInfo::cataloguesChanged, this, &CharacterBox::changed);

    // The first personal value is the result word, the third the champion's name.
    m_services.router.On("ResultUnlockChampion", *this,
                         [this](const Message& message) { ResultUnlock(message.Personal(0), message.Personal(2)); });
}

CharacterBox::~CharacterBox()
{
    Retire();
}

void CharacterBox::OpenPanel()
{
    if (IsShown())
        return;
    // Set before Open(), so that the view starts with the spinner and Tap ignores touches until
    // the wait is over.
    m_loading = true;
    Open();
    emit changed();
    // The lambda captures nothing and takes the object as a parameter. A coroutine copies its
    // parameters into its own frame, while captures would be gone with the temporary lambda after
    // the first suspension.
    WhileShown().Start([](CharacterBox* self) -> Task<> {
        // The cards are laid out behind the spinner, as when their pictures load.
        co_await self->m_services.clock.Wait(400ms);
        self->m_loading = false;
        emit self->changed();
    }(this));
}

QVariantList CharacterBox::Cards() const
{
    const PlayerInfo& player = m_services.player;
    const Classes::User& u = player.u();
    QVariantList cards;
    for (const Classes::Champions& champion : player.ChampionsListConsideringSex()) {
        const auto found = std::ranges::find(u.Champions, champion.NameEN, &Classes::ChampionDetails::NameEN);
        // Null when the account has no record of this champion; CardOf and ChipOf both accept
        // that.
        const Classes::ChampionDetails* owned = found == u.Champions.end() ? nullptr : &*found;
        const ChampionRules::Card card = ChampionRules::CardOf(champion, owned, u.Level.Level);
        // A lock still breaking says what it said while it held.
        const bool breaking = champion.NameEN == m_breaking;
        // The account may already hold the champion while its lock is breaking, so the caption is
        // worked out as if there were no record. The card word and the active mark still come from
        // the real record.
        const QString chip = breaking
                                 ? ChipOf(champion, nullptr, ChampionRules::CardOf(champion, nullptr, u.Level.Level))
                                 : ChipOf(champion, owned, card);
        cards.append(QVariantMap{{u"nameEn"_s, champion.NameEN},
                                 {u"nameFa"_s, champion.NameFA},
                                 {u"picture"_s, Art::ChampionCard(champion.NameEN)},
                                 {u"rank"_s, ChampionRules::RankName(champion.Rank)},
                                 {u"citizen"_s, champion.Side == Words::Side::Citizen},
                                 {u"card"_s, CardWord(card)},
                                 {u"unlockCost"_s, champion.UnlockCost},
                                 {u"chip"_s, chip},
                                 {u"active"_s, owned && owned->State == Words::InUse::Active}});
    }
    return cards;
}

void CharacterBox::Tap(const QString& nameEn)
{
    // A card whose lock is breaking takes no taps until the animation ends; the other cards still
    // do.
    if (!IsOpen() || m_loading || m_breaking == nameEn)
        return;
    const QList<Classes::Champions>& all = m_services.player.ChampionsListConsideringSex();
    const auto champion = std::ranges::find(all, nameEn, &Classes::Champions::NameEN);
    if (champion == all.end())
        return;
    const Classes::User& u = m_services.player.u();
    const auto found = std::ranges::find(u.Champions, nameEn, &Classes::ChampionDetails::NameEN);
    // The card state is worked out again from the account as it is now, so a tap follows the
    // current data and not the card as it was last drawn.
    switch (ChampionRules::CardOf(*champion, found == u.Champions.end() ? nullptr : &*found, u.Level.Level)) {
    case ChampionRules::Card::Opens:
        m_sale.ShowCharacterView(nameEn);
        break;
    case ChampionRules::Card::LockedByLevel:
        m_services.toasts.AddToast(Toast::Warning, u"هنوز به سطح مورد نیاز نرسیدی!"_s, 2);
        break;
    case ChampionRules::Card::LockedForEvents:
        m_services.toasts.AddToast(Toast::Warning, u"هنوز قفل قهرمان رو باز نکردی!"_s, 2);
        break;
    }
}

void CharacterBox::ResultUnlock(const QString& result, const QString& unlockedChampName)
{
    const QString gender = m_services.player.u().Gender;
    const QVariantList cards = Cards();
    // The lock breaks only for a champion that has a card here, and only when the account's gender
    // is one of the two known values. A success for another name still has its payment counted
    // below.
    const bool found =
        (gender == u"Female" || gender == u"Male") && std::ranges::any_of(cards, [&](const QVariant& card) {
            return card.toMap().value(u"nameEn"_s).toString() == unlockedChampName;
        });
    // A failure ends here: no lock breaks and no gems are counted.
    if (Words::Of<Answers::ChampionUnlock>(result) != Answers::ChampionUnlock::successful) {
        UnlockResults().Show(m_services.toasts, result);
        return;
    }
    if (found)
        m_breaks.Start(BreakLock(unlockedChampName));
    m_purchase.CountPaid(Words::Currency::Gem, 3s);
}

Task<> CharacterBox::BreakLock(QString nameEn)
{
    // Runs on each way out, also when the coroutine is destroyed during a wait, so a card cannot
    // stay stuck as breaking.
    const auto done = qScopeGuard([this] {
        m_breaking.clear();
        m_breakStep = 0;
        emit changed();
    });
    // Step 0 with a name set means the card is chosen but still at rest. Shaking starts after 500
    // ms, breaking at 2500 ms, and the card is normal again at 4500 ms.
    m_breaking = nameEn;
    m_breakStep = 0;
    emit changed();
    co_await m_services.clock.Wait(kShakeDelay);
    m_breakStep = 1;
    emit changed();
    m_services.sounds.PlaySound(DataSound::BreakLock);
    co_await m_services.clock.Wait(kShake);
    m_breakStep = 2;
    emit changed();
    m_services.sounds.PlaySound(DataSound::ThrowingSpear);
    co_await m_services.clock.Wait(kBreak);
}

StatusBar* CharacterBox::Status() const
{
    return &m_hub.Status();
}
