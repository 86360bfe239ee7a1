/*
 * Applies the element transforms to plain arrays of n points, replacing each point with its image
 * in place, and measures and draws chains of cubic Bezier segments stored as 3 * segments + 1
 * points. Each map walks the array once and does nothing for n <= 0. The chain helpers read point
 * 3k as the start of segment k, so neighbouring segments share the point where they join.
 */
#include "graphics/elements/PointMaps.h"

#include "Common/composite/MVector.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/geometry/FigureNumbers.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "object/CGeometry.h"
#include "util/core/NumericHelpers.h"

#include <QPainterPath>

#include <cmath>

void scalePoints(MPoint* points, int n, double factor)
{
    for (int i = 0; i < n; ++i) {
        points[i].x *= factor;
        points[i].y *= factor;
    }
}

void rotatePoints(MPoint* points, int n, const MPoint& center, double degrees)
{
    for (int i = 0; i < n; ++i)
        points[i] = rotatePointAbout(points[i], center, degrees);
}

void translatePoints(MPoint* points, int n, double dx, double dy)
{
    for (int i = 0; i < n; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
}

void reflectPoints(MPoint* points, int n, const MSimpleLineSegment& mirror)
{
    for (int i = 0; i < n; ++i)
        points[i] = mirror.reflectPoint(points[i]);
}

void projectPoints(MPoint* points, int n, double z, double degreesX, double degreesY)
{
    for (int i = 0; i < n; ++i)
        points[i] = projectRotatedPoint(points[i], z, degreesX, degreesY);
}

void mapPoints(MPoint* points, int n, const MVector& e1, const MVector& e2)
{
    for (int i = 0; i < n; ++i)
        points[i] = applyLinearMapToPoint(points[i], e1, e2);
}

bool pointsFinite(const MPoint* points, int n)
{
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y))
            return false;
    }
    return true;
}

// The four bounds are taken from segment 0 and then widened by each later segment, so with
// segments <= 0 the outputs keep whatever the caller put in them. Each segment's bounds are
// rounded to integers before the offset is combined with them, so x bounds 2.6 and 7.2 with ox 10
// become 13 and 17.
void bezierChainBox(const MPoint* points, int segments, int ox, int oy, int& minX, int& maxX,
                    int& minY, int& maxY)
{
    for (int k = 0; k < segments; ++k) {
        const MPoint* s = points + 3 * k;
        double x0 = 0.0, x1 = 0.0, y0 = 0.0, y1 = 0.0;
        bezierBounds(s[0], s[1], s[2], s[3], x0, x1, y0, y1, 100);
        const int qx0 = clampedSum(roundToInt(x0), ox);
        const int qx1 = clampedSum(roundToInt(x1), ox);
        const int qy0 = clampedSum(roundToInt(y0), oy);
        const int qy1 = clampedSum(roundToInt(y1), oy);
        minX = k == 0 ? qx0 : qMin(minX, qx0);
        maxX = k == 0 ? qx1 : qMax(maxX, qx1);
        minY = k == 0 ? qy0 : qMin(minY, qy0);
        maxY = k == 0 ? qy1 : qMax(maxY, qy1);
    }
}

QPainterPath bezierChainPath(const MPoint* points, int segments, const CPoint* origin)
{
    // The origin's offset moves every point, including the first one that opens the path, and
    // origin is dereferenced, so it must not be null.
    const QPointF shift(origin->x, origin->y);
    auto at = [&](int i) { return QPointF(points[i].x, points[i].y) + shift; };
    QPainterPath path(at(0));
    // Segment k uses points 3k+1 and 3k+2 as controls and 3k+3 as its end, so the array needs 3 *
    // segments + 1 points.
    for (int k = 0; k < segments; ++k)
        path.cubicTo(at(3 * k + 1), at(3 * k + 2), at(3 * k + 3));
    return path;
}
