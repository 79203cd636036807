#pragma once

#include "core/Cancel.h"
#include "core/Literals.h"
#include "core/Task.h"
#include "table/events/Payloads.h"
#include "table/scenarios/ranger/Payloads.h"

class SeatPicker;
class TableContext;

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
    Task<> TalkTurn(Ranger::TalkTurn talk, CancelToken token);
    Task<> ChallengeTurn(Ranger::ChallengeTurn challenge, CancelToken token);
    /// Offers the gun button to a living holder of an unused gun.
    void SetupShootersButton(const QList<Classes::RangerDayShooter>& shooters);

    void PlayerRqShootData(const Payload::Player& approved);
    Task<> DayShooterTurn(Ranger::DayShooterTurn turn, CancelToken token);
    void DayShooterAimed(const Ranger::DayAim& aim);
    Task<> DayShooterWorkDone(Ranger::DayShot shot);

    Task<> TestamentTurn(Ranger::TestamentTurn testament, CancelToken token);
    void SkippedTestamentTurn(const Payload::Player& skipped);
    void TestatorDead(const Ranger::TestatorDead& dead);

    TableContext& m_table;
    SeatPicker& m_picker;
};
