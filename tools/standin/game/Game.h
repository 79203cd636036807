#pragma once

#include "core/Clock.h"
#include "core/Random.h"
#include "standin/game/Event.h"
#include "standin/game/GameOrder.h"
#include "standin/game/Listening.h"
#include "standin/game/Scenario.h"

#include <QSet>

#include <deque>
#include <memory>

namespace Standin {

class Server;
class Turn;

/// The table's state, numbered as one who joins a running game is told it: but see Scenario::stateNumbers.
enum class GameState {
    SceneSetup = 3,
    DivisionOfRoles = 4,
    IntroductionNight = 5,
    Talking = 7,
    FirstVoting = 10,
    Defence = 12,
    SecondVotingInDay = 13,
    HalfDaySleep = 14,
    LastCard = 20,
    Night = 27,
    Morning = 29,
    Chaos = 31,
    EndGame = 35
};

/// A person with a client at the table, or on the way to it.
struct Attendee
{
    enum class Kind { Player, Spectator, Referee };

    QString tag;
    Kind kind = Kind::Player;
    /// Has been sent the table on the present connection, and so follows its events.
    bool isListening = false;
    /// A player whose table is built.
    bool isReady = false;
    /// Filled in for a referee, once the table has been told of him.
    std::optional<Classes::RefereePlayerData> referee;
    bool isGhost = false;
};

/// One table: its state, and the way to the people at it. The phases are functions over it.
class Game : public QObject
{
    Q_OBJECT

public:
    /// A last-move card that works in the next day's first vote.
    struct DayCard
    {
        QString name;
        Player* target = nullptr;
    };

    /// `wanted.players` names an account for every seat.
    Game(Server& host, const Scenario& played, GameOrder wanted, QString gameId, quint32 seed);
    ~Game() override;

    Server& server;
    Clock& clock;
    Random random;
    const Scenario& scenario;
    const GameOrder order;
    const QString id;
    const KeyPair keys = KeyPair::Fresh();
    const QDateTime startTime;

    /// How fast the bots think and talk; below 1, time limits grow too, and above 1 the stand-in's own turns shrink.
    /// Announcements take what the client needs.
    double pace = 1;
    /// The players' clients are the earlier all-in-one table, whose events Tell rewrites.
    bool speaksLegacyTable = false;

    Players players;
    QList<Attendee> attendees;
    GameState state = GameState::SceneSetup;
    int day = 1;
    /// The running timed step, which takes the players' actions.
    Turn* turn = nullptr;
    /// Who has the floor in a talk, challenge or defence.
    Player* speaker = nullptr;

    QList<Classes::LastCards> deck;
    std::optional<DayCard> dayCard;
    /// The roles that the last inquiry showed to be out of the game.
    QList<Classes::Roles> revealedRoles;
    /// How many of each side had left when the table last asked.
    Classes::SideDeathReport deathReport;
    /// Set when something other than the head count decides the game.
    QString declaredWinner;
    /// Who hears whom in the game's voice channel. A scenario with rules of its own puts them here first.
    std::unique_ptr<ListeningPolicy> listening = std::make_unique<DayAndNightListening>();

    Classes::GameReferee supervision;
    int pausesToday = 0;
    /// What the referees read while it is night; empty by day.
    QStringList nightReport;
    /// Reporter's and reported player's tags.
    QSet<std::pair<QString, QString>> complaints;

    /// Shuffles the roles; the first person at the table gets `humanRole`, if there is such a role.
    void DealRoles(const QString& humanRole);
    void Run(Task<> flow) { m_flow.Start(std::move(flow)); }

    Players Alive() const { return Where(players, &Player::IsAlive); }
    Players LivingMafia() const { return Where(Alive(), &Player::IsMafia); }
    Classes::Roles RoleOf(const Player& player) const;
    /// kMafia or kCitizen; empty while the game is open.
    QString Winner() const;
    bool IsNight() const;
    void SetAlive(Player& player, bool isAlive);

    Attendee* FindAttendee(const QString& tag);
    QStringList TagsOf(Attendee::Kind kind) const;
    /// The players' records, with the roles only when `showsRoles`.
    static QList<Classes::GamePlayerData> Records(const Players& listed, bool showsRoles);

    void Tell(const Event& event) { Tell(Audience(), event); }
    void Tell(const Audience& audience, const Event& event);
    void TellReferees(const Event& event) { Tell({TagsOf(Attendee::Kind::Referee), false}, event); }
    /// The event's texts, each enciphered: the form of a payload item that is a list of secrets.
    QStringList Sealed(const Event& event) const;
    /// As sealed for `peer` alone: the name under the game's key, the items under his own.
    QStringList SealedFor(const Peer& peer, const Event& event) const;

    /// Leaves the clients time to play out what they were told.
    Task<bool> Wait(Clock::Duration duration) { return clock.Wait(duration); }
    /// A span of time between the two, for a bot to think.
    Clock::Duration Between(Clock::Duration shortest, Clock::Duration longest);
    /// The length of a turn whose length is the stand-in's own choice: shorter above pace 1. The clients read it off
    /// the turn, so they keep up.
    Clock::Duration Paced(Clock::Duration length) const;
    /// The same for a turn in which `choosers` choose: a person keeps the whole of his choice's time at every pace,
    /// however the bots hurry.
    Clock::Duration ChoiceTime(Clock::Duration length, const Players& choosers) const;

signals:
    /// Somebody has died, come back, come to watch or gone.
    void changed();
    /// An event is about to go out: whatever follows the game's state must agree with it before the clients hear.
    void telling();

private:
    std::deque<Player> m_seats;
    KeySets m_cipher;
    Scope m_flow;
};

} // namespace Standin
