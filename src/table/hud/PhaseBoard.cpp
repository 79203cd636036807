/*
 * Keeps two lines and how many characters of each are typed. A write stops the typing under way,
 * resets the counts that need it, stores the text and starts a coroutine that raises the counts.
 */
#include "table/hud/PhaseBoard.h"

#include "table/TablePace.h"

#include "core/Clock.h"

PhaseBoard::PhaseBoard(Clock& clock, const TablePace& pace)
    : m_clock(clock)
    , m_pace(pace)
{
}

void PhaseBoard::WritingOnBoard(const Markup& title, const Markup& detail, std::chrono::milliseconds titleTime,
                                std::chrono::milliseconds detailTime)
{
    m_typing.Clear();
    if (m_pace.hasOneLineBoard) {
        WriteLine(detail.IsEmpty() ? title : title + Markup::Plain(u" "_s) + detail,
                  detail.IsEmpty() ? titleTime : titleTime + detailTime);
        return;
    }
    // A line that is there already would flicker if it were typed again.
    if (title.Text() != m_title.Text())
        m_titleTyped = 0;
    // A title that starts over takes the detail with it, since the detail is typed after it.
    if (m_titleTyped == 0 || detail.Text() != m_detail.Text())
        m_detailTyped = 0;
    // The counts go out before the new text, or the view could briefly show part of it as already
    // typed.
    emit typed();
    m_title = title;
    m_detail = detail;
    emit written();

    m_typing.Start([this, titleTime, detailTime]() -> Task<> {
        co_await Type(m_titleTyped, m_title.Length(), titleTime);
        co_await Type(m_detailTyped, m_detail.Length(), detailTime);
    });
}

void PhaseBoard::WriteLine(const Markup& line, std::chrono::milliseconds time)
{
    m_titleTyped = 0;
    m_detailTyped = 0;
    emit typed();
    m_title = line;
    m_detail = {};
    emit written();
    m_typing.Start([this, time]() -> Task<> { co_await Type(m_titleTyped, m_title.Length(), time); });
}

void PhaseBoard::Clear()
{
    WritingOnBoard({});
}

void PhaseBoard::Hide()
{
    m_isShown = false;
    emit shownChanged();
}

Task<> PhaseBoard::Type(int& typedCount, int length, std::chrono::milliseconds time)
{
    // The start is set back by the part already typed, so a kept line goes on at its pace. With 4
    // of 10 characters in 1 s, it lies 400 ms back and the fifth is due in 100 ms. The max avoids
    // dividing by zero on an empty line.
    const auto start = m_clock.Elapsed() - time * typedCount / std::max(length, 1);
    while (typedCount < length) {
        // With no time given, the whole line is typed without a wait.
        if (time > 0ms)
            co_await m_clock.WaitUntil(start + time * (typedCount + 1) / length);
        ++typedCount;
        emit typed();
    }
}
