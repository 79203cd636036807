/*
 * Turns the items of a table event into plain typed records, one static reader for each layout.
 * Items are fetched through TableEvent, and one that is missing or malformed throws WireError out
 * of the reader, so that the caller gets no half-filled record; Winner and RefereeWorks catch that
 * error for some items and return what they have. Where a result word or a count decides what the
 * later items hold, the reader looks at it first and leaves alone what does not belong to that
 * case. The readers share no state.
 */
#include "table/events/Payloads.h"

#include "core/Dates.h"
#include "table/TableLog.h"
#include "table/events/TableEvent.h"
#include "wire/WireError.h"
#include "wire/Words.h"

using Classes::TurnTimeData;

namespace Payload {

Player Player::Read(const TableEvent& event)
{
    return {.tag = event.Text(1)};
}

Word Word::Read(const TableEvent& event)
{
    return {.text = event.Text(1)};
}

ServerTime ServerTime::Read(const TableEvent& event)
{
    return {.now = Dates::Parse(event.Text(1))};
}

Timed Timed::Read(const TableEvent& event)
{
    return {.time = event.Read<TurnTimeData>(1)};
}

DayNumber DayNumber::Read(const TableEvent& event)
{
    return {.day = event.Number(1)};
}

MafiaTeam MafiaTeam::Read(const TableEvent& event)
{
    return {.players = event.Read<QList<Classes::GamePlayerData>>(1)};
}

Refresh Refresh::Read(const TableEvent& event)
{
    return {.players = event.Read<QList<Classes::GamePlayerData>>(1),
            .gameId = event.Text(2),
            .dayNumber = event.Number(3)};
}

OwnPlayer OwnPlayer::Read(const TableEvent& event)
{
    return {.player = event.Read<Classes::GamePlayerData>(1)};
}

RefereeJoined RefereeJoined::Read(const TableEvent& event)
{
    return {.referee = event.Read<Classes::RefereePlayerData>(1)};
}

// Item 2 changes shape with the result: a list of two texts for ReceiveReaction, an account for
// Successful. For other results it is not read, so it may be absent without an error.
ReactionResult ReactionResult::Read(const TableEvent& event)
{
    ReactionResult read{.result = Words::Of<Answers::Reaction>(event.Text(1))};
    if (read.result == Answers::Reaction::ReceiveReaction) {
        const auto senderAndName = event.Read<QStringList>(2);
        // `value` gives an empty string past the end of the list, so a list with one entry sets
        // the sender and leaves the reaction empty.
        read.sender = senderAndName.value(0);
        read.reaction = senderAndName.value(1);
    } else if (read.result == Answers::Reaction::Successful) {
        read.account = event.Read<Classes::User>(2);
    }
    return read;
}

DayOpening DayOpening::Read(const TableEvent& event)
{
    return {.talkers = event.Read<QList<Classes::ClassicDayTalker>>(1)};
}

TalkOrder TalkOrder::Read(const TableEvent& event)
{
    const auto tags = event.Read<QStringList>(1);
    // A list that is too short does not throw: ["a"] gives first "a" and an empty last, and []
    // leaves both empty.
    return {.first = tags.value(0), .last = tags.value(1)};
}

TalkTurn TalkTurn::Read(const TableEvent& event)
{
    return {.talker = event.Text(1),
            .talkers = event.Read<QList<Classes::ClassicDayTalker>>(2),
            .challenges = event.Read<QList<Classes::ClassicAllowedChallenges>>(3),
            .time = event.Read<TurnTimeData>(4),
            .isLast = event.Flag(5)};
}

ChallengeTurn ChallengeTurn::Read(const TableEvent& event)
{
    return {.talker = event.Text(1), .time = event.Read<TurnTimeData>(2), .isLast = event.Flag(3)};
}

// None of the four items sets `isSilenced`, which keeps its default of false here.
DefenceTurn DefenceTurn::Read(const TableEvent& event)
{
    return {.defender = event.Text(1),
            .time = event.Read<TurnTimeData>(2),
            .isLast = event.Flag(3),
            .isStanding = event.Flag(4)};
}

SkippedTalk SkippedTalk::Read(const TableEvent& event)
{
    return {.tag = event.Text(1), .isDisconnected = event.Flag(2), .isLast = event.Flag(3)};
}

SkippedDefence SkippedDefence::Read(const TableEvent& event)
{
    // Both items are read as flags, and Flag takes any text, so exchanging the two indexes would
    // raise no error and only swap the meanings.
    return {.tag = event.Text(1), .isDisconnected = event.Flag(3), .isLast = event.Flag(2)};
}

VoteFor VoteFor::Read(const TableEvent& event)
{
    return {.target = event.Text(1), .time = event.Read<TurnTimeData>(2)};
}

FirstVoteCount FirstVoteCount::Read(const TableEvent& event)
{
    return {.votes = event.Number(1),
            .mustDefend = Words::Of<Answers::FirstVote>(event.Text(2)) == Answers::FirstVote::NeedDefend,
            .accused = event.Text(3)};
}

ExitVoteCount ExitVoteCount::Read(const TableEvent& event)
{
    ExitVoteCount read{
        .votes = event.Number(1), .result = Words::Of<Answers::ExitVote>(event.Text(2)), .defender = event.Text(3)};
    // Items 4 and 5 are read for this result alone. Reading them for the others would throw where
    // the event ends at item 3; there the count stays 0.
    if (read.result == Answers::ExitVote::SelectLastCard) {
        read.cardCount = event.Number(4);
        read.drawTime = event.Read<TurnTimeData>(5);
    }
    return read;
}

NightVote NightVote::Read(const TableEvent& event)
{
    return {.target = event.Text(1), .voters = event.Read<QStringList>(2), .time = event.Read<TurnTimeData>(3)};
}

NightVoteCounts NightVoteCounts::Read(const TableEvent& event)
{
    NightVoteCounts read;
    // Each entry is parsed by hand and not with TableEvent::ToNumber, whose throw would lose the
    // whole count for one bad entry. The order of the good entries is kept.
    for (const QString& entry : event.Read<QStringList>(1)) {
        const QStringList parts = entry.split(u',');
        bool hasSeat = false;
        bool hasVotes = false;
        const int seat = parts.value(0).trimmed().toInt(&hasSeat);
        const int votes = parts.value(1).trimmed().toInt(&hasVotes);
        // "4, 2" passes as seat 4 with 2 votes, since the parts are trimmed. "4" fails because its
        // second part is empty, and "4,2,1" fails on the size although its first two parts are
        // numbers.
        if (parts.size() == 2 && hasSeat && hasVotes)
            read.lines.append({seat, votes});
        else
            qCWarning(lcTable) << "A line of the night's count is not a seat and its votes:" << entry;
    }
    return read;
}

LastCardDraw LastCardDraw::Read(const TableEvent& event)
{
    return {.selector = event.Text(1), .cardCount = event.Number(2), .time = event.Read<TurnTimeData>(3)};
}

LastCardChosen LastCardChosen::Read(const TableEvent& event)
{
    return {.selector = event.Text(1), .index = event.Number(2), .card = event.Read<Classes::ClassicActiveLastCard>(3)};
}

CardGiven CardGiven::Read(const TableEvent& event)
{
    return {.owner = event.Text(1), .target = event.Text(2), .day = event.Number(3)};
}

Said Said::Read(const TableEvent& event)
{
    return {.owner = event.Text(1), .words = event.Text(2)};
}

DeathLottery DeathLottery::Read(const TableEvent& event)
{
    return {.entries = event.Read<QList<Classes::DeathLottery>>(1), .time = event.Read<TurnTimeData>(2)};
}

Aim Aim::Read(const TableEvent& event)
{
    return {.shooter = event.Text(1), .target = event.Text(2)};
}

DayCard DayCard::Read(const TableEvent& event)
{
    return {.card = event.Text(1), .owner = event.Text(2)};
}

DoctorTurn DoctorTurn::Read(const TableEvent& event)
{
    return {.holder = event.Text(1), .seats = event.Read<QList<int>>(2), .time = event.Read<TurnTimeData>(3)};
}

DetectiveTurn DetectiveTurn::Read(const TableEvent& event)
{
    return {.holder = event.Text(1), .seats = event.Read<QList<int>>(2), .time = event.Read<TurnTimeData>(3)};
}

// The caller must pick this reader or Read by the table's layout, as item 3 is the count here and
// the time there. The count stays text, so one that is no number does not throw.
DetectiveTurn DetectiveTurn::ReadCounted(const TableEvent& event)
{
    return {.holder = event.Text(1),
            .seats = event.Read<QList<int>>(2),
            .inquiriesLeft = event.Text(3),
            .time = event.Read<TurnTimeData>(4)};
}

// `holder` stays empty, because neither item of this layout says who asked.
Inquiry Inquiry::Read(const TableEvent& event)
{
    return {.target = event.Text(1), .answer = Words::Of<Answers::TableSign>(event.Text(2))};
}

Deaths Deaths::Read(const TableEvent& event)
{
    const int count = event.Number(1);
    // The count must be tested before item 2 is read: below 1 that item is the plain name of a
    // clip, which would not read as a list. With a count of 2 it is the list of tags, whose length
    // is not compared with the count.
    if (count < 1)
        return {.count = count, .noOneClip = event.Text(2)};
    return {.count = count, .tags = event.Read<QStringList>(2)};
}

ChaosTalk ChaosTalk::Read(const TableEvent& event)
{
    return {.talkers = event.Read<QStringList>(1), .time = event.Read<TurnTimeData>(2)};
}

EndChaosRequest EndChaosRequest::Read(const TableEvent& event)
{
    // Item 2 is touched only once the talk has ended, so a request that did not end it may come
    // without a list.
    if (!event.Flag(1))
        return {};
    return {.isEnded = true, .talkers = event.Read<QStringList>(2)};
}

ChaosSelect ChaosSelect::Read(const TableEvent& event)
{
    return {.chaos = event.Read<Classes::Chaos>(1), .time = event.Read<TurnTimeData>(2)};
}

FinalChaosSelect FinalChaosSelect::Read(const TableEvent& event)
{
    return {.selector = event.Text(1), .chaos = event.Read<Classes::Chaos>(2), .time = event.Read<TurnTimeData>(3)};
}

ChaosChoice ChaosChoice::Read(const TableEvent& event)
{
    return {.selector = event.Text(1), .chosen = event.Text(2)};
}

Winner Winner::Read(const TableEvent& event)
{
    Winner read;
    try {
        // The winner is stored before the list is read, so a list that throws leaves the result in
        // place and `players` without a value.
        read.hasMafiaWon = Words::Of<Answers::Winner>(event.Text(1)) == Answers::Winner::MafiaWinner;
        read.players = event.Read<QList<Classes::GamePlayerDataDto>>(2);
    } catch (const WireError& error) {
        qCWarning(lcTable) << "The roles cannot be shown:" << error.what();
    }
    return read;
}

Rewards Rewards::Read(const TableEvent& event)
{
    return {.results = event.Read<QList<Classes::CcGameRewards>>(1)};
}

RefereeOrder RefereeOrder::Read(const TableEvent& event)
{
    return {.state = event.Read<Classes::GameReferee>(1), .referee = event.Text(2)};
}

RefereeTurn RefereeTurn::Read(const TableEvent& event)
{
    // Item 2 is read twice, as a list and as raw text, because a QStringList cannot tell null from
    // empty. The text "null" gives a false `opensFloor`, while "[]" gives true, as does a list
    // with names.
    return {.state = event.Read<Classes::GameReferee>(1),
            .referees = event.Read<QStringList>(2),
            .opensFloor = event.Text(2).trimmed() != u"null",
            .time = event.Read<TurnTimeData>(3)};
}

RefereeSkip RefereeSkip::Read(const TableEvent& event)
{
    return {.player = event.Text(1), .referee = event.Text(2)};
}

RefereeUserOrder RefereeUserOrder::Read(const TableEvent& event)
{
    return {.order = event.Text(1), .player = event.Text(2)};
}

RefereeWorks RefereeWorks::Read(const TableEvent& event)
{
    // Read outside the try below, so an event without its word still throws to the caller.
    RefereeWorks read{.word = Words::Of<Answers::RefereeWork>(event.Text(1))};
    using enum Answers::RefereeWork;
    if (read.word == OpenCtr) {
        // Still an answer, which frees the list, when the player does not read.
        try {
            // The player is stored before the flag is read: if item 3 is missing, the player stays
            // set and `isTalking` stays false.
            read.player = event.Read<Classes::GamePlayerData>(2);
            read.isTalking = event.Flag(3);
        } catch (const WireError& error) {
            qCWarning(lcTable) << "The player to rule on cannot be read:" << error.what();
        }
    } else if (read.word == OpenNightReportPanel || read.word == NewNightEvent || read.word == TargetPlayerLeaveGame) {
        // Only these three words bring a text. For the remaining ones item 2 is not read and
        // `text` stays empty.
        read.text = event.Text(2);
    }
    return read;
}

} // namespace Payload
