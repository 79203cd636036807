/*
 * Builds the curved wall behind the table, the floor, and the glows and night view that go with
 * them. ForEachBay walks the middle bay and the right half, and BothSides repeats pieces for the
 * left; the middle bay's wall is therefore built on its own. Helpers work in a bay's own space,
 * with z as the distance from the wall, and small steps in z decide what covers what. The wall and
 * its lights are separate meshes that agree through HasSconce, ForEachTower and Scatter.
 */
#include "table/view/room/RoomLayout.h"
#include "table/view/room/RoomParts.h"

#include <QVector2D>
#include <QtMath>

#include <cmath>

using namespace RoomParts;

namespace {

// The wall is a shallow curve of flat bays, with a pilaster and a sconce at each joint.
constexpr float kBayWidth = 2.1F;
constexpr int kBaysEachSide = 4;
constexpr float kBayTurn = 8;
constexpr float kWallHeight = 4.4F;
constexpr float kDado = 0.85F;
// In the space of a bay, at its right-hand joint; the pilaster's lamp, the light on the wall and
// the halo all take their height from here.
constexpr QVector3D kSconce{kBayWidth / 2, 2.05F, 0.2F};
constexpr float kWindowHalfWidth = 0.62F;
constexpr float kWindowSpring = 2.15F;
constexpr float kSill = 0.95F;

/// The same scatter on every run, from 0 to 1.
float Scatter(int index)
{
    // Index 1 gives 4 * 0.618 = 2.472, of which 0.472 is kept. The result stays below 1, so it can
    // be scaled to an array index.
    return std::fmod(std::abs(float(index * index + 3 * index)) * 0.618034F, 1.0F);
}

/// Runs `build` in the space of each bay of the right half: x along the wall, z into the room.
void ForEachBay(MeshBuilder& mesh, const std::function<void(int)>& build)
{
    // Starts half a bay to the left, which centres bay 0 on x = 0. Each further bay turns 8
    // degrees more towards the room and begins where the last one ended.
    QVector3D joint(-kBayWidth / 2, 0, -4.3F);
    for (int bay = 0; bay <= kBaysEachSide; ++bay) {
        const float turn = kBayTurn * float(bay);
        const QVector3D along(std::cos(qDegreesToRadians(turn)), 0, std::sin(qDegreesToRadians(turn)));
        mesh.Placed(joint + along * kBayWidth / 2, {0, -turn, 0}, [&] { build(bay); });
        joint += along * kBayWidth;
    }
}

void Panel(MeshBuilder& mesh, QVector2D from, QVector2D to, float z, const Paint& paint, QSize grid = {1, 1},
           const MeshBuilder::Tint& tint = {})
{
    const auto flat = [&](float u, float v) { return QVector3D(from + (to - from) * QVector2D(u, v), z); };
    mesh.Surface(grid.width(), grid.height(), flat, paint, tint);
}

void Arch(MeshBuilder& mesh, float radius, float spring, float foot, float thickness)
{
    // The tube goes up from the right foot, over a half circle in 20 steps, and down to the left
    // foot.
    std::vector<MeshBuilder::Knot> knots{{{radius, foot, 0.04F}, thickness}};
    for (int step = 0; step <= 20; ++step) {
        const float angle = float(step) * kPi / 20;
        knots.push_back({{radius * std::cos(angle), spring + radius * std::sin(angle), 0.04F}, thickness});
    }
    knots.push_back({{-radius, foot, 0.04F}, thickness});
    mesh.Tube(knots, kBrass, 4);
}

void Sunburst(MeshBuilder& mesh)
{
    constexpr int kRays = 13;
    for (int ray = 0; ray < kRays; ++ray) {
        const auto blade = [&](float u, float v) {
            // A ray fills 0.84 of its thirteenth of the half circle, with 0.08 left free at either
            // side, so the rays stand apart.
            const float angle = ((float(ray) + 0.08F + 0.84F * u) / kRays - 0.5F) * kPi;
            const float radius = std::lerp(0.2F, ray % 2 == 0 ? 0.88F : 0.76F, v);
            return QVector3D(radius * std::sin(angle), 1.15F + radius * std::cos(angle), 0.02F);
        };
        mesh.Surface(1, 1, blade, {ray % 2 == 0 ? 0xC8923AU : 0x8A2A30U},
                     [](MeshVertex& vertex, float, float v) { vertex.glow = 0.7F - 0.55F * v; });
    }
    Arch(mesh, 0.92F, 1.15F, kDado, 0.016F);
}

void Drape(MeshBuilder& mesh, float width, bool tiedBack, int folds)
{
    const auto cloth = [&](float u, float v) {
        const float y = 3.6F * v;
        // The edge at the pilaster stays put and the other one moves. A tied drape is narrowest at
        // 1.1 high, with 0.42 of its width, and widens to 1 at 3.3 and to 0.54 at the floor.
        const float spread = tiedBack ? 0.42F + 0.58F * SmoothStep(1.1F, 3.3F, y) + 0.12F * SmoothStep(1.1F, 0, y) : 1;
        return QVector3D(kBayWidth / 2 - 0.1F - width * spread * (1 - u), y,
                         0.14F + 0.045F * std::cos(u * float(folds) * kTurn));
    };
    // Four columns a fold are enough to catch its crest, its trough and the points between.
    mesh.Surface(folds * 4, tiedBack ? 9 : 4, cloth, kVelvet, [&](MeshVertex& vertex, float u, float v) {
        // Uses the same cosine as the depth of the cloth, so crests are bright and troughs dark.
        // The light is strongest at v = 0.55, about 2 m up.
        vertex.glow =
            (0.32F + 0.26F * std::cos(u * float(folds) * kTurn)) * (0.25F + SmoothStep(0.6F, 0, std::abs(v - 0.55F)));
    });
    // The band is slightly wider than the 0.42 to which the cloth is gathered, and sits at that
    // height.
    if (tiedBack)
        mesh.Box({kBayWidth / 2 - 0.1F - width * 0.21F, 1.12F, 0.17F}, {width * 0.46F, 0.04F, 0.08F}, kBrass);
}

/// Runs `build` with the corners of each tower of the skyline.
void ForEachTower(const std::function<void(int, QVector2D, QVector2D)>& build)
{
    constexpr int kTowers = 7;
    const float width = 2 * kWindowHalfWidth / kTowers;
    for (int tower = 0; tower < kTowers; ++tower) {
        const float x = -kWindowHalfWidth + width * float(tower);
        // Heights run from 0.4 to 1.05 above the sill and depend on the index alone, so that
        // AddNightSky finds the same towers again.
        build(tower, {x, kSill}, {x + width, kSill + 0.4F + 0.65F * Scatter(tower + 2)});
    }
}

void Window(MeshBuilder& mesh)
{
    mesh.BothSides([&] { Drape(mesh, 0.72F, true, 5); });
    Arch(mesh, kWindowHalfWidth, kWindowSpring, kSill, 0.028F);
    // These bars end at 2.73, which is where the arch passes over x = 0.21.
    for (const float x : {-0.21F, 0.21F})
        mesh.Box({x, 1.84F, 0.04F}, {0.018F, 1.78F, 0.02F}, {0x241418});
    mesh.Box({0, kWindowSpring, 0.04F}, {2 * kWindowHalfWidth, 0.02F, 0.02F}, {0x241418});
    mesh.Box({0, kSill - 0.03F, 0.06F}, {1.4F, 0.06F, 0.12F}, kMahogany);
    ForEachTower([&](int tower, QVector2D from, QVector2D to) {
        const Paint stone{tower % 2 == 0 ? 0x3A2038U : 0x58304AU, 0, 0.6F};
        Panel(mesh, from, to, 0.02F, stone);
        // A narrower block on top breaks the flat roof line.
        Panel(mesh, {from.x() + 0.04F, to.y()}, to + QVector2D(-0.04F, 0.09F * Scatter(tower)), 0.02F, stone);
    });
    const auto sky = [](float u, float v) {
        const float angle = (u - 0.5F) * kPi;
        // The top edge follows the arch while the bottom stays level. At z = 0.01 the sky lies
        // behind the towers, which are at 0.02.
        return QVector3D(kWindowHalfWidth * std::sin(angle),
                         std::lerp(kSill, kWindowSpring + kWindowHalfWidth * std::cos(angle), v), 0.01F);
    };
    mesh.Surface(10, 4, sky, {0, 0, 0.72F}, [](MeshVertex& vertex, float, float) {
        // Taken from the height and not from v, because columns differ in height and the bands of
        // colour would bend with the arch.
        const float high = SmoothStep(1.3F, 2.9F, vertex.position.y());
        vertex.colour = ColourVector(0xFFB860) * (1 - high) + ColourVector(0x8A4468) * high;
    });
}

void Bar(MeshBuilder& mesh)
{
    constexpr std::array<QRgb, 5> kGlass{0xC8781E, 0x2E7A4A, 0x8C1830, 0xD8C89A, 0x6A3414};
    for (int shelf = 0; shelf < 3; ++shelf) {
        const float y = 1.05F + 0.5F * float(shelf);
        mesh.Box({0, y, 0.1F}, {1.56F, 0.03F, 0.2F}, kBrass.Times(0.7F));
        for (int place = 0; place < 8; ++place) {
            const int bottle = shelf * 8 + place;
            // Body and radius use the same scatter, so a taller bottle is also a thinner one: 0.13
            // by 0.058 up to nearly 0.22 by 0.04.
            const float body = 0.13F + 0.09F * Scatter(bottle);
            const float radius = 0.058F - 0.018F * Scatter(bottle);
            const QVector3D base(-0.66F + 0.188F * float(place), y + 0.015F, 0.11F);
            mesh.Lathe(base, {{radius, 0}, {radius, body}, {0.015F, body + 0.05F}, {0.015F, body + 0.13F}},
                       {kGlass[size_t(Scatter(bottle + 5) * 5)], 0.8F, 0.4F}, 6);
            // The label stands 3 mm in front of the glass so that the bottle does not hide it.
            Panel(mesh, base.toVector2D() + QVector2D(-0.026F, 0.04F), base.toVector2D() + QVector2D(0.026F, 0.1F),
                  base.z() + radius + 0.003F, {0xD8C8A4, 0, 0.3F});
        }
        // Light from the shelf falls off with the square of the height: 0.8 at the bottom, 0.2
        // halfway, none at the top. Two rows are needed to show that curve.
        Panel(mesh, {-0.78F, y}, {0.78F, y + 0.5F}, 0.01F, {0x9A5420}, {1, 2},
              [](MeshVertex& vertex, float, float v) { vertex.glow = 0.8F * (1 - v) * (1 - v); });
    }
    mesh.BothSides([&] { mesh.Box({0.8F, 1.72F, 0.1F}, {0.05F, 1.7F, 0.22F}, kMahogany); });
    mesh.Box({0, 2.57F, 0.1F}, {1.7F, 0.06F, 0.24F}, kMahogany);
}

/// The second pilaster is seen just behind a pendant, which would swallow its sconce.
bool HasSconce(int bay)
{
    return bay != 1;
}

void Pilaster(MeshBuilder& mesh, bool withSconce)
{
    mesh.Placed({kBayWidth / 2, 0, 0}, {}, [&] {
        // The strips lie 5 mm in front of the pilaster, whose face is at 0.16.
        for (const float x : {-0.06F, 0.0F, 0.06F})
            Panel(mesh, {x - 0.007F, kDado}, {x + 0.007F, kWallHeight}, 0.165F, kBrass.Times(0.7F));
        mesh.Box({0, kWallHeight / 2, 0.08F}, {0.24F, kWallHeight, 0.16F}, {0x24121E, 0, 0.3F});
        // Leaves the lambda after the column is built; just the lamp is left out.
        if (!withSconce)
            return;
        const auto shade = [](float u, float v) {
            const float angle = (u - 0.5F) * kPi;
            return QVector3D(0.15F * v * std::sin(angle), kSconce.y() - 0.16F + v * (0.2F + 0.1F * std::cos(angle)),
                             0.17F + 0.07F * v * std::cos(angle));
        };
        mesh.Surface(8, 1, shade, {0xF0A868, 0, 0.62F}, [](MeshVertex& vertex, float u, float) {
            vertex.glow *= 0.85F + 0.15F * std::cos(u * 4 * kTurn);
        });
        mesh.Ball({0, kSconce.y() - 0.17F, 0.19F}, {0.035F, 0.045F, 0.035F}, kBrass, 5);
    });
}

void Wall(MeshBuilder& mesh)
{
    constexpr float kHalf = kBayWidth / 2;
    mesh.Box({0, kDado, 0.03F}, {kBayWidth, 0.025F, 0.06F}, kBrass.Times(0.7F));
    for (const float x : {-0.86F, -0.27F, 0.32F})
        Panel(mesh, {x, 0.15F}, {x + 0.54F, kDado - 0.12F}, 0.01F, {0x2A1214, 0, 0.15F});
    Panel(mesh, {-kHalf, 0}, {kHalf, kDado}, 0, {kMahogany.colour, 0, 0.15F});
    Panel(mesh, {-kHalf, kDado}, {kHalf, kWallHeight}, 0, {0x542040}, {8, 8}, [](MeshVertex& vertex, float u, float) {
        // Distance to the nearer joint, with height counted at 0.7, so the pool of light is taller
        // than it is wide. Glow falls from 0.78 at the sconce to 0.08 from a distance of 1 on. It
        // is computed per vertex, hence the 8 by 8 grid.
        const float toSconce = std::hypot(std::min(u, 1 - u) * kBayWidth, 0.7F * (vertex.position.y() - kSconce.y()));
        vertex.glow = 0.08F + 0.7F * SmoothStep(1, 0, toSconce);
    });
}

} // namespace

