#pragma once

#include "ui/rewards/ClaimableRewards.h"
#include "ui/rewards/CurrencyLow.h"
#include "ui/rewards/RewardBursts.h"

class UIController;

/// Ties the reward popups and bursts to the menu's counters and shop. Features.cpp hands them to the screens that
/// show rewards or a short balance.
class MenuRewards : public QObject
{
    Q_OBJECT

public:
    explicit MenuRewards(UIController& hub);

    RewardBursts& Bursts() { return m_bursts; }
    ClaimableRewards& Claimable() { return m_claimable; }
    CurrencyLow& LowBalance() { return m_currencyLow; }

private:
    /// Chests and keys, which are kept behind the treasures' button.
    static bool IsKept(Words::RewardType type);
    QPointF TargetOf(const QString& type) const;
    void FlyRechargedEnergy();

    UIController& m_hub;
    RewardBursts m_bursts;
    ClaimableRewards m_claimable;
    CurrencyLow m_currencyLow;
};
