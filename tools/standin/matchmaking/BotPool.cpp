/*
 * Lends bot accounts to rooms and lobbies, making a new one only when no existing bot is free.
 */
#include "standin/matchmaking/BotPool.h"

#include "standin/Server.h"
#include "standin/game/Bots.h"
#include "standin/game/Games.h"
#include "standin/signin/Accounts.h"

namespace Standin {

BotPool::BotPool(Server& server)
    : m_server(server)
{
}

Classes::User& BotPool::Hire()
{
    const Games& games = m_server.Get<Games>();
    // A released bot may still be playing, so it must be both unhired and away from any table
    // before it is lent again.
    const auto idle =
        std::ranges::find_if(m_bots, [&](auto& tag) { return !m_hired.contains(tag) && !games.IsAtTable(tag); });
    const QString tag = idle != m_bots.end() ? *idle : m_bots.emplace_back(Bots::CreateAccount(m_server).Tag);
    // Marked at once, so the next call cannot return the same bot.
    m_hired.insert(tag);
    return *m_server.Get<Accounts>().ByTag(tag);
}

void BotPool::Release(const QStringList& tags)
{
    for (const QString& tag : tags)
        m_hired.remove(tag);
}

QStringList BotPool::People(QStringList tags) const
{
    tags.removeIf([this](const QString& tag) { return IsBot(tag); });
    return tags;
}

} // namespace Standin