void RoomParts::AddWalls(MeshBuilder& mesh)
{
    // Bay 0 spans the centre line, so its wall is built outside BothSides, which would lay it down
    // twice.
    ForEachBay(mesh, [&](int bay) {
        if (bay == 0) {
            Sunburst(mesh);
            Wall(mesh);
        }
    });
    mesh.BothSides([&] {
        ForEachBay(mesh, [&](int bay) {
            // Comes before the test for bay 0, because the middle bay still needs a pilaster at
            // both of its ends.
            Pilaster(mesh, HasSconce(bay));
            if (bay == 0)
                return;
            // Bays 3 and 4 are covered by a closed curtain and get no wall behind it.
            if (bay > 2)
                return Drape(mesh, kBayWidth - 0.2F, false, 9);
            bay == 1 ? Window(mesh) : Bar(mesh);
            Wall(mesh);
        });
    });
}

void RoomParts::AddFloor(MeshBuilder& mesh)
{
    // A bordered carpet round the table, then boards out to the walls; nothing is laid twice.
    const auto ring = [&](float outer, float inner, int rows, const Paint& paint, const MeshBuilder::Tint& tint = {}) {
        mesh.Surface(
            72, rows, [&](float u, float v) { return RoomLayout::Outline(-u * kTurn, std::lerp(outer, inner, v)); },
            paint, tint);
    };
    // The carpet darkens towards the middle and is black from margin -0.625 inwards, before it
    // meets the table's base at -0.75.
    ring(0.95F, -0.8F, 4, {0x6A1424, 0, 0.2F},
         [](MeshVertex& vertex, float, float v) { vertex.colour *= SmoothStep(0.9F, 0.1F, v); });
    ring(0.99F, 0.95F, 1, {0xA47C38, 0, 0.2F});
    ring(1.17F, 0.99F, 1, {0x2E1426, 0, 0.3F});
    ring(1.2F, 1.17F, 1, {0xA47C38, 0, 0.2F});
    ring(1.3F, 1.2F, 1, {0x6A1424, 0, 0.15F});
    for (int board = 0; board < 12; ++board) {
        // Twelve rings of 0.4 carry the boards from margin 1.3 out to 6.1, each starting where the
        // last one ends.
        const float inner = 1.3F + 0.4F * float(board);
        ring(inner + 0.4F, inner, 1, {board % 2 == 0 ? 0x3A2024U : 0x2E181EU, 0.1F, 0.25F});
    }
}

