/*
 * Plays out the end of a game: the winner is announced, the roles are turned over seat by seat,
 * and the result screen follows. The reveal and the rewards arrive as separate events, and
 * m_reveal joins them, so the results wait until the showing has finished or been cut. A player
 * who leaves early goes through ExitGameLikeLoser, from the exit button or the death view, and the
 * solo reward has its own path to the same end screen.
 */
#include "table/scenarios/legacy/LegacyEnd.h"

#include "audio/Audio.h"
#include "audio/DataSound.h"
#include "core/Clock.h"
#include "session/Authorization.h"
#include "table/TableContext.h"
#include "table/panels/end/EndGamePanel.h"
#include "table/phases/GameEnd.h"
#include "table/scenarios/legacy/LegacySteps.h"
#include "table/scenarios/legacy/Payloads.h"
#include "voice/VoiceManager.h"

#include <QScopeGuard>

namespace Legacy {

LegacyEnd::LegacyEnd(LegacySteps& steps)
    : m_steps(steps)
    , m_endScreen(AddEndScreen(steps.table))
{
    TableContext& table = steps.table;
    EventTable& events = table.events;
    events.On(u"EndGameAndShowRoles"_s, Dispatch::Turn, this, &LegacyEnd::EndGameAndShowRoles);
    events.On(u"GameFinishRewards"_s, Dispatch::Beside, this, &LegacyEnd::GameFinishRewards);
    events.On(u"SoloRewardAndFinish"_s, Dispatch::Beside, &ReadPersonalRewards, this, &LegacyEnd::SoloRewardAndFinish);

    table.buttons[ButtonName::kExit].SetAction([this] { ExitGameLikeLoser(); });
    connect(&table.deathView, &DeathView::exitRequested, this, &LegacyEnd::ExitGameLikeLoser);
}

Task<> LegacyEnd::EndGameAndShowRoles(Payload::Winner end, CancelToken token)
{
    TableContext& table = m_steps.table;
    table.services.audio.volumes.DropAnnouncerBoost();
    table.StopTimer();
    StopPlay(table);
    m_reveal.emplace();
    // However the showing ends, the result screen may come.
    const auto done = qScopeGuard([reveal = *m_reveal] { reveal.Set(); });
    co_await AnnounceWinner(table, end.hasMafiaWon, token);
    const QList<Classes::GamePlayerDataDto> players = end.players.value_or(QList<Classes::GamePlayerDataDto>());
    // Roles are shown in the table's seat order, not the order of the data. A seat without data is
    // skipped with no pause, so nine matched seats take 4.5 seconds of waiting.
    for (const ClassicPlayerCtr* seated : table.seating.AllPlayers()) {
        const auto player = std::ranges::find(players, seated->Tag(), &Classes::GamePlayerDataDto::Tag);
        if (player == players.end())
            continue;
        RevealRole(table, *seated, player->Role, player->Side);
        co_await table.clock.Wait(500ms, token);
    }
}

void LegacyEnd::GameFinishRewards(const Payload::Rewards& rewards)
{
    // Apart from the queue of events, which it would hold while the reveal goes on.
    m_steps.table.flows.Start([this, results = rewards.results, reveal = m_reveal]() -> Task<> {
        // The flow holds its own copy of m_reveal, taken when the rewards came. If no reveal had
        // begun by then, the copy is empty and the results show at once.
        if (reveal)
            co_await reveal->Wait();
        co_await ShowResults(m_steps.table, m_endScreen, results);
    });
}

Task<> LegacyEnd::SoloRewardAndFinish(Payload::Rewards rewards)
{
    TableContext& table = m_steps.table;
    m_endScreen.Open();
    co_await table.clock.Wait(EndGamePanel::kFadeInTime);
    const auto own = std::ranges::find(rewards.results, table.SelfTag(), &Classes::CcGameRewards::ReceiverTag);
    if (own != rewards.results.end())
        m_endScreen.LoserConfig(*own);
    else
        m_endScreen.LoserLeave();
}

void LegacyEnd::ExitGameLikeLoser()
{
    // The exchange returns the old value, so the first press reads false and goes on, and later
    // ones return here.
    if (std::exchange(m_isLeaving, true))
        return;
    TableContext& table = m_steps.table;
    table.sounds.PlaySound(DataSound::ButtonClick);
    // The exit keeps its look while the leave winds down; the guard above takes its later presses.
    // He leaves with the table grey, as he last saw it.
    table.deathView.HidePopup();
    table.StopTimer();
    table.flows.Start([this]() -> Task<> {
        TableContext& table = m_steps.table;
        co_await table.clock.Wait(500ms);
        // The running turn is ended before the controls are cleared and the quit action is sent.
        table.events.AbandonTurn();
        table.ClearControls();
        table.SendAction(table.profile.quitAction);
        table.voice.EndVoiceService();
    });
}

} // namespace Legacy
