/*
 * Presents a game's result as one timed chain. The three configuration methods meet in Configure,
 * which stores the result, resets what was shown and starts Present. That coroutine plays the
 * fixed opening, runs the counters, reveals the rewards and finally reaches Stage::Back, the only
 * stage in which BackToMenu works. The view follows through two signals: configured for the result
 * itself, advanced for each step.
 */
#include "table/panels/end/EndGamePanel.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "session/SceneLoader.h"
#include "table/TableModels.h"
#include "ui/Screen.h"

using Flourish = ResultCounter::Flourish;
using Stage = EndGamePanel::Stage;

namespace {

struct Beat
{
    Stage stage;
    QString sound;
    /// Until the next one.
    std::chrono::milliseconds length;
};

/// All that comes before the counters, whatever the result.
const QList<Beat>& Opening()
{
    // Static, because Present walks the list by reference across its waits. The lengths add up to
    // 6.4 s before a counter moves.
    static const QList<Beat> kBeats{
        {Stage::Badge, {}, 500ms},
        {Stage::Wings, DataSound::Sweep_02, 1200ms},
        {Stage::LeftFlag, DataSound::ShowItem, 200ms},
        {Stage::RightFlag, DataSound::ShowItem, 500ms},
        {Stage::CentreFlag, DataSound::ShowItem, 500ms},
        {Stage::Title, {}, 1s},
        {Stage::Boxes, DataSound::Punch4, 1s},
        {Stage::BoxesPlaced, DataSound::Punch6, 500ms},
        {Stage::Borders, DataSound::Punch5, 1s},
    };
    return kBeats;
}

std::chrono::milliseconds CountingTime(int amount)
{
    // Zero has nothing to run up to, so it holds the chain for a shorter time.
    return amount == 0 ? 500ms : 2000ms;
}

Classes::OverallRewards TrophyLine(int trophies)
{
    return {.RewardName = u"Trophy"_s,
            .RewardNameFa = u"کاپ"_s,
            .ImageType = Words::ImageType::Bundle,
            .Image = u"Rewards/Icon/Trophy"_s,
            .Value = QString::number(trophies),
            .FrameColor = u"Golden"_s,
            .Label = Words::RewardLabel::Normal,
            .Focus = false,
            .Burst = true};
}

} // namespace

EndGamePanel::EndGamePanel(TableModels& table, SceneLoader& scenes)
    : TablePanel(table.clock, Screen::ViewAt(u"table/panels/end/EndGameView.qml"))
    , m_table(table)
    , m_scenes(scenes)
    , m_xp(table.clock, table.sounds)
    , m_trophy(table.clock, table.sounds)
{
}

void EndGamePanel::WinnerConfig(const Classes::CcGameRewards& rewards)
{
    Configure(Outcome::Win, rewards);
}

void EndGamePanel::LoserConfig(const Classes::CcGameRewards& rewards)
{
    Configure(Outcome::Loss, rewards);
}

void EndGamePanel::LoserLeave()
{
    Configure(Outcome::Leave, {});
}

QList<Classes::OverallRewards> EndGamePanel::RewardsForMenu() const
{
    QList<Classes::OverallRewards> rewards = m_result.RewardsList;
    // A winner takes a trophy line along even for zero, the others only if their number has
    // changed. A loss keeps its sign, as in "-15".
    if (IsWinner() || AreTrophiesAtStake())
        rewards.append(TrophyLine(m_result.Trophy));
    return rewards;
}

void EndGamePanel::BackToMenu()
{
    // The stage is tested first, so that a tap before the button is there does not use up the
    // single exit.
    if (m_stage != Stage::Back || std::exchange(m_hasLeft, true))
        return;

    m_table.sounds.PlaySound(DataSound::ButtonClick);
    m_scenes.LoadMenuScene(RewardsForMenu());
}

