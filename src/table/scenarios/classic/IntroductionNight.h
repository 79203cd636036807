#pragma once

class TableContext;

/// The first night of a Classic game, in which the mafia only learn who is who. No event cuts its steps short.
class IntroductionNight
{
public:
    explicit IntroductionNight(TableContext& table);
};
