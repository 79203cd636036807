#pragma once

#include "core/Cancel.h"
#include "core/Task.h"

class SeatPicker;
class TableContext;
class TableEvent;

/// The six roles that wake one by one after the mafia, and what their choices bring.
class NightRoles
{
public:
    explicit NightRoles(TableContext& table);

private:
    Task<> GuardTurn(TableEvent event, CancelToken token);
    Task<> HostageTakerTurn(TableEvent event, CancelToken token);
    Task<> CitizenDoctorTurn(TableEvent event, CancelToken token);
    Task<> DetectiveTurn(TableEvent event, CancelToken token);
    Task<> RangerManTurn(TableEvent event, CancelToken token);
    Task<> RifleManTurn(TableEvent event, CancelToken token);

    Task<> GuardSelectedTarget(TableEvent event);
    Task<> HostageTakerSelectedTarget(TableEvent event);
    Task<> CitizenDrSelectedTarget(TableEvent event);
    Task<> RifleManWorkDone(TableEvent event);
    void DetectiveWorkDone(const TableEvent& event);
    void RangerManWorkDone(const TableEvent& event);
    void AnnounceRangerManWork();
    Task<> GuardNoDead(TableEvent event);

    /// Closes the picker, puts the own light out, and shows `effect` over each listed player after `delay`.
    Task<> ShowSpells(SeatPicker* picker, QStringList tags, QString effect, QString sound,
                      std::chrono::milliseconds delay);

    TableContext& m_table;
    SeatPicker& m_guard;
    SeatPicker& m_hostageTaker;
    SeatPicker& m_shot;
    SeatPicker& m_doctor;
    SeatPicker& m_detective;
    SeatPicker& m_rangerMan;
    SeatPicker& m_rifleMan;
};
