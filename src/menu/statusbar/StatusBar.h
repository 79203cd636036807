#pragma once

#include "menu/statusbar/Counter.h"

#include "ui/Screen.h"
#include "ui/rewards/RewardBursts.h"
#include "wire/records/Rewards.h"
#include <QPointer>

#include <map>

class StatusBar;
struct Services;

/// Money that the account holds and that is yet to fly in: while it is held the counters leave it out. Its
/// lines stop being held as they are launched, or when it goes.
class CounterHold
{
public:
    CounterHold() = default;
    CounterHold(CounterHold&& other) noexcept;
    CounterHold& operator=(CounterHold&& other) noexcept;
    ~CounterHold();

private:
    friend class StatusBar;
    CounterHold(StatusBar& bar, int id);

    QPointer<StatusBar> m_bar;
    int m_id = 0;
};

/// The currency counters and the energy timer. They show their own values, not the account's, so that
/// rewards can be seen to arrive. As a Screen it is the copy that floats above the layers while lifted.
class StatusBar : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(Counter* coin READ Coin CONSTANT)
    Q_PROPERTY(Counter* gem READ Gem CONSTANT)
    Q_PROPERTY(Counter* life READ Life CONSTANT)
    Q_PROPERTY(Counter* trophy READ Trophy CONSTANT)
    Q_PROPERTY(int maxLife READ MaxLife NOTIFY maxLifeChanged)
    Q_PROPERTY(bool lifted READ IsLifted NOTIFY liftedChanged)
    Q_PROPERTY(bool recharging READ IsRecharging NOTIFY rechargeChanged)
    Q_PROPERTY(int rechargeSeconds READ RechargeSeconds NOTIFY rechargeChanged)
    Q_PROPERTY(bool rechargeInfoOpen READ IsRechargeInfoOpen NOTIFY rechargeChanged)
    /// The counters of the screen on top, over which the lifted bar is drawn; null for the home screen's.
    Q_PROPERTY(QObject* dock READ Dock NOTIFY dockChanged)

public:
    using Duration = Clock::Duration;

    StatusBar(Services& services, QObject* parent);

    Counter* Coin() { return &m_coin; }
    Counter* Gem() { return &m_gem; }
    Counter* Life() { return &m_life; }
    Counter* Trophy() { return &m_trophy; }
    /// The counter of "Coin", "Gem", "Life" or "Trophy"; null for any other reward.
    Q_INVOKABLE Counter* CounterOf(const QString& currency);

    /// Counts to a total, with the bar lifted meanwhile. For a difference use `CounterOf(...)->CountBy`.
    void CounterTot(Counter& counter, int newValue, Duration duration);
    /// Counts whatever differs to the account's value, less what is held or in the air and what `arriving` is
    /// yet to fly in when collected.
    void CountToAccount(Duration duration, const QList<Classes::OverallRewards>& arriving = {});
    /// Leaves the lines that fly on `occasion` out of the counters until they are launched.
    [[nodiscard]] CounterHold Withhold(const QList<Classes::OverallRewards>& lines, RewardBursts::Occasion occasion);
    /// A line took off: what a hold kept back of it is now in the air.
    void Launched(const QString& type, int value);
    /// A line's first icon is there: its counter counts to the account, less what is still to come.
    void Arrived(const QString& type, int value, Duration duration);
    /// Lifts the bar above the panels and popups, where it takes no touches, or lowers it.
    void OnLayers(bool isOnLayer);

    void StartRechargeTimer(int totalSeconds);
    void EndRechargeLife();
    Q_INVOKABLE void EnergyTimerButton();

    /// A screen's own counters, while shown: the last one docked is in effect until it leaves.
    Q_INVOKABLE void Dock(QObject* counters);
    Q_INVOKABLE void Undock(QObject* counters);
    QObject* Dock() const;

    int MaxLife() const;
    bool IsLifted() const { return m_lifted; }
    bool IsRecharging() const { return m_recharging; }
    int RechargeSeconds() const { return m_rechargeSeconds; }
    bool IsRechargeInfoOpen() const { return m_rechargeInfoOpen; }

signals:
    void maxLifeChanged();
    void liftedChanged();
    void rechargeChanged();
    void dockChanged();
    /// The timer ran out: one energy is to fly in.
    void energyRecharged();

private:
    using Amounts = QHash<const Counter*, qint64>;
    friend class CounterHold;

    /// What `counter` is to show: the account, less what is held or in the air.
    int Shown(const Counter& counter) const;
    Task<> Recharge(int totalSeconds);
    Task<> ShowRechargeInfo();
    void CountUnannouncedEnergy();

    Services& m_services;
    Counter m_coin;
    Counter m_gem;
    Counter m_life;
    Counter m_trophy;
    Duration m_liftedUntil{};
    bool m_lifted = false;
    bool m_recharging = false;
    bool m_rechargeInfoOpen = false;
    int m_rechargeSeconds = 0;
    /// Energy that the timer has brought and the server has yet to credit.
    int m_energyAhead = 0;
    void ForgetGone();

    std::map<int, Amounts> m_holds;
    int m_lastHold = 0;
    Amounts m_inAir;
    QList<QPointer<QObject>> m_docks;
    Scope m_lowering;
    Scope m_recharge;
    Scope m_rechargeInfo;
};
