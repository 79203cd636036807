/*
 * Stands in for the device without touching the real system. Its public fields are either
 * arrangements that a test makes beforehand or records that it reads afterwards, and most
 * overrides just return the one or add to the other. Timing differs between two of the calls: a
 * permission request is answered by a signal on a later turn of the event loop, while a rewarded
 * video ends inside the call that shows it.
 */
#pragma once

#include "platform/Platform.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>

/// A device that records what the game asks of it and answers as the test arranges.
class FakePlatform : public Platform
{
public:
    DeviceInfo device{QStringLiteral("test-device"), QStringLiteral("Test phone"), QStringLiteral("Test OS")};
    // A permission counts as held unless it is in this set. An Allowed answer takes it out; any
    // other answer leaves it.
    QSet<Permission> missingPermissions;
    PermissionStatus permissionAnswer = PermissionStatus::Allowed;
    bool canLaunch = true;
    bool hasBrowser = true;
    /// How the next rewarded videos end; rewarded once these are used up.
    QList<VideoEnd> videoEnds;
    int videosShown = 0;
    SoundDevices sound;

    bool screenAwake = false;
    int quitCount = 0;
    QList<Permission> requestedPermissions;
    QString clipboard;
    QStringList shared;
    QList<QUrl> openedUrls;
    QList<NotificationChannel> channels;
    /// The pending notifications by id.
    QMap<int, Notification> notifications;
    QString userId;
    QStringList events;
    QStringList crashLines;
    QStringList exceptions;

    void DeliverPushToken(const QString& token)
    {
        // Stored before the signal goes out, so a listener that calls PushToken gets the new
        // token.
        m_pushToken = token;
        emit pushTokenReceived(token);
    }

    DeviceInfo Device() const override { return device; }
    void KeepScreenAwake() override { screenAwake = true; }
    void Quit() override { ++quitCount; }

    SoundDevices Sound() const override { return sound; }
    bool HasPermission(Permission permission) const override { return !missingPermissions.contains(permission); }
    void RequestPermission(Permission permission) override
    {
        requestedPermissions.append(permission);
        // The answer is read when this runs and not when the request is made, so a test can still
        // change permissionAnswer in between. The set is updated before the signal, so listeners
        // find HasPermission already in agreement with it.
        const auto answer = [this, permission] {
            if (permissionAnswer == PermissionStatus::Allowed)
                missingPermissions.remove(permission);
            emit permissionAnswered(permission, permissionAnswer);
        };
        // Queued, so the caller returns before the answer comes, and the event loop has to run for
        // it to come at all. Destroying the platform drops an answer still waiting.
        QMetaObject::invokeMethod(this, answer, Qt::QueuedConnection);
    }

    void CopyToClipboard(const QString& text) override { clipboard = text; }
    void ShareText(const QString& text) override { shared.append(text); }

    void RegisterNotificationChannel(const NotificationChannel& channel) override { channels.append(channel); }
    void ScheduleNotification(const Notification& notification) override
    {
        // A second notification with the same id replaces the first.
        notifications.insert(notification.id, notification);
    }
    void CancelNotification(int id) override { notifications.remove(id); }
    void CancelAllNotifications() override { notifications.clear(); }
    QString PushToken() const override { return m_pushToken; }

    void SetUserId(const QString& id) override { userId = id; }
    void LogEvent(const QString& name, const QMap<QString, QString>& parameters) override
    {
        // Parameter names are dropped and the values follow in the order of their sorted names:
        // "buy" with b=2 and a=1 is recorded as "buy 1 2".
        events.append((QStringList(name) + parameters.values()).join(u' '));
    }
    void LogCrashLine(const QString& line) override { crashLines.append(line); }
    void ReportException(const QString& description) override { exceptions.append(description); }
    void ShowRewardedVideo(std::function<void(VideoEnd)> done) override
    {
        ++videosShown;
        done(videoEnds.isEmpty() ? VideoEnd::Rewarded : videoEnds.takeFirst());
    }

    QString Lacks(Service service) const override
    {
        return service == Service::WebPages && !hasBrowser ? SentenceFor(service) : Platform::Lacks(service);
    }

protected:
    bool Launch(const QUrl& url) override
    {
        // A refused launch leaves no entry in openedUrls.
        if (canLaunch)
            openedUrls.append(url);
        return canLaunch;
    }

private:
    QString m_pushToken;
};
