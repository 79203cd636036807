/*
 * Declares a QML geometry type whose two properties choose what is built and for how many seats.
 */
#pragma once

#include <QQuick3DGeometry>
#include <QtQmlIntegration>

/// One of the meshes that the club room is drawn from.
class RoomGeometry : public QQuick3DGeometry
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Part part MEMBER m_part NOTIFY changed)
    Q_PROPERTY(int seatCount MEMBER m_seatCount NOTIFY changed)

public:
    enum class Part { Room, Revolver, Shadows, LampGlow, Flames, NightSky, SeatBeam };
    Q_ENUM(Part)

    explicit RoomGeometry(QQuick3DObject* parent = nullptr);

signals:
    // Serves both properties; their generated setters emit it when the value really differs.
    void changed();

protected:
    QSSGRenderGraphObject* updateSpatialNode(QSSGRenderGraphObject* node) override;

private:
    Part m_part = Part::Room;
    // Until it is set, no seats are built.
    int m_seatCount = 0;
};
