#pragma once

#include "table/TableProfile.h"

#include <QObject>

class TableContext;
class TableEvent;

/// What listeners and the talker can do during a turn: the microphone, challenges and reactions,
/// and the notices of turns that were skipped.
class TalkControls : public QObject
{
public:
    explicit TalkControls(TableContext& table);

private:
    void WireMicrophone();
    /// Once a game, since the player can do nothing about it at the table.
    void TellMissingDevices(JoinKind kind);

    void SendChallengeRequest();
    void AcceptChallenge(const QString& challengerTag);
    void ReceiveChallengeRq(const TableEvent& event);
    void ConfirmedChallengeRq(const TableEvent& event);

    void OpenReActionsPanel();
    void SendReAction(const QString& reActName);
    void ReactionResult(const TableEvent& event);
    void CoolDown();

    void SkippedTalkingTurn(const TableEvent& event);
    void SkippedDefenseTurn(const TableEvent& event);
    void ShowSkip(const QString& tag, bool isDisconnected, const QString& turnName);

    TableContext& m_table;
    bool m_isSoundTold = false;
};
