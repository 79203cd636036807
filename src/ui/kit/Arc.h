#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

/// A stroke along a circle that fills the item, painted smooth in a texture of the item's pixels. A `Shape` needs a
/// multisampled layer to lose its steps, and under a software rasteriser that layer's pass costs megabytes.
class Arc : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    /// Of the stroke, which lies inside the item.
    Q_PROPERTY(qreal lineWidth READ LineWidth WRITE SetLineWidth NOTIFY lineWidthChanged)
    /// In degrees, clockwise from three o'clock, as a `PathAngleArc`'s.
    Q_PROPERTY(qreal startAngle READ StartAngle WRITE SetStartAngle NOTIFY startAngleChanged)
    Q_PROPERTY(qreal sweepAngle READ SweepAngle WRITE SetSweepAngle NOTIFY sweepAngleChanged)

public:
    explicit Arc(QQuickItem* parent = nullptr);

    QColor Color() const { return m_color; }
    void SetColor(const QColor& color);
    qreal LineWidth() const { return m_lineWidth; }
    void SetLineWidth(qreal width);
    qreal StartAngle() const { return m_startAngle; }
    void SetStartAngle(qreal angle);
    qreal SweepAngle() const { return m_sweepAngle; }
    void SetSweepAngle(qreal angle);

    void paint(QPainter* painter) override;

signals:
    void colorChanged();
    void lineWidthChanged();
    void startAngleChanged();
    void sweepAngleChanged();

private:
    template <typename T>
    void Change(T& field, const T& value, void (Arc::*changed)());

    QColor m_color = Qt::white;
    qreal m_lineWidth = 1;
    qreal m_startAngle = 0;
    qreal m_sweepAngle = 0;
};
