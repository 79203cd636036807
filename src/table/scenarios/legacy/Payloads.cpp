/*
 * Turns one table event at a time into a plain record: each reader picks items by position,
 * converts them to text, numbers, flags or lists, and returns the result by value. No state is
 * kept between calls, so the readers may run in any order. Two of them also take the seating, to
 * turn a seat number into the tag of whoever sits there. A missing own player is answered with
 * nothing, while a talk order that is too short throws a WireError.
 */
#include "table/scenarios/legacy/Payloads.h"

#include "table/events/TableEvent.h"
#include "table/seats/ClassicPlayerCtr.h"
#include "table/seats/Seating.h"
#include "wire/WireError.h"

namespace Legacy {

namespace {

// An empty tag stands for a seat with nobody in it, so callers need no null check of their own.
QString TagAt(const Seating& seating, int position)
{
    const ClassicPlayerCtr* player = seating.AtPosition(position);
    return player ? player->Tag() : QString();
}

bool IsWord(const TableEvent& event, int item, QStringView word)
{
    return event.Text(item) == word;
}

/// "False" alone says that somebody speaks after this one.
bool IsLast(const QString& text)
{
    // The match is exact: "True", "false" and an empty text all count as last.
    return text != u"False";
}

/// A turn's time as this table gives it: its length alone, which the table's own bar counts down.
Classes::TurnTimeData Seconds(int seconds)
{
    // The cast is needed because braces refuse to narrow a runtime int to a float.
    return {.Duration = float(seconds)};
}

} // namespace

std::optional<Payload::OwnPlayer> ReadOwnPlayer(const TableEvent& event)
{
    // The count is tested first, so that entry 1 is looked at only when there is one.
    if (event.Envelope().Count() < 2 || event.Envelope().Raw(1).isEmpty())
        return std::nullopt;
    // A raw item that is there can still read as empty or as the word "null"; both count as no
    // record and must not reach Read.
    if (const QString text = event.Text(1); text.isEmpty() || text == u"null")
        return std::nullopt;
    return Payload::OwnPlayer::Read(event);
}

TableSnapshot ReadStanding(const TableEvent& event)
{
    // Only the exact word "Day" makes it day; anything else reads as not day.
    return {.dayNumber = event.Number(3), .phase = TableSnapshot::Phase{.isDay = IsWord(event, 2, u"Day")}};
}

Payload::TalkTurn ReadTalkTurn(const TableEvent& event)
{
    const QString talker = event.Text(1);
    // The one talker fills both the talker field and the list. Items "t1", "False", the
    // challenges, "Silenced" and 30 give a silenced t1 with 30 seconds and somebody still to
    // follow.
    return {.talker = talker,
            .talkers = {{.UserTag = talker, .IsSilence = IsWord(event, 4, u"Silenced")}},
            .challenges = event.Read<QList<Classes::ClassicAllowedChallenges>>(3),
            .time = Seconds(event.Number(5)),
            .isLast = IsLast(event.Text(2))};
}

Payload::ChallengeTurn ReadChallengeTurn(const TableEvent& event)
{
    return {.talker = event.Text(1), .time = Seconds(event.Number(3)), .isLast = IsLast(event.Text(2))};
}

Payload::DefenceTurn ReadDefenceTurn(const TableEvent& event)
{
    // The silence and the time are items 3 and 4 here, one place earlier than in a talking turn.
    return {.defender = event.Text(1),
            .time = Seconds(event.Number(4)),
            .isLast = IsLast(event.Text(2)),
            .isSilenced = IsWord(event, 3, u"Silenced")};
}

Payload::SkippedDefence ReadSkip(const TableEvent& event)
{
    return {.tag = event.Text(1), .isDisconnected = event.Flag(3), .isLast = IsLast(event.Text(2))};
}

IntroductionGoingDay IntroductionGoingDay::Read(const TableEvent& event)
{
    const auto turns = event.Read<QList<int>>(1);
    // The size must be checked before indexing, which has no bounds check in a release build.
    // Further entries are ignored: 3, 2, 9 gives first 3 and last 2.
    if (turns.size() < 2)
        throw WireError("The first day's talk order needs its first and last talker");
    return {.first = turns[0], .last = turns[1]};
}

GoingNextDay GoingNextDay::Read(const TableEvent& event)
{
    return {.dayNumber = event.Number(1), .isAnnounced = event.Flag(2)};
}

FirstVotingFor FirstVotingFor::Read(const TableEvent& event)
{
    return {.candidate = event.Text(1), .isGreenPath = event.Flag(2), .isRedCarpet = event.Flag(3)};
}

Payload::FirstVoteCount ReadFirstVoteCount(const TableEvent& event)
{
    // The test is negated, so an unknown or empty word still calls for a defence.
    return {.votes = event.Number(2), .mustDefend = !IsWord(event, 1, u"NoNeedDefend"), .accused = event.Text(3)};
}

Payload::ExitVoteCount ReadExitVoteCount(const TableEvent& event)
{
    const QString word = event.Text(1);
    // "Disconnected" is matched by hand, apart from the lookup of words, because its enumerator
    // goes by another name, Dc.
    Payload::ExitVoteCount count{.votes = event.Number(2),
                                 .result = word == u"Disconnected" ? Answers::ExitVote::Dc
                                                                   : Words::Of<Answers::ExitVote>(word),
                                 .defender = event.Text(3)};
    // Item 4 is read for this one result; for the others the card count keeps its default.
    if (count.result == Answers::ExitVote::SelectLastCard)
        count.cardCount = event.Number(4);
    return count;
}

WakingUpMayor WakingUpMayor::Read(const TableEvent& event)
{
    // The word runs against the field: "False" sets isFree, and any other text leaves it false.
    return {.mayor = event.Text(1), .isFree = IsWord(event, 2, u"False"), .defenders = event.Read<QList<int>>(3)};
}

Payload::NightVote ReadNightVote(const TableEvent& event)
{
    return {.target = event.Text(1), .voters = event.Read<QStringList>(2)};
}

MayorExpels MayorExpels::Read(const TableEvent& event)
{
    return {.position = event.Number(1)};
}

Classic::MafiaTurn ReadMafiaTurn(const TableEvent& event)
{
    // The nested list's entries count from 0.
    const Message items = event.Nested(1);
    return {.hasShot = items.GameRoom(0) == u"True",
            .shooter = items.GameRoom(1),
            .team = items.GameRoom<QStringList>(2),
            .targets = items.GameRoom<QList<int>>(3)};
}

GodFatherData ReadShooterLeft(const TableEvent& event)
{
    // The values are matched by position, so reordering the fields of GodFatherData would silently
    // swap shots and butcheries.
    return {event.Number(2), event.Number(3), event.Read<QList<Classes::Roles>>(4)};
}

Payload::Aim ReadAim(const TableEvent& event, const Seating& seating)
{
    return {.shooter = event.Text(1), .target = TagAt(seating, event.Number(2))};
}

Payload::Inquiry ReadInquiry(const TableEvent& event, const Seating& seating)
{
    // When he did not ask, the other items are left unread and the record keeps its defaults, the
    // detective's tag included.
    if (!event.Flag(1))
        return {};
    return {.target = TagAt(seating, event.Number(3)),
            .answer = Words::Of<Answers::TableSign>(event.Text(4)),
            .holder = event.Text(2)};
}

QString ReadStandInShooter(const TableEvent& event)
{
    return IsWord(event, 3, u"False") ? event.Text(4) : QString();
}

Classic::RoleTurn ReadWake(const TableEvent& event)
{
    return {.holder = event.Text(1), .seats = event.Read<QList<int>>(2)};
}

Classic::RoleTurn ReadWakeWithUses(const TableEvent& event)
{
    return {.holder = event.Text(1), .seats = event.Read<QList<int>>(2), .usesLeft = event.Text(3)};
}

Classic::RoleTurn ReadDieHardWake(const TableEvent& event)
{
    return {.holder = event.Text(1), .usesLeft = event.Text(2)};
}

Classic::RoleWork ReadSave(const TableEvent& event)
{
    // This event carries no flag for having acted: its arrival is the proof, so hasActed is fixed.
    return {.hasActed = true, .target = event.Text(2), .holder = event.Text(1)};
}

Classic::RoleWork ReadSilence(const TableEvent& event)
{
    // The holder is kept even when he did nothing, so the caller can still tell whose turn it was.
    if (!event.Flag(1))
        return {.holder = event.Text(2)};
    return {.hasActed = true, .target = event.Text(3), .holder = event.Text(2)};
}

Payload::LastCardDraw ReadDraw(const TableEvent& event)
{
    return {.selector = event.Text(1), .cardCount = event.Number(2)};
}

Payload::DeathLottery ReadLottery(const TableEvent& event)
{
    return {.entries = event.Read<QList<Classes::DeathLottery>>(1)};
}

Payload::LastCardChosen ReadChosenCard(const TableEvent& event)
{
    const auto card = event.Read<Classes::LastCards>(3);
    // The two card types name their fields differently, so each value is carried over by hand.
    return {.selector = event.Text(1),
            .index = event.Number(2),
            .card = {.CardNameEn = card.NameEn, .CardNameFa = card.NameFa, .CardGemColor = card.GemColor}};
}

Payload::EndChaosRequest ReadEndChaos(const TableEvent& event)
{
    return {.isEnded = event.Flag(1)};
}

Tags Tags::Read(const TableEvent& event)
{
    return {.tags = event.Read<QStringList>(1)};
}

Payload::ChaosSelect ReadChaosSelect(const TableEvent& event)
{
    const auto seats = event.Read<QList<int>>(1);
    const auto tags = event.Read<QStringList>(2);
    Payload::ChaosSelect select;
    // The shorter list sets the number of rows: seats 2, 4, 5 with tags a, b give a in 2 and b in
    // 4, and seat 5 is dropped. This keeps both indexes in range.
    for (qsizetype row = 0; row < std::min(seats.size(), tags.size()); ++row)
        select.chaos.PlayerInChaos.append(Classes::PlayerInChaos{.Tag = tags[row], .Position = seats[row]});
    return select;
}

Payload::FinalChaosSelect ReadFinalSelect(const TableEvent& event)
{
    Payload::FinalChaosSelect select{.selector = event.Text(1)};
    // Only seats come with this event, so the tags in these rows stay empty.
    for (const int seat : event.Read<QList<int>>(2))
        select.chaos.PlayerInChaos.append(Classes::PlayerInChaos{.Position = seat});
    return select;
}

Payload::Rewards ReadPersonalRewards(const TableEvent& event)
{
    return {.results = event.Envelope().Personal<QList<Classes::CcGameRewards>>(1)};
}

} // namespace Legacy
