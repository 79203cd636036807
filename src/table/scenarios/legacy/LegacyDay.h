#pragma once

#include "core/Cancel.h"
#include "core/Scope.h"
#include "table/frame/ListenerActions.h"
#include "table/scenarios/legacy/Payloads.h"

#include <QObject>

class SeatPicker;
class TableContext;

namespace Legacy {

class LegacySteps;

/// The day at the all-in-one table: the talk, challenges, defences, the votes, the Mayor and the half-day sleep.
/// Each turn is the running flow until the next one comes.
class LegacyDay : public QObject
{
public:
    explicit LegacyDay(LegacySteps& steps);

private:
    // The talk.
    Task<> IntroductionGoingDay(Legacy::IntroductionGoingDay turns, CancelToken token);
    Task<> GoingNextDay(Legacy::GoingNextDay day, CancelToken token);
    Task<> TalkingTurn(Payload::TalkTurn turn, CancelToken token);
    Task<> ChallengeTurn(Payload::ChallengeTurn turn, CancelToken token);
    Task<> DefenseTurn(Payload::DefenceTurn turn, CancelToken token);
    void Skipped(const Payload::SkippedDefence& turn, bool isDefence);
    Task<> NobodyInDefense(CancelToken token);

    void TurnOpening();
    /// A talk, challenge or defence begins: everybody sits, and all may hear.
    void OpenTalk(bool endsChallenge);
    bool TellSilenced(const QString& tag, bool isSilenced);

    // The votes.
    Task<> FirstVotingFor(Legacy::FirstVotingFor vote, CancelToken token);
    void PlayerVoted(const Payload::Player& voter);
    Task<> CountingFirstVote(Payload::FirstVoteCount count, CancelToken token);
    Task<> SecondVotingInDay(Payload::Player vote, CancelToken token);
    Task<> CountingSecondVoteInDay(Payload::ExitVoteCount count, CancelToken token);
    Task<> WakingUpMayor(Legacy::WakingUpMayor wake, CancelToken token);
    Task<> MayorCanceledVoting(CancelToken token);
    Task<> MayorSelectedExitVote(MayorExpels choice, CancelToken token);
    Task<> SecondVotingInNight(Payload::NightVote vote, CancelToken token);
    Task<> CountingSecondVoteInNight(Payload::NightVoteCounts reading, CancelToken token);

    /// Offers the vote button for `candidate` to a living player other than him when `mayVote`, and counts the
    /// vote down.
    Task<> Vote(QString candidate, QString action, bool mayVote, std::chrono::milliseconds drain,
                std::chrono::milliseconds pulseAfter, CancelToken token);
    /// Ends the turn before one that the server's word calls, and clears the defenders' badges.
    void MayorRuled();

    LegacySteps& m_steps;
    TableContext& m_table;
    ListenerActions m_listenerActions;
    SeatPicker& m_mayorPicker;
};

} // namespace Legacy
