/*
 * Draws developer overlays with a QPainter in layout units: the ascent and descent outlines of an
 * extent around a baseline point, and a fixed grid with coloured half axes. Both do nothing on a
 * null painter.
 */
#include "util/core/DebugDrawing.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QRectF>

void drawExtentBox(QPainter* painter, const CPoint& origin, const MExtent& extent, quint32 colour)
{
    if (painter == nullptr)
        return;
    const double x = origin.x;
    const double y = origin.y;
    const double right = x + extent.width();

    // Save and restore keep the caller's pen and brush, both of which are changed below.
    painter->save();
    QPen pen(QColor(QRgb(colour)), 10, Qt::SolidLine);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(QPointF(x, y), QPointF(right, y + extent.ascent())).normalized());
    painter->drawRect(QRectF(QPointF(x, y - extent.descent()), QPointF(right, y)).normalized());
    painter->restore();
}

void drawDebugGrid(QPainter* painter)
{
    if (painter == nullptr)
        return;
    const QPen previous = painter->pen();

    painter->setPen(QPen(Qt::black, 3));
    // A step of 360 is a quarter inch in twips, so the lines from -39960 to 39960 number 223 each
    // way, one of them at 0.
    for (int v = -39960; v <= 39960; v += 360) {
        painter->drawLine(QLineF(v, -40000, v, 40000));
        painter->drawLine(QLineF(-40000, v, 40000, v));
    }

    painter->setPen(QPen(Qt::blue, 30));
    painter->drawLine(QLineF(-40000, 0, 0, 0));
    painter->drawLine(QLineF(0, -40000, 0, 0));
    painter->setPen(QPen(Qt::red, 30));
    painter->drawLine(QLineF(0, 0, 40000, 0));
    painter->drawLine(QLineF(0, 0, 0, 40000));

    painter->setPen(previous);
}
