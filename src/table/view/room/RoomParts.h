#pragma once

#include "ui/champion/ChampionParts.h"
#include "ui/mesh/MeshBuilder.h"

/// The modelling of the club room, in the space that `RoomLayout` describes.
namespace RoomParts {

using ChampionParts::kBrass;
inline constexpr Paint kMahogany{0x4A2018, 0.25F};
using ChampionParts::kVelvet;

// Solid.
void AddTable(MeshBuilder& mesh);
void AddPlaces(MeshBuilder& mesh, int seatCount);
void AddPendants(MeshBuilder& mesh);
void AddWalls(MeshBuilder& mesh);
void AddFloor(MeshBuilder& mesh);

// Veils.
void AddPendantGlow(MeshBuilder& mesh);
void AddSconceGlow(MeshBuilder& mesh);
void AddCandleFlames(MeshBuilder& mesh);
void AddNightSky(MeshBuilder& mesh);
void AddPlaceShadows(MeshBuilder& mesh, int seatCount);
/// A shaft of light over one seat, and its pool on the table.
void AddSeatBeam(MeshBuilder& mesh);

} // namespace RoomParts
