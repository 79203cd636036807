#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

/// What the device says about itself when a player signs in.
struct DeviceInfo
{
    QString id;
    QString model;
    QString operatingSystem;
};

/// The sound devices that the system offers now.
struct SoundDevices
{
    bool microphone = true;
    bool speaker = true;
};

/// The group under which the system lists local notifications.
struct NotificationChannel
{
    QString id;
    QString name;
};

/// A one-shot reminder shown by the system.
struct Notification
{
    QString channelId;
    int id = 0;
    std::chrono::seconds delay{0};
    QString title;
    QString text;
    /// Also shown while the player is looking at the game.
    bool foreground = false;
};

/// Everything the game asks of the device it runs on.
class Platform : public QObject
{
    Q_OBJECT

public:
    enum class Permission { Microphone, BluetoothConnect, Notifications };
    Q_ENUM(Permission)

    enum class PermissionStatus { Denied, Allowed, DeniedForGood };
    Q_ENUM(PermissionStatus)

    using QObject::QObject;

    virtual DeviceInfo Device() const = 0;
    virtual void KeepScreenAwake() = 0;
    virtual void Quit() = 0;

    /// A permission that the device does not know counts as granted.
    virtual bool HasPermission(Permission permission) const = 0;
    /// Answered by permissionAnswered(), always on a later turn of the event loop.
    virtual void RequestPermission(Permission permission) = 0;

    virtual SoundDevices Sound() const = 0;

    virtual void CopyToClipboard(const QString& text) = 0;
    virtual void ShareText(const QString& text) = 0;

    /// Opens an http(s) address in the browser. False for any other address, or when nothing could open it.
    bool OpenWebPage(const QUrl& url);
    /// As OpenWebPage(), but also accepts the app store's own scheme.
    bool OpenStorePage(const QUrl& url, const QString& storeScheme);

    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    /// Replaces a pending notification that has the same id.
    virtual void ScheduleNotification(const Notification& notification) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void CancelAllNotifications() = 0;

    /// Empty until pushTokenReceived(), and for good on a device without a push service.
    virtual QString PushToken() const = 0;

    /// Names the player in analytics and crash reports.
    virtual void SetUserId(const QString& id) = 0;
    virtual void LogEvent(const QString& name, const QMap<QString, QString>& parameters = {}) = 0;
    /// Adds a line to the crash reporter's log. Safe on any thread. Never pass an address, token, key or password.
    virtual void LogCrashLine(const QString& line) = 0;
    /// Records a failure that the game survived.
    virtual void ReportException(const QString& description) = 0;

    /// What a tap may ask of the device beyond the game itself. Without a share sheet, ShareText() copies.
    enum class Service { Payments, RewardedVideos, WebPages, Sharing };
    /// Our sentence telling the player that this device cannot do `service`; empty where it can. A platform
    /// without a store or adverts has neither; one that says nothing else has a browser.
    virtual QString Lacks(Service service) const;
    /// The sentence that Lacks() gives where `service` is missing.
    static QString SentenceFor(Service service);

    /// How a rewarded video ended.
    enum class VideoEnd { Rewarded, Skipped, NotReady, Failed, Unsupported };
    /// Shows a rewarded video, and calls `done` once when it ends. A platform without adverts has none to show.
    virtual void ShowRewardedVideo(std::function<void(VideoEnd)> done) { done(VideoEnd::Unsupported); }

signals:
    void permissionAnswered(Platform::Permission permission, Platform::PermissionStatus status);
    void pushTokenReceived(const QString& token);
    /// The system froze the game or woke it again. Losing the focus is not a suspension.
    void suspendedChanged(bool suspended);

protected:
    /// Hands an address that has already been vetted to the system.
    virtual bool Launch(const QUrl& url) = 0;
};
