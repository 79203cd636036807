#pragma once

#include "core/Task.h"

class LastMove;
class TableContext;
class TableEvent;

/// The last move with which a player stays in the game, if he guesses another's role.
class BeautifulMind
{
public:
    BeautifulMind(TableContext& table, LastMove& lastMove);

private:
    Task<> BeautifulMindGuessed(TableEvent event);

    TableContext& m_table;
};
