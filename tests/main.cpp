#include "support/Testing.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    // Only the journeys open a window.
    const bool needsDisplay = QByteArrayView(argv[0]).endsWith("journeys_tests") && !GTEST_FLAG_GET(list_tests);
    qputenv("QT_QPA_PLATFORM", needsDisplay ? "xcb" : "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");

    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
