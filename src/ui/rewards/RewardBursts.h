#pragma once

#include "core/Clock.h"
#include "ui/Screen.h"
#include "wire/records/Rewards.h"

#include <QColor>
#include <QPointF>

class Assets;
class LayerStack;
class Random;

/// One flying icon. Times are milliseconds on the scale of `RewardBursts::now`.
struct RewardParticle
{
    Q_GADGET
    QML_VALUE_TYPE(rewardParticle)
    Q_PROPERTY(QUrl picture MEMBER picture CONSTANT)
    Q_PROPERTY(QColor trail MEMBER trail CONSTANT)
    Q_PROPERTY(int departure MEMBER departure CONSTANT)
    Q_PROPERTY(int arrival MEMBER arrival CONSTANT)

public:
    /// Thrown out from its origin, then drawn in faster and faster.
    Q_INVOKABLE QPointF At(int time) const;

    bool operator==(const RewardParticle&) const = default;

    QUrl picture;
    QColor trail;
    int departure = 0;
    int arrival = 0;
    QPointF from;
    QPointF scatter;
    QPointF to;
};

/// Flies rewards, above every layer, to wherever they are kept. The scene says where that is, and
/// moves its counters on the signals.
class RewardBursts : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QList<RewardParticle> particles READ Particles NOTIFY particlesChanged)
    Q_PROPERTY(int now READ Now NOTIFY ticked)

public:
    /// Decides which lines fly, how wide and for how long.
    enum class Occasion {
        /// The lines marked `Burst`, of a reward list or a level-up.
        Collected,
        /// Every line.
        AfterGame,
        Recharge,
    };
    /// The place on the stage that keeps a type of reward.
    using TargetOf = std::function<QPointF(const QString& type)>;

    RewardBursts(LayerStack& layers, Random& random, const Assets& assets, TargetOf targetOf,
                 QObject* parent = nullptr);

    /// Whether `line` flies on that occasion: a positive value, and on a collection the mark `Burst`.
    static bool Flies(const Classes::OverallRewards& line, Occasion occasion);
    /// Sends the lines off from `origin`. One whose value is not a positive number stays behind.
    /// False when nothing flies.
    bool DoBurst(QPointF origin, const QList<Classes::OverallRewards>& lines, Occasion occasion);
    /// Ends when nothing is in the air and every counter has had its time to count.
    Task<> Settled();

    QList<RewardParticle> Particles() const { return m_particles; }
    int Now() const;

signals:
    /// A line of `value` took off.
    void launched(const QString& type, int value);
    /// The first icon of a line is there: its counter is to rise by `value` over `duration`.
    void reached(const QString& type, int value, std::chrono::milliseconds duration);
    /// An icon is there, at the place that keeps `type`.
    void touched(const QString& type);
    /// The last icon in the air is there.
    void landed();
    void particlesChanged();
    void ticked();

private:
    struct Flight;

    void Launch(QPointF origin, const Classes::OverallRewards& line, int value, const Flight& flight);
    Task<> Animate();

    LayerStack& m_layers;
    Random& m_random;
    const Assets& m_assets;
    const TargetOf m_targetOf;
    QList<RewardParticle> m_particles;
    int m_inAir = 0;
    Clock::Duration m_epoch{};
    Clock::Duration m_settledAt{};
    Scope m_arrivals;
    Scope m_animation;
};
