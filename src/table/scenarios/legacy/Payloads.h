#pragma once

#include "core/Literals.h"
#include "table/events/Payloads.h"
#include "table/frame/TableSnapshot.h"
#include "table/scenarios/classic/Payloads.h"
#include "table/scenarios/mot/Payloads.h"
#include "wire/records/Account.h"
#include "wire/records/DayEvents.h"
#include "wire/records/Rewards.h"
#include "wire/records/Roles.h"
#include "wire/records/Table.h"

#include <QStringList>

#include <optional>

class Seating;
class TableEvent;

/// The all-in-one table's decoder: its events' items, read once, into the shared records where they carry a shared
/// record's values in another order or form, and into its own records where no shared one holds them. Many share a
/// name with Classic's events and carry other items, so nothing here is read by any other table. A field's comment
/// names its item where the order is not that of the fields.
namespace Legacy {

/// "InitSelfPlayer": nothing when the server left the player's own record out.
std::optional<Payload::OwnPlayer> ReadOwnPlayer(const TableEvent& event);

/// "ReconnectDataCompletion": the day's number, and whether it is day. Item 1 is not used.
TableSnapshot ReadStanding(const TableEvent& event);

/// The day's turns, read into the shared records: the turn time holds the seconds that the server gives, and the
/// talker is the one talker listed, marked silent when the psychiatrist has silenced him.
Payload::TalkTurn ReadTalkTurn(const TableEvent& event);
Payload::ChallengeTurn ReadChallengeTurn(const TableEvent& event);
Payload::DefenceTurn ReadDefenceTurn(const TableEvent& event);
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

/// The two counts of a day's vote, whose result comes first: "NoNeedDefend" alone spares the defence, and a defender
/// who dropped is "Disconnected".
Payload::FirstVoteCount ReadFirstVoteCount(const TableEvent& event);
Payload::ExitVoteCount ReadExitVoteCount(const TableEvent& event);

struct WakingUpMayor
{
    QString mayor;
    bool isFree = false;
    QList<int> defenders;

    static WakingUpMayor Read(const TableEvent& event);
    bool operator==(const WakingUpMayor&) const = default;
};

/// "SecondVotingInNight": the candidate and those who may vote, on the table's own bar.
Payload::NightVote ReadNightVote(const TableEvent& event);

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

/// "GodFatherAimed", "GodFatherSelectedTarget", "ProfessionalWorkDone": the shooter, and whoever sits at the seat he
/// aims at (nobody for an empty seat).
Payload::Aim ReadAim(const TableEvent& event, const Seating& seating);
/// "DetectiveWorkDone": whether he asked, the detective, the seat he asked about and the answer.
Payload::Inquiry ReadInquiry(const TableEvent& event, const Seating& seating);

/// "GodFatherSelectedTarget", after the shooter and the seat: who fired in the godfather's place, unless item 3 is
/// "True": "MafiaDoctor", "SimpleMafia" or "AutoShoot".
QString ReadStandInShooter(const TableEvent& event);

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

/// "SelectYourLastCard" and both death lotteries, which leave the time to the table.
Payload::LastCardDraw ReadDraw(const TableEvent& event);
Payload::DeathLottery ReadLottery(const TableEvent& event);

/// "PlayerSelectedLastCard", whose card comes as the deck holds it.
Payload::LastCardChosen ReadChosenCard(const TableEvent& event);

/// "RequestedEndChaos": whether the last request ended the talk. It names no talkers.
Payload::EndChaosRequest ReadEndChaos(const TableEvent& event);

/// "ChaosTalking" and "RetryChaosTalking": the talkers; "LeaversKickedOut": those who have left for good.
struct Tags
{
    QStringList tags;

    static Tags Read(const TableEvent& event);
    bool operator==(const Tags&) const = default;
};

/// "ChaosSelect": the seats of those in chaos, and their tags in the same order.
Payload::ChaosSelect ReadChaosSelect(const TableEvent& event);
/// "FinalSelectChaos": the final selector, and the seats of those in chaos.
Payload::FinalChaosSelect ReadFinalSelect(const TableEvent& event);

/// "SoloRewardAndFinish": the lone result of a leaver, under the Personal key set.
Payload::Rewards ReadPersonalRewards(const TableEvent& event);

} // namespace Legacy
