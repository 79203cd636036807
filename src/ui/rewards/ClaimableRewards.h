#pragma once

#include "core/Await.h"
#include "ui/layers/PopupManager.h"
#include "wire/records/Rewards.h"

#include <QPointF>

class RewardBursts;

/// The popup that shows rewards one by one and, when they are collected, sends them to their counters.
class ClaimableRewards : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString title READ Title NOTIFY rewardsChanged)
    Q_PROPERTY(QList<Classes::OverallRewards> rewards READ Rewards NOTIFY rewardsChanged)
    Q_PROPERTY(int shownCount READ ShownCount NOTIFY progressed)
    Q_PROPERTY(bool collectable READ IsCollectable NOTIFY progressed)
    /// The centre of the collect button on the stage, told by the view.
    Q_PROPERTY(QPointF origin MEMBER m_origin NOTIFY originChanged)

public:
    ClaimableRewards(LayerStack& layers, RewardBursts& bursts, QObject* parent = nullptr);

    /// An empty `newTitle` gives the usual one. `confirmAction` runs when the rewards are collected.
    void ShowRewards(const QList<Classes::OverallRewards>& rewards, const QString& newTitle = {},
                     Action confirmAction = {});
    /// ShowRewards as a wait: true once the player has collected, false when the popup was closed otherwise or
    /// taken by other rewards.
    Task<bool> Claim(QList<Classes::OverallRewards> rewards, QString newTitle = {});

    Q_INVOKABLE void Collect();
    /// The rewards are the player's already, so leaving the popup collects them.
    void OnBackPress() override { Collect(); }

    QString Title() const { return m_title; }
    QList<Classes::OverallRewards> Rewards() const { return m_rewards; }
    int ShownCount() const { return m_shownCount; }
    bool IsCollectable() const { return m_collectable; }

signals:
    void rewardsChanged();
    void progressed();
    void originChanged();

private:
    Task<> Present(QList<Classes::OverallRewards> rewards, QString title, Action confirmAction);

    RewardBursts& m_bursts;
    QString m_title;
    QList<Classes::OverallRewards> m_rewards;
    Action m_confirmAction;
    Completion<bool> m_claim;
    QPointF m_origin;
    int m_shownCount = 0;
    bool m_collectable = false;
    bool m_presented = false;
    Scope m_flow;
};
