#include "menu/chat/ChatRoom.h"
#include "menu/shell/UIController.h"
#include "standin/Peer.h"
#include "standin/chat/LobbyChat.h"
#include "support/Journey.h"

#include <QQuickItem>

namespace {

using Enums::ChatRoomMode;

class ChatJourney : public Journey
{
protected:
    // Needs a client whose scene is already up, so it is called after LaunchToHome. Neither the
    // cast nor the search is checked.
    static ChatRoom& Room(Gamer& gamer) { return *qobject_cast<UIController*>(gamer.client.Scene())->Find<ChatRoom>(); }

    /// Past the chat's level, in one alliance, with two stickers to send.
    void Prepare(Gamer& gamer, const QString& allianceId)
    {
        // The server's record is changed first and then sent whole, so that the server and the
        // client agree on the level, the alliance and the stickers.
        Standin::Peer& peer = PeerOf(gamer);
        peer.User().Level.Level = 5;
        peer.User().Alliance.AllianceId = allianceId;
        peer.User().Stickers.ActiveStickers = {u"Wink"_s, u"Cheers"_s};
        peer.Send(u"UpdateUserData"_s, {peer.Personal(peer.User())});
        // All three came in one update, so once the alliance is there, the level and the stickers
        // are too.
        gamer.WaitUntil(u"the alliance"_s, [&] { return Room(gamer).InAlliance(); });
    }

    /// The id of the newest message of the room that holds that text, or empty.
    static QString IdOf(Gamer& gamer, ChatRoomMode room, const QString& text)
    {
        // Searches from the end, so of two equal messages the later one is found. The whole text
        // has to match in the form the history keeps, with emoji as codes.
        const auto& history = Room(gamer).History(room);
        for (auto packet = history.rbegin(); packet != history.rend(); ++packet) {
            if (packet->FilterMessage == text)
                return packet->MessageId;
        }
        return {};
    }

