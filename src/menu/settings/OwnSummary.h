#pragma once

#include "ui/layers/PopupManager.h"
#include "ui/profile/ProfileFigures.h"

#include <memory>

class ClaimableRewards;
class RedeemCode;
class UIController;

/// The player's own page, opened from his plate on the home screen: his figures, his public profile, and the way
/// to redeem a gift code.
class OwnSummary : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(ProfileFigures* figures READ Figures CONSTANT)
    Q_PROPERTY(bool hasProfile READ HasProfile NOTIFY stateChanged)

public:
    OwnSummary(UIController& hub, ClaimableRewards& claimable);
    ~OwnSummary() override;

    void OpenPanel();
    Q_INVOKABLE void OpenGiftCode();
    Q_INVOKABLE void OpenProfile();

    ProfileFigures* Figures() { return &m_figures; }
    bool HasProfile() const;

private:
    UIController& m_hub;
    ProfileFigures m_figures;
    std::unique_ptr<RedeemCode> m_giftCode;
};
