/*
 * Runs the card's flight as one coroutine that sets flags for the view and waits on the clock
 * while the view moves. Undisturbed, it takes 2 + 5 + 0.5 + 2 = 9.5 seconds.
 */
#include "table/hud/OwnRoleCard.h"

#include "audio/DataSound.h"
#include "core/Clock.h"

#include <QScopeGuard>

namespace {

constexpr auto kFlightTime = 2s;
constexpr auto kTurnTime = 1000ms;
constexpr auto kReadingTime = 4s;

} // namespace

OwnRoleCard::OwnRoleCard(Clock& clock, DataSound& sounds)
    : m_clock(clock)
    , m_sounds(sounds)
{
}

Task<> OwnRoleCard::Fly(Classes::Roles role)
{
    // Set up before the first wait, so it also runs when the coroutine is destroyed halfway. The
    // last Set announces all three flags at once.
    const auto hide = qScopeGuard([this] {
        m_isCentred = false;
        m_isFaceUp = false;
        Set(m_isShown, false);
    });

    m_role = role;
    Set(m_isShown, true);
    m_sounds.PlaySound(DataSound::ImpactAliens_05);
    Set(m_isCentred, true);
    co_await m_clock.Wait(kFlightTime);

    Set(m_isFaceUp, true);
    co_await m_clock.Wait(kTurnTime + kReadingTime);

    Set(m_isFaceUp, false);
    // The flight back begins when the card is half turned.
    co_await m_clock.Wait(kTurnTime / 2);
    Set(m_isCentred, false);
    co_await m_clock.Wait(kFlightTime);
    m_sounds.PlaySound(DataSound::Sweep_02);
}

void OwnRoleCard::Set(bool& flag, bool value)
{
    flag = value;
    emit changed();
}
