/*
 * Builds the mesh for the selected part each time Qt Quick 3D asks for the node. A change of part
 * or seat count emits `changed`, which requests an update; the mesh is then made anew from empty,
 * so nothing of the former part remains.
 */
#include "table/view/room/RoomGeometry.h"

#include "table/view/room/RoomParts.h"
#include "ui/champion/ChampionParts.h"

RoomGeometry::RoomGeometry(QQuick3DObject* parent)
    : QQuick3DGeometry(parent)
{
    connect(this, &RoomGeometry::changed, this, &RoomGeometry::update);
}

QSSGRenderGraphObject* RoomGeometry::updateSpatialNode(QSSGRenderGraphObject* node)
{
    MeshBuilder mesh;
    switch (m_part) {
    case Part::Room:
        // From near to far, so that what is hidden is never shaded.
        RoomParts::AddPendants(mesh);
        RoomParts::AddTable(mesh);
        // With a seat count of 0 the referees' places are still built.
        RoomParts::AddPlaces(mesh, m_seatCount);
        RoomParts::AddWalls(mesh);
        RoomParts::AddFloor(mesh);
        break;
    case Part::Revolver:
        mesh.Placed({-0.03F, 0.03F, -0.62F}, {0, 90, 90}, [&] { ChampionParts::AddRevolver(mesh); });
        break;
    case Part::Shadows:
        RoomParts::AddPlaceShadows(mesh, m_seatCount);
        break;
    case Part::LampGlow:
        RoomParts::AddSconceGlow(mesh);
        RoomParts::AddPendantGlow(mesh);
        break;
    case Part::Flames:
        RoomParts::AddCandleFlames(mesh);
        break;
    case Part::NightSky:
        RoomParts::AddNightSky(mesh);
        break;
    case Part::SeatBeam:
        RoomParts::AddSeatBeam(mesh);
        break;
    }
    // The data has to be in place before the base class call, which hands it to the render node.
    mesh.Result().Upload(*this);
    return QQuick3DGeometry::updateSpatialNode(node);
}
