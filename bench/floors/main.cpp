// Bare Qt Quick. Without an argument it shows an empty window; with one it measures a table of plain figures.

#include "bench/support/Child.h"
#include "bench/support/FrameCost.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const bool isTable = argc > 1;
    const QQmlApplicationEngine engine(QUrl(isTable ? "qrc:/BareTable.qml" : "qrc:/EmptyWindow.qml"));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return EXIT_FAILURE;
    if (!isTable)
        return QGuiApplication::exec();

    Child::HandBack(MeasureFrames(*window, [] {}));
    return EXIT_SUCCESS;
}
