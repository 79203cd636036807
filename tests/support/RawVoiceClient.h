#pragma once

#include "standin/voice/VoiceServer.h"
#include "support/Eventually.h"
#include "support/Testing.h"
#include "voice/link/PacketHost.h"

#include <QHostAddress>

/// A voice client that sends whatever packets it likes, and keeps all that it is sent.
struct RawVoiceClient
{
    /// Seals its packets with `secret`, which the relay may not know.
    RawVoiceClient(quint16 port, const QByteArray& secret)
        : host(Voice::PacketHost::Connect(QHostAddress::LocalHost, port, secret))
    {
        QObject::connect(host.get(), &Voice::PacketHost::connected, [this] { isConnected = true; });
        QObject::connect(host.get(), &Voice::PacketHost::disconnected, [this] { isConnected = false; });
        QObject::connect(host.get(), &Voice::PacketHost::received,
                         [this](int, const Voice::Packet& packet) { inbox << packet; });
        EXPECT_TRUE(Eventually([this] { return isConnected; }));
    }

    /// Presents a token, and waits until it is judged.
    Voice::AuthResponseMessage SignIn(const QString& token)
    {
        Send(Voice::AuthRequestMessage{token});
        EXPECT_TRUE(Eventually([this] { return !All<Voice::AuthResponseMessage>().isEmpty() || !isConnected; }));
        return All<Voice::AuthResponseMessage>().value(0);
    }

    void Send(const Voice::Packet& packet) { host->Send(Voice::PacketHost::kServer, packet); }

    /// Waits for the answer, by when the relay has dealt with all that was sent before.
    Voice::ChannelRequest Ask(const QString& type, const QString& channel)
    {
        const qsizetype answers = All<Voice::ChannelRequest>().size();
        Send(Voice::ChannelRequest{QUuid::createUuid(), type, channel, u"IMPOSTOR"_s});
        EXPECT_TRUE(Eventually([&] { return All<Voice::ChannelRequest>().size() > answers; }));
        return All<Voice::ChannelRequest>().value(answers);
    }

    void Sync() { Ask(Voice::ChannelRequest::kLeave, u"nowhere"_s); }

    template <class Record>
    QList<Record> All() const
    {
        QList<Record> records;
        for (const Voice::Packet& packet : inbox) {
            if (const auto* record = std::get_if<Record>(&packet))
                records << *record;
        }
        return records;
    }

    /// "+ANNA" for an arrival, "-ANNA" for a departure.
    QStringList Comings() const
    {
        QStringList lines;
        for (const Voice::Presence& presence : All<Voice::Presence>())
            lines << (presence.IsPresent ? u'+' : u'-') + presence.UserTag;
        return lines;
    }

    std::unique_ptr<Voice::PacketHost> host;
    bool isConnected = false;
    QList<Voice::Packet> inbox;
};

/// A connection to the stand-in's relay under a player's name, with a grant of his, in `channel`.
inline std::unique_ptr<RawVoiceClient> EnterVoice(Standin::VoiceServer& voice, const QString& tag,
                                                  const QString& channel)
{
    const Classes::TokenRequest grant = voice.Grant(u"id"_s, tag);
    auto client = std::make_unique<RawVoiceClient>(voice.Relay().Port(), QByteArray::fromBase64(grant.Key.toLatin1()));
    client->Send(Voice::AuthRequestMessage{grant.Token});
    EXPECT_EQ(client->Ask(Voice::ChannelRequest::kJoin, channel).UserTag, tag);
    return client;
}
