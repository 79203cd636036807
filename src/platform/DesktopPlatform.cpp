/*
 * Serves the platform interface with Qt's desktop facilities and the log. Permission answers and
 * quitting are queued on the event loop. Reminders are timers on the clock, held in a map by id;
 * when one fires, it consults m_state, which the constructor reads and a signal keeps current, to
 * decide whether to write its line.
 */
#include "platform/DesktopPlatform.h"

#include "core/Clock.h"
#include "core/Literals.h"

#include <QAudioDevice>

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QStandardPaths>
#include <QSysInfo>
#include <algorithm>

namespace {

// The threshold is info, so the qCDebug lines below stay out of the log unless logging rules
// enable them.
Q_LOGGING_CATEGORY(lcNotification, "vuskhold.notification", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAnalytics, "vuskhold.analytics", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCrash, "vuskhold.crash", QtInfoMsg)

} // namespace

DesktopPlatform::DesktopPlatform(Clock& clock, const QString& deviceId, QObject* parent)
    : Platform(parent)
    , m_clock(clock)
    , m_device{deviceId, u"Desktop "_s + QSysInfo::currentCpuArchitecture(), QSysInfo::prettyProductName()}
{
    // Without a QGuiApplication the cast gives null and m_state stays ApplicationInactive, so
    // reminders are written whatever their foreground flag.
    if (const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Read before connecting, because the signal reports changes only.
        m_state = QGuiApplication::applicationState();
        connect(application, &QGuiApplication::applicationStateChanged, this, &DesktopPlatform::OnApplicationState);
    }
}

void DesktopPlatform::KeepScreenAwake()
{
    // A blanked monitor does not stop a desktop program, so the user's power settings are left alone.
}

void DesktopPlatform::Quit()
{
    // Queued, so that it also works before the event loop has started.
    QMetaObject::invokeMethod(
        this, [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
}

void DesktopPlatform::RequestPermission(Permission permission)
{
    // Emitting here directly would answer before the caller has returned.
    const auto grant = [this, permission] { emit permissionAnswered(permission, PermissionStatus::Allowed); };
    QMetaObject::invokeMethod(this, grant, Qt::QueuedConnection);
}

void DesktopPlatform::CopyToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void DesktopPlatform::RegisterNotificationChannel(const NotificationChannel& channel)
{
    qCDebug(lcNotification) << "Channel" << channel.id;
}

void DesktopPlatform::ScheduleNotification(const Notification& notification)
{
    // Erasing the entry drops the earlier reminder's Scope, so the lookup below creates a fresh
    // one.
    CancelNotification(notification.id);
    // The state is tested when the reminder falls due, not when it is scheduled. One without the
    // foreground flag is skipped while the game is active, not postponed.
    m_clock.After(m_reminders[notification.id], notification.delay, [this, notification] {
        if (notification.foreground || m_state != Qt::ApplicationActive)
            qCInfo(lcNotification).noquote() << notification.title << '-' << notification.text;
    });
}

void DesktopPlatform::SetUserId(const QString&)
{
    // The id may be the device id, which is a credential; a local log has only one user anyway.
    qCDebug(lcAnalytics) << "User identified";
}

void DesktopPlatform::LogEvent(const QString& name, const QMap<QString, QString>& parameters)
{
    // QMap iterates in key order, so parameters b=2 and a=1 of an event "Tap" always give "Tap a=1
    // b=2".
    QStringList words{name};
    for (const auto& [key, value] : parameters.asKeyValueRange())
        words.append(key + u'=' + value);
    qCInfo(lcAnalytics).noquote() << words.join(u' ');
}

void DesktopPlatform::LogCrashLine(const QString& line)
{
    qCInfo(lcCrash).noquote() << line;
}

void DesktopPlatform::ReportException(const QString& description)
{
    qCInfo(lcCrash).noquote() << "Exception:" << description;
}

namespace {

/// Whether the system has something to open a web page with. Windows and macOS always have.
bool HasBrowser()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    // What the system's open call would try.
    if (!qEnvironmentVariableIsEmpty("DEFAULT_BROWSER") || !qEnvironmentVariableIsEmpty("BROWSER"))
        return true;
    // One program found on the search path is enough.
    const auto programs = {"xdg-open", "x-www-browser", "gio", "gnome-open", "kde-open", "firefox", "chromium"};
    return std::ranges::any_of(programs, [](const char* program) {
        return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty();
    });
#endif
}

} // namespace

QString DesktopPlatform::Lacks(Service service) const
{
    if (service == Service::WebPages && !HasBrowser())
        return SentenceFor(service);
    return Platform::Lacks(service);
}

bool DesktopPlatform::Launch(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void DesktopPlatform::OnApplicationState(Qt::ApplicationState state)
{
    // Stores the new state before anything is emitted. Active to Inactive emits nothing, Active to
    // Suspended emits true, and Suspended to Active emits false.
    const bool wasSuspended = std::exchange(m_state, state) == Qt::ApplicationSuspended;
    if (const bool suspended = state == Qt::ApplicationSuspended; suspended != wasSuspended)
        emit suspendedChanged(suspended);
}

SoundDevices DesktopPlatform::Sound() const
{
    return {.microphone = !QMediaDevices::defaultAudioInput().isNull(),
            .speaker = !QMediaDevices::defaultAudioOutput().isNull()};
}
