/*
 * Models the table, the seats and referees' places round it, the lamps above it, and the shadows
 * and glows that belong to them. Each Add function appends to the mesh it is given; small helpers
 * build a piece round its own origin, and nested Placed calls move it into the room. Solid pieces
 * and their glows are built by separate calls, so they meet only because both read the same
 * position constants. Heights are mostly taken from kTop, the table's surface.
 */
#include "table/view/room/RoomLayout.h"
#include "table/view/room/RoomParts.h"

#include <QVector2D>

#include <cmath>

using namespace RoomParts;

namespace {

constexpr float kTop = RoomLayout::kTableHeight;
// Turns a shape that faces +z to face up, with its own up direction pointing to the far side of
// the room.
constexpr QVector3D kLyingFlat{-90, 0, 0};
constexpr QVector3D kPendant{2.02F, 3.2F, -0.3F};
constexpr QVector3D kCandelabra{1.45F, kTop, 0.15F};
// Positions from the candelabra's base, shared by the candles and their flames. A candle starts
// 0.17 below its wick point and is 0.16 tall, so it ends 1 cm under that point.
constexpr std::array<QVector2D, 3> kWicks{{{-0.12F, 0.35F}, {0, 0.41F}, {0.12F, 0.35F}}};
constexpr Paint kFelt{0x165A40};
constexpr Paint kInlay{0xB99A50, 0.2F};
constexpr Paint kIvory{0xEFE6D2};

/// A ring that follows the table's outline between two (margin, height) points, the outer one first.
void Moulding(MeshBuilder& mesh, QVector2D outer, QVector2D inner, const Paint& paint)
{
    const auto ring = [&](float u, float v) {
        // Margin and height are blended together: equal heights give a flat band, equal margins an
        // upright one.
        const QVector2D at = outer + (inner - outer) * v;
        return RoomLayout::Outline(-u * kTurn, at.x()) + QVector3D(0, at.y(), 0);
    };
    mesh.Surface(64, 1, ring, paint);
}

void Emblem(MeshBuilder& mesh)
{
    for (const QVector2D ring : {QVector2D(0.8F, 0.775F), QVector2D(0.745F, 0.737F), QVector2D(0.2F, 0.185F)})
        mesh.Lathe({}, {{ring.x(), 0}, {ring.y(), 0}}, kInlay, 48);
    for (int ray = 0; ray < 16; ++ray) {
        // Gives 4 long rays, 4 middle ones halfway between them, and 8 short ones.
        const float length = ray % 4 == 0 ? 0.7F : ray % 2 == 0 ? 0.56F : 0.42F;
        const auto spike = [&](float u, float v) {
            // The width grows from nothing to 0.085 at v = 0.5 and shrinks to nothing again, which
            // needs the two rows passed to Surface. Length goes with v squared, so the widest
            // point sits a quarter of the way out: for a 0.7 ray at 0.34 from the centre.
            return QVector3D((u - 0.5F) * 0.085F * (v < 0.5F ? 2 * v : 2 - 2 * v), 0,
                             -0.22F - (length - 0.22F) * v * v);
        };
        mesh.Placed({}, {0, 22.5F * float(ray), 0}, [&] { mesh.Surface(1, 2, spike, kInlay.Times(0.85F)); });
    }
    // Four sides turn the disc into a square.
    mesh.Lathe({}, {{0.13F, 0}, {0, 0}}, kVelvet, 4);
}

void Candelabra(MeshBuilder& mesh)
{
    mesh.Lathe({}, {{0.085F, 0}, {0.07F, 0.02F}, {0.014F, 0.05F}, {0.024F, 0.12F}, {0.012F, 0.24F}}, kBrass);
    mesh.Tube({{{-0.12F, 0.2F, 0}, 0.01F},
               {{-0.08F, 0.13F, 0}, 0.01F},
               {{0.08F, 0.13F, 0}, 0.01F},
               {{0.12F, 0.2F, 0}, 0.01F}},
              kBrass, 4);
    for (const QVector2D wick : kWicks) {
        const QVector3D base(wick.x(), wick.y() - 0.17F, 0);
        mesh.Lathe(base, {{0.01F, 0}, {0.034F, 0.025F}, {0, 0.025F}}, kBrass, 6);
        mesh.Lathe(base, {{0.017F, 0.025F}, {0.017F, 0.16F}, {0, 0.16F}}, {kIvory.colour, 0, 0.45F}, 6);
    }
}

void Chips(MeshBuilder& mesh, QVector3D at, int height, QRgb colour)
{
    for (int chip = 0; chip < height; ++chip) {
        // Shifts the chips sideways by 0, 4 and 8 mm in turn, so that the pile looks stacked by
        // hand but is the same on every build.
        const QVector3D base = at + QVector3D(0.004F * float(chip * 7 % 3), 0.02F * float(chip), 0);
        mesh.Lathe(base, {{0.05F, 0}, {0.05F, 0.02F}}, Paint{colour}.Times(chip % 2 == 0 ? 1 : 1.4F), 7);
    }
    // The top is closed by two flat rings, a coloured rim and an ivory middle, that meet at radius
    // 0.03.
    mesh.Lathe(at + QVector3D(0, 0.02F * float(height), 0), {{0.052F, 0}, {0.03F, 0}}, {colour}, 7);
    mesh.Lathe(at + QVector3D(0, 0.02F * float(height), 0), {{0.03F, 0}, {0, 0}}, kIvory, 7);
}

void Card(MeshBuilder& mesh, QVector3D at, float yaw)
{
    mesh.Placed(at, {0, yaw, 0}, [&] {
        mesh.Box({}, {0.15F, 0.004F, 0.21F}, kIvory.Times(0.9F));
        mesh.Placed({0, 0.005F, 0}, kLyingFlat, [&] {
            // The back is 24 mm smaller than the card both ways, which leaves a 12 mm ivory
            // border. Back and lozenge lie at 5 and 8 mm, so no two faces share a plane.
            mesh.Surface(
                1, 1, [](float u, float v) { return QVector3D((u - 0.5F) * 0.126F, (v - 0.5F) * 0.186F, 0); }, kVelvet);
        });
        mesh.Lathe({0, 0.008F, 0}, {{0.04F, 0}, {0, 0}}, kInlay, 4);
    });
}

void ForEachSeat(MeshBuilder& mesh, int count, const std::function<void(int)>& build)
{
    // Inside `build` the seat is the origin and +z points roughly to the table. A count of 0
    // builds nothing.
    for (int index = 0; index < count; ++index)
        mesh.Placed(RoomLayout::SeatPosition(index, count), {0, RoomLayout::SeatYaw(index, count), 0},
                    [&] { build(index); });
}

/// The near half of a cone of light, brightest along its middle and at its top.
void Shaft(MeshBuilder& mesh, QVector2D top, QVector2D bottom, QRgb light)
{
    const auto cone = [&](float u, float v) {
        const QVector2D at = bottom + (top - bottom) * v;
        // Half a turn, from -90 to 90 degrees, covers the side towards +z.
        const float angle = (u - 0.5F) * kPi;
        return QVector3D(at.x() * std::sin(angle), at.y(), at.x() * std::cos(angle));
    };
    mesh.Surface(6, 4, cone, {light}, [](MeshVertex& vertex, float u, float v) {
        // Fades to black at both sides and at the bottom, so the shaft shows no edge. Halfway down
        // its middle a quarter of the light is left.
        vertex.colour *= std::pow(std::sin(u * kPi), 2.0F) * v * v;
        vertex.alpha = 0;
    });
}

} // namespace

