/*
 * Plays gained experience as an animation on one shared record, m_shown, which the QML properties
 * read after each changed signal. The level version repeats fill, flash and turn-over for each
 * level, using the plain slide for the fills, and ends by showing the reached details exactly.
 */
#include "menu/home/LevelBar.h"

#include "audio/DataSound.h"

namespace {
constexpr Clock::Duration kSlide = 2s;
constexpr auto kTick = 25ms;
/// The menu takes no taps meanwhile, so a longer climb is shown from near its end.
constexpr qint64 kMostLevelsPlayed = 10;
} // namespace

LevelBar::LevelBar(Clock& clock, DataSound& sounds)
    : m_clock(clock)
    , m_sounds(sounds)
{
}

void LevelBar::Show(const Classes::LevelDetails& details)
{
    m_shown = details;
    emit changed();
}

Task<> LevelBar::LevelSliderMove(int experience)
{
    const auto start = m_clock.Elapsed();
    double value = m_shown.Decimal;
    for (double share = 0; share < 1;) {
        co_await m_clock.Wait(kTick);
        share = std::min(1.0, double((m_clock.Elapsed() - start).count()) / kSlide.count());
        // Each tick closes a growing share of the gap that is left: at share 0.25, 40 heading for
        // 80 becomes 50. At share 1 it lands on the target.
        value += share * (experience - value);
        m_shown.Decimal = qRound(value);
        emit changed();
    }
}

Task<> LevelBar::LevelSliderMove(int oldLevel, QList<Classes::Levels> levels, Classes::LevelDetails reached)
{
    // From level 3 to 20 the climb starts at 10.
    m_shown.Level = int(std::max<qint64>(oldLevel, reached.Level - kMostLevelsPlayed));
    while (m_shown.Level < reached.Level) {
        if (m_shown.Decimal < m_shown.MaxDecimal)
            co_await LevelSliderMove(m_shown.MaxDecimal);
        for (int flash = 0; flash < 3; ++flash) {
            m_sounds.PlaySound(DataSound::Flash);
            emit flashed(flash < 2);
            co_await m_clock.Wait(flash < 2 ? 850ms : 500ms);
        }

        const int level = m_shown.Level + 1;
        const auto entry = std::ranges::find(levels, level, &Classes::Levels::Level);
        m_sounds.PlaySound(DataSound::Kick);
        // A level without an entry borrows the reached level's maximum.
        Show({level, 0, entry != levels.end() ? entry->MaxDecimal : reached.MaxDecimal});
        emit levelGained();
    }
    if (m_shown.Level == reached.Level)
        co_await LevelSliderMove(reached.Decimal);
    Show(reached);
    co_await m_clock.Wait(1s);
}
