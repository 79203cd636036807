#include "menu/room/RoomRoster.h"

#include "core/Literals.h"
#include "session/PlayerInfo.h"
#include "ui/Services.h"
#include "voice/VoiceManager.h"

namespace {

constexpr int kNoSeat = -1;

} // namespace

RoomRoster::RoomRoster(Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_places(kPlayerSeats + kRefereeSeats)
{
    while (m_seats.size() < m_places.size())
        m_seats.append(new RoomSeat(this));
    connect(&services.voice, &VoiceManager::speakingChanged, this, &RoomRoster::Publish);
}

void RoomRoster::Reset(const QString& creatorTag)
{
    m_members.clear();
    m_places.fill({});
    m_creatorTag = creatorTag;
    Publish();
}

bool RoomRoster::Add(const RoomMember& member)
{
    if (member.tag.isEmpty() || m_members.contains(member.tag))
        return false;
    m_members.insert(member.tag, member);
    TakeSeat(member.tag);
    Publish();
    return true;
}

bool RoomRoster::Remove(const QString& tag)
{
    if (!m_members.remove(tag))
        return false;
    const qsizetype seat = m_places.indexOf(tag);
    if (seat != kNoSeat)
        m_places[seat].clear();
    Publish();
    return seat != kNoSeat;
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
    const qsizetype from = m_places.indexOf(tag);
    if (!member || member->isReferee == isReferee || from == kNoSeat || FreeSeat(isReferee) == kNoSeat)
        return false;
    m_members[tag].isReferee = isReferee;
    m_places[from].clear();
    TakeSeat(tag);
    Publish();
    return true;
}

void RoomRoster::SetCreator(const QString& tag)
{
    m_creatorTag = tag;
    const qsizetype seat = Find(tag) ? m_places.indexOf(tag) : kNoSeat;
    if (seat != kNoSeat && seat < kPlayerSeats)
        m_places.swapItemsAt(0, seat);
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
    return m_creatorTag.isEmpty() ? m_services.player.u().Tag : m_creatorTag;
}

int RoomRoster::FreeSeat(bool isReferee) const
{
    const RoomMember* host = Find(HostTag());
    const int firstForPlayers = host && host->isReferee ? 0 : 1;
    const int end = isReferee ? kPlayerSeats + kRefereeSeats : kPlayerSeats;
    for (int seat = isReferee ? kPlayerSeats : firstForPlayers; seat < end; ++seat) {
        if (m_places[seat].isEmpty())
            return seat;
    }
    return kNoSeat;
}

void RoomRoster::TakeSeat(const QString& tag)
{
    const bool isReferee = m_members[tag].isReferee;
    // The host takes the first seat, and whoever had it takes the next free one.
    const QString unseated = tag == HostTag() && !isReferee ? std::exchange(m_places[0], tag) : tag;
    const int seat = FreeSeat(isReferee);
    if (seat != kNoSeat)
        m_places[seat] = unseated;
}

void RoomRoster::Publish()
{
    const bool isLobby = !m_creatorTag.isEmpty();
    for (qsizetype seat = 0; seat < m_seats.size(); ++seat) {
        const QString& tag = m_places[seat];
        m_seats[seat]->Show(tag.isEmpty() ? RoomSeat::Look()
                                          : RoomSeat::Look{.member = m_members[tag],
                                                           .isOwn = tag == m_services.player.u().Tag,
                                                           .isLeader = tag == m_creatorTag,
                                                           .isSpeaking = isLobby && m_services.voice.IsSpeaking(tag)});
    }
    emit membersChanged();
}