void RoomParts::AddTable(MeshBuilder& mesh)
{
    mesh.BothSides([&] { mesh.Placed(kCandelabra, {0, -15, 0}, [&] { Candelabra(mesh); }); });
    // Lifted 4 mm off the felt, because the flat emblem would otherwise lie in the same plane and
    // flicker.
    mesh.Placed({0, kTop + 0.004F, 0}, {}, [&] {
        Emblem(mesh);
        // Fans the cards at 35, 19, 3 and -13 degrees, each 8 mm above the one before so that they
        // overlap without cutting through each other.
        for (int card = 0; card < 4; ++card)
            Card(mesh, {-1.2F + 0.07F * float(card), 0.008F * float(card), 0.82F}, 35 - 16 * float(card));
        Chips(mesh, {1.05F, 0, 0.8F}, 5, 0xA82034);
        Chips(mesh, {1.17F, 0, 0.85F}, 3, 0x22305E);
        Chips(mesh, {1.08F, 0, 0.94F}, 2, 0xB98A2E);
    });
    Moulding(mesh, {-0.8F, kTop + 0.003F}, {-0.818F, kTop + 0.003F}, kInlay);

    // A padded leather rail, a band of mahogany, a brass bead and the felt.
    const auto rail = [](float u, float v) {
        // Sweeps from -108 to 180 degrees, where 0 points outwards and 90 up; the part left open
        // is underneath. The inner edge ends at margin -0.15, below the table top, so the mahogany
        // band that starts at -0.12 runs in under the rail without a gap.
        const float around = (v * 0.8F - 0.3F) * kTurn;
        return RoomLayout::Outline(-u * kTurn, -0.07F + 0.08F * std::cos(around)) +
               QVector3D(0, kTop - 0.025F + 0.05F * std::sin(around), 0);
    };
    mesh.Surface(64, 6, rail, {0x5E1420, 0.22F});
    Moulding(mesh, {-0.12F, kTop}, {-0.3F, kTop}, kMahogany);
    Moulding(mesh, {-0.3F, kTop}, {-0.325F, kTop}, kBrass);
    const auto felt = [](float u, float v) {
        // Squaring v crowds the rows at the rim, where the shading changes fastest: the first of
        // the 8 rows covers under 2 percent of the way in, the last 23 percent.
        return RoomLayout::Outline(-u * kTurn, -0.325F) * (1 - v * v) + QVector3D(0, kTop, 0);
    };
    mesh.Surface(64, 8, felt, kFelt, [](MeshVertex& vertex, float, float v) {
        // Brightness rises from 0.5 at the rim to 1.15 in the middle.
        vertex.colour *= 0.5F + 0.25F * SmoothStep(0, 0.3F, v) + 0.4F * SmoothStep(0.2F, 1, v);
    });
    Moulding(mesh, {-0.05F, kTop - 0.2F}, {-0.05F, kTop - 0.17F}, kBrass);
    Moulding(mesh, {-0.05F, kTop - 0.17F}, {-0.05F, kTop - 0.05F}, kMahogany);
    // The base stands 0.75 inside the outline and is darkened, as it lies in the table's own
    // shade.
    Moulding(mesh, {-0.75F, 0}, {-0.75F, kTop - 0.05F}, kMahogany.Times(0.3F));
}

