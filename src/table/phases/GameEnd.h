#pragma once

#include "core/Await.h"
#include "wire/records/Table.h"

class EndGamePanel;
class TableContext;
class TableEvent;

/// The end of a game: the winner, everybody's role, and the player's own result.
class GameEnd
{
public:
    explicit GameEnd(TableContext& table);

private:
    Task<> EndGameAndShowRoles(TableEvent event);
    Task<> ShowRoles(bool hasMafiaWon, QList<Classes::GamePlayerDataDto> players);
    Task<> GameFinishRewards(TableEvent event);
    Task<> SoloRewardAndFinish();
    void OpenEndScreen();
    void StopPlay();

    TableContext& m_table;
    EndGamePanel& m_endScreen;
    /// There from the moment a reveal is queued, and set when it is over.
    std::optional<Completion<>> m_reveal;
};
