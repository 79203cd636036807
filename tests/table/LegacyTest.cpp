/*
 * Plays the all-in-one table, which the legacyTable setting brings up for players of Classic and
 * Mask-of-Truth, and pins down where its timing and wording differ from the other tables. Events
 * go in through the fixture, the clock is moved by hand, and the results are read from seats,
 * board, timer, panels, sounds and sent messages. The table's own actions leave on a hub method of
 * their own, read by OwnActions, while a few still use the scenario's method, read by Actions.
 * FailureLog gathers the table's warnings, and LegacyGameTest uses it to show that a whole game,
 * played from each seat, handles nearly all named events without one.
 */
#include "session/Authorization.h"
#include "support/TableFixture.h"
#include "table/GameMapsCtr.h"
#include "table/TableLog.h"
#include "table/panels/SeatPicker.h"
#include "table/panels/chaos/ChaosTargetsPanel.h"
#include "table/panels/end/EndGamePanel.h"
#include "ui/feedback/ErrorPanel.h"
#include "ui/feedback/ToastController.h"
#include "voice/VoiceManager.h"
#include "wire/records/DayEvents.h"
#include "wire/records/Rewards.h"
#include "wire/records/Social.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Pose = ClassicPlayerCtr::Pose;

namespace {

/// Counts what the table could not handle.
class FailureLog
{
public:
    // Qt keeps one message handler for the whole process, so the former one is saved here and put
    // back by the destructor. One instance may live at a time: a second would save Handle as its
    // former handler, and Handle would then call itself.
    FailureLog() { s_previous = qInstallMessageHandler(&FailureLog::Handle); }
    ~FailureLog() { qInstallMessageHandler(s_previous); }

    // Static because the handler is a plain function without an object. The list therefore
    // outlives a test, and LegacyTest clears it in its constructor.
    static inline QStringList failures;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        // Counts warnings of the table's own logging category alone. Every message, counted or
        // not, still goes on to the former handler, so the test output loses nothing.
        if (type == QtWarningMsg && QLatin1StringView(context.category) == QLatin1StringView(lcTable().categoryName()))
            failures.append(text);
        s_previous(type, context, text);
    }

    static inline QtMessageHandler s_previous = nullptr;
};

/// A client at the all-in-one table, which the setting chooses for Classic and Mask-of-Truth.
class LegacyTest : public TableFixture
{
protected:
    LegacyTest()
    {
        // The setting must stand before a table is loaded, as it decides which table that will be.
        settings.legacyTable = true;
        game = SampleGame(9);
        FailureLog::failures.clear();
    }

    // This table's set-up events carry other items than those of the other tables. The rejoin
    // takes the list of players twice: the last item is the team, which a mafia player reads and a
    // citizen leaves alone.
    PlainEvent JoinEvent(JoinKind kind) const override
    {
        if (kind == JoinKind::Rejoin)
            return PlainEvent("ReconnectingData", game.gameId, game.roles, game.dieHardReport, game.players,
                              game.players);
        return PlainEvent("InitAllPlayers", game.PublicPlayers(), game.roles, game.gameId);
    }

    /// The table's own actions, which go on their own method.
    QStringList OwnActions() const
    {
        // Item 0 is the action's name, enciphered for the person; item 1, where present, is a list
        // enciphered for the room. The list is put in brackets, so a vote for P6 reads as
        // "FirstVotingToPlayer(P6)" and an action without a list stays a bare name.
        QStringList actions;
        for (const Message& request : Sent("VAZEvava")) {
            QString action = request.Personal(0);
            if (!request.Raw(1).isNull())
                action += u"(%1)"_s.arg(request.GameRoom<QStringList>(1).join(u','));
            actions.append(action);
        }
        return actions;
    }

    /// A list whose entries are each enciphered once more.
    QString Nested(const QStringList& entries) const
    {
        QStringList enciphered;
        for (const QString& entry : entries)
            enciphered.append(GameRoom(entry));
        // The result is one string holding a JSON list, so an event passes it as a single item.
        return Json::Write(enciphered);
    }

    // Null when there is no panel of that name or when it is no SeatPicker. Tests that go on to
    // use the picker assert on it first.
    SeatPicker* Picker(const QString& name) const { return dynamic_cast<SeatPicker*>(Table().panels.Find(name)); }

    // As a member it is built before the constructor's body runs and destroyed before the base
    // fixture, so it covers the test itself but not the teardown of the client.
    FailureLog log;
};

TEST_F(LegacyTest, OnlyTheSettingBringsTheTableAndOnlyForClassicAndMaskOfTruth)
{
    // The last row has to be one that brings up this table, because the count of event names after
    // the loop reads the table that row has left behind.
    const struct
    {
        bool isOn;
        Enums::GameScenarioEnum scenario;
        QString actionMethod;
    } cases[] = {{false, Enums::GameScenarioEnum::Classic, u"ClassicDecWorks"_s},
                 {false, Enums::GameScenarioEnum::MaskOfTruth, u"MaskOfTruthDecWorks"_s},
                 {true, Enums::GameScenarioEnum::Ranger, u"RangerDecWorks"_s},
                 {true, Enums::GameScenarioEnum::MaskOfTruth, u"VAZEvava"_s},
                 {true, Enums::GameScenarioEnum::Classic, u"VAZEvava"_s}};
    for (const auto& [isOn, kind, actionMethod] : cases) {
        settings.legacyTable = isOn;
        scenario = kind;
        LoadTable(JoinKind::Player);
        EXPECT_EQ(Table().profile.ActionMethod(), actionMethod) << int(kind) << isOn;
        EXPECT_EQ(Table().events.Names().contains(u"ReconnectDataCompletion"_s), actionMethod == u"VAZEvava")
            << int(kind);
        EXPECT_EQ(Table().icons.IsShown(), actionMethod != u"VAZEvava") << "no phase of it lights an icon";
        EXPECT_EQ(Table().timer.Beats(), actionMethod == u"VAZEvava") << "its clock pulses its own way";
        EXPECT_EQ(Table().profile.pace.badgesEaseBothWays, actionMethod == u"VAZEvava") << "and its badges go theirs";
    }
    EXPECT_EQ(Table().events.Names().size(), 91);

    // It seats players only: one who watches or referees gets Classic's table.
    for (const JoinKind kind : {JoinKind::Spectator, JoinKind::Referee}) {
        LoadTable(kind);
        EXPECT_EQ(Table().profile.ActionMethod(), u"ClassicDecWorks"_s) << int(kind);
    }
}

TEST_F(LegacyTest, SeatsTheLocalPlayerFirstOnTheSmallestLayoutAndNumbersByIndex)
{
    // Six players are fewer than the smallest layout of nine, so three places stay free. The local
    // player takes the first place although he is third in the list, and the equal names show that
    // numbers are not looked up by name.
    game = SampleGame(6);
    for (Classes::GamePlayerData& player : game.players)
        player.Uname = u"Same"_s;
    SitAt(3);

    const Seating& seating = Table().seating;
    EXPECT_EQ(seating.SeatCount(), 9);
    EXPECT_EQ(seating.IndexOf(&Seat(3)), PlaceOfSeat(1, 9));
    EXPECT_EQ(Player(6).Tag(), u"P6"_s) << "names that repeat still get their own numbers";
    EXPECT_TRUE(Table().buttons[ButtonName::kOwnRole].IsShown());
    EXPECT_THAT(OwnActions(), IsEmpty()) << "the set-up's report was sent before SitAt forgot it";
}

