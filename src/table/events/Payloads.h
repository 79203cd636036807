#pragma once

#include "wire/Answers.h"
#include "wire/records/Account.h"
#include "wire/records/DayEvents.h"
#include "wire/records/Rewards.h"
#include "wire/records/Table.h"

#include <QStringList>

#include <optional>

class TableEvent;

/// What the events that every table answers alike carry, each read once from its items. A scenario whose event
/// of the same name carries other items has its own record. A field's comment names its item where the order is
/// not that of the fields.
namespace Payload {

/// One player's tag: "PlayerDisconnected", "LeaverKicked", "AnnouncementPlayerVoted", "RequestChallenge"...
struct Player
{
    QString tag;

    static Player Read(const TableEvent& event);
    bool operator==(const Player&) const = default;
};

/// A text that the table keeps as it comes: "UpdateSpectators", "ReportPlayerResult".
struct Word
{
    QString text;

    static Word Read(const TableEvent& event);
    bool operator==(const Word&) const = default;
};

/// "SyncServerTime".
struct ServerTime
{
    QDateTime now;

    static ServerTime Read(const TableEvent& event);
    bool operator==(const ServerTime&) const = default;
};

/// "NightPhase", "FinishingNightPhase", and Ranger's "MafiaEndWork".
struct Timed
{
    Classes::TurnTimeData time;

    static Timed Read(const TableEvent& event);
    bool operator==(const Timed&) const = default;
};

/// "GoingNextDay", "SkipNight".
struct DayNumber
{
    int day = 0;

    static DayNumber Read(const TableEvent& event);
    bool operator==(const DayNumber&) const = default;
};

/// "InitMafiaPlayers": the team, with their roles.
struct MafiaTeam
{
    QList<Classes::GamePlayerData> players;

    static MafiaTeam Read(const TableEvent& event);
    bool operator==(const MafiaTeam&) const = default;
};

/// "RefreshData".
struct Refresh
{
    QList<Classes::GamePlayerData> players;
    QString gameId;
    int dayNumber = 0;

    static Refresh Read(const TableEvent& event);
    bool operator==(const Refresh&) const = default;
};

/// "InitSelfPlayer", "ReconnectedCompletion".
struct OwnPlayer
{
    Classes::GamePlayerData player;

    static OwnPlayer Read(const TableEvent& event);
    bool operator==(const OwnPlayer&) const = default;
};

/// "RefereeJoinedGame".
struct RefereeJoined
{
    Classes::RefereePlayerData referee;

    static RefereeJoined Read(const TableEvent& event);
    bool operator==(const RefereeJoined&) const = default;
};

/// "SendReActionResult": what became of a reaction sent, or another's that arrives.
struct ReactionResult
{
    Answers::Reaction result = Answers::Reaction::Unknown;
    /// "ReceiveReaction": who sent which.
    QString sender;
    QString reaction;
    /// "Successful": the sender's account, charge spent.
    std::optional<Classes::User> account;

    static ReactionResult Read(const TableEvent& event);
    bool operator==(const ReactionResult&) const = default;
};

/// "IntroductionGoingDay": the day's talkers in order.
struct DayOpening
{
    QList<Classes::ClassicDayTalker> talkers;

    static DayOpening Read(const TableEvent& event);
    bool operator==(const DayOpening&) const = default;
};

/// "AnnouncementTalkTurns": who opens the talk and who closes it.
struct TalkOrder
{
    QString first;
    QString last;

    static TalkOrder Read(const TableEvent& event);
    bool operator==(const TalkOrder&) const = default;
};

/// "TalkingTurn" at a table whose talkers may challenge.
struct TalkTurn
{
    QString talker;
    QList<Classes::ClassicDayTalker> talkers;
    QList<Classes::ClassicAllowedChallenges> challenges;
    Classes::TurnTimeData time;
    bool isLast = false;

    static TalkTurn Read(const TableEvent& event);
    bool operator==(const TalkTurn&) const = default;
};

/// "ChallengeTurn".
struct ChallengeTurn
{
    QString talker;
    Classes::TurnTimeData time;
    bool isLast = false;

    static ChallengeTurn Read(const TableEvent& event);
    bool operator==(const ChallengeTurn&) const = default;
};

/// "DefenseTurn".
struct DefenceTurn
{
    QString defender;
    Classes::TurnTimeData time;
    bool isLast = false;
    /// The defender stands already: no call-up.
    bool isStanding = false;
    /// He may not speak, so that his turn is not given.
    bool isSilenced = false;

