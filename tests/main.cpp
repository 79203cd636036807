#include "support/Testing.h"

#include <QGuiApplication>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// The search for a session bus leaks when there is none. Fontconfig keeps offsets, which do not look like pointers.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1\nleak:libfontconfig\n";
}
#endif

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    // Only the journeys open a window.
    const bool needsDisplay = QByteArrayView(argv[0]).endsWith("journeys_tests") && !GTEST_FLAG_GET(list_tests);
    qputenv("QT_QPA_PLATFORM", needsDisplay ? "xcb" : "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("LP_NUM_THREADS", "2"); // Tests run side by side, so software rendering must not take every core.

    const QGuiApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();

#ifdef __SANITIZE_ADDRESS__
    // Now rather than at exit: by then Mesa is unloaded, and what its globals hold looks leaked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    __lsan_do_leak_check();
#endif
    return result;
}
