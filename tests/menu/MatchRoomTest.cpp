/*
 * Plays the server to the ranked queue, the ready check and the two kinds of room, ranked and
 * friendly, and checks what the player sees and what the client sends back. Matchmaking enters the
 * menu and wraps the queue and ranked messages; FriendlyLobbyRoom builds on it with lobby data and
 * member changes. Both kinds of room run in the same room controller, with one roster, countdown
 * and voice. Seats turns the roster into a line of text, so a whole seating is compared at once.
 * Countdowns, fades and patience run on the stepped clock, so the order of messages and advances
 * is part of each test.
 */
#include "core/Dates.h"
#include "core/Preferences.h"
#include "menu/matchmaking/MatchFinder.h"
#include "menu/matchmaking/QueueReadyCtr.h"
#include "menu/matchmaking/WaitingMatchController.h"
#include "menu/room/FriendlyRoom.h"
#include "menu/room/LobbyMinimizer.h"
#include "menu/room/PopupLobbyLeader.h"
#include "menu/room/RankedMatchRoomController.h"
#include "menu/room/RoleCards.h"
#include "menu/room/RoomCountdown.h"
#include "menu/room/RoomRoster.h"
#include "menu/room/RoomVoice.h"
#include "menu/shell/UIController.h"
#include "support/ClientFixture.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/PanelSceneLoading.h"
#include "ui/feedback/ToastController.h"
#include "ui/feedback/WaitingController.h"
#include "ui/layers/LayerStack.h"
#include "ui/rewards/CurrencyLow.h"
#include "wire/records/Penalties.h"
#include "wire/records/Rooms.h"
#include "wire/records/Table.h"

using Classes::FriendlyLobbiesData;
using Classes::FriendlyUserData;
using Classes::RankedRoomData;
using Classes::RoomPlayer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Matchmaking : public ClientFixture
{
protected:
    Matchmaking()
    {
        // Set before the menu is entered. Index 1 is the scenario that the ranked room test
        // selects through the preferences, and its two names are joined for the room's title.
        gameSettings.ScenariosData = {{.Index = 1, .NameFa = u"کلاسیک"_s, .SubName = u"۱۲ نفره"_s}};
        EnterMenu();
        // Lets the menu settle and drops what it sent meanwhile, so that a test can compare the
        // complete list of sent messages.
        clock.Advance(2s);
        ClearSent();
    }

    UIController& Menu() { return *SceneAs<UIController>(); }
    template <class Feature>
    Feature& Get()
    {
        return *Menu().Find<Feature>();
    }
    RankedMatchRoomController& Room() { return Get<RankedMatchRoomController>(); }

    void Answer(const QString& result, const QString& data = {})
    {
        Receive("ResultJoinQueue", {Personal(Reply(result, data))});
    }
    void ReadyCheck(const QString& matchId, float seconds)
    {
        Receive("QueueReadyCheck", {System(matchId), System(Classes::TurnTimeData{.Duration = seconds}), System(10)});
    }

    static RoomPlayer Player(const QString& tag) { return {.Uname = tag, .Tag = tag}; }
    void JoinRanked(const QStringList& tags)
    {
        QList<RoomPlayer> players;
        for (const QString& tag : tags)
            players.append(Player(tag));
        // The head count follows from the tags, out of 10 places. The 95 seconds of average wait
        // are shown as "01 : 35".
        const RankedRoomData room{u"room-1"_s, roles, int(tags.size()), 10, 95};
        Receive("ResultJoinRankedMatchRoom", {Personal(u"JoinedRoom"_s), Personal(players), Personal(room)});
    }
    void StartCounter()
    {
        // Reports a full room of 10 whatever number JoinRanked has seated. The counter goes by
        // this report and not by the seats: after one leaver it reads 9/10.
        Receive("StartRankedRoomCounter", {System(RankedRoomData{.CurrentPlayerInRoom = 10, .MaxPlayerInRoom = 10})});
    }

    /// The taken seats as "index:tag", with * for the crown and + for the ready mark.
    QString Seats()
    {
        QStringList taken;
        // Referee seats are numbered on from the player seats, so with 12 player seats the first
        // referee has index 12. Empty seats are left out, and an empty room gives an empty text.
        for (int index = 0; index < RoomRoster::kPlayerSeats + RoomRoster::kRefereeSeats; ++index) {
            const RoomSeat& seat = Room().Roster().Seat(index);
            if (seat.IsOccupied()) {
                taken.append(u"%1:%2"_s.arg(index).arg(seat.Tag()) + (seat.IsLeader() ? u"*"_s : QString()) +
                             (seat.IsReady() ? u"+"_s : QString()));
            }
        }
        return taken.join(u' ');
    }
    QString Counter() { return Room().Roster().Counter(); }

    // Five roles but three different names. SimpleCitizen occurs three times and becomes one card
    // with the count 3, while the first two entries alone make two cards.
    const QList<Classes::Roles> roles{{u"GodFather"_s, {}, u"Mafia"_s},
                                      {u"SimpleCitizen"_s, {}, u"Citizen"_s},
                                      {u"Detective"_s, {}, u"Citizen"_s},
                                      {u"SimpleCitizen"_s, {}, u"Citizen"_s},
                                      {u"SimpleCitizen"_s, {}, u"Citizen"_s}};
};

