/*
 * Plays won chests one after another from a queue of batches. SetupTreasures adds a batch and
 * starts Present if it is not running; Present takes chests from the front, steps the animation
 * through Show and waits for the rewards popup. A batch's confirmAction runs once its last chest
 * is done.
 */
#include "menu/treasures/PanelTreasureUnlock.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "menu/shell/UIController.h"
#include "ui/rewards/ClaimableRewards.h"

PanelTreasureUnlock::PanelTreasureUnlock(UIController& hub, ClaimableRewards& rewards)
    : PanelManager(hub.services.layers, ViewAt(u"menu/treasures/TreasureUnlockView.qml"))
    , m_services(hub.services)
    , m_rewards(rewards)
{
}

PanelTreasureUnlock::~PanelTreasureUnlock()
{
    Retire();
}

void PanelTreasureUnlock::SetupTreasures(const QList<Classes::TreasuresAndRewards>& treasures, Action confirmAction,
                                         Action afterOpenAction)
{
    // With nothing to show the panel stays closed: confirmAction runs at once and afterOpenAction
    // not at all.
    if (treasures.isEmpty()) {
        if (confirmAction)
            confirmAction();
        return;
    }
    m_batches.push_back({{treasures.begin(), treasures.end()}, std::move(confirmAction)});
    Open(true);
    if (afterOpenAction)
        afterOpenAction();
    // A running Present finds the new batch by itself; a restart would cut off the chest on show.
    if (!m_flow.IsBusy())
        m_flow.Restart(Present());
}

int PanelTreasureUnlock::Left() const
{
    // With batches of 3 and 2 and the first chest on show, this gives 2 + 2 = 4.
    int left = 0;
    for (const Batch& batch : m_batches)
        left += int(batch.chests.size());
    return left;
}

void PanelTreasureUnlock::Show(const QString& chest, const QString& animation)
{
    m_chest = chest;
    m_animation = animation;
    emit changed();
}

Task<> PanelTreasureUnlock::Present()
{
    Clock& clock = m_services.clock;
    while (!m_batches.empty()) {
        Batch& batch = m_batches.front();
        // Copied, since pop_front destroys the original. Popping before Show lets its changed
        // signal carry the new count too.
        const Classes::TreasuresAndRewards treasure = batch.chests.front();
        batch.chests.pop_front();

        Show(treasure.TreasureName, u"popping"_s);
        co_await clock.Wait(500ms);
        Show(treasure.TreasureName, u"opening"_s);
        m_services.sounds.PlaySound(DataSound::TreasureOpening);
        co_await clock.Wait(1s);
        Show(treasure.TreasureName, u"open"_s);
        m_services.sounds.PlaySound(DataSound::TreasureOpened);
        co_await clock.Wait(500ms);
        if (!treasure.Rewards.isEmpty()) {
            const bool collected = co_await m_rewards.Claim(treasure.Rewards);
            Q_UNUSED(collected)
        }

        if (!m_batches.front().chests.empty()) {
            co_await clock.Wait(2s);
            Show(treasure.TreasureName, u"leaving"_s);
            co_await clock.Wait(500ms);
            continue;
        }
        // Moved out first, because pop_front destroys the batch that holds it.
        const Action confirm = std::move(m_batches.front().confirmAction);
        m_batches.pop_front();
        if (!m_batches.empty()) {
            if (confirm)
                confirm();
            continue;
        }
        co_await clock.Wait(2s);
        CloseFullScreenWithOutScale(true);
        Show({}, u"hidden"_s);
        if (confirm)
            confirm();
    }
}
