/*
 * Brings a client to the table in each way there is to join, as player, rejoiner, spectator or
 * referee, and checks what the set-up leaves behind. A test first shapes the sample game, then
 * loads the table, then delivers the join event built from that game; changes made between the
 * last two steps reach the table through the event alone. The large parameterized test crosses the
 * four joins with three scenarios, and the smaller ones take up single rules: phase icons, seat
 * order, lobby types, failures, the dealt card and refreshes.
 */
#include "session/Authorization.h"
#include "support/TableFixture.h"
#include "ui/feedback/PanelSceneLoading.h"
#include "voice/VoiceManager.h"

using namespace ButtonName;
using enum Enums::GameScenarioEnum;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The lit icons by their initials, in the strip's order.
QString LitIcons(const PhaseIcons& icons)
{
    // A letter's index is cast to PhaseIcon, so the string has to keep the order of that
    // enumeration and hold one letter for each icon, or a lit icon would be reported under
    // another's initial.
    const QString initials = u"DTFNS"_s;
    QString lit;
    for (int icon = 0; icon < initials.size(); ++icon) {
        if (icons.IsLit(PhaseIcon(icon)))
            lit += initials[icon];
    }
    return lit;
}

// What one way of joining is expected to do. The rows of kJoins fill it by position, so a field
// that is moved or inserted here shifts the meaning of the four flags there.
struct JoinCase
{
    const char* name;
    JoinKind kind;
    QStringList actions;
    // Whether the light's status, the spectator count and the lit icon are set by the join itself.
    // A new player's join leaves all three empty.
    bool restoresPhase;
    bool joinsVoice;
    bool marksAbsentReferee;
    /// Those without a seat see the table at once; players wait for their role.
    bool isWatching;
};

class FourJoinsTest : public TableFixture,
                      public testing::WithParamInterface<std::tuple<Enums::GameScenarioEnum, JoinCase>>
{
};

