/*
 * Carries a leaving player through his last-move card at the legacy table: the draw, the card's
 * question by day or night, its outcome, and the penalty for leaving it unused. The constructor
 * fills m_cards, which maps a card's name to its picker and question, and binds the events to the
 * turns that look cards up there. No handler starts another one's turn, so the order of the steps
 * comes from the events. Players arrive as tags and are looked up anew in each turn, and where
 * nobody sits under the tag the step is dropped or cut down. The lottery of a tied vote shares the
 * card panel.
 */
#include "table/scenarios/legacy/LegacyCards.h"

#include "audio/Announcer.h"
#include "core/Clock.h"
#include "core/Text.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/SeatPicker.h"
#include "table/panels/cards/ActiveLastCardPanel.h"
#include "table/panels/cards/LastCardPanel.h"
#include "table/scenarios/legacy/LegacySteps.h"
#include "table/scenarios/legacy/Payloads.h"
#include "table/steps/Narration.h"
#include "table/steps/SeatSteps.h"
#include "ui/feedback/ToastController.h"

#include <QScopeGuard>

using enum ToastController::Type;
using Pose = ClassicPlayerCtr::Pose;

namespace Legacy {

namespace {

// One constant serves as the key in m_cards, as the ending of the picker's name and as the value
// compared with a work's card, so the three cannot drift apart.
const QString kFinalShot = u"FinalShot"_s;

} // namespace

LegacyCards::LegacyCards(LegacySteps& steps)
    : m_steps(steps)
    , m_table(steps.table)
    , m_cardTable(LastCardPanel::Of(steps.table))
    , m_activeCard(ActiveLastCardPanel::Of(steps.table))
{
    // A card's picker is found by its name with a prefix, so Lie13 uses the picker named
    // legacyLie13. Renaming a card here means renaming its picker too. The table keeps a bare
    // pointer, so the picker has to outlive this object.
    const auto add = [this](const QString& card, LastMove::Choice ask) {
        m_cards.insert(card, {&SeatPicker::Named(m_table, u"legacy"_s + card, PanelGroup::LastCard), std::move(ask)});
    };
    add(u"BeautifulMind"_s, &GuessPicker);
    add(u"Lie13"_s, &LiePicker);
    add(kFinalShot, &FinalShotPicker);

    EventTable& events = m_table.events;
    // Gift cards differ in their data alone, so one loop registers the picker and the target event
    // for them. The gift is captured by value because the handlers run after the loop has ended.
    for (const Gift& gift : Gifts()) {
        add(gift.card, [gift](const CardWork& work) { return GiftPicker(gift, work); });
        events.On(gift.targetEvent, Dispatch::Turn, [this, gift](Payload::CardGiven given, CancelToken token) {
            return SelectedGift(given, gift, token);
        });
    }
    events.On(u"SelectYourLastCard"_s, Dispatch::Turn, &ReadDraw, this, &LegacyCards::SelectYourLastCard);
    events.On(u"PlayerSelectedLastCard"_s, Dispatch::Turn, &ReadChosenCard, this, &LegacyCards::PlayerSelectedLastCard);
    events.On(u"PlayerNotSelectCard"_s, Dispatch::Turn, [this](Payload::Player owner, CancelToken token) {
        return Penalty(owner.tag, u"شما هیچ کارتی انتخاب نکردی و جریمه شدی !"_s,
                       u" هیچ کارتی انتخاب نکرد و جریمه شد !"_s, 2500ms, token);
    });
    events.On(u"LastCardWorkInDay"_s, Dispatch::Turn, &CardWork::Untimed, this, &LegacyCards::LastCardWorkInDay);
    events.On(u"LastCardWorkInNight"_s, Dispatch::Turn, &CardWork::Untimed, this, &LegacyCards::LastCardWorkInNight);
    events.On(u"PlayerNotChoseCardTarget"_s, Dispatch::Turn, [this](Payload::Player owner, CancelToken token) {
        CloseCardPickers();
        return Penalty(owner.tag, u"شما از کارت حرکت آخر استفاده نکردی و جریمه شدی !"_s,
                       u" از کارت حرکت آخر استفاده نکرد و جریمه شد !"_s, 0ms, token);
    });
    events.On(u"BeautifulMindGuessed"_s, Dispatch::Turn, this, &LegacyCards::BeautifulMindGuessed);
    events.On(u"SelectedLie13"_s, Dispatch::Turn, this, &LegacyCards::SelectedLie13);
    // The shooter, and the seat he shot at.
    events.On(u"SelectedFinalShotTarget"_s, Dispatch::Turn, [this](const TableEvent& shot, CancelToken token) {
        return SelectedFinalShotTarget(shot.Text(1), shot.Number(2), token);
    });
    // Both final-shot events end in ShortDeath. This one also ends the active card's work and
    // passes true, which shows the owner the penalty line; FinalShotPlayerDead passes false.
    events.On(u"PlayerNotChoseFinalShotTarget"_s, Dispatch::Turn, [this](Payload::Player owner, CancelToken token) {
        m_activeCard.FinishCardWork();
        return ShortDeath(owner.tag, true, token);
    });
    events.On(u"FinalShotPlayerDead"_s, Dispatch::Turn,
              [this](Payload::Player owner, CancelToken token) { return ShortDeath(owner.tag, false, token); });
    events.On(u"DeathLottery"_s, Dispatch::Turn, &ReadLottery, this, &LegacyCards::DeathLottery);
    events.On(u"EndTimeOfDeathCard"_s, Dispatch::AfterTurn, this, &LegacyCards::EndTimeOfDeathCard);
}

// The event behind this is read for the owner's tag alone, which does not tell which card was
// being asked about, so every registered picker is closed.
void LegacyCards::CloseCardPickers()
{
    for (const Choice& card : std::as_const(m_cards))
        card.picker->Close();
}

Task<> LegacyCards::SelectYourLastCard(Payload::LastCardDraw draw, CancelToken token)
{
    m_table.StopTimer();
    m_table.HideWorkerButtons();
    m_cardTable.Close();
    ClearDefenceBadges(m_table);
    ClassicPlayerCtr* chooser = m_table.seating.Find(draw.selector);
    if (!chooser)
        co_return;
    chooser->SetPose(Pose::Standing);
    // Set before the first await, so the card panel is locked however the turn ends from here on,
    // whether the bar runs out or the turn is cancelled during a clip.
    const auto lock = qScopeGuard([this] { m_cardTable.Lock(); });
    m_steps.Type(
        TableText::WithNumber(u"شماره "_s, chooser->Position(), u" لطفا کارت حرکت آخر خودتون رو انتخاب کنید"_s), 3s);
    co_await Announce(m_table, NumberClip(chooser->Position()), token);
    co_await Announce(m_table, u"Announcer/LastCard/Select"_s, token);
    // Without this check a turn cancelled during the clips would still lay out the cards, over
    // whatever turn replaced it.
    if (token.IsCancelled())
        co_return;
    m_cardTable.ShowLastCards(chooser->IsSelf(), draw.cardCount);
    // The three times are the drain, the moment the pulse begins and the end: this bar drains in
    // nine seconds and pulses from the fifth, so for its last four.
    co_await RunBar(m_table, FixedBar(9s, 5s, 9s), token);
}

void LegacyCards::PlayerSelectedLastCard(const Payload::LastCardChosen& chosen)
{
    m_table.StopTimer();
    // This handler is not a coroutine, so the panel's answer to the choice runs as a flow of its
    // own instead of being awaited.
    m_table.flows.Start(m_cardTable.CallBackSelectLastCard(chosen.index, chosen.card));
    // The owner sits down unless he drew Insomnia, which asks nothing of him: LastCardWorkInDay
    // has him stand and die at once.
    if (ClassicPlayerCtr* owner = m_table.seating.Find(chosen.selector); owner && chosen.card.CardNameEn != u"Insomnia")
        owner->SetPose(Pose::Sitting);
}

// The owner reads one wording and the others another with his number in it. The death comes two
// seconds plus afterGathering after the line: 4.5 s for a player who chose no card (2500 ms), 2 s
// for one who left his card unused (0 ms). The strings are taken by value because the coroutine
// needs them after its first wait.
Task<> LegacyCards::Penalty(QString tag, QString own, QString others, std::chrono::milliseconds afterGathering,
                            CancelToken token)
{
    m_table.StopTimer();
    ClassicPlayerCtr* owner = m_table.seating.Find(tag);
    if (!owner)
        co_return;
    // The result is kept in a named local so that it lives until Die has finished; left unnamed,
    // it would be destroyed on this very line.
    const auto end = m_steps.Doom({owner});
    m_steps.Type(m_steps.OwnOr(*owner, own, u"شماره "_s, others));
    co_await m_table.clock.Wait(2s, token);
    m_table.flows.Start(m_cardTable.CallBackNotSelectedCard());
    co_await m_table.clock.Wait(afterGathering, token);
    co_await m_steps.Die(owner, LegacySteps::Farewell::Announced, token);
}

Task<> LegacyCards::LastCardWorkInDay(CardWork work, CancelToken token)
{
    m_steps.hasVotedInHalfDay = false;
    m_table.StopTimer();
    m_cardTable.Close();
    ClassicPlayerCtr* owner = m_table.seating.Find(work.owner);
    if (!owner)
        co_return;
    // A card missing from the table gives a default Choice with a null picker, which the second
    // test below turns away, so an unregistered name asks nothing. Insomnia is matched by name
    // before that test.
    const Choice card = m_cards.value(work.card);
    if (work.card == u"Insomnia") {
        owner->SetPose(Pose::Standing);
        co_await m_steps.Die(owner, LegacySteps::Farewell::Announced, token);
    } else if (card.picker && work.card != kFinalShot) {
        // The final shot is kept out of this branch because LastCardWorkInNight asks for it. The
        // guard may refer to card, as card is declared earlier in the same coroutine and is
        // destroyed after it.
        const auto end = qScopeGuard([&card] { card.picker->Close(); });
        m_steps.Type(TableText::WithNumber(u"شماره "_s, owner->Position(), u" در حال تصمیم گیری است..."_s));
        // The owner alone gets the picker, while the bar runs the same fifteen seconds for
        // everybody at the table.
        if (owner->IsSelf())
            card.picker->Show(card.ask(work));
        co_await RunBar(m_table, FixedBar(15s, 10s, 15s), token);
    }
}

// Whether the guess is right comes with the event and is not worked out here. A right guess seats
// the guesser and he stays; a wrong one stands him up, reads the rejection and ends in Die. Both
// the guesser and the guessed player have to be found, since the toast names the two seats.
Task<> LegacyCards::BeautifulMindGuessed(Classic::Guess guess, CancelToken token)
{
    m_table.StopTimer();
    ClassicPlayerCtr* guesser = m_table.seating.Find(guess.owner);
    const ClassicPlayerCtr* target = m_table.seating.Find(guess.guessed);
    if (!guesser || !target)
        co_return;
    // A role the game does not know is shown under the name that came with the guess, as plain
    // text, so a null role drops nothing from the toast.
    const Classes::Roles* role = m_table.game.FindRole(guess.role);
    m_table.toasts.AddToast(Warning, TableText::WithNumber(u"شماره "_s, guesser->Position(), u" میگه : حدس میزنم "_s) +
                                         TableText::WithNumber(u"شماره "_s, target->Position(), u" "_s) +
                                         Markup::Plain((role ? role->NameFa : guess.role) + u" باشه..."_s));
    if (guess.isRight) {
        m_steps.Type(m_steps.OwnOr(*guesser, u"تایید میشه، شما به بازی بر می گرددید"_s, u"تایید میشه، شماره "_s,
                                   u" به بازی برمیگرده"_s));
        co_await Announce(m_table, u"Announcer/LastCard/BeautifulMind/Confirm"_s, token);
        guesser->SetPose(Pose::Sitting);
        co_return;
    }
    guesser->SetPose(Pose::Standing);
    m_steps.Type(m_steps.OwnOr(*guesser, u"حدس شما اشتباه بود و باید بازی رو ترک کنید"_s, u"حدس بازیکن شماره "_s,
                               u" اشتباه بود و از بازی خارج میشه"_s));
    co_await Announce(m_table, u"Announcer/LastCard/BeautifulMind/Reject"_s, token);
    co_await m_steps.Die(guesser, LegacySteps::Farewell::Announced, token);
}

// The confirmation does not depend on what was said: the words are shown, confirmed, and the owner
// dies in the same turn.
Task<> LegacyCards::SelectedLie13(Payload::Said lie, CancelToken token)
{
    m_table.StopTimer();
    ClassicPlayerCtr* owner = m_table.seating.Find(lie.owner);
    if (!owner)
        co_return;
    owner->SetPose(Pose::Standing);
    // The lie is the player's own text, and goes in as plain text.
    m_table.toasts.AddToast(Warning, TableText::WithNumber(u"شماره "_s, owner->Position(), u" میگه: "_s) +
                                         Markup::Plain(lie.words));
    m_steps.Type(u"تایید میشه"_s);
    co_await Announce(m_table, u"Announcer/LastCard/Lie13/Confirm"_s, token);
    co_await m_steps.Die(owner, LegacySteps::Farewell::Announced, token);
}

Task<> LegacyCards::SelectedGift(Payload::CardGiven given, Gift gift, CancelToken token)
{
    m_table.StopTimer();
    ClassicPlayerCtr* giver = m_table.seating.Find(given.owner);
    const ClassicPlayerCtr* receiver = m_table.seating.Find(given.target);
    if (!giver || !receiver)
        co_return;
    giver->SetPose(Pose::Standing);
    // The card is armed before the giver's death is played, because its effect falls on the
    // receiver and is meant to outlast the giver. LegacyDay::FirstVotingFor later calls
    // FinishCardWork on the same panel when a green path or red carpet comes up.
    m_activeCard.Arm(gift.card, Markup::Plain(u"در روز %1 "_s.arg(Utility::NumberConverter(given.day))) +
                                    TableText::WithNumber(u"بازیکن شماره "_s, receiver->Position(), gift.effect));
    m_table.toasts.AddToast(Warning, TableText::WithNumber(u"شماره "_s, giver->Position(),
                                                           u" کارت %1 رو داد به بازیکن شماره "_s.arg(gift.name)) +
                                         TableText::Number(receiver->Position()));
    co_await m_steps.Die(giver, LegacySteps::Farewell::Announced, token);
}

Task<> LegacyCards::LastCardWorkInNight(CardWork work, CancelToken token)
{
    m_table.StopTimer();
    m_cardTable.Close();
    const ClassicPlayerCtr* owner = m_table.seating.Find(work.owner);
    // The final shot is the one card that works at night; for another card the turn ends here,
    // with the timer stopped and the card table closed.
    if (work.card != kFinalShot || !owner)
        co_return;
    SeatPicker* picker = m_cards.value(kFinalShot).picker;
    const auto end = qScopeGuard([picker] { picker->Close(); });
    m_steps.Type(TableText::WithNumber(u"شماره "_s, owner->Position(), u" در حال انتخاب هدف..."_s));
    // The shooter has 19 seconds with the picker, pulsing from the twelfth. The others watch a
    // 28-second bar that pulses from the twentieth, so theirs outlasts his by nine seconds.
    if (owner->IsSelf()) {
        picker->Show(FinalShotPicker(work));
        co_await RunBar(m_table, FixedBar(19s, 12s, 19s), token);
    } else {
        co_await RunBar(m_table, FixedBar(28s, 20s, 28s), token);
    }
}

Task<> LegacyCards::SelectedFinalShotTarget(QString tag, int seat, CancelToken token)
{
    m_cards.value(kFinalShot).picker->Close();
    ClassicPlayerCtr* shooter = m_table.seating.Find(tag);
    if (shooter)
        shooter->Edit([](Classes::GamePlayerData& record) { record.IsAlive = false; });
    m_activeCard.FinishCardWork();
    // The timer is not stopped first, unlike in the other turns, because this bar takes over from
    // the fill that the running one has reached. From there it drains in eight seconds for the
    // others and in half a second for the shooter, whose choice is made.
    TimerBar bar = FixedBar(8s, 0s, 8s);
    bar.fromCurrentFill = true;
    if (shooter && shooter->IsSelf()) {
        m_steps.Type(u"هدف شما تایید شد"_s);
        // The target comes as a seat number and not as a tag, hence AtPosition. If nobody sits
        // there, the confirmation stays on the board and no shot is played.
        if (const ClassicPlayerCtr* target = m_table.seating.AtPosition(seat))
            Shoot(m_table, *shooter, *target);
        bar.drain = bar.end = 500ms;
    }
    co_await RunBar(m_table, bar, token);
}

// Closes the final shot's picker before looking for the victim, so the picker goes even when he is
// no longer seated. The penalty line is shown to the victim himself; the others see him stand for
// 2.5 seconds and then go with the silent farewell.
Task<> LegacyCards::ShortDeath(QString tag, bool isPenalty, CancelToken token)
{
    m_table.StopTimer();
    m_cards.value(kFinalShot).picker->Close();
    ClassicPlayerCtr* victim = m_table.seating.Find(tag);
    if (!victim)
        co_return;
    if (isPenalty && victim->IsSelf())
        m_steps.Type(u"شما از کارت حرکت آخر استفاده نکردی و جریمه شدی !"_s);
    victim->SetPose(Pose::Standing);
    const auto end = m_steps.Doom({victim});
    co_await m_table.clock.Wait(2500ms, token);
    co_await m_steps.Die(victim, LegacySteps::Farewell::Silent, token);
}

Task<> LegacyCards::DeathLottery(Payload::DeathLottery lottery, CancelToken token)
{
    m_table.StopTimer();
    m_table.HideWorkerButtons();
    ClearDefenceBadges(m_table);
    // The clip is played without waiting, so the draw begins while it is heard. This draw passes
    // 15 and 10 seconds, against 9 and 5 in the chaos lottery.
    m_table.announcer.Play(u"Announcer/TieVote"_s);
    co_await m_steps.DrawLots(lottery.entries, 15s, 10s, token);
}

void LegacyCards::EndTimeOfDeathCard()
{
    m_table.announcer.Stop();
    m_table.StopTimer();
    m_cardTable.DeathCardEndTime();
}

} // namespace Legacy
