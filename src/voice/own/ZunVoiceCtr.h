#pragma once

#include "voice/VoiceBackend.h"
#include "voice/link/ServerCtr.h"
#include "wire/records/Voice.h"

namespace Voice {

/// The back-end for our own voice server, which admits a player on a token from the game server.
class ZunVoiceCtr final : public VoiceBackend
{
    Q_OBJECT

public:
    ZunVoiceCtr(const Context& context, std::shared_ptr<VoiceLink> link, AddressCheck isAllowed);

    void Init() override;
    bool IsInitialized() const override { return m_serviceInit; }
    Task<> Login(CancelToken cancel) override;
    bool IsLoggedIn() const override { return m_server.IsConnected(); }
    void EndVoiceService() override { m_server.StopClient(); }
    Task<bool> JoinGameChannel() override;
    void LeaveAllChannels() override;
    int ActiveChannels() const override { return m_server.RoomName() ? 1 : 0; }
    void SetMutes(const Mutes& mutes) override { m_server.SetMutes(mutes); }

private:
    /// The token, and the secret that the link is to be sealed with.
    Task<std::optional<Classes::TokenRequest>> GetToken(CancelToken cancel);
    Task<bool> ConnectToZunServer(Classes::TokenRequest grant, CancelToken cancel);
    void ConnectionQualityChanged(ConnectionQuality quality);

    const Context m_context;
    ServerCtr m_server;
    quint16 m_port = kDefaultPort;
    bool m_serviceInit = false;
};

} // namespace Voice
