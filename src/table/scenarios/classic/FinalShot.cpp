/*
 * Takes a last card used at night through its choice, its shot and its owner's departure. During
 * the turn the owner gets a picker and everybody else a line on the board, and all of them wait on
 * a countdown. The confirmation closes the picker and lets the player's own seat shoot. The
 * closing event clears the board and the card panels, then removes the owner after a short pause.
 */
#include "table/scenarios/classic/FinalShot.h"

#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/SeatPicker.h"
#include "table/panels/cards/ActiveLastCardPanel.h"
#include "table/panels/cards/LastCardPanel.h"
#include "table/phases/LastMove.h"
#include "table/steps/Countdown.h"
#include "table/steps/Death.h"
#include "table/steps/SeatSteps.h"

namespace {

/// The others' clock also covers the shot itself, which they do not see.
constexpr std::chrono::seconds kShotTime{8};

} // namespace

FinalShot::FinalShot(TableContext& table)
    : m_table(table)
    , m_picker(SeatPicker::Named(table, u"finalShot"_s, PanelGroup::LastCard))
{
    EventTable& events = table.events;
    events.On(u"LastCardWorkInNight"_s, Dispatch::Turn, this, &FinalShot::LastCardWorkInNight);
    events.On(u"SelectedFinalShotTarget"_s, Dispatch::AfterTurn, this, &FinalShot::SelectedFinalShotTarget);
    events.On(u"FinalShotDone"_s, Dispatch::AfterTurn, this, &FinalShot::FinalShotDone);
}

Task<> FinalShot::LastCardWorkInNight(TableEvent event, CancelToken token)
{
    LastCardPanel::Of(m_table).Close();
    CardWork work = CardWork::From(event);
    const ClassicPlayerCtr* owner = m_table.seating.Find(work.owner);
    if (!owner)
        co_return;

    if (owner->IsSelf()) {
        m_table.board.WritingOnBoard(u"شلیک نهایی"_s, u"در انتظار تصمیم شما"_s);
        m_picker.Show(FinalShotPicker(work));
    } else {
        // Length and end move together, or the clock would contradict itself: a turn of 20 seconds
        // becomes 28 and ends 8 seconds later.
        work.time.Duration += float(kShotTime.count());
        work.time.EndTime = work.time.EndTime.addSecs(kShotTime.count());
        m_table.board.WritingOnBoard(u"شلیک نهایی"_s,
                                     TableText::WithNumber(u"شماره "_s, owner->Position(), u"در حال انتخاب هدف"_s));
    }
    co_await Countdown(m_table, work.time, token);
    // The confirmation may already have closed this picker; this covers a turn that ends without a
    // choice.
    m_picker.Close();
}

void FinalShot::SelectedFinalShotTarget(const Payload::Player& shot)
{
    m_picker.Close();
    m_table.board.WritingOnBoard(u"هدف شما تایید شد"_s);

    // The shooter is this client's own player, not one named by the event. If he or the target has
    // no seat, only the board line appears.
    ClassicPlayerCtr* self = m_table.seating.Self();
    const ClassicPlayerCtr* target = m_table.seating.Find(shot.tag);
    if (self && target)
        Shoot(m_table, *self, *target);
}

Task<> FinalShot::FinalShotDone(Classic::FinalShotDone done)
{
    // Clearing comes before the owner is looked up, so the board and panels go even when he has no
    // seat any more. It also comes before the penalty is written, which belongs to the state after
    // the card.
    m_table.ClearBoardAndTimer();
    m_table.panels.Hide(PanelGroup::LastCard);
    ClassicPlayerCtr* owner = m_table.seating.Find(done.owner);
    if (!owner)
        co_return;

    // Only the owner himself is told of the penalty, and only when he let the card go unused.
    if (owner->IsSelf() && !done.wasUsed)
        WriteUnusedCardPenalty(m_table, *owner);
    ActiveLastCardPanel::Of(m_table).FinishCardWork();
    owner->SetPose(ClassicPlayerCtr::Pose::Standing);
    // Leaves the owner standing in view for two and a half seconds before his seat is emptied.
    co_await m_table.clock.Wait(2500ms);
    RemovePlayer(m_table, owner->Tag(), true);
}
