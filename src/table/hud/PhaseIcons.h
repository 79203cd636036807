#pragma once

#include "core/Scope.h"
#include "table/hud/PhaseIcon.h"

#include <QtQmlIntegration>

#include <bitset>

class Clock;
struct TablePace;

/// The strip of five phase icons; each property says whether its icon is lit.
class PhaseIcons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(bool day READ IsDayLit NOTIFY changed)
    Q_PROPERTY(bool talk READ IsTalkLit NOTIFY changed)
    Q_PROPERTY(bool defence READ IsDefenceLit NOTIFY changed)
    Q_PROPERTY(bool night READ IsNightLit NOTIFY changed)
    Q_PROPERTY(bool supervisor READ IsSupervisorLit NOTIFY changed)
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)

public:
    /// A table with a one-line board shows no icons, since none of its phases lights one.
    PhaseIcons(Clock& clock, const TablePace& pace);

    bool IsLit(PhaseIcon icon) const { return m_lit[std::size_t(icon)]; }
    bool IsShown() const;
    /// The table installed a pace of its own after the view first read this strip.

    /// Talk lights day too, Defence day and talk. `activate` matters for Supervisor only.
    void SetTimerState(PhaseIcon state, bool activate = true);
    /// Blinks the whole strip for three seconds and leaves it dark; a new state ends the blink.
    void ResetTimerState(bool firstAnim);

    /// Blinks the supervisor icon until it is stopped, which leaves it dark.
    void StartRefereePulse();
    void StopRefereePulse();

signals:
    void changed();

private:
    using Lights = std::bitset<5>;

    bool IsDayLit() const { return IsLit(PhaseIcon::Day); }
    bool IsTalkLit() const { return IsLit(PhaseIcon::Talk); }
    bool IsDefenceLit() const { return IsLit(PhaseIcon::Defence); }
    bool IsNightLit() const { return IsLit(PhaseIcon::Night); }
    bool IsSupervisorLit() const { return IsLit(PhaseIcon::Supervisor); }

    Task<> Blink(bool firstAnim);
    void Light(PhaseIcon icon, bool isLit);
    void Show(Lights lights);

    Clock& m_clock;
    const TablePace& m_pace;
    Lights m_lit;
    Scope m_blink;
    Scope m_refereePulse;
};