TEST_F(LegacyTest, TheRoleCardsRevealSoundsOnceEach)
{
    SitAt(4);
    Press(ButtonName::kOwnRole);
    // The whole reveal fits into 12 s, so a sound played twice would show up in the list.
    clock.Advance(12s);
    EXPECT_THAT(sounds, ElementsAre("click_button", "Impact Aliens_05", "Sweep_02"));
}

TEST_F(LegacyTest, TheRoleButtonTakesTapsAndTheMenuComesOnceTheButtonHasFadedBackIn)
{
    game.Seat(4).Tag = account.Tag;
    Join(JoinKind::Player);
    Event("InitSelfPlayer", game.Seat(4));
    const TableButton& role = Table().buttons[ButtonName::kOwnRole];
    const TableButton& menu = Table().buttons[ButtonName::kMenu];
    // At 12 s the button is visible but still fading in and takes no taps. The menu is tied to the
    // end of that fade and arrives within the next 500 ms.
    clock.Advance(12s);
    EXPECT_TRUE(role.IsShown());
    EXPECT_FALSE(role.IsUsable()) << "it is still fading back in";
    EXPECT_FALSE(menu.IsShown());
    clock.Advance(500ms);
    EXPECT_TRUE(role.IsUsable());
    EXPECT_TRUE(menu.IsShown());
}

TEST_F(LegacyTest, TheMafiaWakeToShootOrOnlyToTalkAsTheirCallSays)
{
    SitAt(4);
    for (const auto& [mayShoot, line] : {std::pair(true, u"مافیا ها بیدار بشن و هدفشون رو انتخاب کنن"_s),
                                         std::pair(false, u"مافیا ها بیدار بشن... (فقط مشورت)"_s)}) {
        Event("WakeUpGodFather", mayShoot);
        // The board needs a moment after the call; the next test shows that its wait lies between
        // 400 and 600 ms.
        clock.Advance(600ms);
        EXPECT_EQ(BoardText(), line);
    }
}

TEST_F(LegacyTest, ACaseThatWaitsHoldsTheNextEvent)
{
    SitAt(4);
    Event("WakeUpGodFather", true);
    // Sent while the first event is still waiting. At 400 ms its line must not be on the board,
    // and at 600 ms it must be, so the second event is held back and not dropped.
    Event("GoingNight");
    clock.Advance(400ms);
    EXPECT_NE(BoardText(), u"همه چشم هارو ببندید! شب میشه"_s);
    clock.Advance(200ms);
    EXPECT_EQ(BoardText(), u"همه چشم هارو ببندید! شب میشه"_s);
}

TEST_F(LegacyTest, TheMafiasAimGoesWithTheirTurnAndNeverStaysIntoTheDay)
{
    SitAt(4);
    const Crosshair& cross = Table().cross;
    Event("GodFatherAimed", Tag(2), 5);
    clock.Advance(3s);
    ASSERT_TRUE(cross.IsShown());
    EXPECT_EQ(cross.Target(), &Seat(5)) << "the aim reads the shooter and the seat he aims at";
    Event("GFatherWorkDone");
    clock.Advance(2s);
    EXPECT_FALSE(cross.IsShown());

    // Here the mafia's turn gets no closing event, so the aim would stay up if the new day did not
    // clear it as well.
    Event("GodFatherAimed", Tag(2), 6);
    clock.Advance(3s);
    Event("GoingNextDay", 2, true);
    clock.Advance(2s);
    EXPECT_FALSE(cross.IsShown()) << "an aim that came late is gone at dawn";
}

TEST_F(LegacyTest, WithoutAMicrophoneTheOwnTurnButtonSaysSoAsAtTheOtherTables)
{
    platform.sound.microphone = false;
    SitAt(4);
    EXPECT_TRUE(Table().game.IsMicMissing()) << "which greys the button";
    EXPECT_EQ(Button(ButtonName::kTalk).Caption().Text(), u"بدون میکروفون"_s);

    platform.sound.microphone = true;
    // Sitting down again builds the state anew from the platform, so the button gets its usual
    // caption back.
    SitAt(4);
    EXPECT_FALSE(Table().game.IsMicMissing());
    EXPECT_EQ(Button(ButtonName::kTalk).Caption().Text(), u"نوبت شما"_s);
}

TEST_F(LegacyTest, ATalkHasItsFixedBarAndItsSkipGoesOutLaterOnItsOwnMethodWithoutAMicrophone)
{
    SitAt(4);
    // The event says 20, but the talk's bar is fixed at 16 s. Pulsing starts between 12.7 s and
    // 12.9 s, that is around four fifths of the bar, and at 12.9 s the fill is 1 - 12.9 / 16,
    // about 0.19.
    Event("TalkingTurn", Tag(4), "False", QList<Classes::AllowedChallenges>{}, "", 20);
    EXPECT_EQ(Player(4).CurrentPose(), Pose::Standing);
    EXPECT_EQ(BoardText(), u"نوبت صحبت کردن شماست"_s);
    EXPECT_FALSE(voice.IsMicOpen());
    EXPECT_EQ(Table().timer.Seconds(), 16) << "its seconds show as the other tables' do";
    clock.Advance(12700ms);
    EXPECT_FALSE(Table().timer.IsPulsing());
    clock.Advance(200ms);
    EXPECT_TRUE(Table().timer.IsPulsing());
    EXPECT_NEAR(Table().timer.Fill(), 1 - 12.9 / 16, 0.01);

    // The skip leaves between 500 and 600 ms after the press. The challenge request that comes
    // meanwhile is queued behind it, so the seat's mark and the sent action appear in the same
    // step.
    Press(ButtonName::kSkip);
    Event("RequestChallenge", Tag(6));
    clock.Advance(500ms);
    EXPECT_THAT(OwnActions(), IsEmpty());
    EXPECT_FALSE(Seat(6).HasRequestedChallenge()) << "an event waits for the skip to go out";
    clock.Advance(100ms);
    EXPECT_THAT(OwnActions(), ElementsAre("SkipMyTalkTurn"));
    EXPECT_TRUE(Seat(6).HasRequestedChallenge());
    EXPECT_THAT(Actions(), IsEmpty());
    EXPECT_FALSE(voice.IsMicOpen());
}

TEST_F(LegacyTest, ATurnThatRunsOutEndsOnceItsButtonsHaveFaded)
{
    SitAt(4);
    // The same 20 in both events gives a bar of 16 s for a talk and of 20 s for a challenge, so
    // each row names the bar it expects.
    const struct
    {
        PlainEvent turn;
        std::chrono::milliseconds bar;
    } cases[] = {{PlainEvent("TalkingTurn", Tag(6), "False", QList<Classes::AllowedChallenges>{}, "", 20), 16s},
                 {PlainEvent("ChallengeTurn", Tag(6), "False", 20), 20s}};
    for (const auto& [turn, bar] : cases) {
        Event(turn);
        Forget();
        // When the bar is empty the buttons still need half a second to fade. At 400 ms the
        // speaker must still stand without any thanks, and at 500 ms he sits and the announcer
        // speaks.
        clock.Advance(bar + 400ms);
        EXPECT_EQ(Player(6).CurrentPose(), Pose::Standing) << bar.count();
        EXPECT_THAT(clips, IsEmpty());
        clock.Advance(100ms);
        EXPECT_EQ(Player(6).CurrentPose(), Pose::Sitting);
        EXPECT_THAT(clips, ElementsAre("Announcer/ThankYou/Next"));
    }
}

