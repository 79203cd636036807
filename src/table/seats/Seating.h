#pragma once

#include "table/TableProfile.h"
#include "table/seats/ClassicSeatCtr.h"
#include "table/seats/RefereeSeatCtr.h"

#include <QQmlListProperty>

/// The seats and the referees' places, and who is on them. Players are seated once, so a pointer to
/// one stays valid for as long as the table lives.
class Seating : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    /// Clockwise from near left, as the room places them; empty until the table is set up.
    Q_PROPERTY(QQmlListProperty<ClassicSeatCtr> seats READ SeatList NOTIFY seatsChanged)
    Q_PROPERTY(int seatCount READ SeatCount NOTIFY seatsChanged)
    Q_PROPERTY(QQmlListProperty<RefereeSeatCtr> refereePlaces READ RefereeList CONSTANT)

public:
    explicit Seating(Clock& clock);

    /// Seats each player at the place of his seat number, so that every client sees one player in one place. One
    /// whose number is taken or off the table gets the first free seat, in list order; those for whom none is left are
    /// left out. Called again, it only refreshes the records.
    ///
    /// With SelfFirst the client numbers the players, 1 and up in the server's order, and turns the table so that
    /// the local player sits where seat 1 would.
    void SeatPlayers(int seatCount, const QList<Classes::GamePlayerData>& players, const QString& selfTag,
                     SeatOrder order = SeatOrder::ByNumber);
    /// Takes over all that can change during a game; sides and roles stay.
    void Refresh(const QList<Classes::GamePlayerData>& players);
    /// Null for a ghost, and for a referee whose place does not exist.
    RefereeSeatCtr* SeatReferee(const Classes::RefereePlayerData& referee);

    int SeatCount() const { return int(m_seats.size()); }
    const QList<ClassicSeatCtr*>& Seats() const { return m_seats; }
    Q_INVOKABLE int IndexOf(ClassicSeatCtr* seat) const { return int(m_seats.indexOf(seat)); }
    /// By seat number.
    const QList<ClassicPlayerCtr*>& AllPlayers() const { return m_players; }
    const QList<RefereeSeatCtr*>& RefereePlaces() const { return m_refereePlaces; }

    // Each is null when there is nobody of the kind.
    ClassicPlayerCtr* Find(const QString& tag) const;
    ClassicPlayerCtr* AtPosition(int position) const;
    ClassicPlayerCtr* Self() const;
    RefereeSeatCtr* FindReferee(const QString& tag) const;

    /// False for spectators and referees too.
    bool SelfAlive() const;
    /// 0 when the local user has no seat.
    int SelfPosition() const;

    void OnPlayerSpeechDetected(const QString& tag, bool isSpeaking);

signals:
    void seatsChanged();
    void challengeAccepted(const QString& challengerTag);
    /// A name plate was tapped.
    void profileRequested(const QString& tag);

private:
    QQmlListProperty<ClassicSeatCtr> SeatList() { return {this, &m_seats}; }
    QQmlListProperty<RefereeSeatCtr> RefereeList() { return {this, &m_refereePlaces}; }

    Clock& m_clock;
    QList<ClassicSeatCtr*> m_seats;
    QList<ClassicPlayerCtr*> m_players;
    QList<RefereeSeatCtr*> m_refereePlaces;
};
