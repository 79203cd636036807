#include "core/Dates.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "standin/content/Catalogue.h"
#include "standin/game/phases/Votes.h"
#include "support/GameFixture.h"
#include "table/TableContext.h"
#include "table/hud/PhaseBoard.h"
#include "table/panels/SeatPicker.h"
#include "table/panels/cards/LastCardPanel.h"
#include "table/panels/end/EndGamePanel.h"

using Standin::Game;
using Standin::Player;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// The text is cut at single spaces and empty parts are kept, so a doubled space would add an empty
// event name. Literals continued on the next line need their trailing space, or two names would
// fuse.
QStringList Split(const char* text)
{
    return QString::fromLatin1(text).split(u' ');
}

// Each test below must bring a client every event of its list; together the lists are all that the table knows.
const QStringList kEveryGame =
    Split("SyncServerTime InitAllPlayers InitSelfPlayer IntroductionNight IntroductionNight/GodFatherHandUp "
          "IntroductionNight/DrLecterHandUp IntroductionNightEnd IntroductionGoingDay TalkingTurn SkippedTalkingTurn "
          "SendReActionResult GoingFirstVoting FirstVotingFor AnnouncementPlayerVoted CountingFirstVote GoingNight "
          "CitizenDoctorTurn DetectiveTurn ProfessionalTurn PsychiatristTurn DieHardTurn FinishingNightPhase "
          "GoingNextDay AnnounceDeads RefreshData EndGameAndShowRoles GameFinishRewards");
// Shared by the three mafia roles, which may hear one another's night work.
const QStringList kMafiaSecrets =
    Split("InitMafiaPlayers MafiaTurn GodFatherAimed GodFatherSelectedTarget MafiaDrSelectedTarget");
// The keys double as the parameters of the role tests, and their place in the map's sorted order
// is the seed of each game. An empty list still counts: such a role must hear none of the other
// roles' secrets.
const QMap<QString, QStringList> kSecretsByRole{
    {u"GodFather"_s, kMafiaSecrets},
    {u"MafiaDoctor"_s, kMafiaSecrets},
    {u"SimpleMafia"_s, kMafiaSecrets},
    {u"CitizenDoctor"_s, Split("CitizenDrSelectedTarget")},
    {u"Detective"_s, Split("DetectiveWorkDone")},
    {u"Professional"_s, Split("ProfessionalWorkDone")},
    {u"Psychiatrist"_s, Split("PsychiatristWorkDone")},
    {u"DieHard"_s, Split("DieHardWorkDone")},
    {u"Mayor"_s, {}},
    {u"SimpleCitizen"_s, {}},
};
// The keys are the cards' English names as the deck holds them, since a test looks its card up in
// the deck by this key. AnnouncementDayCard stands under two cards, so a union of the lists has to
// drop duplicates.
const QMap<QString, QStringList> kByLastCard{
    {u"Insomnia"_s, Split("LastCardWorkInDay SkipNight")},
    {u"BeautifulMind"_s, Split("BeautifulMindGuessed")},
    {u"GreenPath"_s, Split("SelectedGreenPathTarget AnnouncementDayCard")},
    {u"RedCarpet"_s, Split("SelectedRedCarpetTarget AnnouncementDayCard")},
    {u"Lie13"_s, Split("SelectedLie13")},
    {u"FinalShot"_s, Split("LastCardWorkInNight SelectedFinalShotTarget FinalShotDone")},
};
// Events that depend on how a game goes. The spectator test gathers them over several seeds, as
// one game need not bring them all.
const QStringList kWatched =
    Split("InitSpectator UpdateSpectators AnnouncementTalkTurns RequestChallenge AcceptedChallenge ChallengeTurn "
          "DefenseTurn SkippedDefenseTurn AnnouncementNoOneDefend SecondVotingInDay CountingSecondVoteInDay "
          "GoingHalfDaySleep SecondVotingInNight WakingUpMayor MayorWorkDone MayorWork EndHalfDaySleep "
          "CountingSecondVoteInNight DeathLottery EndTimeOfDeathCard SelectYourLastCard PlayerSelectedLastCard "
          "PlayerNotSelectCard PlayerNotChoseCardTarget NightPhase AnnouncePsychiatristWork AnnounceDieHardWork "
          "SilentQuit");
const QStringList kChaos =
    Split("ChaosTalking RequestedEndChaos ChaosSelectTurn SelectedChaosTarget RetryChaosTalking FinalSelectChaos "
          "SelectedFinalChaosTarget ChaosDeathLottery EndTimeOfChaosDeathCard");
const QStringList kRejoin = Split("InitReconnectedPlayer ReconnectedCompletion PlayerDisconnected PlayerReconnected");
const QStringList kAbsence = Split("PlayerDcNotSelectCard LeaverKicked");
const QStringList kAsides = Split("ShowOtherUserInfo ReportPlayerResult SoloRewardAndFinish");
const QStringList kRefereeing =
    Split("InitReferee RefereeJoinedGame RefereeOrderPause RefereeTurn RefereeUserCtr RefereeOrderPlay RefereeWorks "
          "RefereeSkipTalkTurn RefereeDisconnected RefereeReconnected RefereeLeaved");

// An event is struck off when at least one of the guests saw it, so what remains was seen by none
// of them. The list is taken by value, which leaves the caller's constants whole.
QStringList Unseen(QStringList wanted, const QList<const Guest*>& guests)
{
    for (const Guest* guest : guests)
        wanted.removeIf([guest](const QString& event) { return guest->Saw(event); });
    return wanted;
}

// Gives the first open panel of the wanted type, or null when there is none. Callers that wait for
// a panel test the pointer; the others must know that it is open.
template <class Panel>
Panel* OpenPanel(TableContext& table)
{
    for (TablePanel* panel : OpenPanels(table)) {
        if (auto* found = qobject_cast<Panel*>(panel))
            return found;
    }
    return nullptr;
}