class FriendlyLobbyRoom : public Matchmaking
{
protected:
    /// A trailing + makes the member ready.
    static FriendlyUserData User(QString tag)
    {
        const bool isReady = tag.endsWith(u'+');
        tag.remove(u'+');
        return {.UserName = tag, .UserTag = tag, .IsReady = isReady};
    }
    FriendlyLobbiesData Data(const QString& creator, const QString& players, const QString& referees = {})
    {
        // The tag contains markup on purpose: it has to appear in the lobby's info as plain
        // characters.
        FriendlyLobbiesData data{.Information = {.CreatorData = {creator, creator},
                                                 .LobbyTag = u"<b>AB12"_s,
                                                 .MaxCapacity = 12,
                                                 .AgeFilter = Enums::AgeGroup::Under18},
                                 .TalkTime = 45,
                                 .Roles = roles};
        // Without SkipEmptyParts an empty list of referees would give one member with an empty
        // tag.
        for (const QString& tag : players.split(u' ', Qt::SkipEmptyParts))
            data.PlayersInRoom.append(User(tag));
        for (const QString& tag : referees.split(u' ', Qt::SkipEmptyParts))
            data.RefereesInRoom.append(User(tag));
        // Counts the players only; referees take no place in the capacity.
        data.Information.CurrentCapacity = int(data.PlayersInRoom.size());
        return data;
    }
    void Join(const FriendlyLobbiesData& data)
    {
        // Opening asks the server for the lobby's state and waits; the answer below ends the wait.
        // Tests for a missing or failing answer therefore call OpenPanelFrLobby themselves instead
        // of Join.
        Room().OpenPanelFrLobby(u"lobby-1"_s, data);
        Receive("ResultGetFrLobbyData", {Personal(u"Sucessful"_s), Personal(data)});
        clock.Advance(1s);
    }
    void Work(const QString& kind) { Receive("FriendlyLobbyWork", {System(kind)}); }
    void Work(const QString& kind, const QString& tag)
    {
        Receive("FriendlyLobbyWork", {System(kind), System(User(tag))});
    }
    void HandOver(const FriendlyLobbiesData& data)
    {
        // A change of creator carries the whole lobby, unlike the changes of single members, so
        // the seating follows the lists given here.
        Receive("FriendlyLobbyWork", {System(u"CreatorChanged"_s), System(data)});
    }
};

} // namespace

TEST_F(Matchmaking, RefusalsToQueueAreExplained)
{
    Answer(u"Error"_s, u"AlreadyInQueue"_s);
    EXPECT_EQ(ToastText(), u"در حال جستجوی بازیکن برای بازی امتیازی"_s);
    // A code without a text of its own is shown as it came, with its markup as plain characters.
    Answer(u"Error"_s, u"<b>17"_s);
    EXPECT_EQ(ToastText(), u"خطای کد <b>17"_s);
    Answer(u"Life"_s);
    EXPECT_EQ(Get<CurrencyLow>().Currency(), u"Life"_s);

    for (const auto& [result, title] :
         {std::pair{u"ScenarioDisable"_s, u"سناریو غیر فعال"_s}, std::pair{u"AgeDiscrepancy"_s, u"احراز رده سنی"_s}}) {
        Answer(result);
        EXPECT_EQ(PopupTitle(), title);
        // The popup needs time to open before it can be confirmed and again to close before the
        // next answer arrives.
        clock.Advance(1s);
        services.errorPopup.Confirm();
        clock.Advance(1s);
    }

    // The server names the moment the maintenance ends, and the popup shows the distance to the
    // client's clock: 7 * 60 seconds ahead reads as 07 minutes.
    Answer(u"Maintenance"_s, Dates::Format(clock.Now().addSecs(7 * 60)));
    EXPECT_TRUE(PopupText().endsWith(u"07 دقیقه بعد می باشد"));
    clock.Advance(1s);
    services.errorPopup.Cancel();
    clock.Advance(1s);
    EXPECT_EQ(Sent("CancelMatchFinder").size(), 1);
    EXPECT_FALSE(Menu().IsInQueue());
}

TEST_F(Matchmaking, TheFinderCountsUntilTheServerLetsThePlayerGo)
{
    auto& finder = Get<MatchFinder>();
    Answer(u"Joined"_s);
    // A negative number of missing players is shown as 0.
    Receive("UpdateQueueCounter", {System(-2)});
    clock.Advance(65s);
    EXPECT_EQ(finder.Counter().Text(), u"بازیکنان مورد نیاز : 0 نفر"_s);
    EXPECT_EQ(finder.Waited()->Text(), u"01:05"_s);

    // Asking opens a question and sends nothing yet. Confirming it sends the request and blocks
    // the screen until the answer comes.
    finder.AskToLeave();
    clock.Advance(1s);
    services.errorPopup.Confirm();
    clock.Advance(1s);
    EXPECT_EQ(Sent("LeaveQueue").size(), 1);
    EXPECT_TRUE(services.waiting.IsBusy());

    // The server may refuse the leave. That ends the waiting, but the player stays in the queue
    // with the bar in view.
    Receive("ResultLeaveQueue", {Personal(u"False"_s)});
    clock.Advance(1s);
    EXPECT_FALSE(services.waiting.IsBusy());
    EXPECT_TRUE(Menu().IsInQueue() && finder.IsShown());

    // Queued again while the bar is still fading out.
    Receive("ResultLeaveQueue", {Personal(u"True"_s)});
    // The end of the old fade must not hide the bar or take the player out of the new queue, and
    // the waited time starts again from zero, so it reads one second.
    Answer(u"Joined"_s);
    clock.Advance(1s);
    EXPECT_TRUE(Menu().IsInQueue());
    EXPECT_EQ(finder.Waited()->Text(), u"00:01"_s);

    Receive("ResultLeaveQueue", {Personal(u"True"_s)});
    clock.Advance(1s);
    EXPECT_FALSE(Menu().IsInQueue() || finder.IsShown());
}