    // Does not wait for the message to arrive, or even to be accepted. The caller checks that,
    // which lets the same helper provoke a refusal.
    static void Say(Gamer& gamer, const QString& text)
    {
        gamer.Type(u"chat.input"_s, text);
        gamer.Tap(u"chat.send"_s);
    }
};

TEST_F(ChatJourney, APlayerOpensThePublicRoomFromHomeAndWrites)
{
    Gamer& gamer = LaunchToHome();
    // The room opens from the chat's level on.
    Standin::Peer& peer = PeerOf(gamer);
    // Not done by Prepare, since this player shall have neither an alliance nor stickers: the
    // sticker tab is expected to be empty later on.
    peer.User().Level.Level = 5;
    peer.User().Stickers.ActiveStickers.clear();
    peer.Send(u"UpdateUserData"_s, {peer.Personal(peer.User())});
    gamer.WaitUntil(u"the level"_s, [&] { return gamer.services.player.u().Level.Level == 5; });
    // Set after the update went out, so that update does not carry it. The frame is looked for
    // further down, on the message he writes.
    peer.User().Frames.ActiveChatFrame = u"Chat_Golden"_s;
    gamer.Tap(u"home.chat"_s);
    gamer.WaitFor(u"chat.input"_s);
    // The emoji is a picture beside the words.
    gamer.WaitForText(u"من هستم! فقط این بار دکتر نباشم "_s);
    gamer.WaitForText(u"😂"_s);
    gamer.Pass(1s);
    gamer.Shot(u"chat"_s);

    // The talkers of the room are players too: a report of one of them is taken, and the form says whom it is of.
    const QString kaveh = IdOf(gamer, ChatRoomMode::Public, u"من هستم! فقط این بار دکتر نباشم #1"_s);
    gamer.Tap(u"chat.bubble."_s + kaveh);
    gamer.Tap(u"chat.report."_s + kaveh);
    EXPECT_THAT(gamer.WaitFor(u"report.subject"_s)->property("text").toString().toStdString(),
                testing::HasSubstr("Kaveh"));
    gamer.Tap(u"report.VoiceInsult"_s);
    gamer.Pass(1s);
    gamer.Shot(u"chat-report-form"_s);
    gamer.Tap(u"report.send"_s);
    gamer.WaitForText(u"گزارش شما ثبت شد"_s);
    gamer.Pass(4s);

    // A talker's avatar opens his profile.
    gamer.Tap(u"chat.avatar."_s + kaveh);
    gamer.WaitFor(u"profile.close"_s);
    gamer.Pass(1s);
    gamer.Shot(u"chat-profile"_s);
    gamer.Tap(u"profile.close"_s);
    gamer.WaitUntilGone(u"profile.close"_s);

    // One's own message shows, even with the list scrolled back to the oldest.
    QQuickItem* list = gamer.Find(u"chat.list"_s);
    // Together these two put the list where a reader would have scrolled it: no longer following
    // new messages, and at the very top. Sending has to bring it back down.
    list->setProperty("following", false);
    list->setProperty("contentY", 0);
    gamer.Type(u"chat.input"_s, u"سلام، من هم هستم!!!!"_s);
    gamer.Tap(u"chat.send"_s);
    // Four exclamation marks were typed and two come back, so the shortened text is the one to
    // look for, here and in the history.
    gamer.WaitForText(u"سلام، من هم هستم!!"_s);
    const QString written = IdOf(gamer, ChatRoomMode::Public, u"سلام، من هم هستم!!"_s);
    gamer.Pass(1s);
    gamer.ExpectInside(u"chat.bubble."_s + written, u"chat.list"_s);
    // The colour tag is markup and not text to be read, so the wait is for the words after it.
    server.Get<Standin::LobbyChat>().Notice(u"<color=#FFE326>مسابقه</color> امشب ساعت ۲۱"_s,
                                            Enums::NoticeMessageType::Red);
    gamer.WaitForText(u"امشب ساعت ۲۱"_s);
    // Nothing has been typed since the last message, so this tap has nothing new to send.
    gamer.Tap(u"chat.send"_s);
    gamer.Pass(1s);
    gamer.Shot(u"chat-written"_s);

    // The sender's chat frame is drawn around his bubble.
    gamer.WaitFor(u"chat.frame."_s + written);

    // Keeps a distance from the last message, as one that follows too soon is refused.
    gamer.Pass(5s);
    gamer.Tap(u"chat.emojiBox"_s);
    gamer.Tap(u"chat.emoji.2"_s);
    gamer.Tap(u"chat.emoji.11"_s);
    gamer.Pass(1s);
    EXPECT_EQ(gamer.Find(u"chat.input"_s)->property("text").toString(), u"😍😈"_s) << "emoji, not their codes";
    EXPECT_EQ(gamer.Find(u"chat.input"_s)->property("horizontalAlignment").toInt(), int(Qt::AlignLeft))
        << "emoji alone keep the side where Persian starts";
    // The newest message stays in view above the open box.
    gamer.ExpectClear(u"chat.bubble."_s + written, {u"chat.box"_s});
    gamer.ExpectInside(u"chat.bubble."_s + written, u"chat.list"_s);
    gamer.Shot(u"chat-emoji"_s);
    gamer.Tap(u"chat.input"_s);
    gamer.Pass(500ms);
    EXPECT_FALSE(gamer.IsShown(u"chat.box"_s)) << "a tap to type puts the box away";
    gamer.Tap(u"chat.send"_s);
    // The field showed two pictures, but what travels is their codes, number 2 and number 11.
    gamer.WaitUntil(u"the emoji"_s, [&] { return !IdOf(gamer, ChatRoomMode::Public, u"#2#11"_s).isEmpty(); });
    gamer.WaitFor(u"chat.bubble."_s + IdOf(gamer, ChatRoomMode::Public, u"#2#11"_s));
    gamer.Tap(u"chat.emojiBox"_s);
    gamer.Tap(u"chat.box.tabs.1"_s);
    gamer.Pass(1s);
    gamer.Shot(u"chat-stickers-empty"_s);
    gamer.Tap(u"chat.box.dim"_s);
    gamer.Pass(500ms);
    EXPECT_FALSE(gamer.IsShown(u"chat.box"_s)) << "a tap beside the box closes it";

    server.Get<Standin::LobbyChat>().Ban(gamer.Tag(), 3 * 3600);
    gamer.WaitForText(u"به دلیل تخلف، گفتگوی شما موقتا بسته شده است"_s);
    gamer.Pass(1s);
    gamer.Shot(u"chat-banned"_s);
}

TEST_F(ChatJourney, TwoPlayersTalkInThePublicRoomAndInTheirAlliancesByTaps)
{
    // Both clients talk to the same server. The second gets a name, which keeps it apart from the
    // first.
    Gamer& second = LaunchToHome(u"second"_s);
    Gamer& first = LaunchToHome();
    // The same alliance id for both, or they would not meet in the alliance's room later.
    Prepare(first, u"ally-journey"_s);
    Prepare(second, u"ally-journey"_s);
    for (Gamer* gamer : {&first, &second}) {
        gamer->Tap(u"home.chat"_s);
        gamer->WaitFor(u"chat.switch"_s);
        // The drawer takes no tap while it slides in.
        gamer->Pass(1s);
    }
    // Until the drawer has zoomed in, its input is not yet where it will stand.
    first.Pass(1s);

    Say(first, u"سلام رفیق، بازی کنیم؟"_s);
    second.WaitForText(u"سلام رفیق، بازی کنیم؟"_s);
    Say(second, u"آره، بریم"_s);
    first.WaitForText(u"آره، بریم"_s);

    // Too soon after the last one: refused and muted, each time for longer.
    Say(first, u"یک"_s);
    // The first message goes through and the second is refused with a mute of 7 seconds, which the
    // pause of 8 outlasts. The next refusal brings 11 seconds, and the pauses of 1 and 12 make 13.
    Say(first, u"زود"_s);
    first.WaitForText(u"ارسال پیام جدید پس از 7 ثانیه"_s);
    second.WaitForText(u"یک"_s);
    first.Pass(8s);
    Say(first, u"دو"_s);
    Say(first, u"باز زود"_s);
    first.WaitForText(u"ارسال پیام جدید پس از 11 ثانیه"_s);
    first.Pass(1s);
    first.Shot(u"chat-muted"_s);
    // Asked of the history and not of the screen, so this also rules out a message that arrived
    // unseen. Only an exact match counts, so the other refused text, which contains this word,
    // would not be mistaken for it.
    EXPECT_TRUE(IdOf(second, ChatRoomMode::Public, u"زود"_s).isEmpty());
    // What was refused stays typed, and goes with a tap once the mute is over.
    first.Pass(12s);
    first.Tap(u"chat.send"_s);
    second.WaitForText(u"باز زود"_s);
    first.Pass(6s);

    first.Tap(u"chat.emojiBox"_s);
    first.Tap(u"chat.emoji.3"_s);
    first.Tap(u"chat.send"_s);
    // The sheet turns the number into the character that the screen shows; the history keeps #3,
    // which is how this message is found again below.
    second.WaitForText(ChatRoom::EmojiSheet().at(3));
    first.Pass(6s);
    // The box is still open from the emoji, so its second tab can be tapped at once.
    first.Tap(u"chat.box.tabs.1"_s);
    first.Pass(1s);
    first.Shot(u"chat-box-stickers"_s);
    first.Tap(u"chat.sticker.Cheers"_s);
    // A sticker's message holds the sticker's name as its text.
    second.WaitUntil(u"the sticker"_s, [&] { return !IdOf(second, ChatRoomMode::Public, u"Cheers"_s).isEmpty(); });
    second.WaitFor(u"chat.bubble."_s + IdOf(second, ChatRoomMode::Public, u"Cheers"_s));

    // The alliance's room, which the public one does not hear.
    first.Pass(6s);
    first.Tap(u"chat.switch"_s);
    first.WaitForText(u"هنوز پیامی در گفتگوی اتحاد نیست"_s);
    first.Pass(1s);
    first.Shot(u"chat-alliance-empty"_s);
    Say(first, u"جلسه اتحاد امشب"_s);
    // The second client has the message although its screen stays on the public room. The history
    // proves that it came, and the next check that it does not show in the wrong room.
    second.WaitUntil(u"the alliance's message"_s,
                     [&] { return !IdOf(second, ChatRoomMode::Alliance, u"جلسه اتحاد امشب"_s).isEmpty(); });
    EXPECT_FALSE(second.ShowsText(u"جلسه اتحاد امشب"_s)) << "the second is in the public room";
    second.Tap(u"chat.switch"_s);
    second.WaitForText(u"جلسه اتحاد امشب"_s);
    Say(second, u"من هستم"_s);
    first.WaitForText(u"من هستم"_s);
    second.Pass(1s);
    second.Shot(u"chat-alliance"_s);

    // The second reports the first's emoji, and a moderator takes it away.
    second.Tap(u"chat.switch"_s);
    // Taken from the second client's own history, while the id is the same for both and for the
    // server, as the removal further down relies on.
    const QString greeting = IdOf(second, ChatRoomMode::Public, u"#3"_s);
    second.Tap(u"chat.bubble."_s + greeting);
    second.WaitFor(u"chat.report."_s + greeting);
    // The dim has to cover the whole input row, so that while the report button is up a tap there
    // does not type, send or change the room.
    for (const QString& key : {u"chat.input"_s, u"chat.emojiBox"_s, u"chat.send"_s, u"chat.switch"_s})
        second.ExpectInside(key, u"chat.report.dim"_s);
    // Aimed near the top of the dim, halfway across, to hit neither the bubble nor its button.
    second.Tap(u"chat.report.dim"_s, {0.5, 0.05});
    second.Pass(500ms);
    EXPECT_FALSE(second.IsShown(u"chat.report."_s + greeting)) << "a tap beside the button puts it away";
    second.Tap(u"chat.bubble."_s + greeting);
    second.WaitFor(u"chat.report."_s + greeting);
    second.Pass(500ms);
    second.Shot(u"chat-report"_s);
    second.Tap(u"chat.report."_s + greeting);
    second.WaitFor(u"report.OffensiveName"_s);
    second.Tap(u"report.OffensiveName"_s);
    second.Pass(1s);
    second.Tap(u"report.send"_s);
    second.WaitForText(u"گزارش شما ثبت شد"_s);
    second.Pass(1s);
    second.Tap(u"chat.bubble."_s + greeting);
    second.Pass(1s);
    EXPECT_FALSE(second.IsShown(u"chat.report."_s + greeting)) << "reported once";
    // The report alone removes nothing, so the moderator's part is played on the server. The
    // bubble has to go from the writer's screen and from the reporter's.
    server.Get<Standin::LobbyChat>().Remove(greeting);
    for (Gamer* gamer : {&first, &second})
        gamer->WaitUntilGone(u"chat.bubble."_s + greeting);

    // With the drawer closed, a message shows for a moment over the chat button.
    first.Tap(u"chat.close"_s);
    first.WaitUntilGone(u"chat.input"_s);
    second.Pass(5s);
    Say(second, u"کجا رفتی؟"_s);
    // The awaited text goes on with a space and a colon after the message, so the bare message in
    // the room's list would not satisfy it.
    first.WaitForText(u"کجا رفتی؟ :"_s);
    // Short, because the preview goes away by itself.
    first.Pass(400ms);
    first.Shot(u"home-chat-preview"_s);
}

// Sends a packet made by hand instead of one that a client wrote, to get a name and a tag that
// taps would not produce. The name must stay whole and read in its own direction, and the tag must
// give way.
TEST_F(ChatJourney, AStrangersLongTagTakesNoneOfHisNamesRoomNorTurnsItAround)
{
    Gamer& gamer = LaunchToHome();
    Prepare(gamer, u"ally-journey"_s);
    gamer.Tap(u"home.chat"_s);
    gamer.WaitFor(u"chat.input"_s);
    Standin::Peer& peer = PeerOf(gamer);
    // The name opens with U+202E, which forces the text after it to run from right to left until
    // U+202C, so ilA would be drawn as Ali. The tag is 40 times W, a wide letter, which is more
    // than the line can hold.
    const Classes::ChatPacket packet{.MessageId = u"long-tag"_s,
                                     .UserName = u"\u202eilA\u202c Reza Khorasani"_s,
                                     .UserTag = u"STRANGER"_s,
                                     .AllianceTag = QString(40, u'W'),
                                     .PacketMode = Enums::CPacketMode::Text,
                                     .FilterMessage = u"سلام"_s,
                                     .MessageTime = server.clock.Now(),
                                     .AvatarPicture = u"normal_male_1,null"_s,
                                     .CrMode = ChatRoomMode::Public};
    peer.Send(u"LobbyChatMessage"_s, {peer.System(u"NewMessage"_s), peer.System(packet)});
    const QQuickItem* name = gamer.WaitFor(u"chat.name.long-tag"_s);
    const QQuickItem* tag = gamer.WaitFor(u"chat.tag.long-tag"_s);
    gamer.Pass(1s);
    gamer.Shot(u"chat-long-tag"_s);
    // implicitWidth is what the text would need and width what it was given. At least as much
    // means that nothing is cut; less, as for the tag below, means that it is.
    EXPECT_GE(name->width(), name->implicitWidth()) << "the name shows whole";
    EXPECT_LT(tag->width(), tag->implicitWidth()) << "the tag is cut short";
    // The control character must be gone from the text itself, whatever the drawn result looks
    // like.
    EXPECT_FALSE(name->property("text").toString().contains(QChar(0x202e)));
}

} // namespace