TEST_F(LegacyTest, OnlyAListenerWithChallengesLeftSeesTheChallengeButtonAndItsRequestGoesOnTheTablesMethod)
{
    // One challenge is left in the whole game. This count is separate from the AvailableChallenges
    // that a turn offers, and the test plays the two against each other.
    game.Seat(4).Champion.UsageChallenge = 1;
    SitAt(4);
    using Allowed = QList<Classes::AllowedChallenges>;
    // The button needs an entry for the local player's own tag with a number above zero: an empty
    // list, another player's entry and an own entry of 0 all leave it hidden.
    const struct
    {
        Allowed challengers;
        bool isShown;
    } cases[] = {{{}, false},
                 {{{.UserTag = Tag(5), .AvailableChallenges = 2}}, false},
                 {{{.UserTag = Tag(4), .AvailableChallenges = 0}}, false},
                 {{{.UserTag = Tag(4), .AvailableChallenges = 3}}, true}};
    for (const auto& [challengers, isShown] : cases) {
        Event("TalkingTurn", Tag(6), "False", challengers, "", 20);
        EXPECT_EQ(Button(ButtonName::kChallenge).IsShown(), isShown) << challengers.size();
        EXPECT_TRUE(Button(ButtonName::kReactions).IsShown());
    }
    EXPECT_EQ(Button(ButtonName::kChallenge).Count(), "1") << "it counts the game's challenges, not the turn's";

    Press(ButtonName::kChallenge);
    // The second tap must add no second request to the list.
    Press(ButtonName::kChallenge);
    EXPECT_THAT(OwnActions(), ElementsAre("ChallengeRequest"));
    EXPECT_FALSE(Button(ButtonName::kReactions).IsUsable()) << "the request cools the reactions down";

    // The talker accepts on the requester's seat, on the scenario's method.
    Event("AcceptedChallenge", Tag(4));
    // Being accepted uses up the game's one challenge, 1 - 1 = 0, which is what makes the later
    // request fail.
    EXPECT_EQ(Player(4).PlayerData().Champion.UsageChallenge, 0);
    Event("TalkingTurn", Tag(4), "False", Allowed{}, "", 20);
    Event("RequestChallenge", Tag(7));
    Seat(7).AcceptChallenge();
    EXPECT_THAT(Actions(), ElementsAre("AcceptChallenge(P7)"));

    // With the game's challenges spent, a request that the turn still offers is refused here.
    Forget();
    Event("TalkingTurn", Tag(6), "False", Allowed{{.UserTag = Tag(4), .AvailableChallenges = 1}}, "", 20);
    // Gives the buttons time to become usable again, so the press below is refused for the spent
    // challenges and not for a cooling button.
    clock.Advance(5s);
    Press(ButtonName::kChallenge);
    EXPECT_EQ(services.toasts.LastType(), ToastController::Type::LowLevelError);
    EXPECT_EQ(services.toasts.LastMessage().Text(), u"به سقف درخواست چالش رسیدی!"_s);
    EXPECT_THAT(OwnActions(), IsEmpty());
}

TEST_F(LegacyTest, ASpentReactionChargeIsRefusedByAnErrorToast)
{
    SitAt(4);
    Event("SendReActionResult", "ChargeLow");
    EXPECT_TRUE(services.toasts.IsShowing());
    EXPECT_EQ(services.toasts.LastType(), ToastController::Type::LowLevelError);
    EXPECT_EQ(services.toasts.LastMessage().Text(), u"شارژ ری اکشن کافی نیست!"_s);
}

// Day number and time together choose the wording: night 0 is the introduction night, while night
// 2 and day 3 are counted out. The rejoin needs both events, the data first and then its
// completion, which carries the time and the day.
TEST_F(LegacyTest, ARejoinNamesTheDayOrNightItLandsIn)
{
    const struct
    {
        const char* time;
        int day;
        QString status;
    } cases[] = {{"Night", 0, u"شب معارفه"_s}, {"Night", 2, u"شب دوم"_s}, {"Day", 3, u"روز سوم"_s}};
    for (const auto& [time, day, status] : cases) {
        SitAt(4);
        Event("ReconnectingData", game.gameId, game.roles, game.dieHardReport, game.players, game.players);
        Event("ReconnectDataCompletion", "", time, day);
        EXPECT_EQ(Table().lights.Status(), status) << day;
        EXPECT_EQ(Table().lights.IsNight(), QLatin1StringView(time) == "Night") << day;
    }

    // One who comes back finds his role named at once.
    game.Seat(4).Tag = account.Tag;
    Join(JoinKind::Rejoin);
    Event("ReconnectDataCompletion", "", "Day", 3);
    EXPECT_TRUE(Table().buttons[ButtonName::kOwnRole].IsUsable());
    EXPECT_TRUE(Table().buttons[ButtonName::kOwnRole].ComesAtOnce());
}

TEST_F(LegacyTest, ARejoinRestoresTheDieHardsReportAndOnlyAMafiaPlayerReadsHisTeam)
{
    SitAt(4);
    game.dieHardReport = {game.roles[2]};
    // The last item cannot be read as a list. Seat 4 is a citizen, so the table must finish the
    // set-up without looking at it.
    Event("ReconnectingData", game.gameId, game.roles, game.dieHardReport, game.players, "not a list");
    EXPECT_THAT(OwnActions(), ElementsAre("ReconnectSetupFinish")) << "a citizen leaves the team's item alone";
    EXPECT_EQ(Table().game.deathReport.value<QList<Classes::Roles>>(), game.dieHardReport);
    EXPECT_EQ(voice.joins, 0) << "nor does it join the voice channel, which this table leaves alone";

    SitAt(2);
    // Seat 2 is mafia and reads the list. It names 2 and 3 but leaves out 1, so the mark on player
    // 1 must go: the list replaces the known team and is not added to it.
    const QList<Classes::GamePlayerData> team{game.Seat(2), game.Seat(3)};
    Event("ReconnectingData", game.gameId, game.roles, game.dieHardReport, game.players, team);
    EXPECT_THAT(OwnActions(), ElementsAre("ReconnectSetupFinish"));
    EXPECT_TRUE(Player(3).IsTeammate());
    EXPECT_FALSE(Player(1).IsTeammate()) << "the rejoin's team stands in for the one told before";
}

// The introduction night ends in day 1, and the following night is night 1 too. The midday sleep
// has its own words and must not move the count, so the status after it is the first day again.
TEST_F(LegacyTest, ANewGamesCountStartsAtTheFirstDaySoItsFirstNightIsTheFirst)
{
    SitAt(4);
    Event("IntroductionNight");
    clock.Advance(12s);
    Event("IntroductionNightEnd");
    clock.Advance(3s);
    ASSERT_EQ(Table().lights.Status(), u"روز اول"_s);
    const struct
    {
        PlainEvent event;
        QString status;
    } cases[] = {{PlainEvent("GoingHalfDaySleep"), u"خواب نیم روزی"_s},
                 {PlainEvent("EndHalfDaySleep"), u"روز اول"_s},
                 {PlainEvent("GoingNight"), u"شب اول"_s}};
    for (const auto& [event, status] : cases) {
        Event(event);
        clock.Advance(8s);
        EXPECT_EQ(Table().lights.Status(), status);
    }
}

TEST_F(LegacyTest, TheDayBreaksInTheTablesOwnWordsAndThreeSecondsLaterTheLightsComeUp)
{
    SitAt(4);
    Event("GoingNextDay", 2, true);
    // The countdown line stands on the board from the first moment, while the lights wait for
    // exactly 3 s: nothing at 2.9 s, the second day and the next line at 3.0 s.
    EXPECT_EQ(BoardText(), u"سه ، دو ، یک ، روز میشه و..."_s);
    clock.Advance(2900ms);
    EXPECT_NE(Table().lights.Status(), u"روز دوم"_s);
    clock.Advance(100ms);
    EXPECT_EQ(Table().lights.Status(), u"روز دوم"_s);
    EXPECT_EQ(BoardText(), u"شنونده وقایع شب گذشته هستیم..."_s);
}

