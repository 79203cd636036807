#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/events/Scheduler.h"
#include "table/events/TableEvent.h"
#include "table/phases/ChaosStage.h"
#include "table/scenarios/legacy/Payloads.h"

#include <QObject>

class TableContext;

namespace Legacy {

class LegacySteps;

/// The last players' talk, their handshakes, a final selector's word and, failing agreement, the death lottery.
class LegacyChaos : public QObject
{
public:
    explicit LegacyChaos(LegacySteps& steps);

private:
    Task<> Talk(QStringList tags, bool isRetry, CancelToken token);
    Task<> RequestedEndChaos(Payload::EndChaosRequest request);
    Task<TurnFlow> ChaosSelect(Payload::ChaosSelect select);
    Task<TurnFlow> FinalSelectChaos(Payload::FinalChaosSelect select);
    Task<> ChaosDeathLottery(Payload::DeathLottery lottery, CancelToken token);
    void EndTimeOfChaosDeathCard();
    void SkipChaosTurn();

    LegacySteps& m_steps;
    TableContext& m_table;
    ChaosStage m_stage;
};

} // namespace Legacy
