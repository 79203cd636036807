#include "core/Emoji.h"
#include "core/Markup.h"
#include "standin/Peer.h"
#include "support/Journey.h"
#include "wire/records/Chat.h"
#include "wire/records/Social.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

using Enums::ChatRoomMode;

class LongTextJourney : public Journey
{
protected:
    /// At the public room, past the chat's level.
    Gamer& OpenTheChat()
    {
        Gamer& gamer = LaunchToHome();
        Standin::Peer& peer = PeerOf(gamer);
        peer.User().Level.Level = 5;
        // Changing the server's copy does nothing for the client until it is pushed. The wait that
        // follows keeps the tap on the chat from coming before the client knows of level 5.
        peer.Send(u"UpdateUserData"_s, {peer.Personal(peer.User())});
        gamer.WaitUntil(u"the level"_s, [&] { return gamer.services.player.u().Level.Level == 5; });
        gamer.Tap(u"home.chat"_s);
        gamer.WaitFor(u"chat.input"_s);
        return gamer;
    }

    // The id ends up in the object names, such as "chat.bubble.endless-100000", so messages sent
    // in one test need different ids or a wait could find an earlier bubble.
    void SendAsAStranger(Gamer& gamer, const QString& id, const QString& name, const QString& text)
    {
        Standin::Peer& peer = PeerOf(gamer);
        const Classes::ChatPacket packet{.MessageId = id,
                                         .UserName = name,
                                         .UserTag = u"STRANGER"_s,
                                         .AllianceTag = u"WOLF"_s,
                                         .PacketMode = Enums::CPacketMode::Text,
                                         .FilterMessage = text,
                                         .MessageTime = server.clock.Now(),
                                         .AvatarPicture = u"normal_male_1,null"_s,
                                         .CrMode = ChatRoomMode::Public};
        peer.Send(u"LobbyChatMessage"_s, {peer.System(u"NewMessage"_s), peer.System(packet)});
    }
};

TEST_F(LongTextJourney, AnEndlessMessageShowsItsFirstLinesInItsBubbleAndTheRoomGoesOn)
{
    Gamer& gamer = OpenTheChat();
    // One word, joined letter to letter, that never gives way to a space.
    const QString word = u"بازیکن"_s;
    // The word has 6 letters, so the division gives 16666 repeats (99996 letters) for the first
    // length and 50000 repeats (exactly 300000) for the second.
    for (const int length : {100000, 300000}) {
        const QString id = u"endless-%1"_s.arg(length);
        SendAsAStranger(gamer, id, u"Reza"_s, word.repeated(length / word.size()));
        const QQuickItem* bubble = gamer.WaitFor(u"chat.bubble."_s + id);
        ASSERT_TRUE(gamer.Draw());
        EXPECT_LT(bubble->height(), 2000) << "some twenty lines, not thousands";
    }
    gamer.Pass(1s);
    gamer.Shot(u"chat-endless"_s);

    // A name of which nothing shows leaves its tag out too, so that the tag does not pass for it.
    SendAsAStranger(gamer, u"nameless"_s, u"\u200f\u202e\u2067\u200e"_s, u"سلام"_s);
    // Without this wait the check below would pass simply because the message had not arrived yet.
    gamer.WaitFor(u"chat.bubble.nameless"_s);
    EXPECT_FALSE(gamer.IsShown(u"chat.tag.nameless"_s));
}