TEST_F(LegacyTest, TheMayorsBarStopsAtHisThanks)
{
    SitAt(7);
    Event("WakingUpMayor", Tag(7), "False", QList<int>{3, 5});
    clock.Advance(5s);
    ASSERT_TRUE(Table().timer.IsRunning());
    Event("MayorWorkDone");
    EXPECT_EQ(BoardText(), u"متشکرم"_s);
    // The steps add up, so the checks fall 0.1 s, 10.1 s and 15.1 s after the thanks. They would
    // catch a bar that starts again or begins to pulse when the cut turn would have run its
    // course.
    for (const std::chrono::milliseconds step : {100ms, 10000ms, 5000ms}) {
        clock.Advance(step);
        EXPECT_FALSE(Table().timer.IsRunning()) << step.count();
        EXPECT_FALSE(Table().timer.IsPulsing()) << step.count();
    }
    EXPECT_FALSE(Picker(u"mayor"_s)->IsOpen());
    EXPECT_FALSE(Seat(7).IsLit());
}

TEST_F(LegacyTest, AVoteLeavesHalfASecondAfterTheTapEvenWhenTheTurnEndsFirst)
{
    SitAt(4);
    Event("FirstVotingFor", Tag(6), false, false);
    // The vote button comes only after the announcement, and 8 s is enough for it to be usable.
    clock.Advance(8s);
    ASSERT_TRUE(Table().workerButtons[ButtonName::kVote].IsUsable());
    Press(ButtonName::kVote);
    // The count arrives right after the tap and takes the button away at once. The vote already
    // tapped must still go out 500 ms later, or the player would lose it.
    Event("CountingFirstVote", "Defend", 1, Tag(6));
    EXPECT_THAT(OwnActions(), IsEmpty());
    EXPECT_FALSE(Table().workerButtons[ButtonName::kVote].IsShown());
    clock.Advance(500ms);
    EXPECT_THAT(OwnActions(), ElementsAre("FirstVotingToPlayer(P6)"));

    Forget();
    Event("FirstVotingFor", Tag(7), false, false);
    clock.Advance(8s);
    // This time nothing was tapped, so the count removes the button and no vote may follow.
    Event("CountingFirstVote", "Defend", 1, Tag(7));
    EXPECT_FALSE(Table().workerButtons[ButtonName::kVote].IsShown()) << "a turn cut short takes its button away";
    EXPECT_THAT(OwnActions(), IsEmpty());

    Event("FirstVotingFor", Tag(4), false, false);
    clock.Advance(8s);
    EXPECT_FALSE(Table().workerButtons[ButtonName::kVote].IsShown()) << "nobody votes against himself";
}

TEST_F(LegacyTest, AnExecutionCutShortStillTakesTheDeadAwayAndGivesTheOwnDeathView)
{
    SitAt(4);
    Event("CountingSecondVoteInDay", "Disconnected", 5, Tag(4), 0);
    clock.Advance(100ms);
    // Comes 100 ms after the verdict and cuts the execution before its show can finish. Player 4
    // must be dead all the same, and as he is the local player his own death view must come up
    // too.
    Event("GoingNight");
    EXPECT_FALSE(Player(4).IsAlive());
    EXPECT_TRUE(Player(4).IsShownDead());
    EXPECT_TRUE(Table().deathView.IsGrey() || Table().deathView.IsPopupShown());

    Event("ANE.Deads", 2, QStringList{Tag(6), Tag(7)});
    clock.Advance(1s);
    // The same rule for the morning's list of dead: the new day cuts it after 1 s, and both
    // players named must already be shown as dead.
    Event("GoingNextDay", 2, false);
    EXPECT_TRUE(Player(6).IsShownDead() && Player(7).IsShownDead());
}

TEST_F(LegacyTest, TheTownsVerdictStandsASecondShorterThanACardsPenaltyBeforeTheSpell)
{
    SitAt(4);
    const struct
    {
        PlainEvent death;
        QString board;
        // How long the board's sentence stands before the spell's first sound.
        std::chrono::milliseconds reading;
    } cases[] = {{PlainEvent("CountingSecondVoteInDay", "Disconnected", 5, Tag(6), 0), u"شماره 6 اعدام شد"_s, 2500ms},
                 {PlainEvent("SelectedLie13", Tag(7), "x"), u"شماره 7 اعدام شد"_s, 3500ms}};
    for (const auto& [death, board, reading] : cases) {
        Forget();
        Event(death);
        // Finds the moment the sentence appears, to within 10 ms, and gives up after 1000 steps,
        // or 10 s. The lead-in differs between the two events, so a fixed wait would not do.
        for (int step = 0; step < 1000 && BoardText() != board; ++step)
            clock.Advance(10ms);
        ASSERT_EQ(BoardText(), board);
        // Brackets the sound: it must be absent 30 ms before the expected time and present 20 ms
        // after it. The margin has to be wider than the 10 ms step of the search above.
        clock.Advance(reading - 30ms);
        EXPECT_THAT(sounds, testing::Not(testing::Contains("DeadSpellPartOne"))) << board.toStdString();
        clock.Advance(50ms);
        EXPECT_THAT(sounds, testing::Contains("DeadSpellPartOne")) << board.toStdString();
    }
}

TEST_F(LegacyTest, TheMayorPicksAmongTheDefendersItemThreeGivesBySeat)
{
    SitAt(7);
    // The third item holds seat numbers, so the picker offers seats 3 and 5. Picking 5 and
    // confirming sends the player's tag, P5, and it goes by the scenario's method.
    Event("WakingUpMayor", Tag(7), "False", QList<int>{3, 5});
    clock.Advance(5s);
    SeatPicker* picker = Picker(u"mayor"_s);
    ASSERT_TRUE(picker && picker->IsOpen());
    picker->PickSeat(5);
    picker->Press(PickerButton::kConfirm);
    clock.Advance(1s);
    EXPECT_THAT(Actions(), ElementsAre("EventMayorWantKickPlayer(P5)"));
}

TEST_F(LegacyTest, ARoleChoosesOnceItsCallIsHeardAndItsBarIsTheClientsOwn)
{
    SitAt(5);
    Event("WakeUpDetective", Tag(5), QList<int>{1, 2});
    SeatPicker* picker = Picker(u"legacyDetective"_s);
    ASSERT_TRUE(picker);
    EXPECT_FALSE(picker->IsOpen()) << "not while the call is heard";
    auto opened = 0ms;
    // Measures how long the call keeps the picker shut. The limit of 3 s ends the loop if it stays
    // shut, and the assertion after it then reports that.
    for (; !picker->IsOpen() && opened < 3s; opened += 100ms)
        clock.Advance(100ms);
    ASSERT_TRUE(picker->IsOpen());
    EXPECT_GT(opened, 100ms);
    EXPECT_TRUE(Seat(5).IsLit());
    EXPECT_EQ(BoardText(), u"کارآگاه بیدار بشه و استعلام یک نفر رو بگیره"_s);
    clock.Advance(2s);
    EXPECT_EQ(BoardText(), u"در انتظار استعلام گرفتن شما..."_s);
    EXPECT_TRUE(Table().timer.IsRunning());

    // With the 2 s above, 19 s have passed since the picker opened, which is the holder's whole
    // bar: the picker closes and the light goes out.
    clock.Advance(17s);
    EXPECT_FALSE(picker->IsOpen()) << "the holder's bar is 19 seconds";
    EXPECT_FALSE(Seat(5).IsLit());
    EXPECT_EQ(BoardText(), u"در انتظار استعلام گرفتن شما..."_s) << "the board stays";

    // A dead holder seems to play on; the others wait longer.
    for (const int seat : {4, 5}) {
        game = SampleGame(9);
        SitAt(seat);
        Player(5).SetDead(true);
        Event("WakeUpDetective", Tag(5), QList<int>{1, 2});
        clock.Advance(5s);
        EXPECT_FALSE(Picker(u"legacyDetective"_s)->IsOpen()) << seat;
        EXPECT_EQ(services.toasts.LastMessage().Text() == u"طبیعی جلوه بدیم، مثلا زنده ای :)"_s, seat == 5);
        // Now 25 s have passed since the call. The holder's 19 s are over, while the 30 s of the
        // others are still running.
        clock.Advance(20s);
        EXPECT_EQ(Table().timer.IsRunning(), seat == 4) << "the others' bar is 30 seconds";
    }
}

