#include "menu/statusbar/StatusBar.h"

#include "audio/DataSound.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "session/Schedules.h"
#include "ui/Services.h"
#include "ui/layers/LayerStack.h"
#include "ui/rewards/RewardBursts.h"
#include "wire/Words.h"

StatusBar::StatusBar(Services& services, QObject* parent)
    : Screen(ViewAt(u"menu/statusbar/LiftedStatusBar.qml"), parent)
    , m_services(services)
    , m_coin(services.clock)
    , m_gem(services.clock)
    , m_life(services.clock)
    , m_trophy(services.clock)
{
    // With a parent, the counters that CounterOf hands to QML are not taken for its own.
    for (Counter* counter : {&m_coin, &m_gem, &m_life, &m_trophy})
        counter->setParent(this);

    connect(&services.player, &PlayerInfo::accountChanged, this, &StatusBar::maxLifeChanged);
    connect(&services.schedules, &Schedules::rechargeStarted, this, &StatusBar::StartRechargeTimer);
    connect(&services.schedules, &Schedules::rechargeEnded, this, &StatusBar::EndRechargeLife);
    services.router.On("UserSchedules", *this, [this](const Message&) { CountUnannouncedEnergy(); });
    if (const auto left = services.schedules.RechargeLeft())
        StartRechargeTimer(int(left->count()));
}

Counter* StatusBar::CounterOf(const QString& currency)
{
    switch (Words::Of<Words::RewardType>(currency)) {
    case Words::RewardType::Coin:
        return &m_coin;
    case Words::RewardType::Gem:
        return &m_gem;
    case Words::RewardType::Life:
        return &m_life;
    case Words::RewardType::Trophy:
        return &m_trophy;
    case Words::RewardType::Unknown:
    case Words::RewardType::Xp:
    case Words::RewardType::WoodenTreasure:
    case Words::RewardType::SilverTreasure:
    case Words::RewardType::GoldenTreasure:
    case Words::RewardType::LegendaryTreasure:
    case Words::RewardType::CoinTreasure:
    case Words::RewardType::WoodenKey:
    case Words::RewardType::SilverKey:
    case Words::RewardType::GoldenKey:
        break;
    }
    return nullptr;
}

void StatusBar::CounterTot(Counter& counter, int newValue, Duration duration)
{
    counter.CountTo(newValue, duration);
    const Duration end = m_services.clock.Elapsed() + duration;
    if (duration <= 0ms || end <= m_liftedUntil)
        return;
    m_liftedUntil = end;
    OnLayers(true);
    m_lowering.Clear();
    m_services.clock.After(m_lowering, duration, [this] { OnLayers(false); });
}

void StatusBar::CountToAccount(Duration duration, const QList<Classes::OverallRewards>& arriving)
{
    const Classes::User& u = m_services.player.u();
    std::pair<Counter*, qint64> totals[] = {
        {&m_trophy, u.Cup.CurrentCup}, {&m_gem, u.Gem}, {&m_coin, u.Coin}, {&m_life, u.Lifes.Life}};
    for (const Classes::OverallRewards& line : arriving) {
        Counter* counter =
            RewardBursts::Flies(line, RewardBursts::Occasion::Collected) ? CounterOf(line.RewardName) : nullptr;
        for (auto& [each, total] : totals) {
            if (each == counter)
                total -= line.Value.toInt();
        }
    }
    for (const auto& [counter, total] : totals) {
        const int shown =
            int(std::clamp<qint64>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        if (counter->Target() != shown)
            counter->CountTo(shown, duration);
    }
}

void StatusBar::OnLayers(bool isOnLayer)
{
    if (std::exchange(m_lifted, isOnLayer) == isOnLayer)
        return;
    ScreenList& floating = *m_services.layers.Floating();
    if (isOnLayer)
        floating.AddBeneath(this);
    else
        floating.Remove(this);
    emit liftedChanged();
}

void StatusBar::StartRechargeTimer(int totalSeconds)
{
    m_recharging = true;
    m_recharge.Restart(Recharge(totalSeconds));
}

void StatusBar::EndRechargeLife()
{
    m_recharge.Clear();
    m_recharging = false;
    emit rechargeChanged();
}

void StatusBar::EnergyTimerButton()
{
    if (!m_rechargeInfo.IsBusy())
        m_rechargeInfo.Start(ShowRechargeInfo());
}

void StatusBar::Dock(QObject* counters)
{
    if (!counters)
        return;
    m_docks.removeAll(counters);
    m_docks.append(counters);
    connect(counters, &QObject::destroyed, this, &StatusBar::ForgetGone, Qt::UniqueConnection);
    emit dockChanged();
}

void StatusBar::Undock(QObject* counters)
{
    if (m_docks.removeAll(counters) > 0)
        emit dockChanged();
}

QObject* StatusBar::Dock() const
{
    for (auto each = m_docks.crbegin(); each != m_docks.crend(); ++each) {
        if (*each)
            return *each;
    }
    return nullptr;
}

void StatusBar::ForgetGone()
{
    m_docks.removeAll(nullptr);
    emit dockChanged();
}

int StatusBar::MaxLife() const
{
    return m_services.player.u().Lifes.MaxLife;
}

Task<> StatusBar::Recharge(int totalSeconds)
{
    Clock& clock = m_services.clock;
    const Duration end = clock.Elapsed() + std::chrono::seconds(totalSeconds);
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::seconds>(end - clock.Elapsed());
        m_rechargeSeconds = std::max(0, int(left.count()));
        emit rechargeChanged();
        if (m_rechargeSeconds == 0)
            break;
        co_await clock.WaitUntil(end - left + 1s);
    }
    ++m_energyAhead;
    emit energyRecharged();
}

void StatusBar::CountUnannouncedEnergy()
{
    // What was recharged while the game was closed comes with no timer.
    const PlayerInfo& player = m_services.player;
    // In 64 bits, for the server's numbers may lie anywhere in an int.
    const qint64 gained = std::max<qint64>(0, qint64(player.u().Lifes.Life) - player.PreviousAccount().Lifes.Life);
    const qint64 ahead = m_energyAhead - gained;
    m_energyAhead = int(std::max<qint64>(ahead, 0));
    if (ahead < 0)
        m_life.CountBy(-ahead, 1s);
}

Task<> StatusBar::ShowRechargeInfo()
{
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_rechargeInfoOpen = true;
    emit rechargeChanged();
    co_await m_services.clock.Wait(3s);
    m_rechargeInfoOpen = false;
    emit rechargeChanged();
    co_await m_services.clock.Wait(500ms);
}
