#pragma once

#include <QMatrix4x4>
#include <QRgb>
#include <QVector3D>

#include <functional>
#include <vector>

class QQuick3DGeometry;

/// What a surface is made of. Colours are 0xRRGGBB.
struct Paint
{
    QRgb colour = 0;
    float gloss = 0; ///< Strength of the lamp's highlight.
    float glow = 0;  ///< Light of its own, 1 showing the colour in full darkness.

    [[nodiscard]] Paint Times(float brightness) const;
};

/// One vertex as `ClubModel` and `VeilModel` read it.
struct MeshVertex
{
    QVector3D position;
    QVector3D normal;
    QVector3D colour;
    float alpha = 1;
    float glow = 0;
    float gloss = 0;
};

struct Mesh
{
    std::vector<MeshVertex> vertices;
    std::vector<quint32> indices;

    /// Replaces the contents of `geometry`.
    void Upload(QQuick3DGeometry& geometry) const;
};

/// A smooth body of stacked elliptical rings, from the bottom up, facing +z.
class Hull
{
public:
    struct Ring
    {
        float y;
        float halfWidth;
        float halfDepth;
        float forward = 0;
    };

    explicit Hull(std::vector<Ring> rings);

    /// `along` runs from 0 at the first ring to 1 at the last; `angle` from the front towards +x.
    [[nodiscard]] QVector3D Point(float angle, float along, float lift = 0) const;
    /// The point of the front side that lies at (x, y) when seen from the front.
    [[nodiscard]] QVector3D Front(float x, float y, float lift = 0) const;
    [[nodiscard]] float Along(float y) const;
    [[nodiscard]] int Spans() const { return int(m_rings.size()) - 1; }

private:
    [[nodiscard]] Ring At(float along) const;

    std::vector<Ring> m_rings;
};

/// Collects rounded shapes into one vertex-coloured mesh, so that a figure or a room is a single draw call.
class MeshBuilder
{
public:
    using Shape = std::function<QVector3D(float u, float v)>;
    using Tint = std::function<void(MeshVertex& vertex, float u, float v)>;
    struct Knot
    {
        QVector3D at;
        float radius;
    };
    /// One row of a cut-out: its height and its two edges.
    struct Row
    {
        float y;
        float from;
        float to;
    };

    /// `detail` multiplies the number of segments of curved shapes.
    explicit MeshBuilder(float detail = 1);

    /// Runs `build` with its shapes moved, then turned by Euler degrees (yaw, pitch, roll order) and scaled.
    void Placed(QVector3D at, QVector3D turn, QVector3D scale, const std::function<void()>& build);
    void Placed(QVector3D at, QVector3D turn, const std::function<void()>& build);
    /// Runs `build` as it is and again mirrored in x.
    void BothSides(const std::function<void()>& build);

    /// A grid over u and v in 0..1, visible from where u runs right and v runs up.
    void Surface(int columns, int rows, const Shape& shape, const Paint& paint, const Tint& tint = {});
    void Skin(const Hull& hull, int segments, const Paint& paint, const Tint& tint = {});
    void Ball(QVector3D centre, QVector3D radii, const Paint& paint, int segments = 6);
    /// A smooth tube through the knots; a radius of 0 closes an end.
    void Tube(const std::vector<Knot>& knots, const Paint& paint, int segments = 5);
    /// Turns an outline of (radius, y) points about the y axis, keeping its corners sharp.
    void Lathe(QVector3D base, const std::vector<QVector2D>& outline, const Paint& paint, int segments = 8);
    void Box(QVector3D centre, QVector3D size, const Paint& paint);
    /// A piece of cloth lying on the front of `hull`; rows go from the bottom up.
    void Patch(const Hull& hull, const std::vector<Row>& rows, float lift, const Paint& paint);
    /// An ellipse painted on the front of `hull`.
    void Spot(const Hull& hull, QVector2D centre, QVector2D radii, float lift, const Paint& paint);
    /// For `VeilModel`: a disc facing +z that fades to its edge, adding `light` and darkening by `shade`.
    void Halo(QVector2D radii, QRgb light, float shade = 0);

    [[nodiscard]] int Segments(int count) const;
    [[nodiscard]] Mesh& Result() { return m_mesh; }

private:
    Mesh m_mesh;
    QMatrix4x4 m_transform;
    float m_detail;
};

inline constexpr float kPi = 3.14159265F;
inline constexpr float kTurn = 2 * kPi;

/// 0 at `from`, 1 at `to` and eased in between; `to` may lie below `from`.
[[nodiscard]] float SmoothStep(float from, float to, float value);
[[nodiscard]] QVector3D ColourVector(QRgb colour);
