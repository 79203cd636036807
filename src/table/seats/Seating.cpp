#include "table/seats/Seating.h"

namespace {

constexpr int kRefereePlaces = 2;

template <typename T, typename Predicate>
T* FirstWhere(const QList<T*>& items, Predicate matches)
{
    const auto found = std::ranges::find_if(items, matches);
    return found == items.end() ? nullptr : *found;
}

} // namespace

Seating::Seating(Clock& clock)
    : m_clock(clock)
{
    for (int number = 1; number <= kRefereePlaces; ++number)
        m_refereePlaces.append(new RefereeSeatCtr(number, clock, this));
}

void Seating::SeatPlayers(int seatCount, const QList<Classes::GamePlayerData>& listed, const QString& selfTag,
                          SeatOrder order)
{
    QList<Classes::GamePlayerData> players = listed;
    int turn = 0;
    if (order == SeatOrder::SelfFirst) {
        // By index, so that two players of one name still get two numbers.
        for (int index = 0; index < players.size(); ++index)
            players[index].Position = index + 1;
        const auto self = std::ranges::find(players, selfTag, &Classes::GamePlayerData::Tag);
        turn = self == players.end() ? 0 : int(self - players.begin());
    }
    if (!m_seats.isEmpty()) {
        Refresh(players);
        return;
    }

    for (const SeatPlace& place : MakeSeatLayout(seatCount)) {
        auto* seat = new ClassicSeatCtr(place, m_clock, this);
        connect(seat, &ClassicSeatCtr::challengeAccepted, this, &Seating::challengeAccepted);
        connect(seat, &ClassicSeatCtr::profileRequested, this, &Seating::profileRequested);
        m_seats.append(seat);
    }
    const int count = SeatCount();
    QSet<QString> seated;
    QList<const Classes::GamePlayerData*> homeless;
    for (const Classes::GamePlayerData& record : players) {
        if (seated.contains(record.Tag))
            continue;
        seated.insert(record.Tag);
        const int number =
            turn > 0 && record.Position >= 1 ? (record.Position - 1 - turn + count) % count + 1 : record.Position;
        if (const int place = PlaceOfSeat(number, count); place >= 0 && !m_seats[place]->Player())
            m_seats[place]->Occupy(record, record.Tag == selfTag);
        else
            homeless.append(&record);
    }
    for (int number = 1; number <= count && !homeless.isEmpty(); ++number) {
        if (ClassicSeatCtr* seat = m_seats[PlaceOfSeat(number, count)]; !seat->Player()) {
            const Classes::GamePlayerData* record = homeless.takeFirst();
            seat->Occupy(*record, record->Tag == selfTag);
        }
    }
    for (int number = 1; number <= count; ++number) {
        if (ClassicPlayerCtr* player = m_seats[PlaceOfSeat(number, count)]->Player())
            m_players.append(player);
    }
    if (turn > 0)
        std::ranges::stable_sort(m_players, {}, &ClassicPlayerCtr::Position);
    emit seatsChanged();
}

void Seating::Refresh(const QList<Classes::GamePlayerData>& players)
{
    for (const Classes::GamePlayerData& fresh : players) {
        ClassicPlayerCtr* player = Find(fresh.Tag);
        if (!player)
            continue;
        player->Edit([&fresh](Classes::GamePlayerData& record) {
            record.Uname = fresh.Uname;
            record.Champion = fresh.Champion;
            record.Position = fresh.Position;
            record.IsAlive = fresh.IsAlive;
            record.IsConnect = fresh.IsConnect;
            record.IsTalking = fresh.IsTalking;
        });
    }
}

RefereeSeatCtr* Seating::SeatReferee(const Classes::RefereePlayerData& referee)
{
    RefereeSeatCtr* place = FirstWhere(
        m_refereePlaces, [&referee](const RefereeSeatCtr* seat) { return seat->RefereeNumber() == referee.Position; });
    if (referee.IsGhost || !place)
        return nullptr;

    if (RefereeSeatCtr* previous = FindReferee(referee.UserTag); previous && previous != place)
        previous->Vacate();
    place->Occupy(referee);
    return place;
}

ClassicPlayerCtr* Seating::Find(const QString& tag) const
{
    return FirstWhere(m_players, [&tag](const ClassicPlayerCtr* player) { return player->Tag() == tag; });
}

ClassicPlayerCtr* Seating::AtPosition(int position) const
{
    return FirstWhere(m_players, [position](const ClassicPlayerCtr* player) { return player->Position() == position; });
}

ClassicPlayerCtr* Seating::Self() const
{
    return FirstWhere(m_players, &ClassicPlayerCtr::IsSelf);
}

RefereeSeatCtr* Seating::FindReferee(const QString& tag) const
{
    return FirstWhere(m_refereePlaces, [&tag](const RefereeSeatCtr* place) {
        return place->IsOccupied() && place->PlayerData().UserTag == tag;
    });
}

bool Seating::SelfAlive() const
{
    const ClassicPlayerCtr* self = Self();
    return self && self->IsAlive();
}

int Seating::SelfPosition() const
{
    const ClassicPlayerCtr* self = Self();
    return self ? self->Position() : 0;
}

void Seating::OnPlayerSpeechDetected(const QString& tag, bool isSpeaking)
{
    if (const ClassicPlayerCtr* player = Find(tag))
        player->Seat().SetSpeaking(isSpeaking);
    else if (RefereeSeatCtr* place = FindReferee(tag))
        place->SetSpeaking(isSpeaking);
}
