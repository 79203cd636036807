/*
 * Plays the draw of death cards, in one form for a tied vote and in another for a chaos. Each form
 * has a pair of events: the first introduces the draw and runs it through Draw, the second turns
 * the cards up when its time is over. Both pairs work on the one LastCardPanel of the table, so
 * the dealing event has to come before its end event. After a tie the cards are taken away again,
 * while after a chaos they stay.
 */
#include "table/phases/DeathLotteryTurn.h"

#include "audio/Announcer.h"
#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/cards/LastCardPanel.h"
#include "table/panels/chaos/PanelChaosInfo.h"
#include "table/phases/ChaosStage.h"
#include "table/steps/Countdown.h"
#include "table/steps/SeatSteps.h"
#include "ui/feedback/ToastController.h"

using Entries = QList<Classes::DeathLottery>;

namespace {

/// From the end of the draw until the cards are taken away.
constexpr auto kViewingTime = 5s;

} // namespace

bool DealDeathLottery(TableContext& table, const QList<Classes::DeathLottery>& entries)
{
    // The panel works out from the entries whether this client draws, and that answer decides both
    // the prompt and the return value.
    const bool isDrawer = LastCardPanel::Of(table).ShowDeathLottery(entries);
    if (isDrawer)
        table.toasts.AddToast(ToastController::Type::Warning, u"یکی از کارت های قرعه مرگ رو انتخاب کن"_s);
    return isDrawer;
}

DeathLotteryTurn::DeathLotteryTurn(TableContext& table, ChaosStage& chaos)
    : m_table(table)
    , m_chaos(chaos)
    , m_cardTable(LastCardPanel::Of(table))
{
    EventTable& events = table.events;
    events.On(u"DeathLottery"_s, Dispatch::Turn, this, &DeathLotteryTurn::DeathLottery);
    // An interrupted viewing also silences the announcer.
    events.On(u"EndTimeOfDeathCard"_s, Dispatch::Turn, this, &DeathLotteryTurn::EndTimeOfDeathCard,
              {.onInterrupt = [&table] { table.announcer.Stop(); }});
    events.On(u"ChaosDeathLottery"_s, Dispatch::Turn, this, &DeathLotteryTurn::ChaosDeathLottery);
    // Unlike the tie's end event this one waits for nothing, so it needs neither a turn of its own
    // nor a token.
    events.On(u"EndTimeOfChaosDeathCard"_s, Dispatch::AfterTurn, this, &DeathLotteryTurn::EndTimeOfChaosDeathCard);
}

Task<> DeathLotteryTurn::DeathLottery(Payload::DeathLottery lottery, CancelToken token)
{
    m_table.HideWorkerButtons();
    ClearDefenceBadges(m_table);

    const Entries entries = lottery.entries;
    const Classes::TurnTimeData time = lottery.time;
    QStringList seats;
    // Only seated players are named: entries for seats 3 and 7 write "3,7", and an entry whose tag
    // is not found is left out of the text. The cards are dealt from the full list all the same.
    for (const Classes::DeathLottery& entry : entries) {
        if (const ClassicPlayerCtr* drawer = m_table.seating.Find(entry.PlayerTag))
            seats.append(QString::number(drawer->Position()));
    }

    m_table.board.WritingOnBoard(u"قرعه مرگ برای"_s, TableText::WithNumber(u"شماره "_s, seats.join(u',')), 1500ms,
                                 1500ms);
    m_table.announcer.Play(u"Announcer/TieVote"_s);
    co_await Draw(entries, time, token);
}

Task<> DeathLotteryTurn::EndTimeOfDeathCard(TableEvent, CancelToken token)
{
    m_cardTable.DeathCardEndTime();
    // The wait takes the token, so a next event can shorten the viewing; the cards and the board
    // are cleared right after it.
    co_await m_table.clock.Wait(kViewingTime, token);
    m_cardTable.Close();
    m_table.ClearBoardAndTimer();
}

Task<> DeathLotteryTurn::ChaosDeathLottery(Payload::DeathLottery lottery, CancelToken token)
{
    const Entries entries = lottery.entries;
    const Classes::TurnTimeData time = lottery.time;

    // The chaos stage yields its place to the explanation first, and the cards are dealt only
    // after the reading time below.
    m_chaos.GiveWay(u"قرعه مرگ در کِی آس"_s,
                    Markup::FromTags(u"پس از چند بار تکرار مرحله کِی آس و بی نتیجه بودن توافق حاصل شده ، ناچار به "
                                     "استفاده از کارت های قرعه مرگ خواهیم بودیم.<br>(یکی از کارت ها "
                                     "<color=#FF2A12>ضربدر قرمز</color> و دو کارت دیگر "
                                     "<color=#7CFF00>تیک سبز</color> است)<br>هر بازیکنی که کارت ضربدر قرمز را "
                                     "انتخاب کند ، ساید او بازنده است."_s));
    // Not cut short by the next event, which needs the cards on the table.
    co_await m_table.clock.Wait(PanelChaosInfo::kReadingTime);
    co_await Draw(entries, time, token);
}

void DeathLotteryTurn::EndTimeOfChaosDeathCard()
{
    // These cards decide the game: they stay turned up until its end takes them off the table.
    m_cardTable.DeathCardEndTime();
}

// Common to both draws. The cards are dealt before the countdown and locked when it returns, which
// confines picking to that time. They are left on the table here, because the end event still has
// to turn them up.
Task<> DeathLotteryTurn::Draw(Entries entries, Classes::TurnTimeData time, CancelToken token)
{
    DealDeathLottery(m_table, entries);
    co_await Countdown(m_table, time, token);
    m_cardTable.Lock();
}
