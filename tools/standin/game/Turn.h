#pragma once

#include "standin/game/Game.h"

#include <map>

namespace Standin {

/// A timed step. While it exists it takes the table's actions, and the bots' with them, so that one rule serves both.
///
///     Turn turn(game, 20s);
///     turn.Show(Event(u"FirstVotingFor"_s, accused.Tag, turn.Time()));
///     while (const std::optional<Action> action = co_await turn.Next())
///         ...
class Turn
{
public:
    Turn(Game& game, Clock::Duration length);
    ~Turn();
    Q_DISABLE_COPY_MOVE(Turn)

    const Classes::TurnTimeData& Time() const { return m_time; }

    /// Tells the event, and keeps it, or `resent` in its place, for those who join while the turn runs.
    void Show(const Event& event) { Show(Audience(), event); }
    void Show(const Audience& audience, const Event& event, const std::optional<Event>& resent = {});
    void Resend(const QString& tag) const;

    /// Has a bot act after `delay`, if the turn lasts so long. Does nothing for a person.
    void Plan(const Player& player, Clock::Duration delay, const QString& action, const QStringList& values = {});
    void After(Clock::Duration delay, std::function<void()> step);

    /// The next action; nothing once the time is up or the turn is finished.
    Task<std::optional<Action>> Next();
    /// The player's next action of that name; nothing, too, once the player's connection is lost.
    Task<std::optional<Action>> NextFrom(const Player& player, QString name);
    /// Ignores every action until the turn is over.
    Task<> RunOut();

    /// The flow runs on inside these two, so the turn may be gone when they return.
    void Post(Action action);
    void Finish();

private:
    void Wake();

    Game& m_game;
    Classes::TurnTimeData m_time;
    Clock::Duration m_deadline;
    QList<std::pair<Audience, Event>> m_shown;
    std::multimap<Clock::Duration, std::function<void()>> m_agenda;
    QList<Action> m_actions;
    CancelSource m_wake;
};

} // namespace Standin
