// From starting the game's binary until its logo shows, against the first frame of an empty Qt Quick window. Both are
// timed from outside, by watching the screen, so this needs a display with nothing else on it.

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
/// The colour that the game's window starts in.
constexpr QRgb kNight = qRgb(0x11, 0x08, 0x17);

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

/// The time of the first frame, and with `untilLogo` that of the first on which the pixel is neither what lay on the
/// screen before nor the night of the splash: the logo is showing.
QList<double> Launch(const QString& program, const QStringList& arguments, bool untilLogo)
{
    QRgb colour = Pixel();
    const QRgb before = colour;
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    QList<double> times{NextChange(timer, colour)};
    if (untilLogo) {
        double logo = times.first();
        while (!std::isnan(logo) && (colour == before || qRgb(qRed(colour), qGreen(colour), qBlue(colour)) == kNight))
            logo = NextChange(timer, colour);
        times.append(logo);
    }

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
    const auto launchGame = [&] {
        return Launch(BuildPath(u"bin/vuskhold"_s), {u"--data-dir"_s, dataDir.path()}, true);
    };
    const auto launchEmpty = [] { return Launch(BuildPath(u"bin/bench-floor"_s), {}, false); };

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
    report.Compare("Launch until the logo shows", "ms", Median(splash), Median(empty), 1.5);
    Report::Explain("until the first frame", "ms", Median(firstFrame));
    Report::Explain("until the logo, with empty disk caches", "ms", firstEver.last());
    return report.ExitCode();
}
