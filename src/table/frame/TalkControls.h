#pragma once

#include "table/TableProfile.h"
#include "table/events/Payloads.h"
#include "table/frame/ListenerActions.h"

#include <QObject>

class TableContext;

/// Another player's reaction played at his seat, or the answer to the player's own.
void AnswerReaction(TableContext& table, const Payload::ReactionResult& reaction);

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
    void TellMissingDevicesAfterDeal(JoinKind kind);

    void SkippedTalkingTurn(const Payload::SkippedTalk& skip);
    void SkippedDefenseTurn(const Payload::SkippedDefence& skip);
    void ShowSkip(const QString& tag, bool isDisconnected, const QString& turnName);

    TableContext& m_table;
    ListenerActions m_listenerActions;
    bool m_isSoundTold = false;
    QMetaObject::Connection m_afterDeal;
};