void RoomParts::AddSconceGlow(MeshBuilder& mesh)
{
    mesh.BothSides([&] {
        ForEachBay(mesh, [&](int bay) {
            // The same test as for the pilasters, so that no halo hangs where there is no lamp.
            if (HasSconce(bay))
                mesh.Placed(kSconce + QVector3D(0, 0.08F, 0.1F), {}, [&] { mesh.Halo({0.42F, 0.58F}, 0x8C8C8C); });
        });
    });
}

void RoomParts::AddNightSky(MeshBuilder& mesh)
{
    const auto litWindows = [&](int tower, QVector2D from, QVector2D to) {
        // Two windows a row, with the top row left out: a tower 0.517 high has room for 5 rows and
        // gets 8 windows in 4.
        for (int window = 0; window < 2 * int((to.y() - from.y()) / 0.09F) - 2; ++window) {
            const QVector2D at =
                from + QVector2D(0.04F + 0.065F * float(window % 2), 0.06F + 0.09F * float(window / 2));
            // Whether a window is lit depends on tower and window number, so the pattern survives
            // a rebuild.
            if (Scatter(tower * 13 + window) > 0.55F)
                Panel(mesh, at, at + QVector2D(0.028F, 0.04F), 0.026F, {0xE8B860});
        }
    };
    mesh.BothSides([&] {
        ForEachBay(mesh, [&](int bay) {
            if (bay == 1)
                ForEachTower(litWindows);
        });
    });
    // Outside BothSides, so the disc and its halo appear in the right-hand window alone. Their
    // depths, 0.014 and 0.018, put them in front of the sky and behind the towers.
    ForEachBay(mesh, [&](int bay) {
        if (bay != 1)
            return;
        mesh.Placed({0.0F, 2.0F, 0.014F}, {90, 0, 0}, [&] { mesh.Lathe({}, {{0.17F, 0}, {0, 0}}, {0xE4EEFF}, 16); });
        mesh.Placed({0.0F, 2.0F, 0.018F}, {}, [&] { mesh.Halo({0.42F, 0.42F}, 0x6080B8); });
    });
}
