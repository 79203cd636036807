/*
 * Paints one stroked arc. The setters share Change, which repaints and signals only when the value
 * differs.
 */
#include "ui/kit/Arc.h"

#include <QPainter>

Arc::Arc(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void Arc::SetColor(const QColor& color)
{
    Change(m_color, color, &Arc::colorChanged);
}

void Arc::SetLineWidth(qreal width)
{
    Change(m_lineWidth, width, &Arc::lineWidthChanged);
}

void Arc::SetStartAngle(qreal angle)
{
    Change(m_startAngle, angle, &Arc::startAngleChanged);
}

void Arc::SetSweepAngle(qreal angle)
{
    Change(m_sweepAngle, angle, &Arc::sweepAngleChanged);
}

template <typename T>
void Arc::Change(T& field, const T& value, void (Arc::*changed)())
{
    if (field == value)
        return;
    field = value;
    update();
    emit(this->*changed)();
}

void Arc::paint(QPainter* painter)
{
    // A pen of width 0 would still draw a hairline in Qt, so it is ruled out here.
    if (m_sweepAngle == 0 || m_lineWidth <= 0)
        return;
    // A pen spreads half its width to either side of its path: a stroke 10 wide runs 5 inside the
    // item's edge.
    const qreal inset = m_lineWidth / 2;
    const QRectF circle = boundingRect().adjusted(inset, inset, -inset, -inset);
    painter->setRenderHint(QPainter::Antialiasing);
    // Flat caps end the stroke exactly at the sweep; round ones would overrun it.
    painter->setPen(QPen(m_color, m_lineWidth, Qt::SolidLine, Qt::FlatCap));
    // The painter counts sixteenths of a degree, anticlockwise.
    painter->drawArc(circle, qRound(-m_startAngle * 16), qRound(-m_sweepAngle * 16));
}