TEST_F(LegacyTest, TheMorningSaysWhatTheDieHardAskedAndWhatHeFound)
{
    SitAt(4);
    const QList<Classes::Roles> out{game.roles[2], game.roles[3]};
    // The three outcomes: no inquiry, an inquiry with nobody out yet, and one with two roles to
    // read. The report panel opens for the last alone.
    const struct
    {
        PlainEvent event;
        QString board;
        bool showsReport;
    } cases[] = {{PlainEvent("ANE.DieHardWork", "False"), u"جان سخت استعلام نگرفت"_s, false},
                 {PlainEvent("ANE.DieHardWork", "True", 0, QList<Classes::Roles>{}), u"کسی خارج نشده"_s, false},
                 {PlainEvent("ANE.DieHardWork", "True", 2, out), u"جان سخت استعلام گرفت"_s, true}};
    for (const auto& [event, board, showsReport] : cases) {
        Event(event);
        clock.Advance(2s);
        EXPECT_EQ(BoardText(), board);
        EXPECT_EQ(Table().panels.Find(PanelName::kDeathReport)->IsOpen(), showsReport) << board.toStdString();
    }
    Event("GoingNextDay", 2, false);
    EXPECT_FALSE(Table().panels.Find(PanelName::kDeathReport)->IsOpen()) << "the next turn cuts the reading short";
}

TEST_F(LegacyTest, TheDetectiveHearsHisAnswerInWholeWords)
{
    SitAt(5);
    const struct
    {
        const char* answer;
        QString toast;
        ToastController::Type type;
    } cases[] = {{"Positive", u"استعلام بازیکن شماره 1 مثبت است"_s, ToastController::Type::Successful},
                 {"Negative", u"استعلام بازیکن شماره 1 منفی است"_s, ToastController::Type::LowLevelError}};
    // An event with "False" ends after that item, so it must be handled without reading a seat or
    // an answer.
    Event("DetectiveWorkDone", "False");
    EXPECT_FALSE(services.toasts.IsShowing()) << "an inquiry that was not made has no answer";
    for (const auto& [answer, toast, type] : cases) {
        Event("DetectiveWorkDone", "True", Tag(5), 1, answer);
        EXPECT_EQ(services.toasts.LastMessage().Text(), toast);
        EXPECT_EQ(services.toasts.LastType(), type);
    }
}

TEST_F(LegacyTest, TheProfessionalsShotEndsHisTurnAndStillHitsWhereHeAimed)
{
    SitAt(6);
    Event("WakeUpProfessional", Tag(6), QList<int>{1, 2});
    clock.Advance(3s);
    SeatPicker* picker = Picker(u"legacyProfessional"_s);
    ASSERT_TRUE(picker && picker->IsOpen());
    // Picking a seat is enough to put the crosshair on it, before the server has confirmed the
    // shot.
    picker->PickSeat(2);
    clock.Advance(2s);
    ASSERT_TRUE(Table().cross.IsShown());

    // Does two things at once: it closes the picker as the end of the turn, and it lets the shot
    // land. Clearing the crosshair along with the picker would leave the shot without its target.
    Event("ProfessionalWorkDone", Tag(6), 2);
    EXPECT_FALSE(picker->IsOpen());
    clock.Advance(2s);
    EXPECT_TRUE(Table().cross.IsHit());
    EXPECT_EQ(Table().cross.Target(), &Seat(2)) << "the turn's end takes no crosshair that a shot is using";
}

TEST_F(LegacyTest, OutsideTextStaysTextAndChaosRowsComeFromTheEvent)
{
    SitAt(4);
    // The text after the tag comes from another player. It has to reach the toast letter for
    // letter, not as markup.
    Event("SelectedLie13", Tag(6), "<color=red>x</color><b>");
    EXPECT_THAT(services.toasts.LastMessage().Text().toStdString(), testing::HasSubstr("<color=red>x</color><b>"));

    Event("ChaosSelect", QList<int>{1, 4, 6}, QStringList{Tag(1), Tag(4), Tag(6)});
    clock.Advance(1s);
    auto* targets = dynamic_cast<ChaosTargetsPanel*>(Table().panels.Find(u"chaosBoard"_s));
    ASSERT_TRUE(targets);
    EXPECT_THAT(targets->Choosers(), ElementsAre(1, 4, 6));
    Event("SelectedChaosTarget", Tag(1), Tag(6));
    clock.Advance(2s);
    // Index 0 belongs to the first chooser, player 1. The event names his target by the tag P6,
    // which has to be turned into seat 6.
    EXPECT_EQ(targets->Targets().value(0), 6) << "the picked player's seat, not 0";
}

TEST_F(LegacyTest, AChaosPickRunsOnTheTablesBarWhichTheOnlookersWatchLonger)
{
    // Seat 4 is among the three choosers and gets the picker; seat 2 is not and sees the bar
    // alone.
    for (const int seat : {4, 2}) {
        game = SampleGame(9);
        SitAt(seat);
        Event("ChaosSelect", QList<int>{1, 4, 6}, QStringList{Tag(1), Tag(4), Tag(6)});
        clock.Advance(500ms);
        SeatPicker* picker = Picker(u"chaos"_s);
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->IsOpen(), seat == 4);
        EXPECT_EQ(BoardText(), u"مرحله انتخاب شهروند"_s);
        // The checks fall at 14.4 s, 14.6 s and 19.6 s after the event. The bars start about half
        // a second after it, so the 14 s bar ends between the first two and the 19 s bar before
        // the third.
        clock.Advance(13900ms);
        EXPECT_TRUE(Table().timer.IsRunning()) << seat;
        clock.Advance(200ms);
        EXPECT_FALSE(picker->IsOpen());
        EXPECT_EQ(Table().timer.IsRunning(), seat == 2) << "the one who picks has 14 seconds, the others 19";
        clock.Advance(5s);
        EXPECT_FALSE(Table().timer.IsRunning());
    }
}

/// One whole game, with the local player at `seat`, that names every one of the table's events.
class LegacyGameTest : public LegacyTest, public testing::WithParamInterface<int>
{
protected:
    LegacyGameTest()
    {
        // What the table was sent, whoever sent it.
        QObject::connect(&hub, &HubChannel::message, &hub, [this](const QString& target, const QJsonArray& arguments) {
            // Messages for other methods, empty ones and those that arrive while the client is not
            // at a table are left out, since there are no event names to compare them with.
            if (target != u"GameMapsCtr" || arguments.isEmpty() || !SceneAs<GameMapsCtr>())
                return;
            // Names arrive enciphered, so they are not read but compared: each known name is
            // enciphered in the same way and matched. This relies on equal names giving equal
            // text.
            for (const QString& name : Table().events.Names()) {
                if (arguments[0].toString() == GameRoom(name))
                    fed.append(name);
            }
        });
    }