TEST_F(Matchmaking, AReadyCheckIsConfirmedOnceAndReplacedByTheNext)
{
    auto& check = Get<QueueReadyCtr>();
    ReadyCheck(u"match-1"_s, 10);
    clock.Advance(20ms);
    // 9.98 seconds are left, and the display rounds down.
    EXPECT_EQ(check.SecondsLeft(), 9);
    // The count of ready players does not go back: the 3 that arrives after the 4 is ignored.
    for (const int count : {4, 3})
        Receive("UpdateMatchReadyCounter", {System(count)});
    EXPECT_EQ(check.RequiredPlayer(), 4);
    check.Confirm();
    check.Confirm();
    ASSERT_EQ(Sent("SetReadyMatchingQueue").size(), 1);
    EXPECT_EQ(Sent("SetReadyMatchingQueue")[0].Raw(0), u"match-1"_s);

    // The next match is found while the popup is still closing.
    clock.Advance(8s);
    Answer(u"RejoinQueue"_s);
    ReadyCheck(u"match-2"_s, 10);
    // Seventeen seconds have passed since the first check, whose ten are long over. That the popup
    // is still open shows that the second check runs on its own time. Back does not close it.
    clock.Advance(9s);
    services.layers.Back();
    EXPECT_TRUE(check.IsOpen());
    EXPECT_FALSE(check.IsConfirmed());
    // Nothing of the first match is carried over, neither the confirmation nor the count of 4.
    EXPECT_EQ(check.RequiredPlayer(), 0);

    ClearSent();
    // Eleven seconds exceed the ten of the second check, which closes by itself without sending a
    // message.
    clock.Advance(2s);
    EXPECT_FALSE(check.IsShown());
    EXPECT_THAT(SentMethods(), IsEmpty());
}

TEST_F(Matchmaking, APlayerLetGoForAMissedReadyCheckIsToldWhy)
{
    const QString missed = u"اعلام آمادگی را تایید نکردید و از صف بازی خارج شدید"_s;
    // Reads the toast at once and then lets ten seconds pass, so that no toast is left over for
    // the next case.
    const auto letGo = [&] {
        Receive("ResultLeaveQueue", {Personal(u"True"_s)});
        const QString told = ToastText();
        clock.Advance(10s);
        return told;
    };

    Answer(u"Joined"_s);
    ReadyCheck(u"match-1"_s, 5);
    // One second past the five of the check, without a confirmation. The reason is told when the
    // server then ends the queue, not when the popup closes.
    clock.Advance(6s);
    EXPECT_FALSE(Get<QueueReadyCtr>().IsShown());
    EXPECT_EQ(letGo(), missed);
    EXPECT_FALSE(Get<MatchFinder>().IsShown());

    // Confirmed, or moved on to the next match, the player has nothing to be told.
    Answer(u"Joined"_s);
    ReadyCheck(u"match-2"_s, 5);
    Get<QueueReadyCtr>().Confirm();
    clock.Advance(6s);
    EXPECT_EQ(letGo(), QString());

    Answer(u"Joined"_s);
    ReadyCheck(u"match-3"_s, 5);
    // Comes before the check runs out and takes the player on to the next match, so the end of
    // this check counts as no miss.
    Answer(u"RejoinQueue"_s);
    clock.Advance(6s);
    EXPECT_EQ(letGo(), QString());
}

TEST_F(Matchmaking, APenaltyThatIsSatOutOffersTheQueueAgain)
{
    int offers = 0;
    QObject::connect(&Get<QueueReadyCtr>(), &QueueReadyCtr::penaltyServed, [&] { ++offers; });
    const auto punish = [&](const QList<Classes::Punishments>& list) {
        Receive("ResultJoinQueue", {Personal(Reply(u"Punish"_s)), Personal(Classes::Punish{.Punishments = list})});
    };

    // A punishment without entries opens nothing.
    punish({});
    EXPECT_FALSE(Get<QueueReadyCtr>().IsShown());
    punish({{5}});
    clock.Advance(1s);
    // Closing the popup gives up the offer: the penalty of 5 seconds runs out during the next ten,
    // but the signal stays silent.
    services.layers.Back();
    clock.Advance(10s);
    EXPECT_EQ(offers, 0);

    // The longest entry counts, not the first and not the sum: after 89 seconds 1 is left of 90.
    // The signal then comes once.
    punish({{5}, {90}});
    clock.Advance(89s);
    EXPECT_EQ(Get<QueueReadyCtr>().SecondsLeft(), 1);
    clock.Advance(2s);
    EXPECT_EQ(offers, 1);
}