// Runs once for each pair of scenario and join. Seats 2, 3 and 4 differ on purpose: 2 is dead and
// away, 3 is away, and 4 is away but is the local player's own seat unless he watches.
TEST_P(FourJoinsTest, EndsAtACompleteTable)
{
    scenario = std::get<0>(GetParam());
    const JoinCase& join = std::get<1>(GetParam());
    const bool isClassic = scenario == Classic;
    const bool isRanger = scenario == Ranger;
    // Seat 0 stands for no seat of one's own, which is what SelfPosition returns for a watcher
    // further down.
    game = isRanger ? SampleGame::Ranger(12, join.isWatching ? 0 : 4, account.Tag)
                    : SampleGame(12, join.isWatching ? 0 : 4, account.Tag);
    game.Seat(2).IsAlive = false;
    game.Seat(2).IsConnect = false;
    game.Seat(3).IsConnect = false;
    game.Seat(4).IsConnect = false;
    // Of the three referees the first is away and the second is a ghost. R1 is the one expected at
    // the table; the ghost must get no place.
    game.referees = {SampleGame::Referee(1), SampleGame::Referee(2), SampleGame::Referee(7)};
    game.referees[0].IsConnect = false;
    game.referees[1].IsGhost = true;
    // A referee in lobby type 2 stays in the lobby's voice channel, so type 1 is needed here for
    // his join to count as a voice join.
    game.lobbyType = join.kind == JoinKind::Referee ? 1 : 2;
    game.dayNumber = 3;
    game.spectators = u"5"_s;
    // The two numbers differ because scenarios number their states apart; both must light the
    // night icon.
    game.state = isClassic ? 27 : 21;
    game.timeOfDay = u"Night"_s;
    game.dieHardReport = {game.roles[2]};
    game.deathReport.CitizenDeads = 2;
    game.deathReport.MafiaDeads = 1;
    LoadTable(join.kind);
    // The id changes after the table has loaded, so the check of player.GameId() shows that the id
    // in the join event is the one that counts.
    game.gameId = u"game-2"_s;
    // Both are shut before the join, because joining the voice channel must not open them again.
    services.voice.ChangeSelfMicState(false);
    services.voice.ChangeSelfSpeakerState(false);

    Event(JoinEvent(join.kind));

    const TableContext& table = Table();
    EXPECT_EQ(table.profile.hubMethod, isClassic  ? "ClassicDecWorks"
                                       : isRanger ? "RangerDecWorks"
                                                  : "MaskOfTruthDecWorks");
    EXPECT_EQ(Actions(), join.actions);
    EXPECT_EQ(player.GameId(), "game-2");
    EXPECT_EQ(player.playerState(), Enums::PlayerState::InGame);
    EXPECT_EQ(table.game.DayNumber, 3);
    EXPECT_EQ(table.game.Roles, game.roles);
    EXPECT_EQ(table.game.LastCards, game.lastCards);
    // The same member holds a different type in each scenario: a list of roles in Classic, counts
    // for each side in Ranger. Asking a variant for the type it does not hold gives an empty
    // value, hence the 0 in the other cases.
    EXPECT_EQ(table.game.deathReport.value<QList<Classes::Roles>>().size(),
              isClassic && join.kind == JoinKind::Rejoin ? 1 : 0);
    // Only a rejoining player is told how many have left; the others learn it from the next status query.
    EXPECT_EQ(table.game.deathReport.value<Classes::SideDeathReport>().MafiaDeads,
              isRanger && join.kind == JoinKind::Rejoin ? 1 : 0);

    // The sample is asked for twelve players, but the Ranger table ends with ten and the
    // MaskOfTruth table with five.
    EXPECT_EQ(table.seating.AllPlayers().size(), isClassic ? 12 : isRanger ? 10 : 5);
    EXPECT_EQ(table.seating.SelfPosition(), join.isWatching ? 0 : 4);
    EXPECT_TRUE(Player(2).IsShownDead());
    // Seat 2 is dead and away at once; death wins, and the missing connection is not shown.
    EXPECT_FALSE(Player(2).IsShownDisconnected());
    EXPECT_TRUE(Player(3).IsShownDisconnected());
    // One's own seat is not marked as away even though the list says so, since he is plainly here.
    // To a watcher seat 4 is a stranger's and is marked.
    EXPECT_EQ(Player(4).IsShownDisconnected(), join.isWatching);
    ASSERT_TRUE(table.seating.FindReferee(u"R1"_s));
    EXPECT_EQ(table.seating.FindReferee(u"R1"_s)->IsShownDisconnected(), join.marksAbsentReferee);
    EXPECT_FALSE(table.seating.FindReferee(u"R2"_s));
    EXPECT_FALSE(table.seating.FindReferee(u"R7"_s));

    // Day number 3 with the time "Night" reads as the third night.
    EXPECT_EQ(table.lights.Status(), join.restoresPhase ? u"شب سوم"_s : QString());
    EXPECT_EQ(table.game.SpectatorText(), join.restoresPhase ? "5" : "");
    EXPECT_EQ(LitIcons(table.icons), join.restoresPhase ? "N" : "");
    // The only sound is the referee's list sliding in.
    EXPECT_EQ(sounds, join.kind == JoinKind::Referee ? QStringList{u"click_button"_s} : QStringList());

    EXPECT_EQ(voice.joins, join.joinsVoice ? 1 : 0);
    EXPECT_FALSE(voice.IsMicOpen());
    EXPECT_FALSE(voice.IsSpeakerOpen());

    // A player or rejoiner still waits for the event with his own role, so the loading page must
    // stay up for him.
    EXPECT_EQ(services.sceneLoading.IsActive(), !join.isWatching);
    EXPECT_EQ(Button(kExit).IsUsable(), join.isWatching);
    // One who only watches has his corner and the roles at once; a player's come after his card.
    EXPECT_EQ(table.game.TopRightPanel() && table.game.TopRightAtOnce(), join.isWatching);
    EXPECT_EQ(Button(kRoles).IsShown() && Button(kRoles).ComesAtOnce(), join.isWatching);
    EXPECT_EQ(Button(kRefereePause).IsUsable(), join.kind == JoinKind::Referee);
    EXPECT_THAT(ShownWorkerButtons(), IsEmpty());
}

