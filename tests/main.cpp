#include "support/Testing.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    // Only the journeys open a window.
    const bool needsDisplay = QByteArrayView(argv[0]).endsWith("journeys_tests") && !GTEST_FLAG_GET(list_tests);
    qputenv("QT_QPA_PLATFORM", needsDisplay ? "xcb" : "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("LP_NUM_THREADS", "2"); // Tests run side by side, so software rendering must not take every core.

    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