TEST_F(Matchmaking, TheRankedRoomSeatsEachPlayerOnce)
{
    services.preferences.SetInt(u"Scenario"_s, 1);
    // The player is second in the list and still gets the first seat; the others follow in the
    // order given.
    JoinRanked({u"A"_s, u"ME"_s, u"B"_s});
    EXPECT_EQ(Seats(), u"0:ME 1:A 2:B"_s);
    EXPECT_EQ(Room().Scenario().Text(), u"کلاسیک ۱۲ نفره"_s);
    EXPECT_EQ(Room().AverageWait(), u"01 : 35"_s);
    EXPECT_EQ(player.GameId(), u"room-1"_s);
    EXPECT_EQ(player.playerState(), Enums::PlayerState::MatchingRoom);

    Receive("PlayerLeavedRoom", {System(Player(u"A"_s))});
    EXPECT_EQ(ToastText(), u"بازیکن A اتاق را ترک کرد"_s);
    // C is announced twice and B is already seated. Neither is seated or counted again, which
    // gives three of ten.
    for (const QString& tag : {u"C"_s, u"C"_s, u"B"_s})
        Receive("NewPlayerJoinedRankedMatchRoom", {System(Player(tag))});
    EXPECT_EQ(Seats(), u"0:ME 1:B 2:C"_s) << "a leaver's place closes up";
    EXPECT_EQ(Counter(), u"3/10"_s);

    // Three and twelve make 15, more than there are seats. The counter goes on while the seating
    // stops at 12.
    for (int extra = 0; extra < 12; ++extra)
        Receive("NewPlayerJoinedRankedMatchRoom", {System(Player(QString::number(extra)))});
    EXPECT_EQ(Seats().count(u':'), 12);
    EXPECT_EQ(Counter(), u"15/10"_s);

    // The stopwatch shows minutes and seconds alone, so a full hour drops out: 61 minutes and 5
    // seconds read as "01 : 05".
    clock.Advance(61min + 5s);
    EXPECT_EQ(Room().findChild<Stopwatch*>()->Text(), u"01 : 05"_s);
}

TEST_F(Matchmaking, RoleCardsTurnWhileLookedAtAndAreDealtAgainForASmallerRoom)
{
    JoinRanked({u"ME"_s});
    auto& cards = Get<RoleCards>();
    ASSERT_EQ(cards.Cards().size(), 3);
    EXPECT_EQ(cards.Cards()[1].toMap()[u"count"_s], 3);

    cards.ShowRolesPanel();
    // One card turns as soon as the panel opens, and 1.5 seconds allow one more. Closed, the panel
    // turns none in the next five seconds, and opening it again turns the third at once.
    clock.Advance(1500ms);
    cards.OnBackPress();
    clock.Advance(5s);
    EXPECT_EQ(cards.Turned(), 2);
    cards.ShowRolesPanel();
    EXPECT_EQ(cards.Turned(), 3);

    clock.Advance(1s);
    // A smaller room comes with fewer roles. The cards are dealt anew and face down, the open
    // panel closes, and the flashing draws attention to the change until the countdown starts.
    Receive("RankedRoomSpaceChanged", {System(RankedRoomData{.Roles = roles.first(2), .MaxPlayerInRoom = 8})});
    EXPECT_EQ(Counter(), u"1/8"_s);
    EXPECT_EQ(cards.Cards().size(), 2);
    EXPECT_EQ(cards.Turned(), 0);
    EXPECT_TRUE(cards.IsFlashing() && !cards.IsOpen());
    StartCounter();
    EXPECT_FALSE(cards.IsFlashing());
}

TEST_F(Matchmaking, TheCountdownLocksTheRoomUntilSomeoneLeaves)
{
    JoinRanked({u"ME"_s, u"A"_s});
    clock.Advance(3s);
    // A ranked room enters its voice channel with the countdown, not on joining. The ready message
    // goes out once the channel is entered.
    EXPECT_FALSE(voice.channel);
    StartCounter();
    EXPECT_EQ(Sent("ImReadyToStartRoom").size(), 1);
    EXPECT_EQ(voice.channel, u"room-1"_s);

    // Ignored, as the countdown has locked the room; the check for sent leaves further down
    // confirms it.
    Room().LeaveRoom();
    const RoomCountdown& countdown = Room().Countdown();
    clock.Advance(1200ms);
    EXPECT_FALSE(countdown.IsNumberShown()) << "the 5 is gone before the 4";
    clock.Advance(300ms);
    EXPECT_TRUE(countdown.IsNumberShown() && countdown.Number() == 4);
    // 1.2 + 0.3 + 7.4 make 8.9 seconds. The number has reached 0 by then, but the scene starts to
    // load at 9.0.
    clock.Advance(7400ms);
    EXPECT_EQ(countdown.Number(), 0);
    EXPECT_FALSE(services.sceneLoading.IsActive());
    clock.Advance(100ms);
    EXPECT_TRUE(services.sceneLoading.IsActive());
    EXPECT_THAT(Sent("LeaveRankedMatchRooms"), IsEmpty());

    // The leaver has no seat here and still counts: the countdown stops, the loading that has
    // already begun is taken back, and 10 becomes 9.
    Receive("PlayerLeavedRoom", {System(Player(u"stranger"_s))});
    clock.Advance(2s);
    EXPECT_FALSE(services.sceneLoading.IsActive() || Room().IsLocked());
    EXPECT_EQ(Counter(), u"9/10"_s);
    // The three seconds before the countdown and the two after it make five. The nine in between
    // are not counted as waiting.
    EXPECT_EQ(Room().findChild<Stopwatch*>()->Text(), u"00 : 05"_s);
}