void RoomParts::AddPlaces(MeshBuilder& mesh, int seatCount)
{
    ForEachSeat(mesh, seatCount, [&](int index) {
        ChampionParts::AddChair(mesh);
        // Angles between -20 and 19 degrees that depend on the index alone: -20, 17, 14 and 11 for
        // the first four seats. A rebuild therefore leaves the cards where they were.
        Card(mesh, {0.14F, kTop + 0.004F, 0.7F}, float(index * 37 % 40 - 20));
        const QVector3D glass(0.29F, kTop, 0.42F);
        const QRgb drink = index % 3 == 1 ? 0x8C1830 : 0xC8781E;
        mesh.Lathe(glass, {{0.034F, 0}, {0.04F, 0.055F}, {0, 0.055F}}, {drink, 0.6F, 0.3F}, 6);
        // The wall goes up the outside and down the inside to 0.055, the level where the drink
        // ends.
        mesh.Lathe(glass, {{0.04F, 0.055F}, {0.043F, 0.095F}, {0.038F, 0.095F}, {0.036F, 0.055F}}, {0x9AA8B0, 0.9F}, 6);
    });
    for (int number = 1; number <= RoomLayout::kRefereePlaces; ++number) {
        const QVector3D dais = RoomLayout::RefereePosition(number);
        mesh.Placed(dais, {0, RoomLayout::RefereeYaw(number), 0}, [&] {
            mesh.Lathe({}, {{0.56F, 0}, {0.52F, 0}}, kBrass, 20);
            // The origin is the top of the dais, so its own height downwards reaches the floor.
            mesh.Lathe({}, {{0.56F, -dais.y()}, {0.56F, 0}}, kMahogany, 20);
            mesh.Lathe({}, {{0.52F, 0}, {0, 0}}, {kVelvet.colour, 0, 0.2F}, 20);
            const Paint lectern{kMahogany.colour, 0.2F, 0.3F};
            mesh.Box({0, 0.43F, 0.34F}, {0.3F, 0.86F, 0.14F}, lectern);
            mesh.Placed({0, 0.89F, 0.33F}, {-14, 0, 0}, [&] {
                mesh.Box({}, {0.5F, 0.04F, 0.26F}, lectern.Times(1.4F));
            });
            // The middle bar is 0.6 tall and the outer two 0.46.
            for (const float x : {-0.07F, 0.0F, 0.07F})
                mesh.Box({x, 0.48F, 0.41F}, {0.016F, 0.6F - 2 * std::abs(x), 0.01F}, kBrass);
        });
    }
}

void RoomParts::AddPlaceShadows(MeshBuilder& mesh, int seatCount)
{
    const auto shadow = [&](QVector3D at, QVector2D radii, float shade) {
        // Raised 2 mm so that the shadow does not fight with the surface it falls on.
        mesh.Placed(at + QVector3D(0, 0.002F, 0), kLyingFlat, [&] { mesh.Halo(radii, 0, shade); });
    };
    ForEachSeat(mesh, seatCount, [&](int) { shadow({0, 0, -0.3F}, {0.62F, 0.62F}, 0.6F); });
    mesh.BothSides([&] { shadow(kCandelabra, {0.2F, 0.17F}, 0.55F); });
    // One shadow serves all three piles of chips; it is centred between their outermost positions
    // and must move with them.
    shadow({1.11F, kTop, 0.87F}, {0.2F, 0.2F}, 0.5F);
}

