/*
 * Keeps what the counters show apart from the account, so that a reward is added when its icon
 * lands. Withhold keeps an amount out of the counters, Launched moves it from the holds to the
 * amounts in the air, and Arrived takes it out of there and counts up. Shown works out a counter's
 * value from the account, the holds, the air and the energy that the timer has brought ahead of
 * the server. The bar also lifts itself above the layers, runs the energy countdown and tracks
 * docked counters.
 */
#include "menu/statusbar/StatusBar.h"

#include "audio/DataSound.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "session/Schedules.h"
#include "ui/Services.h"
#include "ui/layers/LayerStack.h"
#include "ui/rewards/RewardBursts.h"
#include "wire/Words.h"

CounterHold::CounterHold(StatusBar& bar, int id)
    : m_bar(&bar)
    , m_id(id)
{
}

CounterHold::CounterHold(CounterHold&& other) noexcept
    : m_bar(std::exchange(other.m_bar, nullptr))
    , m_id(std::exchange(other.m_id, 0))
{
}

CounterHold& CounterHold::operator=(CounterHold&& other) noexcept
{
    if (this != &other) {
        // Takes over the old hold and releases it at the end of this block. Without the check
        // above, assigning a hold to itself would drop it.
        CounterHold gone(std::move(*this));
        m_bar = std::exchange(other.m_bar, nullptr);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

CounterHold::~CounterHold()
{
    // The pointer is null if the bar went first or the hold was moved away. No counter moves here;
    // the freed amount shows when one is next counted.
    if (m_bar)
        m_bar->m_holds.erase(m_id);
}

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
    // If the bar is lifted until second 4, a one-second count begun at second 2 leaves that alone,
    // while a three-second one moves the lowering to second 5.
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
    Amounts still;
    for (const Classes::OverallRewards& line : arriving) {
        if (const Counter* counter = CounterOf(line.RewardName);
            counter && RewardBursts::Flies(line, RewardBursts::Occasion::Collected))
            still[counter] += line.Value.toInt();
    }
    for (Counter* counter : {&m_trophy, &m_gem, &m_coin, &m_life}) {
        // With 500 coins on the account and 100 arriving, the target is 400 if nothing is held or
        // in the air. A line must not be both held and arriving, or it is subtracted twice.
        const qint64 shown = qint64(Shown(*counter)) - still.value(counter);
        const int target =
            int(std::clamp<qint64>(shown, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        // A counter already bound for the target is left alone, so its running count is not
        // restarted.
        if (counter->Target() != target)
            counter->CountTo(target, duration);
    }
}

CounterHold StatusBar::Withhold(const QList<Classes::OverallRewards>& lines, RewardBursts::Occasion occasion)
{
    // Ids grow, so the map runs from the oldest hold to the newest, which Launched relies on.
    Amounts& held = m_holds[++m_lastHold];
    for (const Classes::OverallRewards& line : lines) {
        if (const Counter* counter = CounterOf(line.RewardName); counter && RewardBursts::Flies(line, occasion))
            held[counter] += line.Value.toInt();
    }
    return {*this, m_lastHold};
}

void StatusBar::Launched(const QString& type, int value)
{
    const Counter* counter = CounterOf(type);
    if (!counter)
        return;
    // Adding here what the holds give up keeps Shown unchanged: with holds of 30 and 50, a launch
    // of 40 takes 30 and 10, and 80 is still left out. The value must not be negative, since the
    // clamp below needs an upper bound of at least 0.
    m_inAir[counter] += value;
    // The oldest hold gives way first, as the lines come in the order they were held.
    qint64 left = value;
    for (auto& [id, held] : m_holds) {
        const qint64 taken = std::clamp<qint64>(held.value(counter), 0, left);
        held[counter] -= taken;
        left -= taken;
    }
}

void StatusBar::Arrived(const QString& type, int value, Duration duration)
{
    Counter* counter = CounterOf(type);
    if (!counter)
        return;
    // Stopping at 0 keeps an arrival without a matching launch from adding to what is shown.
    m_inAir[counter] = std::max<qint64>(0, m_inAir.value(counter) - value);
    counter->CountTo(Shown(*counter), duration);
}

int StatusBar::Shown(const Counter& counter) const
{
    const Classes::User& u = m_services.player.u();
    qint64 shown = &counter == &m_coin   ? u.Coin
                   : &counter == &m_gem  ? u.Gem
                   : &counter == &m_life ? qint64(u.Lifes.Life) + m_energyAhead
                                         : u.Cup.CurrentCup;
    // An account of 500 with 40 in the air and 60 held gives 400. The result can fall below 0,
    // which CountTo raises to 0.
    shown -= m_inAir.value(&counter);
    for (const auto& [id, held] : m_holds)
        shown -= held.value(&counter);
    return int(std::clamp<qint64>(shown, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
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
    // Qt clears the QPointers before it emits destroyed, so the lost entries are already null.
    m_docks.removeAll(nullptr);
    emit dockChanged();
}

int StatusBar::MaxLife() const
{
    return std::max(m_services.player.u().Lifes.MaxLife, 0);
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
        // Waits for the next whole second counted back from the end, so that delays do not add up:
        // 2.7 s before the end shows 3, and the wait lasts until 2 s before it.
        co_await clock.WaitUntil(end - left + 1s);
    }
    // Raised before the signal, so that a count started by a listener already includes it.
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
    // If the timer has brought 1 and the account gained 3, ahead is -2: nothing stays ahead and
    // the counter counts up. If it gained 1, ahead is 0 and no count starts, as energyRecharged
    // has announced that energy.
    m_energyAhead = int(std::max<qint64>(ahead, 0));
    if (ahead < 0)
        m_life.CountTo(Shown(m_life), 1s);
}

Task<> StatusBar::ShowRechargeInfo()
{
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_rechargeInfoOpen = true;
    emit rechargeChanged();
    // Half a second to unroll, then three to be read.
    co_await m_services.clock.Wait(3500ms);
    m_rechargeInfoOpen = false;
    emit rechargeChanged();
    // Stays busy for another half second after closing, so a tap during it is ignored.
    co_await m_services.clock.Wait(500ms);
}
