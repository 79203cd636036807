#pragma once

class ChampionBody;
struct ChampionLook;
class MeshBuilder;

/// The modelling of the built-in champions, in the rest pose that `Rest` describes.
namespace ChampionParts {

void AddHead(ChampionBody& body, MeshBuilder& mesh, const ChampionLook& look);
void AddOutfit(ChampionBody& body, MeshBuilder& mesh, const ChampionLook& look);
/// As a hanging hand at x = 0 holds it: the barrel points down and the sights face +z.
void AddRevolver(MeshBuilder& mesh);
void AddMuzzleFlash(MeshBuilder& mesh);
/// A bloom about the origin, 1 m in radius.
void AddRose(MeshBuilder& mesh);

} // namespace ChampionParts
