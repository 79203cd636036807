#pragma once

#include "ui/mesh/MeshBuilder.h"

/// The modelling of the club room, in the space that `RoomLayout` describes.
namespace RoomParts {

inline constexpr Paint kBrass{0xC99B48, 0.7F, 0.12F};
inline constexpr Paint kMahogany{0x4A2018, 0.25F};
inline constexpr Paint kVelvet{0x7C1426};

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
