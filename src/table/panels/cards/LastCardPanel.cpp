/*
 * Deals face-down cards for one of two draws: last cards, where a pick is sent over the link and a
 * callback brings the outcome, and the death lottery, whose entries hold the results from the
 * start. Both go through Deal, which clears the table, creates the cards and starts Spread. The
 * animation's coroutines and timers share m_sequence, so clearing it stops them together. For a
 * client that may pick, picking goes from Soon to Open once cards have landed, and Lock ends it.
 */
#include "table/panels/cards/LastCardPanel.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/cards/CardLayout.h"
#include "ui/Screen.h"

using Spot = DealtCard::Spot;

namespace {

constexpr int kMostLastCards = 6;
constexpr int kFewestDrawers = 2;
constexpr int kMostDrawers = 12;

/// Between one card's start and the next one's.
constexpr auto kStagger = 200ms;
constexpr auto kTravel = 1s;
constexpr auto kSettle = 500ms;
constexpr auto kPause = 200ms;
constexpr auto kTremble = 2s;
constexpr auto kFlip = 1s;

} // namespace

LastCardPanel::LastCardPanel(TableModels& table, TableLink& link, Random& random)
    : TablePanel(table.clock, Screen::ViewAt(u"table/panels/cards/LastCardView.qml"))
    , m_table(table)
    , m_link(link)
    , m_random(random)
{
}

LastCardPanel& LastCardPanel::Of(TableContext& table)
{
    return table.panels.Ensure<LastCardPanel>(u"cardTable"_s, PanelGroup::Card, table.Models(), table.Link(),
                                              table.services.random);
}

void LastCardPanel::ShowLastCards(bool mayPick, int count)
{
    // More than six cards become a count of 0, at which Deal closes the panel.
    Deal(count <= kMostLastCards ? count : 0, {}, mayPick);
}

bool LastCardPanel::ShowDeathLottery(const QList<Classes::DeathLottery>& entries)
{
    const bool isDrawer = std::ranges::count(entries, m_link.SelfTag(), &Classes::DeathLottery::PlayerTag) > 0;
    const bool hasLayout = entries.size() >= kFewestDrawers && entries.size() <= kMostDrawers;
    // Outside 2 to 12 entries nothing is dealt, yet the caller still learns whether this client is
    // among the drawers.
    Deal(hasLayout ? int(entries.size()) : 0, entries, isDrawer);
    return isDrawer;
}

void LastCardPanel::Deal(int count, const QList<Classes::DeathLottery>& entries, bool mayPick)
{
    Clear();
    if (count < 1 || m_table.game.AreControlsCleared()) {
        Close();
        return;
    }

    m_entries = entries;
    while (m_cards.size() < count)
        m_cards.append(new DealtCard(CardLayout::Pile(count), this));
    // Onlookers start at Over, so Spread does not open the picking for them.
    SetPicking(mayPick ? Picking::Soon : Picking::Over);
    emit dealt();
    Open();
    m_sequence.Start(Spread());
}

Task<> LastCardPanel::Spread()
{
    const QList<QPoint> places = CardLayout::Places(int(m_cards.size()));
    // One or two cards leave the pile together; more leave it 200ms apart.
    const auto stagger = places.size() > 2 ? kStagger : 0ms;
    // A drawer gets no seat labels during the deal; SelfRotateDeathCard adds them once the own
    // card has turned.
    const bool showsDrawers = IsLottery() && OwnEntry() < 0;

    co_await m_table.clock.Wait(kSettle);
    m_table.sounds.PlaySound(DataSound::Sweep_02);
    for (qsizetype index = 0; index < places.size(); ++index) {
        const auto start = stagger * index;
        // The moves wait in the same scope as this coroutine, so closing or SettleDeal also
        // cancels those that have not begun.
        m_table.clock.After(m_sequence, start,
                            [card = m_cards[index], place = places[index]] { card->MoveTo(Spot::Spread, place); });
        if (showsDrawers)
            m_table.clock.After(m_sequence, start + kTravel, [this, index] { LabelWithSeat(index); });
    }

    // Last moves can be picked once the first has landed, death cards once the last has.
    co_await m_table.clock.Wait(kTravel + kStagger * (IsLottery() ? places.size() - 1 : 0));
    // For 12 lottery cards this comes 3.2s after the first one starts: 1s of travel and 11 gaps of
    // 200ms. If Lock was called meanwhile, the picking stays Over.
    if (m_picking == Picking::Soon)
        SetPicking(Picking::Open);
}

