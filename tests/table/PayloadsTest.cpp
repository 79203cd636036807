/*
 * Checks that recorded events decode into the records the table works with. Each row pairs a plain
 * event with the record expected; Decode turns the event into a received one with the fixture's
 * room keys, a reader makes a record of it, and the two are compared as a whole. The first test
 * covers the Payload layouts, the second those of the all-in-one table, where an event of the same
 * name can carry its items in another order, and the third what must be refused with WireError.
 */
#include "table/events/Payloads.h"

#include "support/TableEvents.h"
#include "support/Testing.h"
#include "table/GameState.h"
#include "table/events/TableEvent.h"
#include "table/frame/TableSnapshot.h"
#include "table/phases/LastMove.h"
#include "table/scenarios/LegacyProfile.h"
#include "table/scenarios/legacy/Payloads.h"
#include "wire/Json.h"
#include "wire/WireError.h"

namespace {

class PayloadsTest : public testing::Test
{
protected:
    TableEvent Decode(const PlainEvent& plain) const { return Received(plain, m_keys); }

    /// An event as recorded, and whether it decodes to what it says.
    struct Case
    {
        PlainEvent event;
        // The record's type is hidden in here, so that rows of different records fit into one
        // array.
        std::function<bool(const TableEvent&)> decodes;
    };

    // Record is deduced from expected alone: type_identity_t keeps read out of the deduction, so a
    // lambda, a free function or a static member can be passed and is converted to std::function.
    // The default, Record::Read, is looked up only where a row leaves read out, which lets a row
    // expect a QString or a tuple that has no Read.
    template <typename Record>
    static Case Row(PlainEvent event, Record expected,
                    std::type_identity_t<std::function<Record(const TableEvent&)>> read = &Record::Read)
    {
        // Both are captured by value, because the row outlives this call. The whole record is
        // compared, so fields that a row does not name must come out at their defaults.
        return {std::move(event), [expected, read](const TableEvent& decoded) { return read(decoded) == expected; }};
    }

    /// A list whose entries are each enciphered once more, as a card's work and the mafia's turn come.
    QString Nested(const QStringList& entries) const
    {
        // Only the inner layer is made here: each entry is enciphered and the results are written
        // as one JSON list, which then goes into the event as a single item. Entries are text, so
        // a list within has to come already written, such as [4,5].
        QStringList enciphered;
        for (const QString& entry : entries)
            enciphered.append(m_keys.Encrypt(entry, Utility::Sm::GameRoom));
        return Json::Write(enciphered);
    }

private:
    // One set for the whole fixture: what Nested enciphers must open with the keys Decode uses.
    const KeySets m_keys = RoomKeys();
};

Classes::GamePlayerData Member(const QString& tag, const QString& role)
{
    Classes::GamePlayerData member;
    member.Tag = tag;
    member.Role = role;
    return member;
}

} // namespace

