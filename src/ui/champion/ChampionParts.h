#pragma once

#include "ui/mesh/MeshBuilder.h"

class ChampionBody;
struct ChampionLook;

/// The modelling of the built-in champions, in the rest pose that `Rest` describes.
namespace ChampionParts {

void AddHead(ChampionBody& body, MeshBuilder& mesh, const ChampionLook& look);
void AddOutfit(ChampionBody& body, MeshBuilder& mesh, const ChampionLook& look);
/// As a hanging hand at x = 0 holds it: the barrel points down and the sights face +z.
void AddRevolver(MeshBuilder& mesh);
void AddMuzzleFlash(MeshBuilder& mesh);
/// A bloom about the origin, 1 m in radius.
void AddRose(MeshBuilder& mesh);

/// The club's brass and velvet, which its chairs share with its room.
inline constexpr Paint kBrass{0xC99B48, 0.7F, 0.12F};
inline constexpr Paint kVelvet{0x7C1426};
/// A wing chair behind a champion who stands at the origin, where he sinks into it when he sits.
void AddChair(MeshBuilder& mesh);
/// A small round table before a champion who sits at the origin, at the height his hands rest on.
void AddSideTable(MeshBuilder& mesh);

} // namespace ChampionParts
