/*
 * Keeps two model handles and swaps between them to change a champion's theme while it stands on
 * the stage. Load fills the first place; each new theme then goes into the place not on show, the
 * zone crosses, and the old handle is dropped. The views follow through the changed signal.
 */
#include "menu/champions/ChampionShowcase.h"

#include "audio/DataSound.h"
#include "core/Clock.h"

#include <QScopeGuard>

ChampionShowcase::ChampionShowcase(ChampionCache& cache, Clock& clock, DataSound& sounds, QObject* parent)
    : QObject(parent)
    , m_cache(cache)
    , m_clock(clock)
    , m_sounds(sounds)
{
}

bool ChampionShowcase::Load(const QString& champion, const QString& theme)
{
    Release();
    m_first = m_cache.Acquire(champion, theme);
    m_champion = m_first ? champion : QString();
    emit changed();
    return m_first != nullptr;
}

QString ChampionShowcase::ShownTheme() const
{
    // The state changes only when a sweep ends, so during one this is still the old theme.
    const ChampionCache::Handle& shown = m_state == State::StateOne ? m_first : m_second;
    return shown ? shown->theme : QString();
}

Task<> ChampionShowcase::LoadNewTheme(QString theme)
{
    if (m_champion.isEmpty() || m_sweeping || theme == ShownTheme())
        co_return;
    ChampionCache::Handle incoming = m_cache.Acquire(m_champion, theme);
    if (!incoming)
        co_return;
    const bool intoSecond = m_state == State::StateOne;
    (intoSecond ? m_second : m_first) = std::move(incoming);
    m_sweeping = true;
    // The guard also clears the flag when the coroutine is destroyed during the wait; otherwise no
    // later theme could be loaded.
    const auto settle = qScopeGuard([this] { m_sweeping = false; });
    m_sounds.PlaySound(DataSound::SwitchTheme);
    // From StateOne the second place is filled and the zone goes to 1; the next theme fills the
    // first place and the zone returns to 0.
    MoveZone(intoSecond ? 1 : 0, kSweep);
    co_await m_clock.Wait(kSweep);
    (intoSecond ? m_first : m_second).reset();
    m_state = intoSecond ? State::StateTwo : State::StateOne;
    emit changed();
}

Task<> ChampionShowcase::SweepBack()
{
    if (m_state == State::StateOne)
        co_return;
    // The first place takes the model on show, so that the zone can rest at its side.
    if (!m_first || m_first->theme != ShownTheme())
        m_first = m_second;
    MoveZone(0, kSweepBack);
    co_await m_clock.Wait(kSweepBack);
    m_second.reset();
    m_state = State::StateOne;
    emit changed();
    co_await m_clock.Wait(kRestAfterSweepBack);
}

void ChampionShowcase::Release()
{
    m_first.reset();
    m_second.reset();
    m_champion.clear();
    m_state = State::StateOne;
    m_sweeping = false;
    // With no duration the zone goes back without a sweep.
    MoveZone(0, {});
}

void ChampionShowcase::SetZoneOn(bool on)
{
    m_zoneOn = on;
    emit changed();
}

void ChampionShowcase::MoveZone(int zone, std::chrono::milliseconds duration)
{
    // The length is told first, so that the view's sweep does not start with the last one's.
    m_zoneMs = duration;
    emit changed();
    m_zone = zone;
    emit changed();
}
