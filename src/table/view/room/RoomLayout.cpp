/*
 * Holds the room's fixed measures and turns them into positions, angles and screen points. Seats
 * and the table's edge both come from Outline, so they follow one ellipse. Project repeats the
 * camera's own pose and field of view, and agrees with the picture only while the scene uses those
 * same values.
 */
#include "table/view/room/RoomLayout.h"

#include <QQuaternion>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPitch = -23;
constexpr float kDistance = 9.3F;
constexpr QVector3D kFocus{0, 1.2F, -0.9F};
constexpr float kHalfHeight = 0.268F; // Tangent of half the vertical field of view at 16:9.
constexpr float kSeatMargin = 0.2F;
constexpr float kSeatedSetBack = 0.2F;
constexpr float kSeatedDrop = 0.32F;

QQuaternion CameraRotation()
{
    return QQuaternion::fromEulerAngles(kPitch, 0, 0);
}

float HalfHeight(QSizeF view)
{
    // Below 16:9 the angle widens to keep the width in view: 800 by 600 gives a factor of 1.33. An
    // empty view takes the default and so avoids dividing by zero.
    return view.isEmpty() ? kHalfHeight : kHalfHeight * std::max(1.0F, float(16 * view.height() / (9 * view.width())));
}

/// Seats are spread evenly along the far half of the table, so that every face is turned to the camera.
float SeatAngle(int index, int count)
{
    constexpr float kWidestGap = 1.45F;
    constexpr float kArc = 8.3F;
    constexpr int kSteps = 16;
    // Up to 6 seats stand 1.45 m apart; beyond that they share 8.3 m, so 10 seats get 0.92 m. A
    // lone seat has no gap and lands at angle 0.
    const float gap = count > 1 ? std::min(kWidestGap, kArc / float(count - 1)) : 0;
    const float step = gap * (float(index) - float(count - 1) / 2) / kSteps;
    float angle = 0;
    // Equal angles on an ellipse are not equal distances, so the arc is walked in 16 steps, each
    // divided by the metres per radian at that point.
    for (int taken = 0; taken < kSteps; ++taken)
        angle += step / std::hypot((RoomLayout::kTableHalfWidth + kSeatMargin) * std::cos(angle),
                                   (RoomLayout::kTableHalfDepth + kSeatMargin) * std::sin(angle));
    return angle;
}

} // namespace

QVector3D RoomLayout::CameraPosition()
{
    return kFocus + CameraRotation().rotatedVector({0, 0, kDistance});
}

float RoomLayout::CameraPitch()
{
    return kPitch;
}

float RoomLayout::FieldOfView(QSizeF view)
{
    return qRadiansToDegrees(2 * std::atan(HalfHeight(view)));
}

QPointF RoomLayout::Project(QVector3D point, QSizeF view)
{
    const QVector3D seen = CameraRotation().inverted().rotatedVector(point - CameraPosition());
    // The camera looks along -z, so -seen.z() is the depth; the point must lie in front of the
    // camera.
    const double scale = view.height() / (2 * HalfHeight(view) * -seen.z());
    return {view.width() / 2 + seen.x() * scale, view.height() / 2 - seen.y() * scale};
}

QPointF RoomLayout::RestingAim(QSizeF view)
{
    return Project({0, kTableHeight, 0}, view);
}

QVector3D RoomLayout::Outline(float angle, float margin)
{
    return {(kTableHalfWidth + margin) * std::sin(angle), 0, -(kTableHalfDepth + margin) * std::cos(angle)};
}

QVector3D RoomLayout::SeatPosition(int index, int count)
{
    return Outline(SeatAngle(index, count), kSeatMargin);
}

float RoomLayout::SeatYaw(int index, int count)
{
    // Turned a little from the table towards the camera, like actors on a stage.
    const float angle = SeatAngle(index, count);
    // The arctangent gives the direction square to the ellipse. At angle 90 degrees the yaw is -72
    // instead of -90.
    return -0.8F * qRadiansToDegrees(std::atan2(kTableHalfDepth * std::sin(angle), kTableHalfWidth * std::cos(angle)));
}

float RoomLayout::GazeAt(int index, int other, int count)
{
    if (other < 0 || other == index)
        return 0;
    // The remainder takes the short way round before scaling: a difference of 200 degrees becomes
    // -160, and the head turns -88.
    const QVector3D line = SeatPosition(other, count) - SeatPosition(index, count);
    // The eyes would do the rest; a full turn shows the camera only an ear.
    return 0.55F * std::remainder(qRadiansToDegrees(std::atan2(line.x(), line.z())) - SeatYaw(index, count), 360.0F);
}

QVector3D RoomLayout::BodyPoint(int index, int count, float height, float standing)
{
    // Sitting lowers the point by 0.32 and moves it back by 0.2; at 1.6 high a seated player's
    // point is at 1.28.
    const QVector3D own(0, height - kSeatedDrop * (1 - standing), -kSeatedSetBack * (1 - standing));
    return SeatPosition(index, count) + QQuaternion::fromEulerAngles(0, SeatYaw(index, count), 0).rotatedVector(own);
}

QVector3D RoomLayout::RefereePosition(int number)
{
    return {number % 2 == 1 ? 4.32F : -4.32F, kDaisHeight, -2.8F};
}

float RoomLayout::RefereeYaw(int number)
{
    return number % 2 == 1 ? -32 : 32;
}