void RoomParts::AddPendants(MeshBuilder& mesh)
{
    mesh.BothSides([&] {
        const Hull shade({{0, 0.3F, 0.3F}, {0.08F, 0.27F, 0.27F}, {0.17F, 0.17F, 0.17F}, {0.21F, 0.04F, 0.04F}});
        mesh.Placed(kPendant, {}, [&] {
            mesh.Skin(shade, 24, {0xF2B45A, 0, 1}, [](MeshVertex& vertex, float u, float v) {
                // Towards v = 1 red keeps 0.6 of its strength but green 0.25 and blue 0.2, so the
                // shade deepens in hue as it darkens. The cosine adds 12 ribs round it.
                vertex.colour *=
                    QVector3D(1 - 0.4F * v, 1 - 0.75F * v, 1 - 0.8F * v) * (0.88F + 0.12F * std::cos(u * 12 * kTurn));
            });
            mesh.Lathe({}, {{0.304F, -0.02F}, {0.304F, 0.008F}}, kBrass, 24);
            mesh.Lathe({}, {{0.075F, 0.2F}, {0.03F, 0.25F}, {0.008F, 0.27F}, {0.008F, 1.2F}}, kBrass);
            // Hangs 17 beads 12 degrees apart, from -96 to 96, which leaves out the far side of
            // the rim.
            for (int bead = -8; bead <= 8; ++bead) {
                const float angle = float(bead) * kPi / 15;
                mesh.Lathe({0.3F * std::sin(angle), -0.085F, 0.3F * std::cos(angle)},
                           {{0, 0}, {0.011F, 0.02F}, {0.002F, 0.07F}}, {0xFFE2A0, 0, 0.9F}, 3);
            }
        });
    });
}

void RoomParts::AddPendantGlow(MeshBuilder& mesh)
{
    mesh.BothSides([&] {
        mesh.Placed(kPendant + QVector3D(0, 0, -0.001F), {}, [&] {
            Shaft(mesh, {0.29F, 0}, {0.85F, -1.5F}, 0x343434);
        });
        // Tilted by the camera's pitch to face the viewer, and 0.36 forward to clear the shade,
        // whose radius is 0.3.
        mesh.Placed(kPendant + QVector3D(0, 0.15F, 0.36F), {RoomLayout::CameraPitch(), 0, 0}, [&] {
            mesh.Halo({0.62F, 0.46F}, 0x606060);
        });
    });
}

void RoomParts::AddCandleFlames(MeshBuilder& mesh)
{
    mesh.BothSides([&] {
        mesh.Placed(kCandelabra + QVector3D(0, 0.006F, 0), kLyingFlat, [&] { mesh.Halo({0.55F, 0.55F}, 0x4A3410); });
        // Must repeat the position and the -15 degree turn used in AddTable, or the flames leave
        // their candles.
        mesh.Placed(kCandelabra, {0, -15, 0}, [&] {
            for (const QVector2D wick : kWicks) {
                mesh.Placed(QVector3D(wick) + QVector3D(0, 0.03F, 0.02F), {}, [&] {
                    mesh.Halo({0.13F, 0.15F}, 0x8A5A1C);
                    mesh.Surface(8, 1,
                                 [](float u, float v) {
                                     const float up = std::sin(u * kTurn);
                                     // The outline reaches 0.05 up but 0.025 down, which makes a
                                     // drop; v draws it in to the centre.
                                     return QVector3D(0.015F * std::cos(u * kTurn), up * (up > 0 ? 0.05F : 0.025F), 0) *
                                            (1 - v);
                                 },
                                 {0xFFEBB0});
                });
            }
        });
    });
}

void RoomParts::AddSeatBeam(MeshBuilder& mesh)
{
    // Modelled in a seat's own space with no seat index, so the beam has to be placed and turned
    // from outside to light a given seat.
    mesh.Placed({0, kTop + 0.02F, 0.5F}, kLyingFlat, [&] { mesh.Halo({0.6F, 0.55F}, 0x8C8C8C); });
    mesh.Placed({0, 1.35F, -0.34F}, {}, [&] { mesh.Halo({0.66F, 0.85F}, 0xB4B4B4); });
    mesh.Placed({0, 0, -0.1F}, {}, [&] { Shaft(mesh, {0.1F, 3.6F}, {0.55F, 0.5F}, 0x707070); });
}
