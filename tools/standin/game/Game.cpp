/*
 * Seats the players, deals their roles, judges who has won and sends out the table's events. The
 * constructor makes the seats, and DealRoles must follow before roles or sides are asked for. Tell
 * goes through the attendees and seals an event under the game's key or, for the items of a
 * personal one, the receiver's own. Winner and IsNight work out their answers afresh from the
 * public state that the phases change.
 */
#include "standin/game/Game.h"

#include "standin/game/legacy/LegacyTable.h"

#include "standin/Server.h"
#include "standin/home/Progress.h"
#include "standin/signin/Accounts.h"

namespace Standin {

Game::Game(Server& host, const Scenario& played, GameOrder wanted, QString gameId, quint32 seed)
    : server(host)
    , clock(host.clock)
    , random(seed)
    , scenario(played)
    , order(std::move(wanted))
    , id(std::move(gameId))
    , startTime(clock.Now())
    , deck(played.lastCards)
{
    m_cipher.SetGameRoom(keys.key, keys.iv);
    // The deck takes the first draws from the seed and DealRoles the next, so another draw in
    // between would deal different roles for the same seed.
    random.Shuffle(deck);

    for (const QString& tag : order.players) {
        const Classes::User& user = *server.Get<Accounts>().ByTag(tag);
        // `players` keeps pointers to the seats; a deque leaves them valid as it grows at the end,
        // which a vector would not.
        Player& player = m_seats.emplace_back();
        player.UserId = user.Id;
        player.Uname = user.Uname;
        player.Tag = tag;
        player.Position = int(m_seats.size());
        player.IsConnect = true;
        player.IsAlive = true;
        player.Champion = ActiveChampion(user);
        player.Champion.UsageChallenge = order.rules.challengesPerGame;
        // Whoever has no connection at this moment is seated as a bot and gets no attendee entry.
        player.isBot = !server.PeerOf(tag);
        players.append(&player);
        if (!player.isBot)
            attendees.append({.tag = tag});
    }
}

Game::~Game() = default;

void Game::DealRoles(const QString& humanRole)
{
    QList<Classes::Roles> roles = scenario.roles;
    random.Shuffle(roles);

    const auto wished = std::ranges::find(roles, humanRole, &Classes::Roles::NameEn);
    const auto human = std::ranges::find(players, false, &Player::isBot);
    // A swap keeps the scenario's set of roles whole: if the shuffle gave A, B, C and the person
    // in seat 3 wishes for A, the seats get C, B, A.
    if (wished != roles.end() && human != players.end())
        std::swap(*wished, roles[(*human)->Position - 1]);

    for (Player* player : players) {
        player->Role = roles[player->Position - 1].NameEn;
        player->Side = roles[player->Position - 1].Side;
    }
}

Classes::Roles Game::RoleOf(const Player& player) const
{
    return *std::ranges::find(scenario.roles, player.Role, &Classes::Roles::NameEn);
}

QString Game::Winner() const
{
    if (!declaredWinner.isEmpty())
        return declaredWinner;
    const qsizetype mafia = LivingMafia().size();
    // Comes before the count below, which would give a table with nobody alive to the mafia, as 0
    // >= 0.
    if (mafia == 0)
        return kCitizen;
    // Half of the living is enough: 2 mafia among 4 win, as 4 >= 4, while 2 among 5 leave the game
    // open.
    return 2 * mafia >= Alive().size() ? kMafia : QString();
}

bool Game::IsNight() const
{
    // The half-day sleep counts as night, so DayAndNightListening then lets only the mafia hear
    // one another.
    return state == GameState::IntroductionNight || state == GameState::HalfDaySleep || state == GameState::Night;
}

void Game::SetAlive(Player& player, bool isAlive)
{
    player.IsAlive = isAlive;
    emit changed();
}

Attendee* Game::FindAttendee(const QString& tag)
{
    const auto found = std::ranges::find(attendees, tag, &Attendee::tag);
    return found == attendees.end() ? nullptr : &*found;
}

QStringList Game::TagsOf(Attendee::Kind kind) const
{
    QStringList tags;
    for (const Attendee& attendee : attendees) {
        if (attendee.kind == kind)
            tags.append(attendee.tag);
    }
    return tags;
}

QList<Classes::GamePlayerData> Game::Records(const Players& listed, bool showsRoles)
{
    QList<Classes::GamePlayerData> records;
    for (const Player* player : listed) {
        records.append(*player);
        if (!showsRoles)
            records.last().Side = records.last().Role = u""_s;
    }
    return records;
}

void Game::Tell(const Audience& audience, const Event& event)
{
    emit telling();
    // Only players sit at the all-in-one table; those who watch keep Classic's.
    const QList<Event> asTold{event};
    const QList<Event> translated = speaksLegacyTable ? LegacyTable::Translate(*this, audience, event) : asTold;
    for (const Attendee& attendee : std::as_const(attendees)) {
        if (!attendee.isListening || !audience.Includes(attendee.tag))
            continue;
        Peer* peer = server.PeerOf(attendee.tag);
        if (!peer)
            continue;
        for (const Event& each : attendee.kind == Attendee::Kind::Player ? translated : asTold)
            peer->Send(u"GameMapsCtr"_s,
                       QJsonArray::fromStringList(each.isPersonal ? SealedFor(*peer, each) : Sealed(each)));
    }
}

QStringList Game::SealedFor(const Peer& peer, const Event& event) const
{
    QStringList sealed{m_cipher.Encrypt(event.texts.value(0), Utility::Sm::GameRoom)};
    for (const QString& text : event.texts.mid(1))
        sealed.append(peer.Personal(text));
    return sealed;
}

QStringList Game::Sealed(const Event& event) const
{
    QStringList sealed;
    for (const QString& text : event.texts)
        sealed.append(m_cipher.Encrypt(text, Utility::Sm::GameRoom));
    return sealed;
}

Clock::Duration Game::Between(Clock::Duration shortest, Clock::Duration longest)
{
    // A draw of 3000 becomes 1500 at pace 2 and 6000 at pace 0.5; pace must not be 0.
    return Clock::Duration(qRound(random.Between(int(shortest.count()), int(longest.count())) / pace));
}

Clock::Duration Game::Paced(Clock::Duration length) const
{
    return pace > 1 ? Clock::Duration(qRound(double(length.count()) / pace)) : length;
}

Clock::Duration Game::ChoiceTime(Clock::Duration length, const Players& choosers) const
{
    // An empty list counts as bots, so its turn is shortened too above pace 1; null entries are
    // passed over.
    const bool isPersons =
        std::ranges::any_of(choosers, [](const Player* chooser) { return chooser && !chooser->isBot; });
    return isPersons ? length : Paced(length);
}

} // namespace Standin
