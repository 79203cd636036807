#pragma once

#include "table/steps/Countdown.h"
#include "table/steps/TalkButtons.h"

/// One player has the floor: a talk, a challenge, a defence, a testament.
struct SpeakingTurn
{
    QString talker = {};
    Classes::TurnTimeData time = {};
    /// What the talker's skip button sends.
    QString skipAction = {};
    /// The board on the talker's own client.
    QString ownTitle = {};
    /// The board on the others, above the talker's seat number.
    QString othersTitle = {};
    /// Whether living listeners get the reactions button, and with `challenge` the challenge button.
    bool listenerButtons = true;
    std::optional<ChallengeOffer> challenge = {};
};

/// Stands the talker up, opens the voices, shows board and buttons and counts down. EndTalkTurn
/// runs whatever happens; the thanks are the caller's.
Task<TurnEnd> RunSpeakingTurn(TableContext& table, SpeakingTurn turn, CancelToken token);

/// Writes the turn's board alone, for a turn that opens with an announcement.
void WriteSpeakingBoard(TableContext& table, const SpeakingTurn& turn);

/// Seats the talker, closes the voices and clears buttons, timer and challenge badges.
void EndTalkTurn(TableContext& table, const QString& talkerTag);

/// "Thank you", and "next" unless this was the last talker and no challenge follows.
void ThankTalker(TableContext& table, bool isLast);
