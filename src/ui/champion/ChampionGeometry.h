/*
 * Exposes a champion's look and pose as properties and turns them into geometry when the scene is
 * synchronised. A change of look discards the cached body and a change of act keeps it, but both
 * ask for an update; the next updateSpatialNode builds the body if there is none, poses it and
 * uploads the result.
 */
#pragma once

#include "ui/champion/ChampionPose.h"

#include <QQuick3DGeometry>
#include <QtQmlIntegration>

#include <optional>

/// The mesh of a built-in champion in its present pose. See `ChampionAct` for the shares.
class ChampionGeometry : public QQuick3DGeometry
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString champion MEMBER m_champion NOTIFY lookChanged)
    Q_PROPERTY(QString theme MEMBER m_theme NOTIFY lookChanged)
    Q_PROPERTY(float detail MEMBER m_detail NOTIFY lookChanged)
    Q_PROPERTY(float standing MEMBER m_standing NOTIFY actChanged)
    Q_PROPERTY(float talking MEMBER m_talking NOTIFY actChanged)
    Q_PROPERTY(float fallen MEMBER m_fallen NOTIFY actChanged)
    Q_PROPERTY(QString gesture MEMBER m_gesture NOTIFY actChanged)
    Q_PROPERTY(float gesturing MEMBER m_gesturing NOTIFY actChanged)
    Q_PROPERTY(float aiming MEMBER m_aiming NOTIFY actChanged)
    Q_PROPERTY(float firing MEMBER m_firing NOTIFY actChanged)
    Q_PROPERTY(float blinking MEMBER m_blinking NOTIFY actChanged)
    Q_PROPERTY(float gaze MEMBER m_gaze NOTIFY actChanged)
    Q_PROPERTY(float aimAngle MEMBER m_aimAngle NOTIFY actChanged)
    Q_PROPERTY(bool rightHand MEMBER m_rightHand NOTIFY actChanged)
    Q_PROPERTY(float time MEMBER m_time NOTIFY actChanged)

public:
    explicit ChampionGeometry(QQuick3DObject* parent = nullptr);

signals:
    // The costly signal: the whole figure is modelled again, so a property that changes from frame
    // to frame belongs with actChanged.
    void lookChanged();
    void actChanged();

protected:
    QSSGRenderGraphObject* updateSpatialNode(QSSGRenderGraphObject* node) override;

private:
    // The generated property setters emit the signals; assigning a member directly from C++ would
    // leave the old mesh on screen.
    QString m_champion;
    QString m_theme;
    float m_detail = 1;
    float m_standing = 1;
    float m_talking = 0;
    float m_fallen = 0;
    QString m_gesture;
    float m_gesturing = 0;
    float m_aiming = 0;
    float m_firing = 0;
    float m_blinking = 0;
    float m_gaze = 0;
    float m_aimAngle = 0;
    bool m_rightHand = true;
    float m_time = 0;
    // Empty until the first synchronisation and after each change of look.
    std::optional<ChampionBody> m_body;
};
