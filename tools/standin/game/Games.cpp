/*
 * Starts games, routes the clients' requests to them and removes them when they are over. Start
 * fills the seats, builds the Game, hands its keys to the connected players and runs Direct, whose
 * end queues Remove. A request arrives through Receive or ReceiveLegacy, which find the sender's
 * table by his tag and pass the action to Act. An account may be at one table at a time, which
 * AddSpectator and AddReferee check, since TableOf stops at the first game that lists it.
 */
#include "standin/game/Games.h"

#include "standin/game/legacy/LegacyTable.h"

#include "core/Dates.h"
#include "standin/Server.h"
#include "standin/content/Downloads.h"
#include "standin/game/Bots.h"
#include "standin/game/classic/Classic.h"
#include "standin/game/mot/MaskOfTruth.h"
#include "standin/game/phases/Ending.h"
#include "standin/game/ranger/Ranger.h"
#include "standin/game/table/Courtesies.h"
#include "standin/game/table/Joining.h"
#include "standin/game/table/Leaving.h"
#include "standin/game/table/Refereeing.h"
#include "standin/signin/Accounts.h"
#include "standin/voice/VoiceServer.h"

namespace Standin {

namespace {

using Kind = Attendee::Kind;

// A scenario becomes playable by being listed here: FindScenario, RoleNames and the hub
// registrations in the constructor all go by this list.
QList<const Scenario*> Scenarios()
{
    return {&ClassicScenario(), &MaskOfTruthScenario(), &RangerScenario()};
}

/// Actions that are answered at any time come first; the rest are the running turn's.
void Act(Game& game, const Action& action)
{
    static const QHash<QString, void (*)(Game&, const Action&)> answers{
        {u"SceneLoaded"_s, SendTable},
        {u"SpectatorSceneLoaded"_s, SendTable},
        {u"RefereeSceneLoaded"_s, SendTable},
        {u"ReconnectingGame"_s, SendTable},
        {u"SceneSetupFinish"_s, FinishSetup},
        {u"ReconnectSetupFinish"_s, FinishRejoin},
        {u"GetCurrentGameState"_s, SendCurrentState},
        {u"QuitGame"_s, Quit},
        {u"SendReAction"_s, React},
        {u"ReportPlayer"_s, Complain},
        {u"RefereePausePlayOrder"_s, PauseOrPlay},
        {u"RefereeSkipTurn"_s, SkipSpeaker},
        {u"RefereeOpenCtr"_s, OpenPlayerControls},
        {u"RefereeUserCtr"_s, ControlPlayer},
    };
    // A name that is not in the table gives a null pointer and so falls through to the running
    // turn; between turns such an action is dropped.
    if (const auto answer = answers.value(action.name))
        answer(game, action);
    else if (game.turn)
        game.turn->Post(action);
}

Task<> Direct(Game& game, std::function<void()> done)
{
    // Each phase is awaited in order, so `done` asks for the game's removal only after EndGame has
    // finished with it.
    co_await OpenTable(game);
    co_await game.scenario.play(game);
    co_await EndGame(game);
    done();
}

void Invite(Game& game, Peer& peer, const Attendee& attendee, const QString& target)
{
    // Listed with isListening still false, so Tell passes the newcomer over until that is set.
    game.attendees.append(attendee);
    peer.UseGameRoomKeys(game.keys);
    peer.Send(target, {peer.Personal(game.keys.key), peer.Personal(game.keys.iv), peer.Personal(game.scenario.id),
                       peer.Personal(game.id)});
    emit game.changed();
}

Classes::LiveGamesData Describe(const Game& game)
{
    Classes::LiveGamesData data{.GameId = game.id,
                                .Scenario = game.scenario.id,
                                .LobbyType = game.order.type,
                                .Creator = game.order.creator,
                                .AgeGroup = game.order.ageGroup,
                                .StartTime = Dates::Format(game.startTime),
                                .RefereeCount = int(game.TagsOf(Kind::Referee).size()),
                                .SpectatorCount = int(game.TagsOf(Kind::Spectator).size())};
    for (const Player* player : game.players)
        data.Players.append({player->Uname, player->Tag, player->Position, player->IsAlive, player->Champion});
    return data;
}

} // namespace

Games::Games(Server& server)
    : m_server(server)
{
    for (const Scenario* scenario : Scenarios())
        server.On(scenario->hubMethod, this, &Games::Receive);
    server.On(LegacyTable::kMethod, this, &Games::ReceiveLegacy);

    connect(&server, &Server::left, this, [this](const Peer& peer) {
        if (Game* game = TableOf(peer.User().Tag))
            Drop(*game, peer.User().Tag);
    });
    // Lets a returning client find its way back: it gets the game's keys again, but nothing once
    // the game has reached EndGame. FindAttendee cannot give null here, because TableOf chose the
    // game by that very entry.
    server.Get<Downloads>().findRunningGame = [this](const QString& tag) -> std::optional<RunningGame> {
        Game* game = TableOf(tag);
        if (!game || game->state == GameState::EndGame)
            return std::nullopt;
        return RunningGame{game->id, game->keys, game->scenario.id, game->FindAttendee(tag)->kind == Kind::Referee};
    };
}

Games::~Games() = default;

const Scenario* Games::FindScenario(Enums::GameScenarioEnum id)
{
    const QList<const Scenario*> scenarios = Scenarios();
    const auto found = std::ranges::find(scenarios, id, &Scenario::id);
    return found == scenarios.end() ? nullptr : *found;
}

int Games::SeatCount(Enums::GameScenarioEnum scenario)
{
    const Scenario* found = FindScenario(scenario);
    return found ? int(found->roles.size()) : 0;
}

QStringList Games::RoleNames()
{
    QStringList names;
    for (const Scenario* scenario : Scenarios()) {
        for (const Classes::Roles& role : scenario->roles)
            names.append(role.NameEn);
    }
    // Scenarios may share a role, and one scenario may deal the same role to several seats.
    names.removeDuplicates();
    return names;
}

QString Games::Start(const GameOrder& order)
{
    const Scenario* scenario = FindScenario(order.scenario);
    if (!scenario)
        throw std::invalid_argument("That scenario cannot be played here");

    GameOrder filled = order;
    // Fits the list to the scenario: 3 tags for 10 seats gain 7 empty ones, which the loop gives
    // to bots, and surplus tags are cut off.
    filled.players.resize(scenario->roles.size());
    for (QString& tag : filled.players) {
        // The list is passed as filled so far, so a bot chosen for one seat is not chosen again
        // for the next.
        if (!m_server.Get<Accounts>().ByTag(tag))
            tag = IdleBot(filled.players);
    }

    const QString id = order.id.isEmpty() ? u"game-%1"_s.arg(++m_started) : order.id;
    // The argument of value_or is worked out even when a seed is set, so the server's own
    // generator moves on by a draw either way.
    const quint32 chances = seed.value_or(m_server.random.Below(INT_MAX));
    Game& game = *m_games.emplace_back(std::make_unique<Game>(m_server, *scenario, filled, id, chances));
    connect(&game, &Game::changed, this, &Games::changed);
    // Pace, table kind and roles are set before the voice server follows the game and before Run
    // starts the flow that depends on them.
    game.pace = pace;
    game.speaksLegacyTable = speaksLegacyTable && scenario->id == Enums::GameScenarioEnum::Classic;
    game.DealRoles(humanRole);
    m_server.Get<VoiceServer>().Follow(game);

    // Fresh from the constructor, the attendees are just the players who had a connection, so
    // PeerOf finds each of them.
    for (const QString& tag : game.TagsOf(Kind::Player)) {
        Peer& peer = *m_server.PeerOf(tag);
        peer.UseGameRoomKeys(game.keys);
        peer.Send(order.type == Enums::LobbyType::Ranked ? u"StartLoadingRankedGame"_s : u"StartLoadingGameScene"_s,
                  {peer.System(game.keys.key), peer.System(game.keys.iv), peer.System(scenario->id), peer.System(id)});
    }
    // The flow belongs to the game, so the game goes on a later turn.
    game.Run(Direct(game, [this, id] {
        // Captures the id and not the game, since by the time the queued call runs only the id is
        // needed to find what to erase.
        QMetaObject::invokeMethod(
            this, [this, id] { Remove(id); }, Qt::QueuedConnection);
    }));
    emit changed();
    return id;
}

QString Games::StartBotsOnly(Enums::GameScenarioEnum scenario, Enums::LobbyType type)
{
    // Chosen ahead of Start so that a friendly game can name this bot as its creator; Start finds
    // bots for the other seats.
    const QString host = IdleBot({});
    const bool hasCreator = type == Enums::LobbyType::Friendly;
    return Start({.scenario = scenario,
                  .type = type,
                  .players = {host},
                  .creator = hasCreator ? m_server.Get<Accounts>().ByTag(host)->Uname : QString()});
}

QList<Classes::LiveGamesData> Games::Running() const
{
    QList<Classes::LiveGamesData> running;
    for (const auto& game : m_games)
        running.append(Describe(*game));
    return running;
}

bool Games::IsAtTable(const QString& tag) const
{
    // People count through their attendee entry and bots through their seat, as bots have no
    // entry. A person whose entry is gone is therefore free for another table, though his seat
    // remains.
    return std::ranges::any_of(m_games, [&](const auto& game) {
        const Player* player = WithTag(game->players, tag);
        return game->FindAttendee(tag) || (player && player->isBot);
    });
}

bool Games::AddSpectator(const QString& gameId, Peer& peer)
{
    Game* game = Find(gameId);
    if (!game || IsAtTable(peer.User().Tag))
        return false;
    Invite(*game, peer, {.tag = peer.User().Tag, .kind = Kind::Spectator}, u"SpectatorLoadingGameScene"_s);
    return true;
}

bool Games::AddReferee(const QString& gameId, Peer& peer, bool isGhost)
{
    Game* game = Find(gameId);
    if (!game || IsAtTable(peer.User().Tag))
        return false;
    Invite(*game, peer, {.tag = peer.User().Tag, .kind = Kind::Referee, .isGhost = isGhost},
           u"RefereeLoadingGameScene"_s);
    return true;
}

bool Games::TellPersonally(Peer& peer, const QString& event, const QString& item) const
{
    if (!TableOf(peer.User().Tag))
        return false;
    peer.Send(u"GameMapsCtr"_s, {peer.GameRoom(event), peer.Personal(item)});
    return true;
}

Game* Games::Find(const QString& gameId) const
{
    const auto found = std::ranges::find(m_games, gameId, &Game::id);
    // A decided game stays in m_games until Remove, but is hidden here so that nobody new can
    // join. TableOf still finds it, so those at the table can go on acting during the ending.
    return found == m_games.end() || (*found)->state == GameState::EndGame ? nullptr : found->get();
}

Game* Games::TableOf(const QString& tag) const
{
    const auto found = std::ranges::find_if(m_games, [&](const auto& game) { return game->FindAttendee(tag); });
    return found == m_games.end() ? nullptr : found->get();
}

QString Games::IdleBot(const QStringList& taken)
{
    // `taken` is needed because bots picked for a game still being put together are at no table
    // yet. An account is created only when every known bot is busy or taken, so the pool grows no
    // larger than the games require.
    const auto idle = std::ranges::find_if(m_bots, [&](auto& tag) { return !taken.contains(tag) && !IsAtTable(tag); });
    return idle != m_bots.end() ? *idle : m_bots.emplace_back(Bots::CreateAccount(m_server).Tag);
}

void Games::Receive(Peer& peer, const Message& request)
{
    Game* game = TableOf(peer.User().Tag);
    if (!game)
        return;
    // An action may come without values, or with an empty item; both give an empty list, and only
    // a filled item is deciphered.
    const bool hasValues = request.Count() > 1 && !request.Raw(1).isEmpty();
    Act(*game, {peer.User().Tag, request.Personal(0), hasValues ? request.GameRoom<QStringList>(1) : QStringList()});
}

void Games::ReceiveLegacy(Peer& peer, const Message& request)
{
    Game* game = TableOf(peer.User().Tag);
    if (!game || !game->speaksLegacyTable)
        return;
    const bool hasValues = request.Count() > 1 && !request.Raw(1).isEmpty();
    // Once its name is turned into Classic's, the action takes the same way through Act as any
    // other.
    Act(*game, {peer.User().Tag, LegacyTable::ClassicAction(request.Personal(0)),
                hasValues ? request.GameRoom<QStringList>(1) : QStringList()});
}

void Games::Remove(const QString& gameId)
{
    // Destroys the game together with its flow. The signals follow, so their listeners get an id
    // that Find no longer knows.
    std::erase_if(m_games, [&](const auto& game) { return game->id == gameId; });
    emit finished(gameId);
    emit changed();
}

} // namespace Standin
