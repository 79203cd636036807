/*
 * Takes a player through what he can change about his looks: name, picture, stickers and frames,
 * then a staff member's work in the chat and a newcomer's empty panels. Each test launches to the
 * home screen and, where it needs gems, a level or a rank, calls Grant, which changes the account
 * on the server and brings the client into line. After that the changes are made by taps, and the
 * results are read from the client's copy of the account as well as from the screen.
 */
#include "menu/chat/ChatRoom.h"
#include "menu/home/HomeScreen.h"
#include "menu/shell/UIController.h"
#include "menu/statusbar/StatusBar.h"
#include "standin/Peer.h"
#include "standin/chat/LobbyChat.h"
#include "support/Journey.h"

#include <QQuickItem>

namespace {

class CosmeticsJourney : public Journey
{
protected:
    // Works while the menu is the client's scene, because the cast gives null for a scene of
    // another type.
    static UIController& Hub(Gamer& gamer) { return *qobject_cast<UIController*>(gamer.client.Scene()); }

    /// Changes the account on the server, and tells the client.
    void Grant(Gamer& gamer, const std::function<void(Classes::User&)>& change)
    {
        Standin::Peer& peer = PeerOf(gamer);
        // The change is made to the server's own account record, so that later purchases are
        // reckoned from it, and the whole record is then sent.
        change(peer.User());
        peer.Send(u"UpdateUserData"_s, {peer.Personal(peer.User())});
        // Arrival is judged by the gem count: after a grant of 120, the wait ends once the
        // client's copy says 120 as well.
        gamer.WaitUntil(u"the account"_s, [&] { return gamer.services.player.u().Gem == peer.User().Gem; });
        // With no time given for counting, the status bar shows the new amounts at once and the
        // screenshots do not catch it halfway.
        Hub(gamer).Status().CountToAccount(0ms);
    }
};

TEST_F(CosmeticsJourney, APlayerRenamesHimselfTwiceAndPicksAnotherPicture)
{
    Gamer& gamer = LaunchToHome();
    gamer.Tap(u"home.avatar"_s);
    gamer.Tap(u"ownSummary.profile"_s);
    gamer.WaitFor(u"profile.rename"_s);
    gamer.Pass(1s);
    gamer.Tap(u"profile.rename"_s);
    gamer.WaitFor(u"rename.submit"_s);
    gamer.Pass(1s);
    gamer.Shot(u"rename-free"_s);
    gamer.Type(u"rename.input"_s, u"Kourosh 7"_s);
    gamer.Tap(u"rename.submit"_s);
    gamer.WaitForText(u"اسم شما با موفقیت تغییر کرد"_s);
    // The space typed in the middle is dropped, so Kourosh 7 becomes Kourosh7.
    EXPECT_EQ(Hub(gamer).Home().Name(), u"Kourosh7");
    gamer.Pass(1s);

    Grant(gamer, [](Classes::User& user) { user.Gem = 120; });
    gamer.Tap(u"profile.rename"_s);
    gamer.WaitFor(u"rename.submit"_s);
    gamer.Pass(1s);
    gamer.Shot(u"rename-for-gems"_s);
    gamer.Type(u"rename.input"_s, u"Dariush"_s);
    gamer.Tap(u"rename.submit"_s);
    gamer.WaitForText(u"اسم شما با موفقیت تغییر کرد"_s);
    // The first change of name was free and this one costs 50 gems: 120 less 50 leaves 70.
    EXPECT_EQ(gamer.services.player.u().Gem, 70);
    gamer.Pass(1s);

    gamer.Tap(u"profile.avatars"_s);
    gamer.WaitFor(u"avatars.cell.normal_female_3"_s);
    gamer.Pass(1s);
    gamer.Shot(u"avatars"_s);
    // Gives places in scene coordinates, so that items with different parents can be compared. An
    // item that is not found gives an empty rectangle.
    const auto sceneRect = [&gamer](const QString& name) {
        const QQuickItem* item = gamer.Find(name);
        return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
    };
    const QRectF grid = sceneRect(u"avatars.grid"_s);
    // A cell with no price item counts as unpriced, just like one whose price is hidden.
    const auto priced = [&gamer](const QString& picture) {
        const QQuickItem* price = gamer.Find(u"avatars.cell."_s + picture + u".price"_s);
        return price && price->isVisible();
    };
    // The account keeps the picture with a second part after a comma, as in normal_female_3,null,
    // while the cells are named by the first part alone.
    const QString worn = gamer.services.player.u().ProfilePicture.section(u',', 0, 0);
    EXPECT_FALSE(priced(worn)) << "the picture worn has nothing to pay";
    EXPECT_TRUE(priced(u"normal_female_3"_s));
    // The page beneath keeps its close button under this box, not beside this one's.
    EXPECT_TRUE(sceneRect(u"avatars.box"_s).contains(sceneRect(u"profile.close"_s).center()));
    gamer.Tap(u"avatars.cell.normal_female_3"_s);
    gamer.Pass(1s);
    EXPECT_EQ(sceneRect(u"avatars.grid"_s), grid) << "the grid moves with the button's words";
    gamer.Tap(u"avatars.buy"_s);
    gamer.WaitForText(u"عکس پروفایل با موفقیت تغییر کرد"_s);
    gamer.Pass(1s);
    gamer.Shot(u"avatars-changed"_s);
    gamer.ExpectClear(u"avatars.title"_s, {u"status.Coin"_s, u"status.Gem"_s, u"status.Life"_s, u"status.Trophy"_s});
    EXPECT_EQ(sceneRect(u"avatars.grid"_s), grid);
    EXPECT_FALSE(priced(u"normal_female_3"_s));
    // The prices have changed places: the new picture is worn and has none, and the one worn
    // before would have to be paid for again.
    EXPECT_TRUE(priced(worn));
    gamer.Tap(u"avatars.close"_s);
    gamer.Pass(1s);
    gamer.Tap(u"profile.close"_s);
    gamer.Pass(1s);
    EXPECT_EQ(Hub(gamer).Home().Picture(), u"normal_female_3,null");
    gamer.Shot(u"home-new-picture"_s);
}

TEST_F(CosmeticsJourney, APlayerSwapsAStickerBuysAFrameAndWearsAFreeOne)
{
    Gamer& gamer = LaunchToHome();
    Grant(gamer, [](Classes::User& user) {
        user.Level.Level = 5;
        user.Gem = 60;
    });
    const QStringList collected = gamer.services.player.u().Stickers.CollectedStickers;
    ASSERT_GT(collected.size(), 4);
    const QString first = collected.at(0);
    const QString spare = collected.at(5);

    gamer.Tap(u"home.guide"_s);
    gamer.WaitFor(u"guide.collected."_s + spare);
    gamer.Pass(1s);
    gamer.Shot(u"guide-stickers"_s);
    // Placing takes two taps: first the collected sticker, then the active one whose place it is
    // to take. The cancel button shows that the panel is waiting for the second.
    gamer.Tap(u"guide.collected."_s + spare);
    gamer.WaitFor(u"guide.cancel"_s);
    gamer.Pass(1s);
    gamer.Shot(u"guide-placing"_s);
    gamer.Tap(u"guide.active."_s + first);
    gamer.WaitFor(u"guide.active."_s + spare);

    gamer.Tap(u"guide.tabs.1"_s);
    gamer.WaitFor(u"guide.avatarFrames.Silver"_s);
    gamer.Pass(1s);
    gamer.Shot(u"frames-avatar"_s);
    gamer.Tap(u"guide.avatarFrames.Silver"_s);
    gamer.WaitForText(u"7 روز"_s);
    gamer.Pass(1s);
    // Compared with a small tolerance, as the scale is a floating-point number that arrives there
    // by animation.
    EXPECT_NEAR(gamer.WaitFor(u"guide.avatarFrames.stage"_s)->property("scale").toDouble(), 1.1, 1e-6)
        << "the avatar settles larger";
    gamer.Shot(u"frames-avatar-sale"_s);
    gamer.Tap(u"guide.avatarFrames.buy"_s);
    gamer.WaitForText(u"نقره‌ای فعال شد"_s);
    gamer.WaitForText(u"پایان اعتبار پس از"_s);
    EXPECT_EQ(gamer.services.player.u().Frames.ActiveAvatarFrame, u"Silver");
    gamer.Pass(1s);
    gamer.Shot(u"frames-avatar-owned"_s);
    gamer.Tap(u"guide.avatarFrames.Bronze"_s);
    gamer.WaitForText(u"فعال سازی"_s);
    gamer.Pass(1s);
    // The button that sold the Silver frame puts on the Bronze one, which is why its words are
    // awaited before the tap.
    gamer.Tap(u"guide.avatarFrames.buy"_s);
    gamer.WaitForText(u"مسی فعال شد"_s);
    EXPECT_EQ(gamer.services.player.u().Frames.ActiveAvatarFrame, u"Bronze");

    gamer.Tap(u"guide.tabs.2"_s);
    gamer.WaitFor(u"guide.chatFrames.Chat_Golden"_s);
    gamer.Tap(u"guide.chatFrames.Chat_Golden"_s);
    gamer.WaitForText(u"30 روز"_s);
    gamer.Pass(1s);
    EXPECT_NEAR(gamer.WaitFor(u"guide.chatFrames.stage"_s)->property("scale").toDouble(), 1.0, 1e-6)
        << "the bubble at its own size";
    gamer.Shot(u"frames-chat"_s);
    gamer.Tap(u"guide.tabs.3"_s);
    gamer.Pass(1s);
    gamer.Shot(u"guide-heroes"_s);
    gamer.Tap(u"guide.champions"_s);
    gamer.WaitFor(u"champions.close"_s);
    gamer.Pass(1s);
    gamer.Tap(u"champions.close"_s);
    gamer.Pass(1s);
    gamer.Tap(u"guide.close"_s);
    gamer.Pass(1s);
    // The spare has taken the very place of the replaced sticker, the first, and is not merely
    // added to the set.
    EXPECT_EQ(gamer.services.player.u().Stickers.ActiveStickers.value(0), spare);

    // His account page shows him in the frame he wears, as the home does; his public page rings him with his level.
    gamer.Tap(u"home.avatar"_s);
    gamer.WaitFor(u"ownSummary.profile"_s);
    gamer.Pass(1s);
    EXPECT_EQ(gamer.WaitFor(u"profileSheet.avatar"_s)->property("frame").toString(), u"Bronze");
    gamer.Shot(u"own-summary-framed"_s);
    gamer.Tap(u"ownSummary.profile"_s);
    // Both pages call their picture profileSheet.avatar, so the first page must be gone before the
    // name is looked up again, or the old one could be found.
    gamer.WaitUntilGone(u"ownSummary"_s);
    gamer.WaitFor(u"profile.rename"_s);
    gamer.Pass(1s);
    EXPECT_EQ(gamer.WaitFor(u"profileSheet.avatar"_s)->property("frame").toString(), QString());
    gamer.Shot(u"profile-own"_s);
    gamer.Tap(u"profile.close"_s);
    gamer.WaitUntilGone(u"profile"_s);

    // The chat's box offers the new set.
    gamer.Tap(u"home.chat"_s);
    gamer.WaitFor(u"chat.input"_s);
    gamer.Tap(u"chat.emojiBox"_s);
    gamer.Tap(u"chat.box.tabs.1"_s);
    gamer.WaitFor(u"chat.sticker."_s + spare);
    gamer.Pass(1s);
    gamer.Shot(u"chat-stickers"_s);
    EXPECT_FALSE(gamer.IsShown(u"chat.sticker."_s + first));
}

TEST_F(CosmeticsJourney, StaffAtWorkTakeAMessageOutOfTheChatAndQuietItsWriter)
{
    Gamer& gamer = LaunchToHome();
    Grant(gamer, [](Classes::User& user) {
        user.Level.Level = 5;
        user.Rank = Words::AccountRank::Referee;
    });
    Standin::Peer& peer = PeerOf(gamer);
    peer.Send(u"ADWork"_s, {peer.Personal(u"True"_s)});
    // The staff mode is switched on by the message above and not by the rank alone, so the chat is
    // opened only after the client has taken it in.
    gamer.WaitUntil(u"the staff mode"_s, [&] { return gamer.services.player.adm(); });
    const QList<Classes::ChatPacket>& room = server.Get<Standin::LobbyChat>().PublicRoom();
    // Lines without a user's tag are passed over, since the ban needs a writer to fall on.
    const auto line = std::ranges::find_if(room, [](const auto& packet) { return !packet.UserTag.isEmpty(); });
    ASSERT_NE(line, room.end());
    // Copied out because the report takes the message away, and its row is still looked for by
    // this id at the end.
    const QString id = line->MessageId;

    gamer.Tap(u"home.chat"_s);
    gamer.WaitFor(u"chat.row."_s + id);
    // Opens the report by calling the chat room directly with the message's id, in place of a
    // gesture on the row.
    Hub(gamer).Find<ChatRoom>()->Report(id);
    gamer.WaitFor(u"report.ban.ChatBan"_s);
    gamer.Pass(1s);
    gamer.Tap(u"report.ban.ChatBan"_s);
    gamer.Type(u"report.banTime"_s, u"15"_s);
    gamer.Pass(1s);
    gamer.Shot(u"report-ban"_s);
    gamer.Tap(u"report.send"_s);
    gamer.WaitForText(u"گزارش شما ثبت شد"_s);
    gamer.WaitUntil(u"the message to go"_s, [&] { return !gamer.IsShown(u"chat.row."_s + id); });
}

TEST_F(CosmeticsJourney, ANewcomersPanelsAreEmpty)
{
    Gamer& gamer = LaunchToHome();
    gamer.Tap(u"home.history"_s);
    gamer.WaitForText(u"هنوز بازی‌ای انجام نداده‌ای"_s);
    gamer.Pass(1s);
    gamer.Shot(u"history-empty"_s);
    gamer.Tap(u"history.close"_s);
    gamer.Pass(1s);

    // A new account comes with stickers, so they are taken away to bring up the panel's empty
    // text.
    Grant(gamer, [](Classes::User& user) {
        user.Stickers = {};
        user.Gem = 0;
    });
    gamer.Tap(u"home.guide"_s);
    gamer.WaitForText(u"هنوز استیکری فعال نکرده‌ای"_s);
    gamer.Pass(1s);
    gamer.Shot(u"guide-stickers-empty"_s);
}

} // namespace