    // Names in the order they came, with repeats; the test sorts them and drops the repeats before
    // it compares.
    QStringList fed;

    template <typename... Items>
    void Feed(std::chrono::milliseconds after, const char* name, const Items&... items)
    {
        // The wait follows the event, so that it can play out before the next one comes. Waits
        // that are too short would test how events cut each other instead of the events
        // themselves.
        Event(name, items...);
        clock.Advance(after);
    }

    void Play(int seat)
    {
        const QStringList everybody = [this] {
            QStringList tags;
            for (const Classes::GamePlayerData& player : std::as_const(game.players))
                tags.append(player.Tag);
            return tags;
        }();
        // The seat under test is the one offered challenges, so that this branch is run for each
        // role.
        const QList<Classes::AllowedChallenges> challengers{{.UserTag = Tag(seat), .AvailableChallenges = 2}};
        const QList<Classes::DeathLottery> lottery{{.PlayerTag = Tag(4)}, {.PlayerTag = Tag(5)}};

        Feed(1s, "RefreshData", game.players, game.gameId, 1);
        Feed(1s, "PlayerDisconnected", Tag(9));
        Feed(1s, "PlayerReconnected", Tag(9));
        Feed(1s, "SendReActionResult", "ReceiveReaction", QStringList{Tag(2), u"Sitting Like"_s});
        Feed(1s, "ReportPlayerResult", "Submitted");
        // Sent by hand because its second item is enciphered for the person, not for the room as
        // the name is.
        Receive("GameMapsCtr", {GameRoom(u"ShowOtherUserInfo"_s), Personal(Classes::OtherUserInfo{.Tag = Tag(2)})});

        Feed(12s, "IntroductionNight");
        Feed(6s, "IntroductionNight/GodFatherHandUp");
        Feed(6s, "IntroductionNight/DrLecterHandUp");
        Feed(3s, "IntroductionNightEnd");
        Feed(10s, "IntroductionGoingDay", QList<int>{1, 9});

        Feed(5s, "TalkingTurn", Tag(1), "False", challengers, "", 20);
        Feed(1s, "RequestChallenge", Tag(2));
        Feed(1s, "AcceptedChallenge", Tag(2));
        Feed(21s, "ChallengeTurn", Tag(2), "False", 20);
        Feed(2s, "SkippedTalkingTurn", Tag(3), "False", "True");
        Feed(3s, "GoingFirstVoting");
        Feed(12s, "FirstVotingFor", Tag(4), false, false);
        Feed(1s, "FirstVotingPlayerVoted", Tag(5));
        Feed(4s, "CountingFirstVote", "Defend", 3, Tag(4));
        Feed(14s, "DefenseTurn", Tag(4), "False", "", 20);
        Feed(2s, "SkippedDefenseTurn", Tag(4), "True", "False");
        Feed(2s, "NobodyInDefense");
        Feed(10s, "SecondVotingInDay", Tag(4));
        Feed(1s, "SecondVotingPlayerVoted", Tag(5));
        Feed(4s, "CountingSecondVoteInDay", "ReadyToGoingNight", 2, Tag(4), 0);

        Feed(8s, "WakingUpMayor", Tag(7), "False", QList<int>{4});
        Feed(3s, "MayorSelectedExitVote", 4);
        Feed(3s, "MayorCanceledVoting");
        Feed(2s, "MayorWorkDone");
        Feed(5s, "GoingHalfDaySleep");
        Feed(12s, "SecondVotingInNight", Tag(4), everybody);
        Feed(3s, "EndHalfDaySleep");
        Feed(5s, "CountingSecondVoteInNight", QStringList{u"4,3"_s});

        Feed(12s, "CountingSecondVoteInDay", "SelectLastCard", 5, Tag(3), 5);
        // One player's last card, followed by each card in turn. The items after card name and tag
        // differ from card to card: a list of seats, a list of roles and seats, a list of
        // sentences, or nothing at all.
        Feed(14s, "SelectYourLastCard", Tag(3), 5);
        Feed(3s, "PlayerSelectedLastCard", Tag(3), 0, game.lastCards[3]);
        Feed(16s, "LastCardWorkInDay", Nested({u"GreenPath"_s, Tag(3), u"[1,2]"_s}));
        Feed(12s, "SelectedGreenPathTarget", Tag(3), Tag(5), 2);
        Feed(16s, "LastCardWorkInDay", Nested({u"BeautifulMind"_s, Tag(3), Json::Write(game.roles), u"[1,2]"_s}));
        Feed(12s, "BeautifulMindGuessed", Tag(3), Tag(1), u"GodFather"_s, "True");
        Feed(16s, "LastCardWorkInDay", Nested({u"Lie13"_s, Tag(3), u"[\"a\",\"b\"]"_s}));
        Feed(12s, "SelectedLie13", Tag(3), u"a"_s);
        Feed(16s, "LastCardWorkInDay", Nested({u"RedCarpet"_s, Tag(3), u"[1,2]"_s}));
        Feed(12s, "SelectedRedCarpetTarget", Tag(3), Tag(4), 2);
        Feed(12s, "LastCardWorkInDay", Nested({u"Insomnia"_s, Tag(3)}));
        Feed(12s, "PlayerNotChoseCardTarget", Tag(3));
        Feed(12s, "PlayerNotSelectCard", Tag(3));
        Feed(3s, "FirstVotingFor", Tag(5), true, false);

        Feed(2s, "GoingNextDay", 2, true);
        Feed(6s, "GoingNight");
        // The whole night: the mafia, then each role's call with its answer, then the morning's
        // report of inquiries and deaths. Calls and answers are paired so that a turn is closed
        // before the next role wakes.
        Feed(8s, "WakeUpGodFather", true);
        Feed(3s, "GodFatherTurn",
             Nested({u"True"_s, Tag(1), Json::Write(QStringList{Tag(1), Tag(2), Tag(3)}), u"[4,5,6,7]"_s}));
        Feed(3s, "GodFatherAimed", Tag(2), 5);
        Feed(9s, "GodFatherSelectedTarget", Tag(1), 5, "False", "SimpleMafia");
        Feed(8s, "GFatherWorkDone");
        Feed(5s, "WakeUpMafiaDoctor", Tag(2), QList<int>{1, 2});
        Feed(1s, "DrLecterSelectedTarget", Tag(1));
        Feed(2s, "DrLecterWorkDone");
        Feed(5s, "WakeUpCitizenDoctor", Tag(4), QList<int>{4, 5});
        Feed(1s, "CDrWorkDone", Tag(4), Tag(5));
        Feed(5s, "WakeUpDetective", Tag(5), QList<int>{1, 2});
        Feed(1s, "DetectiveWorkDone", "True", Tag(5), 1, "Positive");
        Feed(5s, "WakeUpDieHard", Tag(9), "2");
        Feed(1s, "DieHardWorkDone");
        Feed(5s, "WakeUpProfessional", Tag(6), QList<int>{1, 2});
        Feed(11s, "ProfessionalWorkDone", Tag(6), 2);
        Feed(4s, "ProfessionalDoNothing", "True");
        Feed(5s, "WakeUpPsychiatrist", Tag(8), QList<int>{1, 2}, "2");
        Feed(1s, "PsychiatristWorkDone", "True", Tag(8), Tag(1));
        Feed(12s, "ANE.DieHardWork", "True", 2, QList<Classes::Roles>{game.roles[2], game.roles[3]});
        Feed(12s, "ANE.PsychiatristWork", "True", Tag(1));
        Feed(20s, "ANE.Deads", 1, QStringList{Tag(6)});

        Feed(20s, "LastCardWorkInNight", Nested({u"FinalShot"_s, Tag(6), u"[1,2]"_s}));
        Feed(9s, "SelectedFinalShotTarget", Tag(6), 2);
        Feed(12s, "FinalShotPlayerDead", Tag(2));
        Feed(12s, "PlayerNotChoseFinalShotTarget", Tag(6));
        Feed(16s, "DeathLottery", lottery);
        Feed(2s, "EndTimeOfDeathCard");

        // The final three. The chooser events need both the seat numbers and the tags, which have
        // to name the same players.
        const QStringList chaos{Tag(1), Tag(4), Tag(5)};
        Feed(5s, "ChaosTalking", chaos);
        Feed(1s, "RequestedEndChaos", "False");
        Feed(1s, "RequestedEndChaos", "True");
        Feed(5s, "RetryChaosTalking", chaos);
        Feed(20s, "ChaosSelect", QList<int>{1, 4, 5}, chaos);
        Feed(1s, "SelectedChaosTarget", Tag(1), Tag(4));
        Feed(20s, "FinalSelectChaos", Tag(4), QList<int>{1, 4, 5});
        Feed(2s, "SelectedFinalChaosTarget", Tag(4), Tag(1));
        Feed(16s, "ChaosDeathLottery", lottery);
        Feed(2s, "EndTimeOfChaosDeathCard");
        Feed(1s, "LeaversKickedOut", QStringList{Tag(3)});
    }

