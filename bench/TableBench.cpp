// Drawing a full table while a player speaks, against a bare 3D view of twelve plain figures. Needs a display.

#include "app/MainWindow.h"
#include "support/TableFixture.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cstdio>
#include <ctime>

#include <sys/resource.h>

namespace {

constexpr double kTargetRatio = 2;
constexpr int kWarmUpFrames = 20;
constexpr int kFrames = 120;

constexpr auto kBareScene = R"(
import QtQuick
import QtQuick3D
Window {
    width: 1280; height: 720
    View3D {
        anchors.fill: parent
        environment: SceneEnvironment { backgroundMode: SceneEnvironment.Color; clearColor: "#110817" }
        PerspectiveCamera { y: 480; z: 770; eulerRotation.x: -28; fieldOfView: 30 }
        PointLight { y: 340; brightness: 3 }
        PrincipledMaterial { id: plain; baseColor: "#806050" }
        Model { source: "#Cube"; scale: Qt.vector3d(30, 0.01, 30); materials: plain }
        Model { source: "#Cylinder"; y: 70; scale: Qt.vector3d(6, 0.1, 4); materials: plain }
        Repeater3D {
            model: 12
            Node {
                required property int index
                x: 340 * Math.sin((index - 5.5) / 4); z: -230 * Math.cos((index - 5.5) / 4)
                NumberAnimation on eulerRotation.y { from: 0; to: 360; duration: 9000; loops: Animation.Infinite }
                Model { source: "#Cylinder"; y: 60; scale: Qt.vector3d(0.5, 1.2, 0.4); materials: plain }
                Model { source: "#Sphere"; y: 138; scale: Qt.vector3d(0.32, 0.36, 0.32); materials: plain }
                Model { source: "#Cone"; y: 150; scale: Qt.vector3d(0.5, 0.2, 0.5); materials: plain }
            }
        }
    }
})";

/// Prints the time of a frame, the processor time that all threads spend on it, and the peak memory.
void Measure(QQuickWindow& window, const std::function<void()>& eachFrame)
{
    QEventLoop loop;
    QElapsedTimer timer;
    std::clock_t started = 0;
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

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%f %f %f\n", double(timer.nsecsElapsed()) / 1e6 / kFrames,
                1000.0 * double(std::clock() - started) / CLOCKS_PER_SEC / kFrames, double(usage.ru_maxrss) / 1024);
}

void MeasureBare()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kBareScene, {});
    const std::unique_ptr<QObject> window(component.create());
    Measure(dynamic_cast<QQuickWindow&>(*window), [] {});
}

struct FullTable : TableFixture
{
    void TestBody() override
    {
        game = SampleGame(12);
        SitAt(5);
        MainWindow window(client);
        Event("ChallengeTurn", Tag(6), Turn(60s), false);
        Measure(window.Window(), [this] { clock.Advance(20ms); });
        const QColor felt = window.Window().grabWindow().pixelColor(300, 490);
        if (felt.green() <= felt.red())
            qFatal("The table was not on screen");
    }
};

/// Each scene runs in a process of its own, so that its memory is its own.
QList<double> Run(const QString& scene)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {scene});
    process.waitForFinished(-1);
    QList<double> figures;
    for (const QByteArray& figure : process.readAllStandardOutput().trimmed().split(' '))
        figures.append(figure.toDouble());
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    if (argc > 1) {
        argv[1] == "bare"_L1 ? MeasureBare() : FullTable().TestBody();
        return 0;
    }

    const QList<double> bare = Run(u"bare"_s);
    const QList<double> table = Run(u"table"_s);
    const std::array labels{"frame time (ms)", "processor time a frame (ms)", "peak memory (MB)"};
    if (bare.size() != std::ssize(labels) || table.size() != std::ssize(labels))
        return 2;
    bool isMet = true;
    for (int index = 0; index < std::ssize(labels); ++index) {
        const double ratio = table[index] / bare[index];
        std::printf("%-28s table %7.1f   bare %7.1f   ratio %.2f (target %.0f)\n", labels[size_t(index)], table[index],
                    bare[index], ratio, kTargetRatio);
        isMet = isMet && ratio <= kTargetRatio;
    }
    return isMet ? 0 : 1;
}
