// Drawing a full table while a player speaks, against a bare 3D view of twelve plain figures. Needs a display.

#include "app/MainWindow.h"
#include "bench/support/Child.h"
#include "bench/support/FrameCost.h"
#include "bench/support/Report.h"
#include "support/TableFixture.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace {

constexpr double kFrameRatio = 1.25;
constexpr double kProcessorRatio = 1.5;
constexpr double kMemoryRatio = 1.4;

struct FullTable : TableFixture
{
    void TestBody() override
    {
        game = SampleGame(12);
        SitAt(5);
        MainWindow window(client);
        const QStringList noOrder;
        Event("TalkingTurn", Tag(6), noOrder, noOrder, Turn(60s), true);
        clock.Advance(5s);

        const QList<double> cost = MeasureFrames(window.Window(), [this] { clock.Advance(20ms); });
        const QColor felt = window.Window().grabWindow().pixelColor(300, 490);
        if (felt.green() <= felt.red() || Player(6).CurrentPose() != ClassicPlayerCtr::Pose::Standing)
            qFatal("No speaker at a table was on screen");
        Child::HandBack(cost);
    }
};

/// The second of two runs: the first fills the disk caches.
QList<double> Measure(const QString& program)
{
    Child::Run(program, {u"table"_s}, kFrameCostCount);
    return Child::Run(program, {u"table"_s}, kFrameCostCount);
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    if (argc > 1) {
        FullTable().TestBody();
        return EXIT_SUCCESS;
    }

    const Child::FreshCaches caches;
    const QList<double> bare = Measure(BuildPath(u"bin/bench-floor"_s));
    const QList<double> table = Measure(QCoreApplication::applicationFilePath());

    Report report;
    report.Compare("Frame time at a 12-seat table in a talk turn", "ms", table[kFrameMs], bare[kFrameMs], kFrameRatio);
    // Other work on the machine hardly changes it.
    report.Compare("processor time of all threads for that frame", "ms", table[kProcessorMs], bare[kProcessorMs],
                   kProcessorRatio);
    report.Compare("Peak memory at that table", "MB", table[kPeakMegabytes], bare[kPeakMegabytes], kMemoryRatio);
    return report.ExitCode();
}
