#pragma once

#include "core/Cancel.h"
#include "core/Scope.h"
#include "table/frame/ListenerActions.h"

#include <QObject>

class SeatPicker;
class TableEvent;

namespace Legacy {

class LegacySteps;
struct ChallengeTurn;
struct DefenseTurn;
struct SkippedTurn;
struct TalkingTurn;

/// The day at the all-in-one table: the talk, challenges, defences, the votes, the Mayor and the half-day sleep.
class LegacyDay : public QObject
{
public:
    explicit LegacyDay(LegacySteps& steps);

private:
    // The talk.
    void IntroductionGoingDay(const TableEvent& event);
    void GoingNextDay(const TableEvent& event);
    void TalkingTurn(const TableEvent& event);
    void ChallengeTurn(const TableEvent& event);
    void DefenseTurn(const TableEvent& event);
    void SkippedTalkingTurn(const TableEvent& event);
    void SkippedDefenseTurn(const TableEvent& event);
    void RequestChallenge(const TableEvent& event);
    void AcceptedChallenge(const TableEvent& event);
    void NobodyInDefense();

    Task<> TalkingPlayer(Legacy::TalkingTurn turn, CancelToken token);
    Task<> ChallengingPlayer(Legacy::ChallengeTurn turn, CancelToken token);
    Task<> DefendingPlayer(Legacy::DefenseTurn turn, CancelToken token);
    Task<> Skipped(Legacy::SkippedTurn turn, bool isDefence, CancelToken token);
    void TurnOpening();
    /// A talk, challenge or defence begins: everybody sits, and all may hear.
    void OpenTalk(bool endsChallenge);
    bool TellSilenced(const QString& tag, bool isSilenced);
    void ChallengeCleanUp();
    void ThankYouRule(bool isLast);

    // The votes.
    void GoingFirstVoting();
    void FirstVotingFor(const TableEvent& event);
    void PlayerVoted(const TableEvent& event);
    void CountingFirstVote(const TableEvent& event);
    void SecondVotingInDay(const TableEvent& event);
    void CountingSecondVoteInDay(const TableEvent& event);
    void WakingUpMayor(const TableEvent& event);
    void MayorWorkDone();
    void MayorCanceledVoting();
    void MayorSelectedExitVote(const TableEvent& event);
    void GoingHalfDaySleep();
    void SecondVotingInNight(const TableEvent& event);
    void EndHalfDaySleep();
    void CountingSecondVoteInNight(const TableEvent& event);

    /// Offers the vote button for `candidate` when `mayVote`, and counts the vote down.
    Task<> Vote(QString candidate, QString action, bool mayVote, std::chrono::milliseconds drain,
                std::chrono::milliseconds pulseAfter, std::chrono::milliseconds rest, CancelToken token);
    void ClearDefence();

    LegacySteps& m_steps;
    ListenerActions m_listenerActions;
    SeatPicker& m_mayorPicker;
    bool m_nextTalkIsChallenge = false;
    bool m_secondVoted = false;
};

} // namespace Legacy
