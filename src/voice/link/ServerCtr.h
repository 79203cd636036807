#pragma once

#include "core/Await.h"
#include "voice/link/VoiceLink.h"

#include <QMap>

#include <functional>
#include <memory>
#include <optional>

class Clock;

namespace Voice {

/// Where to open the link to the server at `host`: an address that the name stood for when it was vetted, so that a
/// later answer of the resolver leads nowhere else. Nothing for a server that may not be reached.
using AddressCheck = std::function<Task<std::optional<QString>>(QString host, quint16 port)>;

/// The client's side of the channel protocol: authenticates a link, matches answers to requests, and
/// keeps track of the one channel the client is in.
class ServerCtr : public QObject
{
    Q_OBJECT

public:
    enum class NetworkState { Connecting = 1, Connected = 2, Disconnected = 4 };
    enum class RequestStatus { Success, Failed };

    /// The link may be shared; it is this controller's from `StartClient` until it is disconnected. Only a server
    /// that passes `isAllowed` is tried, at the address that it gives.
    ServerCtr(Clock& clock, std::shared_ptr<VoiceLink> link, AddressCheck isAllowed);
    ~ServerCtr() override;

    /// True once the server has accepted the token. An attempt that ends in any other way is stopped. Without a
    /// secret to seal the link there is no attempt.
    Task<bool> StartClient(QString uri, quint16 port, QString loginToken, QByteArray secret, CancelToken cancel);
    /// Disconnects without `connectionLost`; requests that wait fail.
    void StopClient();
    /// `Connected` means authenticated.
    NetworkState GetNetworkState() const { return m_state; }
    bool IsConnected() const { return m_state == NetworkState::Connected; }

    Task<RequestStatus> SendAsync(ChannelRequest request, std::chrono::milliseconds timeOut);
    /// Leaves the current channel, if any, and asks for this one.
    Task<bool> JoinChannel(QString channel, QString userTag);
    /// Falls silent at once and tells the server, without waiting for an answer.
    void LeaveAllChannel(const QString& userTag, const QString& response = {});

    const std::optional<QString>& RoomName() const { return m_roomName; }
    /// The tags in the current channel, the player's own included.
    const QSet<QString>& Participants() const { return m_participants; }

    void SetMutes(const Mutes& mutes) { m_link->SetMutes(mutes); }

signals:
    void stateChanged();
    /// An authenticated connection has ended, and not by `StopClient`.
    void connectionLost();
    /// The server has put this client out of its channel unasked.
    void channelClosed();
    void participantEntered(const QString& tag);
    /// Not raised when the whole connection ends.
    void participantLeft(const QString& tag);
    void speakingChanged(const QString& tag, bool speaking);
    void qualityChanged(Voice::ConnectionQuality quality);

private:
    void Disconnect(bool isLoss);
    void Handle(const AuthResponseMessage& response);
    void Handle(const ChannelRequest& answer);
    void Handle(const Presence& presence);
    void Handle(const auto&) {}
    void SetRoom(std::optional<QString> roomName);
    void UpdateParticipants();

    Clock& m_clock;
    const std::shared_ptr<VoiceLink> m_link;
    const AddressCheck m_isAllowed;
    /// Listens to the link for the current connection.
    std::unique_ptr<QObject> m_listener;
    NetworkState m_state = NetworkState::Disconnected;
    std::optional<Completion<bool>> m_attempt;
    QMap<QUuid, Completion<RequestStatus>> m_pendingRequests;

    std::optional<QString> m_roomName;
    /// By speaker id. The server announces a channel's people before it answers the join.
    QMap<quint32, Presence> m_announced;
    QSet<QString> m_participants;
};

} // namespace Voice
