/*
 * Presents a level-up in three stages. StartLevelUp stores the data, withholds the rewards from
 * the status bar's counters and opens the panel; Present then steps through the timed moments and
 * finally allows Continue. Continue closes the panel, by way of the champion unlock panel if there
 * are champions to show, and Finish lets the rewards fly and the counters catch up. The hold must
 * last until then, or the counters would give the result away.
 */
#include "menu/levelup/LevelUp.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Text.h"
#include "menu/home/HomeScreen.h"
#include "menu/levelup/PanelChampionUnlock.h"
#include "menu/prompts/RatingController.h"
#include "menu/shell/UIController.h"
#include "menu/statusbar/StatusBar.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "ui/rewards/RewardBursts.h"

#include <QPointer>

LevelUp::LevelUp(UIController& hub, PanelChampionUnlock& unlock, RewardBursts& bursts, RatingController& rating)
    : PanelManager(hub.services.layers, ViewAt(u"menu/levelup/LevelUpView.qml"))
    , m_hub(hub)
    , m_services(hub.services)
    , m_unlock(unlock)
    , m_bursts(bursts)
    , m_rating(rating)
{
    hub.Register(
        MenuScreen::LevelUp, [] {}, this);
    connect(&hub.Home(), &HomeScreen::levelUpPlayed, this, &LevelUp::StartLevelUp);
    // Continue sets m_finishing before it closes the panel, which leaves the hold for Finish to
    // release.
    connect(this, &Layer::closed, this, [this] {
        // Closed from elsewhere, it has nothing to fly: what it held shows now.
        if (!std::exchange(m_finishing, false)) {
            m_hold = {};
            m_hub.Status().CountToAccount(500ms);
        }
        m_continuable = false;
        m_phase = Phase::Old;
        m_shownCount = 0;
        m_maxLifeText = {};
        emit changed();
    });
}

LevelUp::~LevelUp()
{
    Retire();
}

QList<Classes::OverallRewards> LevelUp::Merge(const QList<Classes::Levels>& levels)
{
    QList<Classes::OverallRewards> merged;
    for (const Classes::Levels& level : levels) {
        for (const Classes::OverallRewards& line : level.Rewards.RewardsList) {
            const auto first = std::ranges::find(merged, line.RewardName, &Classes::OverallRewards::RewardName);
            if (first == merged.end()) {
                merged.append(line);
                continue;
            }
            // Values may be written in other digits, so both are converted first. Lines of 100 and
            // 150 under one name become 250; text that is no number adds 0.
            const qint64 sum =
                Utility::ToLatinDigits(first->Value).toLongLong() + Utility::ToLatinDigits(line.Value).toLongLong();
            first->Value = QString::number(sum);
        }
    }
    return merged;
}

void LevelUp::StartLevelUp(int oldLevel, const QList<Classes::Levels>& levels, const QStringList& unlockedChampions,
                           int oldMaxLife)
{
    m_oldLevel = oldLevel;
    // The account must already hold the new level here, which is why the old level and the old
    // energy limit are passed in.
    m_newLevel = m_services.player.u().Level.Level;
    m_rewards = Merge(levels);
    m_hold = m_hub.Status().Withhold(m_rewards, RewardBursts::Occasion::Collected);
    m_unlocked = unlockedChampions;
    m_phase = Phase::Old;
    m_shownCount = 0;
    m_maxLifeText = {};
    m_continuable = false;
    emit changed();
    Open(true);
    WhileShown().Start(Present(oldMaxLife));
}

Task<> LevelUp::Present(int oldMaxLife)
{
    Clock& clock = m_services.clock;
    m_services.sounds.PlaySound(DataSound::GoingThroughPortal);
    // The old number fades, the new one lands with the stars, and then the badge shakes.
    const std::pair<Phase, Clock::Duration> moments[] = {
        {Phase::Fading, kFadeDelay}, {Phase::Landing, kFade}, {Phase::Shaking, kLanding}, {Phase::Landed, kShake}};
    // Each pair gives the wait before its phase, so kFade stands beside Landing. Counted from the
    // start, the phases come at 1, 4, 4.2 and 5.2 seconds.
    for (const auto& [phase, after] : moments) {
        co_await clock.Wait(after);
        m_phase = phase;
        emit changed();
        if (phase == Phase::Landing)
            m_services.sounds.PlaySound(DataSound::Spawn);
    }

    // The view learns of one more reward every 300 ms, so three rewards take 0.9 seconds.
    while (m_shownCount < m_rewards.size()) {
        ++m_shownCount;
        emit changed();
        m_services.sounds.PlaySound(DataSound::RewardItemsPopup);
        co_await clock.Wait(300ms);
    }
    const int maxLife = m_services.player.u().Lifes.MaxLife;
    if (oldMaxLife < maxLife) {
        m_maxLifeText =
            u"حداکثر انرژی به "_s + Markup::StringFont(maxLife, Markup::Fonts::PlayGold) + u" افزایش یافت"_s;
        emit changed();
        m_services.connection.Send("CheckUserSchedules");
        co_await clock.Wait(3s);
    }
    m_continuable = true;
    emit changed();
}

void LevelUp::Continue()
{
    if (!m_continuable || !IsOpen())
        return;
    // Cleared at once, so a second tap while the panel closes does nothing.
    m_continuable = false;
    m_finishing = true;
    emit changed();
    // The callback may run much later, after the unlock panel, so it checks that this object still
    // exists and carries its own copy of the rewards.
    QPointer<LevelUp> self(this);
    const auto finish = [self, rewards = m_rewards] {
        if (self)
            self->m_after.Restart(self->Finish(rewards));
    };
    if (!m_unlocked.isEmpty())
        CloseAction = [&unlock = m_unlock, names = m_unlocked, finish] { unlock.SetupChampions(names, finish); };
    else
        CloseAction = finish;
    CloseFullScreenWithOutScale(false);
}

Task<> LevelUp::Finish(QList<Classes::OverallRewards> rewards)
{
    StatusBar& status = m_hub.Status();
    // The burst starts before the hold is released, so that the counters do not show the rewards
    // ahead of their flight.
    const bool flies = m_bursts.DoBurst(m_origin, rewards, RewardBursts::Occasion::Collected);
    m_hold = {};
    if (flies)
        co_await m_bursts.Settled();
    // What did not fly is counted in all the same.
    status.CountToAccount(500ms);
    m_rating.OfferIfDue();
}
