#include "standin/voice/VoiceRelay.h"

#include "standin/voice/RelayChannels.h"

#include <QHostAddress>

namespace Standin {

VoiceRelay::VoiceRelay(Voice::TokenIssuer issuer)
    : m_issuer(std::move(issuer))
{
    m_thread.setObjectName(QStringLiteral("voice relay"));
    m_resident.moveToThread(&m_thread);
    m_thread.start();
}

VoiceRelay::~VoiceRelay()
{
    Stop();
    m_thread.quit();
    m_thread.wait();
}

bool VoiceRelay::Start()
{
    OnRelayThread([this] {
        m_channels.reset();
        auto host = Voice::PacketHost::Listen(QHostAddress::LocalHost, m_port, Voice::kMaxParticipants);
        if (!host)
            return;
        m_port = host->Port();
        m_channels = std::make_unique<RelayChannels>(std::move(host), m_issuer);
        for (const auto& [channel, hearing] : m_hearings.asKeyValueRange())
            m_channels->SetHearing(channel, hearing);
        connect(m_channels.get(), &RelayChannels::joined, this, &VoiceRelay::joined);
    });
    return m_channels != nullptr;
}

void VoiceRelay::Stop()
{
    OnRelayThread([this] { m_channels.reset(); });
}

void VoiceRelay::SetHearing(const QString& channel, const std::optional<Hearing>& hearing)
{
    OnRelayThread([&] {
        if (hearing)
            m_hearings.insert(channel, *hearing);
        else
            m_hearings.remove(channel);
        if (m_channels)
            m_channels->SetHearing(channel, hearing);
    });
}

void VoiceRelay::OnRelayThread(const std::function<void()>& work)
{
    QMetaObject::invokeMethod(&m_resident, work, Qt::BlockingQueuedConnection);
}

} // namespace Standin
