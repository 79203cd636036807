#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/events/Payloads.h"

class ChaosStage;
class LastCardPanel;
class TableContext;

/// Deals the lottery's cards and tells a drawer to pick one; whether this client draws.
bool DealDeathLottery(TableContext& table, const QList<Classes::DeathLottery>& entries);

/// The draw of death cards that settles a tied vote, or a chaos without agreement. Nothing is sent: the server
/// has decided every face.
class DeathLotteryTurn
{
public:
    DeathLotteryTurn(TableContext& table, ChaosStage& chaos);

private:
    Task<> DeathLottery(Payload::DeathLottery lottery, CancelToken token);
    Task<> EndTimeOfDeathCard(TableEvent event, CancelToken token);
    Task<> ChaosDeathLottery(Payload::DeathLottery lottery, CancelToken token);
    void EndTimeOfChaosDeathCard();

    Task<> Draw(QList<Classes::DeathLottery> entries, Classes::TurnTimeData time, CancelToken token);

    TableContext& m_table;
    ChaosStage& m_chaos;
    LastCardPanel& m_cardTable;
};
