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
    /// How long the flight to `target` takes; 0 when it is taken away at once.
    Q_PROPERTY(int travelMs READ TravelMs NOTIFY changed)
    /// It has arrived.
    Q_PROPERTY(bool settled READ IsSettled NOTIFY changed)
    /// A tremble that fades out over `shakeMs`, `shakeStrength` pixels at its start; 0 for none. Every shake starts
    /// anew, even one like the last.
    Q_PROPERTY(int shakeMs READ ShakeMs NOTIFY shaken)
    Q_PROPERTY(int shakeStrength READ ShakeStrength NOTIFY shaken)
    /// The hit mark, and the blood, which the view fades out over three seconds.
    Q_PROPERTY(bool hit READ IsHit NOTIFY changed)

public:
    struct Shake
    {
        std::chrono::milliseconds time{};
        int strength = 0;
        bool operator==(const Shake&) const = default;
    };
    /// A picker has just opened.
    static constexpr Shake kOpening{std::chrono::seconds(20), 5};
    /// It has landed on the player aimed at.
    static constexpr Shake kLanding{std::chrono::seconds(15), 10};

    /// What it does when it lands.
    enum class Landing { Shaking, Still };

    explicit Crosshair(Clock& clock);

    bool IsShown() const { return m_isShown; }
    ClassicSeatCtr* Target() const { return m_target; }
    int TravelMs() const { return int(m_travel.count()); }
    bool IsSettled() const { return m_isSettled; }
    bool IsHit() const { return m_isHit; }
    const Shake& CurrentShake() const { return m_shake; }
    int ShakeMs() const { return int(m_shake.time.count()); }
    int ShakeStrength() const { return m_shake.strength; }

    /// Appears where it is, trembling.
    void Show();
    /// Flies to the player; `arrived` follows unless something newer comes first. A shot lands still.
    void AimAt(const ClassicPlayerCtr& player, std::chrono::milliseconds travel, Landing landing = Landing::Shaking);
    /// Shows the blood, then clears itself.
    void Hit();
    /// Returns to the middle and fades out.
    void Clear();
    /// Is gone from the middle at once.
    void Drop();

signals:
    void changed();
    void arrived();
    void shaken();

private:
    void FlyTo(ClassicSeatCtr* target, std::chrono::milliseconds travel, std::function<void()> then);
    void Tremble(Shake shake);

    Clock& m_clock;
    bool m_isShown = false;
    bool m_isSettled = false;
    bool m_isHit = false;
    ClassicSeatCtr* m_target = nullptr;
    std::chrono::milliseconds m_travel{};
    Shake m_shake;
    Scope m_timer;
    Scope m_trembling;
};
