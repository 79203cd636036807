#pragma once

#include "ui/rewards/ClaimableRewards.h"
#include "ui/rewards/CurrencyLow.h"
#include "ui/rewards/RewardBursts.h"

class UIController;

/// Ties the reward popups and bursts to the menu's counters and shop. The hub finds each of them by its class.
class MenuRewards : public QObject
{
    Q_OBJECT

public:
    explicit MenuRewards(UIController& hub);

private:
    QPointF TargetOf(const QString& type) const;
    void FlyRechargedEnergy();

    UIController& m_hub;
    RewardBursts m_bursts;
    ClaimableRewards m_claimable;
    CurrencyLow m_currencyLow;
};
