#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "wire/records/DayEvents.h"

#include "core/Literals.h"

class SeatPicker;
class TableContext;
class TableEvent;

namespace ButtonName {
/// In TableContext::workerButtons: a day gun's holder asks to shoot.
inline const QString kGun = u"gunButton"_s;
} // namespace ButtonName

/// Ranger's day beyond the shared talk: the guns that may be drawn in a talk, the day shooter's turn and shot,
/// and the testament of whoever leaves by a bullet or the vote.
class RangerDay
{
public:
    explicit RangerDay(TableContext& table);

private:
    Task<> TalkTurn(TableEvent event, CancelToken token);
    Task<> ChallengeTurn(TableEvent event, CancelToken token);
    /// Offers the gun button to a living holder of an unused gun.
    void SetupShootersButton(const QList<Classes::RangerDayShooter>& shooters);

    void PlayerRqShootData(const TableEvent& event);
    Task<> DayShooterTurn(TableEvent event, CancelToken token);
    void DayShooterAimed(const TableEvent& event);
    Task<> DayShooterWorkDone(TableEvent event);

    Task<> TestamentTurn(TableEvent event, CancelToken token);
    void SkippedTestamentTurn(const TableEvent& event);
    void TestatorDead(const TableEvent& event);

    TableContext& m_table;
    SeatPicker& m_picker;
};
