#include "standin/voice/VoiceRelay.h"

#include "standin/voice/RelayChannels.h"

#include "voice/link/LinkSeal.h"

#include <QDateTime>
#include <QHostAddress>

namespace Standin {

namespace {

/// As long as a token.
constexpr qint64 kSecretLifetimeSeconds = 10 * 60;

} // namespace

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
        auto host = Voice::PacketHost::Listen(QHostAddress::LocalHost, m_port, Voice::kMaxParticipants,
                                              [this](const QByteArray& hello) { return FindSecret(hello); });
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

void VoiceRelay::AddSecret(const QByteArray& secret)
{
    const QDateTime expiry = QDateTime::currentDateTimeUtc().addSecs(kSecretLifetimeSeconds);
    OnRelayThread([&] { m_secrets.insert(Voice::SecretId(secret), {secret, expiry}); });
}

std::optional<QByteArray> VoiceRelay::FindSecret(const QByteArray& hello)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    m_secrets.removeIf([&](const auto& entry) { return entry.value().expiry <= now; });
    m_hellos.removeIf([&](const auto& entry) { return entry.value() <= now; });

    // A hello heard before is somebody else's, played again.
    const QByteArray id = hello.first(hello.size() / 2);
    if (m_hellos.contains(hello))
        return std::nullopt;
    if (id == Voice::SecretId(m_issuer.key)) {
        m_hellos.insert(hello, now.addSecs(kSecretLifetimeSeconds));
        return m_issuer.key;
    }
    const auto known = m_secrets.constFind(id);
    if (known == m_secrets.cend())
        return std::nullopt;
    m_hellos.insert(hello, known->expiry);
    return known->secret;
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