// The assertions end this function alone. The caller goes on, and the failure is kept in the
// test's result.
void ExpectAnnouncementsOver(TableContext& table)
{
    ASSERT_THAT(OpenPanels(table), IsEmpty());
    ASSERT_FALSE(std::ranges::any_of(table.seating.AllPlayers(), &ClassicPlayerCtr::IsDying));
}

class ClassicGame : public GameFixture
{
protected:
    // Links a client to its seat on the server by tag. The guest must have a seat in this game,
    // because the result is dereferenced unchecked.
    static Player& PlayerOf(Game& game, const Guest& guest) { return *WithTag(game.players, guest.Tag()); }

    /// Plays up to the next first vote, in which the bots all accuse these players and nobody else.
    void Accuse(Game& game, const Standin::Players& accused)
    {
        // The marks are set once the vote has begun and replace those of the whole table, so marks
        // from an earlier day do not linger. An empty list gives everybody zero, which the role
        // test uses to spare the town on the first day.
        PlayUntil(u"the vote"_s, [&] { return game.state == Standin::GameState::FirstVoting; });
        for (Player* player : game.players)
            player->suspicion = accused.contains(player) ? 1 : 0;
    }

    /// Plays the game out, and checks that the client keeps up and ends with the same survivors as the server.
    /// Gives the moment of the verdict.
    QDateTime Finish(Game& game, Guest& guest)
    {
        // The condition also does checking work each time it is polled: while a talk is the latest
        // event, no panel may be open and nobody may still be shown dying. It looks at the table
        // first, because a guest who has gone back to the menu has none.
        PlayUntil(u"the verdict"_s, [&] {
            if (guest.IsAtTable() && guest.events.last().first() == u"TalkingTurn")
                ExpectAnnouncementsOver(guest.Table());
            return game.state == Standin::GameState::EndGame;
        });
        // Taken before the wait for the table to close, which would otherwise be counted into the
        // length of the game.
        const QDateTime verdict = clock.Now();
        for (const Player* player : game.players)
            EXPECT_EQ(guest.Table().seating.Find(player->Tag)->IsAlive(), player->IsAlive) << player->Position;
        // Returning with no game running lets a test call this in a loop and start the next game
        // cleanly. Whatever a test needs from the game afterwards should be copied before this
        // call.
        PlayUntil(u"the table to close"_s, [&] { return games.Running().isEmpty(); });
        return verdict;
    }

    Game& Watch(Guest& spectator, quint32 seed)
    {
        // In a loop the spectator may still be at the previous table, so the next game waits until
        // he has left it.
        PlayUntil(u"the menu"_s, [&] { return spectator.IsInMenu(); });
        // The seed belongs to the host of games, so it has to be set before the game is started.
        games.seed = seed;
        const QString id = games.StartBotsOnly(Enums::GameScenarioEnum::Classic);
        EXPECT_TRUE(games.AddSpectator(id, *spectator.hub.ServerSide()));
        return *games.Find(id);
    }

    /// All but one of the mafia and two citizens are out before the first day.
    static void ThinOut(Game& game)
    {
        // The counters rise before they are compared, so the first of the mafia (1 <= 1) and the
        // first two citizens (1 and 2 <= 2) stay. The rest go out, and three players remain.
        int mafia = 0;
        int citizens = 0;
        for (Player* player : game.players)
            game.SetAlive(*player, player->IsMafia() ? ++mafia <= 1 : ++citizens <= 2);
        // Sends the changed records to the table, as Finish will compare the survivors the client
        // shows with the server's.
        game.Tell(Standin::Event(u"RefreshData"_s, Game::Records(game.players, false), game.id, game.day));
    }
};

// Runs once for each role in the map of secrets, with the role's name as its parameter.
class ClassicRole : public ClassicGame, public testing::WithParamInterface<QString>
{
};

// Runs once for each last card in its map, with the card's English name as its parameter.
class ClassicLastCard : public ClassicGame, public testing::WithParamInterface<QString>
{
};

// Puts the role or card into the test's name in place of a number. GoogleTest accepts letters,
// digits and underscores there, so new keys must keep to them.
std::string NameOfCase(const testing::TestParamInfo<QString>& info)
{
    return info.param.toStdString();
}

} // namespace

TEST_F(ClassicGame, TheseTestsReachEveryEventOfTheTable)
{
    // The three mafia roles bring the same list, so the union holds repeats until they are removed
    // below.
    QStringList reached = kEveryGame + kWatched + kChaos + kRejoin + kAbsence + kAsides + kRefereeing;
    for (const QStringList& events : kSecretsByRole.values() + kByLastCard.values())
        reached += events;
    reached.removeDuplicates();

    // Only a referee's table has them all.
    Guest& referee = Enter();
    games.AddReferee(games.StartBotsOnly(Enums::GameScenarioEnum::Classic), *referee.hub.ServerSide());
    PlayUntil(referee, u"InitReferee"_s);
    // The comparison below fails for a name missing on either side. The count also catches an
    // event dropped from both the lists and the table at once.
    EXPECT_EQ(reached.size(), 104);
    EXPECT_THAT(referee.Table().events.Names(), testing::UnorderedElementsAreArray(reached));
}

