/*
 * Keeps the seats and the voice roster in step with players and referees who drop out, return or
 * leave. The constructor ties server events to small handlers, which find the seat by tag and pass
 * over a tag that has none. Players and referees have separate handlers because they sit in
 * different kinds of seat. The answer to a report goes straight to a toast, without touching a
 * seat.
 */
#include "table/frame/Presence.h"

#include "audio/DataSound.h"
#include "table/TableContext.h"
#include "ui/feedback/ResultTable.h"
#include "voice/VoiceManager.h"

Presence::Presence(TableContext& table)
    : m_table(table)
{
    EventTable& events = table.events;
    events.On(u"PlayerDisconnected"_s, Dispatch::Beside,
              [this](const Payload::Player& player) { SetPlayerConnected(player.tag, false); });
    events.On(u"PlayerReconnected"_s, Dispatch::Beside,
              [this](const Payload::Player& player) { SetPlayerConnected(player.tag, true); });
    events.On(u"LeaverKicked"_s, Dispatch::Beside, this, &Presence::LeaverKicked);
    events.On(u"ReportPlayerResult"_s, Dispatch::Beside,
              [&table](const Payload::Word& result) { AnswerReport(table.toasts, result); });

    events.On(u"RefereeJoinedGame"_s, Dispatch::Beside,
              [&table](const Payload::RefereeJoined& joined) { table.seating.SeatReferee(joined.referee); });
    events.On(u"RefereeDisconnected"_s, Dispatch::Beside,
              [this](const Payload::Player& referee) { SetRefereeConnected(referee.tag, false); });
    events.On(u"RefereeReconnected"_s, Dispatch::Beside,
              [this](const Payload::Player& referee) { SetRefereeConnected(referee.tag, true); });
    events.On(u"RefereeLeaved"_s, Dispatch::Beside, this, &Presence::RefereeLeaved);

    FollowSeats(table, *this);
}

// The speaking link runs between two parts of the table and so does not depend on `owner`; only
// the click does.
void FollowSeats(TableContext& table, QObject& owner)
{
    QObject::connect(&table.voice, &VoiceManager::speakingChanged, &table.seating, &Seating::OnPlayerSpeechDetected);
    QObject::connect(&table.seating, &Seating::profileRequested, &owner,
                     [&table] { table.sounds.PlaySound(DataSound::ButtonClick); });
}

// The voice object is dropped even if no seat has this tag. A return only sets the flag: nothing
// here builds the voice object again.
void Presence::SetPlayerConnected(const QString& tag, bool isConnected)
{
    // Edit changes the one field in place, so the role and the rest of the record survive a lost
    // connection.
    if (ClassicPlayerCtr* player = m_table.seating.Find(tag))
        player->Edit([isConnected](Classes::GamePlayerData& record) { record.IsConnect = isConnected; });
    if (!isConnected)
        m_table.voice.DestroyRosterObject(tag);
}

// The seat stores the opposite sense: isConnected false becomes SetDisconnect(true).
void Presence::SetRefereeConnected(const QString& tag, bool isConnected)
{
    if (RefereeSeatCtr* place = m_table.seating.FindReferee(tag))
        place->SetDisconnect(!isConnected);
    if (!isConnected)
        m_table.voice.DestroyRosterObject(tag);
}

// The leaver keeps his seat and is marked dead on it, whereas a referee who leaves gives his place
// up.
void Presence::LeaverKicked(const Payload::Player& leaver)
{
    if (ClassicPlayerCtr* player = m_table.seating.Find(leaver.tag))
        player->SetDead(true);
}

void Presence::RefereeLeaved(const Payload::Player& referee)
{
    // The tag belongs to the payload, not to the seat, so it can still be used once the seat is
    // vacated.
    const QString& tag = referee.tag;
    if (RefereeSeatCtr* place = m_table.seating.FindReferee(tag)) {
        place->Vacate();
        m_table.voice.DestroyRosterObject(tag);
    }
}

namespace {

// There is no default case, so a compiler that checks switches can point out a word added later.
// Unknown falls through to the empty row.
ResultRow<> ReportRow(Answers::TableReport word)
{
    using enum ToastController::Type;
    switch (word) {
    case Answers::TableReport::Submitted:
        return {Successful, u"گزارش شما ثبت شد و به زودی بررسی می شود"_s};
    case Answers::TableReport::Duplicate:
        return {Warning, u"گزارش شما قبلا ثبت شده"_s};
    case Answers::TableReport::WrongLeaveReport:
        return {Warning, u"کاربر گزارش شده باید حداقل دو دقیقه خارج از بازی باشد"_s};
    case Answers::TableReport::CantFindTarget:
        return {LowLevelError, u"مشکلی به وجود اومده... دوباره امتحان کنید"_s};
    case Answers::TableReport::Unknown:
        break;
    }
    return {};
}

} // namespace

void AnswerReport(ToastController& toasts, const Payload::Word& result)
{
    // Built on the first call and kept for later ones; it holds only functions, so nothing in it
    // belongs to one table.
    static const ResultTable<> table{&ReportRow, &ResultTable<>::Silent};
    table.Show(toasts, result.text);
}
