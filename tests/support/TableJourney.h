#pragma once

#include "support/Journey.h"
#include "support/RequestLog.h"
#include "support/TableEvents.h"
#include "table/TableContext.h"

/// A journey at a table whose events the test scripts itself.
///
///     SitAt(5);
///     Event("ChallengeTurn", Tag(5), Turn(30s), false);
///     gamer.Tap("skipButton");
///     WaitForAction("SkipMyTalkTurn");
class TableJourney : public Journey
{
protected:
    /// Goes from the menu to the table of `game`, up to its set-up event.
    void Join(JoinKind kind);
    /// Joins on this seat, and waits until the role card has come and gone.
    void SitAt(int seat);

    /// Returns once the client has the event.
    void Event(const PlainEvent& event);
    template <typename... Items>
    void Event(const char* name, const Items&... items)
    {
        Event(PlainEvent(name, items...));
    }
    /// A turn that starts now.
    Classes::TurnTimeData Turn(std::chrono::milliseconds length) const;
    /// Waits until the server has this table action, and gives its parameters.
    QStringList WaitForAction(const QString& action);

    TableContext& Table() const;
    QString Tag(int seat) const { return game.Seat(seat).Tag; }
    ClassicPlayerCtr& Player(int seat) const;

    /// Change them before joining.
    SampleGame game;
    Enums::GameScenarioEnum scenario = Enums::GameScenarioEnum::Classic;
    Gamer& gamer = LaunchToHome();
    RequestLog requests{server};
};
