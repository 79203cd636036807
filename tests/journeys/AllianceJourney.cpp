#include "standin/Peer.h"
#include "standin/signin/Accounts.h"
#include "support/Journey.h"

#include <QQuickItem>

namespace {

const QString kNotice =
    u"اتحاد جغدهای شب؛ هر شب بازی کلاسیک داریم و به تازه واردها کمک می کنیم تا کارآگاه خوبی بشوند"_s;
const QString kLetterText =
    u"سلام به همه اعضا؛ امشب ساعت نه بازی دوستانه داریم، لطفا سر وقت بیایید و میکروفون را فراموش نکنید"_s;

class AllianceJourney : public Journey
{
protected:
    // Read from what this client knows of its own player, so it turns true only when the server's
    // news has reached that client.
    static bool IsMember(const Gamer& gamer) { return !gamer.services.player.u().Alliance.AllianceId.isEmpty(); }
    /// How many bursts of stars a badge has thrown out since it was shown.
    static int Bursts(const Gamer& gamer, const QString& name)
    {
        // The stars hang below the sparkles as their item, and either may not be there yet. Both
        // cases count as 0 bursts, which lets a wait poll this from the start.
        const QQuickItem* sparkles = gamer.Find(name);
        const QObject* stars = sparkles ? sparkles->property("item").value<QObject*>() : nullptr;
        return stars ? stars->property("count").toInt() : 0;
    }
};

TEST_F(AllianceJourney, OneFoundsAnotherAsksIsApprovedPromotedWrittenToAndKicked)
{
    // The name keeps this player apart from the one launched without a name; both stay open side
    // by side to the end.
    Gamer& second = LaunchToHome(u"second"_s);
    Gamer& first = LaunchToHome();

    // The first founds an alliance that approves its members.
    first.Tap(u"home.alliance"_s);
    first.WaitFor(u"createOrJoin.create"_s);
    first.Pass(1s);
    first.Shot(u"alliance-create-or-join"_s);
    first.Tap(u"createOrJoin.create"_s);
    first.WaitFor(u"allianceForm.submit"_s);
    first.Pass(1s);
    first.Shot(u"alliance-form-empty"_s);
    // The hyphen and the exclamation mark are there to be dropped: the alliance is expected to be
    // called NightOwls further down.
    first.Type(u"allianceForm.name"_s, u"Night-Owls!"_s);
    first.Type(u"allianceForm.tag"_s, u"nowl"_s);
    first.Type(u"allianceForm.notice"_s, kNotice);
    first.Tap(u"allianceForm.joinType"_s);
    first.WaitForText(u"عضویت پس از تایید مدیر"_s);
    // Taken back by the minus button before the form is submitted, so both buttons are used and
    // the requirement ends where it began.
    first.Tap(u"allianceForm.trophies.plus"_s);
    first.Tap(u"allianceForm.badge"_s);
    first.WaitFor(u"badges.Ally_Badge_Night_2"_s);
    first.Pass(1s);
    first.Shot(u"alliance-badges"_s);
    first.Tap(u"badges.Ally_Badge_Night_2"_s);
    first.Tap(u"badges.confirm"_s);
    first.WaitUntilGone(u"badges"_s);
    // The badge chosen comes in with its sparkles, as the first did.
    first.WaitUntil(u"the new badge's sparkles"_s,
                    [&] { return Bursts(first, u"allianceForm.preview.sparkles"_s) == 2; });
    first.Shot(u"alliance-form"_s);
    first.Tap(u"allianceForm.trophies.minus"_s);
    first.Tap(u"allianceForm.submit"_s);
    first.WaitFor(u"errorPopup.confirm"_s);
    first.Tap(u"errorPopup.confirm"_s);
    first.WaitForText(u"با موفقیت ایجاد شد"_s);
    first.WaitUntilGone(u"allianceForm"_s);
    // Everything after this needs the alliance, so a failure ends the test here.
    ASSERT_TRUE(IsMember(first));
    EXPECT_EQ(first.services.player.MyAlliance().Name, u"NightOwls");

    first.Tap(u"home.alliance"_s);
    first.WaitFor(u"alliance.name"_s);
    // Exactly one burst is expected, as this badge is shown once, while the form's preview had
    // reached two after a change of badge.
    first.WaitUntil(u"the badge's sparkles"_s, [&] { return Bursts(first, u"alliance.badge.sparkles"_s) == 1; });
    first.Pass(1s);
    first.Shot(u"alliance-home-leader"_s);
    // The expected icon follows from the join type. This alliance was founded with approval, so
    // the lock is the one due here.
    EXPECT_EQ(first.Find(u"alliance.joinType"_s)->property("iconName").toString(),
              first.services.player.MyAlliance().JoinType == u"Open" ? u"entry-door" : u"lock")
        << "a padlock only where the leaders must approve";
    // Renamed, the leader finds his new name on his own row.
    Standin::Peer& founder = PeerOf(first);
    founder.User().Uname = u"شب‌بیدار"_s;
    founder.Send(u"ResultChangeName"_s, {founder.Personal(founder.User()), founder.Personal(u"Successful"_s)});
    first.Tap(u"alliance.tabs.1"_s);
    first.WaitForText(u"شب‌بیدار"_s);
    first.Pass(1s);
    first.Shot(u"alliance-members-empty"_s);

    // The second finds it and asks to join.
    const int coins = second.services.player.u().Coin;
    second.Tap(u"home.alliance"_s);
    second.WaitFor(u"createOrJoin.join"_s);
    second.Tap(u"createOrJoin.join"_s);
    // The rows of the list are named by the alliance's id, which the second client does not know
    // yet; it is taken from the leader's client.
    const QString id = first.services.player.MyAlliance().Id;
    second.WaitFor(u"allianceList.%1.row"_s.arg(id));
    second.Pass(1s);
    second.Shot(u"alliance-list"_s);
    // A search without a match comes first, to show the empty list. The next one, OWL, has to find
    // NightOwls whatever the case of its letters.
    second.Type(u"allianceList.search"_s, u"zzz"_s);
    second.WaitForText(u"اتحادی با این نام پیدا نشد"_s);
    second.Shot(u"alliance-list-empty"_s);
    second.Type(u"allianceList.search"_s, u"OWL"_s);
    second.Tap(u"allianceList.%1.row"_s.arg(id));
    second.WaitForText(u"درخواست عضویت"_s);
    second.Tap(u"allianceList.join"_s);
    second.WaitForText(u"ارسال شد و به زودی بررسی می شود"_s);
    second.Tap(u"allianceList.close"_s);
    second.WaitUntilGone(u"allianceList"_s);

    // The leader approves him from the management tab, where the request waits.
    first.Tap(u"alliance.tabs.4"_s);
    first.WaitFor(u"alliance.approval"_s);
    // The two characters around +1 are Unicode marks that embed it from left to right, so that the
    // sign stays before the digit in right-to-left text. The text is compared with them included.
    first.WaitForText(u"\u202A+1\u202C"_s);
    first.Pass(1s);
    first.Shot(u"alliance-actions"_s);
    first.Tap(u"alliance.approval"_s);
    first.WaitFor(u"approval.%1.row.accept"_s.arg(second.Tag()));
    first.WaitFor(u"approval.%1.row.trophies"_s.arg(second.Tag()));
    first.Pass(1s);
    first.Shot(u"alliance-approval"_s);
    first.Tap(u"approval.%1.row.accept"_s.arg(second.Tag()));
    first.WaitForText(u"درخواست با موفقیت تایید شد"_s);
    first.WaitForText(u"درخواست عضویتی وجود ندارد"_s);
    first.Shot(u"alliance-approval-empty"_s);
    first.Tap(u"approval.close"_s);
    first.WaitUntilGone(u"approval"_s);
    second.WaitUntil(u"the second is a member"_s, [&] { return IsMember(second); });
    // The coins were counted before he asked to join, so this also shows that asking cost him
    // nothing.
    EXPECT_EQ(second.services.player.u().Coin, coins + 200) << "the popup's gift for a first alliance";

    // ... promotes him ...
    first.Tap(u"alliance.tabs.1"_s);
    first.WaitFor(u"alliance.member.%1.avatar"_s.arg(second.Tag()));
    first.WaitFor(u"alliance.member.%1.trophies"_s.arg(second.Tag()));
    first.Pass(1s);
    first.Shot(u"alliance-members"_s);
    first.Tap(u"alliance.member.%1.avatar"_s.arg(second.Tag()));
    first.WaitFor(u"memberActions.promote"_s);
    EXPECT_FALSE(first.IsShown(u"memberActions.demote"_s)) << "an R1 cannot go lower";
    first.Shot(u"alliance-member-actions"_s);
    first.Tap(u"memberActions.promote"_s);
    first.WaitForText(u"عملیات موفقیت آمیز"_s);
    first.WaitUntilGone(u"memberActions"_s);
    // The leader's success message speaks for his own client alone; the new rank has to arrive at
    // the second one too.
    second.WaitUntil(u"the second is R2"_s,
                     [&] { return second.services.player.GetAllianceRank() == Enums::AllyRank::R2; });

    // ... writes to all members, once the toast no longer covers the letter's title ...
    first.Pass(5s);
    first.Tap(u"alliance.tabs.4"_s);
    first.WaitFor(u"alliance.letter"_s);
    first.Tap(u"alliance.letter"_s);
    first.WaitFor(u"allianceLetter.send"_s);
    first.Pass(1s);
    first.Shot(u"alliance-letter-empty"_s);
    first.Type(u"allianceLetter.subject"_s, u"بازی امشب"_s);
    first.Type(u"allianceLetter.text"_s, kLetterText);
    EXPECT_FALSE(first.IsShown(u"allianceLetter.price"_s)) << "no price until a notification is asked for";
    first.Tap(u"allianceLetter.notify"_s);
    first.WaitFor(u"allianceLetter.price"_s);
    first.Pass(1s);
    first.Shot(u"alliance-letter"_s);
    first.Tap(u"allianceLetter.send"_s);
    first.WaitForText(u"نامه شما با موفقیت ارسال شد"_s);
    second.WaitUntil(u"the letter arrives"_s, [&] {
        const QList<Classes::Letters>& letters = second.services.player.u().Letters;
        // Any letter with this title will do, since the player may hold others, and their order is
        // not relied on.
        return std::ranges::any_of(letters,
                                   [](const Classes::Letters& letter) { return letter.Title == u"بازی امشب"; });
    });

    // The member sees his alliance, without the officers' buttons.
    second.Tap(u"home.alliance"_s);
    second.WaitFor(u"alliance.name"_s);
    // Nothing takes a tap until the badge has faded in.
    second.Tap(u"alliance.tabs.4"_s);
    // The tap just before came too early and must have had no effect. The same tap is repeated
    // after a second and then has to open the tab, which proves that the timing alone made the
    // difference.
    EXPECT_FALSE(second.IsShown(u"alliance.leave"_s));
    second.Pass(1s);
    second.Tap(u"alliance.tabs.4"_s);
    second.WaitFor(u"alliance.leave"_s);
    EXPECT_FALSE(second.IsShown(u"alliance.approval"_s));
    EXPECT_FALSE(second.IsShown(u"alliance.settings"_s));
    // Not while the marker slides to the new tab.
    second.Tap(u"alliance.tabs.0"_s);
    // The tab opened a moment ago is still shown, so the tap during the slide was ignored. After
    // 200ms the slide is over and the same tap works.
    EXPECT_TRUE(second.IsShown(u"alliance.leave"_s));
    second.Pass(200ms);
    second.Tap(u"alliance.tabs.0"_s);
    second.Pass(2s);
    EXPECT_TRUE(second.IsShown(u"alliance.leader"_s)) << "the details name the leader";
    second.Shot(u"alliance-home-member"_s);

    // ... and kicks him, which closes his alliance's screen.
    first.Tap(u"alliance.tabs.1"_s);
    first.WaitFor(u"alliance.member.%1.avatar"_s.arg(second.Tag()));
    first.Tap(u"alliance.member.%1.avatar"_s.arg(second.Tag()));
    first.WaitFor(u"memberActions.kick"_s);
    first.Tap(u"memberActions.kick"_s);
    first.WaitForText(u"عملیات موفقیت آمیز"_s);
    // The second player has tapped nothing: the kick alone has to close the screen he was looking
    // at.
    second.WaitUntilGone(u"alliance"_s);
    EXPECT_FALSE(IsMember(second));
    first.WaitUntilGone(u"alliance.member.%1.avatar"_s.arg(second.Tag()));
    second.Tap(u"home.alliance"_s);
    second.WaitFor(u"createOrJoin.join"_s);

    // Alone again, the leader opens his alliance to all, buys it a badge for coins and then deletes it.
    first.Pass(5s);
    first.Tap(u"alliance.tabs.4"_s);
    first.WaitFor(u"alliance.settings"_s);
    first.Tap(u"alliance.settings"_s);
    first.WaitFor(u"allianceForm.submit"_s);
    first.Pass(1s);
    first.Shot(u"alliance-settings"_s);
    // The same button asked for approval when the alliance was founded; tapped once more, it goes
    // back to free entry.
    first.Tap(u"allianceForm.joinType"_s);
    first.WaitForText(u"عضویت آزاد"_s);
    first.Tap(u"allianceForm.submit"_s);
    first.WaitForText(u"تغییرات جدید اعمال شد"_s);
    first.WaitUntilGone(u"allianceForm"_s);
    EXPECT_EQ(first.services.player.MyAlliance().JoinType, u"Open");

    first.Pass(5s);
    first.Tap(u"alliance.settings"_s);
    first.WaitFor(u"allianceForm.badge"_s);
    first.Pass(1s);
    first.Tap(u"allianceForm.badge"_s);
    first.WaitFor(u"badges.Ally_Badge_Crown_1"_s);
    first.Pass(1s);
    first.Shot(u"alliance-badges-priced"_s);
    first.Tap(u"badges.Ally_Badge_Crown_1"_s);
    first.Tap(u"badges.confirm"_s);
    // A badge with a price asks before it is bought, unlike the one chosen while founding.
    first.WaitFor(u"errorPopup.confirm"_s);
    first.Tap(u"errorPopup.confirm"_s);
    first.WaitForText(u"نشان اتحاد با موفقیت تغییر کرد"_s);
    EXPECT_EQ(first.services.player.MyAlliance().Flag.Badge, u"Ally_Badge_Crown_1");
    // The new badge is already in force without the form being submitted, so closing the form must
    // not undo it.
    first.Tap(u"allianceForm.close"_s);
    first.WaitUntilGone(u"allianceForm"_s);

    first.Pass(5s);
    first.Tap(u"alliance.delete"_s);
    first.WaitFor(u"errorPopup.confirm"_s);
    first.Tap(u"errorPopup.confirm"_s);
    first.WaitForText(u"اتحاد حذف شد"_s);
    first.WaitUntilGone(u"alliance"_s);
    // The screen closes for the leader as it did for the kicked member, and he too is left without
    // an alliance.
    EXPECT_FALSE(IsMember(first));
}

} // namespace
