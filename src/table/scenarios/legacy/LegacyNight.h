#pragma once

#include "core/Cancel.h"
#include "core/Task.h"

#include <QHash>
#include <QObject>

#include "table/events/Scheduler.h"
#include "table/scenarios/legacy/Payloads.h"

class SeatPicker;
class TableContext;

namespace Legacy {

class LegacySetup;
class LegacySteps;
struct NightRole;

/// The night at the all-in-one table: the introduction night, the mafia's turn and shot, the six roles, their
/// answers, and the morning's announcements and deaths.
class LegacyNight : public QObject
{
public:
    LegacyNight(LegacySteps& steps, const LegacySetup& setup);

private:
    Task<> IntroductionNight(CancelToken token);
    Task<> HandUp(QString role, CancelToken token);
    Task<TurnFlow> WakeUpGodFather(bool mayShoot);
    Task<TurnFlow> GodFatherTurn(Classic::MafiaTurn turn, GodFatherData left);
    Task<> GodFatherSelectedTarget(Payload::Aim shot, QString standIn, CancelToken token);
    Task<TurnFlow> WakeUp(const NightRole& role, Classic::RoleTurn wake);
    Task<> PlayRole(const NightRole& role, Classic::RoleTurn wake, CancelToken token);

    Task<TurnFlow> GFatherWorkDone();
    Task<> DrLecterWorkDone();
    Task<> CDrWorkDone(Classic::RoleWork done);
    void DetectiveWorkDone(const Payload::Inquiry& inquiry);
    /// The board and the announcer thank the role, and the lights go out.
    void RoleDone();
    Task<TurnFlow> ProfessionalWorkDone(Payload::Aim shot);
    Task<> ProfessionalDoNothing(bool thanksWait, CancelToken token);
    void PsychiatristWorkDone(const Classic::RoleWork& done);
    Task<> AneDeads(Payload::Deaths deaths, CancelToken token);

    void ClosePicker(const QString& role);
    /// Whether this client knows the mafia, who then get their own timer.
    bool KnowsMafia() const;

    LegacySteps& m_steps;
    TableContext& m_table;
    const LegacySetup& m_setup;
    QHash<QString, SeatPicker*> m_pickers;
};

} // namespace Legacy
