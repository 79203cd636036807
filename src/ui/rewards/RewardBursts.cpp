/*
 * Turns reward lines into flying icons and tells listeners, through signals, when to move their
 * counters. DoBurst picks the lines that fly, Launch gives each icon its times and path and
 * schedules its arrival, and Animate ticks the view until the last icon is due. Arrivals run on
 * clock timers, apart from the drawing loop. Particle times count milliseconds from m_epoch,
 * whereas m_settledAt is on the clock's own scale.
 */
#include "ui/rewards/RewardBursts.h"

#include "assets/Art.h"
#include "assets/Assets.h"
#include "audio/DataSound.h"
#include "core/Random.h"
#include "ui/layers/LayerStack.h"
#include "wire/Words.h"

#include <QLineF>

namespace {

constexpr QRgb kGolden = 0xFFC94A;
constexpr QRgb kBlue = 0x58B8FF;
constexpr QRgb kPurple = 0xC070FF;
constexpr QRgb kBrown = 0xB8793F;
constexpr QRgb kRed = 0xFF5560;

constexpr int kMostParticles = 20;

struct Emitter
{
    QRgb trail;
    int count;
    std::chrono::milliseconds duration = 1s;
    /// Chests and keys are heavy, and are not thrown wide.
    bool isHeavy = false;
};

Emitter EmitterOf(Words::RewardType type, int value, bool hasPicture)
{
    using enum Words::RewardType;
    // A value of 50 still flies 20 icons. Chests halve that, rounding up, so 20 gives 10 and a
    // single chest still gives one.
    const int count = std::min(value, kMostParticles);
    const auto chest = [count](QRgb trail) { return Emitter{trail, (count + 1) / 2, 500ms, true}; };
    const auto key = [count](QRgb trail) { return Emitter{trail, count, 1s, true}; };
    switch (type) {
    case Coin:
    case Trophy:
        // Ten icons whatever the amount; the true value travels in the signals.
        return {kGolden, 10};
    case Gem:
        return {kBlue, 10};
    case Life:
        return {kPurple, count};
    case WoodenTreasure:
        return chest(kBrown);
    case SilverTreasure:
        return chest(kBlue);
    case GoldenTreasure:
    case CoinTreasure:
        return chest(kGolden);
    case LegendaryTreasure:
        return chest(kPurple);
    case WoodenKey:
        return key(kBrown);
    case SilverKey:
        return key(kBlue);
    case GoldenKey:
        return key(kGolden);
    case Unknown:
    case Xp:
        break;
    }
    return {hasPicture ? kBlue : kRed, count};
}

} // namespace

struct RewardBursts::Flight
{
    int maxCurve;
    Clock::Duration shortest;
    Clock::Duration longest;

    /// Each further line of a group takes longer, so that they arrive one after another.
    static Flight Of(Occasion occasion, int position)
    {
        // Positions start at 1: the first collected line flies 1 to 2 s, the second 1 to 4 s. At
        // position 0 the longest time would fall below the shortest.
        if (occasion == Occasion::Collected)
            return {10, 1s, 2s * position};
        if (occasion == Occasion::AfterGame)
            return {3, 1500ms * position, 3s * position};
        return {3, 1s, 1500ms};
    }
};

QPointF RewardParticle::At(int time) const
{
    // Clamping holds an icon at its origin before departure and at its target after arrival.
    const qreal age = std::clamp(qreal(time - departure) / (arrival - departure), 0.0, 1.0);
    // Halfway through, the throw has reached about 94% of its scatter, while the pull towards the
    // target is only at 12.5%.
    const QPointF thrown = from + scatter * (1 - std::pow(1 - age, 4));
    return thrown + (to - thrown) * std::pow(age, 3);
}

RewardBursts::RewardBursts(LayerStack& layers, Random& random, const Assets& assets, TargetOf targetOf, QObject* parent)
    : Screen(ViewAt(u"ui/rewards/RewardBurstsView.qml"), parent)
    , m_layers(layers)
    , m_random(random)
    , m_assets(assets)
    , m_targetOf(std::move(targetOf))
{
}

