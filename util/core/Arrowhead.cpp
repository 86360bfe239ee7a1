#include "util/core/Arrowhead.h"

#include "util/core/NumericHelpers.h"

#include <cmath>

namespace {

// The same unit vector and rotation as the math core's MVector, so that a
// head built here matches one built from figure points to the last bit.
QPointF unit(const QPointF& v)
{
    const double length = std::sqrt(v.x() * v.x() + v.y() * v.y());
    if (nearlyEqual(length, 0.0, 4))
        return QPointF(0.0, 0.0);
    return QPointF(v.x() / length, v.y() / length);
}

QPointF rotated(const QPointF& v, double degrees)
{
    const double a = degreesToRadians(degrees);
    const double c = std::cos(a);
    const double s = std::sin(a);
    return QPointF(v.x() * c - v.y() * s, v.x() * s + v.y() * c);
}

} // namespace

std::array<QPointF, 6> arrowheadOutline(const QPointF& tip, const QPointF& direction, double size)
{
    const QPointF d = unit(direction);
    const QPointF p1 = tip + rotated(d, 164.0) * (55.0 * size);
    const QPointF p3 = p1 + rotated(unit(p1 - tip), -8.0) * (38.0 * size);
    const QPointF p5 = tip - d * (64.0 * size);
    const QPointF p2 = tip + rotated(d, -164.0) * (55.0 * size);
    const QPointF p4 = p2 + rotated(unit(p2 - tip), 8.0) * (38.0 * size);
    return {tip, p2, p4, p5, p3, p1};
}

ArrowEnd arrowAtLineEnd(const QPointF& end, const QPointF& outward, double lineWidth, bool pullBack)
{
    ArrowEnd result;
    result.end = pullBack ? end - outward * (1.75 * lineWidth + 18.0) : end;
    result.tip = result.end + outward * (1.75 * lineWidth);
    return result;
}
