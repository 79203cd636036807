/*
 * Links reward bursts to the places on the menu where they end. RewardBursts asks TargetOf where
 * to fly, and its signals then drive the status bar's counters or the home screen's stash. The
 * status bar also starts a burst of its own when energy recharges, and a short balance leads to
 * the shop if one is registered.
 */
#include "menu/rewards/MenuRewards.h"

#include "menu/home/HomeScreen.h"
#include "menu/shell/UIController.h"
#include "menu/statusbar/StatusBar.h"
#include "wire/Words.h"

MenuRewards::MenuRewards(UIController& hub)
    : m_hub(hub)
    , m_bursts(hub.services.layers, hub.services.random, hub.services.assets,
               std::bind_front(&MenuRewards::TargetOf, this), this)
    , m_claimable(hub.services.layers, m_bursts, this)
    , m_currencyLow(hub.services.layers, this)
{
    StatusBar& status = hub.Status();
    // A reward with a counter, trophies excepted, raises the status bar with OnLayers(true); the
    // landed signal lowers it again below.
    connect(&m_bursts, &RewardBursts::launched, this, [&status](const QString& type, int value) {
        status.Launched(type, value);
        if (status.CounterOf(type) && Words::Of<Words::RewardType>(type) != Words::RewardType::Trophy)
            status.OnLayers(true);
    });
    connect(&m_bursts, &RewardBursts::reached, &status, &StatusBar::Arrived);
    // A counter takes precedence, then the stash for chests and keys. A type that has neither gets
    // no reaction.
    connect(&m_bursts, &RewardBursts::touched, this, [this, &status](const QString& type) {
        if (Counter* counter = status.CounterOf(type))
            counter->Touch();
        else if (IsKept(Words::Of<Words::RewardType>(type)))
            emit m_hub.Home().stashTouched();
    });
    connect(&m_bursts, &RewardBursts::landed, this, [&status] { status.OnLayers(false); });
    connect(&status, &StatusBar::energyRecharged, this, &MenuRewards::FlyRechargedEnergy);

    // Run once by hand for the present state, then at each registry change, so it doesn't matter
    // whether the shop is registered before or after this object is built.
    const auto followShop = [this] { m_currencyLow.SetShopAvailable(m_hub.IsRegistered(MenuScreen::Shop)); };
    connect(&hub, &UIController::registryChanged, this, followShop);
    followShop();
    connect(&m_currencyLow, &CurrencyLow::shopRequested, this, [&hub](int tab) { hub.OpenShop(tab); });
}

bool MenuRewards::IsKept(Words::RewardType type)
{
    using enum Words::RewardType;
    static constexpr std::array kKept{WoodenTreasure, SilverTreasure, GoldenTreasure, LegendaryTreasure,
                                      CoinTreasure,   WoodenKey,      SilverKey,      GoldenKey};
    return std::ranges::find(kKept, type) != kKept.end();
}

// Whatever has no counter flies to the stash, even a type that IsKept doesn't list.
QPointF MenuRewards::TargetOf(const QString& type) const
{
    if (const Counter* counter = m_hub.Status().CounterOf(type))
        return counter->position;
    return m_hub.Home().stashPosition;
}

void MenuRewards::FlyRechargedEnergy()
{
    // Built by hand, as no server record describes this reward: one Life, flying from the play
    // button's position.
    Classes::OverallRewards energy;
    energy.RewardName = u"Life"_s;
    energy.Value = u"1"_s;
    energy.ImageType = Words::ImageType::Bundle;
    energy.Image = u"Rewards/Icon/Life"_s;
    m_bursts.DoBurst(m_hub.Home().playPosition, {energy}, RewardBursts::Occasion::Recharge);
}
