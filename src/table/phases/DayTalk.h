#pragma once

#include "core/Cancel.h"
#include "core/Task.h"

class TableContext;
class TableEvent;

/// The speaking part of a day: who opens and closes it, the talks, the challenges and the defences.
class DayTalk
{
public:
    /// What the announcer says after a defence that is not the last.
    enum class AfterDefence { ThankYou, ThankYouNext };

    explicit DayTalk(TableContext& table, AfterDefence afterDefence = AfterDefence::ThankYou);

private:
    Task<> GoingDay(TableEvent event, CancelToken token);
    Task<> AnnouncementTalkTurns(TableEvent event, CancelToken token);
    Task<> TalkTurn(TableEvent event, CancelToken token);
    Task<> ChallengeTurn(TableEvent event, CancelToken token);
    Task<> DefenseTurn(TableEvent event, CancelToken token);
    void AnnouncementNoOneDefend();

    void OpenDay();
    Task<> AnnounceTalkers(int first, int last, CancelToken token);
    Task<> AnnounceTalker(QString title, QString clip, int position);

    TableContext& m_table;
    const AfterDefence m_afterDefence;
};
