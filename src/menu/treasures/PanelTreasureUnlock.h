#pragma once

#include "ui/layers/PanelManager.h"
#include "wire/records/Rewards.h"

#include <deque>

class ClaimableRewards;
class UIController;
struct Services;

/// Chests that were won open at once: each pops in, breaks open, and the rewards popup lists what it held; its
/// confirmation brings the next. Nothing is asked of the server: the rewards are the player's already.
class PanelTreasureUnlock : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(QString chest READ Chest NOTIFY changed)
    /// "hidden", "popping", "opening", "open" or "leaving".
    Q_PROPERTY(QString animation READ Animation NOTIFY changed)
    /// The chests still to come after the one on show.
    Q_PROPERTY(int left READ Left NOTIFY changed)

public:
    PanelTreasureUnlock(UIController& hub, ClaimableRewards& rewards);
    ~PanelTreasureUnlock() override;

    /// `afterOpenAction` runs as the panel opens, `confirmAction` when it has closed after the last chest. A
    /// second call while chests are on show waits behind them.
    void SetupTreasures(const QList<Classes::TreasuresAndRewards>& treasures, Action confirmAction = {},
                        Action afterOpenAction = {});

    /// The rewards are the player's: the back key waits for the popup instead.
    void OnBackPress() override {}

    QString Chest() const { return m_chest; }
    QString Animation() const { return m_animation; }
    int Left() const;

signals:
    void changed();

private:
    struct Batch
    {
        std::deque<Classes::TreasuresAndRewards> chests;
        Action confirmAction;
    };

    Task<> Present();
    void Show(const QString& chest, const QString& animation);

    Services& m_services;
    ClaimableRewards& m_rewards;
    std::deque<Batch> m_batches;
    QString m_chest;
    QString m_animation = QStringLiteral("hidden");
    Scope m_flow;
};
