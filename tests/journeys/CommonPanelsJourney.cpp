/*
 * Drives the panels that open over a game table: roles, profiles, reports, settings and the
 * referee's lists. The test plays the server's part for much of this: it prepares game, sits the
 * client down or joins it as referee, then sends events and answers by hand. What the client asks
 * for is read back through the request log and WaitForAction. Popups lie over one another, so each
 * has to be closed or gone before the steps that need what is beneath it.
 */
#include "session/SceneLoader.h"
#include "standin/signin/Accounts.h"
#include "support/TableJourney.h"

#include <QQuickItem>

using testing::ElementsAre;

namespace {

using CommonPanelsJourney = TableJourney;

TEST_F(CommonPanelsJourney, APlayerBrowsesTheRolesThenBefriendsBlocksAndReports)
{
    // The stand-in answers for relations itself, so the other player needs an account there.
    const QString tag = server.Get<Standin::Accounts>().Create(u"Female"_s).Tag;
    // Changes to the sample game come before SitAt, so that the table is already complete when he
    // sits down.
    game.Seat(6).Tag = tag;
    game.roles.append(game.roles[1]);
    SitAt(4);

    gamer.Tap(u"rolesButton"_s);
    gamer.Tap(u"roles.next"_s);
    gamer.Pass(3s);
    EXPECT_EQ(gamer.Find(u"roles.card"_s)->property("role"), u"MafiaDoctor"_s);
    // A toast of the game goes on meanwhile, clear of the card's name.
    Event("SkippedTalkingTurn", Tag(3), "False", "False");
    gamer.Pass(1s);
    gamer.Shot(u"panel-roles"_s);
    gamer.Tap(u"roles.close"_s);
    gamer.WaitUntilGone(u"roles"_s);

    gamer.Tap(u"seat4.name"_s);
    gamer.WaitForText(u"پروفایل شما"_s);
    EXPECT_FALSE(gamer.IsShown(u"profile.friend"_s));
    gamer.Shot(u"panel-own-profile"_s);
    // The back key is not heeded while a popup opens.
    gamer.Pass(500ms);
    gamer.Press(Qt::Key_Escape);
    gamer.WaitUntilGone(u"profile"_s);
    gamer.Pass(1s);

    gamer.Tap(u"seat6.name"_s);
    // The test answers this request itself, so it waits until the client has really asked before
    // sending the profile.
    gamer.WaitUntil(u"the request"_s, [&] { return !requests.Of(u"GetOtherPlayerInfo"_s).isEmpty(); });
    const Classes::OtherUserInfo other{.UName = u"رویا"_s,
                                       .Tag = tag,
                                       .AllianceTag = u"OWL"_s,
                                       .Level = {.Level = 23},
                                       .ProfilePicture = u"normal_female_3"_s,
                                       .Achievement = 42,
                                       .Cup = {.CurrentCup = 860, .HighestCup = 1240, .LeagueName = u"Gold"_s},
                                       .GameStatistics = {318, 221, 97, 61, 104, 9, 17}};
    Standin::Peer& peer = PeerOf(gamer);
    peer.Send(u"GameMapsCtr"_s, {peer.GameRoom(u"ShowOtherUserInfo"_s), peer.Personal(other)});
    // Comes from the figures just sent: 61 of 97 is 62.9 percent, rounded to 63. Waiting for it
    // shows that the answer has filled the popup.
    gamer.WaitForText(u"63%"_s);
    // The popup reaches the top, so a toast of the game rests below its contents.
    Event("SkippedTalkingTurn", Tag(3), "False", "False");
    gamer.Pass(1s);
    gamer.Shot(u"panel-profile"_s);
    gamer.ExpectClear(u"toast"_s, {u"profile.title"_s, u"profile.league"_s, u"spectatorCount"_s});
    gamer.Tap(u"profile.friend"_s);
    gamer.WaitForText(u"در انتظار پاسخ"_s);
    gamer.Tap(u"profile.block"_s);
    gamer.WaitForText(u"رفع انسداد"_s);
    gamer.Shot(u"panel-profile-blocked"_s);
    gamer.Pass(3s);

    gamer.Tap(u"profile.report"_s);
    gamer.Tap(u"report.VoiceInsult"_s);
    gamer.Shot(u"panel-report"_s);
    gamer.Tap(u"report.RevealRole"_s);
    gamer.Pass(1s);
    gamer.Tap(u"report.role.Detective"_s);
    gamer.Shot(u"panel-report-role"_s);
    // The reason can be changed until the report is sent. The role picked under RevealRole must
    // leave no trace: the action checked below carries the tag, Others and the typed story, and
    // nothing of the Detective.
    gamer.Tap(u"report.Others"_s);
    gamer.Pass(1s);
    const QString story = u"وسط صحبت بقیه آهنگ پخش کرد"_s;
    gamer.Type(u"report.details"_s, story);
    gamer.Shot(u"panel-report-text"_s);
    gamer.Tap(u"report.send"_s);
    EXPECT_THAT(WaitForAction(u"ReportPlayer"_s), ElementsAre(tag, u"Others"_s, story));
    gamer.WaitUntilGone(u"report"_s);

    // The table may go while a dialog is open over it.
    gamer.services.scenes.LoadMenuScene({});
    gamer.WaitUntilGone(u"table"_s);
    EXPECT_FALSE(gamer.IsShown(u"profile"_s));
}

TEST_F(CommonPanelsJourney, TheMenuButtonOpensTheSettingsWhereSupportAsksBeforeLeavingTheTable)
{
    SitAt(4);
    gamer.Tap(u"menuButton"_s);
    gamer.WaitFor(u"settings.system"_s);
    gamer.Pass(1s);
    gamer.Shot(u"panel-settings"_s);

    gamer.Tap(u"settings.system"_s);
    gamer.WaitFor(u"systemSettings.announcer"_s);
    gamer.Pass(1s);
    gamer.Shot(u"panel-system-settings"_s);
    // The back key closes the topmost popup and leaves the settings under it open, which the next
    // tap relies on.
    gamer.Press(Qt::Key_Escape);
    gamer.WaitUntilGone(u"systemSettings"_s);

    gamer.Tap(u"settings.support"_s);
    gamer.WaitForText(u"ارتباط با پشتیبانی"_s);
    gamer.Shot(u"panel-settings-support"_s);
    // Closing the question is the answer that stays at the table, so the settings are still there
    // for the back key to close.
    gamer.Tap(u"errorPopup.close"_s);
    gamer.Pass(1s);
    gamer.Press(Qt::Key_Escape);
    gamer.WaitUntilGone(u"settings"_s);
}

TEST_F(CommonPanelsJourney, ARefereeGivesAnOrderAndReadsTheNightReport)
{
    game = SampleGame(12);
    game.Seat(7).IsAlive = false;
    game.Seat(8).Uname = u"<b>نام خیلی بلند</b>"_s;
    game.referees = {SampleGame::Referee(1)};
    // The referee's place carries this client's own tag, which ties it to the one joining as
    // referee.
    game.referees[0].UserTag = gamer.Tag();
    Join(JoinKind::Referee);
    gamer.WaitFor(u"refereeList.seat2"_s);
    gamer.Pass(2s);
    gamer.Shot(u"panel-referee-list"_s);

    gamer.Tap(u"refereeList.seat2"_s);
    EXPECT_THAT(WaitForAction(u"RefereeOpenCtr"_s), ElementsAre(Tag(2)));
    // The orders do not open on the tap alone: the client sends RefereeOpenCtr, and this event is
    // the server's reply that brings them up.
    Event("RefereeWorks", "OpenCtr", game.Seat(2), false);
    gamer.Tap(u"refereeOrders.KillPlayer"_s);
    gamer.Shot(u"panel-referee-orders"_s);
    gamer.Tap(u"refereeOrders.confirm"_s);
    EXPECT_THAT(WaitForAction(u"RefereeUserCtr"_s), ElementsAre(Tag(2), u"KillPlayer"_s));
    gamer.WaitUntilGone(u"refereeOrders"_s);

    gamer.Tap(u"refereeList.handle"_s);
    Event("RefereeWorks", "OpenNightReportPanel", u"وقایع شب 2"_s);
    // The opening event carried just the heading, and this one brings the heading again with the
    // lines under it. The text waited for next is in this event alone, so finding it shows that
    // the open panel was updated.
    Event("RefereeWorks", "NewNightEvent",
          u"وقایع شب 2\nشلیک مافیا: شماره 5\nنجات دکتر: شماره 4\nاستعلام مثبت کارآگاه: شماره 3"_s);
    gamer.WaitForText(u"نجات دکتر"_s);
    gamer.Shot(u"panel-night-report"_s);
    Event("RefereeWorks", "CloseNightReportPanel");
    gamer.WaitUntilGone(u"nightReport"_s);
}

} // namespace