void EndGamePanel::Configure(Outcome outcome, const Classes::CcGameRewards& result)
{
    m_outcome = outcome;
    m_result = result;
    m_isRewardTitleShown = false;
    m_rewardsShown = 0;
    // The counters run in scopes of their own: restarting the chain alone would leave an old count
    // going.
    m_xp.Reset();
    m_trophy.Reset();
    emit configured();
    m_chain.Restart(Present());
}

Task<> EndGamePanel::Present()
{
    for (const Beat& beat : Opening()) {
        if (!beat.sound.isEmpty())
            m_table.sounds.PlaySound(beat.sound);
        Reach(beat.stage);
        co_await m_table.clock.Wait(beat.length);
    }

    co_await CountUp();
    // A loser without rewards skips this. A winner or leaver gets the title even over an empty
    // list, and the loop in ShowRewards then adds nothing.
    if (m_outcome != Outcome::Loss || !Rewards().isEmpty())
        co_await ShowRewards();
    co_await m_table.clock.Wait(m_isRewardTitleShown && !IsLeaver() ? 1000ms : 500ms);
    Reach(Stage::Back);
}

/// A clean sheet has doubled the trophies, and a winner's experience: they stop halfway until it is announced.
Task<> EndGamePanel::CountUp()
{
    const bool doublesXp = IsCleanSheet() && IsWinner();
    // Whole-number halves: 25 stops at 12 and a loss of -15 at -7. The second count starts from
    // this same value and ends on the full figure, so the rounding loses nothing.
    const int firstXp = doublesXp ? m_result.Xp / 2 : m_result.Xp;
    const int firstTrophy = IsCleanSheet() ? m_result.Trophy / 2 : m_result.Trophy;

    m_xp.Count(0, firstXp, CountingTime(m_result.Xp), FlourishOf(m_xp));
    m_trophy.Count(0, firstTrophy, CountingTime(m_result.Trophy), FlourishOf(m_trophy));
    co_await m_table.clock.Wait(CountingTime(m_result.Trophy));
    if (!IsCleanSheet())
        co_return;

    Reach(Stage::CleanSheet);
    co_await m_table.clock.Wait(1s);
    Reach(Stage::Doubled);
    // Without a win the first count has already reached the full experience, and only the trophies
    // run again.
    if (doublesXp)
        m_xp.Count(firstXp, m_result.Xp, 1s, FlourishOf(m_xp));
    m_trophy.Count(firstTrophy, m_result.Trophy, 1s, FlourishOf(m_trophy));
    co_await m_table.clock.Wait(1s);
}

Task<> EndGamePanel::ShowRewards()
{
    co_await m_table.clock.Wait(1s);
    m_isRewardTitleShown = true;
    emit advanced();
    co_await m_table.clock.Wait(500ms);

    while (m_rewardsShown < Rewards().size()) {
        m_table.sounds.PlaySound(DataSound::BirdCal);
        ++m_rewardsShown;
        emit advanced();
        co_await m_table.clock.Wait(300ms);
    }
}

/// There is one looping sound, and it goes to the counter that has further to run.
Flourish EndGamePanel::FlourishOf(const ResultCounter& counter) const
{
    const bool isXp = &counter == &m_xp;
    // Except for a winner, a figure that stays at zero neither pulses nor beeps.
    if (!IsWinner() && (isXp ? m_result.Xp : m_result.Trophy) == 0)
        return Flourish::None;

    const qint64 trophies = m_result.Trophy;
    // Without a win the trophies are negated, so that a loss compares by its size: 10 experience
    // against -25 trophies gives 10 >= 25, and the trophies beep. A tie goes to the experience.
    // The 64-bit type keeps the negation from overflowing.
    const bool xpBeeps = m_result.Xp >= (IsWinner() ? trophies : -trophies);
    return isXp == xpBeeps ? Flourish::PulseAndBeep : Flourish::Pulse;
}

void EndGamePanel::Reach(Stage stage)
{
    m_stage = stage;
    emit advanced();
}
