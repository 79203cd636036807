/*
 * Rewrites the game's events into the names, arguments and order that another kind of table reads,
 * and renames one action. Translate() finds the event's name in a fixed map and hands its
 * arguments to the entry there, which gives back no event, one or two. Entries read the arguments
 * by position, so a change to an event's arguments elsewhere in the game must be followed here.
 * Where the event names players by tag and the table wants seats, the game is searched for them;
 * nothing is kept between calls.
 */
#include "standin/game/legacy/LegacyTable.h"

#include "standin/game/Game.h"
#include "wire/Json.h"
#include "wire/records/DayEvents.h"
#include "wire/records/Rewards.h"
#include "wire/records/Roles.h"
#include "wire/records/Table.h"

#include <QHash>

namespace Standin::LegacyTable {

namespace {

using Items = QStringList;

// This table's flags are the words "True" and "False". Word(IsTrue(x)) makes sure of one of them:
// an argument that is absent or reads otherwise becomes "False".
QString Word(bool flag)
{
    return flag ? u"True"_s : u"False"_s;
}

bool IsTrue(const QString& text)
{
    // The match is exact, capital letter included.
    return text == u"True";
}

/// The seconds of a turn's time record.
int Seconds(const QString& time)
{
    // Rounded to whole seconds: a record of 29.6 s gives 30, which TalkingTurn below then sends as
    // 34.
    return qRound(Json::Read<Classes::TurnTimeData>(time).Duration);
}

int PositionOf(const Game& game, const QString& tag)
{
    const auto player = std::ranges::find(game.players, tag, &Player::Tag);
    // Seat 0 stands for nobody: a tag that no player has gives it, and callers send it on as it
    // is.
    return player == game.players.end() ? 0 : (*player)->Position;
}

// Keeps the order and the length of the list, so an unknown tag leaves a 0 in its place.
QList<int> PositionsOf(const Game& game, const QStringList& tags)
{
    QList<int> positions;
    for (const QString& tag : tags)
        positions.append(PositionOf(game, tag));
    return positions;
}

/// The one whom an event for a single player is meant for.
QString Recipient(const Audience& audience)
{
    // Empty when the event goes to several people. An exclusion with a single tag means everybody
    // but that player, so it has no recipient either.
    return !audience.isExclusion && audience.tags.size() == 1 ? audience.tags.first() : QString();
}

using Rewrite = std::function<QList<Event>(const Game&, const Audience&, const Items&)>;

// For events whose arguments this table reads unchanged; only the name may differ, as with
// AnnounceDeads, sent as "ANE.Deads". The rewrite keeps the pointer, so the name must outlive the
// map, as a string literal does.
Rewrite Same(const char* name)
{
    return [name](const Game&, const Audience&, const Items& items) {
        Event event(QString::fromLatin1(name));
        // The arguments are already texts, so they are added one by one. Given to the constructor
        // as a list, they would become a single argument.
        event.texts.append(items);
        return QList<Event>{event};
    };
}

const QHash<QString, Rewrite>& Rewrites()
{
    // Built at the first call and then shared. An event without an entry here does not reach this
    // table, so a new one needs a line even if it passes unchanged.
    static const QHash<QString, Rewrite> rewrites{
        {u"InitAllPlayers"_s,
         [](const Game&, const Audience&, const Items& items) {
             // The third argument is left out, and the fourth takes its place.
             return QList<Event>{Event(u"InitAllPlayers"_s, items.value(0), items.value(1), items.value(3))};
         }},
        {u"InitSelfPlayer"_s, Same("InitSelfPlayer")},
        {u"InitReconnectedPlayer"_s,
         [](const Game& game, const Audience& audience, const Items& items) {
             // The table reads the rejoining player's own side and role from his line of the list.
             auto players = Json::Read<QList<Classes::GamePlayerData>>(items.value(4));
             for (Classes::GamePlayerData& record : players) {
                 const auto player = std::ranges::find(game.players, record.Tag, &Player::Tag);
                 // Only the recipient's own line is filled in; the others stay as the event had
                 // them. The test against end() comes before the player is read, because a record
                 // may match nobody at the table.
                 if (record.Tag == Recipient(audience) && player != game.players.end()) {
                     record.Side = (*player)->Side;
                     record.Role = (*player)->Role;
                 }
             }
             const QList<Classes::GamePlayerData> team = Game::Records(game.LivingMafia(), true);
             return QList<Event>{
                 Event(u"ReconnectingData"_s, items.value(0), items.value(7), items.value(8), players, team)};
         }},
        {u"ReconnectedCompletion"_s,
         [](const Game& game, const Audience&, const Items&) {
             // The event's own arguments are ignored: the word for the time of day and the day's
             // number come from the game as it stands now.
             return QList<Event>{
                 Event(u"ReconnectDataCompletion"_s, QString(), game.IsNight() ? u"Night"_s : u"Day"_s, game.day)};
         }},
        {u"InitMafiaPlayers"_s,
         [](const Game&, const Audience&, const Items& items) {
             return QList<Event>{Event(u"InitMafiaPlayers"_s, items.value(0))};
         }},
        {u"RefreshData"_s, Same("RefreshData")},
        {u"PlayerDisconnected"_s, Same("PlayerDisconnected")},
        {u"PlayerReconnected"_s, Same("PlayerReconnected")},
        {u"SendReActionResult"_s, Same("SendReActionResult")},
        {u"ReportPlayerResult"_s, Same("ReportPlayerResult")},
        {u"LeaverKicked"_s,
         [](const Game&, const Audience&, const Items& items) {
             // The event names one leaver, but the table reads a list, so it gets a list of one.
             return QList<Event>{Event(u"LeaversKickedOut"_s, QStringList{items.value(0)})};
         }},

        {u"IntroductionNight"_s,
         [](const Game&, const Audience&, const Items&) { return QList<Event>{Event(u"IntroductionNight"_s)}; }},
        {u"IntroductionNight/GodFatherHandUp"_s, Same("IntroductionNight/GodFatherHandUp")},
        {u"IntroductionNight/DrLecterHandUp"_s, Same("IntroductionNight/DrLecterHandUp")},
        {u"IntroductionNightEnd"_s, Same("IntroductionNightEnd")},
        {u"IntroductionGoingDay"_s,
         [](const Game&, const Audience&, const Items& items) {
             const auto order = Json::Read<QList<Classes::ClassicDayTalker>>(items.value(0));
             // first() and last() need at least one talker; without any, nothing is sent.
             if (order.isEmpty())
                 return QList<Event>();
             // The table gets only the two ends of the order: talkers in seats 4, 5 and 9 are sent
             // as 4 and 9.
             return QList<Event>{
                 Event(u"IntroductionGoingDay"_s, QList<int>{order.first().Position, order.last().Position})};
         }},
        {u"AnnouncementTalkTurns"_s,
         [](const Game& game, const Audience&, const Items& items) {
             const QList<int> turns = PositionsOf(game, Json::Read<QStringList>(items.value(0)));
             // Goes out under the same name as the entry above, but with the seat of each talker:
             // the same three would be sent as 4, 5 and 9.
             return QList<Event>{Event(u"IntroductionGoingDay"_s, turns)};
         }},
        {u"TalkingTurn"_s,
         [](const Game&, const Audience&, const Items& items) {
             const auto order = Json::Read<QList<Classes::ClassicDayTalker>>(items.value(1));
             // The silence is not an argument of its own; it is looked up in the order of talkers,
             // by the tag of the one who talks now.
             const auto talker = std::ranges::find(order, items.value(0), &Classes::ClassicDayTalker::UserTag);
             // A talker who is missing from the order counts as not silenced, and end() is not
             // read.
             const bool isSilenced = talker != order.end() && talker->IsSilence;
             // The table takes four seconds off a talk for its board.
             return QList<Event>{Event(u"TalkingTurn"_s, items.value(0), Word(IsTrue(items.value(4))), items.value(2),
                                       isSilenced ? u"Silenced"_s : QString(), Seconds(items.value(3)) + 4)};
         }},
        {u"ChallengeTurn"_s,
         [](const Game&, const Audience&, const Items& items) {
             // The time comes second in the event but last for the table, as bare seconds in place
             // of the whole record.
             return QList<Event>{
                 Event(u"ChallengeTurn"_s, items.value(0), Word(IsTrue(items.value(2))), Seconds(items.value(1)))};
         }},
        {u"SkippedTalkingTurn"_s,
         [](const Game&, const Audience&, const Items& items) {
             // The two flags change places on the way.
             return QList<Event>{Event(u"SkippedTalkingTurn"_s, items.value(0), Word(IsTrue(items.value(2))),
                                       Word(IsTrue(items.value(1))))};
         }},
        {u"RequestChallenge"_s, Same("RequestChallenge")},
        {u"AcceptedChallenge"_s, Same("AcceptedChallenge")},
        {u"DefenseTurn"_s,
         [](const Game&, const Audience&, const Items& items) {
             // And eight off a defence, for the two clips that open it.
             return QList<Event>{Event(u"DefenseTurn"_s, items.value(0), Word(IsTrue(items.value(2))), QString(),
                                       Seconds(items.value(1)) + 8)};
         }},
        {u"SkippedDefenseTurn"_s, Same("SkippedDefenseTurn")},
        {u"AnnouncementNoOneDefend"_s,
         [](const Game&, const Audience&, const Items&) { return QList<Event>{Event(u"NobodyInDefense"_s)}; }},

        {u"FirstVotingFor"_s,
         [](const Game&, const Audience&, const Items& items) {
             // The table reads two more flags here, which the event does not carry; both are sent
             // as "False" each time.
             return QList<Event>{Event(u"FirstVotingFor"_s, items.value(0), u"False"_s, u"False"_s)};
         }},
        {u"AnnouncementPlayerVoted"_s,
         [](const Game&, const Audience&, const Items& items) {
             return QList<Event>{Event(u"FirstVotingPlayerVoted"_s, items.value(0))};
         }},
        {u"CountingFirstVote"_s,
         [](const Game&, const Audience&, const Items& items) {
             // "NoDefend" is the one result that is told apart; whatever else the event says
             // counts as a defence. The word also moves to the front, before the event's first
             // argument.
             const QString result = items.value(1) == u"NoDefend" ? u"NoNeedDefend"_s : u"Defend"_s;
             return QList<Event>{Event(u"CountingFirstVote"_s, result, items.value(0), items.value(2))};
         }},
        {u"SecondVotingInDay"_s,
         [](const Game&, const Audience&, const Items& items) {
             return QList<Event>{Event(u"SecondVotingInDay"_s, items.value(0))};
         }},
        {u"CountingSecondVoteInDay"_s,
         [](const Game&, const Audience&, const Items& items) {
             // The first two arguments change places, and the last two stay where they are.
             return QList<Event>{
                 Event(u"CountingSecondVoteInDay"_s, items.value(1), items.value(0), items.value(2), items.value(3))};
         }},
        {u"GoingHalfDaySleep"_s, Same("GoingHalfDaySleep")},
        {u"SecondVotingInNight"_s,
         [](const Game&, const Audience&, const Items& items) {
             return QList<Event>{Event(u"SecondVotingInNight"_s, items.value(0), items.value(1))};
         }},
        {u"EndHalfDaySleep"_s, Same("EndHalfDaySleep")},
        {u"CountingSecondVoteInNight"_s, Same("CountingSecondVoteInNight")},
        {u"WakingUpMayor"_s,
         [](const Game& game, const Audience&, const Items& items) {
             // Mayor::Decide() sends the defenders as tags, but the table knows them by seat.
             const QList<int> defenders = PositionsOf(game, Json::Read<QStringList>(items.value(2)));
             // The tag is empty for all but the Mayor, just as Mayor::Decide() sends it. The time
             // and the mark of a resent event are left out.
             return QList<Event>{
                 Event(u"WakingUpMayor"_s, items.value(0), IsTrue(items.value(1)) ? u"True"_s : u"False"_s, defenders)};
         }},
        {u"MayorWork"_s,
         [](const Game& game, const Audience&, const Items& items) {
             // One event with a word for the kind of ruling becomes two different events here. The
             // expelled player goes by seat; a cancelled vote has no argument.
             if (items.value(0) == u"MayorSelectedExitVote")
                 return QList<Event>{Event(u"MayorSelectedExitVote"_s, PositionOf(game, items.value(1)))};
             return QList<Event>{Event(u"MayorCanceledVoting"_s)};
         }},
        {u"MayorWorkDone"_s, Same("MayorWorkDone")},

        {u"GoingNight"_s, Same("GoingNight")},
        {u"NightPhase"_s,
         [](const Game&, const Audience&, const Items&) { return QList<Event>{Event(u"WakeUpGodFather"_s, true)}; }},
        {u"MafiaTurn"_s,
         [](const Game&, const Audience&, const Items& items) {
             // The briefing's first four entries are the table's: whether to shoot, who shoots, the team, the seats.
             const QStringList briefing = Json::Read<QStringList>(items.value(0)).mid(0, 4);
             // The mafia get two events, and the order matters: first the same wake-up that
             // NightPhase gives the others, then the briefing that only they are sent.
             return QList<Event>{Event(u"WakeUpGodFather"_s, true), Event(u"GodFatherTurn"_s, Json::Write(briefing))};
         }},
        {u"MafiaDrSelectedTarget"_s, Same("DrLecterSelectedTarget")},
        {u"GodFatherAimed"_s,
         [](const Game& game, const Audience&, const Items& items) {
             // The shooter stays a tag while the target becomes a seat, and
             // GodFatherSelectedTarget below does the same.
             return QList<Event>{Event(u"GodFatherAimed"_s, items.value(0), PositionOf(game, items.value(1)))};
         }},
        {u"GodFatherSelectedTarget"_s,
         [](const Game& game, const Audience&, const Items& items) {
             // The closing "True" is fixed: the event is told only when a shot has been fired, and
             // has no flag of its own.
             return QList<Event>{
                 Event(u"GodFatherSelectedTarget"_s, items.value(0), PositionOf(game, items.value(1)), u"True"_s)};
         }},
        {u"FinishingNightPhase"_s,
         [](const Game&, const Audience&, const Items&) { return QList<Event>{Event(u"GFatherWorkDone"_s)}; }},
        {u"CitizenDoctorTurn"_s,
         [](const Game&, const Audience&, const Items& items) {
             return QList<Event>{Event(u"WakeUpCitizenDoctor"_s, items.value(0), items.value(1))};
         }},
        {u"DetectiveTurn"_s,
         [](const Game&, const Audience&, const Items& items) {
             return QList<Event>{Event(u"WakeUpDetective"_s, items.value(0), items.value(1))};
         }},
        {u"ProfessionalTurn"_s,
         [](const Game&, const Audience&, const Items& items) {
             return QList<Event>{Event(u"WakeUpProfessional"_s, items.value(0), items.value(1))};
         }},
        {u"PsychiatristTurn"_s,
         [](const Game&, const Audience&, const Items& items) {
             return QList<Event>{Event(u"WakeUpPsychiatrist"_s, items.value(0), items.value(1), items.value(2))};
         }},
        {u"DieHardTurn"_s,
         [](const Game&, const Audience&, const Items& items) {
             return QList<Event>{Event(u"WakeUpDieHard"_s, items.value(0), items.value(1))};
         }},
        {u"CitizenDrSelectedTarget"_s,
         [](const Game&, const Audience& audience, const Items& items) {
             // The event holds only the patient. The table wants the doctor's tag before it, and
             // that is known only from the audience: it is empty when the event goes to more than
             // one.
             return QList<Event>{Event(u"CDrWorkDone"_s, Recipient(audience), items.value(0))};
         }},
        {u"DetectiveWorkDone"_s,
         [](const Game& game, const Audience& audience, const Items& items) {
             // The event has no flag for an answer: an empty tag means that the detective asked
             // about nobody.
             const bool hasAnswer = !items.value(0).isEmpty();
             return QList<Event>{Event(u"DetectiveWorkDone"_s, Word(hasAnswer), Recipient(audience),
                                       PositionOf(game, items.value(0)), items.value(1))};
         }},
        {u"ProfessionalWorkDone"_s,
         [](const Game& game, const Audience& audience, const Items& items) {
             // The arguments are those of Outcome() in ClassicNights: whether he acted, then his
             // target's tag. A shot that was not fired has an event of its own here.
             if (!IsTrue(items.value(0)))
                 return QList<Event>{Event(u"ProfessionalDoNothing"_s, u"False"_s)};
             // With "True" and the tag of the player in seat 5, the table gets the recipient's tag
             // and 5.
             return QList<Event>{
                 Event(u"ProfessionalWorkDone"_s, Recipient(audience), PositionOf(game, items.value(1)))};
         }},
        {u"PsychiatristWorkDone"_s,
         [](const Game&, const Audience& audience, const Items& items) {
             // The recipient goes in between the two arguments of Outcome(). Unlike the
             // professional's target, this one stays a tag.
             return QList<Event>{Event(u"PsychiatristWorkDone"_s, items.value(0), Recipient(audience), items.value(1))};
         }},
        {u"DieHardWorkDone"_s, Same("DieHardWorkDone")},
        {u"GoingNextDay"_s,
         [](const Game&, const Audience&, const Items& items) {
             return QList<Event>{Event(u"GoingNextDay"_s, items.value(0), u"True"_s)};
         }},
        {u"SkipNight"_s,
         [](const Game&, const Audience&, const Items& items) {
             // A skipped night looks to this table like one that has passed: it gets the same
             // event as GoingNextDay above.
             return QList<Event>{Event(u"GoingNextDay"_s, items.value(0), u"True"_s)};
         }},
        {u"AnnounceDeads"_s, Same("ANE.Deads")},
        {u"AnnouncePsychiatristWork"_s, Same("ANE.PsychiatristWork")},
        {u"AnnounceDieHardWork"_s, Same("ANE.DieHardWork")},

        {u"SelectYourLastCard"_s,
         [](const Game&, const Audience&, const Items& items) {
             return QList<Event>{Event(u"SelectYourLastCard"_s, items.value(0), items.value(1))};
         }},
        {u"PlayerSelectedLastCard"_s,
         [](const Game&, const Audience&, const Items& items) {
             // That table reads the card as its deck lists it.
             const auto drawn = Json::Read<Classes::ClassicActiveLastCard>(items.value(2));
             // Only the names and the colour are carried over. Designated initializers must keep
             // the order in which LastCards declares its fields.
             const Classes::LastCards card{
                 .NameEn = drawn.CardNameEn, .NameFa = drawn.CardNameFa, .GemColor = drawn.CardGemColor};
             return QList<Event>{Event(u"PlayerSelectedLastCard"_s, items.value(0), items.value(1), card)};
         }},
        {u"PlayerNotSelectCard"_s, Same("PlayerNotSelectCard")},
        // That table has one word for an owner who drew no card, connected or not.
        {u"PlayerDcNotSelectCard"_s, Same("PlayerNotSelectCard")},
        {u"LastCardWorkInDay"_s,
         [](const Game&, const Audience&, const Items& items) {
             return QList<Event>{Event(u"LastCardWorkInDay"_s, items.value(0))};
         }},
        {u"LastCardWorkInNight"_s,
         [](const Game&, const Audience&, const Items& items) {
             // ClassicNights sends the sealed card first and the turn's time after it; only the
             // card is passed on.
             return QList<Event>{Event(u"LastCardWorkInNight"_s, items.value(0))};
         }},
        {u"PlayerNotChoseCardTarget"_s, Same("PlayerNotChoseCardTarget")},
        {u"BeautifulMindGuessed"_s, Same("BeautifulMindGuessed")},
        {u"SelectedLie13"_s, Same("SelectedLie13")},
        {u"SelectedGreenPathTarget"_s, Same("SelectedGreenPathTarget")},
        {u"SelectedRedCarpetTarget"_s, Same("SelectedRedCarpetTarget")},
        {u"SelectedFinalShotTarget"_s,
         [](const Game& game, const Audience& audience, const Items& items) {
             // ClassicNights tells this to the card's owner alone, so the recipient is the one who
             // shot.
             return QList<Event>{
                 Event(u"SelectedFinalShotTarget"_s, Recipient(audience), PositionOf(game, items.value(0)))};
         }},
        {u"FinalShotDone"_s,
         [](const Game&, const Audience&, const Items& items) {
             // One who shot leaves with the night's dead; one who did not pays for it at once.
             if (IsTrue(items.value(1)))
                 return QList<Event>();
             return QList<Event>{Event(u"PlayerNotChoseFinalShotTarget"_s, items.value(0))};
         }},
        {u"DeathLottery"_s, [](const Game&, const Audience&,
                               const Items& items) { return QList<Event>{Event(u"DeathLottery"_s, items.value(0))}; }},
        {u"EndTimeOfDeathCard"_s, Same("EndTimeOfDeathCard")},

        {u"ChaosTalking"_s, [](const Game&, const Audience&,
                               const Items& items) { return QList<Event>{Event(u"ChaosTalking"_s, items.value(0))}; }},
        {u"RetryChaosTalking"_s,
         [](const Game&, const Audience&, const Items& items) {
             return QList<Event>{Event(u"RetryChaosTalking"_s, items.value(0))};
         }},
        {u"RequestedEndChaos"_s,
         [](const Game&, const Audience&, const Items& items) {
             return QList<Event>{Event(u"RequestedEndChaos"_s, items.value(0))};
         }},
        {u"ChaosSelectTurn"_s,
         [](const Game&, const Audience&, const Items& items) {
             // Filled in the same loop, so that an index means the same player in both lists.
             QList<int> seats;
             QStringList tags;
             for (const Classes::PlayerInChaos& player : Json::Read<Classes::Chaos>(items.value(0)).PlayerInChaos) {
                 seats.append(player.Position);
                 tags.append(player.Tag);
             }
             return QList<Event>{Event(u"ChaosSelect"_s, seats, tags)};
         }},
        {u"SelectedChaosTarget"_s, Same("SelectedChaosTarget")},
        {u"FinalSelectChaos"_s,
         [](const Game&, const Audience&, const Items& items) {
             QList<int> seats;
             // The record is the second argument here, after the one that is passed on unchanged,
             // and the table asks only for the seats.
             for (const Classes::PlayerInChaos& player : Json::Read<Classes::Chaos>(items.value(1)).PlayerInChaos)
                 seats.append(player.Position);
             return QList<Event>{Event(u"FinalSelectChaos"_s, items.value(0), seats)};
         }},
        {u"SelectedFinalChaosTarget"_s, Same("SelectedFinalChaosTarget")},
        {u"ChaosDeathLottery"_s,
         [](const Game&, const Audience&, const Items& items) {
             return QList<Event>{Event(u"ChaosDeathLottery"_s, items.value(0))};
         }},
        {u"EndTimeOfChaosDeathCard"_s, Same("EndTimeOfChaosDeathCard")},

        {u"EndGameAndShowRoles"_s, Same("EndGameAndShowRoles")},
        {u"GameFinishRewards"_s, Same("GameFinishRewards")},
        {u"SoloRewardAndFinish"_s,
         [](const Game&, const Audience&, const Items&) {
             // A leaver's lone result, for his eyes: the game gives him no line, and the table shows his loss.
             Event result(u"SoloRewardAndFinish"_s, QList<Classes::CcGameRewards>());
             result.isPersonal = true;
             return QList<Event>{result};
         }},
    };
    return rewrites;
}

} // namespace

// Gives the events to send in place of `event`, in order. An empty list means that this table is
// told nothing, which is a normal answer and not an error.
QList<Event> Translate(const Game& game, const Audience& audience, const Event& event)
{
    // The first text of an event is its name.
    const auto rewrite = Rewrites().find(event.texts.value(0));
    if (rewrite == Rewrites().end())
        return {};
    // The name is cut off, so that item 0 in an entry is the event's first argument. Entries read
    // with value(), which gives an empty text for an argument that is not there.
    return rewrite.value()(game, audience, event.texts.mid(1));
}

QString ClassicAction(const QString& name)
{
    // The one action renamed; each other name is returned as it came.
    return name == u"LeaveGameAfterDead" ? u"QuitGame"_s : name;
}

} // namespace Standin::LegacyTable