    QList<Classes::CcGameRewards> Rewards(bool hasMafiaWon) const
    {
        QList<Classes::CcGameRewards> lines;
        for (const Classes::GamePlayerData& player : game.players) {
            // True when the player's side and the outcome agree. With the mafia as winner, a mafia
            // player gives true == true, a win, and a citizen false == true, a loss; with the
            // citizens as winner both turn round.
            const bool isWinner = (player.Side == u"Mafia") == hasMafiaWon;
            lines.append({.ReceiverTag = player.Tag,
                          .Type = isWinner ? Words::GameResult::Win : Words::GameResult::Lose,
                          .Trophy = 3,
                          .Xp = 20});
        }
        return lines;
    }
};

// One game for each seat. It checks three things: the right result on the last panel, no warning
// from the table on the way, and that the games name the table's events without a gap.
TEST_P(LegacyGameTest, EveryRoleReachesTheEndAndItsReward)
{
    const int seat = GetParam();
    SitAt(seat);
    // The rejoin's two events, as after a lost connection in the middle of the game.
    Event("InitMafiaPlayers", QList<Classes::GamePlayerData>{game.Seat(1), game.Seat(2), game.Seat(3)}, 7);
    Feed(1s, "ReconnectingData", game.gameId, game.roles, game.dieHardReport, game.players, game.players);
    Feed(1s, "ReconnectDataCompletion", "", "Day", 1);
    Play(seat);

    // Read before the end and used only in the failure message, since some seats die during the
    // game and then take other paths.
    const bool isDead = !Table().seating.Self()->IsAlive();
    Feed(8s, "EndGameAndShowRoles", "MafiaWinner", game.players);
    EXPECT_TRUE(Seat(9).RevealedRole() == u"DieHard");
    Feed(3s, "GameFinishRewards", Rewards(true));

    auto* end = dynamic_cast<EndGamePanel*>(Table().panels.Find(u"endGame"_s));
    ASSERT_TRUE(end && end->IsOpen());
    EXPECT_EQ(end->IsWinner(), game.Seat(seat).Side == u"Mafia");
    EXPECT_THAT(FailureLog::failures, IsEmpty()) << "seat " << seat << (isDead ? ", dead" : "");
    EXPECT_FALSE(voice.IsMicOpen());

    QStringList names = Table().events.Names();
    // A leaver's lone result, which comes to no one who stays to the end: see the next test.
    names.removeOne(u"SoloRewardAndFinish"_s);
    names.sort();
    // Only names the table knows are ever gathered, so the two lists can differ in one way: a
    // known event that Play does not send. A new event has to be added to Play or this fails.
    fed.removeDuplicates();
    fed.sort();
    EXPECT_EQ(fed, names) << "these games name every event";
}

// The upper end is not included, so this gives seats 1 to 9.
INSTANTIATE_TEST_SUITE_P(EachRole, LegacyGameTest, testing::Range(1, 10));

TEST_F(LegacyTest, ADeadPlayerLeavesOnTheTablesMethodAndGetsHisLoneResult)
{
    SitAt(4);
    Event("CountingSecondVoteInDay", "Disconnected", 5, Tag(4), 0);
    // Lets the execution and the death view play out, as leaving is possible for the dead alone.
    // The action then goes out 500 ms after the press and by the table's own method.
    clock.Advance(20s);
    Press(ButtonName::kExit);
    clock.Advance(400ms);
    EXPECT_THAT(OwnActions(), IsEmpty());
    clock.Advance(100ms);
    EXPECT_THAT(OwnActions(), ElementsAre("LeaveGameAfterDead"));
    EXPECT_TRUE(Table().deathView.IsGrey()) << "he leaves the table as grey as he saw it";
    EXPECT_FALSE(Table().deathView.IsPopupShown());

    // The line says Win on purpose: the panel must show a loss all the same, so the result cannot
    // come from this field.
    const QList<Classes::CcGameRewards> lines{{.ReceiverTag = account.Tag, .Type = Words::GameResult::Win}};
    Receive("GameMapsCtr", {GameRoom(u"SoloRewardAndFinish"_s), Personal(lines)});
    clock.Advance(3s);
    auto* end = dynamic_cast<EndGamePanel*>(Table().panels.Find(u"endGame"_s));
    ASSERT_TRUE(end && end->IsOpen());
    EXPECT_FALSE(end->IsWinner()) << "a lone result is always a loss";
    EXPECT_TRUE(Table().deathView.IsGrey());
}

// Runs both votes, the first and the second, through the same steps: the call makes the candidate
// stand, the end of the vote's time leaves him standing, and he sits down within 3 s of the count.
TEST_F(LegacyTest, AVotesCandidateStandsUntilTheCountSeatsHim)
{
    using Pose = ClassicPlayerCtr::Pose;
    SitAt(4);
    const struct
    {
        PlainEvent vote, count;
    } cases[] = {
        {PlainEvent("FirstVotingFor", Tag(6), false, false), PlainEvent("CountingFirstVote", "Defend", 2, Tag(6))},
        {PlainEvent("SecondVotingInDay", Tag(6)),
         PlainEvent("CountingSecondVoteInDay", "ReadyToGoingNight", 2, Tag(6), 0)}};
    for (const auto& [vote, count] : cases) {
        SCOPED_TRACE(vote.items.first().toStdString());
        Event(vote);
        clock.Advance(20s);
        EXPECT_FALSE(Table().timer.IsRunning()) << "the vote's turn is over";
        EXPECT_EQ(Player(6).CurrentPose(), Pose::Standing);

        Event(count);
        EXPECT_EQ(Player(6).CurrentPose(), Pose::Standing) << "not before his votes are read";
        clock.Advance(3s);
        EXPECT_EQ(Player(6).CurrentPose(), Pose::Sitting);
    }
}

