/*
 * Keeps the set of lit icons, which is changed by direct calls, by a blink coroutine and by the
 * referee's pulse. Each of them stops what would disturb it: a new state ends the blink, and a
 * blink ends the pulse.
 */
#include "table/hud/PhaseIcons.h"

#include "core/Clock.h"
#include "table/TablePace.h"

PhaseIcons::PhaseIcons(Clock& clock, const TablePace& pace)
    : m_clock(clock)
    , m_pace(pace)
{
}

bool PhaseIcons::IsShown() const
{
    return !m_pace.hasOneLineBoard;
}

void PhaseIcons::SetTimerState(PhaseIcon state, bool activate)
{
    if (m_blink.IsBusy()) {
        m_blink.Clear();
        // A state other than Supervisor leaves that icon alone below, so a light left by the blink
        // would stay on.
        m_lit.reset();
    }
    if (state == PhaseIcon::Supervisor) {
        Light(state, activate);
        return;
    }

    const bool isNight = state == PhaseIcon::Night;
    // Relies on the order of the enum: Defence lights Day, Talk and Defence, Talk lights the first
    // two, and Night none of them.
    for (const PhaseIcon icon : {PhaseIcon::Day, PhaseIcon::Talk, PhaseIcon::Defence})
        Light(icon, !isNight && icon <= state);
    Light(PhaseIcon::Night, isNight);
}

void PhaseIcons::ResetTimerState(bool firstAnim)
{
    m_refereePulse.Clear();
    m_blink.Restart(Blink(firstAnim));
}

void PhaseIcons::StartRefereePulse()
{
    m_refereePulse.Clear();
    SetTimerState(PhaseIcon::Supervisor, true);
    m_clock.Every(m_refereePulse, 500ms, [this] { Light(PhaseIcon::Supervisor, !IsSupervisorLit()); });
}

void PhaseIcons::StopRefereePulse()
{
    // Without a pulse the icon is left as it is, so a light set through SetTimerState survives
    // this call.
    if (!m_refereePulse.IsBusy())
        return;
    m_refereePulse.Clear();
    Light(PhaseIcon::Supervisor, false);
}

Task<> PhaseIcons::Blink(bool firstAnim)
{
    using enum PhaseIcon;
    static constexpr std::array kOrder{Day, Talk, Supervisor, Defence, Night};
    const Lights all = Lights().set();

    if (firstAnim) {
        // Five steps of 200 ms take the same second as the other branch. Both then go dark, light
        // up and go dark again.
        for (const PhaseIcon icon : kOrder) {
            Light(icon, true);
            co_await m_clock.Wait(200ms);
        }
    } else {
        Show(all);
        co_await m_clock.Wait(1s);
    }
    Show({});
    co_await m_clock.Wait(1s);
    Show(all);
    co_await m_clock.Wait(1s);
    Show({});
}

void PhaseIcons::Light(PhaseIcon icon, bool isLit)
{
    Show(Lights(m_lit).set(std::size_t(icon), isLit));
}

void PhaseIcons::Show(Lights lights)
{
    m_lit = lights;
    emit changed();
}
