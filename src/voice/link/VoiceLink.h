#pragma once

#include "voice/Mutes.h"
#include "voice/link/ConnectionQuality.h"
#include "voice/link/Packets.h"

#include <QObject>

namespace Voice {

/// A connection to a voice server, with the sound that travels over it.
class VoiceLink : public QObject
{
    Q_OBJECT

public:
    /// Connects, sealing everything with `secret`, and presents the token, in place of any earlier connection.
    virtual void Open(const QString& host, quint16 port, const QString& token, const QByteArray& secret) = 0;
    /// Ends the connection without `closed`; nothing more is heard from it.
    virtual void Close() = 0;
    virtual void Send(const Packet& packet) = 0;
    /// Stops talking and listening at once. They start when the server announces this client in a channel.
    virtual void LeaveRoom() = 0;
    virtual void SetMutes(const Mutes& mutes) = 0;

signals:
    void received(const Voice::Packet& packet);
    void closed();
    void speakingChanged(const QString& tag, bool speaking);
    void qualityChanged(Voice::ConnectionQuality quality);
};

} // namespace Voice
