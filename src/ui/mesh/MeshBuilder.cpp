/*
 * Builds vertex-coloured triangle meshes from functions that map (u, v) in 0..1 to a point. The
 * shape methods of MeshBuilder each describe such a function and end in Surface, which samples it,
 * applies the current transform and appends to the one shared mesh. Hull supplies the curved body
 * that Skin covers and on whose front Patch and Spot lie. Once the shapes are collected,
 * Mesh::Upload copies the mesh into a Qt geometry, and can do so again for a new pose.
 */
#include "ui/mesh/MeshBuilder.h"

#include <QQuaternion>
#include <QQuick3DGeometry>
#include <QVector2D>

#include <algorithm>
#include <cmath>

namespace {

/// Catmull-Rom through `count` values, `along` running from 0 to 1.
template <typename Value>
auto Spline(int count, float along, Value value)
{
    // Needs at least two values. With 4 values, 0.5 gives position 1.5, which is span 1 and t 0.5.
    const float position = std::clamp(along, 0.0F, 1.0F) * float(count - 1);
    // At the very end the last span is kept with t = 1: with 4 values, position 3 falls in span 2,
    // so `span + 1` stays in range.
    const int span = std::min(int(position), count - 2);
    const float t = position - float(span);
    const auto b = value(span);
    const auto c = value(span + 1);
    // A neighbour missing at either end is extended in a straight line, so the curve leaves its
    // end value with the slope of that end span.
    const auto a = span > 0 ? value(span - 1) : 2 * b - c;
    const auto d = span + 2 < count ? value(span + 2) : 2 * c - b;
    return b + 0.5F * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

/// Unlike QVector3D::normalized, keeps the direction of very short vectors.
QVector3D Unit(QVector3D vector)
{
    const float length = vector.length();
    return length > 0 ? vector / length : QVector3D(0, 1, 0);
}

// Differences between nearby points stand in for the tangents, so a shape needs no normals of its
// own. With u to the right and v up, their cross product points at the viewer, as x cross y is z.
QVector3D NormalOf(const MeshBuilder::Shape& shape, float u, float v)
{
    constexpr float kStep = 0.004F;
    // Stay off the edges, where a pole has no tangent.
    u = std::clamp(u, kStep, 1 - kStep);
    v = std::clamp(v, kStep, 1 - kStep);
    const QVector3D across = Unit(shape(u + kStep, v) - shape(u - kStep, v));
    const QVector3D up = Unit(shape(u, v + kStep) - shape(u, v - kStep));
    return QVector3D::crossProduct(across, up);
}

} // namespace

// `from` and `to` must differ, since their distance is the divisor. From 1 down to 0, the value
// 0.25 gives t = -0.75 / -1 = 0.75 and a result of about 0.84.
float SmoothStep(float from, float to, float value)
{
    const float t = std::clamp((value - from) / (to - from), 0.0F, 1.0F);
    return t * t * (3 - 2 * t);
}

QVector3D ColourVector(QRgb colour)
{
    return QVector3D(float(qRed(colour)), float(qGreen(colour)), float(qBlue(colour))) / 255;
}

Paint Paint::Times(float brightness) const
{
    // Only the upper end is capped: 200 at brightness 1.5 would be 300 and stays at 255. Gloss and
    // glow pass through unchanged.
    const auto scaled = [brightness](int channel) { return std::min(255, int(float(channel) * brightness)); };
    return {qRgb(scaled(qRed(colour)), scaled(qGreen(colour)), scaled(qBlue(colour))), gloss, glow};
}

namespace {

const QVector3D kRoomToMove(0.3F, 0.3F, 0.3F);

} // namespace

void Mesh::Upload(QQuick3DGeometry& geometry) const
{
    using Attribute = QQuick3DGeometry::Attribute;
    // Starting at a real vertex keeps the origin out of the bounds of a mesh that lies away from
    // it; an empty mesh gets the origin alone.
    QVector3D low = vertices.empty() ? QVector3D() : vertices.front().position;
    QVector3D high = low;
    for (const MeshVertex& vertex : vertices) {
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], vertex.position[axis]);
            high[axis] = std::max(high[axis], vertex.position[axis]);
        }
    }
    // The QByteArray holds its own copy, so the mesh may change or go once Upload returns.
    const auto bytes = [](const auto& list) {
        return QByteArray(reinterpret_cast<const char*>(list.data()), qsizetype(list.size() * sizeof(list[0])));
    };
    // A mesh posed anew in every frame would otherwise ask for a second frame each time: new bounds do. So once
    // laid out, the bounds only ever grow, and they start with room to move in.
    const bool isLaidOut = geometry.stride() == sizeof(MeshVertex) && geometry.attributeCount() == 5;
    if (isLaidOut) {
        const QVector3D wasLow = geometry.boundsMin();
        const QVector3D wasHigh = geometry.boundsMax();
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], wasLow[axis]);
            high[axis] = std::max(high[axis], wasHigh[axis]);
        }
        geometry.setVertexData(bytes(vertices));
        geometry.setIndexData(bytes(indices));
        if (low != wasLow || high != wasHigh)
            geometry.setBounds(low, high);
        return;
    }
    // The layout is set up once. The five attributes added here are the count tested above, so
    // another attribute must change that number too, or each upload would start over.
    geometry.clear();
    geometry.setStride(sizeof(MeshVertex));
    geometry.addAttribute(Attribute::PositionSemantic, offsetof(MeshVertex, position), Attribute::F32Type);
    geometry.addAttribute(Attribute::NormalSemantic, offsetof(MeshVertex, normal), Attribute::F32Type);
    // Qt reads a colour as four floats and a texture coordinate as two. So in MeshVertex `alpha`
    // must directly follow `colour`, and `gloss` must directly follow `glow`.
    geometry.addAttribute(Attribute::ColorSemantic, offsetof(MeshVertex, colour), Attribute::F32Type);
    geometry.addAttribute(Attribute::TexCoord0Semantic, offsetof(MeshVertex, glow), Attribute::F32Type);
    geometry.addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    geometry.setVertexData(bytes(vertices));
    geometry.setIndexData(bytes(indices));
    geometry.setBounds(low - kRoomToMove, high + kRoomToMove);
}

