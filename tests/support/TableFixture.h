#pragma once

#include "support/ClientFixture.h"
#include "support/TableEvents.h"
#include "table/TableContext.h"

/// A client at a table, with the test as its server.
///
///     SitAt(5);                                   // the detective: see SampleGame
///     Event("ChallengeTurn", Tag(5), Turn(30s), false);
///     EXPECT_TRUE(voice.IsMicOpen());
///     Press(ButtonName::kSkip);
///     EXPECT_THAT(Actions(), ElementsAre("SkipMyTalkTurn"));
class TableFixture : public ClientFixture
{
protected:
    TableFixture();
    ~TableFixture() override;

    /// Joins `game` on this seat, waits until the role card has gone, and forgets what was sent and played.
    void SitAt(int seat);
    /// The same for a spectator and for the referee of place 1.
    void Watch();
    void Officiate();

    /// Signs in, if need be, and loads an empty table. Voice is signed in, and in the game's channel.
    void LoadTable(JoinKind kind);
    /// The set-up event of `game` for this kind of join; a scenario with other payloads overrides it.
    virtual PlainEvent JoinEvent(JoinKind kind) const;

    void Event(const PlainEvent& event);
    template <typename... Items>
    void Event(const char* name, const Items&... items)
    {
        Event(PlainEvent(name, items...));
    }
    /// A turn that starts now.
    Classes::TurnTimeData Turn(std::chrono::milliseconds length) const;

    TableContext& Table() const;
    QString Tag(int seat) const { return game.Seat(seat).Tag; }
    ClassicPlayerCtr& Player(int seat) const;
    ClassicSeatCtr& Seat(int seat) const { return Player(seat).Seat(); }
    /// From whichever group has it.
    TableButton& Button(const QString& name) const;
    /// A tap as soon as the button takes one.
    void Press(const QString& name);
    /// The names of the turn's buttons that are shown.
    QStringList ShownWorkerButtons() const;

    /// The table actions sent, oldest first: "QuitGame", or with parameters "AcceptChallenge(P3)", "Guess(4,Mayor)".
    QStringList Actions() const;
    /// The whole board: "title / detail", or the title alone.
    QString BoardText() const;
    /// Forgets requests, clips and sounds.
    void Forget();

    Enums::GameScenarioEnum scenario = Enums::GameScenarioEnum::Classic;
    /// Change it before joining.
    SampleGame game;
    /// The announcer's keys and the sound effects that were started, oldest first.
    QStringList clips;
    QStringList sounds;

    /// Seats the table for that kind of join, before any deal.
    void Join(JoinKind kind);

private:
    QObject m_listener;
};