// Several records choose what to read by an earlier item. RefereeWorks takes a player after
// OpenCtr, a text after TargetPlayerLeaveGame and nothing after CloseNightReportPanel; a player
// that does not read is left unset and the word is kept. RefereeTurn marks by its flag whether a
// list came: true for a list, false for null.
TEST_F(PayloadsTest, EachRecordedEventDecodesToItsFields)
{
    using namespace Payload;
    // A fixed start instead of the present, so that the same time is written and expected at each
    // run.
    const Classes::TurnTimeData time = TurnFrom(QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC), 20s);
    // These samples fill in only a field or two, enough to tell a record that was read from one
    // left at its defaults.
    Classes::ClassicDayTalker talker;
    talker.Position = 4;
    talker.UserTag = u"P4"_s;
    Classes::GameReferee state;
    state.PlayerTalker = {u"P2"_s};
    Classes::Chaos chaos;
    Classes::PlayerInChaos inChaos;
    inChaos.Tag = u"P3"_s;
    chaos.PlayerInChaos.append(inChaos);
    const QList<Classes::GamePlayerData> team{Member(u"P1"_s, u"GodFather"_s), Member(u"P2"_s, u"Nato"_s)};

    // Some rows show what a reader passes over or changes. InitMafiaPlayers carries a 5 that the
    // record does not keep. Numbers may come as text, so the day "3" becomes 3. Words are matched
    // by exact case: selectLastCard is Unknown, and the count and time after it are left out. Of
    // the night's vote lines, 4,3 gives seat 4 three votes, the blanks around 6 and 0 are trimmed,
    // and 5,1,2 is dropped for its third part. AnnounceDeads reads its second item as a clip at a
    // count of 0 and as tags at 2.
    const Case cases[] = {
        Row(PlainEvent("PlayerDisconnected", "P3"), Player{u"P3"_s}),
        Row(PlainEvent("NightPhase", time), Timed{time}),
        Row(PlainEvent("GoingNextDay", "3"), DayNumber{3}),
        Row(PlainEvent("InitMafiaPlayers", team, 5), MafiaTeam{team}),
        Row(PlainEvent("RefreshData", team, "G7", "2"), Refresh{team, u"G7"_s, 2}),
        Row(PlainEvent("SendReActionResult", "ReceiveReaction", QStringList{u"P5"_s, u"Laugh"_s}),
            ReactionResult{.result = Answers::Reaction::ReceiveReaction, .sender = u"P5"_s, .reaction = u"Laugh"_s}),
        // A refusal carries no second item.
        Row(PlainEvent("SendReActionResult", "ChargeLow"), ReactionResult{.result = Answers::Reaction::ChargeLow}),
        Row(PlainEvent("AnnouncementTalkTurns", QStringList{u"P2"_s, u"P9"_s}), TalkOrder{u"P2"_s, u"P9"_s}),
        Row(PlainEvent("TalkingTurn", "P4", QList{talker}, QList<Classes::ClassicAllowedChallenges>{}, time, true),
            TalkTurn{.talker = u"P4"_s, .talkers = {talker}, .time = time, .isLast = true}),
        Row(PlainEvent("ChallengeTurn", "P4", time, false), ChallengeTurn{u"P4"_s, time, false}),
        Row(PlainEvent("DefenseTurn", "P6", time, false, true), DefenceTurn{u"P6"_s, time, false, true}),
        // The two flags of a skip stand in opposite orders.
        Row(PlainEvent("SkippedTalkingTurn", "P1", true, false), SkippedTalk{u"P1"_s, true, false}),
        Row(PlainEvent("SkippedDefenseTurn", "P1", true, false), SkippedDefence{u"P1"_s, false, true}),
        Row(PlainEvent("CountingFirstVote", "4", "NeedDefend", "P8"), FirstVoteCount{4, true, u"P8"_s}),
        Row(PlainEvent("CountingFirstVote", "1", "NoDefend", "P8"), FirstVoteCount{1, false, u"P8"_s}),
        // Only a last card's draw carries its count and time.
        Row(PlainEvent("CountingSecondVoteInDay", "5", "ReadyToGoingNight", "P2"),
            ExitVoteCount{.votes = 5, .result = Answers::ExitVote::ReadyToGoingNight, .defender = u"P2"_s}),
        Row(PlainEvent("CountingSecondVoteInDay", "6", "SelectLastCard", "P2", "4", time),
            ExitVoteCount{6, Answers::ExitVote::SelectLastCard, u"P2"_s, 4, time}),
        Row(PlainEvent("CountingSecondVoteInDay", "6", "selectLastCard", "P2", "4", time),
            ExitVoteCount{6, Answers::ExitVote::Unknown, u"P2"_s}),
        Row(PlainEvent("SecondVotingInNight", "P2", QStringList{u"P1"_s}, time), NightVote{u"P2"_s, {u"P1"_s}, time}),
        // A line that is not a seat and its votes is left out, and the rest are read.
        Row(PlainEvent("CountingSecondVoteInNight", QStringList{u"4,3"_s, u"nonsense"_s, u" 6 , 0"_s, u"5,1,2"_s}),
            NightVoteCounts{{{4, 3}, {6, 0}}}),
        Row(PlainEvent("DetectiveTurn", "P5", QList{1, 2}, time), DetectiveTurn{u"P5"_s, {1, 2}, {}, time}),
        Row(PlainEvent("DetectiveTurn", "P5", QList{1, 2}, "2", time), DetectiveTurn{u"P5"_s, {1, 2}, u"2"_s, time},
            &DetectiveTurn::ReadCounted),
        Row(PlainEvent("DetectiveWorkDone", "P3", "Negative"), Inquiry{u"P3"_s, Answers::TableSign::Negative}),
        Row(PlainEvent("DetectiveWorkDone", "P3", "Maybe"), Inquiry{u"P3"_s, Answers::TableSign::Unknown}),
        Row(PlainEvent("AnnounceDeads", "0", "Dead"), Deaths{.count = 0, .noOneClip = u"Dead"_s}),
        Row(PlainEvent("AnnounceDeads", "2", QStringList{u"P1"_s, u"P7"_s}),
            Deaths{.count = 2, .tags = {u"P1"_s, u"P7"_s}}),
        Row(PlainEvent("RequestedEndChaos", false), EndChaosRequest{}),
        Row(PlainEvent("RequestedEndChaos", true, QStringList{u"P3"_s}), EndChaosRequest{true, {u"P3"_s}}),
        Row(PlainEvent("FinalSelectChaos", "P3", chaos, time), FinalChaosSelect{u"P3"_s, chaos, time}),
        Row(PlainEvent("EndGameAndShowRoles", "MafiaWinner", QList<Classes::GamePlayerDataDto>{}),
            Winner{true, QList<Classes::GamePlayerDataDto>{}}),
        // A list that does not read still says who won, so that the end goes on.
        Row(PlainEvent("EndGameAndShowRoles", "CitizenWinner", "{broken"), Winner{false, std::nullopt}),
        Row(PlainEvent("RefereeTurn", state, QStringList{u"R1"_s}, time), RefereeTurn{state, {u"R1"_s}, true, time}),
        Row(PlainEvent("RefereeTurn", state, "null", time), RefereeTurn{state, {}, false, time}),
        Row(PlainEvent("RefereeSkipTalkTurn", "P4", "R1"), RefereeSkip{u"P4"_s, u"R1"_s}),
        Row(PlainEvent("RefereeUserCtr", "KillPlayer", "P4"), RefereeUserOrder{u"KillPlayer"_s, u"P4"_s}),
        Row(PlainEvent("RefereeWorks", "OpenCtr", team[0], true),
            RefereeWorks{.word = Answers::RefereeWork::OpenCtr, .player = team[0], .isTalking = true}),
        Row(PlainEvent("RefereeWorks", "TargetPlayerLeaveGame", "6"),
            RefereeWorks{.word = Answers::RefereeWork::TargetPlayerLeaveGame, .text = u"6"_s}),
        Row(PlainEvent("RefereeWorks", "CloseNightReportPanel"),
            RefereeWorks{.word = Answers::RefereeWork::CloseNightReportPanel}),
        Row(PlainEvent("RefereeWorks", "OpenCtr", "{broken"), RefereeWorks{.word = Answers::RefereeWork::OpenCtr}),
        // A refusal spelled with a hyphen is read as listed, and only so.
        Row(PlainEvent("RefereeWorks", "CantKill-InDefenseTurn"),
            RefereeWorks{.word = Answers::RefereeWork::CantKill_InDefenseTurn}),
        Row(PlainEvent("RefereeWorks", "CantKill_InDefenseTurn"), RefereeWorks{}),
    };
    for (const Case& row : cases) {
        // A row yields only true or false, so the event's items are put into the trace to tell
        // which one failed.
        SCOPED_TRACE(row.event.items.join(u' ').toStdString());
        // A wrong record fails its row and the loop goes on, whereas a reader that throws ends the
        // test at that row.
        EXPECT_TRUE(row.decodes(Decode(row.event)));
    }
}