void LastCardPanel::Pick(int index)
{
    if (!IsPickable() || index < 0 || index >= m_cards.size())
        return;

    // Comes first, so that a second tap finds the cards no longer pickable.
    Lock();
    m_table.sounds.PlaySound(DataSound::ButtonClick);
    // The mark must be set before SelfRotateDeathCard runs, which hides the cards that lack it.
    m_cards[index]->MarkOwn();
    if (IsLottery())
        m_sequence.Start(SelfRotateDeathCard(index));
    else
        m_link.Send(u"PlayerSelectingLastCard"_s, {QString::number(index)});
}

void LastCardPanel::Lock()
{
    SetPicking(Picking::Over);
}

void LastCardPanel::CloseAfter(std::chrono::milliseconds delay)
{
    // A later call replaces the delay of an earlier one.
    m_expiry.Clear();
    m_table.clock.After(m_expiry, delay, [this] { Close(); });
}

Task<> LastCardPanel::CallBackSelectLastCard(int selectedNumber, Classes::ClassicActiveLastCard card)
{
    if (!IsOpen())
        co_return;

    // The backs are all alike, so any card can stand in for an index that was not dealt.
    const int last = int(m_cards.size()) - 1;
    Lock();
    m_expiry.Clear();
    m_sequence.Restart(Reveal(std::clamp(selectedNumber, 0, last), card));
    // Matches the waits in Reveal and Gather, plus the final flip, so the caller resumes when the
    // face is up. Six cards take 5.9s: 1s of gaps, 1s, 500ms, 200ms, 2s, 200ms and 1s.
    co_await m_table.clock.Wait(kStagger * last + kTravel + kSettle + kPause + kTremble + kPause + kFlip);
}

Task<> LastCardPanel::Reveal(int index, Classes::ClassicActiveLastCard card)
{
    DealtCard* drawn = m_cards[index];
    QList<DealtCard*> drawnLast = m_cards;
    // The drawn card is gathered after the others: for index 1 of four cards the order is 0, 2, 3,
    // 1.
    drawnLast.move(index, drawnLast.size() - 1);

    co_await Gather(drawnLast);
    co_await m_table.clock.Wait(kTravel + kSettle);
    // The cards now lie on one spot, so the others can go without leaving gaps, and the drawn one
    // rises alone.
    for (DealtCard* dealtCard : std::as_const(m_cards))
        dealtCard->SetShown(dealtCard == drawn);

    co_await m_table.clock.Wait(kPause);
    m_table.sounds.PlaySound(DataSound::ImpactAliens_05);
    drawn->MoveTo(Spot::Raised);
    co_await m_table.clock.Wait(kTremble + kPause);
    drawn->TurnUp(card.CardNameEn, card.CardGemColor);
}

Task<> LastCardPanel::CallBackNotSelectedCard()
{
    Lock();
    m_expiry.Clear();
    m_sequence.Restart(Gather(m_cards));
    // Six cards need 1s of gaps and 1s of travel, which leaves half a second before the close.
    co_await m_table.clock.Wait(2500ms);
    Close();
}

Task<> LastCardPanel::Gather(QList<DealtCard*> cards)
{
    for (DealtCard* card : std::as_const(cards)) {
        card->MoveTo(Spot::Gathered);
        // There is no wait after the last card, so six cards take five gaps;
        // CallBackSelectLastCard counts them the same way.
        if (card != cards.constLast())
            co_await m_table.clock.Wait(kStagger);
    }
}

void LastCardPanel::DeathCardEndTime()
{
    // The flag is set in the last part of the test, so a call without an open lottery leaves it
    // alone, and a repeated call ends here.
    if (!IsOpen() || !IsLottery() || std::exchange(m_isTimeUp, true))
        return;

    Lock();
    // The own card is still turning. SelfRotateDeathCard checks m_isTimeUp when it is done and
    // turns the others over itself.
    if (m_numeratorStatus == NumeratorStatus::Working)
        return;

    SettleDeal();
    if (OwnEntry() < 0 || m_numeratorStatus == NumeratorStatus::EndWork) {
        m_sequence.Start(TurnOthersOver());
        return;
    }

    // This client has not picked in time, so it gets a random card. With each entry marked as
    // selected, SelfRotateDeathCard lays the other faces open once the given card has turned.
    for (Classes::DeathLottery& entry : m_entries)
        entry.IsSelected = true;
    const int given = m_random.Below(m_cards.size());
    m_cards[given]->MarkOwn();
    m_sequence.Start(SelfRotateDeathCard(given));
}

