#pragma once

#include "table/seats/ClassicSeatCtr.h"

/// The screen's crosshair and the blood of a hit.
class Crosshair : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    /// The view fades it out over two seconds.
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    /// The seat whose player's chest it flies to; null for the middle of the screen.
    Q_PROPERTY(ClassicSeatCtr* target READ Target NOTIFY changed)
    /// How long the flight to `target` takes.
    Q_PROPERTY(int travelMs READ TravelMs NOTIFY changed)
    /// It has arrived, and sways like a held gun.
    Q_PROPERTY(bool settled READ IsSettled NOTIFY changed)
    /// The hit mark, and the blood, which the view fades out over three seconds.
    Q_PROPERTY(bool hit READ IsHit NOTIFY changed)

public:
    explicit Crosshair(Clock& clock);

    bool IsShown() const { return m_isShown; }
    ClassicSeatCtr* Target() const { return m_target; }
    int TravelMs() const { return int(m_travel.count()); }
    bool IsSettled() const { return m_isSettled; }
    bool IsHit() const { return m_isHit; }

    /// Appears, swaying where it is.
    void Show();
    /// Flies to the player; `arrived` follows unless something newer comes first.
    void AimAt(const ClassicPlayerCtr& player, std::chrono::milliseconds travel);
    /// Shows the blood, then clears itself.
    void Hit();
    /// Returns to the middle and fades out.
    void Clear();

signals:
    void changed();
    void arrived();

private:
    void FlyTo(ClassicSeatCtr* target, std::chrono::milliseconds travel, std::function<void()> then);

    Clock& m_clock;
    bool m_isShown = false;
    bool m_isSettled = false;
    bool m_isHit = false;
    ClassicSeatCtr* m_target = nullptr;
    std::chrono::milliseconds m_travel{};
    Scope m_timer;
};
