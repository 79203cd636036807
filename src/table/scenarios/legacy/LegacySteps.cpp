/*
 * Supplies the timed steps from which the table's phases are put together: the board's line, the
 * turn's bar, the deaths and the death lottery. The steps that wait take a cancel token and run on
 * the table's clock or bar. Both death scenes first doom their victims and hold the returned guard
 * to the end of the coroutine, so the closing work runs whether the scene finishes or is cut
 * short.
 */
#include "table/scenarios/legacy/LegacySteps.h"

#include "audio/Announcer.h"
#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/cards/LastCardPanel.h"
#include "table/phases/DeathLotteryTurn.h"
#include "table/steps/Death.h"
#include "table/steps/Narration.h"
#include "table/steps/SeatSteps.h"
#include "ui/feedback/ToastController.h"
#include "voice/VoiceManager.h"

#include <QScopeGuard>

using Pose = ClassicPlayerCtr::Pose;

namespace Legacy {

namespace {

constexpr auto kSpellTime = 8s;
constexpr auto kButtonFade = 500ms;

/// "1 , 4 , 9", in the order given.
QString SeatList(const QList<int>& seats)
{
    QStringList numbers;
    for (const int seat : seats)
        numbers.append(QString::number(seat));
    return numbers.join(u" , "_s);
}

} // namespace

LegacySteps::LegacySteps(TableContext& table)
    : table(table)
{
}

void LegacySteps::Type(const Markup& text, std::chrono::milliseconds time)
{
    table.board.WritingOnBoard(text, {}, time);
}

// The end is counted from the start of the pulse, not from the end of the drain. Bar(20s, 15s, 7s)
// drains over 20 s, pulses from 15 s and ends at 22 s, so it stands empty for the last 2 s.
Task<TurnEnd> LegacySteps::Bar(std::chrono::milliseconds drain, std::chrono::milliseconds pulseAfter,
                               std::chrono::milliseconds rest, CancelToken token)
{
    const TimerBar bar = FixedBar(drain, pulseAfter, pulseAfter + rest);
    co_return co_await RunBar(table, bar, token);
}

Task<> LegacySteps::DisableAllWorkerButton(CancelToken token)
{
    // Hidden before the wait, so a cancelled wait still leaves the buttons closed.
    table.HideWorkerButtons();
    co_await table.clock.Wait(kButtonFade, token);
}

void LegacySteps::OutputMute(bool isMuted)
{
    table.voice.ChangeSelfSpeakerState(isMuted);
}

bool IsFiveSeats(const TableContext& table)
{
    // AllPlayers can hold players who are no longer alive, so this is not a count of the living.
    return table.seating.AllPlayers().size() == 5;
}

Markup LegacySteps::OwnOr(const ClassicPlayerCtr& player, const QString& own, const QString& before,
                          const QString& after) const
{
    if (player.IsSelf())
        return Markup::Plain(own);
    return TableText::WithNumber(before, player.Position(), after);
}

void LegacySteps::SpeakerCleanUp()
{
    for (ClassicSeatCtr* seat : table.seating.Seats())
        seat->SetSpeaker(false);
}

void LegacySteps::BeginDying(const QList<ClassicPlayerCtr*>& victims)
{
    for (ClassicPlayerCtr* victim : victims)
        victim->BeginDying();
}

void LegacySteps::EndDying(const QList<ClassicPlayerCtr*>& victims)
{
    for (ClassicPlayerCtr* victim : victims) {
        // A victim already marked dead by the time the guard goes is passed over, so MarkDead does
        // not run for him a second time.
        if (victim->IsDying())
            MarkDead(table, *victim);
    }
}

Task<> LegacySteps::Die(ClassicPlayerCtr* victim, Farewell farewell, CancelToken token,
                        std::chrono::milliseconds readingTime)
{
    if (!victim)
        co_return;
    // Dooming comes before the first wait: a stop during the announcement still ends with the
    // victim marked dead. The guard must stay a named local, or it would fire at once.
    const auto end = Doom({victim});
    victim->Seat().SetSilence(false);

    if (farewell == Farewell::Announced)
        co_await Announce(table, u"Announcer/Death/Bye"_s, token);
    victim->SetPose(Pose::Falling);
    // Not awaited, unlike the farewell before it, so the board starts typing while the number is
    // spoken.
    if (farewell == Farewell::Announced)
        table.announcer.Play(NumberClip(victim->Position()));
    Type(OwnOr(*victim, u"اعضای شهر شما را اعدام کردند"_s, u"شماره "_s, u" اعدام شد"_s));
    co_await table.clock.Wait(readingTime, token);
    const QList<ClassicPlayerCtr*> victims{victim};
    co_await CastDeadSpell(table, victims, kSpellTime, token);
}

Task<> LegacySteps::DieTogether(QList<ClassicPlayerCtr*> victims, CancelToken token)
{
    // Doom filters its own copy of the list, so the nulls must also go from this one, which the
    // loop dereferences.
    victims.removeAll(nullptr);
    // All are doomed before the first number is read, so a stop after one of three still leaves
    // all three dead.
    const auto end = Doom(victims);
    for (ClassicPlayerCtr* victim : std::as_const(victims)) {
        co_await Announce(table, NumberClip(victim->Position()), token, 500ms);
        victim->Seat().SetSilence(false);
        victim->SetPose(Pose::Falling);
        if (victim->IsSelf())
            table.toasts.AddToast(ToastController::Type::Warning, u"شما در فاز شب کشته شدید"_s);
    }
    co_await table.clock.Wait(6s, token);
    co_await CastDeadSpell(table, victims, kSpellTime, token);
}

Task<> LegacySteps::DrawLots(QList<Classes::DeathLottery> entries, std::chrono::milliseconds drain,
                             std::chrono::milliseconds pulseAfter, CancelToken token)
{
    QList<int> seats;
    // An entry whose tag matches no seat is left out of the board's line but is still dealt below.
    for (const Classes::DeathLottery& entry : std::as_const(entries)) {
        if (const ClassicPlayerCtr* player = table.seating.Find(entry.PlayerTag))
            seats.append(player->Position());
    }
    Type(Markup::FromTags(u"قرعه مرگ بین بازیکن های شماره <font=Alata-Outline>"_s) + Markup::Plain(SeatList(seats)) +
             Markup::FromTags(u"</font>"_s),
         3s);
    const bool isDrawer = DealDeathLottery(table, entries);
    // Here the bar ends with the drain itself, whereas Bar ends a given rest after the pulse
    // begins.
    TimerBar bar = FixedBar(drain, pulseAfter, drain);
    bar.staysAtEnd = true;
    const TurnEnd ending = co_await RunBar(table, bar, token);
    // Any other ending leaves the cards unlocked here, and a drawer's cards are not locked even
    // when the time runs out.
    if (ending == TurnEnd::RanOut && !isDrawer)
        LastCardPanel::Of(table).Lock();
}

} // namespace Legacy
