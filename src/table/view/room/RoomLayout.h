#pragma once

#include "table/seats/SeatLayout.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QVector3D>
#include <QtQmlIntegration>

/// Where things stand in the club room, and where that is on the screen. Lengths are metres; the table's centre is
/// above the origin, and the camera looks at it from +z.
class RoomLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVector3D cameraPosition READ CameraPosition CONSTANT)
    Q_PROPERTY(float cameraPitch READ CameraPitch CONSTANT)
    Q_PROPERTY(float tableHeight READ TableHeight CONSTANT)
    /// Which way seat numbers run, and so every row of seats on screen: see kSeatsRunRightToLeft.
    Q_PROPERTY(bool seatsRightToLeft READ SeatsRightToLeft CONSTANT)

public:
    using QObject::QObject;

    static constexpr float kTableHalfWidth = 3.12F;
    static constexpr float kTableHalfDepth = 1.95F;
    static constexpr float kTableHeight = 0.76F;
    static constexpr float kDaisHeight = 0.65F;
    static constexpr int kRefereePlaces = 2;

    static QVector3D CameraPosition();
    static float CameraPitch();
    static float TableHeight() { return kTableHeight; }
    static bool SeatsRightToLeft() { return kSeatsRunRightToLeft; }
    /// Vertical, in degrees. It widens when the view is too narrow for the whole table.
    Q_INVOKABLE static float FieldOfView(QSizeF view);
    Q_INVOKABLE static QPointF Project(QVector3D point, QSizeF view);
    /// Where a crosshair waits before it is aimed: on the felt, clear of every player.
    Q_INVOKABLE static QPointF RestingAim(QSizeF view);

    /// Where the player of a seat stands; seats are counted from near left to near right.
    Q_INVOKABLE static QVector3D SeatPosition(int index, int count);
    /// Degrees about the vertical that make a seat face the table.
    Q_INVOKABLE static float SeatYaw(int index, int count);
    /// How far to the left, in degrees, a player turns the head to follow the one at seat `other`.
    Q_INVOKABLE static float GazeAt(int index, int other, int count);
    /// A point `height` above the floor, on the body of a player who is `standing` from 0 to 1.
    Q_INVOKABLE static QVector3D BodyPoint(int index, int count, float height, float standing);
    /// Counted from 1.
    Q_INVOKABLE static QVector3D RefereePosition(int number);
    Q_INVOKABLE static float RefereeYaw(int number);

    /// The table's outline grown by `margin`; angle 0 is the far side and angles grow to the right.
    static QVector3D Outline(float angle, float margin);
};
