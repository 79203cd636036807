/*
 * Draws a rounded rectangle as bands of triangles, with a pair of shaders fed from vertex
 * attributes. Setters on the item and its border store a value and lead to a repaint;
 * updatePaintNode then reads the stops, size, radius and border and rebuilds the geometry. Shape
 * and border colour are repeated in each vertex, so the material holds no values of its own.
 * Attributes, Vertex and the shaders' inputs must agree in order and type, and the matrix and the
 * opacity are the only uniforms written.
 */
#include "ui/kit/RoundRect.h"

#include <QQmlListReference>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <algorithm>
#include <array>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

/// Each corner of each band carries its whole shape, so that every `RoundRect` shares one material and the scene
/// graph merges them into its batches as it does its own rectangles.
struct Vertex
{
    float x, y;
    /// From the middle of the item.
    float localX, localY;
    float halfWidth, halfHeight, radius, borderWidth;
    /// Premultiplied.
    std::array<uchar, 4> fill;
    std::array<uchar, 4> border;
};

const QSGGeometry::AttributeSet& Attributes()
{
    // Matches Vertex field by field: 2 + 2 + 4 floats and twice 4 bytes, 40 bytes a vertex. A
    // field moved there must move here too, since offsets are counted from the order of this list.
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
        QSGGeometry::Attribute::createWithAttributeType(2, 4, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        QSGGeometry::Attribute::createWithAttributeType(3, 4, QSGGeometry::UnsignedByteType,
                                                        QSGGeometry::ColorAttribute),
        QSGGeometry::Attribute::createWithAttributeType(4, 4, QSGGeometry::UnsignedByteType,
                                                        QSGGeometry::ColorAttribute),
    };
    static const QSGGeometry::AttributeSet set = {int(std::size(attributes)), sizeof(Vertex), attributes};
    return set;
}

class Shader : public QSGMaterialShader
{
public:
    Shader()
    {
        setShaderFileName(VertexStage, u":/Vuskhold/Ui/shaders/round.vert.qsb"_s);
        setShaderFileName(FragmentStage, u":/Vuskhold/Ui/shaders/round.frag.qsb"_s);
    }

    bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override
    {
        QByteArray& uniforms = *state.uniformData();
        bool changed = false;
        if (state.isMatrixDirty()) {
            // The matrix fills bytes 0 to 63 and the opacity the 4 after it; the shaders' uniform
            // block has to be laid out the same way.
            std::memcpy(uniforms.data(), state.combinedMatrix().constData(), 64);
            changed = true;
        }
        if (state.isOpacityDirty()) {
            const float opacity = state.opacity();
            std::memcpy(uniforms.data() + 64, &opacity, sizeof opacity);
            changed = true;
        }
        return changed;
    }
};

class Material : public QSGMaterial
{
public:
    Material() { setFlag(Blending); }

    QSGMaterialType* type() const override
    {
        // Its address identifies the material type to the renderer, so one static serves all
        // instances.
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override { return new Shader; }
    // Equal to any other of its type, as nothing differs between two of them; this lets their
    // nodes be batched together.
    int compare(const QSGMaterial*) const override { return 0; }
};

std::array<uchar, 4> Premultiplied(const QColor& color)
{
    const QColor rgb = color.toRgb();
    const float alpha = rgb.alphaF();
    // Scaled by alpha for the scene graph's blending: white at alpha 128 gives 128 in all four
    // bytes.
    const auto channel = [alpha](float value) { return uchar(qRound(value * alpha * 255)); };
    return {channel(rgb.redF()), channel(rgb.greenF()), channel(rgb.blueF()), uchar(qRound(alpha * 255))};
}

/// Beyond the item on every side, for the smoothing of its edge: half a pixel down to an eighth of a pixel to a unit.
constexpr float kMargin = 4;

} // namespace

void RoundRectBorder::SetWidth(qreal width)
{
    if (m_set && m_width == width)
        return;
    m_width = width;
    m_set = true;
    emit changed();
}

qreal RoundRectBorder::Drawn(qreal pixelRatio) const
{
    if (!m_set || m_color.alpha() == 0 || m_width <= 0)
        return 0;
    // Rounded to whole device pixels and back: a width of 1 at a ratio of 1.5 is 2 pixels, or 1.33
    // units, and 0.3 at a ratio of 1 is none.
    return qRound(m_width * pixelRatio) / pixelRatio;
}

void RoundRectBorder::SetColor(const QColor& color)
{
    // The first call goes through even with the default black, because it is what turns the border
    // on.
    if (m_set && m_color == color)
        return;
    m_color = color;
    m_set = true;
    emit changed();
}