Hull::Hull(std::vector<Ring> rings)
    : m_rings(std::move(rings))
{
}

Hull::Ring Hull::At(float along) const
{
    const QVector4D ring = Spline(int(m_rings.size()), along, [this](int index) {
        const Ring& at = m_rings[size_t(index)];
        return QVector4D(at.y, at.halfWidth, at.halfDepth, at.forward);
    });
    // The spline can swing below 0 between rings, where a negative half axis would turn the ring
    // inside out.
    return {ring.x(), std::max(ring.y(), 0.0F), std::max(ring.z(), 0.0F), ring.w()};
}

QVector3D Hull::Point(float angle, float along, float lift) const
{
    const Ring ring = At(along);
    // The lift widens both half axes and leaves y alone, so a ring of size 0 becomes a small open
    // ring when lifted.
    return {(ring.halfWidth + lift) * std::sin(angle), ring.y,
            ring.forward + (ring.halfDepth + lift) * std::cos(angle)};
}

// Inverts the height curve: a straight-line guess within the right span, then two corrections
// against the spline. It needs at least two rings, with y rising from each to the next, as their
// difference is a divisor.
float Hull::Along(float y) const
{
    // The search leaves out both end rings. When nothing matches it yields the last ring, so
    // `above` always has a ring before it.
    const auto above = std::find_if(m_rings.begin() + 1, m_rings.end() - 1, [y](const Ring& at) { return at.y > y; });
    const Ring& below = *(above - 1);
    const float slope = (above->y - below.y) * float(Spans());
    // For rings at y 0, 1 and 3, a y of 2 has slope 4 and starts at 1/2 + 1/4 = 0.75. The spline
    // is at 1.9375 there, so the first correction adds 0.0125.
    float along = float(above - 1 - m_rings.begin()) / float(Spans()) + (y - below.y) / slope;
    for (int refinement = 0; refinement < 2; ++refinement)
        along += 0.8F * (y - At(along).y) / slope;
    return std::clamp(along, 0.0F, 1.0F);
}

QVector3D Hull::Front(float x, float y, float lift) const
{
    const Ring ring = At(Along(y));
    // This is the sine of the angle on the ellipse, and the root below its cosine: x 0.3 on a half
    // width of 0.5 gives 0.6 and 0.8. An x beyond the edge keeps its place at the depth of the
    // ring's middle, and the small term avoids dividing by 0.
    const float side = std::clamp(x / (ring.halfWidth + lift + 1e-5F), -1.0F, 1.0F);
    return {x, y, ring.forward + (ring.halfDepth + lift) * std::sqrt(1 - side * side)};
}

MeshBuilder::MeshBuilder(float detail)
    : m_detail(detail)
{
}

