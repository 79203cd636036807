#pragma once

#include "support/TableFixture.h"
#include "table/panels/SeatPicker.h"

#include <gmock/gmock.h>

/// A table at which phases are played. An announcer's clip lasts one second.
class PhaseFixture : public TableFixture
{
protected:
    using Pose = ClassicPlayerCtr::Pose;

    SeatPicker& Picker(const char* name) const { return *Table().panels.Find<SeatPicker>(QString::fromLatin1(name)); }

    QStringList Tags(std::initializer_list<int> seats) const
    {
        QStringList tags;
        for (const int seat : seats)
            tags.append(Tag(seat));
        return tags;
    }

    QList<int> SeatsThat(bool (ClassicSeatCtr::*holds)() const) const
    {
        QList<int> seats;
        for (const ClassicPlayerCtr* seated : Table().seating.AllPlayers()) {
            if ((seated->Seat().*holds)())
                seats.append(seated->Position());
        }
        return seats;
    }
    QList<int> LitSeats() const { return SeatsThat(&ClassicSeatCtr::IsLit); }

    /// The clips since the last call, without "Announcer/" and joined by spaces.
    QString Spoken() { return std::exchange(clips, {}).join(u' ').remove(u"Announcer/"_s); }
};
