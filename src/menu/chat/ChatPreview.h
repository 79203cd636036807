#pragma once

#include "ui/Screen.h"

Q_MOC_INCLUDE("menu/chat/ChatRoom.h")

class ChatRoom;

/// The bubble over the home screen's chat button that shows, for a moment, a message that came while the room was
/// closed.
class ChatPreview : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the chat room")
    Q_PROPERTY(ChatRoom* room MEMBER m_room CONSTANT)

public:
    explicit ChatPreview(ChatRoom& room);

private:
    ChatRoom* m_room;
};