TEST_F(Matchmaking, AVoiceLoginThatFailsLeavesButOneThatIsCancelledIsSilent)
{
    voice.loginAnswer = FakeVoice::Answer::Never;
    JoinRanked({u"ME"_s});
    // The first login is cut short by this leave and the second during the countdown below. Both
    // are ended, which makes two, without a toast or a message to the server.
    Receive("ResultLeaveRankedMatchRooms", {Personal(u"Leaved"_s)});
    JoinRanked({u"ME"_s});
    StartCounter();
    clock.Advance(7s);
    EXPECT_EQ(voice.ends, 2);
    EXPECT_EQ(ToastText(), QString());
    EXPECT_THAT(SentMethods(), IsEmpty());

    JoinRanked({u"ME"_s});
    // With no leave and no countdown in the way, a login that gets no answer is given up, and the
    // client leaves the room once, with an explanation.
    clock.Advance(60s);
    EXPECT_THAT(SentMethods(), ElementsAre(u"LeaveRankedMatchRooms"_s));
    EXPECT_TRUE(ToastText().startsWith(u"خطای اتصال به سرویس صوتی"));
}

TEST_F(Matchmaking, APlayerWhoseVoiceMissedOneCountdownIsReadyForTheNext)
{
    voice.loginAnswer = FakeVoice::Answer::Never;
    JoinRanked({u"ME"_s, u"A"_s});
    StartCounter();
    clock.Advance(7s);
    // Voice is not connected, so the player is not reported ready; nor does he leave, as the
    // countdown is still running.
    ASSERT_THAT(SentMethods(), IsEmpty());

    voice.loginAnswer = FakeVoice::Answer::Succeed;
    // The leaver stops the first countdown. By the second one voice has been logged in anew, and
    // the ready message goes out at once.
    Receive("PlayerLeavedRoom", {System(Player(u"A"_s))});
    StartCounter();
    EXPECT_THAT(SentMethods(), ElementsAre(u"ImReadyToStartRoom"_s));
}

TEST_F(Matchmaking, ARoomWhoseConnectionEndsFallsSilent)
{
    voice.loginAnswer = FakeVoice::Answer::Never;
    JoinRanked({u"ME"_s});
    StartCounter();
    // Suspending the platform ends the connection. Ten seconds would take the countdown to its
    // end, so the check afterwards shows that it was stopped and no scene is loading.
    emit platform.suspendedChanged(true);
    EXPECT_EQ(ToastText(), QString());
    clock.Advance(10s);
    EXPECT_FALSE(Room().Countdown().IsCounting() || services.sceneLoading.IsActive());
}

TEST_F(Matchmaking, MaintenanceEndsTheWaitInARoomAndBetweenRooms)
{
    for (const bool isBetweenRooms : {false, true}) {
        SCOPED_TRACE(isBetweenRooms);
        Answer(u"Joined"_s);
        JoinRanked({u"ME"_s});
        if (isBetweenRooms)
            Receive("ReSearchInRooms");
        clock.Advance(1s);
        // Drops what the search for another room has sent, so that both rounds can expect the same
        // single message.
        ClearSent();

        // The distance is given in minutes even beyond an hour: 125, not two hours and five.
        Receive("MaintenceCancelMatchMaking", {System(Dates::Format(clock.Now().addSecs(125 * 60)))});
        EXPECT_EQ(PopupTitle(), u"تعمیر و نگهداری"_s);
        EXPECT_TRUE(PopupText().endsWith(u"125 دقیقه بعد می باشد"));
        // The answer to the leave closes the room but has to leave the maintenance popup open, as
        // it is confirmed only afterwards.
        Receive("ResultLeaveRankedMatchRooms", {Personal(u"Leaved"_s)});
        clock.Advance(1s);
        services.errorPopup.Confirm();
        clock.Advance(1s);

        EXPECT_THAT(SentMethods(), ElementsAre(u"LeaveRankedMatchRooms"_s));
        EXPECT_THAT(services.layers.OpenLayers(), IsEmpty());
        EXPECT_FALSE(Menu().IsRoomOpen() || Menu().IsInQueue());
    }
}

TEST_F(Matchmaking, OnlyALeaveThatIsGrantedEndsVoiceAndTheQueue)
{
    Answer(u"Joined"_s);
    JoinRanked({u"ME"_s});
    EXPECT_FALSE(Get<MatchFinder>().IsShown());
    Room().LeaveRoom();
    Room().LeaveRoom();
    EXPECT_EQ(Sent("LeaveRankedMatchRooms").size(), 1);

    // A refused leave changes nothing but the lock: voice, room and queue stay, and the player can
    // try again.
    Receive("ResultLeaveRankedMatchRooms", {Personal(u"Error"_s)});
    EXPECT_TRUE(voice.IsLoggedIn() && Menu().IsRoomOpen() && !Room().IsLocked());

    Receive("ResultLeaveRankedMatchRooms", {Personal(u"Leaved"_s)});
    clock.Advance(1s);
    EXPECT_FALSE(voice.IsLoggedIn() || Menu().IsRoomOpen() || Room().IsShown());
    EXPECT_FALSE(Menu().IsInQueue() || Get<MatchFinder>().IsShown());
    EXPECT_EQ(player.playerState(), Enums::PlayerState::InLobby);
    EXPECT_EQ(player.GameId(), QString());
    EXPECT_EQ(Seats(), QString());
}