// Many rows name a reader, because the items do not stand as the record's own Read expects them:
// CountingFirstVote gives the word before the count here and after it in the test above.
TEST_F(PayloadsTest, EachEventOfTheAllInOneTableDecodesToItsFields)
{
    using namespace Legacy;
    const QList<Classes::GamePlayerData> team{Member(u"P1"_s, u"GodFather"_s), Member(u"P2"_s, u"Nato"_s)};
    const QList<Classes::Roles> roles{{.NameEn = u"Detective"_s, .Side = u"Citizen"_s}};
    const QList<Classes::AllowedChallenges> challengers{{.UserTag = u"P3"_s, .AvailableChallenges = 2}};
    const QList<Classes::DeathLottery> lottery{{.PlayerTag = u"P4"_s}};
    // The event sends a LastCards, whose name is in NameEn; the record expected back holds it in
    // CardNameEn.
    Classes::LastCards card;
    card.NameEn = u"GreenPath"_s;
    QList<Classes::GamePlayerData> players = team;
    // Only this copy gets a side. ReconnectingData sends players and then team, which are
    // otherwise alike, and the side shows that the snapshot's players come from the first of the
    // two.
    players[0].Side = u"Mafia"_s;
    // The set-ups read through the table's profile; a rejoin brings the die-hard's report too.
    const TableProfile profile = LegacyProfile(Enums::GameScenarioEnum::Classic);
    // Builds a reader for one way of joining. profile is captured by reference and has to outlive
    // the rows, which it does as a local of the same test; kind is copied, being a parameter that
    // ends with the call.
    const auto joining = [&profile](JoinKind kind) {
        return [&profile, kind](const TableEvent& event) {
            const JoinLayout& layout = profile.Layout(kind);
            const TableSnapshot snapshot = ReadSnapshot(event, kind, layout);
            GameState game;
            if (layout.readExtras)
                layout.readExtras(event, game);
            // Where no report was stored the last value is an empty list, as the InitAllPlayers
            // row expects; the rejoin row expects its roles there.
            return std::tuple(snapshot.players, snapshot.roles, snapshot.gameId,
                              game.deathReport.value<QList<Classes::Roles>>());
        };
    };
    const auto standing = [](const TableEvent& event) {
        const TableSnapshot snapshot = ReadStanding(event);
        // A snapshot without a phase counts as not being day, just as a night does.
        return std::pair(snapshot.dayNumber, snapshot.phase && snapshot.phase->isDay);
    };
    using Own = std::optional<Payload::OwnPlayer>;

    // Flags often arrive as words here and may be turned round: WakingUpMayor's False becomes
    // true, while TalkingTurn's False stays false as isLast. TalkingTurn has no list of talkers,
    // so the reader makes one entry from the tag and the word Silenced. A time is a bare number:
    // 40 sets Duration and leaves the rest at its default. GodFatherSelectedTarget yields
    // AutoShoot only after False; after True the result is an empty string. GodFatherTurn has two
    // readers, one for the four nested entries and one for the 0, 1 and roles that follow.
    const Case cases[] = {
        Row(PlainEvent("InitAllPlayers", team, roles, "G7"), std::tuple(team, roles, u"G7"_s, QList<Classes::Roles>{}),
            joining(JoinKind::Player)),
        Row(PlainEvent("InitSelfPlayer", team[1]), Own{{team[1]}}, &ReadOwnPlayer),
        // The server may leave its own record out.
        Row(PlainEvent("InitSelfPlayer", "null"), Own{}, &ReadOwnPlayer),
        Row(PlainEvent("ReconnectingData", "G7", roles, roles, players, team),
            std::tuple(players, roles, u"G7"_s, roles), joining(JoinKind::Rejoin)),
        Row(PlainEvent("ReconnectDataCompletion", "", "Day", "3"), std::pair(3, true), standing),
        Row(PlainEvent("ReconnectDataCompletion", "", "Night", "2"), std::pair(2, false), standing),
        Row(PlainEvent("TalkingTurn", "P4", "False", challengers, "Silenced", "40"),
            Payload::TalkTurn{.talker = u"P4"_s,
                              .talkers = {{.UserTag = u"P4"_s, .IsSilence = true}},
                              .challenges = {{.UserTag = u"P3"_s, .AvailableChallenges = 2}},
                              .time = {.Duration = 40},
                              .isLast = false},
            &ReadTalkTurn),
        // Any word but "False" says that nobody follows.
        Row(PlainEvent("ChallengeTurn", "P4", "x", "20"), Payload::ChallengeTurn{u"P4"_s, {.Duration = 20}, true},
            &ReadChallengeTurn),
        Row(PlainEvent("DefenseTurn", "P6", "False", "", "30"),
            Payload::DefenceTurn{.defender = u"P6"_s, .time = {.Duration = 30}, .isLast = false}, &ReadDefenceTurn),
        Row(PlainEvent("SkippedTalkingTurn", "P1", "False", true), Payload::SkippedDefence{u"P1"_s, true, false},
            &ReadSkip),
        Row(PlainEvent("IntroductionGoingDay", QList{1, 9}), IntroductionGoingDay{1, 9}),
        Row(PlainEvent("GoingNextDay", "2", true), GoingNextDay{2, true}),
        Row(PlainEvent("FirstVotingFor", "P5", false, true), FirstVotingFor{u"P5"_s, false, true}),
        Row(PlainEvent("CountingFirstVote", "NoNeedDefend", "3", "P4"), Payload::FirstVoteCount{3, false, u"P4"_s},
            &ReadFirstVoteCount),
        Row(PlainEvent("CountingFirstVote", "Defend", "3", "P4"), Payload::FirstVoteCount{3, true, u"P4"_s},
            &ReadFirstVoteCount),
        // Only a last card's deal reads how many are dealt.
        Row(PlainEvent("CountingSecondVoteInDay", "SelectLastCard", "5", "P3", "4"),
            Payload::ExitVoteCount{5, Answers::ExitVote::SelectLastCard, u"P3"_s, 4}, &ReadExitVoteCount),
        Row(PlainEvent("CountingSecondVoteInDay", "Disconnected", "5", "P3", "4"),
            Payload::ExitVoteCount{5, Answers::ExitVote::Dc, u"P3"_s}, &ReadExitVoteCount),
        Row(PlainEvent("WakingUpMayor", "P7", "False", QList{4}), WakingUpMayor{u"P7"_s, true, {4}}),
        Row(PlainEvent("SecondVotingInNight", "P4", QStringList{u"P1"_s}), Payload::NightVote{u"P4"_s, {u"P1"_s}},
            &ReadNightVote),
        Row(PlainEvent("MayorSelectedExitVote", "6"), MayorExpels{6}),
        // The team's turn is a list whose entries are each enciphered once more; five seats add the shooter's
        // abilities after it.
        Row(PlainEvent("GodFatherTurn", Nested({u"True"_s, u"P1"_s, u"[\"P1\",\"P2\"]"_s, u"[4,5]"_s})),
            Classic::MafiaTurn{.hasShot = true, .shooter = u"P1"_s, .team = {u"P1"_s, u"P2"_s}, .targets = {4, 5}},
            &ReadMafiaTurn),
        Row(PlainEvent("GodFatherTurn", Nested({u"False"_s, u"P1"_s, u"[\"P1\"]"_s, u"[2,3]"_s}), "0", "1", roles),
            Classic::MafiaTurn{.shooter = u"P1"_s, .team = {u"P1"_s}, .targets = {2, 3}}, &ReadMafiaTurn),
        Row(PlainEvent("GodFatherTurn", Nested({u"False"_s, u"P1"_s, u"[\"P1\"]"_s, u"[2,3]"_s}), "0", "1", roles),
            GodFatherData{0, 1, roles}, &ReadShooterLeft),
        Row(PlainEvent("GodFatherSelectedTarget", "P1", "5", "False", "AutoShoot"), u"AutoShoot"_s,
            &ReadStandInShooter),
        Row(PlainEvent("GodFatherSelectedTarget", "P1", "5", "True", "AutoShoot"), QString(), &ReadStandInShooter),
        Row(PlainEvent("WakeUpDoctor", "P4", QList{4, 5}), Classic::RoleTurn{u"P4"_s, {4, 5}}, &ReadWake),
        Row(PlainEvent("WakeUpPsychiatrist", "P8", QList{1}, "2"), Classic::RoleTurn{u"P8"_s, {1}, u"2"_s},
            &ReadWakeWithUses),
        Row(PlainEvent("WakeUpDieHard", "P9", "2"), Classic::RoleTurn{u"P9"_s, {}, u"2"_s}, &ReadDieHardWake),
        Row(PlainEvent("CDrWorkDone", "P4", "P5"), Classic::RoleWork{true, u"P5"_s, u"P4"_s}, &ReadSave),
        Row(PlainEvent("PsychiatristWorkDone", "True", "P8", "P1"), Classic::RoleWork{true, u"P1"_s, u"P8"_s},
            &ReadSilence),
        Row(PlainEvent("PsychiatristWorkDone", "False", "P8"), Classic::RoleWork{false, {}, u"P8"_s}, &ReadSilence),
        Row(PlainEvent("ANE.Deads", "0", "Quiet"), Payload::Deaths{.count = 0, .noOneClip = u"Quiet"_s}),
        Row(PlainEvent("ANE.Deads", "1", QStringList{u"P6"_s}), Payload::Deaths{.count = 1, .tags = {u"P6"_s}}),
        Row(PlainEvent("SelectYourLastCard", "P3", "5"), Payload::LastCardDraw{u"P3"_s, 5}, &ReadDraw),
        Row(PlainEvent("PlayerSelectedLastCard", "P3", "0", card),
            Payload::LastCardChosen{u"P3"_s, 0, {.CardNameEn = u"GreenPath"_s}}, &ReadChosenCard),
        // A card's work is a list whose entries are each enciphered once more; what follows the owner is the card's.
        Row(PlainEvent("LastCardWorkInDay", Nested({u"BeautifulMind"_s, u"P3"_s, Json::Write(roles), u"[1,2]"_s})),
            CardWork{.card = u"BeautifulMind"_s, .owner = u"P3"_s, .data = {Json::Write(roles), u"[1,2]"_s}},
            &CardWork::Untimed),
        Row(PlainEvent("LastCardWorkInDay", Nested({u"Lie13"_s, u"P3"_s, u"[\"a\",\"b\"]"_s})),
            CardWork{.card = u"Lie13"_s, .owner = u"P3"_s, .data = {u"[\"a\",\"b\"]"_s}}, &CardWork::Untimed),
        Row(PlainEvent("LastCardWorkInDay", Nested({u"Insomnia"_s, u"P3"_s})),
            CardWork{.card = u"Insomnia"_s, .owner = u"P3"_s}, &CardWork::Untimed),
        Row(PlainEvent("LastCardWorkInNight", Nested({u"FinalShot"_s, u"P3"_s, u"[4]"_s})),
            CardWork{.card = u"FinalShot"_s, .owner = u"P3"_s, .data = {u"[4]"_s}}, &CardWork::Untimed),
        Row(PlainEvent("DeathLottery", lottery), Payload::DeathLottery{lottery}, &ReadLottery),
        // Unlike the other tables', an ended talk names nobody.
        Row(PlainEvent("RequestedEndChaos", "True"), Payload::EndChaosRequest{true}, &ReadEndChaos),
        Row(PlainEvent("ChaosTalking", QStringList{u"P1"_s, u"P4"_s}), Tags{{u"P1"_s, u"P4"_s}}),
        // The seats and the tags come side by side.
        Row(PlainEvent("ChaosSelect", QList{1, 4}, QStringList{u"P1"_s, u"P4"_s}),
            Payload::ChaosSelect{
                .chaos = {.PlayerInChaos = {{.Tag = u"P1"_s, .Position = 1}, {.Tag = u"P4"_s, .Position = 4}}}},
            &ReadChaosSelect),
        Row(PlainEvent("FinalSelectChaos", "P4", QList{1, 4}),
            Payload::FinalChaosSelect{.selector = u"P4"_s,
                                      .chaos = {.PlayerInChaos = {{.Position = 1}, {.Position = 4}}}},
            &ReadFinalSelect),
        Row(PlainEvent("EndGameAndShowRoles", "MafiaWinner", team),
            Payload::Winner{true, QList<Classes::GamePlayerDataDto>{{.Tag = u"P1"_s, .Role = u"GodFather"_s},
                                                                    {.Tag = u"P2"_s, .Role = u"Nato"_s}}}),
    };
    // Of the rows above, a card's work keeps everything after the owner as unparsed text: two
    // entries for BeautifulMind, none for Insomnia. ChaosSelect pairs seats and tags by index, 1
    // with P1 and 4 with P4, whereas FinalSelectChaos sends seats alone and leaves the tags empty.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.event.items.join(u' ').toStdString());
        EXPECT_TRUE(row.decodes(Decode(row.event)));
    }
}

TEST_F(PayloadsTest, AMissingOrMalformedItemIsRefused)
{
    // A word where a number belongs is refused, not read as day 0.
    EXPECT_THROW(Payload::DayNumber::Read(Decode(PlainEvent("GoingNextDay", "third"))), WireError);
    // The time and both flags are missing, and no defaults are put in their place.
    EXPECT_THROW(Payload::DefenceTurn::Read(Decode(PlainEvent("DefenseTurn", "P6"))), WireError);
    // A count above 0 calls for a list of tags, and a bare tag is not one. The broken list at a
    // game's end is treated otherwise, for there the winner alone is enough to go on.
    EXPECT_THROW(Payload::Deaths::Read(Decode(PlainEvent("AnnounceDeads", "1", "P4"))), WireError);
}
