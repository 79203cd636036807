/*
 * Builds the gun, its muzzle flash, the rose, the chair and the side table from simple solids and
 * parametric surfaces, each appended to the caller's mesh. The gun and the flash both take their
 * place from `Rest::kMuzzle`, so they stay joined when it moves. The chair derives its shell,
 * lining and piping from one rim curve.
 */
#include "ui/champion/ChampionBody.h"
#include "ui/champion/ChampionParts.h"

#include <cmath>
#include <vector>

void ChampionParts::AddRevolver(MeshBuilder& mesh)
{
    const Paint steel{0x777C8C, 0.9F};
    // Heights are taken from the muzzle, but the cylinder, frame and grip have fixed y values:
    // moving `kMuzzle` along y shifts only the barrel and the flash.
    const float sights = Rest::kMuzzle.z();
    mesh.Lathe({0, Rest::kMuzzle.y(), sights}, {{0, 0}, {0.016F, 0}, {0.016F, 0.17F}}, steel, 5);
    mesh.Lathe({0, 0.61F, sights - 0.012F}, {{0, 0}, {0.033F, 0}, {0.033F, 0.065F}}, steel.Times(0.7F), 6);
    mesh.Box({0, 0.675F, sights - 0.01F}, {0.026F, 0.09F, 0.062F}, steel);
    mesh.Tube({{{0, 0.7F, 0.05F}, 0.02F}, {{0, 0.735F, -0.05F}, 0.026F}, {{0, 0.738F, -0.062F}, 0}}, {0x6B3A22, 0.3F});
}

void ChampionParts::AddMuzzleFlash(MeshBuilder& mesh)
{
    // The radius is zero at v = 0 and v = 1, which closes both ends. Squaring v puts the widest
    // part near v = 0.71, about 0.09 from the muzzle, and the cosine makes five points.
    const auto star = [](float u, float v) {
        const float radius = std::sin(v * v * kPi) * (0.075F + 0.055F * std::cos(u * 5 * kTurn));
        return Rest::kMuzzle + QVector3D(radius * std::sin(u * kTurn), (v - 1) * 0.32F, radius * std::cos(u * kTurn));
    };
    // Bright enough to count as fire, which still burns yellow under the blue of night.
    mesh.Surface(10, 4, star, {0xC06414, 0, 2});
}

void ChampionParts::AddRose(MeshBuilder& mesh)
{
    const Paint petal{0xD42440, 0, 0.1F};
    mesh.Ball({0, 0, 0.3F}, {0.55F, 0.55F, 0.55F}, petal.Times(0.7F), 4);
    for (int index = 0; index < 5; ++index) {
        // Petals sit 72 degrees apart, the first straight up along y.
        const float angle = float(index) * kTurn / 5;
        mesh.Ball({0.55F * std::sin(angle), 0.55F * std::cos(angle), 0}, {0.5F, 0.5F, 0.5F}, petal, 4);
    }
}

void ChampionParts::AddChair(MeshBuilder& mesh)
{
    // The angle runs from -1.65 to 1.65 radians. The rim is 1.26 high in the middle and falls to
    // 0.74 at the arms.
    const auto rim = [](float u) {
        const float angle = (u - 0.5F) * 3.3F;
        const float height = 0.74F + 0.52F * SmoothStep(1.5F, 0.45F, std::abs(angle));
        return QVector3D(0.35F * std::sin(angle), height, -0.2F - 0.3F * std::cos(angle) - 0.12F * (height - 0.74F));
    };
    const auto back = [&](float u, float v) {
        const QVector3D top = rim(u);
        return QVector3D(top.x() * (0.85F + 0.15F * v), std::lerp(0.2F, top.y(), v), top.z() + 0.06F * (1 - v));
    };
    // Twenty columns meet the ten cosine waves at crest and trough, so the brightness alternates
    // between 1.22 and 0.78 as pleats. Change both counts together.
    mesh.Surface(20, 2, back, kVelvet, [](MeshVertex& vertex, float u, float v) {
        vertex.colour *= (0.35F + 0.65F * v) * (1 + 0.22F * std::cos(u * 10 * kTurn));
    });
    // Running u backwards turns the faces the other way, and the scaling keeps this shell outside
    // the first.
    mesh.Surface(
        8, 1, [&](float u, float v) { return back(1 - u, v) * QVector3D(1.06F, 1, 1.03F); }, kVelvet.Times(0.7F));
    // The end knots drop from 0.2 to the floor, so the piping also forms two legs.
    std::vector<MeshBuilder::Knot> piping{{back(0, 0) - QVector3D(0, 0.2F, 0), 0.02F}};
    for (int step = 0; step <= 20; ++step)
        piping.push_back({rim(float(step) / 20), 0.019F});
    piping.push_back({back(1, 0) - QVector3D(0, 0.2F, 0), 0.02F});
    mesh.Tube(piping, kBrass.Times(0.75F), 4);
    mesh.BothSides([&] {
        mesh.Tube({{{0.22F, 0, -0.46F}, 0.016F}, {{0.19F, 0.24F, -0.38F}, 0.026F}}, kBrass.Times(0.75F), 4);
    });
    mesh.Ball({0, 0.38F, -0.22F}, {0.31F, 0.1F, 0.27F}, kVelvet.Times(0.8F), 8);
}

void ChampionParts::AddSideTable(MeshBuilder& mesh)
{
    constexpr float top = 0.76F;
    const Paint mahogany{0x4A2018, 0.25F};
    mesh.Placed({0, 0, 0.62F}, {}, [&] {
        mesh.Lathe({}, {{0.2F, 0}, {0.16F, 0.04F}, {0.035F, 0.08F}, {0.03F, top - 0.06F}, {0.07F, top - 0.03F}},
                   mahogany, 16);
        mesh.Lathe({0, top - 0.03F, 0}, {{0.34F, 0}, {0.36F, 0.015F}, {0.36F, 0.03F}}, mahogany.Times(1.3F), 32);
        // The brass ring ends at radius 0.345 and height 0.764, exactly where the cloth disc
        // begins.
        mesh.Lathe({0, top, 0}, {{0.36F, 0}, {0.345F, 0.004F}}, kBrass, 32);
        mesh.Lathe({0, top + 0.004F, 0}, {{0.345F, 0}, {0, 0}}, Paint{0x165A40}.Times(0.8F), 32);
    });
}
