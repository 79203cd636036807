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
    Tremble(kOpening);
}

void Crosshair::AimAt(const ClassicPlayerCtr& player, std::chrono::milliseconds travel, Landing landing)
{
    m_isShown = true;
    FlyTo(&player.Seat(), travel, [this, landing] {
        m_isSettled = true;
        emit changed();
        if (landing == Landing::Shaking)
            Tremble(kLanding);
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

void Crosshair::Drop()
{
    FlyTo(nullptr, 0ms, {});
    m_isShown = false;
    emit changed();
}

void Crosshair::FlyTo(ClassicSeatCtr* target, std::chrono::milliseconds travel, std::function<void()> then)
{
    // The length is told first, so that the view's flight does not start with the last one's.
    m_travel = travel;
    emit changed();
    m_target = target;
    m_isSettled = false;
    m_isHit = false;
    emit changed();
    Tremble({});

    m_timer.Clear();
    if (then)
        m_clock.After(m_timer, travel, std::move(then));
}

void Crosshair::Tremble(Shake shake)
{
    // A flight stops a tremble where it stands, and one that has faded out is no longer there to stop.
    m_trembling.Clear();
    if (shake == Shake() && m_shake == Shake())
        return;
    m_shake = shake;
    emit shaken();
    if (shake.time > 0ms)
        m_clock.After(m_trembling, shake.time, [this] { m_shake = {}; });
}
