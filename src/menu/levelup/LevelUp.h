#pragma once

#include "core/Markup.h"
#include "menu/statusbar/StatusBar.h"
#include "ui/layers/PanelManager.h"
#include "wire/records/Catalogues.h"

#include <QPointF>

class PanelChampionUnlock;
class RatingController;
class RewardBursts;
class UIController;
struct Services;

/// The level reached after the experience bar has run up: the old number turning into the new, the rewards of
/// every level passed merged into one row, a greater energy limit, and then the champions that the level
/// unlocked. The rewards fly to their counters once it has closed.
class LevelUp : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(int oldLevel READ OldLevel NOTIFY changed)
    Q_PROPERTY(int newLevel READ NewLevel NOTIFY changed)
    /// The old number fades out, over kFade.
    Q_PROPERTY(bool fading READ IsFading NOTIFY changed)
    /// The new number has replaced the old.
    Q_PROPERTY(bool reached READ IsReached NOTIFY changed)
    /// The badge shakes, for kShake, once the new number has landed.
    Q_PROPERTY(bool shaking READ IsShaking NOTIFY changed)
    Q_PROPERTY(QList<Classes::OverallRewards> rewards READ Rewards NOTIFY changed)
    Q_PROPERTY(int shownCount READ ShownCount NOTIFY changed)
    /// Empty unless the energy limit grew.
    Q_PROPERTY(Markup maxLifeText READ MaxLifeText NOTIFY changed)
    Q_PROPERTY(bool continuable READ IsContinuable NOTIFY changed)
    /// The centre of the rewards row on the stage, told by the view.
    Q_PROPERTY(QPointF origin MEMBER m_origin NOTIFY originChanged)

public:
    static constexpr std::chrono::milliseconds kFadeDelay{1000};
    static constexpr std::chrono::milliseconds kFade{3000};
    static constexpr std::chrono::milliseconds kLanding{200};
    static constexpr std::chrono::milliseconds kShake{1000};

    LevelUp(UIController& hub, PanelChampionUnlock& unlock, RewardBursts& bursts, RatingController& rating);
    ~LevelUp() override;

    /// The rewards of all the levels in one list: a later line of a name adds its value to the first line of
    /// that name, which keeps its place and its look.
    static QList<Classes::OverallRewards> Merge(const QList<Classes::Levels>& levels);

    void StartLevelUp(int oldLevel, const QList<Classes::Levels>& levels, const QStringList& unlockedChampions,
                      int oldMaxLife);

    Q_INVOKABLE void Continue();
    void OnBackPress() override { Continue(); }

    int OldLevel() const { return m_oldLevel; }
    int NewLevel() const { return m_newLevel; }
    bool IsFading() const { return m_phase >= Phase::Fading; }
    bool IsReached() const { return m_phase >= Phase::Landing; }
    bool IsShaking() const { return m_phase == Phase::Shaking; }
    QList<Classes::OverallRewards> Rewards() const { return m_rewards; }
    int ShownCount() const { return m_shownCount; }
    Markup MaxLifeText() const { return m_maxLifeText; }
    bool IsContinuable() const { return m_continuable; }

signals:
    void changed();
    void originChanged();

private:
    Task<> Present(int oldMaxLife);
    Task<> Finish(QList<Classes::OverallRewards> rewards);

    UIController& m_hub;
    Services& m_services;
    PanelChampionUnlock& m_unlock;
    RewardBursts& m_bursts;
    RatingController& m_rating;
    int m_oldLevel = 0;
    int m_newLevel = 0;
    /// The badge's moments, one after another.
    enum class Phase { Old, Fading, Landing, Shaking, Landed };
    Phase m_phase = Phase::Old;
    QList<Classes::OverallRewards> m_rewards;
    QStringList m_unlocked;
    int m_shownCount = 0;
    Markup m_maxLifeText;
    bool m_continuable = false;
    bool m_finishing = false;
    QPointF m_origin;
    /// The rewards, from the moment it opens until they fly.
    CounterHold m_hold;
    /// Outlives the panel's showing: the bursts fly after it has closed.
    Scope m_after;
};
