/*
 * Builds the table and chair into one mesh on the first scene graph sync.
 */
#include "ui/champion/SeatGeometry.h"

#include "ui/champion/ChampionParts.h"

SeatGeometry::SeatGeometry(QQuick3DObject* parent)
    : QQuick3DGeometry(parent)
{
}

QSSGRenderGraphObject* SeatGeometry::updateSpatialNode(QSSGRenderGraphObject* node)
{
    // It never changes: built once.
    if (!m_built) {
        MeshBuilder mesh;
        ChampionParts::AddSideTable(mesh);
        ChampionParts::AddChair(mesh);
        // Uploaded ahead of the base call, which passes the new data to the render node.
        mesh.Result().Upload(*this);
        m_built = true;
    }
    return QQuick3DGeometry::updateSpatialNode(node);
}
