/*
 * Adapts a HostedService to the VoiceBackend interface. Simple calls go straight to the service,
 * while initialisation, login and joining have logic of their own. Readiness is kept here as two
 * flags, and login and channel state are read from the service.
 */
#pragma once

#include "core/Scope.h"
#include "voice/VoiceBackend.h"
#include "voice/hosted/HostedService.h"

namespace Voice {

/// The back-end for a hosted voice service, whose credentials come with the game's settings.
class HostedVoiceCtr final : public VoiceBackend
{
    Q_OBJECT

public:
    HostedVoiceCtr(const Context& context, std::unique_ptr<HostedService> service);

    void Init() override;
    bool IsInitialized() const override { return m_serviceInit && m_hostedInit; }
    Task<> Login(CancelToken cancel) override;
    bool IsLoggedIn() const override { return m_service->IsLoggedIn(); }
    void EndVoiceService() override { m_service->Logout(); }
    Task<bool> JoinGameChannel() override;
    Task<bool> RejoinGameChannel() override;
    void LeaveAllChannels() override { m_service->LeaveAllChannels(); }
    int ActiveChannels() const override { return m_service->ActiveChannels(); }
    void SetMutes(const Mutes& mutes) override { m_service->SetMutes(mutes); }

private:
    using Attempt = std::function<Task<bool>()>;

    Task<> Initialize();
    std::optional<HostedService::Credentials> ReadCredentials() const;
    Task<bool> Retry(const char* what, Attempt attempt);

    const Context m_context;
    // Must not be null: the constructor and the forwarding methods use it unchecked.
    const std::unique_ptr<HostedService> m_service;
    bool m_serviceInit = false;
    bool m_hostedInit = false;
    // Declared last and so destroyed first, while the service and flags that Initialize uses still
    // exist.
    Scope m_initializing;
};

} // namespace Voice
