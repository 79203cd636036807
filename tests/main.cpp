#include "support/Testing.h"

#include <QGuiApplication>

namespace {

bool opensWindows = false;

} // namespace

#ifdef __SANITIZE_ADDRESS__
// GCC 12's runtime misreads glibc's dynamic thread storage, and its leak check can crash on it.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// Fontconfig keeps offsets, which do not look like pointers.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

// Leaks are left to the model tests. With a window, Mesa and D-Bus leak, and so does Qt Quick when a picture is still
// downloading as its engine goes.
extern "C" int __lsan_is_turned_off()
{
    return opensWindows;
}
#endif

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    opensWindows = QByteArrayView(argv[0]).endsWith("journeys_tests") && !GTEST_FLAG_GET(list_tests);
    qputenv("QT_QPA_PLATFORM", opensWindows ? "xcb" : "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("LP_NUM_THREADS", "2"); // Tests run side by side, so software rendering must not take every core.

    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
