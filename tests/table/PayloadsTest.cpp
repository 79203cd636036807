#include "table/events/Payloads.h"

#include "support/TableEvents.h"
#include "support/Testing.h"
#include "table/events/TableEvent.h"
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
        std::function<bool(const TableEvent&)> decodes;
    };

    template <typename Record>
    static Case Row(PlainEvent event, Record expected, Record (*read)(const TableEvent&) = &Record::Read)
    {
        return {std::move(event), [expected, read](const TableEvent& decoded) { return read(decoded) == expected; }};
    }

private:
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

TEST_F(PayloadsTest, EachRecordedEventDecodesToItsFields)
{
    using namespace Payload;
    const Classes::TurnTimeData time = TurnFrom(QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC), 20s);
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

    const Case cases[] = {
        Row(PlainEvent("PlayerDisconnected", "P3"), Player{u"P3"_s}),
        Row(PlainEvent("NightPhase", time), Timed{time}),
        Row(PlainEvent("GoingNextDay", "3"), DayNumber{3}),
        Row(PlainEvent("InitMafiaPlayers", team, 5), MafiaTeam{team}),
        Row(PlainEvent("RefreshData", team, "G7", "2"), Refresh{team, u"G7"_s, 2}),
        Row(PlainEvent("SendReActionResult", "ReceiveReaction", QStringList{u"P5"_s, u"Laugh"_s}),
            ReactionResult{.result = u"ReceiveReaction"_s, .sender = u"P5"_s, .reaction = u"Laugh"_s}),
        // A refusal carries no second item.
        Row(PlainEvent("SendReActionResult", "ChargeLow"), ReactionResult{.result = u"ChargeLow"_s}),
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
            ExitVoteCount{.votes = 5, .result = u"ReadyToGoingNight"_s, .defender = u"P2"_s}),
        Row(PlainEvent("CountingSecondVoteInDay", "6", "SelectLastCard", "P2", "4", time),
            ExitVoteCount{6, u"SelectLastCard"_s, u"P2"_s, 4, time}),
        Row(PlainEvent("SecondVotingInNight", "P2", QStringList{u"P1"_s}, time), NightVote{u"P2"_s, {u"P1"_s}, time}),
        Row(PlainEvent("DetectiveTurn", "P5", QList{1, 2}, time), DetectiveTurn{u"P5"_s, {1, 2}, {}, time}),
        Row(PlainEvent("DetectiveTurn", "P5", QList{1, 2}, "2", time), DetectiveTurn{u"P5"_s, {1, 2}, u"2"_s, time},
            &DetectiveTurn::ReadCounted),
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
            RefereeWorks{.word = u"OpenCtr"_s, .player = team[0], .isTalking = true}),
        Row(PlainEvent("RefereeWorks", "TargetPlayerLeaveGame", "6"),
            RefereeWorks{.word = u"TargetPlayerLeaveGame"_s, .text = u"6"_s}),
        Row(PlainEvent("RefereeWorks", "CloseNightReportPanel"), RefereeWorks{.word = u"CloseNightReportPanel"_s}),
        Row(PlainEvent("RefereeWorks", "OpenCtr", "{broken"), RefereeWorks{.word = u"OpenCtr"_s}),
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.event.items.join(u' ').toStdString());
        EXPECT_TRUE(row.decodes(Decode(row.event)));
    }
}

TEST_F(PayloadsTest, AMissingOrMalformedItemIsRefused)
{
    EXPECT_THROW(Payload::DayNumber::Read(Decode(PlainEvent("GoingNextDay", "third"))), WireError);
    EXPECT_THROW(Payload::DefenceTurn::Read(Decode(PlainEvent("DefenseTurn", "P6"))), WireError);
    EXPECT_THROW(Payload::Deaths::Read(Decode(PlainEvent("AnnounceDeads", "1", "P4"))), WireError);
}
