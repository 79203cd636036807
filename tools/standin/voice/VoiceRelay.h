#pragma once

#include "standin/voice/Hearing.h"
#include "voice/link/VoiceToken.h"

#include <QDateTime>
#include <QThread>

#include <memory>
#include <optional>

namespace Standin {

class RelayChannels;

/// A voice server on a loopback UDP port. It has a thread of its own, so speech does not wait for the game.
class VoiceRelay : public QObject
{
    Q_OBJECT

public:
    /// Admits whoever brings a token of this issuer, sealed with the secret that was given with it or with the issuer's
    /// key.
    explicit VoiceRelay(Voice::TokenIssuer issuer);
    ~VoiceRelay() override;

    /// Takes any free port the first time, and the same one after a `Stop`.
    bool Start();
    /// Cuts every connection and frees the port.
    void Stop();
    quint16 Port() const { return m_port; }
    /// A secret that was handed to the player of `tag` with a token; good for as long as the token, and only for a
    /// token of his. A player has at most kSecretsPerPlayer at a time: a new one ends his oldest.
    void AddSecret(const QByteArray& secret, const QString& tag);
    static constexpr int kSecretsPerPlayer = 4;
    /// See RelayChannels::SetHearing. In force when this returns, and kept across a `Stop`.
    void SetHearing(const QString& channel, const std::optional<Hearing>& hearing);
    /// See RelayChannels::SetMembers and Close, kept as the hearings are.
    void SetMembers(const QString& channel, const QSet<QString>& members);
    void Close(const QString& channel);

signals:
    void joined(const QString& tag, const QString& channel);

private:
    struct Secret
    {
        QByteArray secret;
        QDateTime expiry;
        QString tag;
        /// Counts up with each secret given, for telling a player's oldest.
        quint64 order = 0;
    };

    void OnRelayThread(const std::function<void()>& work);
    std::optional<QByteArray> FindSecret(int peer, const QByteArray& hello);

    const Voice::TokenIssuer m_issuer;
    quint16 m_port = 0;
    QThread m_thread;
    QObject m_resident;
    std::unique_ptr<RelayChannels> m_channels;
    // Read and written on the relay's thread only.
    QHash<QString, Hearing> m_hearings;
    QHash<QString, QSet<QString>> m_membersOf;
    /// By their ids.
    QHash<QByteArray, Secret> m_secrets;
    quint64 m_secretsGiven = 0;
    /// The hellos that have opened a connection, until their secret expires.
    QHash<QByteArray, QDateTime> m_hellos;
    /// By connection, whose secret sealed its hello; none for the issuer's key, which anyone may hold.
    QHash<int, QString> m_sealedFor;
};

} // namespace Standin