const JoinCase kJoins[] = {
    {"Player", JoinKind::Player, {u"SceneLoaded"_s, u"SceneSetupFinish"_s}, false, false, false, false},
    {"Rejoin", JoinKind::Rejoin, {u"ReconnectingGame"_s, u"ReconnectSetupFinish"_s}, true, true, true, false},
    {"Spectator", JoinKind::Spectator, {u"SpectatorSceneLoaded"_s, u"GetCurrentGameState"_s}, true, true, false, true},
    {"Referee", JoinKind::Referee, {u"RefereeSceneLoaded"_s, u"GetCurrentGameState"_s}, true, true, true, true},
};

std::string JoinName(const testing::TestParamInfo<FourJoinsTest::ParamType>& info)
{
    // Test names have to be unique within one suite only, and each suite below fixes a single
    // scenario, so the join's name is enough.
    return std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Classic, FourJoinsTest, testing::Combine(testing::Values(Classic), testing::ValuesIn(kJoins)),
                         JoinName);
INSTANTIATE_TEST_SUITE_P(MaskOfTruth, FourJoinsTest,
                         testing::Combine(testing::Values(MaskOfTruth), testing::ValuesIn(kJoins)), JoinName);
INSTANTIATE_TEST_SUITE_P(Ranger, FourJoinsTest, testing::Combine(testing::Values(Ranger), testing::ValuesIn(kJoins)),
                         JoinName);

using JoinTest = TableFixture;

// Each row joins afresh as a spectator and compares light, status line and icons. An unknown state
// such as 99 falls back to the day icon in Classic.
TEST_F(JoinTest, RestoresLightAndIconsFromTheState)
{
    struct Case
    {
        int state;
        QString timeOfDay;
        QString status;
        const char* icons;
        Enums::GameScenarioEnum scenario = Classic;
    };
    // The light goes by the exact word "Day": the row with "day" in small letters therefore counts
    // as night and reads as the first night. Some states change the wording too: at night, state 5
    // names the introduction night and state 15 the midday sleep.
    const Case cases[] = {
        {-1, u"Day"_s, u"روز اول"_s, "D"},
        {1, u"Day"_s, u"روز اول"_s, "S"},
        {5, u"Day"_s, u"روز اول"_s, "N"},
        {5, u"Night"_s, u"شب معارفه"_s, "N"},
        {8, u"day"_s, u"شب اول"_s, "DT"},
        {15, u"Night"_s, u"خواب نیم روزی"_s, "DTF"},
        {16, u"Night"_s, u"شب اول"_s, "N"},
        {17, u"Day"_s, u"روز اول"_s, "DTF"},
        {24, u"Night"_s, u"شب اول"_s, "D"},
        {34, u"Day"_s, u"روز اول"_s, "DT"},
        {99, u"Day"_s, u"روز اول"_s, "D"},
        {0, u"Day"_s, u"روز اول"_s, "", MaskOfTruth},
        {1, u"Day"_s, u"روز اول"_s, "S", MaskOfTruth},
        {5, u"Night"_s, u"شب معارفه"_s, "DT", MaskOfTruth},
        {8, u"Day"_s, u"روز اول"_s, "DTF", MaskOfTruth},
        {14, u"Day"_s, u"روز اول"_s, "N", MaskOfTruth},
        {15, u"Night"_s, u"خواب نیم روزی"_s, "DTF", MaskOfTruth},
        {19, u"Day"_s, u"روز اول"_s, "D", MaskOfTruth},
        {22, u"Night"_s, u"شب اول"_s, "N", MaskOfTruth},
        {23, u"Day"_s, u"روز اول"_s, "D", MaskOfTruth},
        {29, u"Day"_s, u"روز اول"_s, "DT", MaskOfTruth},
        {30, u"Day"_s, u"روز اول"_s, "D", MaskOfTruth},
        {31, u"Day"_s, u"روز اول"_s, "", MaskOfTruth},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.state);
        scenario = test.scenario;
        game.state = test.state;
        game.timeOfDay = test.timeOfDay;
        Watch();

        EXPECT_EQ(Table().lights.IsNight(), test.timeOfDay != u"Day");
        EXPECT_EQ(Table().lights.Status(), test.status);
        EXPECT_EQ(LitIcons(Table().icons), test.icons);
    }
}

