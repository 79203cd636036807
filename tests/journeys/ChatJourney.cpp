#include "standin/Peer.h"
#include "standin/chat/LobbyChat.h"
#include "support/Journey.h"

namespace {

class ChatJourney : public Journey
{
};

TEST_F(ChatJourney, APlayerOpensThePublicRoomFromHomeAndWrites)
{
    Gamer& gamer = LaunchToHome();
    // The room opens from the chat's level on.
    Standin::Peer& peer = PeerOf(gamer);
    peer.User().Level.Level = 5;
    peer.Send(u"UpdateUserData"_s, {peer.Personal(peer.User())});
    gamer.WaitUntil(u"the level"_s, [&] { return gamer.services.player.u().Level.Level == 5; });
    gamer.Tap(u"home.chat"_s);
    gamer.WaitFor(u"chat.input"_s);
    gamer.WaitForText(u"من هستم! فقط این بار دکتر نباشم 😂"_s);
    gamer.Pass(1s);
    gamer.Shot(u"chat"_s);

    gamer.Type(u"chat.input"_s, u"سلام، من هم هستم!!!!"_s);
    gamer.Tap(u"chat.send"_s);
    gamer.WaitForText(u"سلام، من هم هستم!!"_s);
    server.Get<Standin::LobbyChat>().Notice(u"<color=red>مسابقه</color> امشب ساعت ۲۱"_s, Enums::NoticeMessageType::Red);
    gamer.WaitForText(u"امشب ساعت ۲۱"_s);
    gamer.Tap(u"chat.send"_s);
    gamer.Pass(1s);
    gamer.Shot(u"chat-written"_s);

    gamer.Pass(5s);
    gamer.Tap(u"chat.emojiBox"_s);
    gamer.Tap(u"chat.emoji.2"_s);
    gamer.Tap(u"chat.emoji.11"_s);
    gamer.Pass(1s);
    gamer.Shot(u"chat-emoji"_s);
    gamer.Tap(u"chat.send"_s);
    gamer.WaitForText(u"😍😈"_s);
    gamer.Tap(u"chat.box.tabs.1"_s);
    gamer.Pass(1s);
    gamer.Shot(u"chat-stickers-empty"_s);
    gamer.Tap(u"chat.emojiBox"_s);

    server.Get<Standin::LobbyChat>().Ban(gamer.Tag(), 3 * 3600);
    gamer.WaitForText(u"به دلیل تخلف، گفتگوی شما موقتا بسته شده است"_s);
    gamer.Pass(1s);
    gamer.Shot(u"chat-banned"_s);
}

} // namespace
