/*
 * Shows the running games to clients in the menu and lets spectators and referees into them.
 * m_announced holds the games as of the last change; comparing it with the current list tells
 * which games have started or ended. The same map serves a client whose menu has just come up,
 * which is told of each announced game as if it had just started. Bot games are replaced as they
 * finish, so each kept scenario goes on running.
 */
#include "standin/live/LiveGames.h"

#include "core/Literals.h"
#include "standin/Server.h"
#include "standin/content/Catalogue.h"
#include "standin/game/Games.h"
#include "wire/records/Account.h"

namespace Standin {

namespace {

constexpr int kRefereesPerGame = 2;
const QString kStarted = u"StartNew"_s;
const QString kError = u"Error"_s;

void Notify(Peer& peer, const QString& change, const Classes::LiveGamesData& game)
{
    peer.Send(u"LiveGamesDataChanged"_s, {peer.System(change), peer.System(game)});
}

QString WantedGame(const Message& request)
{
    // The game id comes as the first entry of a list; an empty list gives an empty id.
    return request.Personal<QStringList>(0).value(0);
}

} // namespace

LiveGames::LiveGames(Server& server)
    : m_server(server)
    , m_games(server.Get<Games>())
{
    server.On(u"GetLiveGames"_s, this, &LiveGames::GetLiveGames);
    server.On(u"SpectatorJoinLive"_s, this, &LiveGames::SpectatorJoinLive);
    server.On(u"RefereeJoinGame"_s, this, &LiveGames::RefereeJoinGame);
    connect(&m_games, &Games::changed, this, &LiveGames::AnnounceChanges);

    // A menu that has just come up sends one of these. Its badge counts only the games that it is told of.
    connect(&server, &Server::requested, this, [this](Peer& peer, const Message& request) {
        const bool isFromNewMenu =
            request.Target() == u"CheckUserSchedules" || request.Target() == u"UpdateDataAfterGame";
        if (!isFromNewMenu || !peer.IsSignedIn())
            return;
        for (const Classes::LiveGamesData& game : std::as_const(m_announced))
            Notify(peer, kStarted, game);
    });
}

void LiveGames::KeepBotGamesRunning()
{
    for (const Classes::ScenariosData& listed : m_server.Get<Catalogue>().settings.ScenariosData) {
        const auto scenario = static_cast<Enums::GameScenarioEnum>(listed.Index);
        KeepRunning(scenario, Enums::LobbyType::Ranked);
        KeepRunning(scenario, Enums::LobbyType::Friendly);
    }
}

void LiveGames::KeepRunning(Enums::GameScenarioEnum scenario, Enums::LobbyType type)
{
    // The id is shared with the handler because it changes: each replacement stores its own id,
    // and so the end of that game is recognised in turn. Each call adds a game and a handler, so
    // calling twice for the same pair keeps two games going.
    const auto running = std::make_shared<QString>(m_games.StartBotsOnly(scenario, type));
    connect(&m_games, &Games::finished, this, [this, running, scenario, type](const QString& gameId) {
        if (gameId == *running)
            *running = m_games.StartBotsOnly(scenario, type);
    });
}

void LiveGames::GetLiveGames(Peer& peer, const Message&)
{
    peer.Send(u"ResultGetLiveGames"_s, {peer.Personal(m_games.Running())});
}

void LiveGames::SpectatorJoinLive(Peer& peer, const Message& request)
{
    // Only a failure is answered here.
    if (!m_games.AddSpectator(WantedGame(request), peer))
        peer.Send(u"ResultJoinLiveGame"_s, {peer.Personal(kError)});
}

void LiveGames::RefereeJoinGame(Peer& peer, const Message& request)
{
    const auto refuse = [&](const QString& word) { peer.Send(u"ResultRefereeJoin"_s, {peer.Personal(word)}); };
    const QString gameId = WantedGame(request);
    // The rank is checked first, so an ordinary player learns nothing about the game he named. The
    // referee count is the one from the last change notice.
    if (peer.User().Rank == Words::AccountRank::Gamer)
        refuse(u"UnauthorizedAccess"_s);
    else if (m_announced.value(gameId).RefereeCount >= kRefereesPerGame)
        refuse(u"MaxReferee"_s);
    else if (!m_games.AddReferee(gameId, peer))
        refuse(kError);
}

void LiveGames::AnnounceChanges()
{
    // The old map starts out as the list of ended games, and each game still running is struck
    // from it. With A and B announced and B and C running, C is told as started, B is only
    // refreshed, and A remains to be told as ended.
    QMap<QString, Classes::LiveGamesData> ended = std::exchange(m_announced, {});
    for (const Classes::LiveGamesData& game : m_games.Running()) {
        m_announced.insert(game.GameId, game);
        if (ended.remove(game.GameId) == 0)
            Broadcast(kStarted, game);
    }
    for (const Classes::LiveGamesData& game : std::as_const(ended))
        Broadcast(u"EndGame"_s, game);
}

void LiveGames::Broadcast(const QString& change, const Classes::LiveGamesData& game)
{
    for (Peer* peer : m_server.Peers()) {
        // Players at a table are passed over. They catch up from the whole list when their menu
        // comes back and sends its first request.
        if (peer->IsSignedIn() && !m_games.IsAtTable(peer->User().Tag))
            Notify(*peer, change, game);
    }
}

} // namespace Standin
