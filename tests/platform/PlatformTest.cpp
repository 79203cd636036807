/*
 * Drives address opening, desktop notifications, suspension, sharing and crash reporting with a
 * hand-moved clock or a fake platform, then checks what was opened, logged, copied or reported.
 * CapturedLog puts its own Qt message handler in place and gathers the lines in a static list, so
 * two of them must not overlap. Where a CrashHandler is involved, the log is set up first and
 * outlives it, so that lines the handler lets through land in the list. The handler sits in an
 * inner scope because its effect has to end before the checks.
 */
#include "core/Clock.h"
#include "platform/CrashHandler.h"
#include "platform/DesktopPlatform.h"
#include "support/FakePlatform.h"
#include "support/Testing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

#include <thread>

using testing::ElementsAre;

namespace {

/// Collects the log while it lives.
struct CapturedLog
{
    // The handler is already installed when this body runs, since member initialisers come first;
    // clearing here drops what an earlier test left in the static list.
    CapturedLog() { lines.clear(); }
    ~CapturedLog() { qInstallMessageHandler(previous); }

    // Static because Qt takes a plain function pointer, and only a lambda without captures
    // converts to one.
    static inline QStringList lines;
    QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { lines << line; });
};

} // namespace

TEST(Platform, OpensOnlyWebAndStoreAddresses)
{
    struct Case
    {
        const char* url;
        bool asWebPage;
        bool asStorePage;
    };
    // The market row opens only as a store page, and only when its scheme is the one handed over.
    // An upper-case scheme counts as web, while a web address without a host is refused.
    for (const Case& c : {Case{"https://example.org/help?d=1", true, true},
                          {"HTTP://example.org", true, true},
                          {"market://details?id=game", false, true},
                          {"file:///etc/passwd", false, false},
                          {"javascript:alert(1)", false, false},
                          {"http:///no-host", false, false},
                          {"/usr/bin/xterm", false, false},
                          {"", false, false}}) {
        SCOPED_TRACE(c.url);
        const QUrl url(QString::fromLatin1(c.url));
        FakePlatform platform;
        EXPECT_EQ(platform.OpenWebPage(url), c.asWebPage);
        EXPECT_EQ(platform.OpenStorePage(url, u"market"_s), c.asStorePage);
        EXPECT_EQ(platform.OpenStorePage(url, {}), c.asWebPage);
        // The bools count as 0 or 1: https opens in all three calls (2 * 1 + 1 = 3), market only
        // in the second (0 + 1 = 1), and a refused address leaves the list empty.
        EXPECT_EQ(platform.openedUrls.size(), 2 * c.asWebPage + c.asStorePage);
    }
}

TEST(DesktopPlatform, ShowsTheNotificationsThatAreStillDue)
{
    ManualClock clock;
    DesktopPlatform platform(clock, u"device"_s);
    const CapturedLog log;
    const auto schedule = [&](int id, std::chrono::seconds delay, const QString& title) {
        platform.ScheduleNotification({.id = id, .delay = delay, .title = title, .text = u"text"_s});
    };

    // The second call with id 1 replaces the first, so nothing shows at 10s. Id 1 shows at 30s, id
    // 2 is cancelled, and id 3, due at 90s, is swept at 60s. The last advance reaches 120s to
    // prove that it stays away.
    schedule(1, 10s, u"replaced"_s);
    schedule(1, 30s, u"kept"_s);
    schedule(2, 20s, u"cancelled"_s);
    schedule(3, 90s, u"swept"_s);
    platform.CancelNotification(2);
    clock.Advance(60s);
    platform.CancelAllNotifications();
    clock.Advance(60s);

    EXPECT_THAT(log.lines, ElementsAre(u"kept - text"_s));
}

