#pragma once

#include "core/Await.h"
#include "table/events/Payloads.h"
#include "wire/records/Table.h"

class ClassicPlayerCtr;
class EndGamePanel;
class TableContext;

/// The end screen, with the announcer's boost back on, which the end of the previous game took off.
EndGamePanel& AddEndScreen(TableContext& table);
/// The end of play: the voice ends, and every control and panel of the game goes.
void StopPlay(TableContext& table);
/// The winning side, heard and then written on the board.
Task<> AnnounceWinner(TableContext& table, bool hasMafiaWon, CancelToken token = {});
/// Turns a seat's card to the role that its player had, with its name from the game's list where it is there.
void RevealRole(const TableContext& table, const ClassicPlayerCtr& seated, const QString& role, const QString& side);
/// Opens the end screen, and gives it the player's own line of the results once it has faded in; without one, the
/// table is left for the menu.
Task<> ShowResults(TableContext& table, EndGamePanel& endScreen, QList<Classes::CcGameRewards> results);

/// The end of a game: the winner, everybody's role, and the player's own result.
class GameEnd
{
public:
    explicit GameEnd(TableContext& table);

private:
    Task<> EndGameAndShowRoles(Payload::Winner winner);
    Task<> ShowRoles(bool hasMafiaWon, QList<Classes::GamePlayerDataDto> players);
    Task<> GameFinishRewards(Payload::Rewards rewards);
    Task<> SoloRewardAndFinish();
    void OpenEndScreen();
    /// A result can come in the middle of a turn, with neither a reveal nor a leave before it.
    void StopRunningPlay();

    TableContext& m_table;
    EndGamePanel& m_endScreen;
    /// There from the moment a reveal is queued, and set when it is over.
    std::optional<Completion<>> m_reveal;
};