    static DefenceTurn Read(const TableEvent& event);
    bool operator==(const DefenceTurn&) const = default;
};

/// "SkippedTalkingTurn".
struct SkippedTalk
{
    QString tag;
    bool isDisconnected = false;
    bool isLast = false;

    static SkippedTalk Read(const TableEvent& event);
    bool operator==(const SkippedTalk&) const = default;
};

/// "SkippedDefenseTurn", whose two flags stand the other way round.
struct SkippedDefence
{
    QString tag;
    bool isDisconnected = false; ///< Item 3.
    bool isLast = false;         ///< Item 2.

    static SkippedDefence Read(const TableEvent& event);
    bool operator==(const SkippedDefence&) const = default;
};

/// "FirstVotingFor", "SecondVotingInDay".
struct VoteFor
{
    QString target;
    Classes::TurnTimeData time;

    static VoteFor Read(const TableEvent& event);
    bool operator==(const VoteFor&) const = default;
};

/// "CountingFirstVote".
struct FirstVoteCount
{
    int votes = 0;
    bool mustDefend = false;
    QString accused;

    static FirstVoteCount Read(const TableEvent& event);
    bool operator==(const FirstVoteCount&) const = default;
};

/// "CountingSecondVoteInDay".
struct ExitVoteCount
{
    int votes = 0;
    Answers::ExitVote result = Answers::ExitVote::Unknown;
    QString defender;
    /// `SelectLastCard` only: how many cards he draws from, and for how long.
    int cardCount = 0;
    Classes::TurnTimeData drawTime;

    static ExitVoteCount Read(const TableEvent& event);
    bool operator==(const ExitVoteCount&) const = default;
};

/// "SecondVotingInNight", with eyes closed.
struct NightVote
{
    QString target;
    QStringList voters;
    Classes::TurnTimeData time; ///< Item 3.

    static NightVote Read(const TableEvent& event);
    bool operator==(const NightVote&) const = default;
};

/// "CountingSecondVoteInNight": each defender's seat and votes, in the order of the reading.
struct NightVoteCounts
{
    struct Line
    {
        int seat = 0;
        int votes = 0;
        bool operator==(const Line&) const = default;
    };
    /// An entry that is not "seat,votes" is left out, and the others are read out all the same.
    QList<Line> lines;

    static NightVoteCounts Read(const TableEvent& event);
    bool operator==(const NightVoteCounts&) const = default;
};

/// "SelectYourLastCard": who draws a last card, from how many, and for how long.
struct LastCardDraw
{
    QString selector;
    int cardCount = 0;
    Classes::TurnTimeData time;

    static LastCardDraw Read(const TableEvent& event);
    bool operator==(const LastCardDraw&) const = default;
};

/// "PlayerSelectedLastCard".
struct LastCardChosen
{
    QString selector;
    /// Where it lay on the table.
    int index = 0;
    Classes::ClassicActiveLastCard card;

    static LastCardChosen Read(const TableEvent& event);
    bool operator==(const LastCardChosen&) const = default;
};

/// "Selected…Target" of a card given to another: by whom, to whom, and the day it works on.
struct CardGiven
{
    QString owner;
    QString target;
    int day = 0;

    static CardGiven Read(const TableEvent& event);
    bool operator==(const CardGiven&) const = default;
};

/// "SelectedLie13": the owner, and the words he chose, as he sent them.
struct Said
{
    QString owner;
    QString words;

    static Said Read(const TableEvent& event);
    bool operator==(const Said&) const = default;
};

/// "DeathLottery", "ChaosDeathLottery".
struct DeathLottery
{
    QList<Classes::DeathLottery> entries;
    Classes::TurnTimeData time;

    static DeathLottery Read(const TableEvent& event);
    bool operator==(const DeathLottery&) const = default;
};

/// "GodFatherSelectedTarget", "GodFatherAimed": a shooter and his target.
struct Aim
{
    QString shooter;
    QString target;

    static Aim Read(const TableEvent& event);
    bool operator==(const Aim&) const = default;
};

/// "AnnouncementDayCard".
struct DayCard
{
    QString card;
    QString owner;

    static DayCard Read(const TableEvent& event);
    bool operator==(const DayCard&) const = default;
};

/// "CitizenDoctorTurn" at a table whose doctor has no count of saves.
struct DoctorTurn
{
    QString holder;
    QList<int> seats;
    Classes::TurnTimeData time;

    static DoctorTurn Read(const TableEvent& event);
    bool operator==(const DoctorTurn&) const = default;
};

/// "DetectiveTurn" at a table whose detective has no hostage flag.
struct DetectiveTurn
{
    QString holder;
    QList<int> seats;
    /// Where inquiries are counted, item 3, and the time moves to item 4.
    QString inquiriesLeft;
    Classes::TurnTimeData time;

