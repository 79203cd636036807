/*
 * Keeps the client's side of the channel protocol on top of a `VoiceLink`. `StartClient` opens the
 * link and waits on `m_attempt`, which the server's authentication response or `Disconnect`
 * settles. Requests wait in `m_pendingRequests` under their id until `Handle` matches an answer or
 * their time runs out. The participants are derived: `UpdateParticipants` filters the announced
 * presences by the current room and emits the differences.
 */
#include "voice/link/ServerCtr.h"

#include "voice/Deadline.h"
#include "voice/VoiceLog.h"

namespace Voice {

namespace {

constexpr auto kJoinTimeOut = 5s;

} // namespace

ServerCtr::ServerCtr(Clock& clock, std::shared_ptr<VoiceLink> link, AddressCheck isAllowed)
    : m_clock(clock)
    , m_link(std::move(link))
    , m_isAllowed(std::move(isAllowed))
{
}

ServerCtr::~ServerCtr() = default;

Task<bool> ServerCtr::StartClient(QString uri, quint16 port, QString loginToken, QByteArray secret, CancelToken cancel)
{
    if (uri.isEmpty() || loginToken.isEmpty()) {
        qCCritical(lcVoice) << (uri.isEmpty() ? "Uri is null." : "LoginToken is null.");
        co_return false;
    }
    if (secret.isEmpty()) {
        qCCritical(lcVoice) << "Connection failed: no secret for the voice link";
        co_return false;
    }
    const std::optional<QString> address = co_await m_isAllowed(uri, port);
    if (!address) {
        qCCritical(lcVoice) << "Connection failed: the voice server's address is refused";
        co_return false;
    }
    // Checked after the address check, not before, because another call may have started a
    // connection during that wait. From here to the change of state nothing is awaited.
    if (m_state != NetworkState::Disconnected) {
        qCWarning(lcVoice) << "Client already started.";
        co_return IsConnected();
    }

    // The context of all the link's connections below, so that resetting it ends them together.
    m_listener = std::make_unique<QObject>();
    connect(m_link.get(), &VoiceLink::received, m_listener.get(),
            [this](const Packet& packet) { std::visit([this](const auto& record) { Handle(record); }, packet); });
    connect(m_link.get(), &VoiceLink::closed, m_listener.get(), [this] { Disconnect(IsConnected()); });
    connect(m_link.get(), &VoiceLink::speakingChanged, m_listener.get(),
            [this](const QString& tag, bool speaking) { emit speakingChanged(tag, speaking); });
    connect(m_link.get(), &VoiceLink::qualityChanged, m_listener.get(),
            [this](ConnectionQuality quality) { emit qualityChanged(quality); });

    // A handle of its own is needed, since whoever settles the attempt empties `m_attempt` first.
    const Completion<bool> attempt = m_attempt.emplace();
    // Covers a cancelled wait: the attempt is still unset, so the half-open link is closed. Once
    // accepted or failed, it does nothing.
    const auto stopUnfinished = qScopeGuard([this, &attempt] {
        if (!attempt.IsSet())
            StopClient();
    });
    // Must come before `Open`: `Disconnect` ignores a controller that is still `Disconnected`, and
    // an early `closed` would leave the attempt waiting.
    m_state = NetworkState::Connecting;
    m_link->Open(*address, port, loginToken, secret);
    const std::optional<bool> accepted = co_await attempt.Wait(cancel);
    co_return accepted.value_or(false);
}

void ServerCtr::StopClient()
{
    Disconnect(false);
}

// Ends the connection once; repeated calls return at the first check. The state is cleared before
// the signals, and waiting coroutines are settled last, so whatever runs in response finds a
// controller that is already disconnected.
void ServerCtr::Disconnect(bool isLoss)
{
    if (m_state == NetworkState::Disconnected)
        return;

    m_link->Close();
    m_listener.reset();
    m_state = NetworkState::Disconnected;
    m_announced.clear();
    const auto attempt = std::exchange(m_attempt, {});
    // Moved out because a request that resumes removes its own id from `m_pendingRequests`, which
    // must not happen to the map being walked.
    const auto requests = std::exchange(m_pendingRequests, {});
    m_roomName.reset();
    m_participants.clear();
    if (isLoss)
        emit connectionLost();
    emit stateChanged();

    if (attempt)
        attempt->Set(false);
    for (const auto& request : requests)
        request.Set(RequestStatus::Failed);
}

Task<ServerCtr::RequestStatus> ServerCtr::SendAsync(ChannelRequest request, std::chrono::milliseconds timeOut)
{
    if (!IsConnected())
        co_return RequestStatus::Failed;

    const Completion<RequestStatus> answer;
    // Registered before sending, so that the answer finds it however soon it comes.
    m_pendingRequests.insert(request.RequestId, answer);
    // After a time-out the id is forgotten, and a late answer counts as one that was not asked
    // for.
    const auto forget = qScopeGuard([&] { m_pendingRequests.remove(request.RequestId); });
    m_link->Send(request);

    const Deadline deadline(m_clock, timeOut);
    const std::optional<RequestStatus> status = co_await answer.Wait(deadline.Token());
    co_return status.value_or(RequestStatus::Failed);
}

Task<bool> ServerCtr::JoinChannel(QString channel, QString userTag)
{
    // The old room is left without waiting for the server. The new name is not set here but by
    // `Handle`, when the join is answered.
    if (m_roomName)
        LeaveAllChannel(userTag);
    const ChannelRequest join{QUuid::createUuid(), ChannelRequest::kJoin, channel, userTag};
    const RequestStatus status = co_await SendAsync(join, kJoinTimeOut);
    co_return status == RequestStatus::Success;
}

void ServerCtr::LeaveAllChannel(const QString& userTag, const QString& response)
{
    if (!IsConnected())
        return;
    m_link->LeaveRoom();
    // This id is not registered as pending, since no answer is awaited.
    m_link->Send(ChannelRequest{QUuid::createUuid(), ChannelRequest::kLeaveAll, u"All"_s, userTag, response});
    m_announced.clear();
    SetRoom({});
}

void ServerCtr::Handle(const AuthResponseMessage& response)
{
    if (response.code != AuthResponseMessage::kAccepted) {
        qCCritical(lcVoice) << "Authentication Response:" << response.message;
        // A refusal during the attempt makes `StartClient` return false; one on an authenticated
        // connection is reported as a loss.
        Disconnect(IsConnected());
    } else if (const auto attempt = std::exchange(m_attempt, {})) {
        qCDebug(lcVoice) << "Authentication Response:" << response.message;
        m_state = NetworkState::Connected;
        emit stateChanged();
        attempt->Set(true);
    }
}

void ServerCtr::Handle(const ChannelRequest& answer)
{
    qCDebug(lcVoice) << answer.Type;
    const bool isJoin = answer.Type == ChannelRequest::kJoin;
    if (!isJoin && answer.Type != ChannelRequest::kLeave)
        return;

    const bool wasAskedFor = m_pendingRequests.contains(answer.RequestId);
    if (isJoin) {
        SetRoom(answer.Channel);
    } else if (m_roomName == answer.Channel) {
        m_link->LeaveRoom();
        m_announced.clear();
        SetRoom({});
        if (!wasAskedFor)
            emit channelClosed();
    }
    // Settled last, so that a resumed `JoinChannel` finds the room and its participants up to
    // date.
    if (wasAskedFor)
        m_pendingRequests.take(answer.RequestId).Set(RequestStatus::Success);
}

void ServerCtr::Handle(const Presence& presence)
{
    // The user's own entry or exit starts a new list; people announced for the previous stay do
    // not count any more.
    if (presence.IsSelf)
        m_announced.clear();
    if (!presence.IsPresent)
        m_announced.remove(presence.SpeakerId);
    else if (m_announced.size() < kMaxParticipants)
        m_announced.insert(presence.SpeakerId, presence);
    UpdateParticipants();
}

void ServerCtr::SetRoom(std::optional<QString> roomName)
{
    m_roomName = std::move(roomName);
    UpdateParticipants();
}

// Presences may arrive before the room's name is known; they stay in `m_announced` and count once
// `SetRoom` gives the matching channel. Without a room none matches, and everyone leaves.
void ServerCtr::UpdateParticipants()
{
    QSet<QString> present;
    for (const Presence& presence : std::as_const(m_announced)) {
        if (presence.Channel == m_roomName)
            present.insert(presence.UserTag);
    }

    // The new set is stored before the signals, so listeners see it. From {A, B} to {B, C}, A is
    // reported as left and C as entered. A tag announced under two speaker ids counts once.
    const QSet<QString> before = std::exchange(m_participants, present);
    for (const QString& tag : before - present)
        emit participantLeft(tag);
    for (const QString& tag : present - before)
        emit participantEntered(tag);
}

} // namespace Voice
