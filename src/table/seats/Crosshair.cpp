#include "table/seats/Crosshair.h"

#include "core/Clock.h"

namespace {

constexpr auto kBloodTime = 3s;
constexpr auto kReturnTime = 2s;

} // namespace

Crosshair::Crosshair(Clock& clock)
    : m_clock(clock)
{
}

void Crosshair::Show()
{
    m_timer.Clear();
    m_isShown = true;
    m_isSettled = true;
    m_isHit = false;
    emit changed();
}

void Crosshair::AimAt(const ClassicPlayerCtr& player, std::chrono::milliseconds travel)
{
    m_isShown = true;
    FlyTo(&player.Seat(), travel, [this] {
        m_isSettled = true;
        emit changed();
        emit arrived();
    });
}

void Crosshair::Hit()
{
    m_isShown = true;
    m_isHit = true;
    emit changed();

    m_timer.Clear();
    m_clock.After(m_timer, kBloodTime, [this] { Clear(); });
}

void Crosshair::Clear()
{
    FlyTo(nullptr, kReturnTime, [this] {
        m_isShown = false;
        emit changed();
    });
}

void Crosshair::FlyTo(ClassicSeatCtr* target, std::chrono::milliseconds travel, std::function<void()> then)
{
    m_target = target;
    m_travel = travel;
    m_isSettled = false;
    m_isHit = false;
    emit changed();

    m_timer.Clear();
    m_clock.After(m_timer, travel, std::move(then));
}
