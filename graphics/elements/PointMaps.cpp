#include "graphics/elements/PointMaps.h"

#include "Common/composite/MVector.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/geometry/GeometryHelpers.h"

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
