#pragma once

#include "core/Task.h"

#include <QString>

class TableContext;
class TableEvent;

/// The night before the first day: the mafia wake, and the godfather, the nato and the hostage taker raise a hand.
class RangerIntroduction
{
public:
    explicit RangerIntroduction(TableContext& table);

private:
    /// Shown to the mafia only: which of them holds `role`.
    Task<> RaiseHand(QString role, QString boardLine, QString roleName);
    Task<> IntroductionNightEnd();
    void InitMafiaPlayers(const TableEvent& event);

    TableContext& m_table;
};
