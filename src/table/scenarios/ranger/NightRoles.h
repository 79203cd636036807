#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/events/Payloads.h"
#include "table/scenarios/ranger/Payloads.h"

class SeatPicker;
class TableContext;

/// The six roles that wake one by one after the mafia, and what their choices bring.
class NightRoles
{
public:
    explicit NightRoles(TableContext& table);

private:
    using Turn = Task<> (NightRoles::*)(Ranger::RoleTurn, CancelToken);
    /// A role's turn, whose event keeps the items in its own order.
    void OnTurn(const QString& name, Ranger::RoleTurn (*read)(const TableEvent&), Turn turn);

    Task<> GuardTurn(Ranger::RoleTurn payload, CancelToken token);
    Task<> HostageTakerTurn(Ranger::RoleTurn payload, CancelToken token);
    Task<> CitizenDoctorTurn(Ranger::RoleTurn payload, CancelToken token);
    Task<> DetectiveTurn(Ranger::RoleTurn payload, CancelToken token);
    Task<> RangerManTurn(Ranger::RoleTurn payload, CancelToken token);
    Task<> RifleManTurn(Ranger::RoleTurn payload, CancelToken token);

    Task<> GuardSelectedTarget(Ranger::Targets targets);
    Task<> HostageTakerSelectedTarget(Ranger::Targets targets);
    Task<> CitizenDrSelectedTarget(Ranger::Targets targets);
    Task<> RifleManWorkDone(Ranger::GunsGiven guns);
    void DetectiveWorkDone(const Payload::Inquiry& inquiry);
    void RangerManWorkDone(const Payload::Player& shot);
    void AnnounceRangerManWork();
    Task<> GuardNoDead(Payload::Player kept);

    /// Closes the picker, puts the own light out, and after `delay` plays `sound` and shows `effect` over each
    /// listed player, `afterSound` later.
    Task<> ShowSpells(SeatPicker* picker, QStringList tags, QString effect, QString sound,
                      std::chrono::milliseconds delay, std::chrono::milliseconds afterSound = {});

    TableContext& m_table;
    SeatPicker& m_guard;
    SeatPicker& m_hostageTaker;
    SeatPicker& m_shot;
    SeatPicker& m_doctor;
    SeatPicker& m_detective;
    SeatPicker& m_rangerMan;
    SeatPicker& m_rifleMan;
};