TEST_F(JoinTest, SeatsByNumberAndLeavesOutWhoeverHasNoSeat)
{
    game = SampleGame(12);
    // Three disturbances: the first and ninth entries change places, the new first one is listed
    // twice, and a thirteenth player is added. Seats must go by each player's number, not by his
    // index in the list.
    game.players.swapItemsAt(0, 8);
    game.players.insert(1, game.players.first());
    game.players.append(SampleGame(13).Seat(13));
    Watch();

    const Seating& seating = Table().seating;
    EXPECT_EQ(seating.SeatCount(), 12) << "the largest layout, when none fits";
    // The seats run downwards from the highest number: place 0 holds player 12 and place 1 holds
    // player 11.
    EXPECT_EQ(seating.Seats()[0]->Player()->Position(), 12);
    EXPECT_EQ(seating.Seats()[1]->Player()->Position(), 11);
    EXPECT_FALSE(seating.Find(u"P13"_s));
}

TEST_F(JoinTest, TheLobbyTypeDecidesOnRefereesAndTheirVoiceChannel)
{
    LoadTable(JoinKind::Player);
    // The event ends after its two numbers without a list of referees, and the set-up must still
    // run to its last action.
    Event("InitAllPlayers", game.players, game.roles, game.lastCards, game.gameId, 1, 1);
    EXPECT_EQ(Actions().last(), "SceneSetupFinish") << "a ranked game needs no list of referees";

    // An unknown lobby type is read by who joins: 7 becomes Friendly for a player, who then sees
    // the referees, and Ranked for a referee, who then joins the voice channel.
    game.lobbyType = 7;
    game.referees = {SampleGame::Referee(2)};
    SitAt(4);
    EXPECT_EQ(Table().game.lobbyType, Enums::LobbyType::Friendly);
    EXPECT_TRUE(Table().seating.FindReferee(u"R2"_s));

    game = SampleGame();
    game.lobbyType = 2;
    Officiate();
    EXPECT_EQ(voice.joins, 0) << "he stays in the lobby's channel";

    game = SampleGame();
    game.lobbyType = 7;
    Officiate();
    EXPECT_EQ(Table().game.lobbyType, Enums::LobbyType::Ranked);
    EXPECT_EQ(voice.joins, 1);
}

TEST_F(JoinTest, ASetUpThatCannotBeReadShowsTheErrorPage)
{
    LoadTable(JoinKind::Spectator);
    // Clears what the loading itself has sent, so that the empty list of actions below speaks for
    // the broken event alone.
    Forget();
    Event(PlainEvent("InitSpectator", game.players, game.roles, game.lastCards, game.gameId, 1, "0", "3,12", "Day",
                     game.referees));

    EXPECT_THAT(Actions(), IsEmpty());
    EXPECT_EQ(ErrorPageTitle(), u"خطای شبکه"_s);
    EXPECT_FALSE(services.sceneLoading.IsActive());
    EXPECT_FALSE(services.connection.IsConnected());
}

TEST_F(JoinTest, AFailedVoiceJoinDoesNotStopTheSetUp)
{
    LoadTable(JoinKind::Spectator);
    voice.joinSucceeds = false;
    Event(game.InitSpectator());

    EXPECT_EQ(Actions().last(), "GetCurrentGameState");
    EXPECT_FALSE(services.sceneLoading.IsActive());
}