TEST_F(Matchmaking, TheSearchForAnotherRoomEndsByARoomByBackOrByALostLink)
{
    auto& search = Get<WaitingMatchController>();
    // Brings the player out of a room and into the search for the next one. The second of waiting
    // lets the room close.
    const auto breakUp = [&] {
        Answer(u"Joined"_s);
        JoinRanked({u"ME"_s});
        Receive("ReSearchInRooms");
        clock.Advance(1s);
        EXPECT_TRUE(search.IsOpen() && !Menu().IsRoomOpen());
    };

    breakUp();
    EXPECT_EQ(Sent("CheckPunishState").at(0).Raw(0), u"2"_s);
    // A new room takes the place of the search without any action by the player.
    JoinRanked({u"ME"_s});
    EXPECT_TRUE(Room().IsOpen() && !search.IsOpen());

    breakUp();
    services.layers.Back();
    clock.Advance(1s);
    EXPECT_EQ(Sent("CancelMatchFinder").size(), 1);
    EXPECT_FALSE(search.IsShown() || Menu().IsInQueue());

    breakUp();
    // The end of the game connection stops the search as well, without a cancel by the player.
    Receive("EndGameController", {Personal(u"True"_s), Personal(u"MatchingRoom"_s), Personal(u"room-1"_s)});
    clock.Advance(1s);
    EXPECT_FALSE(search.IsShown() || Menu().IsInQueue());
}

TEST_F(FriendlyLobbyRoom, OpensWithItsMembersMarkedAndVoiceOn)
{
    // The creator stands last in the list and gets the first seat. His crown takes the place of
    // the ready mark, although C is ready, while a referee counts as ready even if the data does
    // not say so.
    Join(Data(u"C"_s, u"A+ ME C+"_s, u"R"_s));
    EXPECT_EQ(Sent("GetFrLobbyData").at(0).Personal(0), u"lobby-1"_s);
    EXPECT_EQ(Seats(), u"0:C* 1:A+ 2:ME 12:R+"_s);
    EXPECT_EQ(voice.channel, u"lobby-1"_s);
    EXPECT_TRUE(voice.IsMicOpen() && voice.IsSpeakerOpen() && !services.waiting.IsBusy());

    auto& lobby = Get<FriendlyRoom>();
    EXPECT_EQ(lobby.StartCaption(), u"اعلام آمادگی"_s);
    for (const QString& part : {u"شناسه لابی : <b>AB12"_s, u"رده سنی :  12-17 سال"_s, u"صحبت کردن : 45 ثانیه"_s})
        EXPECT_TRUE(lobby.Info().Text().contains(part)) << lobby.Info().Text().toStdString();
    // The escape takes exactly four hex digits, so this is U+2068 followed by 12. The isolate
    // keeps the range of years in order within right-to-left text.
    EXPECT_TRUE(lobby.Info().Html().contains(u"font-size:20px;\">\u206812-17"_s)) << "small, as the years are";

    voice.Enter(u"A"_s);
    voice.Speak(u"A"_s, true);
    EXPECT_TRUE(Room().Roster().Seat(1).IsSpeaking());
    // A moves to the second referee seat, and his speaking mark has to move along instead of
    // staying with seat 1.
    Work(u"PromoteReferee"_s, u"A"_s);
    EXPECT_TRUE(Room().Roster().Seat(13).IsSpeaking() && !Room().Roster().Seat(1).IsSpeaking());

    // The second press falls into the time before the answer and is ignored. A refusal has to end
    // that state too, or the button would stay dead.
    lobby.ReadyOrStart();
    lobby.ReadyOrStart();
    EXPECT_EQ(Sent("ReadyOrStartFrLobby").size(), 1);
    Receive("ResultReadyOrStartFrLobby", {Personal(u"CantChangeState"_s)});
    EXPECT_EQ(ToastText(), u"امکان تغییر وضعیت وجود ندارد"_s);
    EXPECT_FALSE(lobby.IsStartPending());
}

TEST_F(FriendlyLobbyRoom, ALobbyWhoseStateNeverComesDoesNotLockTheScreen)
{
    // Opened without the answer that Join would give, so the request runs into its patience and
    // the screen is released.
    Room().OpenPanelFrLobby(u"lobby-1"_s, Data(u"C"_s, u"ME C"_s));
    EXPECT_TRUE(services.waiting.IsBusy());
    clock.Advance(PendingRequest::kPatience);
    EXPECT_FALSE(services.waiting.IsBusy());
    EXPECT_TRUE(Room().IsPanelActive()) << "the room stays, and can be left";
}

