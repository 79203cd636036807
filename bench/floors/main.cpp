// Bare Qt Quick. Without an argument it shows an empty window; with a number it measures a table of that many
// plain figures.

#include "bench/support/Child.h"
#include "bench/support/FrameCost.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const bool isTable = argc > 1;
    QQmlApplicationEngine engine;
    if (isTable)
        engine.setInitialProperties({{QStringLiteral("seats"), QString::fromLatin1(argv[1]).toInt()}});
    engine.load(QUrl(isTable ? "qrc:/BareTable.qml" : "qrc:/EmptyWindow.qml"));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return EXIT_FAILURE;
    if (!isTable)
        return QGuiApplication::exec();

    Child::HandBack(MeasureFrames(*window, [] {}));
    return EXIT_SUCCESS;
}
