#pragma once

#include <QColor>
#include <QJSValue>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// The edge drawn inside a `RoundRect`, as a `Rectangle`'s border: none until its width or colour is given, and then
/// whole pixels of the screen wide.
class RoundRectBorder : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal width READ Width WRITE SetWidth NOTIFY changed)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY changed)

public:
    using QObject::QObject;

    qreal Width() const { return m_width; }
    void SetWidth(qreal width);
    QColor Color() const { return m_color; }
    void SetColor(const QColor& color);
    /// As drawn on a screen of `pixelRatio` pixels to a unit: none if unset, clear or under half a pixel.
    qreal Drawn(qreal pixelRatio) const;

signals:
    void changed();

private:
    qreal m_width = 1;
    QColor m_color = Qt::black;
    bool m_set = false;
};

/// A rectangle with rounded corners, filled with a colour or a `Gradient` and bordered as a `Rectangle` is, drawn as
/// one quad for each band of its gradient and shaped and smoothed per pixel. A `Rectangle` rings each rounded corner
/// with points, some 150 for a capsule, and the scene graph's pooled buffers grow to the largest batch they ever held.
class RoundRect : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    /// Of each corner, at most half the shorter side.
    Q_PROPERTY(qreal radius READ Radius WRITE SetRadius NOTIFY radiusChanged)
    Q_PROPERTY(RoundRectBorder* border READ Border CONSTANT)
    /// A `Gradient`, which takes the place of the colour; its stops may change while shown.
    Q_PROPERTY(QJSValue gradient READ Gradient WRITE SetGradient RESET ResetGradient NOTIFY gradientChanged)

public:
    explicit RoundRect(QQuickItem* parent = nullptr);

    QColor Color() const { return m_color; }
    void SetColor(const QColor& color);
    qreal Radius() const { return m_radius; }
    void SetRadius(qreal radius);
    RoundRectBorder* Border() { return &m_border; }
    QJSValue Gradient() const { return m_gradientValue; }
    void SetGradient(const QJSValue& gradient);
    void ResetGradient() { SetGradient(QJSValue()); }

    /// A colour at a place along the fill, from 0 to 1.
    struct Stop
    {
        qreal position;
        QColor color;
    };
    /// The fill's stops in order along it, from the gradient if there is one, otherwise the plain colour.
    QList<Stop> Stops() const;
    /// Whether the fill runs from left to right rather than from top to bottom.
    bool Horizontal() const;

signals:
    void colorChanged();
    void radiusChanged();
    void gradientChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QColor m_color = Qt::white;
    qreal m_radius = 0;
    RoundRectBorder m_border{this};
    QJSValue m_gradientValue;
    QPointer<QObject> m_gradient;
    QMetaObject::Connection m_gradientUpdates;
    QMetaObject::Connection m_gradientGone;
};
