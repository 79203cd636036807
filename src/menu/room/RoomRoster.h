#pragma once

#include "menu/room/RoomSeat.h"

#include <QQmlListProperty>

struct Services;

/// Who is in the room, keyed by tag, and where each one stands.
///
/// The seats follow from the members alone, so that every client of a lobby draws them alike: the host first (the
/// player himself in a ranked room, the creator in a lobby) when he plays, then the other players in the order in which
/// they came, as the server lists them; a leaver's place closes up, and one who changes sides goes to the end of the
/// other side. A member for whom no seat is left is counted but not shown.
class RoomRoster : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    /// The players' seats, then the referees'.
    Q_PROPERTY(QQmlListProperty<RoomSeat> seats READ Seats CONSTANT)
    Q_PROPERTY(int capacity READ Capacity NOTIFY counterChanged)
    Q_PROPERTY(QString counter READ Counter NOTIFY counterChanged)

public:
    static constexpr int kPlayerSeats = 12;
    static constexpr int kRefereeSeats = 2;

    RoomRoster(Services& services, QObject* parent);

    /// Empties the room. Without a creator it is a ranked one.
    void Reset(const QString& creatorTag = {});
    /// False, and nothing changes, for someone who is in already.
    bool Add(const RoomMember& member);
    /// Whether a seat was freed.
    bool Remove(const QString& tag);
    void SetReady(const QString& tag, bool isReady);
    /// Moves a member to a referee's seat or back. False, and nothing changes, when there is none to move to.
    bool SetReferee(const QString& tag, bool isReferee);
    /// A new creator who plays takes the first seat.
    void SetCreator(const QString& tag);

    /// The counter is the server's word, kept apart from the members, who may be more or fewer.
    void SetCounter(int count, int capacity);
    void CountBy(int step) { SetCounter(m_count + step, m_capacity); }
    int Count() const { return m_count; }
    int Capacity() const { return m_capacity; }
    /// "7/12".
    QString Counter() const;

    /// Null for a stranger.
    const RoomMember* Find(const QString& tag) const;
    const QString& CreatorTag() const { return m_creatorTag; }
    const RoomSeat& Seat(int index) const { return *m_seats[index]; }
    QQmlListProperty<RoomSeat> Seats() { return {this, &m_seats}; }

signals:
    void counterChanged();
    void membersChanged();

private:
    QString HostTag() const;
    /// The tag on each seat; empty for a free one.
    QStringList Places() const;
    qsizetype SideCount(bool isReferee) const;
    void Publish();

    Services& m_services;
    QHash<QString, RoomMember> m_members;
    /// In the order of arrival; a change of side counts as a new arrival.
    QStringList m_arrivals;
    QList<RoomSeat*> m_seats;
    QString m_creatorTag;
    int m_count = 0;
    int m_capacity = 0;
};
