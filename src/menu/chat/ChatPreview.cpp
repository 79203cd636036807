/*
 * Ties the preview's view to the room it reads from.
 */
#include "menu/chat/ChatPreview.h"

#include "menu/chat/ChatRoom.h"

ChatPreview::ChatPreview(ChatRoom& room)
    : Screen(ViewAt(u"menu/chat/ChatPreviewView.qml"), &room)
    , m_room(&room)
{
}