int MeshBuilder::Segments(int count) const
{
    return std::max(1, qRound(float(count) * m_detail));
}

void MeshBuilder::Placed(QVector3D at, QVector3D turn, QVector3D scale, const std::function<void()>& build)
{
    const QMatrix4x4 outer = m_transform;
    // Each call multiplies from the right, so a point is scaled first, then turned, then moved.
    // Nested calls work inside the outer placement, which is put back after `build`.
    m_transform.translate(at);
    m_transform.rotate(QQuaternion::fromEulerAngles(turn));
    m_transform.scale(scale);
    build();
    m_transform = outer;
}

void MeshBuilder::Placed(QVector3D at, QVector3D turn, const std::function<void()>& build)
{
    Placed(at, turn, {1, 1, 1}, build);
}

void MeshBuilder::BothSides(const std::function<void()>& build)
{
    build();
    Placed({}, {}, {-1, 1, 1}, build);
}

void MeshBuilder::Surface(int columns, int rows, const Shape& shape, const Paint& paint, const Tint& tint)
{
    // Indices count from here, since earlier shapes already fill the front of the shared mesh.
    const auto first = quint32(m_mesh.vertices.size());
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly.
    const QMatrix4x4 normalTransform = m_transform.inverted().transposed();
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const float u = float(column) / float(columns);
            const float v = float(row) / float(rows);
            MeshVertex vertex{.position = m_transform.map(shape(u, v)),
                              .normal = Unit(normalTransform.mapVector(NormalOf(shape, u, v))),
                              .colour = ColourVector(paint.colour),
                              .glow = paint.glow,
                              .gloss = paint.gloss};
            // Runs after the transform, so a tint sees the placed position and normal and may
            // overwrite any part of the vertex.
            if (tint)
                tint(vertex, u, v);
            m_mesh.vertices.push_back(vertex);
        }
    }

    // Mirroring reverses the winding of a triangle. Swapping two corners turns it back, so the
    // mirrored half of BothSides keeps its outer side visible.
    const bool mirrored = m_transform.determinant() < 0;
    const auto addTriangle = [&](quint32 a, quint32 b, quint32 c) {
        m_mesh.indices.insert(m_mesh.indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
    };
    // Where a row shrinks to a point, as at the poles of a ball, one triangle of each cell has no
    // area and is left out.
    const auto apart = [this](quint32 a, quint32 b) {
        return (m_mesh.vertices[a].position - m_mesh.vertices[b].position).lengthSquared() > 1e-12F;
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // A row holds one vertex more than it has columns: with 2 columns, the cell at row 1,
            // column 0 has `low` at first + 3 and `high` at first + 6.
            const quint32 low = first + quint32(row * (columns + 1) + column);
            const quint32 high = low + quint32(columns + 1);
            if (apart(low, low + 1))
                addTriangle(low, low + 1, high + 1);
            if (apart(high, high + 1))
                addTriangle(low, high + 1, high);
        }
    }
}

void MeshBuilder::Skin(const Hull& hull, int segments, const Paint& paint, const Tint& tint)
{
    // The half-turn offset puts u = 0.5 at the front and the seam at the back.
    const auto shape = [&](float u, float v) { return hull.Point((u - 0.5F) * kTurn, v); };
    Surface(Segments(segments), hull.Spans() * Segments(1), shape, paint, tint);
}

void MeshBuilder::Ball(QVector3D centre, QVector3D radii, const Paint& paint, int segments)
{
    const auto shape = [&](float u, float v) {
        // v climbs from the lower pole to the upper one, and the ring is widest at v = 0.5.
        const float ring = std::sin(v * kPi);
        return centre + radii * QVector3D(ring * std::sin(u * kTurn), -std::cos(v * kPi), ring * std::cos(u * kTurn));
    };
    Surface(Segments(segments), Segments(segments / 2 + 1), shape, paint);
}

