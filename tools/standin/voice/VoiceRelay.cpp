/*
 * Keeps the packet host, its RelayChannels and the table of secrets on one thread, and lets other
 * threads reach them through blocking calls into it. Start opens the host and builds m_channels,
 * which then asks FindSecret about each hello; Stop destroys both. Hearings and member lists are
 * held here as well, so that Start can hand them to a new RelayChannels.
 */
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
    // Work is queued to this object, so moving it is what makes that work run on the relay's
    // thread.
    m_resident.moveToThread(&m_thread);
    m_thread.start();
}

VoiceRelay::~VoiceRelay()
{
    // Has to come before quit: the blocking call needs a running event loop, and m_channels must
    // be destroyed on the thread that uses it.
    Stop();
    m_thread.quit();
    m_thread.wait();
}

bool VoiceRelay::Start()
{
    OnRelayThread([this] {
        // The old host goes first, since it would still hold the port that Listen is about to ask
        // for again.
        m_channels.reset();
        auto host =
            Voice::PacketHost::Listen(QHostAddress::LocalHost, m_port, Voice::kMaxParticipants,
                                      [this](int peer, const QByteArray& hello) { return FindSecret(peer, hello); });
        if (!host)
            return;
        m_port = host->Port();
        // The host opens a connection's first record, the sign-in, right after finding its secret.
        m_channels = std::make_unique<RelayChannels>(std::move(host), m_issuer,
                                                     [this](int peer) { return m_sealedFor.value(peer); });
        for (const auto& [channel, hearing] : m_hearings.asKeyValueRange())
            m_channels->SetHearing(channel, hearing);
        for (const auto& [channel, members] : m_membersOf.asKeyValueRange())
            m_channels->SetMembers(channel, members);
        connect(m_channels.get(), &RelayChannels::joined, this, &VoiceRelay::joined);
    });
    return m_channels != nullptr;
}

void VoiceRelay::Stop()
{
    OnRelayThread([this] { m_channels.reset(); });
}

void VoiceRelay::AddSecret(const QByteArray& secret, const QString& tag)
{
    const QDateTime expiry = QDateTime::currentDateTimeUtc().addSecs(kSecretLifetimeSeconds);
    OnRelayThread([&] {
        QList<QByteArray> his;
        for (const auto& [id, known] : m_secrets.asKeyValueRange()) {
            if (known.tag == tag)
                his.append(id);
        }
        // Oldest first. With four secrets known, i = 0 passes (0 + 4 <= 4) and i = 1 does not, so
        // one goes and the new one makes four again.
        std::ranges::sort(his, {}, [this](const QByteArray& id) { return m_secrets[id].order; });
        for (qsizetype i = 0; i + kSecretsPerPlayer <= his.size(); ++i)
            m_secrets.remove(his[i]);
        m_secrets.insert(Voice::SecretId(secret), {secret, expiry, tag, ++m_secretsGiven});
    });
}

std::optional<QByteArray> VoiceRelay::FindSecret(int peer, const QByteArray& hello)
{
    // Whatever this connection's hello opens, it is sealed for nobody until then.
    m_sealedFor.remove(peer);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Expired entries are dropped when a hello arrives, so no timer is needed.
    m_secrets.removeIf([&](const auto& entry) { return entry.value().expiry <= now; });
    m_hellos.removeIf([&](const auto& entry) { return entry.value() <= now; });

    // A hello heard before is somebody else's, played again.
    const QByteArray id = hello.first(hello.size() / 2);
    if (m_hellos.contains(hello))
        return std::nullopt;
    // Nothing goes into m_sealedFor here, so the lookup gives an empty tag and any player's token
    // may sign in.
    if (id == Voice::SecretId(m_issuer.key)) {
        m_hellos.insert(hello, now.addSecs(kSecretLifetimeSeconds));
        return m_issuer.key;
    }
    const auto known = m_secrets.constFind(id);
    if (known == m_secrets.cend())
        return std::nullopt;
    m_hellos.insert(hello, known->expiry);
    m_sealedFor.insert(peer, known->tag);
    return known->secret;
}

void VoiceRelay::SetHearing(const QString& channel, const std::optional<Hearing>& hearing)
{
    OnRelayThread([&] {
        KeepRule(m_hearings, channel, hearing);
        if (m_channels)
            m_channels->SetHearing(channel, hearing);
    });
}

void VoiceRelay::SetMembers(const QString& channel, const QSet<QString>& members)
{
    OnRelayThread([&] {
        m_membersOf.insert(channel, members);
        if (m_channels)
            m_channels->SetMembers(channel, members);
    });
}

void VoiceRelay::Close(const QString& channel)
{
    OnRelayThread([&] {
        m_membersOf.remove(channel);
        if (m_channels)
            m_channels->Close(channel);
    });
}

void VoiceRelay::OnRelayThread(const std::function<void()>& work)
{
    // Waits until the work is done, so callers may capture by reference; called from the relay's
    // own thread it would deadlock.
    QMetaObject::invokeMethod(&m_resident, work, Qt::BlockingQueuedConnection);
}

} // namespace Standin
