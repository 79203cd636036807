#include "table/steps/Narration.h"

#include "audio/Announcer.h"
#include "table/TableContext.h"

QString NumberClip(int position)
{
    return u"Announcer/Number/%1"_s.arg(position);
}

void SayThankYou(TableContext& table, bool isNextComing)
{
    table.announcer.Play(isNextComing ? u"Announcer/ThankYou/Next"_s : u"Announcer/ThankYou"_s);
}

void WriteHalfDayBoard(TableContext& table)
{
    table.board.WritingOnBoard(u"همه چشم هارو ببندید!"_s, u"به خواب نیم روزی میریم"_s, 1500ms, 1500ms);
}
