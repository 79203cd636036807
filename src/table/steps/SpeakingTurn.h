#pragma once

#include "table/steps/Countdown.h"
#include "table/steps/TalkButtons.h"

#include <functional>

class ClassicPlayerCtr;

/// One player has the floor: a talk, a challenge, a defence, a testament.
struct SpeakingTurn
{
    QString talker = {};
    Classes::TurnTimeData time = {};
    /// What the talker's skip button sends.
    QString skipAction = {};
    /// The board on the talker's own client. With no titles the board stays as the caller wrote it.
    QString ownTitle = {};
    /// The board on the others, above the talker's seat number.
    QString othersTitle = {};
    /// Makes the others' board one line, the talker's number between `othersTitle` and this.
    QString othersAfter = {};
    /// Whether living listeners get the reactions button, and with `challenge` the challenge button.
    bool listenerButtons = true;
    std::optional<ChallengeOffer> challenge = {};
    /// Runs once the talker has the floor, as a day gun offers itself.
    std::function<void()> afterOpen = {};
    /// A testament ends with the talker on his feet and the challenge badges where they are.
    bool staysStanding = false;
    /// The challenger whose request was accepted keeps his badge, for the challenge that follows.
    bool keepsAcceptedChallenge = false;
    /// Times that the client fixes, in place of the server's deadline.
    std::optional<TimerBar> bar = {};
};

/// Stands the talker up, opens the voices, shows board and buttons and counts down. EndTalkTurn
/// runs whatever happens; the thanks are the caller's. A turn whose bar runs out ends once its buttons have
/// faded, if the table's pace has them fade.
Task<TurnEnd> RunSpeakingTurn(TableContext& table, SpeakingTurn turn, CancelToken token);

/// Writes the turn's board alone, for a turn that opens with an announcement.
void WriteSpeakingBoard(TableContext& table, const SpeakingTurn& turn);

/// Names the seats that open and close the day's talk, each on the board and by the announcer.
Task<> AnnounceTalkers(TableContext& table, int first, int last, CancelToken token);

/// Calls a seated defender to his feet before his defence: board, his number, and the call to defend.
Task<> CallUpDefender(TableContext& table, const SpeakingTurn& defence, ClassicPlayerCtr& defender);

/// Seats the talker, closes the voices and clears buttons, timer and challenge badges, as the turn says.
void EndTalkTurn(TableContext& table, const SpeakingTurn& turn);
/// Everybody sits, silent, with no speaker badge and no challenge asked for.
void SeatEveryone(TableContext& table);
/// Takes back the challenges that listeners asked for, but for the one that the talker accepted when
/// `keepsAccepted`.
void WithdrawChallenges(TableContext& table, bool keepsAccepted);

/// "Thank you", and "next" unless this was the last talker and no challenge follows.
void ThankTalker(TableContext& table, bool isLast);

/// A listener asks for a challenge: his seat shows it, with the answer for the talker.
void ShowChallengeRequest(TableContext& table, const QString& requester);
/// The talker gave `challenger` the next talk: his seat keeps the challenge and the others' requests go, the
/// challenge button goes, and he has one challenge fewer. The others read a toast of his number inside `before`
/// and `after`.
void AcceptChallenge(TableContext& table, const QString& challenger, const QString& before, const QString& after);