TEST_P(ClassicRole, IsPlayedToTheRewardsAndLearnsOnlyItsOwnSecrets)
{
    const QString role = GetParam();
    Guest& guest = Enter();
    // A copy, not a reference, because the client's account changes during the game and the
    // rewards are measured against this state.
    const Classes::User before = guest.services.player.u();
    // The ten roles play on seeds 0 to 9: CitizenDoctor sorts first and gets 0, SimpleMafia sorts
    // last and gets 9.
    Game& game = Start({&guest}, role, quint32(kSecretsByRole.keys().indexOf(role)));
    // Side, role name and start are copied now, since Finish returns after the table has closed.
    const QString side = PlayerOf(game, guest).Side;
    const QString roleName = game.RoleOf(PlayerOf(game, guest)).NameFa;
    const QDateTime began = game.startTime;
    // Everybody lives to see the first night.
    Accuse(game, {});
    const QDateTime ended = Finish(game, guest);

    const QStringList& secrets = kSecretsByRole[role];
    EXPECT_THAT(Unseen(kEveryGame + secrets, {&guest}), IsEmpty());
    // Goes through the secrets of the other roles too. An event passes if it is on the guest's own
    // list, as with two mafia roles, or if he did not hear it.
    for (const QStringList& others : kSecretsByRole) {
        for (const QString& event : others)
            EXPECT_TRUE(secrets.contains(event) || !guest.Saw(event)) << event.toStdString();
    }
    for (const QString& event : Split("CitizenDoctorTurn DetectiveTurn ProfessionalTurn PsychiatristTurn DieHardTurn "
                                      "WakingUpMayor")) {
        // A night turn is announced to the whole table, but the tag in it is blank unless the turn
        // is the guest's own. A filled tag would give away who holds the role.
        for (const QStringList& items : guest.Events(event))
            EXPECT_THAT(items[1], testing::AnyOf(QString(), guest.Tag()));
    }
    // The client may know a side for the guest and his teammates; for anybody else the field must
    // be empty.
    for (const ClassicPlayerCtr* player : guest.Table().seating.AllPlayers()) {
        const bool isKnown = player->IsSelf() || player->IsTeammate();
        EXPECT_EQ(player->PlayerData().Side, isKnown ? side : QString());
    }

    const bool hasWon = guest.Events(u"EndGameAndShowRoles"_s).first()[1].startsWith(side);
    const auto result = Json::Read<QList<Classes::CcGameRewards>>(guest.Events(u"GameFinishRewards"_s)[0][1]).first();
    EXPECT_EQ(result.Type == Words::GameResult::Win, hasWon);
    // What the scenario's page promises is what is given.
    const auto offer = std::ranges::find(server.Get<Standin::Catalogue>().settings.ScenariosData,
                                         int(Enums::GameScenarioEnum::Classic), &Classes::ScenariosData::Index);
    // What the scenario's page promises is what is given, all of it doubled for a clean sheet.
    const int factor = hasWon && result.CleanSheet ? 2 : 1;
    // The texts pair a reward's name with its amount, doubled for a winner with a clean sheet: a
    // promised 50 is expected as 100. Trophies are kept apart because the result carries them in a
    // field of their own and not in its list.
    QStringList promised;
    int promisedTrophies = 0;
    // Rewards for winners stand at index 0 and for losers at 1.
    for (const Classes::OverallRewards& reward : offer->ScenarioRewards.value(hasWon ? 0 : 1).Rewards) {
        if (reward.RewardName == u"Trophy")
            promisedTrophies = reward.Value.toInt();
        else
            promised.append(reward.RewardName + u' ' + QString::number(factor * reward.Value.toInt()));
    }
    QStringList given;
    for (const Classes::OverallRewards& reward : result.RewardsList)
        given.append(reward.RewardName + u' ' + reward.Value);
    EXPECT_EQ(given, promised);
    // A loser's trophies are not held against the scenario's promise. The check on the cup below
    // still applies whatever change the result names.
    if (hasWon) {
        EXPECT_EQ(result.Trophy, promisedTrophies * factor);
    }
    Play(30s);
    const Classes::User& after = guest.services.player.u();
    // Relies on the coins being first in the list of rewards.
    EXPECT_EQ(after.Coin, before.Coin + result.RewardsList.first().Value.toInt());
    EXPECT_EQ(after.Cup.CurrentCup, before.Cup.CurrentCup + result.Trophy);
    EXPECT_EQ(after.GameStatistics.TotalPlay, 1);
    // The history's card tells this game: its role, its side and how long it lasted.
    ASSERT_FALSE(after.PlayHistories.isEmpty());
    const Classes::PlayHistory& card = after.PlayHistories.last();
    EXPECT_EQ(card.Role, roleName);
    EXPECT_EQ(card.Side, side == u"Mafia" ? u"مافیا" : u"شهروند");
    // The two times are read back from the card's text, and their distance may differ by one
    // second from the server's own.
    EXPECT_NEAR(Dates::Parse(card.GameStartTime).secsTo(Dates::Parse(card.GameEndTime)), began.secsTo(ended), 1)
        << card.GameStartTime.toStdString() << " " << card.GameEndTime.toStdString();

    // The end screen must be the last of the open panels at this point, and leaving through it has
    // to bring the guest back to the menu.
    auto& endScreen = *qobject_cast<EndGamePanel*>(OpenPanels(guest.Table()).last());
    EXPECT_EQ(endScreen.IsWinner(), hasWon);
    endScreen.BackToMenu();
    PlayUntil(u"the menu"_s, [&] { return guest.IsInMenu(); });
}

INSTANTIATE_TEST_SUITE_P(Each, ClassicRole, testing::ValuesIn(kSecretsByRole.keys()), NameOfCase);

