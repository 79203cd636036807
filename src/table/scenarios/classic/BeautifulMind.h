#pragma once

#include "core/Task.h"
#include "table/scenarios/classic/Payloads.h"

class LastMove;
class TableContext;

/// The last move with which a player stays in the game, if he guesses another's role.
class BeautifulMind
{
public:
    BeautifulMind(TableContext& table, LastMove& lastMove);

private:
    Task<> BeautifulMindGuessed(Classic::Guess guess);

    TableContext& m_table;
};