    static DetectiveTurn Read(const TableEvent& event);
    static DetectiveTurn ReadCounted(const TableEvent& event);
    bool operator==(const DetectiveTurn&) const = default;
};

/// "DetectiveWorkDone": whom the detective asked about, and the answer.
struct Inquiry
{
    QString target;
    Answers::TableSign answer = Answers::TableSign::Unknown;
    /// Who asked, where the event names him.
    QString holder = {};

    static Inquiry Read(const TableEvent& event);
    bool operator==(const Inquiry&) const = default;
};

/// "AnnounceDeads".
struct Deaths
{
    int count = 0;
    /// Who died, when anybody did.
    QStringList tags;
    /// Otherwise the clip that says so, under "Announcer/NoOne/".
    QString noOneClip;

    static Deaths Read(const TableEvent& event);
    bool operator==(const Deaths&) const = default;
};

/// "ChaosTalking", "RetryChaosTalking".
struct ChaosTalk
{
    QStringList talkers;
    Classes::TurnTimeData time;

    static ChaosTalk Read(const TableEvent& event);
    bool operator==(const ChaosTalk&) const = default;
};

/// "RequestedEndChaos": one more asks to end the talk, and whether that ended it.
struct EndChaosRequest
{
    bool isEnded = false;
    /// When ended.
    QStringList talkers;

    static EndChaosRequest Read(const TableEvent& event);
    bool operator==(const EndChaosRequest&) const = default;
};

/// "ChaosSelectTurn".
struct ChaosSelect
{
    Classes::Chaos chaos;
    Classes::TurnTimeData time;

    static ChaosSelect Read(const TableEvent& event);
    bool operator==(const ChaosSelect&) const = default;
};

/// "FinalSelectChaos".
struct FinalChaosSelect
{
    QString selector;
    Classes::Chaos chaos;
    Classes::TurnTimeData time;

    static FinalChaosSelect Read(const TableEvent& event);
    bool operator==(const FinalChaosSelect&) const = default;
};

/// "SelectedChaosTarget", "SelectedFinalChaosTarget".
struct ChaosChoice
{
    QString selector;
    QString chosen;

    static ChaosChoice Read(const TableEvent& event);
    bool operator==(const ChaosChoice&) const = default;
};

/// "EndGameAndShowRoles".
struct Winner
{
    bool hasMafiaWon = false;
    /// Missing when the list does not read: the game ends all the same.
    std::optional<QList<Classes::GamePlayerDataDto>> players;

    static Winner Read(const TableEvent& event);
    bool operator==(const Winner&) const = default;
};

/// "GameFinishRewards".
struct Rewards
{
    QList<Classes::CcGameRewards> results;

    static Rewards Read(const TableEvent& event);
    bool operator==(const Rewards&) const = default;
};

/// "RefereeOrderPause", "RefereeOrderPlay".
struct RefereeOrder
{
    Classes::GameReferee state;
    QString referee;

    static RefereeOrder Read(const TableEvent& event);
    bool operator==(const RefereeOrder&) const = default;
};

/// "RefereeTurn".
struct RefereeTurn
{
    Classes::GameReferee state;
    QStringList referees;
    /// A null list opens nobody's microphone; an empty one still lets the named players talk.
    bool opensFloor = false;
    Classes::TurnTimeData time;

    static RefereeTurn Read(const TableEvent& event);
    bool operator==(const RefereeTurn&) const = default;
};

/// "RefereeSkipTalkTurn".
struct RefereeSkip
{
    QString player;
    QString referee;

    static RefereeSkip Read(const TableEvent& event);
    bool operator==(const RefereeSkip&) const = default;
};

/// "RefereeUserCtr": an order and the player it falls on.
struct RefereeUserOrder
{
    QString order;
    QString player;

    static RefereeUserOrder Read(const TableEvent& event);
    bool operator==(const RefereeUserOrder&) const = default;
};

/// "RefereeWorks": a word, and what it brings.
struct RefereeWorks
{
    Answers::RefereeWork word = Answers::RefereeWork::Unknown;
    /// The night report's text, or the seat of a player who has left.
    QString text;
    /// `OpenCtr`: the player to rule on, unless he does not read, and whether he is talking.
    std::optional<Classes::GamePlayerData> player;
    bool isTalking = false;

    static RefereeWorks Read(const TableEvent& event);
    bool operator==(const RefereeWorks&) const = default;
};

} // namespace Payload
