/*
 * Presents rewards in a popup, one after another, and lets them be collected once all are out.
 * ShowRewards starts Present as a flow, and Collect sends the rewards flying, closes the popup and
 * runs the confirm action. Claim wraps this as a wait on a Completion, which Collect answers with
 * true and a close or newer rewards with false.
 */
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
    connect(this, &Layer::closed, this, [this] {
        // Only a close that follows the opening of the present rewards may end their claim. The
        // flag is cleared with it, so a repeated signal does nothing.
        if (std::exchange(m_presented, false))
            m_claim.Set(false);
    });
}

void ClaimableRewards::ShowRewards(const QList<Classes::OverallRewards>& rewards, const QString& newTitle,
                                   Action confirmAction)
{
    // The new claim is in place before the old one is answered, so whoever waited for the former
    // rewards is told false.
    std::exchange(m_claim, {}).Set(false);
    // A close still under way belongs to the last rewards.
    m_presented = false;
    m_flow.Restart(Present(rewards, newTitle.isEmpty() ? u"جایزه های شما"_s : newTitle, std::move(confirmAction)));
}

Task<bool> ClaimableRewards::Claim(QList<Classes::OverallRewards> rewards, QString newTitle)
{
    ShowRewards(rewards, newTitle);
    // A copy is waited on, since the member is replaced when other rewards take over.
    const Completion<bool> claim = m_claim;
    const std::optional<bool> collected = co_await claim.Wait();
    co_return collected.value_or(false);
}

Task<> ClaimableRewards::Present(QList<Classes::OverallRewards> rewards, QString title, Action confirmAction)
{
    m_collectable = false;
    // The contents are swapped only after the popup has finished closing, so the old rewards stay
    // in view until it is gone.
    if (CurrentState() == State::Closing)
        co_await NextSignal(this, &Layer::closed);

    m_title = title;
    m_rewards = rewards;
    m_confirmAction = confirmAction;
    m_shownCount = 0;
    emit progressed();
    emit rewardsChanged();
    Open(true);
    m_presented = true;

    // Three rewards appear 300 ms apart and can be collected after 900 ms. Closing the popup ends
    // the loop early.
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
    // Dropped first, so a second tap while the popup closes collects nothing more.
    m_collectable = false;
    emit progressed();

    const bool anyFlies = m_bursts.DoBurst(m_origin, m_rewards, RewardBursts::Occasion::Collected);
    Close(anyFlies);
    const Completion<bool> claim = m_claim;
    if (const Action confirm = std::exchange(m_confirmAction, {}))
        confirm();
    claim.Set(true);
}
