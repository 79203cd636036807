#pragma once

#include "core/Clock.h"
#include "wire/records/Catalogues.h"
#include "wire/records/Progress.h"

class DataSound;

/// The level and the experience bar of the home screen.
class LevelBar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the home screen")
    Q_PROPERTY(int level READ Level NOTIFY changed)
    Q_PROPERTY(int value READ Value NOTIFY changed)
    Q_PROPERTY(int maximum READ Maximum NOTIFY changed)

public:
    LevelBar(Clock& clock, DataSound& sounds);

    void Show(const Classes::LevelDetails& details);
    /// Eases the bar to `experience` over two seconds.
    Task<> LevelSliderMove(int experience);
    /// Fills, flashes and restarts the bar for each level from `oldLevel` on, and ends at `reached`.
    Task<> LevelSliderMove(int oldLevel, QList<Classes::Levels> levels, Classes::LevelDetails reached);

    int Level() const { return m_shown.Level; }
    /// Experience past the level's end waits for the level-up, so the bar reads as full meanwhile.
    int Value() const
    {
        return m_shown.MaxDecimal > 0 ? std::min(m_shown.Decimal, m_shown.MaxDecimal) : m_shown.Decimal;
    }
    int Maximum() const { return m_shown.MaxDecimal; }

signals:
    void changed();
    /// The fill fades out and, unless the level is about to turn over, back in.
    void flashed(bool returns);
    void levelGained();

private:
    Clock& m_clock;
    DataSound& m_sounds;
    Classes::LevelDetails m_shown;
};
