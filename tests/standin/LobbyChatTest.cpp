#include "standin/chat/LobbyChat.h"
#include "StandinFixture.h"

using Standin::LobbyChat;
using testing::ElementsAre;

namespace {

class StandinLobbyChat : public StandinFixture
{
protected:
    static void Write(Visitor& who, const QString& text)
    {
        who.hub.Send(u"NewLobbyChatMessage"_s, {who.keys.Encrypt(text, Utility::Sm::Personal), 1});
        MemoryHub::Settle();
    }

    /// What the players wrote in the public room, oldest first.
    QStringList Written() const
    {
        QStringList texts;
        for (const Classes::ChatPacket& packet : server.Get<LobbyChat>().PublicRoom()) {
            if (packet.PacketMode != Enums::CPacketMode::Notice && !packet.UserTag.startsWith(u"BOT"))
                texts.append(packet.FilterMessage);
        }
        return texts;
    }

    Classes::User& user = visitor.Register();
};

} // namespace

TEST_F(StandinLobbyChat, KeepsAPlayersMessagesFiveSecondsApartAsTheClientDoes)
{
    Visitor other{server, u"device-2"_s};
    other.Register();
    const QString sticker = user.Stickers.ActiveStickers.value(0);
    ASSERT_FALSE(sticker.isEmpty());

    Write(visitor, u"one"_s);
    clock.Advance(1s);
    Write(other, u"another's"_s);
    clock.Advance(3900ms);
    Write(visitor, u"too soon"_s);
    Write(visitor, sticker);
    // Counted from the last message that went out, not from the refused ones.
    clock.Advance(100ms);
    Write(visitor, u"two"_s);
    EXPECT_THAT(Written(), ElementsAre(u"one", u"another's", u"two"));

    user.Rank = Words::AccountRank::Admin;
    Write(visitor, u"from the administrator"_s);
    EXPECT_EQ(Written().last(), u"from the administrator");
}

TEST_F(StandinLobbyChat, CutsAnOverlongMessageBetweenWholeCharacters)
{
    // The cut at 600 units would fall between the two halves of the 300th emoji.
    Write(visitor, u"a"_s + u"😀"_s.repeated(400));
    EXPECT_EQ(Written().value(0), u"a"_s + u"😀"_s.repeated(299));
}
