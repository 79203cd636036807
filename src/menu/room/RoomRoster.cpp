/*
 * Keeps the room's members and deals them out to a fixed row of seats, players first and referees
 * after. m_members holds the data and m_arrivals the order of coming, and both must hold the same
 * tags. A change to either ends in Publish, which works out the places anew and gives each seat
 * its look. The counter is set separately and does not follow the member list.
 */
#include "menu/room/RoomRoster.h"

#include "core/Literals.h"
#include "session/PlayerInfo.h"
#include "ui/Services.h"
#include "voice/VoiceManager.h"

RoomRoster::RoomRoster(Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
    // The seats are made once, as children of the roster; Publish alters what they show, not how
    // many there are.
    while (m_seats.size() < kPlayerSeats + kRefereeSeats)
        m_seats.append(new RoomSeat(this));
    connect(&services.voice, &VoiceManager::speakingChanged, this, &RoomRoster::Publish);
}

void RoomRoster::Reset(const QString& creatorTag)
{
    m_members.clear();
    m_arrivals.clear();
    m_creatorTag = creatorTag;
    Publish();
}

bool RoomRoster::Add(const RoomMember& member)
{
    if (member.tag.isEmpty() || m_members.contains(member.tag))
        return false;
    m_members.insert(member.tag, member);
    m_arrivals.append(member.tag);
    Publish();
    return true;
}

bool RoomRoster::Remove(const QString& tag)
{
    // Asked before the removal, after which the tag would have no place.
    const bool wasSeated = Places().contains(tag);
    if (!m_members.remove(tag))
        return false;
    m_arrivals.removeOne(tag);
    Publish();
    return wasSeated;
}

void RoomRoster::SetReady(const QString& tag, bool isReady)
{
    if (!m_members.contains(tag))
        return;
    m_members[tag].isReady = isReady;
    Publish();
}

bool RoomRoster::SetReferee(const QString& tag, bool isReferee)
{
    const RoomMember* member = Find(tag);
    const qsizetype seats = isReferee ? kRefereeSeats : kPlayerSeats;
    // Refused are an unknown tag, a side he is already on, a member without a place, and a full
    // side.
    if (!member || member->isReferee == isReferee || !Places().contains(tag) || SideCount(isReferee) >= seats)
        return false;
    m_members[tag].isReferee = isReferee;
    // As a referee who is there when one comes in shows it, whatever he was as a player.
    m_members[tag].isReady = m_members[tag].isReady || isReferee;
    // The changed member queues last on his new side, though a host who becomes a player again
    // still comes first.
    m_arrivals.removeOne(tag);
    m_arrivals.append(tag);
    Publish();
    return true;
}

void RoomRoster::SetCreator(const QString& tag)
{
    m_creatorTag = tag;
    Publish();
}

void RoomRoster::SetCounter(int count, int capacity)
{
    m_count = std::max(0, count);
    m_capacity = capacity;
    emit counterChanged();
}

QString RoomRoster::Counter() const
{
    return u"%1/%2"_s.arg(m_count).arg(m_capacity);
}

const RoomMember* RoomRoster::Find(const QString& tag) const
{
    const auto found = m_members.constFind(tag);
    return found == m_members.cend() ? nullptr : &*found;
}

QString RoomRoster::HostTag() const
{
    // A room without a creator puts the player himself first.
    return m_creatorTag.isEmpty() ? m_services.player.u().Tag : m_creatorTag;
}

QStringList RoomRoster::Places() const
{
    const QString host = HostTag();
    const RoomMember* hostMember = Find(host);
    QStringList players;
    if (hostMember && !hostMember->isReferee)
        players.append(host);
    QStringList referees;
    for (const QString& tag : m_arrivals) {
        if (m_members[tag].isReferee)
            referees.append(tag);
        else if (tag != host)
            players.append(tag);
    }
    // Pads with empty tags up to the seat count, or cuts off the latest arrivals beyond it, so
    // that an index into the result is a seat's index. If B and C came before the host A, the
    // order is A, B, C, then empty places.
    players.resize(kPlayerSeats);
    referees.resize(kRefereeSeats);
    return players + referees;
}

qsizetype RoomRoster::SideCount(bool isReferee) const
{
    return std::ranges::count(m_members, isReferee, &RoomMember::isReferee);
}

void RoomRoster::Publish()
{
    const bool isLobby = !m_creatorTag.isEmpty();
    const QStringList places = Places();
    for (qsizetype seat = 0; seat < m_seats.size(); ++seat) {
        const QString& tag = places[seat];
        m_seats[seat]->Show(tag.isEmpty() ? RoomSeat::Look()
                                          : RoomSeat::Look{.member = m_members[tag],
                                                           .isOwn = tag == m_services.player.u().Tag,
                                                           .isLeader = tag == m_creatorTag,
                                                           .isSpeaking = isLobby && m_services.voice.IsSpeaking(tag)});
    }
    emit membersChanged();
}