TEST_F(LongTextJourney, EmojiAloneAreLaidOutInsideTheirBubble)
{
    Gamer& gamer = OpenTheChat();
    QString flags;
    // Two regional indicator symbols make one flag: "IR" adds 8 and 17 to the code point for A,
    // giving 0x1F1EE and 0x1F1F7. The temporary array lives until the end of the full statement,
    // so its pointer is still valid while fromUcs4 copies from it.
    for (const char* country : {"IR", "FR", "DE", "JP", "BR"})
        flags += QString::fromUcs4(
            std::array<char32_t, 2>{char32_t(0x1F1E6 + country[0] - 'A'), char32_t(0x1F1E6 + country[1] - 'A')}.data(),
            2);
    QString sheet;
    // The modulo starts the set over when it holds fewer than 300 emoji.
    for (int index = 0; index < 300; ++index)
        sheet += Emoji::At(index % Emoji::Count());
    const std::pair<QString, QString> messages[] = {{u"three"_s, u"😀😂😍"_s},
                                                    {u"tones"_s, u"👍🏽"_s.repeated(17)},
                                                    {u"flags"_s, flags.repeated(4)},
                                                    {u"sheet"_s, sheet}};
    for (const auto& [id, text] : messages) {
        SendAsAStranger(gamer, id, u"Reza"_s, text);
        const auto* bubble = gamer.WaitFor(u"chat.bubble."_s + id);
        const auto* body = gamer.WaitFor(u"chat.body."_s + id);
        gamer.Pass(500ms);
        // Qt drew them from the bubble's edge outwards, where the chat's edge cut most of them off.
        const QRectF inside = bubble->mapRectToScene(QRectF(0, 0, bubble->width(), bubble->height()));
        // Scene coordinates serve directly as pixel positions in the grabbed frame below, which
        // needs one image pixel per scene unit.
        const QRectF lines = body->mapRectToScene(QRectF(0, 0, body->width(), body->height()));
        const QImage frame = gamer.window.Window().grabWindow();
        // Counts strongly coloured, bright pixels in the rows the text covers. A yellow of 255,
        // 200, 50 has saturation 0.80 and value 1.0 and counts; white or grey has saturation 0 and
        // does not.
        const auto colourful = [&](qreal left, qreal right) {
            int count = 0;
            for (int y = int(lines.top()); y < int(lines.bottom()); ++y) {
                for (int x = int(left); x < int(right); ++x) {
                    const QColor colour = frame.pixelColor(x, y);
                    count += colour.saturationF() > 0.35 && colour.valueF() > 0.6 ? 1 : 0;
                }
            }
            return count;
        };
        EXPECT_GT(colourful(lines.left(), lines.right()), 100) << id.toStdString() << " shows its emoji";
        // The strip starts 2 units past the bubble's right edge, so the edge itself is left out.
        EXPECT_EQ(colourful(inside.right() + 2, inside.right() + 40), 0) << id.toStdString() << " stays inside";
        gamer.Shot(u"chat-emoji-"_s + id);
    }
}

TEST_F(LongTextJourney, AnEndlessLetterTitleIsLaidOutOnlyAsFarAsTheScreenShows)
{
    Gamer& gamer = LaunchToHome();
    Standin::Peer& peer = PeerOf(gamer);
    ASSERT_FALSE(peer.User().Letters.isEmpty());
    // A copy of an existing letter keeps its remaining fields filled in, and the assertion above
    // guards first(), which must not be called on an empty list.
    Classes::Letters letter = peer.User().Letters.first();
    letter.MessageId = u"endless"_s;
    letter.Title = u"نامه "_s.repeated(60000);
    letter.Rewards.clear();
    peer.User().Letters = {letter};
    peer.Send(u"UpdateUserData"_s, {peer.Personal(peer.User())});
    // value(0) yields a default letter when the list is empty, so the condition can be polled
    // before the update has arrived.
    gamer.WaitUntil(u"the letter"_s,
                    [&] { return gamer.services.player.u().Letters.value(0).MessageId == u"endless"_s; });

    gamer.Tap(u"home.letters"_s);
    gamer.Tap(u"letters.row.endless"_s);
    const QQuickItem* title = gamer.WaitFor(u"letters.title"_s);
    ASSERT_TRUE(gamer.Draw());
    EXPECT_LE(title->property("text").toString().size(), Markup::kLongest + 1);
}

} // namespace
