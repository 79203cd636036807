/*
 * Checks the alliance part of the menu, from the plain rules on ranks and texts to the panels that
 * use them. The first tests call the rules directly; the rest share a fixture that seeds one
 * alliance and plays the server with Receive. Member events arrive through Work and change the
 * home's groups, while answers to the player's own requests arrive as Result messages that free or
 * close the popup that asked. In the fixture tests time moves only with clock.Advance, so
 * openings, fades and lost requests need it before their outcome can be read.
 */
#include "audio/Audio.h"
#include "core/Dates.h"
#include "core/Emoji.h"
#include "menu/alliances/AllianceForm.h"
#include "menu/alliances/AllianceLetter.h"
#include "menu/alliances/AllianceList.h"
#include "menu/alliances/AlliancePanel.h"
#include "menu/alliances/AllianceRules.h"
#include "menu/alliances/BadgeSelector.h"
#include "menu/alliances/CreateOrJoin.h"
#include "menu/alliances/MembershipApproval.h"
#include "menu/statusbar/StatusBar.h"
#include "support/MenuFixture.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/profile/PlayerLine.h"
#include "ui/rewards/RewardBursts.h"

#include <QJsonDocument>

using Enums::AllyRank;
using testing::ElementsAre;

namespace {

TEST(AllianceRules, EachRankMayActOnlyOnThoseBelowIt)
{
    struct Case
    {
        AllyRank own;
        AllyRank member;
        int r4Count;
        QStringList actions;
    };
    // The lists are compared whole, so the order of the actions counts as well as their presence.
    const QStringList all{u"profile"_s, u"promote"_s, u"demote"_s, u"kick"_s};
    // Promotion to R4 stops at four of them: an R5 may promote an R3 while there are 3, but not
    // with 4, and an R2 is not affected. An R4 cannot raise an R3 to his own rank. An R1 has no
    // lower rank to be demoted to.
    const Case cases[] = {
        {AllyRank::R5, AllyRank::R4, 1, {u"profile"_s, u"demote"_s, u"kick"_s}},
        {AllyRank::R5, AllyRank::R3, 3, all},
        {AllyRank::R5, AllyRank::R3, 4, {u"profile"_s, u"demote"_s, u"kick"_s}},
        {AllyRank::R5, AllyRank::R2, 4, all},
        {AllyRank::R5, AllyRank::R1, 0, {u"profile"_s, u"promote"_s, u"kick"_s}},
        {AllyRank::R4, AllyRank::R4, 1, {u"profile"_s}},
        {AllyRank::R4, AllyRank::R3, 0, {u"profile"_s, u"demote"_s, u"kick"_s}},
        {AllyRank::R4, AllyRank::R2, 0, all},
        {AllyRank::R4, AllyRank::R1, 0, {u"profile"_s, u"promote"_s, u"kick"_s}},
        {AllyRank::R4, AllyRank::R5, 0, {u"profile"_s}},
        {AllyRank::R3, AllyRank::R1, 0, {u"profile"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AllianceRules::MemberActions(c.own, c.member, c.r4Count), c.actions)
            << int(c.own) << " on " << int(c.member) << " with " << c.r4Count << " R4s";

    using namespace AllianceRules;
    // R1 to R5, each gate as a string of what the five ranks may do.
    const auto row = [](bool (*gate)(AllyRank)) {
        QString marks;
        // The cast relies on the ranks R1 to R5 having the values 1 to 5. A mark string such as
        // ---xx then means R4 and R5 only.
        for (int rank = 1; rank <= 5; ++rank)
            marks += gate(AllyRank(rank)) ? u'x' : u'-';
        return marks;
    };
    EXPECT_EQ(row(CanChangeSettings), u"---xx");
    EXPECT_EQ(row(CanApprove), u"--xxx");
    EXPECT_EQ(row(CanSendLetter), u"--xxx");
    EXPECT_EQ(row(CanDelete), u"----x");
    // The opposite of the delete row: the leader is the one rank that cannot leave, and the only
    // one that can delete.
    EXPECT_EQ(row(CanLeave), u"xxxx-");
    EXPECT_EQ(row(SeesLeaderPresence), u"-xxxx");
    EXPECT_EQ(row(SeesMemberPresence), u"--xxx");
    EXPECT_EQ(row(CanManage), u"---xx");
}

TEST(AllianceRules, TheLetterWaitCountsTotalHoursAndAtLeastAMinute)
{
    // One moment serves as both the start and the base of the wait, so the results do not depend
    // on how long the test takes.
    const QDateTime now = QDateTime::currentDateTime();
    // Strips the fixed words around the duration. The closing words go together with the space
    // before them, so a space still left at the end belongs to the duration itself.
    const auto wait = [&](int seconds) {
        return AllianceRules::LetterWait(now.addSecs(seconds), now)
            .Text()
            .remove(u"تا "_s)
            .remove(u" بعد، امکان ارسال نامه جدید وجود ندارد"_s);
    };
    // 5400 seconds are one hour and 30 minutes.
    EXPECT_EQ(wait(5400), u"1 ساعت و 30 دقیقه");
    EXPECT_EQ(wait(7200), u"2 ساعت ") << "whole hours keep the space that stood before the minutes";
    EXPECT_EQ(wait(40), u"1 دقیقه");
    EXPECT_EQ(wait(600), u"10 دقیقه");
    EXPECT_EQ(wait(26 * 3600), u"26 ساعت ") << "a day and two hours is not two hours";
    // A moment already past reads as one minute, as 40 seconds do, so the text never speaks of
    // zero.
    EXPECT_EQ(wait(-30), u"1 دقیقه");
}

TEST(BadgeSelector, OffersOnlyTheBadgesThatHaveAPictureOfTheirOwn)
{
    QList<Classes::AllianceBadges> catalogue;
    // The empty name, the one with a path in it and the one with a space are dropped; the two
    // plain names stay in their order.
    for (const QString& name : {u"Ally_1"_s, u""_s, u"../x"_s, u"a b"_s, u"Ally_2"_s}) {
        Classes::AllianceBadges badge;
        badge.NameEn = name;
        catalogue.append(badge);
    }
    QStringList shown;
    for (const Classes::AllianceBadges& badge : BadgeSelector::Shown(catalogue))
        shown.append(badge.NameEn);
    EXPECT_THAT(shown, ElementsAre(u"Ally_1"_s, u"Ally_2"_s));
}

TEST(AllianceRules, TheJoinTypeTurnsToTheNext)
{
    EXPECT_EQ(AllianceRules::NextJoinType(u"Open"_s), u"ApplyToJoin");
    EXPECT_EQ(AllianceRules::NextJoinType(u"ApplyToJoin"_s), u"Open");
    // A type that is not known turns to ApplyToJoin, just as Open does.
    EXPECT_EQ(AllianceRules::NextJoinType(u"Other"_s), u"ApplyToJoin");
}

// Seeds an alliance around the player and offers short ways to open the home, read its groups and
// send member events.
class Alliance : public MenuFixture
{
protected:
    // The default of 100 trophies matters to the total that the home shows. Fields not named here
    // keep their defaults.
    static Classes::AllianceMember Member(const QString& tag, AllyRank rank, int trophies = 100)
    {
        return {.UserName = tag + u"-name"_s, .UserTag = tag, .Trophy = trophies, .OnlineTime = u"0"_s, .Rank = rank};
    }

    /// The player in an alliance of `own` rank, with a leader, an R3 and an R1 beside him.
    void EnterAs(AllyRank own)
    {
        // The account, the alliance and the prices are all filled in before Enter, which comes
        // last. What a test changes afterwards has to go through `player` or a message.
        account.Alliance.AllianceId = u"a1"_s;
        QList<Classes::AllianceMember> members{Member(u"L"_s, AllyRank::R5, 500), Member(u"M3"_s, AllyRank::R3),
                                               Member(u"M1"_s, AllyRank::R1)};
        // An R5 player takes over the leader's row, which leaves three members. With a lower rank
        // he is added as a fourth.
        if (own != AllyRank::R5)
            members.append(Member(account.Tag, own));
        else
            members[0].UserTag = account.Tag;
        alliance = {.Id = u"a1"_s,
                    .Name = u"Owls"_s,
                    .Tag = u"OWL"_s,
                    .Notice = QString(60, u'n'),
                    .JoinType = u"Open"_s,
                    .JoinRequiredTrophy = u"150"_s,
                    .MaxCapacity = 20,
                    .Members = members};
        // Later tests count on these figures: level 3 to create an alliance, 5 for a new name, and
        // 5 gems for a letter's notification.
        gameSettings.ConfigData.AllianceRq = {.RqLvCreateAlliance = 3,
                                              .CurrencyCreateAlliance = 10,
                                              .CurrencyChangeAllianceName = 5,
                                              .CurrencyAllianceLetterNotif = u"Gem,5"_s};
        Enter();
    }
    AlliancePanel& Home() const { return Get<AlliancePanel>(); }
    // The full second is needed: the home takes no tap until its badge has faded in.
    void OpenHome()
    {
        Menu().ButtonAlliance();
        clock.Advance(1s);
    }
    // The groups run downwards from R4: 0 is R4, 1 is R3, 2 is R2 and 3 is R1. The leader is in
    // none of them and has a line of his own.
    QStringList GroupKeys(int group) const { return KeysOf(*Get<AlliancePanel>().Group(group)); }
    // The event carries the member's whole record, so the rank in `member` is the one after the
    // change, not before it.
    void Work(const QString& kind, const Classes::AllianceMember& member)
    {
        Receive("AllianceWork", {System(kind), System(member)});
    }
};

TEST_F(Alliance, TheHomeFollowsMemberEventsWithTheirNewRecords)
{
    EnterAs(AllyRank::R5);
    OpenHome();
    ASSERT_TRUE(Home().IsOpen());
    EXPECT_EQ(Home().Capacity(), u"3/20");
    // The leader's 500 and 100 for each of the other two.
    EXPECT_EQ(Home().TotalTrophies(), 700);
    EXPECT_THAT(GroupKeys(1), ElementsAre(u"M3"));

    Work(u"AllyMemberRankUp"_s, Member(u"M1"_s, AllyRank::R2));
    EXPECT_THAT(GroupKeys(2), ElementsAre(u"M1"));
    EXPECT_TRUE(GroupKeys(3).isEmpty());
    Home().TapMember(u"M1"_s);
    clock.Advance(1s);
    // The popup reads the new rank: an R2 can be demoted, which an R1 could not.
    EXPECT_THAT(Home().MemberPopup()->Actions(), ElementsAre(u"profile", u"promote", u"demote", u"kick"));
    Home().MemberPopup()->Act(u"kick"_s);
    Home().MemberPopup()->Act(u"kick"_s);
    EXPECT_EQ(Sent("KickAllyMember").size(), 1) << "two quick presses send one request";
    // This answer only tells the player that his request went through. The record of who left
    // comes in the member event below.
    Receive("ResultKickAllyMember", {u"True"_s});
    EXPECT_EQ(ToastText(), u"عملیات موفقیت آمیز");
    Work(u"AllyMemberKickedOut"_s, Member(u"M1"_s, AllyRank::R2));
    EXPECT_TRUE(GroupKeys(2).isEmpty());
    EXPECT_EQ(Home().Capacity(), u"2/20");

    Work(u"NewMemberJoined"_s, Member(u"N"_s, AllyRank::R1));
    EXPECT_THAT(GroupKeys(3), ElementsAre(u"N"));
    // The first count is of R4s against their limit of four; the other groups have no limit to
    // show.
    EXPECT_EQ(Home().GroupCounts(), (QStringList{u"0/4"_s, u"1"_s, u"0"_s, u"1"_s}));

    // The technology tab answers with a toast and is not entered, though the visit is still
    // logged, as the events at the end show.
    Home().Tabs()->Pick(AlliancePanel::Technology);
    EXPECT_EQ(ToastText(), u"بخش تکنولوژی اتحاد به زودی فعال خواهد شد");
    EXPECT_EQ(Home().Tabs()->Current(), AlliancePanel::Details);
    Home().Tabs()->Pick(AlliancePanel::Members);
    Home().Tabs()->Pick(AlliancePanel::Details);
    EXPECT_EQ(Home().Tabs()->Current(), AlliancePanel::Members) << "no tab is taken while the marker slides";
    clock.Advance(200ms);
    Home().Tabs()->Pick(AlliancePanel::Details);
    EXPECT_EQ(Home().Tabs()->Current(), AlliancePanel::Details);
    Home().OnBackPress();
    clock.Advance(1s);
    // Other events may be logged as well, so only the presence of these is checked, not their
    // order.
    EXPECT_THAT(platform.events,
                testing::IsSupersetOf({u"alliance_panel open"_s, u"alliance_panel view_tab_technology"_s,
                                       u"alliance_panel view_tab_members"_s, u"alliance_panel close"_s}));
}

// Two orders are at work. An opening lists each group in the server's order reversed, while a
// change on an open home puts the row at the end of its group.
TEST_F(Alliance, RowsThatJoinOrChangeRankComeLastInTheirGroupAndTheNextOpeningListsNewestFirst)
{
    EnterAs(AllyRank::R5);
    alliance.Members.append(Member(u"A1"_s, AllyRank::R1));
    alliance.Members.append(Member(u"B3"_s, AllyRank::R3));
    // Enter has already run, so the edited alliance must be handed to the player again.
    player.SetMyAlliance(alliance);
    OpenHome();
    EXPECT_THAT(GroupKeys(1), ElementsAre(u"B3", u"M3"));
    EXPECT_THAT(GroupKeys(3), ElementsAre(u"A1", u"M1"));

    // Group 1 goes from B3, M3 to B3, M3, M1, then M3, M1 when B3 drops, and ends as M3, M1, B3.
    // Group 3 gains N, loses M1, and has B3 only for a moment.
    Work(u"NewMemberJoined"_s, Member(u"N"_s, AllyRank::R1));
    Work(u"AllyMemberRankUp"_s, Member(u"M1"_s, AllyRank::R3));
    Work(u"AllyMemberRankDown"_s, Member(u"B3"_s, AllyRank::R1));
    Work(u"AllyMemberRankUp"_s, Member(u"B3"_s, AllyRank::R3));
    EXPECT_THAT(GroupKeys(1), ElementsAre(u"M3", u"M1", u"B3"));
    EXPECT_THAT(GroupKeys(3), ElementsAre(u"A1", u"N"));

    // On the members tab when it closes: the next opening is on the details tab, in the server's order reversed.
    Home().Tabs()->Pick(AlliancePanel::Members);
    clock.Advance(1s);
    // Stays empty unless the tabs return to the details, so the check below fails both when the
    // marker slides and when the tab never changes back.
    std::optional<bool> slid;
    QObject::connect(Home().Tabs(), &TabState::changed, &Home(), [&] {
        if (!slid && Home().Tabs()->Current() == AlliancePanel::Details)
            slid = Home().Tabs()->Slides();
    });
    Home().OnBackPress();
    EXPECT_TRUE(Home().BackdropGrows()) << "it leaves unscaled, the backdrop growing away";
    EXPECT_EQ(Home().Tabs()->Current(), AlliancePanel::Details);
    EXPECT_EQ(slid, false) << "the marker is back at once";
    clock.Advance(1s);
    OpenHome();
    // The list behind the groups is now M3, M1, A1, B3, N after the leader: a change of rank keeps
    // a member's place, and a newcomer goes to the end. Reversed, that gives both groups.
    EXPECT_THAT(GroupKeys(1), ElementsAre(u"B3", u"M1", u"M3"));
    EXPECT_THAT(GroupKeys(3), ElementsAre(u"N", u"A1"));
}

// Two ways out of a busy popup: a refusal frees it at once and then closes it, and silence frees
// it when the request's patience runs out.
TEST_F(Alliance, AMemberActionThatFailsOrIsLostFreesThePopup)
{
    EnterAs(AllyRank::R4);
    OpenHome();
    Home().TapMember(u"M3"_s);
    clock.Advance(1s);
    EXPECT_THAT(Home().MemberPopup()->Actions(), ElementsAre(u"profile", u"demote", u"kick"));
    Home().MemberPopup()->Act(u"demote"_s);
    EXPECT_TRUE(Home().MemberPopup()->IsBusy());
    Receive("ResultDecreaseAllyRank", {u"False"_s});
    EXPECT_EQ(ToastText(), u"خطا...");
    EXPECT_FALSE(Home().MemberPopup()->IsBusy());
    clock.Advance(1s);
    EXPECT_FALSE(Home().MemberPopup()->IsShown());

    Home().TapMember(u"M3"_s);
    clock.Advance(1s);
    Home().MemberPopup()->Act(u"kick"_s);
    // No answer is received here, so only the time limit can free the popup.
    clock.Advance(PendingRequest::kPatience);
    EXPECT_FALSE(Home().MemberPopup()->IsBusy()) << "an unanswered request does not hold the popup";
}

TEST_F(Alliance, AnR4TappingAnotherR4IsOfferedOnlyHisProfile)
{
    EnterAs(AllyRank::R4);
    player.EditAlliance([](Classes::AllianceClass& own) { own.Members.append(Member(u"M4"_s, AllyRank::R4)); });
    OpenHome();
    Home().TapMember(u"M4"_s);
    clock.Advance(1s);
    ASSERT_TRUE(Home().MemberPopup()->IsShown());
    EXPECT_THAT(Home().MemberPopup()->Actions(), ElementsAre(u"profile"));
    // Calling an action that is not offered must do nothing, so the popup checks its own list and
    // does not rely on hidden buttons.
    Home().MemberPopup()->Act(u"promote"_s);
    Home().MemberPopup()->Act(u"kick"_s);
    EXPECT_TRUE(Sent("IncreaseAllyRank").isEmpty() && Sent("KickAllyMember").isEmpty());
    Home().MemberPopup()->Act(u"profile"_s);
    EXPECT_EQ(Sent("GetOtherPlayerInfo").size(), 1);

    // His own row is an R4's row like any other.
    Home().MemberPopup()->Close(true);
    clock.Advance(1s);
    Home().TapMember(account.Tag);
    clock.Advance(1s);
    ASSERT_TRUE(Home().MemberPopup()->IsShown());
    EXPECT_THAT(Home().MemberPopup()->Actions(), ElementsAre(u"profile"));
}

// The notice depends on both the rank and the number of requests, so the test changes one at a
// time.
TEST_F(Alliance, TheRequestNoticeReadsPlusTheCountForThoseWhoMayApprove)
{
    EnterAs(AllyRank::R3);
    player.EditAlliance(
        [](Classes::AllianceClass& own) { own.MembershipRequests = QList<Classes::MembershipRequests>(120); });
    // The marks around the text are Unicode's left-to-right embedding and its end. They keep the
    // plus in front of the digits inside right-to-left text.
    EXPECT_EQ(Home().RequestNotice(), u"\u202A+120\u202C") << "past 99 too";
    // The event bears the player's own tag, so it changes his own rights. The 120 requests are
    // still there, only hidden from him.
    Work(u"AllyMemberRankDown"_s, Member(account.Tag, AllyRank::R2));
    EXPECT_EQ(Home().RequestNotice(), u"") << "an R2 is not told";
    Work(u"AllyMemberRankUp"_s, Member(account.Tag, AllyRank::R3));
    // Back at R3 he may approve again, so the empty notice now comes from the empty list and not
    // from his rank.
    player.EditAlliance([](Classes::AllianceClass& own) { own.MembershipRequests.clear(); });
    EXPECT_EQ(Home().RequestNotice(), u"");
}

TEST_F(Alliance, TheNoticeLaysOutAFewColourEmojiAtMost)
{
    // A plain label lays out each as a glyph of the emoji font: 600 of them held the window for a second.
    EnterAs(AllyRank::R1);
    alliance.Notice = QString(600, QChar(0x2764));
    player.SetMyAlliance(alliance);
    // The cut text ends in an ellipsis, so the reader can tell that more was written.
    EXPECT_EQ(Home().Notice(), QString(Emoji::kMostInALabel, QChar(0x2764)) + u'…');
}

TEST_F(Alliance, ThePlayersOwnRowsShowHimAsHeIsNow)
{
    // The player appears in a different place for each rank: as R5 in the leader's line, as R3 in
    // a row of group 1.
    for (const AllyRank own : {AllyRank::R5, AllyRank::R3}) {
        SCOPED_TRACE(int(own));
        // Both passes run in one test, so the name must be set back before the second.
        account.Uname = u"Before"_s;
        EnterAs(own);
        OpenHome();
        account.Uname = u"After"_s;
        account.ProfilePicture = u"normal_male_3,null"_s;
        // Only the account is sent. The alliance's list keeps its old record, and the shown line
        // has to take the name and picture from the account.
        Receive("UpdateUserData", {Personal(account)});
        const auto ownRow = [&] {
            if (own == AllyRank::R5)
                return Home().LeaderLine().value<PlayerLine>();
            const QList<CardList::Row>& rows = Home().Group(1)->Rows();
            const auto found = std::ranges::find(rows, account.Tag, &CardList::Row::key);
            // A missing row gives an empty line, so the checks below fail plainly instead of
            // reading past the end.
            return found == rows.end() ? PlayerLine() : found->card.value<PlayerLine>();
        };
        const PlayerLine line = ownRow();
        EXPECT_EQ(line.name, u"After"_s) << "renamed while the alliance's list still has the old name";
        EXPECT_EQ(line.picture, account.ProfilePicture);
        Home().CloseFullScreen(true);
        clock.Advance(1s);
    }
}

TEST_F(Alliance, ThePlayersOwnDepartureClosesTheHome)
{
    EnterAs(AllyRank::R1);
    OpenHome();
    EXPECT_FALSE(Home().CanApprove());
    EXPECT_TRUE(Home().LeaderLine().value<PlayerLine>().status.IsEmpty()) << "an R1 does not see the leader's state";
    // The event names the player himself, so it takes him out of the alliance: his alliance id is
    // cleared and the home closes by itself.
    Work(u"AllyMemberKickedOut"_s, Member(account.Tag, AllyRank::R1));
    clock.Advance(1s);
    EXPECT_FALSE(Home().IsShown());
    EXPECT_TRUE(player.u().Alliance.AllianceId.isEmpty());
    Menu().ButtonAlliance();
    clock.Advance(1s);
    EXPECT_FALSE(Home().IsShown()) << "the alliance button now offers to create or join";
}

// Each gate answers from what the client already knows. The empty list of sent methods at the end
// covers them all at once.
TEST_F(Alliance, GatesRefuseWithoutReachingTheServer)
{
    EnterAs(AllyRank::R5);
    OpenHome();
    Home().LeaveAlliance();
    EXPECT_EQ(ToastText(), u"لیدر اتحاد، تنها با حذف اتحاد می تواند اتحاد را ترک کند");
    // M3 and M1 are still members, so the leader cannot delete the alliance yet.
    Home().DeleteAlliance();
    EXPECT_EQ(ToastText(), u"پیش از حذف اتحاد باید تمامی اعضا را اخراج کنید!");
    player.EditAlliance(
        [&](Classes::AllianceClass& own) { own.NextLetterSendTime = Dates::Format(clock.Now().addSecs(5400 + 20)); });
    Home().SendLetter();
    EXPECT_EQ(ToastText(), u"تا 1 ساعت و 30 دقیقه بعد، امکان ارسال نامه جدید وجود ندارد");
    EXPECT_FALSE(Get<AllianceLetter>().IsShown());
    EXPECT_TRUE(SentMethods().isEmpty());
}

TEST_F(Alliance, TheHomeAndTheSettingsTakeNoTapUntilTheirBadgeHasFadedIn)
{
    EnterAs(AllyRank::R5);
    Menu().ButtonAlliance();
    // Just short of the second that the badge needs. The same call to open the settings is ignored
    // here and works 100 ms later.
    clock.Advance(900ms);
    Home().Tabs()->Pick(AlliancePanel::Members);
    Home().TapMember(u"M3"_s);
    Home().OpenSettings();
    EXPECT_EQ(Home().Tabs()->Current(), AlliancePanel::Details);
    EXPECT_FALSE(Home().MemberPopup()->IsShown());
    EXPECT_FALSE(Get<AllianceForm>().IsShown());
    clock.Advance(100ms);
    Home().OpenSettings();

    AllianceForm& form = Get<AllianceForm>();
    ASSERT_TRUE(form.IsOpen());
    EXPECT_EQ(form.RenamePrice(), 5) << "told before any rename";
    // Nothing is charged while the name is unchanged, although the price of a rename is already
    // shown.
    EXPECT_EQ(form.Price(), 0);
    clock.Advance(900ms);
    // The form has a fade of its own, so neither the step nor the submit counts yet, and the
    // trophies stay at the alliance's 150.
    form.StepTrophies(1);
    form.Submit();
    EXPECT_EQ(form.RequiredTrophy(), 150);
    EXPECT_TRUE(Sent("ChangeAllianceData").isEmpty());
    clock.Advance(100ms);
    form.StepTrophies(1);
    // One step is 100 trophies.
    EXPECT_EQ(form.RequiredTrophy(), 250);
}

TEST_F(Alliance, JoinAnswersShowTheirWordsAndFreeOrCloseTheList)
{
    EnterAs(AllyRank::R1);
    // The player is taken out of the seeded alliance, since these answers are about joining one.
    // His 200 cups are set against the limits in the list below.
    player.EditAccount([](Classes::User& user) {
        user.Alliance.AllianceId.clear();
        user.Cup.CurrentCup = 200;
    });
    AllianceList& list = Get<AllianceList>();
    list.OpenPanel();
    ASSERT_EQ(Sent("GetAllianceList").size(), 1);
    // The three sit on the edges of the checks: one asks for exactly the player's 200 trophies,
    // one for 201, and the last has 2 of 2 places taken.
    const QList<Classes::AllianceListDto> offered{{.Id = u"1"_s,
                                                   .Name = u"NightOwls"_s,
                                                   .Tag = u"NOWL"_s,
                                                   .JoinType = u"ApplyToJoin"_s,
                                                   .JoinRequiredTrophy = u"200"_s,
                                                   .CurrentCapacity = 1,
                                                   .MaxCapacity = 20},
                                                  {.Id = u"2"_s,
                                                   .Name = u"Wolves"_s,
                                                   .Tag = u"OWX"_s,
                                                   .JoinType = u"Open"_s,
                                                   .JoinRequiredTrophy = u"201"_s,
                                                   .CurrentCapacity = 1,
                                                   .MaxCapacity = 20},
                                                  {.Id = u"3"_s,
                                                   .Name = u"Full"_s,
                                                   .Tag = u"F"_s,
                                                   .JoinType = u"Open"_s,
                                                   .JoinRequiredTrophy = u"0"_s,
                                                   .CurrentCapacity = 2,
                                                   .MaxCapacity = 2}};
    Receive("ResultGetAllianceList", {Personal(offered)});
    list.SetSearch(u"OW"_s);
    // The first matches by its name and its tag, the second only by its tag OWX, as Wolves does
    // not contain the letters. The third matches in neither.
    EXPECT_THAT(KeysOf(*list.Rows()), ElementsAre(u"1", u"2")) << "names and tags, in any case";
    list.SetSearch({});

    // Both refusals come from the list's own data, before any request. A full alliance is refused
    // even though it asks for no trophies.
    list.Select(u"3"_s);
    list.Join();
    EXPECT_EQ(ToastText(), u"ظرفیت این اتحاد تکمیل است!");
    list.Select(u"2"_s);
    EXPECT_EQ(list.JoinCaption(), u"پیوستن");
    list.Join();
    EXPECT_EQ(ToastText(), u"کاپ های شما برای پیوستن به این اتحاد کافی نیست!");
    EXPECT_TRUE(Sent("JoinAlliance").isEmpty());

    struct Case
    {
        QString result;
        QString data;
        QString toast;
        bool closes;
    };
    // The list stays open where another alliance may still be chosen, and closes when the answer
    // is about the player himself. A word that is not known shows no toast but still frees the
    // list.
    const Case cases[] = {
        {u"Successful"_s, u"ApplyJoin"_s,
         u"درخواست شما برای مقام های سطح بالای اتحاد NightOwls ارسال شد و به زودی بررسی می شود"_s, false},
        {u"Error"_s, u"LowTrophy"_s, u"کاپ های شما برای پیوستن به این اتحاد کافی نیست."_s, false},
        {u"Error"_s, u"AllianceFill"_s, u"ظرفیت این اتحاد تکمیل شده!"_s, false},
        {u"Error"_s, u"AllianceNotFound"_s, u"خطا... اطلاعات اتحاد پیدا نشد"_s, false},
        {u"Error"_s, u"DuplicateRqJoin"_s, u"درخواست شما برای پیوستن به این اتحاد قبلا ثبت شده"_s, false},
        {u"Error"_s, u"Unlisted"_s, u""_s, false},
        {u"Error"_s, u"AlreadyInAlliance"_s, u"شما عضو یک اتحاد هستید!"_s, true},
        {u"Error"_s, u"OpNotFound"_s, u"خطا... لطفا بازی را بسته و مجددا اجرا کنید"_s, true},
    };
    for (const Case& c : cases) {
        // Opened again in each pass, because some answers close the list.
        list.OpenPanel();
        clock.Advance(1s);
        list.Select(u"1"_s);
        ClearSent();
        list.Join();
        ASSERT_EQ(Sent("JoinAlliance").size(), 1) << "exactly the required trophies may ask";
        EXPECT_TRUE(IsWaiting());
        clock.Advance(5s);
        // The third value is the alliance's name, which the toast for a sent application has to
        // contain.
        Receive("ResultJoinAlliance", {Personal(Reply(c.result, c.data, u"NightOwls"_s))});
        EXPECT_EQ(ToastText(), c.toast) << c.data.toStdString();
        EXPECT_FALSE(IsWaiting());
        EXPECT_FALSE(list.IsBusy());
        clock.Advance(1s);
        EXPECT_EQ(!list.IsOpen(), c.closes) << c.data.toStdString();
        if (c.closes) {
            EXPECT_TRUE(list.BackdropGrows()) << "the room grows away behind a list left after its answer";
        }
    }
}

TEST_F(Alliance, AFirstJoinsGiftFliesToTheCoinsWhichEndOnTheAccountAndALaterJoinFliesNothing)
{
    EnterAs(AllyRank::R1);
    player.EditAccount([](Classes::User& user) {
        user.Alliance.AllianceId.clear();
        user.Coin = 500;
    });
    // Brings the shown coins to the account's 500 at once, so that a later difference can come
    // only from the join.
    Menu().Status().CountToAccount(0ms);
    AllianceList& list = Get<AllianceList>();
    // Goes through one whole join. The answer carries the result, the player's new account and the
    // alliance, and the coins in that account decide whether there is a gift to show. Nothing is
    // selected before Join, so the single row offered is the one taken.
    const auto join = [&](int coinsAfter) {
        list.OpenPanel();
        Receive("ResultGetAllianceList",
                {Personal(QList<Classes::AllianceListDto>{
                    {.Id = u"a1"_s, .Name = u"Owls"_s, .JoinType = u"Open"_s, .MaxCapacity = 20}})});
        clock.Advance(1s);
        list.Join();
        Classes::User joined = player.u();
        joined.Alliance.AllianceId = u"a1"_s;
        joined.Coin = coinsAfter;
        Receive("ResultJoinAlliance",
                {Personal(Reply(u"Successful"_s, u"Open"_s, u"Owls"_s)), Personal(joined), Personal(alliance)});
    };

    // From 500 to 700 is a gift of 200. The counter must wait for the flying coins even though the
    // account already has them.
    join(700);
    EXPECT_EQ(Menu().Status().Coin()->Target(), 500) << "the gift is yet to arrive";
    EXPECT_FALSE(Get<RewardBursts>().Particles().isEmpty());
    // Samples the counter every 100 ms for ten seconds. The highest value must be 700, so a gift
    // added on top of the new account would show here as 900.
    int most = 0;
    for (int step = 0; step < 100; ++step) {
        clock.Advance(100ms);
        most = std::max(most, Menu().Status().Coin()->Value());
    }
    EXPECT_EQ(most, 700);
    EXPECT_EQ(Menu().Status().Coin()->Value(), 700);

    // Leaves the alliance but keeps the 700 coins. Joining with 700 again makes no difference in
    // the account, so nothing may fly.
    player.EditAccount([](Classes::User& user) { user.Alliance.AllianceId.clear(); });
    join(700);
    EXPECT_TRUE(Get<RewardBursts>().Particles().isEmpty());
    clock.Advance(10s);
    EXPECT_EQ(Menu().Status().Coin()->Value(), 700);
}

TEST_F(Alliance, TheWayInClicksOnceWhereItShouldAndTheChosenRowClicksAgain)
{
    EnterAs(AllyRank::R1);
    player.EditAccount([](Classes::User& user) {
        user.Alliance.AllianceId.clear();
        // Level 3 is exactly what creating an alliance needs in these settings, so the form opens.
        // The last part of the test lowers it to 2 for the refusal.
        user.Level.Level = 3;
    });
    QStringList heard;
    QObject::connect(&services.audio.mixer, &Mixer::started, &Home(),
                     [&heard](auto, const QString& name) { heard << name; });
    CreateOrJoin& popup = Get<CreateOrJoin>();
    // Opens the popup, presses one of its buttons and counts the clicks. The sounds heard so far
    // are cleared just before the press, so those of the popup's own opening do not count.
    const auto press = [&](void (CreateOrJoin::*button)()) {
        Menu().ButtonAlliance();
        clock.Advance(1s);
        heard.clear();
        (popup.*button)();
        clock.Advance(1s);
        return heard.count(DataSound::ButtonClick);
    };
    EXPECT_EQ(press(&CreateOrJoin::CreateAlliance), 0) << "the popup and the form both go silently";
    Get<AllianceForm>().OnBackPress();
    clock.Advance(1s);
    EXPECT_EQ(press(&CreateOrJoin::JoinAlliance), 1) << "only the list's own opening clicks";

    AllianceList& list = Get<AllianceList>();
    Receive("ResultGetAllianceList", {Personal(QList{Classes::AllianceListDto{.Id = u"1"_s}})});
    heard.clear();
    // The only row is already the chosen one, so the tap should be heard but leave the selection
    // as it was.
    list.Select(u"1"_s);
    EXPECT_EQ(heard.count(DataSound::ButtonClick), 1) << "a tap on the chosen row clicks and changes nothing";
    EXPECT_EQ(list.Selected().toMap().value(u"id"_s).toString(), u"1");
    list.OnBackPress();
    clock.Advance(1s);
    EXPECT_TRUE(list.BackdropGrows());

    player.EditAccount([](Classes::User& user) { user.Level.Level = 2; });
    EXPECT_EQ(press(&CreateOrJoin::CreateAlliance), 1) << "a refusal clicks with its warning";
    EXPECT_FALSE(Get<AllianceForm>().IsShown());
}

// The ten seconds are tested from both sides: after 5 the old rows are shown with no new request,
// after 11 the list is empty and asks again.
TEST_F(Alliance, ClosedListKeepsItsRowsForTenSeconds)
{
    EnterAs(AllyRank::R1);
    AllianceList& list = Get<AllianceList>();
    list.OpenPanel();
    Receive("ResultGetAllianceList", {Personal(QList{Classes::AllianceListDto{.Id = u"1"_s}})});
    list.OnBackPress();
    clock.Advance(5s);
    // Removes the request of the first opening, so the empty check below speaks only of the
    // second.
    ClearSent();
    list.OpenPanel();
    EXPECT_TRUE(Sent("GetAllianceList").isEmpty());
    EXPECT_THAT(KeysOf(*list.Rows()), ElementsAre(u"1"));
    list.OnBackPress();
    clock.Advance(11s);
    list.OpenPanel();
    EXPECT_EQ(Sent("GetAllianceList").size(), 1);
    EXPECT_TRUE(list.Rows()->Rows().isEmpty());
}

TEST_F(Alliance, SettingsSendAnUnchangedNameAtOnceAndAskToPayForANewOne)
{
    EnterAs(AllyRank::R4);
    // With no gems a rename cannot be paid for, while changes that keep the name must still go
    // through.
    player.EditAccount([](Classes::User& user) { user.Gem = 0; });
    OpenHome();
    Home().OpenSettings();
    clock.Advance(1s);
    AllianceForm& form = Get<AllianceForm>();
    ASSERT_TRUE(form.IsOpen());
    EXPECT_EQ(form.RequiredTrophy(), 150);
    form.StepTrophies(-1);
    // The first step goes from 150 to 50. A second would go below zero and is refused whole, so
    // the value stays at 50 and is not cut to 0.
    form.StepTrophies(-1);
    EXPECT_EQ(form.RequiredTrophy(), 50);
    form.NextJoinType();
    form.Submit();
    ASSERT_EQ(Sent("ChangeAllianceData").size(), 1);
    const QString json = Sent("ChangeAllianceData")[0].Personal(0);
    const auto sent = Json::Read<Classes::CreateAllianceData>(json);
    EXPECT_EQ(sent.AllianceJoinType, u"ApplyToJoin");
    EXPECT_EQ(sent.RequiredTrophy, u"50");
    // The tag and the flag are not changed here and must still be written, as null rather than
    // left out, with the flag as the last field.
    EXPECT_TRUE(json.contains(uR"("AllianceTag":null)"_s) && json.endsWith(uR"("AllianceFlag":null})"_s))
        << json.toStdString();
    Receive("ResultChangeAllianceData", {Personal(Reply(u"Error"_s, u"SmallNotice"_s))});
    // The server may refuse what the form let through. The form then stays open and free, so that
    // the text can be corrected.
    EXPECT_EQ(ToastText(), u"اطلاعیه اتحاد خیلی کوتاهه و حداقل باید 50 کارکتر باشه");
    EXPECT_TRUE(form.IsOpen());
    EXPECT_FALSE(form.IsBusy());

    form.NameEntry()->SetText(u"New-Owls"_s);
    // The entry drops the hyphen as the text is set, so what is compared and sent is already the
    // cleaned name.
    EXPECT_EQ(form.NameEntry()->Text(), u"NewOwls");
    ClearSent();
    form.Submit();
    EXPECT_EQ(LackingCurrency(), u"Gem") << "a new name costs gems that the player lacks";
    EXPECT_TRUE(Sent("ChangeAllianceData").isEmpty());

    // With the old name back there is nothing to pay, and the same submit goes straight out
    // despite the empty purse.
    form.NameEntry()->SetText(player.MyAlliance().Name);
    form.Submit();
    ASSERT_EQ(Sent("ChangeAllianceData").size(), 1);
    Receive("ResultChangeAllianceData", {Personal(Reply(u"Successful"_s)), Personal(player.u())});
    EXPECT_FALSE(form.IsOpen());
    EXPECT_NE(ToastText(), u"تغییرات جدید اعمال شد") << "the news waits for the form to be gone";
    clock.Advance(1s);
    EXPECT_EQ(ToastText(), u"تغییرات جدید اعمال شد");
}

TEST_F(Alliance, CreateChecksInOrderAndShowsEveryAnswer)
{
    EnterAs(AllyRank::R1);
    // Level 3 and 50 gems cover the level of 3 and the price of 10, so only the texts can stop the
    // form.
    player.EditAccount([](Classes::User& user) {
        user.Alliance.AllianceId.clear();
        user.Level.Level = 3;
        user.Gem = 50;
    });
    // The player must not keep the seeded alliance, or the form would not start from nothing.
    player.SetMyAlliance({});
    AllianceForm& form = Get<AllianceForm>();
    form.OpenCreate();
    clock.Advance(1s);
    form.NameEntry()->SetText(u"شب"_s);
    form.Submit();
    // Nothing is left of the two letters, so the name counts as too short.
    EXPECT_EQ(ToastText(), u"اسم اتحاد خیلی کوتاهه و حداقل باید 3 کارکتر باشه") << "Persian letters are cleaned away";
    form.NameEntry()->SetText(u"Owls"_s);
    form.TagEntry()->SetText(u"O"_s);
    form.Submit();
    EXPECT_EQ(ToastText(), u"شناسه اتحاد خیلی کوتاهه و حداقل باید 2 کارکتر باشه");
    form.TagEntry()->SetText(u"OW"_s);
    // As typed this is 52 characters, enough for the minimum of 50. Without the tags and the line
    // break it falls below, so the refusal shows that the cleaned text is the one measured.
    form.NoticeEntry()->SetText(u"<b>سلام</b>\n"_s + QString(40, u'x'));
    EXPECT_FALSE(form.NoticeEntry()->Text().contains(u'<')) << "no tag survives, nor the line break";
    EXPECT_FALSE(form.NoticeEntry()->Text().contains(u'\n'));
    form.Submit();
    EXPECT_EQ(ToastText(), u"اطلاعیه اتحاد خیلی کوتاهه و حداقل باید 50 کارکتر باشه");
    // Exactly the minimum, which must be accepted.
    form.NoticeEntry()->SetText(QString(50, u'x'));

    struct Case
    {
        QString result;
        QString data;
        QString toast;
    };
    // All of these leave the form open, so the loop can submit the same texts again without
    // filling them in.
    const Case cases[] = {
        {u"Error"_s, u"DuplicateNameOrTag"_s, u"اسم یا شناسه اتحاد تکراری است و قبلا انتخاب شده"_s},
        {u"Error"_s, u"SmallTag"_s, u"شناسه اتحاد خیلی کوتاهه و حداقل باید 2 کارکتر باشه"_s},
        {u"Error"_s, u"SmallName"_s, u"اسم اتحاد خیلی کوتاهه و حداقل باید 3 کارکتر باشه"_s},
        {u"Error"_s, u"SmallNotice"_s, u"اطلاعیه اتحاد خیلی کوتاهه و حداقل باید 50 کارکتر باشه"_s},
        {u"Error"_s, u"Error"_s, u"خطا... چند لحظه بعد دوباره تلاش کنید"_s},
        {u"Error"_s, u"Strange"_s, u"خطا..."_s},
    };
    for (const Case& c : cases) {
        ClearSent();
        form.Submit();
        clock.Advance(1s);
        // Creating costs money, so each submit asks first, and the request goes out only after the
        // confirmation.
        ASSERT_EQ(PopupTitle(), u"تاییدیه ایجاد اتحاد");
        services.errorPopup.Confirm();
        ASSERT_EQ(Sent("CreateNewAlliance").size(), 1);
        EXPECT_TRUE(form.IsBusy());
        Receive("ResultCreateNewAlliance", {Personal(Reply(c.result, c.data))});
        EXPECT_EQ(ToastText(), c.toast) << c.data.toStdString();
        EXPECT_FALSE(form.IsBusy());
        clock.Advance(2s);
    }
    const auto sent = Json::Read<Classes::CreateAllianceData>(Sent("CreateNewAlliance")[0].Personal(0));
    // Neither was chosen in the form: these are the values that a new alliance starts with.
    EXPECT_EQ(sent.AllianceFlag.Flag, u"Default");
    EXPECT_EQ(sent.AllianceJoinType, u"Open");

    form.Submit();
    clock.Advance(1s);
    services.errorPopup.Confirm();
    // Unlike the answers above, a level that is too low cannot be put right in the form, so this
    // one closes it. The 3 in the toast is the level from the game settings.
    Receive("ResultCreateNewAlliance", {Personal(Reply(u"Error"_s, u"RequiredLevel"_s))});
    EXPECT_EQ(ToastText(), u"برای ایجاد اتحاد باید به سطح 3 رسیده باشید");
    clock.Advance(1s);
    EXPECT_FALSE(form.IsOpen());
    EXPECT_TRUE(form.BackdropGrows()) << "a new alliance's form leaves as it does by its back button";
}

TEST_F(Alliance, LetterAnswersKeepThePopupOnlyForWhatCanBeCorrected)
{
    EnterAs(AllyRank::R4);
    AllianceLetter& letter = Get<AllianceLetter>();
    player.EditAccount([](Classes::User& user) { user.Gem = 2; });
    letter.OpenPanel();
    clock.Advance(1s);
    // Notifying the members is what costs gems. With the switch on, the price of 5 is more than
    // the player's 2.
    letter.ToggleNotify();
    EXPECT_EQ(letter.ShownPrice(), 5);
    letter.Send();
    EXPECT_EQ(LackingCurrency(), u"Gem") << "the price comes before the title";
    // The title is empty as well, but no toast about it may come, since the price is checked
    // first.
    EXPECT_EQ(ToastText(), u"");
    Get<CurrencyLow>().Close(true);
    clock.Advance(1s);
    // Switched off again, so the letter is free and the checks of the text can be reached.
    letter.ToggleNotify();
    letter.Title()->SetText(u"Hi"_s);
    letter.Send();
    EXPECT_EQ(ToastText(), u"عنوان نامه خیلی کوتاهه و حداقل باید 5 کارکتر باشه");
    letter.Title()->SetText(u"بازی امشب"_s);
    // Without the line break at least 55 characters are left, so the text still meets the minimum
    // of 50.
    letter.Text()->SetText(u"سطر اول\nسطر دوم "_s + QString(40, u'x'));
    EXPECT_FALSE(letter.Text()->Text().contains(u'\n'));

    struct Case
    {
        QString data;
        QString toast;
        bool closes;
    };
    // The popup stays where the player can correct the title or the text, and closes where he
    // cannot. A word that is not known keeps it open and shows no toast.
    const Case cases[] = {
        {u"InvalidData"_s, u"خطا... اطلاعات نامعتبر"_s, true},
        {u"EmptyLetterMessage"_s, u"متن نامه خیلی کوتاهه و حداقل باید 50 کارکتر باشه"_s, false},
        {u"LowLetterMessage"_s, u"متن نامه خیلی کوتاهه و حداقل باید 50 کارکتر باشه"_s, false},
        {u"HighLetterMessage"_s, u"متن نامه خیلی طولانیه و نباید بیش از 600 کارکتر باشه"_s, false},
        {u"EmptyTitle"_s, u"عنوان نامه خیلی کوتاهه و حداقل باید 5 کارکتر باشه"_s, false},
        {u"LowTitle"_s, u"عنوان نامه خیلی کوتاهه و حداقل باید 5 کارکتر باشه"_s, false},
        {u"HighTitle"_s, u"عنوان نامه خیلی طولانیه و نباید بیش از 20 کارکتر باشه"_s, false},
        {u"OpNotFound"_s, u"خطا... لطفا بازی را بسته و مجددا اجرا کنید"_s, true},
        {u"UnauthorizedAccess"_s, u"دسترسی غیر مجاز"_s, true},
        {u"AllianceNotFound"_s, u"خطا... اطلاعات اتحاد پیدا نشد"_s, true},
        {u"InvalidNtfOpt"_s, u"خطا... اطلاعات نامعتبر"_s, true},
        {u"Unlisted"_s, u""_s, false},
    };
    for (const Case& c : cases) {
        letter.OpenPanel();
        clock.Advance(1s);
        // A popup that closed comes back empty, while one that stayed open keeps its texts, so
        // they are filled in only when missing.
        if (letter.Title()->Text().isEmpty()) {
            letter.Title()->SetText(u"بازی امشب"_s);
            letter.Text()->SetText(QString(50, u'x'));
        }
        ClearSent();
        letter.Send();
        ASSERT_EQ(Sent("SendNewAllianceLetter").size(), 1) << c.data.toStdString();
        Receive("ResultSendNewAllianceLetter", {Personal(Reply(u"Error"_s, c.data))});
        EXPECT_EQ(ToastText(), c.toast) << c.data.toStdString();
        EXPECT_FALSE(IsWaiting());
        clock.Advance(1s);
        EXPECT_EQ(!letter.IsOpen(), c.closes) << c.data.toStdString();
        clock.Advance(4s);
    }
    // The sent list was cleared in each pass, so this is the last letter. Its one value is a JSON
    // array, and the entry at index 2 is the notify switch, written as a word.
    const QJsonArray parts = QJsonDocument::fromJson(Sent("SendNewAllianceLetter")[0].Personal(0).toUtf8()).array();
    EXPECT_EQ(parts.at(2).toString(), u"False");

    letter.OpenPanel();
    clock.Advance(1s);
    letter.Title()->SetText(u"بازی امشب"_s);
    letter.Text()->SetText(QString(50, u'x'));
    letter.Send();
    // One hour and 30 seconds: less than a minute is left over, so the toast names the hour alone
    // and keeps the space after it.
    const QString next = Dates::Format(clock.Now().addSecs(3600 + 30));
    Receive("ResultSendNewAllianceLetter", {Personal(Reply(u"Error"_s, u"LimitTime"_s, next))});
    EXPECT_EQ(ToastText(), u"تا 1 ساعت  بعد، امکان ارسال نامه جدید وجود ندارد");
    // The time from the server's refusal is stored with the alliance, where the home's letter
    // button looks before it opens the popup again.
    EXPECT_EQ(player.MyAlliance().NextLetterSendTime, next);
}

// An R3 is the lowest rank that may approve, so the test enters as one.
TEST_F(Alliance, ApprovalAnswersRemoveOnlyTheRowsTheyAreAbout)
{
    EnterAs(AllyRank::R3);
    MembershipApproval& approval = Get<MembershipApproval>();
    approval.OpenPanel();
    ASSERT_EQ(Sent("GetAllyMemeberShipData").size(), 1);
    QList<Classes::MmApprovalDto> requests;
    for (const QString& tag : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s})
        requests.append({.UserName = tag, .UserTag = tag, .CreateDate = u"3/7/2026 6:30:00 PM"_s});
    // Figures as the server writes them: trophies read as given, a level in Persian digits still reads.
    requests[0].Trophy = u"3000000000"_s;
    requests[0].Level = u"۱۲"_s;
    requests[1].Gender = u"Male"_s;
    Receive("ResultGetAllyMemeberShipData", {u"True"_s, Personal(requests)});
    EXPECT_EQ(approval.Rows()->Rows().size(), 7);
    const QVariantMap first = approval.Rows()->Rows()[0].card.toMap();
    // The server's date is written month first with a 12-hour clock. The row shows it in the
    // Persian calendar and with 24 hours: 6:30 PM becomes 18:30.
    EXPECT_EQ(first[u"line"_s].value<PlayerLine>().status.Text(), u"زمان ثبت درخواست : 1404/12/16 18:30");
    EXPECT_EQ(first[u"line"_s].value<PlayerLine>().GenderMark(), u"female") << "any word but Male";
    EXPECT_EQ(approval.Rows()->Rows()[1].card.toMap()[u"line"_s].value<PlayerLine>().GenderMark(), u"male");
    EXPECT_EQ(first[u"trophy"_s].toString(), u"3000000000");
    EXPECT_EQ(first[u"line"_s].value<PlayerLine>().level, 12);

    struct Case
    {
        QString result;
        QString data;
        QString tag;
        QString toast;
        bool removed;
    };
    // A request goes when it was decided or can no longer be granted here, even if the answer is
    // an error. G is kept through four errors that say nothing final about the request.
    const Case cases[] = {
        {u"Successful"_s, u"RqAccpeted"_s, u"A"_s, u"درخواست با موفقیت تایید شد"_s, true},
        {u"Successful"_s, u"RqRejected"_s, u"B"_s, u"درخواست با موفقیت حذف شد"_s, true},
        {u"Error"_s, u"AllianceFill"_s, u"C"_s, u"ظرفیت اتحاد تکمیل شده"_s, true},
        {u"Error"_s, u"UserInAnotherAlliance"_s, u"D"_s, u"این بازیکن به اتحاد دیگری پیوسته است"_s, true},
        {u"Error"_s, u"RqNotFound"_s, u"E"_s, u"این درخواست کنسل و حذف شده"_s, true},
        {u"Error"_s, u"TargetUserNotFound"_s, u"F"_s, u"اطلاعات بازیکن انتخابی پیدا نشد"_s, true},
        {u"Error"_s, u"InvalidWorkType"_s, u"G"_s, u"اطلاعات نامعتبر"_s, false},
        {u"Error"_s, u"OpNotFound"_s, u"G"_s, u"اطلاعات کاربری پیدا نشد، بازی را بسته و مجددا اجرا کنید"_s, false},
        {u"Error"_s, u"AllianceNotFound"_s, u"G"_s, u"اطلاعات اتحاد پیدا نشد، بازی را بسته و مجددا اجرا کنید"_s, false},
        {u"Error"_s, u"Unlisted"_s, u"G"_s, u""_s, false},
    };
    for (const Case& c : cases) {
        ClearSent();
        // Only B is rejected; all the others are accepted.
        approval.Act(c.tag, c.removed && c.data == u"RqRejected" ? u"reject"_s : u"accept"_s);
        ASSERT_EQ(Sent("AllianceMemberShipWork").size(), 1);
        // The first decision is still unanswered, so this press must not send a second request.
        approval.Act(c.tag, u"accept"_s);
        EXPECT_EQ(Sent("AllianceMemberShipWork").size(), 1) << "one decision at a time";
        Receive("ResultAllianceMemberShipWork", {Personal(Reply(c.result, c.data, c.tag))});
        EXPECT_EQ(ToastText(), c.toast) << c.data.toStdString();
        EXPECT_FALSE(IsWaiting());
        // The row is found by the tag in the answer, so each answer must take away its own row and
        // no other.
        const QStringList keys = KeysOf(*approval.Rows());
        EXPECT_EQ(!keys.contains(c.tag), c.removed) << c.data.toStdString();
        clock.Advance(5s);
    }
    EXPECT_THAT(KeysOf(*approval.Rows()), ElementsAre(u"G"));

    // A refused list closes the popup even when rows are already on show.
    Receive("ResultGetAllyMemeberShipData", {u"False"_s});
    EXPECT_EQ(ToastText(), u"خطا...");
    clock.Advance(1s);
    EXPECT_FALSE(approval.IsOpen());

    approval.OpenPanel();
    // The answer comes before the clock has moved at all, while the popup is still opening. The
    // two seconds after it leave time for the closing to follow.
    Receive("ResultGetAllyMemeberShipData", {u"False"_s});
    clock.Advance(2s);
    EXPECT_FALSE(approval.IsShown()) << "a refusal during the opening still closes the popup";
}

} // namespace
