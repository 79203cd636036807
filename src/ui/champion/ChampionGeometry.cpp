#include "ui/champion/ChampionGeometry.h"

ChampionGeometry::ChampionGeometry(QQuick3DObject* parent)
    : QQuick3DGeometry(parent)
{
    connect(this, &ChampionGeometry::actChanged, this, &ChampionGeometry::update);
    connect(this, &ChampionGeometry::lookChanged, this, [this] {
        m_body.reset();
        update();
    });
}

// Posing here, while the scene is synchronised, does it once a frame however many properties have changed.
QSSGRenderGraphObject* ChampionGeometry::updateSpatialNode(QSSGRenderGraphObject* node)
{
    const ChampionLook look = ChampionLook::Of(m_champion, m_theme);
    if (!m_body)
        m_body.emplace(look, m_detail);
    const ChampionAct act{m_standing, m_talking,  m_fallen, m_gesture,  m_gesturing, m_aiming,
                          m_firing,   m_blinking, m_gaze,   m_aimAngle, m_rightHand, m_time};
    m_body->Posed(PoseChampion(look, act)).Upload(*this);
    return QQuick3DGeometry::updateSpatialNode(node);
}
