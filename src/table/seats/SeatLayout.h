#pragma once

#include <QList>

/// A place on one of the three sofas. Seen from the camera, group 0 is the left sofa, 1 the far one
/// and 2 the right one; places are numbered clockwise, from near left to near right.
struct SeatPlace
{
    int sofaGroup = 0;
    int sofaNumber = 0;
    int sofaSize = 0;
    bool leftSide = false;
};

/// Spreads any number of seats evenly, the two side sofas alike.
QList<SeatPlace> MakeSeatLayout(int seatCount);

/// Seat numbers run as the game reads, from the right: seat 1 is the near right place and the count goes on
/// anticlockwise. Every row of seats that a screen draws (pickers, lists) runs the same way.
inline constexpr bool kSeatsRunRightToLeft = true;

/// The place, counted as MakeSeatLayout counts them, of seat `number` (from 1); -1 when the table has no such seat.
int PlaceOfSeat(int number, int seatCount);

/// How a shooter holds the gun.
struct AimPose
{
    /// Degrees away from straight ahead, towards the side of the gun hand: 0, 45 or 90.
    int angle = 0;
    bool rightHand = true;

    bool operator==(const AimPose&) const = default;
};

AimPose ChooseAim(const SeatPlace& shooter, const SeatPlace& target);
