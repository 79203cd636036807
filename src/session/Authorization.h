#pragma once

#include "core/Scope.h"
#include "net/TransportPolicy.h"
#include "wire/Json.h"

#include <QAnyStringView>
#include <QJsonArray>
#include <QObject>
#include <QUrl>
#include <chrono>

class Clock;
class CPrefs;
class Http;
class HubChannel;
class KeySets;
class Message;
class Platform;
class PlayerInfo;
class Router;
struct Settings;

namespace Classes {
struct ApiMode;
struct LogRegData;
} // namespace Classes

/// The one connection to the game server: fetches the configuration, opens the hub, starts the
/// handshake, feeds the router and sends requests. It never reconnects by itself.
class Authorization : public QObject
{
    Q_OBJECT

public:
    /// How far a connection has come.
    enum class Step { FetchingConfiguration, Connecting, Redirected, Connected, CheckingServer };
    enum class Failure { ConfigurationUnreachable, ConfigurationRefused, HubLost };

    struct Parts
    {
        const Settings& settings;
        Platform& platform;
        Http& http;
        HubChannel& hub;
        KeySets& keys;
        CPrefs& store;
        Router& router;
        PlayerInfo& player;
        const TransportPolicy& policy;
        Clock& clock;
    };

    explicit Authorization(const Parts& parts);
    ~Authorization() override;

    /// Starts a connection from scratch.
    void OnConnectButton();
    /// Ends the connection; messages that have not been handled yet are dropped.
    void CloseConnection();
    bool IsConnected() const;
    /// The hub in use, or last used; empty before the configuration has named one.
    const QUrl& HubAddress() const { return m_hubAddress; }

    /// Fire and forget: `Send("JoinAlliance", {connection.Personal(id)})`. Lost while the hub is down.
    void Send(QAnyStringView method, const QJsonArray& arguments = {});

    /// An argument enciphered under the named key set. Throws WireError while that set is missing.
    QString Personal(const QString& text) const;
    QString GameRoom(const QString& text) const;

    /// The JSON of a record or list, enciphered under the Personal key set.
    template <typename Record>
    QString PersonalJson(const Record& record) const
    {
        return Personal(Json::Write(record));
    }

    /// Sends a login or registration request, completed with the description of this device.
    void SendLogin(QAnyStringView method, Classes::LogRegData request);

    /// Asks for the support page, which opens in the browser; once until the answer has come, or until
    /// kSupportPatience has passed without one, after which the answer opens nothing. Where nothing can open a
    /// page, supportUnavailable() says so instead.
    void OpenSupport();
    static constexpr std::chrono::seconds kSupportPatience{10};

signals:
    void progressed(Authorization::Step step);
    void failed(Authorization::Failure failure);
    /// The configuration announces maintenance until `end`; no hub is opened.
    void underMaintenance(const QString& end);
    /// The connection ended, for whatever reason: no pending request will be answered.
    void closed();
    void supportRequested();
    /// Our sentence for the player: the support page cannot be shown on this device.
    void supportUnavailable(const QString& sentence);

private:
    Task<> Connect();
    QUrl ConfigurationAddress() const;
    bool ChooseHub(const Classes::ApiMode& mode);
    void StartHandshake();
    void Fail(Failure failure);
    void OnHubLost(const QString& reason);
    void OnSupportAddress(const Message& message);
    Task<> OpenSupportPage(QUrl page);

    Parts m_parts;
    QUrl m_hubAddress;
    bool m_isSupportOpen = false;
    Scope m_connecting;
    Scope m_support;
    Scope m_supportWait;
};
