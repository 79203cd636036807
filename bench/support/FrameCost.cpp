/*
 * Lets each swapped frame ask for the next, so that a local event loop turns at the window's
 * drawing pace, then divides the time spent by the frames counted. Memory is read from the
 * kernel's account of the process.
 */
#include "bench/support/FrameCost.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQuickWindow>

#include <cmath>
#include <ctime>

namespace {

constexpr int kWarmUpFrames = 30;
constexpr int kFrames = 200;

} // namespace

QList<double> MeasureFrames(QQuickWindow& window, const std::function<void()>& eachFrame)
{
    QEventLoop loop;
    QElapsedTimer timer;
    std::clock_t started = 0;
    // Starts below zero so that the 30th swap brings it to 0 and starts both clocks; the means
    // cover only the 200 frames after that.
    int frames = -kWarmUpFrames;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (++frames == 0) {
            timer.start();
            started = std::clock();
        }
        eachFrame();
        frames < kFrames ? window.update() : loop.quit();
    });
    window.show();
    loop.exec();

    return {double(timer.nsecsElapsed()) / 1e6 / frames,
            1000.0 * double(std::clock() - started) / CLOCKS_PER_SEC / frames, MemoryMegabytes("VmHWM")};
}

double MemoryMegabytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The colon keeps a field from matching a longer name that begins with it. The kernel
        // gives kilobytes, hence the division.
        if (line.startsWith(field + ':'))
            return line.simplified().split(' ').at(1).toDouble() / 1024;
    }
    return NAN;
}
