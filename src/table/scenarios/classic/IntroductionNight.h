#pragma once

#include "core/Task.h"

#include <QString>

class TableContext;

/// The first night of a Classic game, in which the mafia only learn who is who. No event cuts its steps short.
class IntroductionNight
{
public:
    explicit IntroductionNight(TableContext& table);

private:
    Task<> RaiseHand(QString role, QString boardLine);

    TableContext& m_table;
};
