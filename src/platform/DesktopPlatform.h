#pragma once

#include "core/Scope.h"
#include "platform/Platform.h"

#include <map>

class Clock;

/// The platform of a desktop computer: it needs no permissions, has no push service, shares by copying, and writes
/// notifications, analytics and crash reports to the log.
class DesktopPlatform : public Platform
{
    Q_OBJECT

public:
    DesktopPlatform(Clock& clock, const QString& deviceId, QObject* parent = nullptr);

    DeviceInfo Device() const override { return m_device; }
    void KeepScreenAwake() override;
    void Quit() override;

    bool HasPermission(Permission) const override { return true; }
    SoundDevices Sound() const override;
    void RequestPermission(Permission permission) override;

    void CopyToClipboard(const QString& text) override;
    void ShareText(const QString& text) override { CopyToClipboard(text); }

    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    void ScheduleNotification(const Notification& notification) override;
    void CancelNotification(int id) override { m_reminders.erase(id); }
    void CancelAllNotifications() override { m_reminders.clear(); }
    QString PushToken() const override { return {}; }

    void SetUserId(const QString& id) override;
    void LogEvent(const QString& name, const QMap<QString, QString>& parameters) override;
    void LogCrashLine(const QString& line) override;
    void ReportException(const QString& description) override;

    /// Beyond what every desktop lacks, a browser where the system has none to hand a page to.
    QString Lacks(Service service) const override;

protected:
    bool Launch(const QUrl& url) override;

private:
    void OnApplicationState(Qt::ApplicationState state);

    Clock& m_clock;
    DeviceInfo m_device;
    std::map<int, Scope> m_reminders;
    Qt::ApplicationState m_state = Qt::ApplicationInactive;
};