TEST_F(LegacyTest, TheDieHardsAnswerLeavesHisSeatLitUntilTheLightsGoOut)
{
    SitAt(5);
    Event("WakeUpDieHard", Tag(5), "2");
    clock.Advance(3s);
    ASSERT_TRUE(Seat(5).IsLit());
    Event("DieHardWorkDone");
    EXPECT_FALSE(Picker(u"legacyDieHard"_s)->IsOpen());
    EXPECT_FALSE(Table().timer.IsRunning());
    EXPECT_TRUE(Seat(5).IsLit());
    // The next role's call is what puts out the light that the answer has left on.
    Event("WakeUpProfessional", Tag(7), QList<int>{1, 2});
    EXPECT_FALSE(Seat(5).IsLit());

    // Left to run out, his turn puts it out itself.
    Event("WakeUpDieHard", Tag(5), "1");
    clock.Advance(25s);
    EXPECT_FALSE(Seat(5).IsLit());
}

TEST_F(LegacyTest, TheDoctorsCallsLeaveTheMafiasMarksLitAndTheLaterCallsPutThemOut)
{
    SitAt(1);
    Event("InitMafiaPlayers", QList<Classes::GamePlayerData>{game.Seat(1), game.Seat(2), game.Seat(3)}, 7);
    const auto teamLit = [this] { return Seat(2).IsLit() && Seat(3).IsLit(); };
    // Lights the team's seats again for each half of the test. The assertion inside returns from
    // this lambda alone, so the test goes on after a failure here.
    const auto wakeTheTeam = [&] {
        Event("GodFatherTurn",
              Nested({u"True"_s, Tag(1), Json::Write(QStringList{Tag(1), Tag(2), Tag(3)}), u"[4,5,6,7]"_s}));
        clock.Advance(1s);
        ASSERT_TRUE(teamLit());
    };

    wakeTheTeam();
    // The team's marks survive this call but not the doctor's answer. In the second half they
    // survive the citizen doctor's call as well and go out at the detective's.
    Event("WakeUpMafiaDoctor", Tag(2), QList<int>{1, 2});
    clock.Advance(2s);
    EXPECT_TRUE(teamLit()) << "the mafia doctor's call";
    Event("DrLecterWorkDone");
    clock.Advance(2s);
    EXPECT_FALSE(Seat(2).IsLit() || Seat(3).IsLit()) << "the doctor's answer";

    wakeTheTeam();
    Event("WakeUpCitizenDoctor", Tag(7), QList<int>{1, 2});
    clock.Advance(2s);
    EXPECT_TRUE(teamLit()) << "the citizen doctor's call";
    Event("WakeUpDetective", Tag(8), QList<int>{1, 2});
    EXPECT_FALSE(Seat(2).IsLit() || Seat(3).IsLit()) << "the detective's call";
}

TEST_F(LegacyTest, ACardsWorkForgetsTheHalfDayVoteSoALaterRefusalSaysWhy)
{
    SitAt(4);
    const QString voted = u"شما قبلا رأی دادی و دیگه نمی تونی رأی بدی"_s;
    const QString defending = u"شما خودت توی دفاع هستی و نمی تونی رأی بدی"_s;
    // Starts a vote against player 6 in which only player 1 may take part, so the local player at
    // seat 4 is refused, and returns the toast that tells him why.
    const auto refusal = [&] {
        Event("SecondVotingInNight", Tag(6), QStringList{Tag(1)});
        clock.Advance(3s);
        return services.toasts.LastMessage().Text();
    };
    Event("SecondVotingInNight", Tag(5), QStringList{Tag(4)});
    clock.Advance(3s);
    Press(ButtonName::kVote);
    clock.Advance(500ms);
    ASSERT_THAT(OwnActions(), ElementsAre("SecondVotingToPlayerInNight(P5)"));
    EXPECT_EQ(refusal(), voted);

    // The card's event clears the memory of the vote cast above. The same refusal then falls to
    // its other reason, that the player is in the defence himself.
    Event("LastCardWorkInDay", Nested({u"Lie13"_s, Tag(7), Json::Write(QStringList{u"x"_s})}));
    EXPECT_EQ(refusal(), defending);
}

TEST_F(LegacyTest, ACutRevealStillLetsTheResultCome)
{
    SitAt(4);
    Event("EndGameAndShowRoles", "CitizenWinner", game.players);
    clock.Advance(1500ms);
    // Cuts the reveal of the roles after 1.5 s. The reveal is no longer there to lead on to the
    // result, so the rewards must open the end panel on their own.
    Event("GoingNight");
    Event("GameFinishRewards",
          QList<Classes::CcGameRewards>{{.ReceiverTag = account.Tag, .Type = Words::GameResult::Win}});
    clock.Advance(3s);
    auto* end = dynamic_cast<EndGamePanel*>(Table().panels.Find(u"endGame"_s));
    ASSERT_TRUE(end && end->IsOpen());
    EXPECT_TRUE(end->IsWinner());
}

TEST_F(LegacyTest, AnEndWhoseRolesDoNotReadStillNamesTheWinner)
{
    SitAt(4);
    // The winner's name stands apart from the list of roles, so a list that cannot be read must
    // not cost the announcement.
    Event("EndGameAndShowRoles", "CitizenWinner", "not a list");
    clock.Advance(1s);
    EXPECT_FALSE(clips.filter(u"Announcer/Winner/Citizen"_s).isEmpty()) << clips.join(u' ').toStdString();
}

TEST_F(LegacyTest, OnlyAPauseOfThreeSecondsOrMoreEndsInTheConnectionErrorPage)
{
    SitAt(4);
    // A resume with no pause before it, sent twice with 5 s between. Time measured from anything
    // but a real pause would pass the limit here and drop the connection.
    emit platform.suspendedChanged(false);
    clock.Advance(5s);
    emit platform.suspendedChanged(false);
    emit platform.suspendedChanged(true);
    clock.Advance(2900ms);
    emit platform.suspendedChanged(false);
    EXPECT_TRUE(services.connection.IsConnected()) << "a resume without a pause, and a short pause, change nothing";
    EXPECT_FALSE(services.errorPanel.IsActive());

    // Exactly 3 s must already count as too long, against the 2.9 s above that passed.
    emit platform.suspendedChanged(true);
    clock.Advance(3s);
    emit platform.suspendedChanged(false);
    EXPECT_FALSE(services.connection.IsConnected());
    EXPECT_TRUE(services.errorPanel.IsActive());
    EXPECT_EQ(services.errorPanel.Title(), u"قطع ارتباط خودکار"_s);
}

TEST_F(LegacyTest, AtFiveSeatsTheShooterMayButcherAndHisPickerClosesWithTheTurn)
{
    scenario = Enums::GameScenarioEnum::MaskOfTruth;
    game = SampleGame(5);
    SitAt(1);
    EXPECT_EQ(Table().seating.SeatCount(), 5);
    EXPECT_FALSE(Table().buttons[ButtonName::kDeathReport].IsShown()) << "no inquiry report at five seats";

    // After the nested list come two counts and the roles that may be guessed. The first count, 0,
    // takes the shot away and leaves one button; the two roles become the picker's two options.
    Event("GodFatherTurn", Nested({u"True"_s, Tag(1), Json::Write(QStringList{Tag(1)}), u"[2,3,4,5]"_s}), 0, 1,
          QList<Classes::Roles>{game.roles[3], game.roles[4]});
    clock.Advance(1s);
    SeatPicker* picker = Picker(u"legacyGodFatherMot"_s);
    ASSERT_TRUE(picker && picker->IsOpen());
    EXPECT_EQ(picker->property("buttons").toList().size(), 1) << "no shot left: the butchery alone";
    EXPECT_EQ(picker->property("options").toList().size(), 2);

    // The answer ends the turn while the picker is still open. It must close without sending a
    // choice of its own.
    Event("GodFatherSelectedTarget", Tag(1), 3, "True");
    EXPECT_FALSE(picker->IsOpen());
    EXPECT_THAT(Actions(), IsEmpty());
}

} // namespace
