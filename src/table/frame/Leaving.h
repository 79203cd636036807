#pragma once

#include <QObject>

class TableContext;

/// Leaving a game that is still running.
class Leaving : public QObject
{
public:
    explicit Leaving(TableContext& table);

private:
    void ExitGameLikeLoser();
    void SilentQuit();

    TableContext& m_table;
    bool m_isLeaving = false;
};
