#pragma once

#include "voice/audio/AudioFrame.h"

#include <QString>
#include <QUuid>

#include <optional>
#include <variant>

/// The records of the voice link; docs/voice.md gives their bytes. A null string travels as "missing".
namespace Voice {

inline constexpr qsizetype kMaxPacketBytes = 1200;
inline constexpr quint16 kDefaultPort = 7777;

struct AuthRequestMessage
{
    QString authToken;

    bool operator==(const AuthRequestMessage&) const = default;
};

struct AuthResponseMessage
{
    static constexpr quint8 kAccepted = 100;
    static constexpr quint8 kRefused = 200;

    quint8 code = 0;
    QString message;

    bool operator==(const AuthResponseMessage&) const = default;
};

/// Asks to enter or leave a channel; the server answers in the same form.
struct ChannelRequest
{
    static constexpr QLatin1StringView kJoin{"Join"};
    static constexpr QLatin1StringView kLeave{"Leave"};
    static constexpr QLatin1StringView kLeaveAll{"LeaveAll"};

    QUuid RequestId;
    QString Type;
    QString Channel;
    QString UserTag;
    QString Response;

    bool operator==(const ChannelRequest&) const = default;
};

/// A server may send this; the client has no use for it.
struct MuteStateChanged
{
    QString UserTag;
    QString Channel;
    bool State = false;

    bool operator==(const MuteStateChanged&) const = default;
};

/// Someone, perhaps the receiver, has entered or left the receiver's channel.
struct Presence
{
    /// Marks this participant's speech; new for every entry.
    quint32 SpeakerId = 0;
    QString UserTag;
    QString Channel;
    bool IsPresent = false;
    bool IsSelf = false;

    bool operator==(const Presence&) const = default;
};

struct Speech
{
    /// Set by the server, whatever the sender wrote.
    quint32 SpeakerId = 0;
    SpeechFrame Frame;

    bool operator==(const Speech&) const = default;
};

/// A packet's first byte is its position in this list, counted from 1: append only.
using Packet =
    std::variant<AuthRequestMessage, AuthResponseMessage, ChannelRequest, MuteStateChanged, Presence, Speech>;

/// Empty when the packet would not fit in `kMaxPacketBytes`.
QByteArray Encode(Packet packet);
/// Nothing unless the bytes are exactly one well-formed packet.
std::optional<Packet> Decode(const QByteArray& bytes);

} // namespace Voice
