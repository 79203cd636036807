#pragma once

#include "core/Literals.h"
#include "table/events/Payloads.h"
#include "table/scenarios/classic/Payloads.h"
#include "table/scenarios/mot/Payloads.h"
#include "wire/records/Account.h"
#include "wire/records/DayEvents.h"
#include "wire/records/Rewards.h"
#include "wire/records/Roles.h"
#include "wire/records/Table.h"

#include <QStringList>

#include <optional>

class TableEvent;

/// What the all-in-one table's events carry where their items are not those of the shared records, each read once
/// from its items. Many share a name with Classic's events and carry other items, so nothing here is read by any
/// other table. A field's comment names its item
/// where the order is not that of the fields.
namespace Legacy {

/// "False" alone says that somebody speaks after this one.
bool IsLast(const QString& text);

/// One flag: "WakeUpGodFather", whether the mafia may shoot; "ProfessionalDoNothing", whether the thanks wait.
struct Flag
{
    bool isSet = false;

    static Flag Read(const TableEvent& event);
    bool operator==(const Flag&) const = default;
};

struct InitAllPlayers
{
    QList<Classes::GamePlayerData> players;
    QList<Classes::Roles> roles;
    QString gameId;

    static InitAllPlayers Read(const TableEvent& event);
    bool operator==(const InitAllPlayers&) const = default;
};

struct InitSelfPlayer
{
    /// Nothing when the server left item 1 empty.
    std::optional<Classes::GamePlayerData> self;

    static InitSelfPlayer Read(const TableEvent& event);
    bool operator==(const InitSelfPlayer&) const = default;
};

struct ReconnectingData
{
    QString gameId;
    QList<Classes::Roles> roles;
    QList<Classes::Roles> dieHardReport;
    QList<Classes::GamePlayerData> players;
    /// Item 5, read only for a mafia player.
    QList<Classes::GamePlayerData> mafia;

    static ReconnectingData Read(const TableEvent& event, const QString& selfTag);
    bool operator==(const ReconnectingData&) const = default;
};

struct ReconnectDataCompletion
{
    bool isDay = false; ///< Item 2.
    int dayNumber = 1;  ///< Item 3.

    static ReconnectDataCompletion Read(const TableEvent& event);
    bool operator==(const ReconnectDataCompletion&) const = default;
};

struct TalkingTurn
{
    QString talker;
    bool isLast = true;
    QList<Classes::AllowedChallenges> challengers;
    bool isSilenced = false;
    int talkTime = 0;

    static TalkingTurn Read(const TableEvent& event);
    bool operator==(const TalkingTurn&) const = default;
};

struct ChallengeTurn
{
    QString talker;
    bool isLast = true;
    int talkTime = 0;

    static ChallengeTurn Read(const TableEvent& event);
    bool operator==(const ChallengeTurn&) const = default;
};

struct DefenseTurn
{
    QString defender;
    bool isLast = true;
    bool isSilenced = false;
    int talkTime = 0;

    static DefenseTurn Read(const TableEvent& event);
    bool operator==(const DefenseTurn&) const = default;
};

/// "SkippedTalkingTurn" and "SkippedDefenseTurn" alike: the tag, whether nobody follows, and whether the server
/// skipped the turn of one who had dropped.
Payload::SkippedDefence ReadSkip(const TableEvent& event);

struct IntroductionGoingDay
{
    int first = 0;
    int last = 0;

    static IntroductionGoingDay Read(const TableEvent& event);
    bool operator==(const IntroductionGoingDay&) const = default;
};

struct GoingNextDay
{
    int dayNumber = 1;
    bool isAnnounced = false;

    static GoingNextDay Read(const TableEvent& event);
    bool operator==(const GoingNextDay&) const = default;
};

struct FirstVotingFor
{
    QString candidate;
    bool isGreenPath = false;
    bool isRedCarpet = false;

    static FirstVotingFor Read(const TableEvent& event);
    bool operator==(const FirstVotingFor&) const = default;
};

/// The two counts of a day's vote: "CountingFirstVote" and "CountingSecondVoteInDay".
struct VoteCount
{
    Answers::LegacyVote result = Answers::LegacyVote::Unknown;
    int votes = 0;
    QString candidate;   ///< Item 3.
    int cardsToDeal = 0; ///< Item 4, read only for `SelectLastCard`.

    static VoteCount Read(const TableEvent& event);
    bool operator==(const VoteCount&) const = default;
};

struct WakingUpMayor
{
    QString mayor;
    bool isFree = false;
    QList<int> defenders;

