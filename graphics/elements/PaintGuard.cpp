#include "graphics/elements/PaintGuard.h"

#include "graphics/elements/MGeometryElement.h"

#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QVector>

#include <climits>
#include <cmath>

namespace {

constexpr double kMaxDeviceSpan = 1 << 20;
constexpr double kMaxDashes = 50000;

} // namespace

bool boundedPaint(QPainter* painter, const MGeometryElement& element, const CPoint* origin,
                  QPen* pen)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!element.getExtent(origin->x, origin->y, minX, maxX, minY, maxY, true))
        return false;
    // Page coordinates stay far below a billion units; an extent out there was
    // clamped at the int range (and then moved by the origin) and stands for
    // something larger still.
    constexpr int kFar = 1 << 30;
    if (minX <= -kFar || minY <= -kFar || maxX >= kFar || maxY >= kFar)
        return false;
    const QTransform& toDevice = painter->combinedTransform();
    const QRectF box = toDevice.mapRect(QRectF(QPointF(minX, minY), QPointF(maxX, maxY)));
    if (!(box.width() <= kMaxDeviceSpan && box.height() <= kMaxDeviceSpan))
        return false;
    if (pen != nullptr && pen->style() != Qt::SolidLine && pen->style() != Qt::NoPen) {
        double period = 0.0;
        for (qreal part : pen->dashPattern())
            period += part;
        const double scale = std::sqrt(std::fabs(toDevice.determinant()));
        const double width = qMax(1.0, pen->widthF() * scale);
        const double perimeter = 2.0 * (box.width() + box.height());
        if (!(perimeter / (qMax(period, 1.0) * width) <= kMaxDashes))
            pen->setStyle(Qt::SolidLine);
    }
    return true;
}
