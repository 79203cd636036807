/*
 * Drives the chat room and its spam gate through a menu fixture: incoming hub messages go in by
 * target name, player actions are called on the room, and the checks read sent messages, rows,
 * toasts and popups. Time comes from the fixture's clock, so spacing, mutes, bans and timeouts
 * move only when a test advances it. Changes to the account reach an entered room through a
 * schedule message, so a test edits the account first and sends the schedule afterwards. Gate
 * tests build their own gate over the fixture's clock and store, while room tests meet it through
 * sending.
 */
#include "core/Dates.h"
#include "core/Literals.h"
#include "menu/chat/ChatRoom.h"
#include "menu/chat/SpamGate.h"
#include "menu/home/HomeScreen.h"
#include "menu/social/ReportPopup.h"
#include "support/MenuFixture.h"
#include "ui/feedback/ErrorPopup.h"
#include "wire/CPrefs.h"
#include "wire/Json.h"

#include <QSignalSpy>

namespace {

using Classes::ChatPacket;
using Enums::ChatRoomMode;
using Enums::CPacketMode;

// Adds chat shorthand to the menu fixture. Helpers that open or close the room also spend a second
// of clock time, which counts towards any spacing or mute being measured.
class ChatTest : public MenuFixture
{
protected:
    ChatRoom& Room() const { return Get<ChatRoom>(); }
    void OpenRoom()
    {
        Menu().Open(MenuScreen::Chat);
        clock.Advance(1s);
    }
    // Leaves by the back press, as a player would, instead of closing the screen directly, so the
    // room's own back handling is exercised too.
    void CloseRoom()
    {
        Room().OnBackPress();
        clock.Advance(1s);
    }
    // Builds a text packet whose fixed parts are relied on elsewhere: the name is "Name" plus the
    // tag (tag P1 gives NameP1 in previews), the alliance tag is WOLF, and the time is the one the
    // bubble test formats. Changing a default here breaks those expectations.
    static ChatPacket Text(const QString& id, const QString& tag, const QString& text,
                           ChatRoomMode room = ChatRoomMode::Public)
    {
        return {.MessageId = id,
                .UserName = u"Name"_s + tag,
                .UserTag = tag,
                .AllianceTag = u"WOLF"_s,
                .PacketMode = CPacketMode::Text,
                .FilterMessage = text,
                .MessageTime = QDateTime({2026, 3, 21}, {20, 5}),
                .CrMode = room};
    }
    // Delivers one live message. The target and the packet's CrMode are independent, so an
    // alliance message needs both: CrMode Alliance and the "AllianceChat" target.
    void Arrive(const ChatPacket& packet, const char* target = "LobbyChatMessage")
    {
        Receive(target, {System(u"NewMessage"_s), System(packet)});
    }
    // Sends the account as it stands now, together with the clock's time. Tests use it to make an
    // edited ban or alliance take effect after entering.
    void Schedule()
    {
        Receive("UserSchedules", {Personal(account), Personal(Dates::Format(clock.Now())), Personal("today")});
    }
    void Type(const QString& text) { Room().Entry()->SetText(text); }
    // Flattens each sent message to "text@room", so one string comparison covers both the cleaned
    // text and the room number. The public room is sent as 1 and the alliance room as 2.
    QStringList SentTexts() const
    {
        QStringList texts;
        for (const Message& message : Sent("NewLobbyChatMessage"))
            texts.append(message.Personal(0) + u"@"_s + message.Raw(1));
        return texts;
    }
    // Reads the ids from the rows the list displays, not from the room's history, so a history
    // change that fails to reach the list shows up here.
    QStringList Keys(ChatRoomMode room) const
    {
        return KeysOf(room == ChatRoomMode::Alliance ? *Room().AllianceRows() : *Room().PublicRows());
    }
    // Parses the gate's state straight from the store, bypassing the gate's memory. That is what
    // lets a test tell a persisted change from one held only in the object.
    Classes::UserChatState Stored() const
    {
        return Utility::DeserializeObject<Classes::UserChatState>(services.store.Get(SpamGate::kStoreKey), true);
    }
};

// The expected values equal 5 × 1.5^count cut to whole seconds: count 1 gives 7.5, so 7, and count
// 4 gives 25.3, so 25. Count 11 would give 432 and is held at 300, as is anything later.
TEST_F(ChatTest, MutesGrowWithEachRefusalUpToFiveMinutes)
{
    QList<int> mutes;
    for (int count = 1; count <= 12; ++count)
        mutes.append(SpamGate::MuteFor(count));
    EXPECT_EQ(mutes, (QList<int>{7, 11, 16, 25, 37, 56, 85, 128, 192, 288, 300, 300}));
}

TEST_F(ChatTest, TheGateRefusesSendsTooCloseTogetherAndForgivesAfterTwentyMinutes)
{
    SpamGate gate(clock, services.store);
    EXPECT_TRUE(gate.Check()) << "the first message ever";
    gate.Sent();
    // Just under five seconds after the send is still too soon, so this check is refused and
    // starts the first mute.
    clock.Advance(4900ms);
    EXPECT_FALSE(gate.Check());
    EXPECT_FALSE(gate.IsOpen());
    EXPECT_EQ(gate.MuteLeft(), 7s);
    EXPECT_EQ(Stored().SpamCount, 1) << "a mute is stored at once";
    clock.Advance(7s);
    EXPECT_TRUE(gate.IsOpen());

    // Counted from the last message sent, not from the refusal.
    EXPECT_TRUE(gate.Check());
    // A successful send does not clear the refusal count. The next refusal is therefore the second
    // and mutes for 11 s, not 7 s again.
    gate.Sent();
    clock.Advance(1s);
    EXPECT_FALSE(gate.Check());
    EXPECT_EQ(gate.MuteLeft(), 11s);

    // Were the count kept, the next refusal would be the third and cost 16 s. The stored copy has
    // to be reset as well, or a restored gate would bring the old count back.
    clock.Advance(20min);
    EXPECT_TRUE(gate.Check());
    EXPECT_EQ(gate.State().SpamCount, 0);
    EXPECT_EQ(Stored().SpamCount, 0) << "the reset is stored";
    EXPECT_TRUE(Stored().EndMuteTime.isEmpty());
}

// The first gate is destroyed at the end of the inner scope, so the second can know of the mute
// only through the store. Of the 7 s, 3 s pass in between and 4 s remain, which shows that the end
// time is kept and not the duration.
TEST_F(ChatTest, AMuteResumesOnReopening)
{
    {
        SpamGate gate(clock, services.store);
        gate.Sent();
        clock.Advance(1s);
        EXPECT_FALSE(gate.Check());
    }
    clock.Advance(3s);
    SpamGate reopened(clock, services.store);
    reopened.Restore();
    EXPECT_EQ(reopened.MuteLeft(), 4s);
    clock.Advance(4s);
    EXPECT_TRUE(reopened.IsOpen());
}

// The store holds the state of the refusal at 1 s, with the send at 0 s. The second send, at 11 s,
// is known only in memory. Restoring at 13 s must not replace it: measured from the stored send,
// 13 s would have passed and the check would wrongly succeed.
TEST_F(ChatTest, ReopeningKeepsTheNewerLastMessage)
{
    SpamGate gate(clock, services.store);
    gate.Sent();
    clock.Advance(1s);
    EXPECT_FALSE(gate.Check());
    clock.Advance(10s);
    EXPECT_TRUE(gate.Check());
    gate.Sent(); // Not stored: only mutes and resets are.
    clock.Advance(2s);
    gate.Restore();
    EXPECT_FALSE(gate.Check()) << "measured from the message sent 2 s ago, not the stored one";
}

TEST_F(ChatTest, SendingCleansTheTextAndRefusesWhatIsEmptyOrTooLong)
{
    Enter();
    OpenRoom();
    // Cleaning shortens a run of one letter to two and a run of spaces to one, but leaves the
    // digits of #111 alone, since shortening those would change an emoji code.
    Type(u"سلاممممم   دوست #111"_s);
    Room().Stm();
    EXPECT_EQ(SentTexts(), QStringList{u"سلامم دوست #111@1"_s});
    EXPECT_TRUE(Room().Entry()->Text().isEmpty());

    // Six seconds clear the gate's spacing rule, so the refusal that follows comes from the text
    // itself. Both emoji are outside the sheet and are dropped by the entry, which leaves nothing
    // to send.
    clock.Advance(6s);
    Type(u"🦄🦀"_s);
    Room().Stm();
    EXPECT_EQ(ToastText(), u"متن پیامت خیلی کوتاهه"_s);

    clock.Advance(6s);
    // Five characters repeated 24 times make exactly 120, the shortest length refused here.
    // Cutting the last one leaves 119, which goes through.
    const QString longest = QString(u"سلام "_s).repeated(24);
    Type(longest);
    Room().Stm();
    EXPECT_EQ(ToastText(), u"متن پیام شما خیلی طولانیه"_s);
    EXPECT_EQ(Room().Entry()->Text().size(), 120) << "a long text stays for the player to cut";
    // Goes out with no clock advance in between, so a refusal for length neither counts as a send
    // nor starts a mute.
    Type(longest.chopped(1));
    Room().Stm();
    EXPECT_EQ(Sent("NewLobbyChatMessage").size(), 2);
}

TEST_F(ChatTest, TextAndStickersShareOneGateAndItsCountdown)
{
    Enter();
    OpenRoom();
    Type(u"سلام"_s);
    Room().Stm();
    // The sticker is refused at 3 s and muted until 10 s, so the countdown reads 7, then 5 two
    // seconds later.
    clock.Advance(3s);
    Room().SendSticker(u"Wink"_s);
    EXPECT_EQ(Sent("NewLobbyChatMessage").size(), 1) << "a sticker 3 s after a text is refused";
    EXPECT_TRUE(Room().IsLocked());
    EXPECT_EQ(Room().Placeholder(), u"ارسال پیام جدید پس از 7 ثانیه"_s);
    clock.Advance(2s);
    EXPECT_EQ(Room().Placeholder(), u"ارسال پیام جدید پس از 5 ثانیه"_s);
    // Trying during a mute does not lengthen it: the lock still ends 5 s later, on the original
    // countdown.
    Type(u"باز"_s);
    Room().Stm();
    EXPECT_EQ(Sent("NewLobbyChatMessage").size(), 1) << "muted";
    clock.Advance(5s);
    EXPECT_FALSE(Room().IsLocked());
    EXPECT_EQ(Room().Placeholder(), u"گفتگوی عمومی"_s);
    Room().SendSticker(u"Wink"_s);
    EXPECT_EQ(SentTexts().last(), u"Wink@1"_s);
}

// The entry is emptied only by a message that goes out. The last send works without typing again,
// which proves that the refused text was kept in full.
TEST_F(ChatTest, ATextRefusedAsTooSoonStaysTypedAndGoesOnceTheMuteIsOver)
{
    Enter();
    OpenRoom();
    Type(u"یک"_s);
    Room().Stm();
    clock.Advance(1s);
    Type(u"دو، که زود رسید"_s);
    Room().Stm();
    EXPECT_EQ(Sent("NewLobbyChatMessage").size(), 1);
    EXPECT_EQ(Room().Entry()->Text(), u"دو، که زود رسید"_s) << "the player need not type it again";
    clock.Advance(7s);
    Room().Stm();
    EXPECT_EQ(SentTexts().last(), u"دو، که زود رسید@1"_s);
}

TEST_F(ChatTest, OnlyOnesOwnArrivalAsksTheListToShowIt)
{
    Enter();
    OpenRoom();
    Receive("LobbyChatMessage", {System(u"ResultLastMessages"_s), Personal(QList<ChatPacket>{})});
    QSignalSpy own(&Room(), &ChatRoom::ownArrived);
    Arrive(Text(u"m1"_s, u"#OTHER"_s, u"سلام"_s));
    EXPECT_EQ(own.count(), 0);
    // The signal is raised by the sender's tag, whichever room the message belongs to. Its
    // argument says which room, so that the list can tell whether the arrival concerns it.
    Arrive(Text(u"m2"_s, account.Tag, u"من"_s, ChatRoomMode::Alliance), "AllianceChat");
    ASSERT_EQ(own.count(), 1);
    EXPECT_TRUE(own.at(0).at(0).toBool()) << "in the alliance's room";
}

TEST_F(ChatTest, ABanLocksTheInputUntilTheScheduleEndsItAndAMuteEndingDoesNot)
{
    Enter();
    OpenRoom();
    Type(u"یک"_s);
    Room().Stm();
    clock.Advance(1s);
    Room().Stm(); // Muted for 7 s.

    account.CRP = {{.UnBanDate = Dates::Format(clock.Now().addSecs(2 * 3600)), .IsFinished = false}};
    Schedule();
    clock.Advance(10ms);
    EXPECT_TRUE(Room().IsBanned());
    EXPECT_EQ(Room().BanLeft().Text(), u"2 ساعت "_s);
    // Eleven seconds outlast the 7 s mute, so whatever still locks the input is the ban. Just
    // under 1:59:49 remains, and the seconds are not shown.
    clock.Advance(11s);
    EXPECT_EQ(Room().BanLeft().Text(), u"1 ساعت و 59 دقیقه"_s);
    EXPECT_TRUE(Room().IsLocked()) << "the mute is over; the ban is not";

    account.CRP = {};
    Schedule();
    clock.Advance(10ms);
    EXPECT_FALSE(Room().IsBanned());
    EXPECT_FALSE(Room().IsLocked());
}

TEST_F(ChatTest, StaffConfirmTextAfterTheSpacingRuleAndStickersWithoutIt)
{
    // The rank is set before entering and admin mode is switched on afterwards; the staff
    // behaviour is tested with both in place.
    account.Rank = Words::AccountRank::Admin;
    Enter();
    player.SetAdminMode(true);
    OpenRoom();
    // 150 letters would be refused for a player, who is stopped at 120. Staff get a confirmation
    // instead, and nothing is sent until it is accepted.
    Type(QString(150, u'ب'));
    Room().Stm();
    EXPECT_EQ(PopupTitle(), u"تایید ارسال"_s);
    services.errorPopup.Confirm();
    clock.Advance(1s);
    EXPECT_EQ(Sent("NewLobbyChatMessage").size(), 1) << "no length limit for staff";
    // Comes about a second after the text, which would mute a player. For staff it only opens the
    // confirmation.
    Room().SendSticker(u"Wink"_s);
    EXPECT_EQ(PopupTitle(), u"تایید ارسال استیکر"_s);
    services.errorPopup.Cancel();
    clock.Advance(1s);
    EXPECT_EQ(Sent("NewLobbyChatMessage").size(), 1);
    EXPECT_FALSE(Room().IsLocked()) << "a cancel frees the send";
}

TEST_F(ChatTest, HistoriesFillOnOpeningAndFollowArrivalsAndRemovals)
{
    // Blocks are set before entering, so both the history and later arrivals are filtered by them:
    // neither "b" nor "c" ever reaches the rows.
    account.Relationships.Blocks = {u"BLOCKED"_s};
    Enter();
    // Mixes a colour tag, which is read as markup, with an image tag, which has to come through as
    // plain characters.
    const ChatPacket notice{.MessageId = u"n1"_s,
                            .PacketMode = CPacketMode::Notice,
                            .NoticeType = Enums::NoticeMessageType::Yellow,
                            .FilterMessage = u"<color=red>توجه</color><img src=x>"_s};
    Receive("LobbyChatMessage",
            {System(u"ResultLastMessages"_s), Personal(QList<ChatPacket>{Text(u"a"_s, u"P1"_s, u"hi"_s), notice,
                                                                         Text(u"b"_s, u"BLOCKED"_s, u"spam"_s)})});
    // The recent messages arrived before the opening, so the room has nothing to wait for and
    // shows no spinner.
    OpenRoom();
    EXPECT_FALSE(Room().IsLoading());
    EXPECT_EQ(Keys(ChatRoomMode::Public), (QStringList{u"a"_s, u"n1"_s}));
    const QVariantMap card = Room().PublicRows()->Rows()[1].card.toMap();
    EXPECT_EQ(card[u"tone"_s].toString(), u"yellow"_s);
    EXPECT_EQ(card[u"text"_s].value<Markup>().Text(), u"توجه<img src=x>"_s) << "only our own tags are read";

    // The list already holds "a" and "n1". Forty more make 42, so the two oldest drop out and m0
    // to m39 remain.
    for (int i = 0; i < ChatRoom::kHistory; ++i)
        Arrive(Text(u"m%1"_s.arg(i), u"P2"_s, u"x"_s));
    EXPECT_EQ(Room().History(ChatRoomMode::Public).size(), ChatRoom::kHistory);
    EXPECT_EQ(Keys(ChatRoomMode::Public).first(), u"m0"_s) << "the oldest went first";
    Arrive(Text(u"c"_s, u"BLOCKED"_s, u"x"_s));
    EXPECT_EQ(Keys(ChatRoomMode::Public).last(), u"m39"_s);

    Receive("LobbyChatMessage", {System(u"RemoveMessage"_s), System(u"m5"_s)});
    EXPECT_FALSE(Keys(ChatRoomMode::Public).contains(u"m5"_s));
    // Reopening shows that the removal reached the history itself and not only the rows on
    // display.
    CloseRoom();
    OpenRoom();
    EXPECT_FALSE(Keys(ChatRoomMode::Public).contains(u"m5"_s));
}

TEST_F(ChatTest, TheSpinnerGivesUpOnRecentMessagesThatNeverCome)
{
    Enter();
    OpenRoom();
    EXPECT_TRUE(Room().IsLoading());
    // Giving up ends only the waiting. It does not count as an answer, so the next opening waits
    // once more until a history arrives, even an empty one.
    clock.Advance(PendingRequest::kPatience);
    EXPECT_FALSE(Room().IsLoading()) << "the room stays usable, and what arrives is shown";
    Arrive(Text(u"a"_s, u"P1"_s, u"hi"_s));
    EXPECT_EQ(Keys(ChatRoomMode::Public), QStringList{u"a"_s});
    CloseRoom();
    OpenRoom();
    EXPECT_TRUE(Room().IsLoading()) << "the next opening asks and waits again";
    Receive("LobbyChatMessage", {System(u"ResultLastMessages"_s), Personal(QList<ChatPacket>{})});
    EXPECT_FALSE(Room().IsLoading());
}

TEST_F(ChatTest, BubblesEscapeTextShowEmojiAndTheTagInThePublicRoomOnly)
{
    Enter();
    const ChatRoomMode Public = ChatRoomMode::Public;
    // Only #1 becomes an emoji: #500 is beyond the sheet and #x has no number, so both stay as
    // typed. The b tags appear as characters in the text and must be escaped in the HTML.
    const QVariantMap other = Room().Card(Text(u"a"_s, u"P1"_s, u"<b>#1 #500 #x</b>"_s), Public);
    EXPECT_EQ(other[u"text"_s].value<Markup>().Text(), u"<b>😂 #500 #x</b>"_s);
    EXPECT_FALSE(other[u"text"_s].value<Markup>().Html().contains(u"<b>"_s));
    EXPECT_EQ(other[u"allianceTag"_s].toString(), u"WOLF"_s);
    EXPECT_TRUE(other[u"reportable"_s].toBool());
    // 21 March 2026 is the first day of the first month in the Persian solar calendar, hence
    // 01/01. The hour is shown as the packet gives it.
    EXPECT_EQ(other[u"time"_s].toString(), u"01/01 - 20:05"_s);
    EXPECT_TRUE(
        Room().Card(Text(u"a"_s, u"P1"_s, u"x"_s), ChatRoomMode::Alliance)[u"allianceTag"_s].toString().isEmpty());

    const QVariantMap own = Room().Card(Text(u"b"_s, account.Tag, u"x"_s), Public);
    EXPECT_TRUE(own[u"own"_s].toBool());
    EXPECT_FALSE(own[u"reportable"_s].toBool());
    // A sticker from another player: it carries no time and cannot be reported, although the same
    // sender's text can.
    ChatPacket sticker = Text(u"s"_s, u"P1"_s, u"Wink"_s);
    sticker.PacketMode = CPacketMode::Sticker;
    EXPECT_FALSE(Room().Card(sticker, Public)[u"reportable"_s].toBool());
    EXPECT_TRUE(Room().Card(sticker, Public)[u"time"_s].toString().isEmpty());
}

TEST_F(ChatTest, WhileClosedTextsAreCountedAndPreviewedAndStickersAreNot)
{
    Enter();
    SubMenuNotif& badge = *Menu().Home().Badge(MenuScreen::Chat);
    Arrive(Text(u"a"_s, u"P1"_s, u"سلام"_s));
    EXPECT_EQ(badge.Count(), 1);
    EXPECT_TRUE(Room().IsPreviewShown());
    EXPECT_EQ(Room().Preview().Text(), u"سلام :NameP1"_s);
    // With neither name nor tag, the preview is the text alone, cut to 24 UTF-16 units, with no
    // dots and no colon. It must also replace the previous sender's preview completely.
    ChatPacket nameless = Text(u"b"_s, {}, u"یک متن بلند که از بیست و چهار حرف بیشتر است"_s);
    nameless.UserName.clear();
    Arrive(nameless);
    EXPECT_EQ(Room().Preview().Text(), u"یک متن بلند که از بیست و"_s) << "this message's text, not the last one's";
    // The 24th unit falls inside the emoji of "#0": the cut leaves the emoji out whole.
    Arrive(Text(u"e"_s, u"P1"_s, u"یک متن بلند که از بیست #0 و چهار"_s));
    // The first 23 units end in a space and the emoji takes units 24 and 25, so the cut keeps 23
    // units, then adds the dots and the name.
    EXPECT_EQ(Room().Preview().Text(), u"یک متن بلند که از بیست ... :NameP1"_s);
    ChatPacket sticker = Text(u"s"_s, u"P1"_s, u"Wink"_s);
    sticker.PacketMode = CPacketMode::Sticker;
    Arrive(sticker);
    // Three texts and one sticker arrived while the room was closed. The sticker raises neither
    // the count nor the history.
    EXPECT_EQ(badge.Count(), 3);
    EXPECT_EQ(Room().History(ChatRoomMode::Public).size(), 3);
    clock.Advance(ChatRoom::kPreviewShown);
    EXPECT_FALSE(Room().IsPreviewShown());
    OpenRoom();
    EXPECT_EQ(badge.Count(), 0);
}

TEST_F(ChatTest, TheAllianceRoomIsForMembersAndLeavingFallsBackToPublic)
{
    Enter();
    OpenRoom();
    Room().SwitchChatRoomMode();
    EXPECT_FALSE(Room().IsAllianceRoom()) << "no alliance, no switch";

    account.Alliance.AllianceId = u"ally-1"_s;
    Schedule();
    // Arrives before the switch, so the alliance history has to fill while the public room is the
    // one on screen.
    Arrive(Text(u"x"_s, u"P1"_s, u"درود"_s, ChatRoomMode::Alliance), "AllianceChat");
    Room().SwitchChatRoomMode();
    EXPECT_TRUE(Room().IsAllianceRoom());
    EXPECT_EQ(Room().RoomTitle(), u"گفتگوی اتحاد"_s);
    EXPECT_EQ(Keys(ChatRoomMode::Alliance), QStringList{u"x"_s});
    Type(u"سلام"_s);
    Room().Stm();
    EXPECT_EQ(SentTexts(), QStringList{u"سلام@2"_s});

    // Losing the alliance in a schedule does two things at once: the view returns to the public
    // room, and the alliance history is emptied so that it cannot show up under a later alliance.
    account.Alliance.AllianceId.clear();
    Schedule();
    EXPECT_FALSE(Room().IsAllianceRoom());
    EXPECT_TRUE(Room().History(ChatRoomMode::Alliance).isEmpty());
}

TEST_F(ChatTest, EveryOtherChatWordHasItsAnswer)
{
    Enter();
    Receive("LobbyChatMessage", {System(u"NotActiveSticker"_s)});
    EXPECT_EQ(ToastText(), u"این استیکر در لیست استیکر های فعال شما وجود ندارد"_s);
    // This answer makes the client ask for its schedules again, which is the message that carries
    // bans.
    Receive("LobbyChatMessage", {System(u"Proh"_s)});
    EXPECT_EQ(Sent("CheckUserSchedules").size(), 1);
    // An unknown word and the removal of an unknown id are both ignored without touching the
    // public history.
    Receive("LobbyChatMessage", {System(u"SomethingNew"_s)});
    Receive("AllianceChat", {System(u"RemoveMessage"_s), System(u"nothing"_s)});
    EXPECT_TRUE(Room().History(ChatRoomMode::Public).isEmpty());
    // Here the id itself is absent. Failures while removing are swallowed, whereas the unreadable
    // new message below is reported with the name of its target.
    Receive("AllianceChat", {System(u"RemoveMessage"_s)});
    EXPECT_TRUE(platform.exceptions.isEmpty()) << "a removal that fails is let go";
    Receive("AllianceChat", {System(u"NewMessage"_s), System(u"{not json"_s)});
    ASSERT_EQ(platform.exceptions.size(), 1);
    EXPECT_TRUE(platform.exceptions[0].startsWith(u"Unhandled Exception AllianceChat"_s));
}

TEST_F(ChatTest, ABanLongerThanTwelveHoursCountsForTwelveAndStillEndsOnTheSchedule)
{
    Enter();
    OpenRoom();
    account.CRP = {{.UnBanDate = Dates::Format(clock.Now().addDays(3)), .IsFinished = false}};
    Schedule();
    clock.Advance(10ms);
    EXPECT_EQ(Room().BanLeft().Text(), u"3 روز "_s);
    // One minute before the twelve-hour countdown ends, 3 days less 11 h 59 min leaves 2 days, 12
    // h and 1 min. Showing the countdown's own remainder would give just one minute.
    clock.Advance(ChatGate::kLongestCountdown - 1min);
    const QString late = Room().BanLeft().Text();
    EXPECT_EQ(late, u"2 روز و 12 ساعت و 1 دقیقه"_s) << "told from the ban's own end";
    // Passes the end of the countdown by almost two hours. The text freezes at its last value, but
    // the ban holds until a schedule without it arrives.
    clock.Advance(2h);
    EXPECT_EQ(Room().BanLeft().Text(), u"2 روز و 12 ساعت "_s) << "the last whole second of the countdown";
    clock.Advance(2h);
    EXPECT_EQ(Room().BanLeft().Text(), u"2 روز و 12 ساعت "_s) << "no further counting";
    EXPECT_TRUE(Room().IsBanned());
    account.CRP = {};
    Schedule();
    clock.Advance(10ms);
    EXPECT_FALSE(Room().IsBanned());
}

TEST_F(ChatTest, AReportedMessageCannotBeReportedAgainAndACancelledOneCan)
{
    Enter();
    Receive("LobbyChatMessage",
            {System(u"ResultLastMessages"_s),
             Personal(QList<ChatPacket>{Text(u"a"_s, u"P1"_s, u"x"_s), Text(u"b"_s, u"P2"_s, u"y"_s)})});
    OpenRoom();
    ReportPopup& report = Get<ReportPopup>();
    // Reads the flag from the displayed row on each call, so it also shows whether the row was
    // refreshed after a report. Row 0 is "a" and row 1 is "b".
    const auto reportable = [&](int row) {
        return Room().PublicRows()->Rows()[row].card.toMap()[u"reportable"_s].toBool();
    };

    // Opening the popup must not mark the message. Only a report that is actually sent takes the
    // button away, and only from its own message.
    Room().Report(u"b"_s);
    clock.Advance(1s);
    ASSERT_TRUE(report.IsOpen());
    report.OnBackPress();
    clock.Advance(1s);
    EXPECT_TRUE(reportable(1)) << "cancelled";

    Room().Report(u"a"_s);
    clock.Advance(1s);
    report.SelectCategory(u"OffensiveName"_s);
    clock.Advance(1s);
    report.SendReport();
    clock.Advance(1s);
    ASSERT_EQ(Sent("NewReportPlayer").size(), 1);
    EXPECT_EQ(Sent("NewReportPlayer")[0].Personal(1), u"a"_s);
    EXPECT_FALSE(reportable(0));
    EXPECT_TRUE(reportable(1));
}

TEST_F(ChatTest, TheReportButtonIsOfferedOverAnothersTextOnlyAndABanPutsItAndTheBoxAway)
{
    Enter();
    Receive("LobbyChatMessage",
            {System(u"ResultLastMessages"_s),
             Personal(QList<ChatPacket>{Text(u"mine"_s, account.Tag, u"x"_s), Text(u"theirs"_s, u"P2"_s, u"y"_s)})});
    OpenRoom();
    // The offer is checked against the message's sender, so asking for one's own leaves nothing
    // offered.
    Room().OfferReport(u"mine"_s);
    EXPECT_TRUE(Room().Offered().isEmpty()) << "one's own";
    Room().OfferReport(u"theirs"_s);
    EXPECT_EQ(Room().Offered(), u"theirs"_s);
    Room().OpenEmojiBox();
    Room().PickBoxGroup(1);
    ASSERT_TRUE(Room().IsBoxShown());

    // The ban arrives while both the report button and the emoji box are up. It has to close them
    // and also refuse a new opening, yet keep the chosen group.
    account.CRP = {{.UnBanDate = Dates::Format(clock.Now().addSecs(3600)), .IsFinished = false}};
    Schedule();
    clock.Advance(10ms);
    EXPECT_FALSE(Room().IsBoxShown());
    EXPECT_TRUE(Room().Offered().isEmpty());
    Room().OpenEmojiBox();
    EXPECT_FALSE(Room().IsBoxShown()) << "banned";
    EXPECT_EQ(Room().BoxGroup(), 1) << "the group stays for the next opening";
}

TEST_F(ChatTest, APlayerPutOutOfHisAllianceLosesItsRoomAndTheDrawerCloses)
{
    account.Alliance.AllianceId = u"ally-1"_s;
    Enter();
    Arrive(Text(u"x"_s, u"P1"_s, u"درود"_s, ChatRoomMode::Alliance), "AllianceChat");
    OpenRoom();
    Room().SwitchChatRoomMode();
    ASSERT_TRUE(Room().IsAllianceRoom());
    // The same word is received for whichever member is put out, so the tag decides: another
    // member's leaves the room open, one's own closes it and clears the alliance history.
    Receive("AllianceWork", {System(u"AllyMemberKickedOut"_s), System(Classes::AllianceMember{.UserTag = u"P9"_s})});
    EXPECT_TRUE(Room().IsOpen()) << "another member";
    Receive("AllianceWork",
            {System(u"AllyMemberKickedOut"_s), System(Classes::AllianceMember{.UserTag = account.Tag})});
    clock.Advance(1s);
    EXPECT_FALSE(Room().IsShown());
    EXPECT_FALSE(Room().IsAllianceRoom());
    EXPECT_TRUE(Room().History(ChatRoomMode::Alliance).isEmpty());

    account.Alliance.AllianceId = u"ally-2"_s;
    Schedule();
    Arrive(Text(u"y"_s, u"P1"_s, u"سلام"_s, ChatRoomMode::Alliance), "AllianceChat");
    // The reply carries its result as text, so "False" must be read as a failure and not as a
    // non-empty value. No schedule follows "True": the reply alone empties the history.
    Receive("ResultLeaveFromAlliance", {Personal(u"False"_s)});
    EXPECT_EQ(Room().History(ChatRoomMode::Alliance).size(), 1) << "a failed leave keeps the room";
    Receive("ResultLeaveFromAlliance", {Personal(u"True"_s)});
    EXPECT_TRUE(Room().History(ChatRoomMode::Alliance).isEmpty());
}

TEST_F(ChatTest, TheRoomCountsItsOpeningsAndClosings)
{
    Enter();
    OpenRoom();
    CloseRoom();
    // Filtering by name leaves exactly one open and one close event, in that order, so a doubled
    // event would fail the test too.
    EXPECT_EQ(platform.events.filter(u"chatroom_panel"_s),
              (QStringList{u"chatroom_panel open"_s, u"chatroom_panel close"_s}));
}

// The entry holds codes, which are positions in the sheet, while Typed gives the same text with
// the emoji drawn. What is sent is the entry's form.
TEST_F(ChatTest, TheTextBoxShowsEmojiWhereTheirCodesAreSent)
{
    Enter();
    OpenRoom();
    const QString laugh = ChatRoom::EmojiSheet().at(1);
    const QString devil = ChatRoom::EmojiSheet().at(11);
    Room().AddEmoji(1);
    Room().AddEmoji(11);
    EXPECT_EQ(Room().Entry()->Text(), u"#1#11"_s);
    EXPECT_EQ(Room().Typed(), laugh + devil);

    // Each pair is what the box hands back after an edit and what the entry must keep of it. Codes
    // typed by hand stay as they are.
    const struct
    {
        QString edited;
        QString kept;
    } edits[] = {
        {u"سلام "_s + laugh + devil, u"سلام #1#11"_s},
        // A digit typed after an emoji would make another emoji of its code.
        {laugh + u"5 تا"_s, u"#1 5 تا"_s},
        {u"#3"_s, u"#3"_s},
        // Outside the sheet, as any symbol.
        {u"🦄"_s, u""_s},
    };
    for (const auto& [edited, kept] : edits) {
        Room().Entry()->SetText(edited);
        EXPECT_EQ(Room().Entry()->Text(), kept) << edited.toStdString();
    }

    Room().Entry()->SetText(laugh + u" خوبه"_s);
    Room().Stm();
    EXPECT_EQ(SentTexts(), QStringList{u"#1 خوبه@1"_s});
}

} // namespace
