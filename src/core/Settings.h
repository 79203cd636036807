#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <stdexcept>

class QProcessEnvironment;

/// A setting cannot be used. The text is one line for the person who started the program.
class SettingsError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// What differs between deployments and installations. Tests fill in what they need, or call `ForDataDir`.
struct Settings
{
    QUrl server;                                  ///< The configuration host, without a trailing slash.
    QString hubPath;                              ///< Appended to a hub's address; starts with a slash.
    bool allowInsecure = false;                   ///< Accept plain http and ws beyond loopback.
    bool legacyTable = false;                     ///< Classic and Mask-of-Truth at the earlier all-in-one table.
    QString storeScheme;                          ///< The URL scheme of the app store that rates this build.
    QString storeName = QStringLiteral("Direct"); ///< Sent with every purchase: the store this build is for.
    bool legacyPackLists = false;                 ///< Let the shop open the earlier pack lists.
    QString appVersion;
    /// The makers' pages, opened from the settings and sent with an invitation; each may be empty.
    QUrl instagramPage;
    QUrl telegramPage;
    QUrl portalPage;
    int versionCode = 0;

    QString dataDir;
    QByteArray storeKey; ///< 32 bytes, for `CPrefs`.
    QByteArray storeIv;  ///< 16 bytes.
    QString deviceId;    ///< Stable for a data folder, so two folders are two players.

    /// The build's defaults over a data folder, which is prepared on first use. Throws SettingsError.
    static Settings ForDataDir(const QString& dataDir);

    /// The build's defaults, overridden by the environment and then by `arguments`, which start with the program's
    /// name. Nothing when they ask for `Help`. Throws SettingsError.
    static std::optional<Settings> Load(const QStringList& arguments, const QProcessEnvironment& environment);

    /// What `--help` prints.
    static QString Help();
};