// The card's times count from InitSelfPlayer: at 4 s it lies centred and face down, at 8 s face
// up, at 12.5 s it is gone and the corner panel, the roles button and the role's name have come.
TEST_F(JoinTest, TheDealtCardFliesAndThenTheControlsAppear)
{
    game = SampleGame(10, 5, account.Tag);
    LoadTable(JoinKind::Player);
    Event(game.InitAllPlayers());
    Forget();
    const OwnRoleCard& card = Table().roleCard;

    Event("InitSelfPlayer", game.Seat(5));
    EXPECT_FALSE(services.sceneLoading.IsActive());
    EXPECT_EQ(BoardText(), u"در حال تقسیم / کارت نقش"_s);
    EXPECT_EQ(Button(kChallenge).Count(), "2");

    clock.Advance(4s);
    EXPECT_TRUE(card.IsShown() && card.IsCentred() && !card.IsFaceUp());
    clock.Advance(4s);
    EXPECT_TRUE(card.IsFaceUp());
    EXPECT_EQ(card.Role(), "Detective");
    EXPECT_FALSE(Table().game.TopRightPanel());

    clock.Advance(4500ms);
    EXPECT_FALSE(card.IsShown());
    EXPECT_EQ(Button(kOwnRole).Caption().Text(), u"نقش شما : کارآگاه"_s);
    EXPECT_TRUE(Table().game.TopRightPanel() && !Table().game.TopRightAtOnce());
    EXPECT_TRUE(Button(kRoles).IsShown() && !Button(kRoles).ComesAtOnce());
    EXPECT_FALSE(Button(kExit).IsUsable());
    EXPECT_THAT(Actions(), IsEmpty());

    Forget();
    // The second press falls into the running reveal and must start nothing: each of the three
    // sounds is heard once, and the button is usable again 10.5 s after the first press.
    Press(kOwnRole);
    clock.Advance(1s);
    Press(kOwnRole);
    clock.Advance(9500ms);
    EXPECT_THAT(sounds, ElementsAre("click_button", "Impact Aliens_05", "Sweep_02"));
    EXPECT_TRUE(Button(kOwnRole).IsUsable());
}

TEST_F(JoinTest, AnUnknownRoleSkipsOnlyTheCard)
{
    // No card exists for this name, yet the loading page must close and the controls must come.
    // The tag in the name has to show up as plain text.
    game.Seat(5).Role = u"<b>Joker"_s;
    SitAt(5);
    Press(kOwnRole);
    clock.Advance(1s);

    EXPECT_FALSE(Table().roleCard.IsShown());
    EXPECT_FALSE(services.sceneLoading.IsActive());
    EXPECT_TRUE(Table().game.TopRightPanel());
    EXPECT_TRUE(Button(kOwnRole).IsUsable());
    EXPECT_EQ(Button(kOwnRole).Caption().Text(), u"نقش شما : <b>Joker"_s);
}

TEST_F(JoinTest, ARejoinEndsWithoutTheCardAndLetsTheDeadLeave)
{
    game = SampleGame(10, 5, account.Tag);
    game.Seat(5).IsAlive = false;
    LoadTable(JoinKind::Rejoin);
    Event(game.InitReconnectedPlayer());
    Forget();

    // A rejoiner gets his role by this event instead of InitSelfPlayer. It asks for the current
    // state, names the role without a reveal and, as seat 5 is dead, frees the exit.
    Event("ReconnectedCompletion", game.Seat(5));

    EXPECT_THAT(Actions(), ElementsAre("GetCurrentGameState"));
    EXPECT_FALSE(services.sceneLoading.IsActive());
    EXPECT_EQ(Button(kOwnRole).Caption().Text(), u"نقش شما : کارآگاه"_s);
    EXPECT_TRUE(Button(kOwnRole).ComesAtOnce()) << "the role is named at once, without a fade";
    EXPECT_TRUE(Button(kExit).IsUsable());
    clock.Advance(5s);
    EXPECT_FALSE(Table().roleCard.IsShown());
}

TEST_F(JoinTest, ARefreshKeepsWhatIsKnownOfTheTeam)
{
    SitAt(1);
    game.Seat(2).Uname = u"تازه"_s;
    game.Seat(6).IsAlive = false;
    // The public list replaces names and living states, while the teammate mark and role learnt
    // before have to survive it. The day is taken over from the event; the game id "game-9" is
    // not.
    Event("RefreshData", game.PublicPlayers(), "game-9", 4);

    EXPECT_TRUE(Player(2).IsTeammate());
    EXPECT_EQ(Player(2).PlayerData().Role, "MafiaDoctor");
    EXPECT_EQ(Player(2).Name(), u"تازه"_s);
    EXPECT_FALSE(Player(6).IsTeammate());
    EXPECT_TRUE(Player(6).IsShownDead());
    EXPECT_EQ(Table().game.DayNumber, 4);
    EXPECT_EQ(player.GameId(), "game-1");
}

} // namespace
