#pragma once

#include "wire/Record.h"

#include <QUuid>

namespace Classes {

/// Credentials of the hosted voice service; each field is enciphered under the Personal keys.
struct VvVoiceConfig
{
    WIRE_RECORD(VvVoiceConfig)
    WIRE_FIELD(QString, Server)
    WIRE_FIELD(QString, Domain)
    WIRE_FIELD(QString, Tokeniss)
    WIRE_FIELD(QString, Tokenkey)
};

/// Endpoint of our own voice server; each field is enciphered under the Personal keys.
struct ZunVoiceConfig
{
    WIRE_RECORD(ZunVoiceConfig)
    WIRE_FIELD(QString, Server)
    WIRE_FIELD(QString, Port)
};

/// Which voice back-end to use, and how to reach it.
struct VoiceService
{
    WIRE_RECORD(VoiceService)
    WIRE_FIELD(int, ServiceType) ///< An Enums::VoiceService, though the server may send any number.
    WIRE_FIELD(Classes::VvVoiceConfig, VvVoiceConfig)
    WIRE_FIELD(Classes::ZunVoiceConfig, ZunVoiceConfig)
};

/// A request for a voice token, and its reply, which repeats the id.
struct TokenRequest
{
    WIRE_RECORD(TokenRequest)
    WIRE_FIELD(QUuid, RequestId)
    WIRE_FIELD(QString, Token)
    /// In the reply: base64 of the secret that seals this login's voice link. Empty in the request.
    WIRE_FIELD(QString, Key)
};

} // namespace Classes
