#include "table/scenarios/legacy/Payloads.h"

#include "table/events/TableEvent.h"
#include "wire/WireError.h"

namespace Legacy {

namespace {

bool IsWord(const TableEvent& event, int item, QStringView word)
{
    return event.Text(item) == word;
}

} // namespace

bool IsLast(const QString& text)
{
    return text != u"False";
}

Flag Flag::Read(const TableEvent& event)
{
    return {.isSet = event.Flag(1)};
}

InitAllPlayers InitAllPlayers::Read(const TableEvent& event)
{
    return {.players = event.Read<QList<Classes::GamePlayerData>>(1),
            .roles = event.Read<QList<Classes::Roles>>(2),
            .gameId = event.Text(3)};
}

InitSelfPlayer InitSelfPlayer::Read(const TableEvent& event)
{
    if (event.Envelope().Count() < 2 || event.Envelope().Raw(1).isEmpty())
        return {};
    if (const QString text = event.Text(1); text.isEmpty() || text == u"null")
        return {};
    return {.self = event.Read<Classes::GamePlayerData>(1)};
}

ReconnectingData ReconnectingData::Read(const TableEvent& event, const QString& selfTag)
{
    ReconnectingData data{.gameId = event.Text(1),
                          .roles = event.Read<QList<Classes::Roles>>(2),
                          .dieHardReport = event.Read<QList<Classes::Roles>>(3),
                          .players = event.Read<QList<Classes::GamePlayerData>>(4)};
    const auto self = std::ranges::find(data.players, selfTag, &Classes::GamePlayerData::Tag);
    if (self != data.players.end() && Words::Of<Words::Side>(self->Side) == Words::Side::Mafia)
        data.mafia = event.Read<QList<Classes::GamePlayerData>>(5);
    return data;
}

ReconnectDataCompletion ReconnectDataCompletion::Read(const TableEvent& event)
{
    return {.isDay = IsWord(event, 2, u"Day"), .dayNumber = event.Number(3)};
}

TalkingTurn TalkingTurn::Read(const TableEvent& event)
{
    return {.talker = event.Text(1),
            .isLast = IsLast(event.Text(2)),
            .challengers = event.Read<QList<Classes::AllowedChallenges>>(3),
            .isSilenced = IsWord(event, 4, u"Silenced"),
            .talkTime = event.Number(5)};
}

ChallengeTurn ChallengeTurn::Read(const TableEvent& event)
{
    return {.talker = event.Text(1), .isLast = IsLast(event.Text(2)), .talkTime = event.Number(3)};
}

DefenseTurn DefenseTurn::Read(const TableEvent& event)
{
    return {.defender = event.Text(1),
            .isLast = IsLast(event.Text(2)),
            .isSilenced = IsWord(event, 3, u"Silenced"),
            .talkTime = event.Number(4)};
}

Payload::SkippedDefence ReadSkip(const TableEvent& event)
{
    return {.tag = event.Text(1), .isDisconnected = event.Flag(3), .isLast = IsLast(event.Text(2))};
}

IntroductionGoingDay IntroductionGoingDay::Read(const TableEvent& event)
{
    const auto turns = event.Read<QList<int>>(1);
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

VoteCount VoteCount::Read(const TableEvent& event)
{
    VoteCount count{
        .result = Words::Of<Answers::LegacyVote>(event.Text(1)), .votes = event.Number(2), .candidate = event.Text(3)};
    if (count.result == Answers::LegacyVote::SelectLastCard)
        count.cardsToDeal = event.Number(4);
    return count;
}

WakingUpMayor WakingUpMayor::Read(const TableEvent& event)
{
    return {.mayor = event.Text(1), .isFree = IsWord(event, 2, u"False"), .defenders = event.Read<QList<int>>(3)};
}

SecondVotingInNight SecondVotingInNight::Read(const TableEvent& event)
{
    return {.candidate = event.Text(1), .voters = event.Read<QStringList>(2)};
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
    return {event.Number(2), event.Number(3), event.Read<QList<Classes::Roles>>(4)};
}

SeatOf SeatOf::Read(const TableEvent& event)
{
    return {.tag = event.Text(1), .position = event.Number(2)};
}

GodFatherSelectedTarget GodFatherSelectedTarget::Read(const TableEvent& event)
{
    GodFatherSelectedTarget target{.shooter = event.Text(1), .position = event.Number(2)};
    if (IsWord(event, 3, u"False"))
        target.shooterKind = event.Text(4);
    return target;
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
    return {.hasActed = true, .target = event.Text(2), .holder = event.Text(1)};
}

DetectiveWorkDone DetectiveWorkDone::Read(const TableEvent& event)
{
    if (!event.Flag(1))
        return {};
    return {.hasAnswer = true,
            .detective = event.Text(2),
            .position = event.Number(3),
            .answer = Words::Of<Answers::TableSign>(event.Text(4))};
}

Classic::RoleWork ReadSilence(const TableEvent& event)
{
    if (!event.Flag(1))
        return {.holder = event.Text(2)};
    return {.hasActed = true, .target = event.Text(3), .holder = event.Text(2)};
}

SelectYourLastCard SelectYourLastCard::Read(const TableEvent& event)
{
    return {.chooser = event.Text(1), .cards = event.Number(2)};
}

Payload::LastCardChosen ReadChosenCard(const TableEvent& event)
{
    const auto card = event.Read<Classes::LastCards>(3);
    return {.selector = event.Text(1),
            .index = event.Number(2),
            .card = {.CardNameEn = card.NameEn, .CardNameFa = card.NameFa, .CardGemColor = card.GemColor}};
}

LastCardWork LastCardWork::ReadDay(const TableEvent& event)
{
    const Message inner = event.Nested(1);
    LastCardWork work{.type = inner.GameRoom(0), .owner = inner.GameRoom(1)};
    if (work.type == u"BeautifulMind") {
        work.roles = inner.GameRoom<QList<Classes::Roles>>(2);
        work.seats = inner.GameRoom<QList<int>>(3);
    } else if (work.type == u"GreenPath" || work.type == u"RedCarpet") {
        work.seats = inner.GameRoom<QList<int>>(2);
    } else if (work.type == u"Lie13") {
        work.lies = inner.GameRoom<QStringList>(2);
    }
    return work;
}

LastCardWork LastCardWork::ReadNight(const TableEvent& event)
{
    const Message inner = event.Nested(1);
    LastCardWork work{.type = inner.GameRoom(0), .owner = inner.GameRoom(1)};
    if (work.type == u"FinalShot")
        work.seats = inner.GameRoom<QList<int>>(2);
    return work;
}

Lottery Lottery::Read(const TableEvent& event)
{
    return {.entries = event.Read<QList<Classes::DeathLottery>>(1)};
}

EndChaosVote EndChaosVote::Read(const TableEvent& event)
{
    return {.isEnded = event.Flag(1)};
}

Tags Tags::Read(const TableEvent& event)
{
    return {.tags = event.Read<QStringList>(1)};
}

ChaosSelect ChaosSelect::Read(const TableEvent& event)
{
    return {.seats = event.Read<QList<int>>(1), .tags = event.Read<QStringList>(2)};
}

FinalSelectChaos FinalSelectChaos::Read(const TableEvent& event)
{
    return {.selector = event.Text(1), .seats = event.Read<QList<int>>(2)};
}

PersonalRewards PersonalRewards::Read(const TableEvent& event)
{
    return {.results = event.Envelope().Personal<QList<Classes::CcGameRewards>>(1)};
}

} // namespace Legacy