TEST_F(FriendlyLobbyRoom, MembersComeGoAndChangeRoles)
{
    Join(Data(u"C"_s, u"C ME+"_s));
    // The steps build on each other, each starting from the seating the last one left. The count
    // covers players without referees, so promoting ME lowers it from 3 to 2.
    const struct
    {
        QString kind, tag, seats;
        int count;
    } steps[] = {
        {u"NewPlayerJoined"_s, u"A"_s, u"0:C* 1:ME+ 2:A"_s, 3},
        {u"NewPlayerJoined"_s, u"A"_s, u"0:C* 1:ME+ 2:A"_s, 3},
        {u"PromoteReferee"_s, u"ME"_s, u"0:C* 1:A 12:ME+"_s, 2},
        {u"PromoteReferee"_s, u"C"_s, u"0:A 12:ME+ 13:C*"_s, 1},
        {u"PromoteReferee"_s, u"A"_s, u"0:A 12:ME+ 13:C*"_s, 1},
        {u"DemoteReferee"_s, u"ME"_s, u"0:A 1:ME+ 12:C*"_s, 2},
        {u"DemoteReferee"_s, u"C"_s, u"0:C* 1:A 2:ME+"_s, 3},
        {u"PlayerStateChanged"_s, u"ME"_s, u"0:C* 1:A 2:ME"_s, 3},
        {u"PromoteReferee"_s, u"A"_s, u"0:C* 1:ME 12:A+"_s, 2},
        {u"PlayerKicked"_s, u"A"_s, u"0:C* 1:ME"_s, 2},
        {u"PlayerLeavedRoom"_s, u"stranger"_s, u"0:C* 1:ME"_s, 2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE((step.kind + u' ' + step.tag).toStdString());
        // A few rows to note: with 12 and 13 taken, promoting A changes nothing; the creator
        // returns to seat 0 when demoted; A gets the ready mark by becoming a referee. A
        // stranger's leave changes neither seats nor count, unlike in a ranked room.
        Work(step.kind, step.tag);
        EXPECT_EQ(Seats(), step.seats);
        EXPECT_EQ(Room().Roster().Count(), step.count);
    }
    // Still the toast of the kick: the stranger's leave after it has told nothing.
    EXPECT_EQ(ToastText(), u"بازیکن A از لابی اخراج شد"_s);
}

TEST_F(FriendlyLobbyRoom, WhoFollowedTheLobbyAndWhoJoinsItLateSeeOneSeating)
{
    // The server appends whoever comes or changes sides and drops whoever goes.
    Join(Data(u"C"_s, u"C ME"_s));
    // Traced through the lists: C ME, then A and B come, A goes, D comes, C and B become referees,
    // and C returns to the end. That leaves the players ME D C and the referee B, just what the
    // late joiner receives below.
    for (const auto& [kind, tag] : {std::pair(u"NewPlayerJoined"_s, u"A"_s),
                                    {u"NewPlayerJoined"_s, u"B"_s},
                                    {u"PlayerLeavedRoom"_s, u"A"_s},
                                    {u"NewPlayerJoined"_s, u"D"_s},
                                    {u"PromoteReferee"_s, u"C"_s},
                                    {u"PromoteReferee"_s, u"B"_s},
                                    {u"DemoteReferee"_s, u"C"_s}})
        Work(kind, tag);
    const QString followed = Seats();
    EXPECT_EQ(followed, u"0:C* 1:ME 2:D 12:B+"_s);

    Join(Data(u"C"_s, u"ME D C"_s, u"B"_s));
    EXPECT_EQ(Seats(), followed);
    // D takes the first seat as the new creator, and the others keep the order of the list behind
    // him.
    HandOver(Data(u"D"_s, u"ME D C"_s, u"B"_s));
    EXPECT_EQ(Seats(), u"0:D* 1:ME 2:C 12:B+"_s);
}

TEST_F(FriendlyLobbyRoom, OnlyTheCreatorWearsTheCrown)
{
    Join(Data(u"C"_s, u"C A ME+"_s, u"R"_s));
    HandOver(Data(u"ME"_s, u"C A ME+"_s, u"R+"_s));
    EXPECT_EQ(Seats(), u"0:ME* 1:C 2:A 12:R+"_s);
    EXPECT_EQ(Get<FriendlyRoom>().StartCaption(), u"شروع بازی"_s);

    // The creator can be a referee. He wears the crown on his referee seat, and the first player
    // seat goes to the first player in the list without one.
    HandOver(Data(u"R"_s, u"C A ME"_s, u"R+"_s));
    EXPECT_EQ(Seats(), u"0:C 1:A 2:ME 12:R*"_s);
    // The first seat's holder is no longer the one who had the crown.
    HandOver(Data(u"A"_s, u"C A ME"_s, u"R"_s));
    EXPECT_EQ(Seats(), u"0:A* 1:C 2:ME 12:R+"_s);
    EXPECT_EQ(ToastText(), u"مدیریت لابی به A منتقل شد"_s);
}

TEST_F(FriendlyLobbyRoom, TheCreatorIsOfferedWhatFitsTheMember)
{
    auto& popup = Get<PopupLobbyLeader>();
    Join(Data(u"C"_s, u"C ME"_s));
    // ME is not the creator, so tapping a member opens nothing.
    Get<FriendlyRoom>().UserTitleAction(u"C"_s);
    EXPECT_FALSE(popup.IsOpen());

    Join(Data(u"ME"_s, u"ME A"_s, u"R"_s));
    // Returns the numbers of the entries offered, so "23" means entries 2 and 3. A referee is not
    // offered entry 2.
    const auto offeredFor = [&](const QString& tag) {
        Get<FriendlyRoom>().UserTitleAction(tag);
        QString offered;
        for (int entry = 0; entry < 5; ++entry)
            offered += popup.IsOffered(entry) ? QString::number(entry) : QString();
        return offered;
    };
    EXPECT_EQ(offeredFor(u"ME"_s), u"23"_s);
    EXPECT_EQ(offeredFor(u"A"_s), u"01234"_s);
    const QString title = popup.Title().Html();
    EXPECT_TRUE(title.contains(u"font-weight:500;font-size:22px;\">\u2068A"_s)) << "the name is plain and small";
    EXPECT_EQ(offeredFor(u"R"_s), u"0134"_s);

    // The popup is still open for R, to whom entry 2 is not offered, so this choice sends nothing.
    // Entry 1 goes out as Ban, and confirming it again does not repeat it.
    popup.Select(2);
    popup.ConfirmAction();
    popup.Select(1);
    popup.ConfirmAction();
    popup.ConfirmAction();
    ASSERT_EQ(Sent("FrLobbyWorks").size(), 1);
    EXPECT_THAT(Sent("FrLobbyWorks")[0].Personal<QStringList>(0), ElementsAre(u"R"_s, u"Ban"_s));

    Receive("PersonalFrLobbyWorks", {Personal(u"NotOwner"_s)});
    EXPECT_EQ(ToastText(), u"دسترسی غیر مجاز!"_s);
    Work(u"MaxReferee"_s);
    EXPECT_EQ(ToastText(), u"ظرفیت ناظر های لابی تکمیل شده!"_s);
}

TEST_F(FriendlyLobbyRoom, TheCountdownShowsTheRoomAndMutesUntilAMemberGoes)
{
    Join(Data(u"C"_s, u"C ME A B"_s));
    // Minimising twice must not bring the room back. The panel is hidden afterwards, but the menu
    // still counts the room as open.
    Room().Minimize();
    Room().Minimize();
    clock.Advance(1s);
    EXPECT_TRUE(Get<LobbyMinimizer>().IsMinimized() && !Room().IsShown() && Menu().IsRoomOpen());
    // Puts another panel on top, which the countdown has to close so that the room is the only
    // open layer.
    Get<CurrencyLow>().ShowLowCurrency(u"Coin"_s);
    clock.Advance(1s);

    // Minimised the first time, in full view the second.
    for (const auto& [kind, tag] : {std::pair{u"PlayerKicked"_s, u"A"_s}, std::pair{u"PlayerLeavedRoom"_s, u"B"_s}}) {
        Work(u"FrLobbyStartCountDown"_s);
        clock.Advance(2s);
        EXPECT_THAT(services.layers.OpenLayers(), ElementsAre(&Room()));
        EXPECT_FALSE(Get<LobbyMinimizer>().IsMinimized() || voice.IsMicOpen() || voice.IsSpeakerOpen());

        Work(kind, tag);
        // Time enough for a running countdown to come to its end; that no scene is loading shows
        // that the leaver stopped it. Microphone and speaker come back with the stop.
        clock.Advance(10s);
        EXPECT_TRUE(voice.IsMicOpen() && voice.IsSpeakerOpen());
        EXPECT_FALSE(Room().IsLocked() || services.sceneLoading.IsActive());
    }
}

TEST_F(FriendlyLobbyRoom, VoiceThatFailedDuringTheCountdownIsTriedAgainWhenItStops)
{
    const FriendlyLobbiesData data = Data(u"C"_s, u"C ME A"_s);
    // Set before Join, because a friendly lobby starts its voice login on opening.
    voice.loginAnswer = FakeVoice::Answer::Never;
    Join(data);
    Work(u"FrLobbyStartCountDown"_s);
    clock.Advance(30s);
    // During the countdown the failed login must not make the client leave the lobby.
    ASSERT_THAT(Sent("LeaveFriendlyLobby"), IsEmpty());

    voice.loginAnswer = FakeVoice::Answer::Succeed;
    // The leaver stops the countdown, and that starts the login again. It succeeds now, enters the
    // lobby's channel and opens the microphone.
    Work(u"PlayerLeavedRoom"_s, u"A"_s);
    EXPECT_EQ(voice.channel, u"lobby-1"_s);
    EXPECT_TRUE(Room().Voice().IsMicAvailable() && voice.IsMicOpen());
}

TEST_F(FriendlyLobbyRoom, EveryEndOfTheLobbyIsTold)
{
    const FriendlyLobbiesData data = Data(u"C"_s, u"C ME"_s);
    // Checks that nothing of the lobby is left, then closes the popup so that the next ending
    // starts without one. An empty title means that no popup may be open.
    const auto expectClosed = [&](const QString& popupTitle) {
        clock.Advance(1s);
        EXPECT_FALSE(Menu().IsRoomOpen() || voice.IsLoggedIn() || services.waiting.IsBusy());
        EXPECT_FALSE(Get<LobbyMinimizer>().IsMinimized() || Room().IsShown());
        EXPECT_EQ(player.GameId(), QString());
        EXPECT_EQ(PopupTitle(), popupTitle);
        services.errorPopup.ClosePopup();
        clock.Advance(1s);
    };

    Room().OpenPanelFrLobby(u"lobby-1"_s, data);
    Receive("ResultGetFrLobbyData", {Personal(u"CantFindFrLobby"_s)});
    expectClosed(u"خطا"_s);

    Join(data);
    // Closing has to work for a minimised lobby as well, and the small bar must go with it.
    Room().Minimize();
    Work(u"RoomClosed"_s);
    expectClosed(u"لابی بسته شد"_s);

    Join(data);
    Receive("ResultLeaveFriendlyLobby", {Personal(u"KickOutFromFrLobby"_s)});
    EXPECT_EQ(ToastText(), u"سازنده لابی شما را اخراج کرد"_s);
    expectClosed({});

    // Stays set for the rest of the test, so this ending has to be the last. The client leaves by
    // itself when the voice channel cannot be entered; the count of 1 also shows that the endings
    // before sent no leave.
    voice.joinSucceeds = false;
    Join(data);
    EXPECT_EQ(Sent("LeaveFriendlyLobby").size(), 1);
    Receive("ResultLeaveFriendlyLobby", {Personal(u"Leaved"_s)});
    expectClosed({});
}
