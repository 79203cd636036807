#pragma once

#include "table/hud/TablePanel.h"
#include "table/panels/end/ResultCounter.h"
#include "wire/records/Rewards.h"

class SceneLoader;
class TableModels;

/// The screen that closes a game: badge, experience, trophies, rewards and the way back to the menu.
/// It opens empty, and a configuration then presents a result piece by piece.
class EndGamePanel : public TablePanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(bool winner READ IsWinner NOTIFY configured)
    Q_PROPERTY(bool cleanSheet READ IsCleanSheet NOTIFY configured)
    /// The game has changed the number of trophies.
    Q_PROPERTY(bool trophiesAtStake READ AreTrophiesAtStake NOTIFY configured)
    /// The player has left before the end, and gets no rewards.
    Q_PROPERTY(bool leaver READ IsLeaver NOTIFY configured)
    Q_PROPERTY(QList<Classes::OverallRewards> rewards READ Rewards NOTIFY configured)
    Q_PROPERTY(ResultCounter* xp READ Xp CONSTANT)
    Q_PROPERTY(ResultCounter* trophy READ Trophy CONSTANT)
    Q_PROPERTY(Stage stage READ CurrentStage NOTIFY advanced)
    Q_PROPERTY(bool rewardTitleShown READ IsRewardTitleShown NOTIFY advanced)
    Q_PROPERTY(int rewardsShown READ RewardsShown NOTIFY advanced)
    /// The "×2" stamps of the figures that a clean sheet has doubled; a doubled zero has none.
    Q_PROPERTY(bool xpDoubled READ IsXpDoubled NOTIFY advanced)
    Q_PROPERTY(bool trophyDoubled READ IsTrophyDoubled NOTIFY advanced)

public:
    /// Each stage adds its piece to what is on screen.
    enum class Stage {
        Empty,
        Badge,
        Wings,
        LeftFlag,
        RightFlag,
        CentreFlag,
        Title,
        Boxes,
        BoxesPlaced,
        Borders,
        CleanSheet,
        Doubled,
        Back
    };
    Q_ENUM(Stage)

    static constexpr std::chrono::milliseconds kFadeInTime{2000};

    EndGamePanel(TableModels& table, SceneLoader& scenes);

    bool IsWinner() const { return m_outcome == Outcome::Win; }
    bool IsLeaver() const { return m_outcome == Outcome::Leave; }
    bool IsCleanSheet() const { return m_result.CleanSheet; }
    bool AreTrophiesAtStake() const { return m_result.Trophy != 0; }
    const QList<Classes::OverallRewards>& Rewards() const { return m_result.RewardsList; }
    ResultCounter* Xp() { return &m_xp; }
    ResultCounter* Trophy() { return &m_trophy; }
    Stage CurrentStage() const { return m_stage; }
    bool IsRewardTitleShown() const { return m_isRewardTitleShown; }
    int RewardsShown() const { return m_rewardsShown; }
    bool IsXpDoubled() const { return IsDoubled() && IsWinner() && m_result.Xp != 0; }
    bool IsTrophyDoubled() const { return IsDoubled() && m_result.Trophy != 0; }

    void WinnerConfig(const Classes::CcGameRewards& rewards);
    void LoserConfig(const Classes::CcGameRewards& rewards);
    void LoserLeave();

    /// The rewards and the trophies, which fly to their counters in the menu.
    QList<Classes::OverallRewards> RewardsForMenu() const;
    /// Works once, and not before its button is there.
    Q_INVOKABLE void BackToMenu();

signals:
    void configured();
    void advanced();

private:
    enum class Outcome { Win, Loss, Leave };

    void Configure(Outcome outcome, const Classes::CcGameRewards& result);
    bool IsDoubled() const { return IsCleanSheet() && m_stage >= Stage::Doubled; }
    Task<> Present();
    Task<> CountUp();
    Task<> ShowRewards();
    ResultCounter::Flourish FlourishOf(const ResultCounter& counter) const;
    void Reach(Stage stage);

    TableModels& m_table;
    SceneLoader& m_scenes;
    Outcome m_outcome = Outcome::Loss;
    Classes::CcGameRewards m_result;
    ResultCounter m_xp;
    ResultCounter m_trophy;
    Stage m_stage = Stage::Empty;
    bool m_isRewardTitleShown = false;
    int m_rewardsShown = 0;
    bool m_hasLeft = false;
    Scope m_chain;
};
