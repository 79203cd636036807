#pragma once

#include "wire/Enums.h"
#include "wire/Record.h"

#include <QDateTime>

namespace Classes {

/// One message of a chat room.
struct ChatPacket
{
    WIRE_RECORD(ChatPacket)
    WIRE_FIELD(QString, MessageId)
    WIRE_FIELD(QString, UserName)
    WIRE_FIELD(QString, UserTag)
    WIRE_FIELD(QString, AllianceTag)
    WIRE_FIELD(Enums::CPacketMode, PacketMode)
    WIRE_FIELD(Enums::NoticeMessageType, NoticeType)
    WIRE_FIELD(QString, Message)
    WIRE_FIELD(QString, FilterMessage) ///< The text to show.
    WIRE_FIELD(QDateTime, MessageTime)
    WIRE_FIELD(QString, AvatarFrame)
    WIRE_FIELD(QString, AvatarPicture)
    WIRE_FIELD(QString, ChatFrame)
    WIRE_FIELD(Enums::ChatRoomMode, CrMode)
};

/// The chat's anti-spam state, kept on the device.
struct UserChatState
{
    WIRE_RECORD(UserChatState)
    WIRE_FIELD(QString, LastMessageTime)
    WIRE_FIELD(int, SpamCount)
    WIRE_FIELD(int, MuteTime) ///< Seconds.
    WIRE_FIELD(QString, EndMuteTime)
};

} // namespace Classes
