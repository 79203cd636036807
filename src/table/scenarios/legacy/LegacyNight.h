#pragma once

#include "core/Cancel.h"
#include "core/Task.h"

#include <QHash>
#include <QObject>

class SeatPicker;
#include "table/events/TableEvent.h"

namespace Legacy {

class LegacySetup;
class LegacySteps;
struct RoleWake;

/// The night at the all-in-one table: the introduction night, the mafia's turn and shot, the six roles, their
/// answers, and the morning's announcements and deaths.
class LegacyNight : public QObject
{
public:
    LegacyNight(LegacySteps& steps, const LegacySetup& setup);

private:
    struct Role;

    void IntroductionNight();
    void HandUp(const QString& role, const QString& clip);
    void IntroductionNightEnd();
    void GoingNight();
    Task<> WakeUpGodFather(TableEvent event);
    Task<> GodFatherTurn(TableEvent event);
    void GodFatherAimed(const TableEvent& event);
    void GodFatherSelectedTarget(const TableEvent& event);
    Task<> WakeUp(const Role& role, RoleWake wake, bool holdsTheTurn);
    Task<> PlayRole(const Role& role, RoleWake wake, CancelToken token);

    Task<> GFatherWorkDone();
    Task<> DrLecterWorkDone();
    Task<> CDrWorkDone(TableEvent event);
    void DetectiveWorkDone(const TableEvent& event);
    void DieHardWorkDone();
    void ProfessionalWorkDone(const TableEvent& event);
    void ProfessionalDoNothing(const TableEvent& event);
    void PsychiatristWorkDone(const TableEvent& event);
    void AneDieHardWork(const TableEvent& event);
    void AnePsychiatristWork(const TableEvent& event);
    void AneDeads(const TableEvent& event);

    void ClosePicker(const QString& role);
    /// Whether this client knows the mafia, who then get their own timer.
    bool KnowsMafia() const;

    LegacySteps& m_steps;
    const LegacySetup& m_setup;
    QHash<QString, SeatPicker*> m_pickers;
};

} // namespace Legacy