    static WakingUpMayor Read(const TableEvent& event);
    bool operator==(const WakingUpMayor&) const = default;
};

struct SecondVotingInNight
{
    QString candidate;
    QStringList voters;

    static SecondVotingInNight Read(const TableEvent& event);
    bool operator==(const SecondVotingInNight&) const = default;
};

/// "MayorSelectedExitVote": the seat that the Mayor sends out.
struct MayorExpels
{
    int position = 0;

    static MayorExpels Read(const TableEvent& event);
    bool operator==(const MayorExpels&) const = default;
};

/// "GodFatherTurn": whether the mafia may shoot, the shooter, the team and the seats, with neither the doctor nor a
/// time; at five seats, what the godfather has left follows.
Classic::MafiaTurn ReadMafiaTurn(const TableEvent& event);
GodFatherData ReadShooterLeft(const TableEvent& event);

/// "GodFatherAimed", "ProfessionalWorkDone", "SelectedFinalShotTarget": a player and a seat.
struct SeatOf
{
    QString tag;
    int position = 0;

    static SeatOf Read(const TableEvent& event);
    bool operator==(const SeatOf&) const = default;
};

struct GodFatherSelectedTarget
{
    QString shooter;
    int position = 0;
    /// Empty unless item 3 is "False": "MafiaDoctor", "SimpleMafia" or "AutoShoot".
    QString shooterKind;

    static GodFatherSelectedTarget Read(const TableEvent& event);
    bool operator==(const GodFatherSelectedTarget&) const = default;
};

struct DetectiveWorkDone
{
    bool hasAnswer = false;
    QString detective;
    int position = 0;
    Answers::TableSign answer = Answers::TableSign::Unknown;

    static DetectiveWorkDone Read(const TableEvent& event);
    bool operator==(const DetectiveWorkDone&) const = default;
};

/// A role wakes: its holder and the seats it may pick, on no time of the server's.
Classic::RoleTurn ReadWake(const TableEvent& event);
/// The seats, then what is left in item 3: the detective at five seats, the psychiatrist.
Classic::RoleTurn ReadWakeWithUses(const TableEvent& event);
/// The die-hard: what is left in item 2, and no seats.
Classic::RoleTurn ReadDieHardWake(const TableEvent& event);
/// "CDrWorkDone": the doctor, and whom he saved.
Classic::RoleWork ReadSave(const TableEvent& event);
/// "PsychiatristWorkDone": whether he acted, the psychiatrist, and whom he silenced.
Classic::RoleWork ReadSilence(const TableEvent& event);

struct SelectYourLastCard
{
    QString chooser;
    int cards = 0;

    static SelectYourLastCard Read(const TableEvent& event);
    bool operator==(const SelectYourLastCard&) const = default;
};

/// "PlayerSelectedLastCard", whose card comes as the deck holds it.
Payload::LastCardChosen ReadChosenCard(const TableEvent& event);

/// "LastCardWorkInDay" and "LastCardWorkInNight": a list whose entries are each enciphered once more.
struct LastCardWork
{
    QString type;
    QString owner;
    QList<Classes::Roles> roles;
    QList<int> seats;
    QStringList lies;

    static LastCardWork ReadDay(const TableEvent& event);
    static LastCardWork ReadNight(const TableEvent& event);
    bool operator==(const LastCardWork&) const = default;
};

struct Lottery
{
    QList<Classes::DeathLottery> entries;

    static Lottery Read(const TableEvent& event);
    bool operator==(const Lottery&) const = default;
};

/// "RequestedEndChaos": whether the last request ended the talk. It names no talkers.
struct EndChaosVote
{
    bool isEnded = false;

    static EndChaosVote Read(const TableEvent& event);
    bool operator==(const EndChaosVote&) const = default;
};

/// "ChaosTalking" and "RetryChaosTalking": the talkers; "LeaversKickedOut": those who have left for good.
struct Tags
{
    QStringList tags;

    static Tags Read(const TableEvent& event);
    bool operator==(const Tags&) const = default;
};

struct ChaosSelect
{
    QList<int> seats;
    QStringList tags;

    static ChaosSelect Read(const TableEvent& event);
    bool operator==(const ChaosSelect&) const = default;
};

struct FinalSelectChaos
{
    QString selector;
    QList<int> seats;

    static FinalSelectChaos Read(const TableEvent& event);
    bool operator==(const FinalSelectChaos&) const = default;
};

/// "SoloRewardAndFinish": the lone result of a leaver, under the Personal key set.
struct PersonalRewards
{
    QList<Classes::CcGameRewards> results;

    static PersonalRewards Read(const TableEvent& event);
    bool operator==(const PersonalRewards&) const = default;
};

} // namespace Legacy
