/*
 * Plays the numbers before a game in a coroutine held by m_scope, so that Stop can end it at any
 * beat and take down the loading cover that follows the last number.
 */
#include "menu/room/RoomCountdown.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "ui/Services.h"
#include "ui/feedback/PanelSceneLoading.h"

namespace {

constexpr int kFirstNumber = 5;
constexpr auto kBeat = 1500ms;
/// It grows for half a second and then fades as long.
constexpr auto kShown = 500ms;

} // namespace

RoomCountdown::RoomCountdown(Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
}

void RoomCountdown::StartCountDown()
{
    m_isCounting = true;
    m_scope.Restart(Count());
}

void RoomCountdown::Stop()
{
    if (!std::exchange(m_isCounting, false))
        return;
    // Ends the coroutine before the cover is closed, so it cannot open it afterwards.
    m_scope.Clear();
    m_numberShown = false;
    m_services.sceneLoading.Close();
    emit changed();
}

Task<> RoomCountdown::Count()
{
    // Zero is shown too: six numbers at 1.5 s each put the cover up after about 9 s.
    for (int number = kFirstNumber; number >= 0; --number) {
        m_number = number;
        m_numberShown = true;
        m_services.sounds.PlaySound(DataSound::CountDown);
        emit changed();
        co_await m_services.clock.Wait(kShown);
        m_numberShown = false;
        emit changed();
        co_await m_services.clock.Wait(kBeat - kShown);
    }
    m_services.sceneLoading.Open(u"در حال آماده سازی بازیکنان..."_s);
}
