// From starting the game's binary to its first frame, against an empty Qt Quick window. Both are timed from outside,
// by watching the screen, so this needs a display with nothing else on it.

#include "bench/support/Child.h"
#include "bench/support/Report.h"
#include "support/Testing.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <cmath>

namespace {

constexpr int kRuns = 11;
constexpr int kPatienceMs = 20'000;
/// With no window manager, a window lies in the screen's corner.
constexpr QPoint kWindowCentre(640, 360);

QRgb Pixel()
{
    const QPixmap spot = QGuiApplication::primaryScreen()->grabWindow(0, kWindowCentre.x(), kWindowCentre.y(), 1, 1);
    return spot.toImage().pixel(0, 0);
}

/// The time on `timer` at which the pixel is no longer `colour`, which then becomes what it has changed to.
double NextChange(const QElapsedTimer& timer, QRgb& colour)
{
    for (; timer.elapsed() < kPatienceMs; QThread::usleep(500)) {
        if (const QRgb now = Pixel(); now != std::exchange(colour, now))
            return double(timer.nsecsElapsed()) / 1e6;
    }
    return NAN;
}

/// The times of the first `count` frames that differ from each other.
QList<double> Launch(const QString& program, const QStringList& arguments, int count)
{
    QRgb colour = Pixel();
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    QList<double> times;
    while (times.size() < count)
        times.append(NextChange(timer, colour));

    process.kill();
    process.waitForFinished();
    QThread::msleep(100); // For the window to leave the screen.
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const Child::FreshCaches caches;
    const QTemporaryDir dataDir;
    const auto launchGame = [&] { return Launch(BuildPath(u"bin/vuskhold"_s), {u"--data-dir"_s, dataDir.path()}, 2); };
    const auto launchEmpty = [] { return Launch(BuildPath(u"bin/bench-floor"_s), {}, 1); };

    const QList<double> firstEver = launchGame();
    launchEmpty();

    QList<double> empty;
    QList<double> firstFrame;
    QList<double> splash;
    for (int run = 0; run < kRuns; ++run) {
        empty += launchEmpty();
        const QList<double> times = launchGame();
        firstFrame.append(times.first());
        splash.append(times.last());
    }

    Report report;
    report.Compare("Launch to first frame", "ms", Median(firstFrame), Median(empty), 1.5);
    Report::Explain("until the logo begins to fade in", "ms", Median(splash));
    Report::Explain("the same with empty disk caches", "ms", firstEver.last());
    return report.ExitCode();
}
