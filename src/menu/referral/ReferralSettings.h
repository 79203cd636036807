#pragma once

#include "core/Markup.h"
#include "core/Task.h"
#include "ui/layers/PopupManager.h"
#include "wire/records/Rewards.h"

class ReferralPanel;
class UIController;
struct Services;

/// The player's own invitations: how many came and were rewarded, his code to share, and what each side wins.
class ReferralSettings : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(Markup textTotalReferral READ TotalReferral NOTIFY changed)
    Q_PROPERTY(Markup textReceivedCount READ ReceivedCount NOTIFY changed)
    Q_PROPERTY(Markup textReferralCode READ ReferralCode NOTIFY changed)
    Q_PROPERTY(Markup textReferralDetails READ ReferralDetails NOTIFY changed)
    Q_PROPERTY(QList<Classes::OverallRewards> inviterRewards READ InviterRewards NOTIFY changed)
    Q_PROPERTY(QList<Classes::OverallRewards> invitedRewards READ InvitedRewards NOTIFY changed)
    /// The way to enter an inviter's code, while it can still be entered.
    Q_PROPERTY(bool canEnterCode READ CanEnterCode NOTIFY changed)
    /// How many tiles of each reward list are shown: they come one by one, the two lists side by side.
    Q_PROPERTY(int tilesShown READ TilesShown NOTIFY tilesShownChanged)

public:
    /// Between one reward tile and the next.
    static constexpr std::chrono::milliseconds kTileGap{250};

    ReferralSettings(UIController& hub, ReferralPanel& entry);

    void SetupPanel();
    Q_INVOKABLE void EnterCode();
    Q_INVOKABLE void ShareReferral();
    Q_INVOKABLE void CopyReferral();

    Markup TotalReferral() const;
    Markup ReceivedCount() const;
    Markup ReferralCode() const;
    Markup ReferralDetails() const;
    QList<Classes::OverallRewards> InviterRewards() const;
    QList<Classes::OverallRewards> InvitedRewards() const;
    bool CanEnterCode() const;
    int TilesShown() const { return m_tilesShown; }
    /// What is shared: the portal's line only when there is a portal.
    QString ShareText() const;

signals:
    void changed();
    void tilesShownChanged();

private:
    Task<> ShowTiles();

    Services& m_services;
    ReferralPanel& m_entry;
    bool m_isEntering = false;
    int m_tilesShown = 0;
};
