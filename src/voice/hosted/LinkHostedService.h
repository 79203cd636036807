#pragma once

#include "core/Scope.h"
#include "voice/hosted/HostedService.h"
#include "voice/link/ServerCtr.h"
#include "voice/link/VoiceToken.h"

#include <QUrl>

namespace Voice {

/// The hosted service over our own link, with a sign-in token that the client signs itself.
class LinkHostedService : public HostedService
{
    Q_OBJECT

public:
    LinkHostedService(Clock& clock, std::shared_ptr<VoiceLink> link, AddressCheck isAllowed);

    Task<bool> InitializeServices(std::optional<Credentials> credentials) override;
    Task<bool> InitializeVoice() override;
    Task<> Login(QString playerId, QString displayName, CancelToken cancel) override;
    void Logout() override;
    bool IsLoggedIn() const override { return m_isLoggedIn; }
    Task<bool> JoinGroupChannel(QString channelName) override;
    void LeaveAllChannels() override;
    int ActiveChannels() const override { return m_channel ? 1 : 0; }
    void SetMutes(const Mutes& mutes) override { m_server.SetMutes(mutes); }

private:
    Task<bool> Connect(CancelToken cancel);
    Task<> Recover();
    Task<bool> Restore(CancelToken cancel);
    void ReportParticipants();

    Clock& m_clock;
    ServerCtr m_server;
    QUrl m_address;
    TokenIssuer m_issuer;
    QString m_playerId;
    QString m_displayName;
    bool m_isLoggedIn = false;
    bool m_isRecovering = false;

    // Both outlast a break in the connection, so that a recovery disturbs nobody's roster item.
    std::optional<QString> m_channel;
    QSet<QString> m_participants;
    Scope m_recovery;
};

} // namespace Voice
