#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/events/Payloads.h"

class TableContext;

/// The speaking part of a day: who opens and closes it, the talks, the challenges and the defences.
class DayTalk
{
public:
    /// What the announcer says after a defence that is not the last.
    enum class AfterDefence { ThankYou, ThankYouNext };

    explicit DayTalk(TableContext& table, AfterDefence afterDefence = AfterDefence::ThankYou);

private:
    Task<> GoingDay(Payload::DayOpening opening, CancelToken token);
    Task<> AnnouncementTalkTurns(Payload::TalkOrder order, CancelToken token);
    Task<> TalkTurn(Payload::TalkTurn talk, CancelToken token);
    Task<> ChallengeTurn(Payload::ChallengeTurn challenge, CancelToken token);
    Task<> DefenseTurn(Payload::DefenceTurn defence, CancelToken token);
    void AnnouncementNoOneDefend();

    void OpenDay();

    TableContext& m_table;
    const AfterDefence m_afterDefence;
};
