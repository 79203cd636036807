/*
 * Turns night into day and then reports the night's deaths. Two events drive it: GoingNextDay runs
 * BreakDay, which sets the day number that the lights read, and AnnounceDeads tells the count,
 * says farewell to the seats and starts the deaths themselves. Board texts and clips are paced
 * against each other through the table's clock.
 */
#include "table/phases/Morning.h"

#include "audio/Announcer.h"
#include "core/Clock.h"
#include "core/Text.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/steps/Death.h"
#include "table/steps/Narration.h"
#include "ui/feedback/ToastController.h"

namespace {

/// "شماره 3 و 7".
Markup SeatList(const QList<int>& seats)
{
    Markup text = Markup::FromTags(u"شماره "_s);
    for (qsizetype i = 0; i < seats.size(); ++i)
        text += TableText::WithNumber(i == 0 ? QString() : u" و "_s, seats[i]);
    return text;
}

} // namespace

Morning::Morning(TableContext& table)
    : m_table(table)
{
    // The lambda passes no token, so BreakDay runs here with its default one.
    table.events.On(u"GoingNextDay"_s, Dispatch::AfterTurn,
                    [&table](const Payload::DayNumber& next) { return BreakDay(table, next.day); });
    table.events.On(u"AnnounceDeads"_s, Dispatch::Beside, this, &Morning::AnnounceDeads);
}

Task<> BreakDay(TableContext& table, int day, CancelToken token)
{
    const TablePhrases& phrases = table.profile.phrases;
    table.game.DayNumber = day;
    WriteOnBoard(table, phrases.dayBreaks);
    table.announcer.Play(table.announcer.Variant(u"Announcer/ItsDay/Listen"_s));
    // If the wait reports false, the flow stops with the new day number set but the lights and
    // timer icon still unchanged.
    const bool isOn = co_await table.clock.Wait(3s, token);
    if (!isOn)
        co_return;

    table.lights.GoingDay(LightController::DayStatus(day));
    table.icons.SetTimerState(PhaseIcon::Day);
    WriteOnBoard(table, phrases.nightReported);
}

// The payload is taken by value because a coroutine keeps its own copy of such parameters, which
// stays valid across every co_await below.
Task<> Morning::AnnounceDeads(Payload::Deaths deaths)
{
    const QString lastNight = u"در شبی که گذشت"_s;
    m_table.announcer.Stop();
    const int count = deaths.count;
    if (count < 1) {
        m_table.board.WritingOnBoard(lastNight, u"هیچ کشته ای نداشتیم!"_s, 1500ms, 1500ms);
        m_table.announcer.Play(u"Announcer/NoOne/"_s + deaths.noOneClip);
        co_return;
    }

    const QStringList tags = deaths.tags;
    m_table.board.WritingOnBoard(lastNight, u"%1 کشته داشتیم"_s.arg(Utility::PosNumberConverter(count)), 1500ms,
                                 1500ms);
    // A short clip ends before the board has typed the count.
    const auto readUntil = m_table.clock.Elapsed() + 4s;
    // The deadline was taken before the clip began, so the clip's length counts towards the 4 s: a
    // clip of 1.5 s leaves 2.5 s to wait.
    co_await Announce(m_table, u"Announcer/Death/%1"_s.arg(count));
    co_await m_table.clock.WaitUntil(readUntil);

    QList<int> seats;
    for (const QString& tag : tags) {
        if (const ClassicPlayerCtr* player = m_table.seating.Find(tag))
            seats.append(player->Position());
    }
    // The reading time grows with the count, two seconds for each death and two more: three deaths
    // give 8 s.
    m_table.board.WritingOnBoard(u"خداحافظی می کنیم با"_s, SeatList(seats), 1s, count * 2s + 2s);
    co_await Announce(m_table, u"Announcer/Death/Bye"_s);
    // as_const keeps the loop from detaching the list, which a range-for over a non-const Qt
    // container can do.
    for (const int seat : std::as_const(seats))
        co_await Announce(m_table, NumberClip(seat));

    // Started as a flow of its own and not awaited, so the toast below does not wait for the
    // deaths to finish playing.
    m_table.flows.Start(KillPlayer(m_table, tags, true));
    if (tags.contains(m_table.SelfTag()))
        m_table.toasts.AddToast(ToastController::Type::Warning, u"شما در فاز شب کشته شدید"_s);
}
