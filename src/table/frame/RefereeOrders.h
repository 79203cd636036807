#pragma once

#include "core/Cancel.h"
#include "core/Scope.h"
#include "table/events/Payloads.h"

class ClassicPlayerCtr;
class TableContext;

/// The referees' orders as every client sees them: pause, play, skip, and the orders on one player.
class RefereeOrders
{
public:
    explicit RefereeOrders(TableContext& table);

private:
    void WireButtons();

    void RefereeOrderPause(const Payload::RefereeOrder& order);
    void RefereeOrderPlay(const Payload::RefereeOrder& order);
    void RefereeSkipTalkTurn(const Payload::RefereeSkip& skip);

    Task<> RefereeTurn(Payload::RefereeTurn turn, CancelToken token);
    void OpenFloor(const QStringList& referees, const QStringList& talkers);
    void SetRefereeVoice(const QString& tag, bool isOpen);
    void EndRefereeTurn(const QStringList& referees);

    void RefereeUserCtr(const Payload::RefereeUserOrder& ordered);
    void OpenPlayerMic(ClassicPlayerCtr& player);
    void ClosePlayerMic(ClassicPlayerCtr& player);
    void KillPlayer(ClassicPlayerCtr& player);
    void RevivePlayer(ClassicPlayerCtr& player);

    TableContext& m_table;
    /// The delayed half of an order on the local player; a newer order, or the end of the pause, drops it.
    Scope m_pendingOrder;
};
