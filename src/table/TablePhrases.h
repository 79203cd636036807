#pragma once

#include "core/Literals.h"
#include "table/TablePace.h"

#include <QString>

#include <chrono>
#include <optional>

/// What a table says where the shared phases let it say it otherwise, the breaths it takes after the calls that they
/// await, and the bars of the turns that it times itself. The shared phases read it as they read the pace; every
/// table keeps the defaults but the all-in-one.
struct TablePhrases
{
    /// A board's title and detail, each typed over its time.
    struct Line
    {
        QString title;
        QString detail = {};
        std::chrono::milliseconds titleTime = 1s;
        std::chrono::milliseconds detailTime = 1s;
    };
    /// A line with a seat's number in it, between `before` and `after`, typed over `time`.
    struct SeatLine
    {
        QString before;
        QString after = {};
        std::chrono::milliseconds time = 1s;
    };

    /// The introduction night ends: the board while the day is called, or none to empty it after the call.
    std::optional<Line> introductionEnds = Line{QStringLiteral("پایان شب معارفه"), {}, 0ms};
    /// Day breaks, and the night's news are to come.
    Line dayBreaks = {QStringLiteral("سه ، دو ، یک"), QStringLiteral("روز میشه"), 1500ms, 1500ms};
    Line nightReported = {QStringLiteral("اعلام وقایع شب"), {}, 1500ms};
    /// The eyes close for the night.
    Line nightFalls = {QStringLiteral("همه چشم هارو ببندید!"), QStringLiteral("شب میشه"), 1500ms};
    /// After the call that closes the eyes for the half-day sleep, and after the one that wakes the table.
    std::chrono::milliseconds afterHalfDayCall{};
    std::chrono::milliseconds afterDayCall{};
    /// The morning's word of the die-hard: that he asked, that he asked nothing and that nobody is out, where a
    /// table says so; and the breath after each call of his report.
    Line dieHardAsked = {QStringLiteral("جان سخت"), QStringLiteral("استعلام گرفت")};
    std::optional<Line> dieHardPassed = {};
    std::optional<Line> nobodyOut = {};
    std::chrono::milliseconds afterReportCall{};
    /// What the detective is told of the one he asked about, after his seat number.
    QString positiveAnswer = QStringLiteral(" مثبته");
    QString negativeAnswer = QStringLiteral(" منفیه");

    /// The night: the mafia, the roles and their answers, and the morning's news.
    struct Night
    {
        /// The morning's word that the psychiatrist silenced nobody, and the breath after its call.
        Line nobodySilenced = {QStringLiteral("روانپزشک"), QStringLiteral("کسی رو ساکت نکرد"), 1500ms, 1500ms};
        std::chrono::milliseconds afterNobodySilencedCall{};
        /// Whom he silenced, under the title where there is one; the seat's badge comes with the last call, or
        /// once it has been heard.
        QString silencedTitle = QStringLiteral("روان پزشک تصمیم گرفت");
        SeatLine silenced = {QStringLiteral("امروز شماره "), QStringLiteral(" ساکت باشه"), 2s};
        bool silencesOnceHeard = false;
    } night;
    /// The chaos stage.
    struct Chaos
    {
        /// The bars of a pick of whose hand to shake, for the one who picks and for those who watch; none counts
        /// down to the server's time.
        std::optional<TimerBar> pickerBar;
        std::optional<TimerBar> onlookerBar;
    } chaos;
};
