#include "table/seats/SeatLayout.h"

#include <array>

QList<SeatPlace> MakeSeatLayout(int seatCount)
{
    const int side = seatCount / 3;
    const std::array sofaSizes{side, seatCount - 2 * side, side};

    QList<SeatPlace> places;
    for (int group = 0; group < int(sofaSizes.size()); ++group) {
        for (int number = 0; number < sofaSizes[group]; ++number)
            places.append({group, number, sofaSizes[group], places.size() < seatCount / 2});
    }
    return places;
}

int PlaceOfSeat(int number, int seatCount)
{
    if (number < 1 || number > seatCount)
        return -1;
    return kSeatsRunRightToLeft ? seatCount - number : number - 1;
}

AimPose ChooseAim(const SeatPlace& shooter, const SeatPlace& target)
{
    const int sofasApart = std::abs(shooter.sofaGroup - target.sofaGroup);
    if (sofasApart == 0)
        return {90, shooter.sofaNumber >= target.sofaNumber};
    return {sofasApart == 1 ? 45 : 0, shooter.sofaGroup > target.sofaGroup};
}
