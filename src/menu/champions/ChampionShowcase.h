#pragma once

#include "core/Scope.h"
#include "core/Task.h"
#include "menu/champions/ChampionCache.h"

#include <QtQmlIntegration/qqmlintegration.h>

class Clock;
class DataSound;

/// A champion standing on a stage, and the sweep that dresses it in another theme. Two places hold models: the
/// one shown and the one coming in. A see-through zone crosses the stage, showing the first place on one side
/// and the second on the other; moving it across shows the new theme. Drawn by ChampionShowcaseView.
class ChampionShowcase : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen's model")
    Q_PROPERTY(QString champion READ Champion NOTIFY changed)
    Q_PROPERTY(QString firstTheme READ FirstTheme NOTIFY changed)
    Q_PROPERTY(QUrl firstFile READ FirstFile NOTIFY changed)
    Q_PROPERTY(QString secondTheme READ SecondTheme NOTIFY changed)
    Q_PROPERTY(QUrl secondFile READ SecondFile NOTIFY changed)
    /// 0 shows the first place's model, 1 the second's; the view moves there in `zoneMs`.
    Q_PROPERTY(int zone READ Zone NOTIFY changed)
    Q_PROPERTY(int zoneMs READ ZoneMs NOTIFY changed)
    Q_PROPERTY(bool zoneOn READ IsZoneOn NOTIFY changed)

public:
    /// Which place holds the model on show.
    enum class State { StateOne, StateTwo };

    static constexpr std::chrono::milliseconds kSweep{2000};
    static constexpr std::chrono::milliseconds kSweepBack{500};
    static constexpr std::chrono::milliseconds kRestAfterSweepBack{300};

    ChampionShowcase(ChampionCache& cache, Clock& clock, DataSound& sounds, QObject* parent = nullptr);

    /// Puts the champion on the stage in the first place. False when the names make no model.
    bool Load(const QString& champion, const QString& theme);
    /// Brings `theme` into the free place and sweeps the zone over it; the other place is let go at the end.
    /// Ends at once for the theme already shown.
    Task<> LoadNewTheme(QString theme);
    /// Sweeps back to the first place before the stage is hidden: at once from StateOne.
    Task<> SweepBack();
    /// Lets every model go and puts the zone back.
    void Release();
    void SetZoneOn(bool on);

    QString Champion() const { return m_champion; }
    /// The theme on show; empty while the stage is empty.
    QString ShownTheme() const;
    State CurrentState() const { return m_state; }
    bool IsSweeping() const { return m_sweeping; }

    QString FirstTheme() const { return m_first ? m_first->theme : QString(); }
    QUrl FirstFile() const { return m_first ? m_first->file : QUrl(); }
    QString SecondTheme() const { return m_second ? m_second->theme : QString(); }
    QUrl SecondFile() const { return m_second ? m_second->file : QUrl(); }
    int Zone() const { return m_zone; }
    int ZoneMs() const { return int(m_zoneMs.count()); }
    bool IsZoneOn() const { return m_zoneOn; }

signals:
    void changed();

private:
    void MoveZone(int zone, std::chrono::milliseconds duration);

    ChampionCache& m_cache;
    Clock& m_clock;
    DataSound& m_sounds;
    QString m_champion;
    ChampionCache::Handle m_first;
    ChampionCache::Handle m_second;
    State m_state = State::StateOne;
    int m_zone = 0;
    std::chrono::milliseconds m_zoneMs{0};
    bool m_zoneOn = false;
    bool m_sweeping = false;
};