void MeshBuilder::Tube(const std::vector<Knot>& knots, const Paint& paint, int segments)
{
    const int count = int(knots.size());
    const auto knotAt = [&](float along) {
        return Spline(count, along, [&](int at) { return QVector4D(knots[size_t(at)].at, knots[size_t(at)].radius); });
    };
    // The rings are oriented by the axis along which the tube travels least, so they never flip.
    QVector3D travel;
    // Squares are summed so that steps back and forth add up instead of cancelling out.
    for (size_t index = 1; index < knots.size(); ++index) {
        const QVector3D step = knots[index].at - knots[index - 1].at;
        travel += step * step;
    }
    QVector3D reference;
    // For a tube going straight up this picks x. A reference along the tube would make the cross
    // product below vanish.
    reference[travel.x() <= std::min(travel.y(), travel.z()) ? 0 : travel.y() <= travel.z() ? 1 : 2] = 1;

    const auto shape = [&](float u, float v) {
        const QVector4D knot = knotAt(v);
        // Spline clamps its argument, so at the two ends this becomes a one-sided difference.
        const QVector3D tangent = Unit((knotAt(v + 0.02F) - knotAt(v - 0.02F)).toVector3D());
        const QVector3D side = Unit(QVector3D::crossProduct(tangent, reference));
        const QVector3D out = side * std::cos(u * kTurn) + QVector3D::crossProduct(tangent, side) * std::sin(u * kTurn);
        return knot.toVector3D() + out * std::max(knot.w(), 0.0F);
    };
    Surface(Segments(segments), (count - 1) * Segments(1), shape, paint);
}

void MeshBuilder::Lathe(QVector3D base, const std::vector<QVector2D>& outline, const Paint& paint, int segments)
{
    // Each piece of the outline is a surface with vertices of its own, so normals are not shared
    // across a corner. A piece that runs upwards faces outwards.
    for (size_t index = 1; index < outline.size(); ++index) {
        const auto shape = [&](float u, float v) {
            const QVector2D point = outline[index - 1] * (1 - v) + outline[index] * v;
            return base + QVector3D(point.x() * std::sin(u * kTurn), point.y(), point.x() * std::cos(u * kTurn));
        };
        Surface(Segments(segments), 1, shape, paint);
    }
}

void MeshBuilder::Box(QVector3D centre, QVector3D size, const Paint& paint)
{
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0F, -1.0F}) {
            const auto shape = [&](float u, float v) {
                QVector3D corner;
                corner[axis] = side / 2;
                // Reversing u on the negative side makes both faces of a pair look outwards.
                corner[(axis + 1) % 3] = (u - 0.5F) * side;
                corner[(axis + 2) % 3] = v - 0.5F;
                return centre + corner * size;
            };
            Surface(1, 1, shape, paint);
        }
    }
}

void MeshBuilder::Patch(const Hull& hull, const std::vector<Row>& rows, float lift, const Paint& paint)
{
    const int spans = int(rows.size()) - 1;
    const auto shape = [&](float u, float v) {
        // v = 1 stays in the last span with t = 1. There must be at least two rows.
        const int span = std::min(int(v * float(spans)), spans - 1);
        const float t = v * float(spans) - float(span);
        const Row& low = rows[size_t(span)];
        const Row& high = rows[size_t(span) + 1];
        const float x = std::lerp(std::lerp(low.from, high.from, t), std::lerp(low.to, high.to, t), u);
        return hull.Front(x, std::lerp(low.y, high.y, t), lift);
    };
    float width = 0;
    for (const Row& row : rows)
        width = std::max(width, row.to - row.from);
    // Wide cloth needs more columns, or its flat faces sink into the curve beneath.
    Surface(Segments(1 + int(width / 0.06F)), spans * Segments(1), shape, paint);
}

void MeshBuilder::Spot(const Hull& hull, QVector2D centre, QVector2D radii, float lift, const Paint& paint)
{
    const auto shape = [&](float u, float v) {
        // v runs from the rim to the centre, which makes the ellipse face outwards while u turns
        // from +x towards +y.
        const QVector2D point = centre + radii * QVector2D(std::cos(u * kTurn), std::sin(u * kTurn)) * (1 - v);
        return hull.Front(point.x(), point.y(), lift);
    };
    Surface(Segments(8), 1, shape, paint);
}

void MeshBuilder::Halo(QVector2D radii, QRgb light, float shade)
{
    const auto shape = [&](float u, float v) {
        return QVector3D(radii * QVector2D(std::cos(u * kTurn), std::sin(u * kTurn)) * (1 - v));
    };
    // The tint is worked out per vertex, so four rings are needed to follow its curve. At v = 0.5
    // the light is at a quarter and the alpha at about 0.68 of `shade`; both are 0 at the rim.
    Surface(Segments(16), 4, shape, {light}, [shade](MeshVertex& vertex, float, float v) {
        vertex.colour *= v * v;
        vertex.alpha = shade * SmoothStep(0, 0.8F, v);
    });
}
