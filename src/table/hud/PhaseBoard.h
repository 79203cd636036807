#pragma once

#include "core/Literals.h"
#include "core/Markup.h"
#include "core/Scope.h"

#include <QtQmlIntegration>

class Clock;
struct TablePace;

/// The board at the head of the table, of two lines or of one. It types its lines on the clock.
class PhaseBoard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(Markup title READ Title NOTIFY written)
    Q_PROPERTY(Markup detail READ Detail NOTIFY written)
    /// How many characters of each line have been typed: see Markup::Typed.
    Q_PROPERTY(int titleTyped READ TitleTyped NOTIFY typed)
    Q_PROPERTY(int detailTyped READ DetailTyped NOTIFY typed)
    /// The whole box: lines, icons and timer.
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)

public:
    /// Reads the pace's board at each write.
    PhaseBoard(Clock& clock, const TablePace& pace);

    /// Types the title and after it the detail; a line that is there stays. The newest call wins. On a one-line
    /// board the two are one line, emptied and typed anew over both times, whatever stood there.
    void WritingOnBoard(const Markup& title, const Markup& detail = {}, std::chrono::milliseconds titleTime = 1s,
                        std::chrono::milliseconds detailTime = 1s);
    void Clear();

    const Markup& Title() const { return m_title; }
    const Markup& Detail() const { return m_detail; }
    int TitleTyped() const { return m_titleTyped; }
    int DetailTyped() const { return m_detailTyped; }

    bool IsShown() const { return m_isShown; }
    void Hide();

signals:
    void written();
    void typed();
    void shownChanged();

private:
    void WriteLine(const Markup& line, std::chrono::milliseconds time);
    Task<> Type(int& typedCount, int length, std::chrono::milliseconds time);

    Clock& m_clock;
    const TablePace& m_pace;
    Markup m_title;
    Markup m_detail;
    int m_titleTyped = 0;
    int m_detailTyped = 0;
    bool m_isShown = true;
    Scope m_typing;
};
