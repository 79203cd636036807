/*
 * Ends the game on the table: play stops, the winner and the roles are revealed, and the end
 * screen shows this player's result. The reveal and the rewards arrive as separate events that can
 * overlap, and m_reveal ties them together, so that rewards wait for a reveal that is expected. A
 * solo reward skips the reveal and goes straight to the end screen. Whichever event comes first
 * stops play, and StopRunningPlay keeps the later ones from stopping it again.
 */
#include "table/phases/GameEnd.h"

#include "assets/CardText.h"
#include "audio/Audio.h"
#include "core/Clock.h"
#include "session/Authorization.h"
#include "session/SceneLoader.h"
#include "table/TableContext.h"
#include "table/TableLog.h"
#include "table/panels/end/EndGamePanel.h"
#include "voice/VoiceManager.h"
#include "wire/WireError.h"
#include "wire/Words.h"

GameEnd::GameEnd(TableContext& table)
    : m_table(table)
    , m_endScreen(AddEndScreen(table))
{
    // Runs before the reveal's handler, so rewards arriving in between already find something to
    // wait on. An existing completion is kept, because replacing it would strand whoever waits on
    // it.
    const auto expectReveal = [this] {
        if (!m_reveal)
            m_reveal.emplace();
    };
    EventTable& events = table.events;
    events.On(u"EndGameAndShowRoles"_s, Dispatch::AfterTurn, this, &GameEnd::EndGameAndShowRoles,
              {.before = expectReveal});
    events.On(u"GameFinishRewards"_s, Dispatch::Beside, this, &GameEnd::GameFinishRewards);
    events.On(u"SoloRewardAndFinish"_s, Dispatch::Beside, this, &GameEnd::SoloRewardAndFinish);
}

Task<> GameEnd::EndGameAndShowRoles(Payload::Winner winner)
{
    m_table.services.audio.volumes.DropAnnouncerBoost();
    StopPlay(m_table);

    // A list that did not read shows no roles, and the rewards still come.
    if (winner.players) {
        const QList<Classes::GamePlayerDataDto> players = *winner.players;
        co_await ShowRoles(winner.hasMafiaWon, players);
    }
    // Set outside the branch above: rewards that wait would otherwise hang when there is no player
    // list.
    m_reveal->Set();
}

Task<> GameEnd::ShowRoles(bool hasMafiaWon, QList<Classes::GamePlayerDataDto> players)
{
    co_await AnnounceWinner(m_table, hasMafiaWon);
    m_table.icons.ResetTimerState(false);

    // Cards turn half a second apart, so ten seated players take about five seconds. A player
    // without a seat is skipped with no pause.
    for (const Classes::GamePlayerDataDto& player : std::as_const(players)) {
        const ClassicPlayerCtr* seated = m_table.seating.Find(player.Tag);
        if (!seated)
            continue;

        RevealRole(m_table, *seated, player.Role, player.Side);
        co_await m_table.clock.Wait(500ms);
    }
    m_table.board.Hide();
}

Task<> GameEnd::GameFinishRewards(Payload::Rewards rewards)
{
    const QList<Classes::CcGameRewards> results = rewards.results;
    // Without an expected reveal the results are shown at once.
    if (m_reveal)
        co_await m_reveal->Wait();

    StopRunningPlay();
    co_await ShowResults(m_table, m_endScreen, results);
}

Task<> GameEnd::SoloRewardAndFinish()
{
    OpenEndScreen();
    // The loser's exit starts only when the screen has faded in.
    co_await m_table.clock.Wait(EndGamePanel::kFadeInTime);
    m_endScreen.LoserLeave();
}

void GameEnd::OpenEndScreen()
{
    StopRunningPlay();
    m_endScreen.Open();
}

void GameEnd::StopRunningPlay()
{
    // Cleared controls are the sign that play has stopped. Otherwise the running turn is ended
    // first, and the stop is passed along as what to do with it.
    if (!m_table.game.AreControlsCleared())
        m_table.events.EndTurn([this] { StopPlay(m_table); });
}

EndGamePanel& AddEndScreen(TableContext& table)
{
    table.services.audio.volumes.Restore();
    return table.panels.Add<EndGamePanel>(u"endGame"_s, PanelGroup::Overlay, table, table.services.scenes);
}

void StopPlay(TableContext& table)
{
    // The voice is told that the game is finished before its service is ended.
    table.voice.MarkGameFinished();
    table.ClearControls();
    table.voice.EndVoiceService();
}

void RevealRole(const TableContext& table, const ClassicPlayerCtr& seated, const QString& role, const QString& side)
{
    const Classes::Roles* listed = table.game.FindRole(role);
    // A role missing from the game's list takes its Persian name from the card texts instead.
    seated.Seat().RevealRole(
        {.NameEn = role, .NameFa = listed ? listed->NameFa : CardText::Role(role).name, .Side = side});
}

Task<> AnnounceWinner(TableContext& table, bool hasMafiaWon, CancelToken token)
{
    Announcer& announcer = table.announcer;
    announcer.Play(announcer.Variant(hasMafiaWon ? u"Announcer/Winner/Mafia"_s : u"Announcer/Winner/Citizen"_s));
    // The clip gets a second's lead over the written line.
    co_await table.clock.Wait(1s, token);
    table.board.WritingOnBoard(hasMafiaWon ? u"مافیاها پیروز شدند"_s : u"شهروندها پیروز شدند"_s);
}

Task<> ShowResults(TableContext& table, EndGamePanel& endScreen, QList<Classes::CcGameRewards> results)
{
    endScreen.Open();
    // Sent while the screen fades in, so the request does not add to the wait.
    table.services.connection.Send("UpdateMyData");
    co_await table.clock.Wait(EndGamePanel::kFadeInTime);

    // The first line with the player's own tag counts, and any type other than a win is shown as a
    // loss.
    const auto own = std::ranges::find(results, table.SelfTag(), &Classes::CcGameRewards::ReceiverTag);
    if (own == results.end())
        table.services.scenes.BtmAndReconnect();
    else if (own->Type == Words::GameResult::Win)
        endScreen.WinnerConfig(*own);
    else
        endScreen.LoserConfig(*own);
}