TEST(DesktopPlatform, LosingTheFocusIsNotASuspension)
{
    ManualClock clock;
    DesktopPlatform platform(clock, u"device"_s);
    const QSignalSpy changes(&platform, &Platform::suspendedChanged);

    // Emitting Qt's own signal stands in for the window system. Six states must boil down to one
    // true and one false, so a state that changes nothing about the suspension emits nothing.
    for (const auto state : {Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationHidden,
                             Qt::ApplicationSuspended, Qt::ApplicationInactive, Qt::ApplicationActive})
        emit qGuiApp->applicationStateChanged(state);

    EXPECT_THAT(changes, ElementsAre(QVariantList{true}, QVariantList{false}));
}

TEST(DesktopPlatform, SharesByCopyingAndKeepsTheUserIdOutOfTheLog)
{
    ManualClock clock;
    DesktopPlatform platform(clock, u"secret-device"_s);
    const CapturedLog log;

    platform.ShareText(u"کد دعوت"_s);
    platform.SetUserId(platform.Device().id);

    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"کد دعوت"_s);
    EXPECT_FALSE(log.lines.join(u' ').contains(u"secret-device"));
}

TEST(CrashHandler, ReportsErrorsAndSilencesTheDebugLogWhileItLives)
{
    FakePlatform platform;
    const CapturedLog log;
    {
        const CrashHandler handler(platform);
        qDebug("chatter");
        qWarning("odd");
        // Raised on another thread to show that the handler covers the whole process; the join
        // makes sure the line arrives before the handler goes.
        std::thread([] { qCritical("broken"); }).join();
    }
    qCritical("afterwards");

    EXPECT_THAT(platform.crashLines, ElementsAre(u"[LOG] broken"_s));
    EXPECT_THAT(log.lines, ElementsAre(u"odd"_s, u"afterwards"_s));
}

TEST(CrashHandler, LogsNoLineOrColourFromOutside)
{
    FakePlatform platform;
    const CapturedLog log;
    {
        const CrashHandler handler(platform);
        // Without noquote, QDebug would escape the text itself and the handler's own escaping
        // would go untested.
        qWarning().noquote() << u"name\n[CRIT] forged\r\x1b[31mred\u2028"_s + QChar(0x85) + u" سلام"_s;
        qCritical().noquote() << u"a\tb"_s;
    }
    EXPECT_THAT(log.lines, ElementsAre(uR"(name\u{a}[CRIT] forged\u{d}\u{1b}[31mred\u{2028}\u{85} سلام)"_s));
    EXPECT_THAT(platform.crashLines, ElementsAre(uR"([LOG] a\u{9}b)"_s));
}

TEST(CrashHandler, LogsNoTurnedLineAndAllOfATextWithANul)
{
    FakePlatform platform;
    const CapturedLog log;
    {
        const CrashHandler handler(platform);
        qWarning().noquote() << u"name \u202eilA\u202c \u2066x\u2069 \u200c"_s + QChar(0) + u"rest"_s;
        qCritical("%s", "a\u202eb");
    }
    // The direction marks are escaped, but the zero-width non-joiner U+200C stays because Persian
    // spelling needs it. The text behind the NUL must survive too.
    EXPECT_THAT(log.lines,
                ElementsAre(uR"(name \u{202e}ilA\u{202c} \u{2066}x\u{2069} )"_s + QChar(0x200c) + uR"(\u{0}rest)"_s));
    EXPECT_THAT(platform.crashLines, ElementsAre(uR"([LOG] a\u{202e}b)"_s));
}

TEST(CrashHandlerDeathTest, ReportsAnUncaughtException)
{
    const auto crash = [] {
        ManualClock clock;
        DesktopPlatform platform(clock, u"device"_s);
        const CrashHandler handler(platform);
        // An exception that leaves a thread's function ends in std::terminate, so the join never
        // returns normally.
        std::thread([] { throw std::runtime_error("out of cards"); }).join();
    };
    // This style runs the test afresh in a new process instead of only forking, which matters as
    // the crash starts a thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(crash(), "Unhandled Exception.*Exception: out of cards");
}