bool RewardBursts::Flies(const Classes::OverallRewards& line, Occasion occasion)
{
    return line.Value.toInt() > 0 && (line.Burst || occasion != Occasion::Collected);
}

bool RewardBursts::DoBurst(QPointF origin, const QList<Classes::OverallRewards>& lines, Occasion occasion)
{
    // The epoch may move only while no particle exists, because those in flight have times
    // measured from the old one.
    if (m_particles.isEmpty())
        m_epoch = m_layers.Time().Elapsed();

    int position = 0;
    for (const Classes::OverallRewards& line : lines) {
        if (Flies(line, occasion))
            Launch(origin, line, line.Value.toInt(), Flight::Of(occasion, ++position));
    }
    if (position == 0)
        return false;

    if (occasion == Occasion::Collected || lines.size() > 1)
        m_layers.Sound().PlaySound(DataSound::BurstReward);
    emit particlesChanged();
    m_layers.Floating()->Add(this);
    // Animate works out its end once, at its start, so it has to begin anew to cover the added
    // particles.
    m_animation.Restart(Animate());
    return true;
}

void RewardBursts::Launch(QPointF origin, const Classes::OverallRewards& line, int value, const Flight& flight)
{
    Clock& clock = m_layers.Time();
    const QString type = line.RewardName;
    const Emitter emitter = EmitterOf(Words::Of<Words::RewardType>(type), value,
                                      line.ImageType != Words::ImageType::Bundle || m_assets.HasImage(line.Image));
    const int now = Now();

    Clock::Duration first = Clock::Duration::max();
    for (int i = 0; i < emitter.count; ++i) {
        // Departures are spread evenly: with ten icons over 1 s, they leave 100 ms apart.
        const auto delay = emitter.duration * i / emitter.count;
        const auto due =
            delay + Clock::Duration(m_random.Between(int(flight.shortest.count()), int(flight.longest.count())));
        // Speed 1 throws an icon 144 units out, speed 10 throws it 450. The angles run mostly
        // through the upper half, as 90 degrees points up.
        const int speed = emitter.isHeavy ? 1 : m_random.Between(1, flight.maxCurve);
        const QPointF scatter = QLineF::fromPolar(110 + 34 * speed, m_random.Between(-10, 190)).p2();
        m_particles.append({Art::Reward(line.ImageType, line.Image), emitter.trail, now + int(delay.count()),
                            now + int(due.count()), origin, scatter, m_targetOf(type)});
        // Flight times are random, so a later icon may land before the first one sent.
        first = std::min(first, due);
        m_settledAt = std::max(m_settledAt, clock.Elapsed() + due);

        // Shared by all lines and overlapping bursts, so landed waits for the last icon of them
        // all.
        ++m_inAir;
        clock.After(m_arrivals, due, [this, type] {
            m_layers.Sound().PlaySound(DataSound::CollectCoin);
            emit touched(type);
            if (--m_inAir == 0)
                emit landed();
        });
    }
    // The counter starts at the first arrival and runs for the longest flight: 1.2 s plus 2 s
    // settles after 3.2 s.
    m_settledAt = std::max(m_settledAt, clock.Elapsed() + first + flight.longest);
    clock.After(m_arrivals, first,
                [this, type, value, duration = flight.longest] { emit reached(type, value, duration); });
    emit launched(type, value);
}

Task<> RewardBursts::Animate()
{
    // Needs at least one particle, which DoBurst ensures by returning early when no line flies.
    const int end = std::ranges::max(m_particles, {}, &RewardParticle::arrival).arrival;
    while (Now() < end) {
        emit ticked();
        co_await m_layers.Time().Wait(16ms);
    }
    m_layers.Floating()->Remove(this);
    m_particles.clear();
    emit particlesChanged();
}

Task<> RewardBursts::Settled()
{
    Clock& clock = m_layers.Time();
    // Checked again after each wait, as another burst may have pushed m_settledAt further on.
    while (clock.Elapsed() < m_settledAt)
        co_await clock.WaitUntil(m_settledAt);
}

int RewardBursts::Now() const
{
    return int((m_layers.Time().Elapsed() - m_epoch).count());
}
