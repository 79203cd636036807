#pragma once

#include <QQuick3DGeometry>
#include <QtQmlIntegration>

/// The wing chair and the small table of a champion who sits on his own, away from the game's table.
class SeatGeometry : public QQuick3DGeometry
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SeatGeometry(QQuick3DObject* parent = nullptr);

protected:
    QSSGRenderGraphObject* updateSpatialNode(QSSGRenderGraphObject* node) override;

private:
    bool m_built = false;
};
