/*
 * Gives the other steps their words: short helpers that write the board or start a clip, and the
 * coroutine Announce, which a scene awaits to keep its next step behind the voice.
 */
#include "table/steps/Narration.h"

#include "audio/Announcer.h"
#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/TableText.h"

Task<> Announce(TableContext& table, QString key, CancelToken token, std::chrono::milliseconds breath)
{
    const ClipWait wait = table.profile.pace.waitsWholeClips ? ClipWait::WholeLength : ClipWait::UntilCut;
    co_await table.announcer.PlayAndWait(std::move(key), wait, token);
    // Without a breath the clock is not touched, and the caller goes on as soon as the clip's wait
    // is over.
    if (breath > 0ms)
        co_await table.clock.Wait(breath, token);
}

QString NumberClip(int position)
{
    // Seat 7 gives Announcer/Number/7.
    return u"Announcer/Number/%1"_s.arg(position);
}

void SayThankYou(TableContext& table, bool isNextComing)
{
    table.announcer.Play(isNextComing ? u"Announcer/ThankYou/Next"_s : u"Announcer/ThankYou"_s);
}

void WriteOnBoard(TableContext& table, const TablePhrases::Line& line)
{
    table.board.WritingOnBoard(line.title, line.detail, line.titleTime, line.detailTime);
}

void WriteOnBoard(TableContext& table, const TablePhrases::SeatLine& line, int seat)
{
    table.board.WritingOnBoard(TableText::WithNumber(line.before, seat, line.after), {}, line.time);
}

void WriteHalfDayBoard(TableContext& table)
{
    table.board.WritingOnBoard(u"همه چشم هارو ببندید!"_s, u"به خواب نیم روزی میریم"_s, 1500ms, 1500ms);
}