TEST_P(ClassicLastCard, IsDrawnAndPlayedByOneWhoIsVotedOut)
{
    Guest& guest = Enter();
    Game& game = Start({&guest}, u"SimpleCitizen"_s);
    // With the whole deck turned into the tested card, it does not matter which one is drawn.
    game.deck.fill(*std::ranges::find(game.deck, GetParam(), &Classes::LastCards::NameEn));
    Accuse(game, {&PlayerOf(game, guest)});
    EXPECT_EQ(PlayUntil(guest, u"PlayerSelectedLastCard"_s)[1], guest.Tag());
    // The first count is already past when the card is chosen, so this waits for the count of day
    // two. A card that works at night has had its night by then.
    PlayUntil(guest, u"CountingFirstVote"_s);

    EXPECT_THAT(Unseen(kByLastCard[GetParam()], {&guest}), IsEmpty());
    // The outcome depends on the card, so the client is compared with the server and not with a
    // fixed result.
    EXPECT_EQ(guest.Table().seating.SelfAlive(), PlayerOf(game, guest).IsAlive);
    EXPECT_EQ(guest.Table().game.DayNumber, 2);
    EXPECT_THAT(OpenPanels(guest.Table()), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Each, ClassicLastCard, testing::ValuesIn(kByLastCard.keys()), NameOfCase);

TEST_F(ClassicGame, BotsLeaveAPersonTimeToVoteAndToAdvise)
{
    Guest& guest = Enter();
    // One time for each message to the table. The assertion after the game has stopped, that both
    // lists are equally long, is what allows a shared index into heardAt and guest.events.
    QList<Clock::Duration> heardAt;
    QObject::connect(&guest.hub, &HubChannel::message, &guest.client, [&](const QString& target) {
        if (target == u"GameMapsCtr")
            heardAt.append(clock.Elapsed());
    });
    QString suggestion;
    Clock::Duration suggestedAt{};
    QObject::connect(&server, &Standin::Server::requested, &guest.client, [&](Standin::Peer&, const Message& request) {
        // Listens on the server's side for the suggestion the guest's pilot sends. Later ones
        // overwrite earlier ones, so the last one and its time remain.
        if (request.Count() > 1 && request.Personal(0) == u"MafiaTeamSelectSuggest") {
            suggestion = request.GameRoom<QStringList>(1).value(0);
            suggestedAt = clock.Elapsed();
        }
    });
    Game& game = Start({&guest}, u"SimpleMafia"_s, 3);
    PlayUntil(guest, u"GodFatherSelectedTarget"_s);
    ASSERT_EQ(heardAt.size(), guest.events.size());

    qsizetype votes = 0;
    // How far into its turn each vote came, as a share of the turn.
    QList<double> shares;
    Clock::Duration turnStart{};
    Clock::Duration turnLength{};
    QString accused;
    bool isFirstVote = false;
    for (qsizetype index = 0; index < guest.events.size(); ++index) {
        const QStringList& event = guest.events[index];
        const bool isVote = event.first() == u"FirstVotingFor" || event.first() == u"SecondVotingInDay";
        // The mafia's turn sets the start as well, though it is no vote. After the loop turnStart
        // therefore holds the beginning of the turn in which the shot fell.
        if (isVote || event.first() == u"MafiaTurn") {
            turnStart = heardAt[index];
            accused = event.value(1);
            isFirstVote = event.first() == u"FirstVotingFor";
        }
        if (isVote) {
            const float duration = Json::Read<Classes::TurnTimeData>(event[2]).Duration;
            turnLength = std::chrono::milliseconds(qRound(duration * 1000));
            // When the guest is the candidate himself the turn may be shorter.
            EXPECT_TRUE(accused == guest.Tag() || duration >= 8);
        }
        // Hands go up once a newcomer has found the button, and one by one through the turn, not all at its end.
        if (event.first() == u"AnnouncementPlayerVoted" && event[1] != guest.Tag()) {
            ++votes;
            const Clock::Duration after = heardAt[index] - turnStart;
            EXPECT_GE(after, 2s) << "vote on " << accused.toStdString();
            EXPECT_LT(after, turnLength) << "vote on " << accused.toStdString();
            // Of the time left once the candidate is named.
            const Clock::Duration naming = Standin::Ballot::kNamingTime;
            // If naming took 2 s of a 10 s turn, a hand at 4 s would have the share (4 - 2) / (10
            // - 2) = 0.25 and fall in the first third. The checks below want one hand in the first
            // third and another in the last.
            if (isFirstVote)
                shares.append(double((after - naming).count()) / double((turnLength - naming).count()));
        }
    }
    EXPECT_GT(votes, 0);
    EXPECT_LT(std::ranges::min(shares), 1.0 / 3);
    EXPECT_GT(std::ranges::max(shares), 2.0 / 3);

    // The introduction night ends after its countdown, whose end would wipe the closing line off the board.
    const auto indexOf = [&](const QString& name) {
        // Gives the index of the first such event, or the size of the list when there is none,
        // which is why introEnd is asserted before it is used.
        return std::ranges::find_if(guest.events, [&](const QStringList& event) { return event.first() == name; }) -
               guest.events.begin();
    };
    const qsizetype intro = indexOf(u"IntroductionNight"_s);
    const qsizetype introEnd = indexOf(u"IntroductionNightEnd"_s);
    ASSERT_LT(introEnd, guest.events.size());
    const auto introTime = Json::Read<Classes::TurnTimeData>(guest.events[intro][1]);
    EXPECT_GT(heardAt[introEnd] - heardAt[intro], std::chrono::duration<float>(introTime.Duration));

    // The bot with the gun fires late, and at what its teammate suggested last, well after the suggestion.
    const Clock::Duration firedAt = heardAt.last();
    // Play stopped at the shot, so the last time heard is the time of firing.
    EXPECT_GE(firedAt - turnStart, 20s);
    ASSERT_FALSE(suggestion.isEmpty()) << "the pilot never suggested";
    // The event names its target by tag and the suggestion by position, so the tag is looked up
    // among the players to compare the two.
    EXPECT_EQ(WithTag(game.players, guest.events.last()[2])->Position, suggestion.toInt());
    EXPECT_GE(firedAt - suggestedAt, 4s);
}

TEST_F(ClassicGame, TheTableHonoursAPlayersChoices)
{
    Guest& guest = Enter();
    // With the pilot off, nothing but the test presses the buttons.
    guest.pilot.isActive = false;
    Game& game = Start({&guest}, u"Mayor"_s);
    TableContext& table = guest.Table();
    // As soon as the button takes a tap.
    const auto press = [&](const QString& button) {
        // A button can be shown as usable while it is still settling, so both conditions must hold
        // before the press.
        TableButton& key = table.workerButtons[button];
        PlayUntil(button, [&] { return key.IsUsable() && key.SettleTimeLeft() <= 0ms; });
        key.Press();
    };

    press(ButtonName::kSkip);
    // The item after the tag is False for a player who passes his turn on by himself. A player who
    // has gone gets True there, as a later test shows.
    EXPECT_THAT(PlayUntil(guest, u"SkippedTalkingTurn"_s).mid(1, 2), ElementsAre(guest.Tag(), u"False"_s));
    press(ButtonName::kChallenge);
    EXPECT_EQ(PlayUntil(guest, u"ChallengeTurn"_s)[1], guest.Tag());

    // Two accused, since two or more defenders lead to the half-day sleep in which the Mayor is
    // woken.
    const Standin::Players accused = Where(game.players, std::not_fn(&Player::IsMafia)).last(2);
    Accuse(game, accused);
    press(ButtonName::kVote);
    PlayUntil(guest, u"CountingFirstVote"_s);
    // Somebody's hand went up, and the last item shows that the guest was among the voters.
    EXPECT_THAT(guest.Events(u"AnnouncementPlayerVoted"_s), Contains(ElementsAre(testing::_, guest.Tag())));

    PlayUntil(u"the Mayor's picker"_s, [&] { return !OpenPanels(table).isEmpty(); });
    auto& picker = *qobject_cast<SeatPicker*>(OpenPanels(table).first());
    // Picks the second of the accused, so a table that ignored the choice and took the first would
    // fail. The same player must then be asked for his last card.
    picker.PickSeat(accused.last()->Position);
    Play(2s);
    picker.Press(PickerButton::kConfirm);
    EXPECT_EQ(PlayUntil(guest, u"MayorWork"_s).value(2), accused.last()->Tag);
    EXPECT_EQ(PlayUntil(guest, u"SelectYourLastCard"_s)[1], accused.last()->Tag);
}

TEST_F(ClassicGame, BotsPlayEveryKindOfDayForASpectatorWhoLearnsNoSecret)
{
    Guest& spectator = Enter();
    // Tries up to 40 seeds and stops once no watched event is missing, so the number of games
    // depends on how soon the rare ones turn up.
    for (quint32 seed = 1; seed <= 40 && !Unseen(kWatched, {&spectator}).isEmpty(); ++seed)
        Finish(Watch(spectator, seed), spectator);

    EXPECT_THAT(Unseen(kWatched, {&spectator}), IsEmpty());
    // The whole list must come back as unseen. An empty result would mean the opposite, that the
    // spectator had heard each of these secrets.
    for (const QStringList& secrets : kSecretsByRole)
        EXPECT_EQ(Unseen(secrets, {&spectator}), secrets);
    const auto players = Json::Read<QList<Classes::GamePlayerData>>(spectator.Events(u"InitSpectator"_s)[0][1]);
    EXPECT_THAT(players, Each(testing::Field(&Classes::GamePlayerData::Role, QString())));
}

TEST_F(ClassicGame, ChaosIsSettledByAHandshakeOrByLot)
{
    QStringList unseen = kChaos;
    // The missing events shrink from game to game, and the loop ends when none is left or after
    // 100 seeds. Thinning the table to three survivors brings chaos on early.
    for (quint32 seed = 1; seed <= 100 && !unseen.isEmpty(); ++seed) {
        Guest& guest = Enter();
        Game& game = Start({&guest}, u"Detective"_s, seed);
        ThinOut(game);
        Finish(game, guest);
        unseen = Unseen(unseen, {&guest});
    }
    EXPECT_THAT(unseen, IsEmpty());
}

TEST_F(ClassicGame, APlayerWhoRestartsInTheMafiasTurnIsBackInIt)
{
    Guest& other = Enter(u"other"_s);
    // A pointer, because the player enters again below and the test must go on with the client
    // that the second entry returns.
    Guest* guest = &Enter();
    Game& game = Start({guest, &other}, u"GodFather"_s);
    Accuse(game, {});
    PlayUntil(*guest, u"MafiaTurn"_s);

    guest = &Enter();
    EXPECT_EQ(PlayUntil(*guest, u"GodFatherSelectedTarget"_s)[1], guest->Tag());
    // The returning client is told of the turn under way, although it began before he was back.
    EXPECT_EQ(guest->Events(u"MafiaTurn"_s).first()[3], u"True"_s);
    EXPECT_TRUE(guest->voice.IsMicOpen());
    EXPECT_EQ(std::ranges::count_if(guest->Table().seating.AllPlayers(), &ClassicPlayerCtr::IsTeammate), 4);
    // Neither client sees the full list alone: the one who returned gets the events of rejoining,
    // and the other is told that a player went and came back.
    EXPECT_THAT(Unseen(kRejoin, {guest, &other}), IsEmpty());
    Finish(game, *guest);
}

TEST_F(ClassicGame, TheTableDoesNotWaitForThoseWhoHaveGone)
{
    Guest& guest = Enter();
    // The braces are evaluated from left to right, so the guests enter in this order. The lookups
    // by index below rely on their being seated in the same order.
    Game& game = Start({&guest, &Enter(u"drawer"_s), &Enter(u"leaver"_s)}, u"GodFather"_s);
    guest.pilot.isActive = false;
    const Player& drawer = *game.players[1];
    const Player& leaver = *game.players[2];

    // He goes before the talks, so his turn has to be passed over without him; the True in the
    // expected event marks that.
    SwitchOff(u"leaver"_s);
    // Fixes the card in advance. RedCarpet needs a target, so the game has something to wait for
    // when its owner disappears.
    game.dayCard = {u"RedCarpet"_s, game.players[1]};
    Accuse(game, {game.players[1]});
    EXPECT_THAT(guest.Events(u"SkippedTalkingTurn"_s),
                Contains(ElementsAre(testing::_, leaver.Tag, u"True"_s, u"False"_s)));
    PlayUntil(guest, u"CountingSecondVoteInDay"_s);
    // Switched off between the count that puts him out and the choice of his card, which is what
    // brings the event for an absent player's missing choice.
    SwitchOff(u"drawer"_s);
    PlayUntil(guest, u"AnnouncementTalkTurns"_s);

    EXPECT_THAT(Unseen(kAbsence, {&guest}), IsEmpty());
    EXPECT_TRUE(guest.Table().seating.Find(drawer.Tag)->IsShownDead());
    EXPECT_TRUE(guest.Table().seating.Find(leaver.Tag)->IsShownDead());
    // His seat is gone for good: on coming back he lands in the menu and not at the running table.
    EXPECT_TRUE(Enter(u"leaver"_s).IsInMenu());
}

TEST_F(ClassicGame, APlayerLooksUpReportsAndBlocksAnotherAndLeavesOnceDead)
{
    Guest& guest = Enter();
    Game& game = Start({&guest}, u"SimpleCitizen"_s);
    // One guest is seated, so this seat belongs to a bot.
    const Player& bot = *game.players[5];
    Authorization& connection = guest.services.connection;
    const auto relate = [&](const char* method) {
        connection.Send(method, {connection.Personal(bot.Tag), connection.Personal(u"FromGamePanel"_s)});
        // Lets the request and its answer pass through the in-memory connection before the account
        // is read.
        MemoryHub::Settle();
        return guest.services.player.u().Relationships;
    };
    const auto report = [&](const QString& tag, const QString& reason) {
        guest.Table().Send(u"ReportPlayer"_s, {tag, reason});
        return PlayUntil(guest, u"ReportPlayerResult"_s)[1];
    };

    connection.Send("GetOtherPlayerInfo", {connection.Personal(bot.Tag)});
    EXPECT_EQ(Json::Read<Classes::OtherUserInfo>(PlayUntil(guest, u"ShowOtherUserInfo"_s)[1]).UName, bot.Uname);
    // The same request sets a relation and, sent again, takes it back. Each of the two is
    // therefore sent twice, and the lists end empty.
    EXPECT_THAT(relate("FriendlyRelations").FriendRequestSent, ElementsAre(bot.Tag));
    EXPECT_THAT(relate("BlocksRelations").Blocks, ElementsAre(bot.Tag));
    EXPECT_THAT(relate("FriendlyRelations").FriendRequestSent, IsEmpty());
    EXPECT_THAT(relate("BlocksRelations").Blocks, IsEmpty());
    // Four answers that depend on order: an unknown tag, a charge of leaving against one who is
    // still seated, a report that is accepted, and the same report once more.
    EXPECT_EQ(report(u"#nobody"_s, u"VoiceInsult"_s), u"CantFindTarget"_s);
    EXPECT_EQ(report(bot.Tag, u"LeaveGame"_s), u"WrongLeaveReport"_s);
    EXPECT_EQ(report(bot.Tag, u"VoiceInsult"_s), u"Submitted"_s);
    EXPECT_EQ(report(bot.Tag, u"VoiceInsult"_s), u"Duplicate"_s);

    Accuse(game, {&PlayerOf(game, guest)});
    // The pilot is stopped after the accusation, so that it does not deal with the popup before
    // the test does.
    guest.pilot.isActive = false;
    PlayUntil(u"the dead popup"_s, [&] { return guest.Table().deathView.IsPopupShown(); });
    guest.Table().deathView.ExitGameLikeLoser();
    Play(10s);
    EXPECT_THAT(Unseen(kAsides, {&guest}), IsEmpty());
    // Ten seconds on, the solo reward is still the last event, so the table has stopped talking to
    // a player who left.
    EXPECT_EQ(guest.events.last().first(), u"SoloRewardAndFinish"_s);
    EXPECT_FALSE(games.IsAtTable(guest.Tag()));
}

TEST_F(ClassicGame, ARefereeStopsTheGameRulesOnPlayersAndReadsTheNight)
{
    Guest& guest = Enter();
    Guest* referee = &Enter(u"referee"_s);
    Game& game = Start({&guest}, u"SimpleCitizen"_s);
    const QString bot = game.players.last()->Tag;
    const auto press = [&](const QString& button) { referee->Table().refereeButtons[button].Press(); };
    const auto rule = [&](const QString& tag, const QString& ruling) {
        referee->Table().Send(u"RefereeUserCtr"_s, {tag, ruling});
        Play(2s);
    };

    ASSERT_TRUE(games.AddReferee(game.id, *referee->hub.ServerSide()));
    PlayUntil(*referee, u"TalkingTurn"_s);
    EXPECT_EQ(games.Running().first().RefereeCount, 1);
    EXPECT_EQ(referee->Table().seating.Find(guest.Tag())->PlayerData().Role, u"SimpleCitizen"_s);
    // A ruling is refused while the game runs. The referee is told to pause first, and the bot
    // stays in play.
    rule(bot, u"KillPlayer"_s);
    EXPECT_EQ(referee->Events(u"RefereeWorks"_s).last()[1], u"FirstDoPause"_s);

    PlayUntil(guest, u"TalkingTurn"_s);
    press(ButtonName::kRefereePause);
    // Sent by a plain player, this must have no effect. The second of play gives a wrongly
    // accepted skip time to show up before the referee's own skip follows.
    guest.Table().Send(u"RefereeSkipTurn"_s);
    Play(1s);
    EXPECT_FALSE(guest.Saw(u"RefereeSkipTalkTurn"_s));
    press(ButtonName::kRefereeSkip);
    PlayUntil(guest, u"RefereeTurn"_s);

    rule(guest.Tag(), u"OpenPlayerMic"_s);
    EXPECT_TRUE(guest.voice.IsMicOpen());
    rule(guest.Tag(), u"ClosePlayerMic"_s);
    // The same ruling that was refused before now works, because the game is paused. The bot is
    // revived before play resumes, so the rest of the game goes on with him.
    rule(bot, u"KillPlayer"_s);
    EXPECT_FALSE(guest.Table().seating.Find(bot)->IsAlive());
    rule(bot, u"RevivePlayer"_s);
    press(ButtonName::kRefereePause);
    PlayUntil(guest, u"TalkingTurn"_s);

    // Entering again under the same name is what produces the events of a referee lost and
    // regained.
    referee = &Enter(u"referee"_s);
    PlayUntil(*referee, u"FinishingNightPhase"_s);
    // The night's report to the referee must mention a shot; the Persian word is looked for in the
    // event's text.
    EXPECT_TRUE(referee->Events(u"RefereeWorks"_s).last()[2].contains(u"شلیک"));

    referee->Table().buttons[ButtonName::kExit].Press();
    PlayUntil(u"the menu"_s, [&] { return referee->IsInMenu(); });
    // Asked of the guest and the referee together, as some of these events go to just one of them.
    // RefereeWorks must not reach the guest.
    EXPECT_THAT(Unseen(kRefereeing, {&guest, referee}), IsEmpty());
    EXPECT_FALSE(guest.Saw(u"RefereeWorks"_s));
    Finish(game, guest);
}

TEST_F(ClassicGame, BotsFinishEveryGameAndEitherSideCanWin)
{
    // The map sorts its keys, so the winners are compared in the order of their names and not in
    // the order of winning.
    QMap<QString, int> wins;
    for (quint32 seed = 0; seed < 100; ++seed) {
        games.seed = seed;
        const Game& game = *games.Find(games.StartBotsOnly(Enums::GameScenarioEnum::Classic));
        PlayUntil(u"the verdict"_s, [&] { return game.state == Standin::GameState::EndGame; });
        ++wins[game.Winner()];
    }
    EXPECT_THAT(wins.keys(), ElementsAre(Standin::kCitizen, Standin::kMafia));
    // Over 100 games this allows a split from 26 to 74 up to 74 to 26.
    EXPECT_THAT(wins.values(), Each(testing::Gt(25)));
}

TEST_F(ClassicGame, AbovePaceOneTheBotsTurnsAreShorterButAPlayersOwnChoicesAreNot)
{
    Guest& guest = Enter();
    // The turns' lengths, of the guest's own night turns or of others'.
    const auto durations = [&](const char* name, int item, std::optional<bool> isOwn = {}) {
        // Without isOwn every event of that name counts; with it, the tag in item 1 decides
        // between the guest's own turns and those of others. The item with the time differs from
        // event to event, so the caller gives its index.
        QList<float> seen;
        for (const QStringList& event : guest.Events(QString::fromLatin1(name))) {
            if (!isOwn || (event[1] == guest.Tag()) == *isOwn)
                seen.append(Json::Read<Classes::TurnTimeData>(event[item]).Duration);
        }
        return seen;
    };
    for (const double pace : {1.0, 2.0}) {
        games.pace = pace;
        // Without this the second round would also measure the events of the first, played at
        // another pace.
        guest.events.clear();
        Game& game = Start({&guest}, u"Detective"_s, 2);
        Finish(game, guest);
        // Eight seconds where the guest votes, five where only bots do, after the two in which the client names the
        // candidate.
        EXPECT_THAT(durations("FirstVotingFor", 2), AllOf(Contains(2 + 8), Each(AnyOf(2 + 8, 2 + 5 / pace)))) << pace;
        // Twenty-five seconds at both paces, since the turn is the guest's. The emptiness check is
        // needed because Each accepts an empty list.
        EXPECT_THAT(durations("DetectiveTurn", 3, true), AllOf(Not(IsEmpty()), Each(25))) << pace;
        // The same kind of turn in a bot's hands falls from 25 to 12.5 seconds at pace two.
        EXPECT_THAT(durations("CitizenDoctorTurn", 3, false), AllOf(Not(IsEmpty()), Each(25 / pace))) << pace;
        EXPECT_THAT(durations("NightPhase", 1), Each(30 / pace)) << pace;
        // Talks shrink for the guest as well: 30 seconds at pace one, 15 at pace two.
        EXPECT_THAT(durations("TalkingTurn", 4), Each(30 / pace)) << pace;
    }
}

TEST_F(ClassicGame, AtTwiceThePaceAPlayerWhoAsksLateInABotsTalkStillGetsHisChallenge)
{
    Guest& guest = Enter();
    guest.pilot.isActive = false;
    // The pace has to be set before the game starts.
    games.pace = 2;
    Start({&guest}, u"SimpleCitizen"_s);
    TableButton& skip = guest.Table().workerButtons[ButtonName::kSkip];
    TableButton& challenge = guest.Table().workerButtons[ButtonName::kChallenge];

    // His own talk comes first and is passed on, so that the challenge button which opens next
    // belongs to a bot's talk.
    PlayUntil(u"his talk"_s, [&] { return skip.IsUsable() && skip.SettleTimeLeft() <= 0ms; });
    skip.Press();
    PlayUntil(u"the next talk"_s, [&] { return challenge.IsUsable() && challenge.SettleTimeLeft() <= 0ms; });
    // He reads who talks before he reaches for the button.
    Play(1500ms);
    ASSERT_TRUE(challenge.IsUsable()) << "the bot passed the floor on before the hand came";
    challenge.Press();
    EXPECT_EQ(PlayUntil(guest, u"ChallengeTurn"_s)[1], guest.Tag());
}

TEST_F(ClassicGame, AtTwiceThePaceOneVotedOutOnTheFirstDayHasTimeToChooseHisLastCard)
{
    Guest& guest = Enter();
    guest.pilot.isActive = false;
    games.pace = 2;
    Game& game = Start({&guest}, u"SimpleCitizen"_s);
    // GreenPath asks for a target, which gives the player two choices to make in time: the card
    // and then the seat.
    game.deck.fill(*std::ranges::find(game.deck, u"GreenPath"_s, &Classes::LastCards::NameEn));
    Accuse(game, {&PlayerOf(game, guest)});
    TableContext& table = guest.Table();
    // A newcomer who reads that he is out before he reaches for a card, and again for its target.
    const Clock::Duration reading = 14s;

    // Looks the panel up afresh at each call, as it may have closed in the meantime; a missing
    // panel counts as not pickable.
    const auto pickable = [&] {
        const auto* cards = OpenPanel<LastCardPanel>(table);
        return cards && cards->IsPickable();
    };
    PlayUntil(u"the cards"_s, pickable);
    Play(reading);
    ASSERT_TRUE(pickable()) << "the draw ended before the hand came";
    // Any position would do, since the deck holds one kind of card.
    OpenPanel<LastCardPanel>(table)->Pick(0);
    EXPECT_EQ(PlayUntil(guest, u"PlayerSelectedLastCard"_s)[1], guest.Tag());

    PlayUntil(u"the card's picker"_s, [&] {
        const auto* picker = OpenPanel<SeatPicker>(table);
        return picker && !picker->Seats().isEmpty();
    });
    Play(reading);
    // The pilot takes over after the reading time and picks the seat, so the pick comes as late as
    // a slow player's would.
    guest.pilot.isActive = true;
    // Waits for either outcome. Were the time to run out, the wait would still end and the check
    // below would report it.
    PlayUntil(u"the card's end"_s,
              [&] { return guest.Saw(u"SelectedGreenPathTarget"_s) || guest.Saw(u"PlayerNotChoseCardTarget"_s); });
    EXPECT_TRUE(guest.Saw(u"SelectedGreenPathTarget"_s));
}

TEST_F(ClassicGame, AVoterHasTheWholeVoteOnceTheBoardHasNamedTheCandidate)
{
    struct Vote
    {
        const char* event;
        int timeItem;
        std::chrono::seconds length;
    };
    // The lengths are those at pace one, counted from the moment the name is fully written. The
    // item with the time sits one place later in the night vote.
    const Vote votes[] = {{"FirstVotingFor", 2, 8s}, {"SecondVotingInDay", 2, 12s}, {"SecondVotingInNight", 3, 12s}};
    Guest& guest = Enter();
    for (const double pace : {1.0, 2.0}) {
        games.pace = pace;
        guest.events.clear();
        Game& game = Start({&guest}, u"Detective"_s, 3);
        const PhaseBoard& board = guest.Table().board;
        // Index of the last vote already judged. It starts below the first index, so a vote at 0
        // would be considered too.
        qsizetype lastNamed = -1;
        int named = 0;
        const QMetaObject::Connection watch = QObject::connect(&board, &PhaseBoard::typed, [&] {
            const bool isCall = board.Title().Text() == u"رأی گیری برای" || board.Title().Text() == u"رأی خروج برای";
            // The board signals while the text is being typed, so the check waits until the whole
            // name is out. A dead guest has no vote and is passed over.
            if (!isCall || board.DetailTyped() < board.Detail().Length() || !guest.Table().seating.SelfAlive())
                return;
            // The latest vote is the one being named.
            for (qsizetype index = guest.events.size() - 1; index > lastNamed; --index) {
                const QStringList& event = guest.events[index];
                const auto vote =
                    std::ranges::find(votes, event.first(), [](const Vote& v) { return QString::fromLatin1(v.event); });
                if (vote == std::end(votes))
                    continue;
                // Marked before the check of the candidate, so a further signal for the same vote
                // is not judged a second time.
                lastNamed = index;
                // The guest is the candidate himself here, so the promise to a voter does not
                // apply.
                if (event[1] == guest.Tag())
                    return;
                const auto time = Json::Read<Classes::TurnTimeData>(event[vote->timeItem]);
                const auto left = std::chrono::milliseconds(clock.Now().msecsTo(time.EndTime));
                // At pace two the first vote must leave at least 8000 / 2 = 4000 ms, and the
                // second ones 12000 / 2 = 6000 ms.
                EXPECT_GE(left, std::chrono::milliseconds(qRound(1000 * vote->length.count() / pace)))
                    << event.first().toStdString() << " at pace " << pace;
                ++named;
                return;
            }
        });
        Finish(game, guest);
        // The handler refers to locals of this round, so it must be gone before they are.
        QObject::disconnect(watch);
        // Makes sure that the handler really judged some votes; without it, a board that named
        // nobody would pass.
        EXPECT_GE(named, 3) << pace;
    }
}

TEST_F(ClassicGame, AtTwiceThePaceTheTownSettlesOnOneSuspectADay)
{
    Guest& guest = Enter();
    // The guest does nothing by himself, so what the town settles on comes from the bots.
    guest.pilot.isActive = false;
    games.pace = 2;
    for (const quint32 seed : {1, 2, 3, 4}) {
        guest.events.clear();
        Game& game = Start({&guest}, {}, seed);
        Finish(game, guest);
        // Shows that the game reached its end on the client too, so the count below covers a full
        // game.
        EXPECT_TRUE(guest.Saw(u"GameFinishRewards"_s)) << seed;
        // Two defenders or more send the table to a half-day sleep, whose votes they share.
        EXPECT_LE(guest.Events(u"GoingHalfDaySleep"_s).size(), 1) << seed;
    }
}
