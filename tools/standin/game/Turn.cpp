/*
 * Runs one timed step: posted actions and the bots' planned ones join a single queue, which the
 * flow empties through Next(). A turn enters itself in the game and clears that entry when
 * destroyed, so two must not overlap. Post() and Finish() change the state first and then wake the
 * waiting flow.
 */
#include "standin/game/Turn.h"

namespace Standin {

namespace {

/// Clients run out first, and a choice made at the last moment still arrives.
constexpr auto kGrace = 1s;

} // namespace

Turn::Turn(Game& game, Clock::Duration length)
    : m_game(game)
{
    // Only a pace below 1 stretches the limit: 20 s at pace 0.5 becomes 40 s, at pace 2 it stays
    // 20 s.
    const Clock::Duration limit(qRound(double(length.count()) / std::min(game.pace, 1.0)));
    const QDateTime now = game.clock.Now();
    m_time = {now, now.addMSecs(limit.count()), std::chrono::duration<float>(limit).count()};
    m_deadline = game.clock.Elapsed() + limit + kGrace;
    game.turn = this;
}

Turn::~Turn()
{
    m_game.turn = nullptr;
}

void Turn::Show(const Audience& audience, const Event& event, const std::optional<Event>& resent)
{
    m_shown.append({audience, resent.value_or(event)});
    m_game.Tell(audience, event);
}

void Turn::Resend(const QString& tag) const
{
    for (const auto& [audience, event] : m_shown) {
        if (audience.Includes(tag))
            m_game.Tell(Audience::Only(tag), event);
    }
}

void Turn::Plan(const Player& player, Clock::Duration delay, const QString& action, const QStringList& values)
{
    if (player.isBot)
        After(delay, [this, move = Action{player.Tag, action, values}] { m_actions.append(move); });
}

void Turn::After(Clock::Duration delay, std::function<void()> step)
{
    m_agenda.emplace(m_game.clock.Elapsed() + delay, std::move(step));
}

Task<std::optional<Action>> Turn::Next()
{
    // Actions already queued are handed out even past the deadline.
    while (m_actions.isEmpty()) {
        const Clock::Duration now = m_game.clock.Elapsed();
        if (now >= m_deadline)
            co_return std::nullopt;

        const Clock::Duration due = m_agenda.empty() ? m_deadline : std::min(m_deadline, m_agenda.begin()->first);
        // The step is taken off the agenda before it runs, so it may add steps of its own.
        if (due <= now)
            m_agenda.extract(m_agenda.begin()).mapped()();
        else
            co_await m_game.clock.WaitUntil(due, m_wake.Token());
    }
    co_return m_actions.takeFirst();
}

Task<std::optional<Action>> Turn::NextFrom(const Player& player, QString name)
{
    while (player.IsConnect) {
        const std::optional<Action> action = co_await Next();
        if (!action || action->Is(player, name))
            co_return action;
    }
    co_return std::nullopt;
}

Task<> Turn::RunOut()
{
    for (;;) {
        const std::optional<Action> action = co_await Next();
        if (!action)
            co_return;
    }
}

void Turn::Post(Action action)
{
    m_actions.append(std::move(action));
    Wake();
}

void Turn::Finish()
{
    m_deadline = {};
    Wake();
}

void Turn::Wake()
{
    // A fresh source is in place before the old one is cancelled, because the flow may wait again,
    // or destroy the turn, inside Cancel().
    std::exchange(m_wake, {}).Cancel();
}

} // namespace Standin
