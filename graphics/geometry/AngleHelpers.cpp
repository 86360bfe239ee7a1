#include "graphics/geometry/AngleHelpers.h"

#include "Common/MMathObject.h"
#include "Common/containers/MFancyText.h"
#include "Common/expression/TrigValues.h"
#include "graphics/elements/MLabel.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "util/core/NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The opening of the angle at v between the directions to p1 and p2: the
// direction it starts from and its counter-clockwise sweep, below 180
// degrees, or with reflex the other side.
void angleOpening(const MPoint& p1, const MPoint& v, const MPoint& p2, bool reflex, double& start,
                  double& sweep)
{
    double a1 = MVector(v, p1).angle();
    double a2 = MVector(v, p2).angle();
    normalizeAngleRange(a1, a2);
    start = a1;
    sweep = a2 - a1;
    if ((sweep > 180.0 && !reflex) || (sweep < 180.0 && reflex)) {
        start = a2;
        sweep = 360.0 - sweep;
    }
}

// The segment pq meets the closed box (lying inside it counts).
bool segmentMeetsBox(const MPoint& p, const MPoint& q, double minX, double maxX, double minY,
                     double maxY)
{
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double edges[4][2] = {
        {-dx, p.x - minX}, {dx, maxX - p.x}, {-dy, p.y - minY}, {dy, maxY - p.y}};
    for (const auto& edge : edges) {
        if (edge[0] == 0.0) {
            if (edge[1] < 0.0)
                return false;
            continue;
        }
        const double t = edge[1] / edge[0];
        if (edge[0] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

} // namespace

double normalizeDegreesSigned(double degrees)
{
    const double a = normalizeDegrees(degrees);
    return a > 180.0 ? a - 360.0 : a;
}

void normalizeAngleRange(double& a, double& b)
{
    a = normalizeDegreesSigned(a);
    b = normalizeDegreesSigned(b);
    if (b < a)
        b += 360.0;
}

double angleDifference(double a, double b)
{
    normalizeAngleRange(a, b);
    const double d = b - a;
    return d > 180.0 ? 360.0 - d : d;
}

bool sameDirection(double a, double b)
{
    return nearlyEqual(angleDifference(a, b), 0.0, 4);
}

double angleAtVertex(const MPoint& p1, const MPoint& vertex, const MPoint& p2)
{
    return angleDifference(MVector(vertex, p1).angle(), MVector(vertex, p2).angle());
}

MVector angleBisectorDirection(const MPoint& p1, const MPoint& vertex, const MPoint& p2,
                               bool reflex)
{
    double a1 = MVector(vertex, p1).angle();
    double a2 = MVector(vertex, p2).angle();
    normalizeAngleRange(a1, a2);
    const double sweep = a2 - a1;
    if ((sweep > 180.0 && !reflex) || (sweep < 180.0 && reflex)) {
        std::swap(a1, a2);
        normalizeAngleRange(a1, a2);
    }
    return MVector((a1 + a2) / 2.0);
}

MPoint angleLabelCentre(const MPoint& p1In, const MPoint& vertex, const MPoint& p2In, int w, int h,
                        bool outside)
{
    MPoint p1 = p1In;
    MPoint p2 = p2In;
    if (outside) {
        const MVector u = angleBisectorDirection(p1, vertex, p2, true) * 100.0;
        p1 = vertex + u.rotated(-89.0);
        p2 = vertex + u.rotated(89.0);
    }
    double a1 = MVector(vertex, p1).angle();
    double a2 = MVector(vertex, p2).angle();
    normalizeAngleRange(a1, a2);
    if (a2 - a1 > 180.0) {
        std::swap(p1, p2);
        std::swap(a1, a2);
    }
    const double dw = w;
    const double dh = h;
    // The corner of the box that touches ray 1, and the one that touches ray 2.
    static const double k1[4][2] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
    static const double k2[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    const int q1 = quadrantOfAngle(a1) - 1;
    const int q2 = quadrantOfAngle(a2) - 1;
    const MVector c1(k1[q1][0] * dw, k1[q1][1] * dh);
    const MVector c2(k2[q2][0] * dw, k2[q2][1] * dh);
    const MVector g = c1 - c2;
    const double theta = angleAtVertex(p1, vertex, p2);
    const double sinTheta = std::sin(degreesToRadians(theta));
    if (std::fabs(sinTheta) < 1e-9) {
        // No triangle to solve: the arms are one line.
        const MVector bisector = angleBisectorDirection(p1, vertex, p2, false);
        return vertex + bisector * halfDiagonal(w, h);
    }
    // In the triangle vertex, K1, K2 the side from the vertex to K1 lies
    // opposite the angle at K2 (law of sines). Taking the angle at K1 instead
    // would give the distance to K2, and a box that is not square would cross
    // the second arm.
    const double atK2 = angleAtVertex(vertex, p2, p2 + g);
    const double s = g.length() * std::sin(degreesToRadians(atK2)) / sinTheta;
    const MPoint q = vertex + MVector(a1) * s;
    return MPoint(q.x - c1.x + w / 2, q.y - c1.y + h / 2);
}

namespace {

// boxFitsCorner with the corner's opening already found: the search below
// tries thousands of centres in one corner. The direction test needs an
// arc tangent, so it comes after the cheaper distance and side tests.
bool boxFitsOpening(const std::vector<MPoint>& corners, int k, double start, double sweep,
                    double w, double h, double clearance, double arcRadius, const MPoint& c)
{
    const int n = int(corners.size());
    const MPoint& v = corners[size_t(k)];
    const MVector toCentre(v, c);
    const double own = toCentre.length();
    if (!(own > 0.0))
        return false;
    for (int j = 0; j < n; ++j)
        if (j != k && !(MVector(corners[size_t(j)], c).length() > own))
            return false;
    const double minX = c.x - w / 2 - clearance;
    const double maxX = c.x + w / 2 + clearance;
    const double minY = c.y - h / 2 - clearance;
    const double maxY = c.y + h / 2 + clearance;
    for (int j = 0; j < n; ++j)
        if (segmentMeetsBox(corners[size_t(j)], corners[size_t((j + 1) % n)], minX, maxX, minY,
                            maxY))
            return false;
    if (arcRadius > 0.0) {
        const double dx = std::max({minX - v.x, 0.0, v.x - maxX});
        const double dy = std::max({minY - v.y, 0.0, v.y - maxY});
        if (std::hypot(dx, dy) <= arcRadius)
            return false;
    }
    const double within = normalizeDegrees(toCentre.angle() - start);
    return within > 0.0 && within < sweep;
}

} // namespace

bool boxFitsCorner(const std::vector<MPoint>& corners, int k, bool reflex, double w, double h,
                   double clearance, double arcRadius, const MPoint& c)
{
    const int n = int(corners.size());
    if (n < 3 || k < 0 || k >= n)
        return false;
    double start = 0.0;
    double sweep = 0.0;
    angleOpening(corners[size_t((k + n - 1) % n)], corners[size_t(k)],
                 corners[size_t((k + 1) % n)], reflex, start, sweep);
    return boxFitsOpening(corners, k, start, sweep, w, h, clearance, arcRadius, c);
}

bool nearestCentreInCorner(const std::vector<MPoint>& corners, int k, bool reflex, double w,
                           double h, double clearance, double arcRadius, MPoint& centre)
{
    const int n = int(corners.size());
    if (n < 3 || k < 0 || k >= n)
        return false;
    const MPoint& v = corners[size_t(k)];
    double reach = 0.0;
    for (const MPoint& p : corners)
        reach = std::max(reach, MVector(v, p).length());
    if (!std::isfinite(reach) || !(reach > 0.0))
        return false;
    double start = 0.0;
    double sweep = 0.0;
    angleOpening(corners[size_t((k + n - 1) % n)], v, corners[size_t((k + 1) % n)], reflex, start,
                 sweep);
    // Directions at j / 24 of the opening, the bisector's first, then
    // alternately on either side of it.
    constexpr int kDirections = 24;
    constexpr int kDistances = 400;
    std::vector<double> directions;
    directions.push_back(start + sweep / 2);
    for (int d = 1; d < kDirections / 2; ++d) {
        directions.push_back(start + sweep * (kDirections / 2 - d) / kDirections);
        directions.push_back(start + sweep * (kDirections / 2 + d) / kDirections);
    }
    const double step = 2.0 * reach / kDistances;
    // Nearer than half the box's shorter side (grown by the clearance), the
    // box holds the corner itself and so meets both of its sides; nearer than
    // the arc's radius, the box comes within it. No direction can fit there,
    // so the search starts beyond (a hair short of it, for rounding).
    const double inside = std::max({0.0, std::min(w, h) / 2 + clearance,
                                    arcRadius > 0.0 ? arcRadius : 0.0}) * (1.0 - 1e-9);
    int first = 1;
    while (first <= kDistances && step * first < inside)
        ++first;
    // The unit vectors once: the search below may try every distance.
    std::vector<MVector> units;
    units.reserve(directions.size());
    for (double direction : directions)
        units.emplace_back(direction);
    for (int i = first; i <= kDistances; ++i) {
        for (const MVector& unit : units) {
            const MPoint c = v + unit * (step * i);
            if (boxFitsOpening(corners, k, start, sweep, w, h, clearance, arcRadius, c)) {
                centre = c;
                return true;
            }
        }
    }
    return false;
}

bool bezierTangentPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                        const MPoint& from, MPoint& touch, double& error)
{
    error = 100000.0;
    for (int i = 0; i <= 500; ++i) {
        const double t = i * 0.002;
        double bx = 0.0, by = 0.0, dx = 0.0, dy = 0.0;
        bezierPoint(p0, p1, p2, p3, t, bx, by);
        bezierDerivative(p0, p1, p2, p3, t, dx, dy);
        const double d = from.x - bx;
        bool touches = false;
        if (std::fabs(d) < 0.01) {
            touches = std::fabs(dx) < 0.01;
        } else if (std::fabs(dx) >= 0.01) {
            const double e = std::fabs(dy / dx - (from.y - by) / d);
            if (e < 0.01) {
                touches = true;
            } else if (e < error) {
                error = e;
                touch = MPoint(bx, by);
            }
        }
        if (touches) {
            error = 0.0;
            touch = MPoint(bx, by);
            return true;
        }
    }
    return false;
}

MLabel makeTextLabel(const CString& text, int pointSize, const CString& family)
{
    const MMathObject item{MFancyText(text, 0, pointSize, family, 0)};
    return MLabel(item, MPoint(0, 0), 68, CString());
}
