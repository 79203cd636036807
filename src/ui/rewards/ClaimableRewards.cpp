#include "ui/rewards/ClaimableRewards.h"

#include "audio/DataSound.h"
#include "core/Await.h"
#include "core/Clock.h"
#include "ui/layers/LayerStack.h"
#include "ui/rewards/RewardBursts.h"

ClaimableRewards::ClaimableRewards(LayerStack& layers, RewardBursts& bursts, QObject* parent)
    : PopupManager(layers, ViewAt(u"ui/rewards/ClaimableRewardsView.qml"), parent)
    , m_bursts(bursts)
{
}

void ClaimableRewards::ShowRewards(const QList<Classes::OverallRewards>& rewards, const QString& newTitle,
                                   Action confirmAction)
{
    m_flow.Restart(Present(rewards, newTitle.isEmpty() ? u"جایزه های شما"_s : newTitle, std::move(confirmAction)));
}

Task<> ClaimableRewards::Present(QList<Classes::OverallRewards> rewards, QString title, Action confirmAction)
{
    m_collectable = false;
    if (CurrentState() == State::Closing)
        co_await NextSignal(this, &Layer::closed);

    m_title = title;
    m_rewards = rewards;
    m_confirmAction = confirmAction;
    m_shownCount = 0;
    emit progressed();
    emit rewardsChanged();
    Open(true);

    while (m_shownCount < m_rewards.size() && IsOpen()) {
        ++m_shownCount;
        emit progressed();
        Layers().Sound().PlaySound(DataSound::RewardItemsPopup);
        co_await Layers().Time().Wait(300ms);
    }
    m_collectable = true;
    emit progressed();
}

void ClaimableRewards::Collect()
{
    if (!m_collectable || !IsOpen())
        return;
    m_collectable = false;
    emit progressed();

    const bool anyFlies = m_bursts.DoBurst(m_origin, m_rewards, RewardBursts::Occasion::Collected);
    Close(anyFlies);
    if (const Action confirm = std::exchange(m_confirmAction, {}))
        confirm();
}
