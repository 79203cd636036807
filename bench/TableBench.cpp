// Drawing a full table while a player speaks, against a bare 3D view of as many plain figures. Needs a display.

#include "app/MainWindow.h"
#include "bench/support/Child.h"
#include "bench/support/FrameCost.h"
#include "bench/support/Report.h"
#include "support/TableFixture.h"
#include "wire/records/DayEvents.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFrameRatio = 1.25;
constexpr double kProcessorRatio = 1.5;
constexpr double kMemoryRatio = 1.4;
constexpr int kRounds = 3;

/// The tables measured, each at the most seats it has.
struct Kind
{
    const char* name;
    const char* title;
    int seats;
};
constexpr Kind kClassic{"classic", "Classic", 12};
constexpr Kind kRanger{"ranger", "Ranger", 10};
constexpr Kind kLegacy{"legacy", "legacy", 12};
constexpr Kind kKinds[] = {kClassic, kRanger, kLegacy};

struct FullTable : TableFixture
{
    explicit FullTable(QLatin1StringView kind)
        : m_kind(kind)
    {
        if (m_kind == kRanger.name) {
            scenario = Enums::GameScenarioEnum::Ranger;
            game = SampleGame::Ranger(kRanger.seats);
        } else {
            settings.legacyTable = m_kind == kLegacy.name;
            game = SampleGame(12);
        }
    }

    PlainEvent JoinEvent(JoinKind kind) const override
    {
        if (m_kind == kLegacy.name)
            return PlainEvent("InitAllPlayers", game.PublicPlayers(), game.roles, game.gameId);
        return TableFixture::JoinEvent(kind);
    }

    void TestBody() override
    {
        SitAt(5);
        // As the client opens it: the blank window's first frame tells the graphics that software draws them.
        MainWindow window(client, MainWindow::Opened());
        const QStringList noOrder;
        if (m_kind == kRanger.name)
            Event("TalkingTurn", Tag(6), QList<Classes::RangerDayTalker>{}, QList<Classes::RangerAllowedChallenges>{},
                  Turn(60s), true, QList<Classes::RangerDayShooter>{});
        else if (m_kind == kLegacy.name)
            Event("TalkingTurn", Tag(6), "False", QList<Classes::AllowedChallenges>{}, "", 60);
        else
            Event("TalkingTurn", Tag(6), noOrder, noOrder, Turn(60s), true);
        clock.Advance(5s);

        const QList<double> cost = MeasureFrames(window.Window(), [this] { clock.Advance(20ms); });
        const QColor felt = window.Window().grabWindow().pixelColor(300, 490);
        if (felt.green() <= felt.red() || Player(6).CurrentPose() != ClassicPlayerCtr::Pose::Standing)
            qFatal("No speaker at a table was on screen");
        Child::HandBack(cost);
    }

    QLatin1StringView m_kind;
};

/// The median of each figure; not a number if any run failed.
QList<double> Medians(const QList<QList<double>>& runs)
{
    QList<double> medians;
    for (int figure = 0; figure < kFrameCostCount; ++figure) {
        QList<double> column;
        for (const QList<double>& run : runs)
            column.append(run.at(figure));
        const bool failed = std::ranges::any_of(column, [](double value) { return std::isnan(value); });
        medians.append(failed ? NAN : Median(column));
    }
    return medians;
}

/// A table and its bare scene, each run once to fill the disk caches and then in alternating rounds, so that a
/// moment of other work on the machine falls on both sides alike; the medians of those rounds.
std::pair<QList<double>, QList<double>> Measure(const QStringList& table, const QStringList& bare)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString floor = BuildPath(u"bin/bench-floor"_s);
    Child::Run(floor, bare, kFrameCostCount);
    Child::Run(self, table, kFrameCostCount);
    QList<QList<double>> tables;
    QList<QList<double>> bares;
    for (int round = 0; round < kRounds; ++round) {
        // Each side goes first in turn.
        if (round % 2 == 0)
            bares.append(Child::Run(floor, bare, kFrameCostCount));
        tables.append(Child::Run(self, table, kFrameCostCount));
        if (round % 2 == 1)
            bares.append(Child::Run(floor, bare, kFrameCostCount));
    }
    return {Medians(tables), Medians(bares)};
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    if (argc > 1) {
        FullTable(QLatin1StringView(argv[1])).TestBody();
        return EXIT_SUCCESS;
    }

    const Child::FreshCaches caches;
    Report report;
    for (const Kind& kind : kKinds) {
        const auto [table, bare] = Measure({QLatin1StringView(kind.name)}, {QString::number(kind.seats)});

        const QByteArray title =
            "Frame time, " + QByteArray(kind.title) + " table, " + QByteArray::number(kind.seats) + " seats, talk turn";
        report.Compare(title.constData(), "ms", table[kFrameMs], bare[kFrameMs], kFrameRatio);
        // Other work on the machine hardly changes it.
        report.Compare("processor time of all threads for that frame", "ms", table[kProcessorMs], bare[kProcessorMs],
                       kProcessorRatio);
        report.Compare("Peak memory at that table", "MB", table[kPeakMegabytes], bare[kPeakMegabytes], kMemoryRatio);
    }
    return report.ExitCode();
}
