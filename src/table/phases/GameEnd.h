#pragma once

#include "core/Await.h"
#include "table/events/Payloads.h"
#include "wire/records/Table.h"

class EndGamePanel;
class TableContext;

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
    void StopPlay();

    TableContext& m_table;
    EndGamePanel& m_endScreen;
    /// There from the moment a reveal is queued, and set when it is over.
    std::optional<Completion<>> m_reveal;
};