/// The time-out may overtake the deal.
void LastCardPanel::SettleDeal()
{
    m_sequence.Clear();
    const QList<QPoint> places = CardLayout::Places(int(m_cards.size()));
    for (qsizetype index = 0; index < places.size(); ++index) {
        m_cards[index]->MoveTo(Spot::Spread, places[index]);
        if (OwnEntry() < 0)
            LabelWithSeat(index);
    }
}

Task<> LastCardPanel::SelfRotateDeathCard(int index)
{
    m_numeratorStatus = NumeratorStatus::Working;
    // Makes entry and card agree by index: if the own entry is first of four and card 2 is picked,
    // the order me, A, B, C becomes A, B, me, C. This needs an own entry, which both callers see
    // to.
    m_entries.move(OwnEntry(), index);
    for (DealtCard* card : std::as_const(m_cards))
        card->SetShown(card->IsOwn());

    co_await m_table.clock.Wait(kPause);
    m_table.sounds.PlaySound(DataSound::Sweep_03);
    TurnUp(index);

    co_await m_table.clock.Wait(kFlip + kSettle);
    m_cards[index]->SetLabel(u"کارت شما"_s);
    for (qsizetype other = 0; other < m_cards.size(); ++other) {
        // A face that is known already is laid down open, not turned.
        if (m_entries[other].IsSelected && other != index)
            TurnUp(other, true);
        m_cards[other]->SetShown(true);
    }

    co_await m_table.clock.Wait(kSettle);
    for (qsizetype other = 0; other < m_cards.size(); ++other) {
        if (other != index)
            LabelWithSeat(other);
    }
    m_numeratorStatus = NumeratorStatus::EndWork;
    if (m_isTimeUp)
        co_await TurnOthersOver();
}

Task<> LastCardPanel::TurnOthersOver()
{
    co_await m_table.clock.Wait(kPause);
    // No sound when the faces are all up already; the loop then sets the same faces again.
    if (std::ranges::any_of(m_cards, &QString::isEmpty, &DealtCard::Face))
        m_table.sounds.PlaySound(DataSound::Sweep_03);
    for (qsizetype index = 0; index < m_cards.size(); ++index)
        TurnUp(index);
}

void LastCardPanel::TurnUp(qsizetype index, bool atOnce)
{
    const bool isAlive = m_entries[index].IsAlive;
    const QString face = isAlive ? u"GreenTick"_s : u"RedCross"_s;
    const QString gem = isAlive ? u"green"_s : u"red"_s;
    if (atOnce)
        m_cards[index]->LayOpen(face, gem);
    else
        m_cards[index]->TurnUp(face, gem);
}

void LastCardPanel::LabelWithSeat(qsizetype index)
{
    const ClassicPlayerCtr* drawer = m_table.seating.Find(m_entries[index].PlayerTag);
    // A drawer who is not found at the table gets the label without a number.
    m_cards[index]->SetLabel(drawer ? TableText::PlayerNumber(drawer->Position()) : Markup(u"بازیکن شماره "_s));
}

// Gives -1 for an onlooker, and for a deal of last cards, which has no entries.
qsizetype LastCardPanel::OwnEntry() const
{
    const auto own = std::ranges::find(m_entries, m_link.SelfTag(), &Classes::DeathLottery::PlayerTag);
    return own == m_entries.end() ? -1 : own - m_entries.begin();
}

void LastCardPanel::SetPicking(Picking picking)
{
    m_picking = picking;
    emit pickableChanged();
}

void LastCardPanel::OnClosing()
{
    Lock();
    // The cards themselves stay until OnClosed, so the view still has them while the panel closes.
    m_sequence.Clear();
}

void LastCardPanel::OnClosed()
{
    Clear();
}

void LastCardPanel::Clear()
{
    // Stopped before the cards go, since its steps hold pointers to them. An expiry left running
    // would close the next deal.
    m_sequence.Clear();
    m_expiry.Clear();
    m_entries.clear();
    m_numeratorStatus = NumeratorStatus::NotStart;
    m_isTimeUp = false;

    // The view drops its cards' delegates as it hears of it, though they go only in the next turn of the event loop;
    // the cards go after them, or the delegates' bindings would read cards that are gone.
    const QList<DealtCard*> cards = std::exchange(m_cards, {});
    emit dealt();
    for (DealtCard* card : cards)
        card->deleteLater();
}
