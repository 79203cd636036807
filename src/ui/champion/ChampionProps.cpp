#include "ui/champion/ChampionBody.h"
#include "ui/champion/ChampionParts.h"

#include <cmath>

void ChampionParts::AddRevolver(MeshBuilder& mesh)
{
    const Paint steel{0x777C8C, 0.9F};
    const float sights = Rest::kMuzzle.z();
    mesh.Lathe({0, Rest::kMuzzle.y(), sights}, {{0, 0}, {0.016F, 0}, {0.016F, 0.17F}}, steel, 5);
    mesh.Lathe({0, 0.61F, sights - 0.012F}, {{0, 0}, {0.033F, 0}, {0.033F, 0.065F}}, steel.Times(0.7F), 6);
    mesh.Box({0, 0.675F, sights - 0.01F}, {0.026F, 0.09F, 0.062F}, steel);
    mesh.Tube({{{0, 0.7F, 0.05F}, 0.02F}, {{0, 0.735F, -0.05F}, 0.026F}, {{0, 0.738F, -0.062F}, 0}}, {0x6B3A22, 0.3F});
}

void ChampionParts::AddMuzzleFlash(MeshBuilder& mesh)
{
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
        const float angle = float(index) * kTurn / 5;
        mesh.Ball({0.55F * std::sin(angle), 0.55F * std::cos(angle), 0}, {0.5F, 0.5F, 0.5F}, petal, 4);
    }
}