RoundRect::RoundRect(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(&m_border, &RoundRectBorder::changed, this, &QQuickItem::update);
}

void RoundRect::SetColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void RoundRect::SetRadius(qreal radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    update();
    emit radiusChanged();
}

void RoundRect::SetGradient(const QJSValue& gradient)
{
    if (m_gradientValue.strictlyEquals(gradient))
        return;
    // The old gradient's connections must go, or its later changes would still repaint this item.
    disconnect(m_gradientUpdates);
    m_gradientValue = gradient;
    disconnect(m_gradientGone);
    m_gradient = gradient.toQObject();
    if (m_gradient) {
        m_gradientUpdates = connect(m_gradient, SIGNAL(updated()), this, SLOT(update()));
        // By the time destroyed is emitted the QPointer is null, so the repaint falls back to the
        // plain colour.
        m_gradientGone = connect(m_gradient, &QObject::destroyed, this, &QQuickItem::update);
    } else if (!gradient.isUndefined() && !gradient.isNull())
        qWarning("RoundRect: a gradient must be a Gradient");
    update();
    emit gradientChanged();
}

QList<RoundRect::Stop> RoundRect::Stops() const
{
    if (!m_gradient)
        return {{0, m_color}};
    QList<Stop> stops;
    const QQmlListReference list(m_gradient, "stops");
    for (qsizetype i = 0; i < list.count(); ++i) {
        const QObject* stop = list.at(i);
        stops.append(
            {std::clamp(stop->property("position").toReal(), 0.0, 1.0), stop->property("color").value<QColor>()});
    }
    // Stable, so that two stops at one position keep their given order and make a hard edge the
    // right way round.
    std::ranges::stable_sort(stops, {}, &Stop::position);
    // As a `Rectangle`, the colour where the gradient gives none.
    return stops.isEmpty() ? QList<Stop>{{0, m_color}} : stops;
}

bool RoundRect::Horizontal() const
{
    return m_gradient && m_gradient->property("orientation").toInt() == Qt::Horizontal;
}

void RoundRect::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode* RoundRect::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    const QList<Stop> stops = Stops();
    const float borderWidth = float(m_border.Drawn(window() ? window()->effectiveDevicePixelRatio() : 1));
    const bool filled = std::ranges::any_of(stops, [](const Stop& stop) { return stop.color.alpha() > 0; });
    // Nothing to show. The old node is this method's to delete before it returns null.
    if (width() <= 0 || height() <= 0 || (!filled && borderWidth == 0)) {
        delete old;
        return nullptr;
    }

    auto* node = static_cast<QSGGeometryNode*>(old);
    if (!node) {
        node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(Attributes(), 0, 0, QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setMaterial(new Material);
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    }

    // A row of two corners across the fill at each stop, and at each end beyond the item for its smoothed edge.
    const bool horizontal = Horizontal();
    const float w = width(), h = height();
    const float length = horizontal ? w : h;
    // A height of 100 with stops at 0, 0.5 and 1 gives rows at -4, 0, 50, 100 and 104: 10
    // vertices, and 4 bands of 6 indices.
    QList<std::pair<float, QColor>> rows{{-kMargin, stops.first().color}};
    for (const Stop& stop : stops)
        rows.append({float(stop.position) * length, stop.color});
    rows.append({length + kMargin, stops.last().color});

    QSGGeometry* geometry = node->geometry();
    geometry->allocate(int(rows.size()) * 2, int(rows.size() - 1) * 6);
    // A 40 by 20 item with a radius of 50 gets 10.
    const float radius = std::clamp(float(m_radius), 0.0f, std::min(w, h) / 2);
    const std::array<uchar, 4> border = Premultiplied(m_border.Color());
    auto* vertices = static_cast<Vertex*>(geometry->vertexData());
    for (const auto& [along, color] : rows) {
        const std::array<uchar, 4> fill = Premultiplied(color);
        for (const float across : {-kMargin, (horizontal ? h : w) + kMargin}) {
            const float x = horizontal ? along : across, y = horizontal ? across : along;
            *vertices++ = {x, y, x - w / 2, y - h / 2, w / 2, h / 2, radius, borderWidth, fill, border};
        }
    }
    quint16* indices = geometry->indexDataAsUShort();
    for (int row = 0; row + 1 < rows.size(); ++row) {
        const quint16 first = quint16(row * 2);
        // Corners 0 and 1 are this row's, 2 and 3 the next one's, making the triangles 0-1-2 and
        // 1-3-2.
        for (const int corner : {0, 1, 2, 1, 3, 2})
            *indices++ = quint16(first + corner);
    }
    // The buffers were refilled in place, which the renderer does not notice by itself.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
