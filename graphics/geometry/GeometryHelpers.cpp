/*
 * Stateless point and figure arithmetic: linear maps, rotation, 3D turns with or without
 * perspective, cubic Bezier evaluation and sampled bounds, grid snapping, overflow-aware extent
 * and window arithmetic, a table-driven Pythagorean triple pick, and value labels. Both 3D
 * projections run through turnedPoint and differ only in the last step. tiltPlaneFigure reuses
 * projectPoint3D to build a linear map. The only outside state touched is the runtime random
 * generator.
 */
#include "graphics/geometry/GeometryHelpers.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "graphics/elements/MGeometryElement.h"
#include "graphics/elements/MLabel.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <climits>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
// A point nearer the eye is enlarged: z = 4500 gives 9000 / 4500 and doubles x and y.
constexpr double kEyeDistance = 9000.0;

// One coordinate of snapPointToGrid.
double snapCoordinate(double v, double step)
{
    // The negated test also returns v unchanged for a NaN step.
    if (!(step > 0.0) || !std::isfinite(v))
        return v;
    const double k = std::trunc(v / step);
    // trunc moves toward zero, so for v <= 0 the value step * k is at or above v, and the lower
    // bound is one step below it. For v = -2.5 and step 1: k = -2, lower = -3, upper = -2.
    const double lower = v <= 0.0 ? step * k - step : step * k;
    const double upper = lower + step;
    // The strict test sends ties to upper: -2.5 is 0.5 from both bounds and gives -2, and 2.5
    // gives 3.
    return v - lower < upper - v ? lower : upper;
}

// The primitive triples (a < b, gcd 1) with a <= 65 and c < 1000, by a then b.
struct Triple
{
    int a, b, c;
};
// The pick below takes the j-th row with c <= limit in this order, so the rows' order decides
// which triple each draw gives.
constexpr Triple kTriples[] = {
    {3, 4, 5},      {5, 12, 13},    {7, 24, 25},    {8, 15, 17},    {9, 40, 41},    {11, 60, 61},
    {12, 35, 37},   {13, 84, 85},   {15, 112, 113}, {16, 63, 65},   {17, 144, 145}, {19, 180, 181},
    {20, 21, 29},   {20, 99, 101},  {21, 220, 221}, {23, 264, 265}, {24, 143, 145}, {25, 312, 313},
    {27, 364, 365}, {28, 45, 53},   {28, 195, 197}, {29, 420, 421}, {31, 480, 481}, {32, 255, 257},
    {33, 56, 65},   {33, 544, 545}, {35, 612, 613}, {36, 77, 85},   {36, 323, 325}, {37, 684, 685},
    {39, 80, 89},   {39, 760, 761}, {40, 399, 401}, {41, 840, 841}, {43, 924, 925}, {44, 117, 125},
    {44, 483, 485}, {48, 55, 73},   {48, 575, 577}, {51, 140, 149}, {52, 165, 173}, {52, 675, 677},
    {56, 783, 785}, {57, 176, 185}, {60, 91, 109},  {60, 221, 229}, {60, 899, 901}, {65, 72, 97},
};

// Widens [lo, hi] by k on both sides, stopping at the int range.
void widen(int& lo, int& hi, qint64 k)
{
    // The sum is formed in 64 bits so lo - k cannot overflow before the clamp. k comes from
    // balanceGraphWindow and is never negative.
    lo = static_cast<int>(qMax<qint64>(qint64(lo) - k, INT_MIN));
    hi = static_cast<int>(qMin<qint64>(qint64(hi) + k, INT_MAX));
}

} // namespace

// e1 and e2 are the images of (1, 0) and (0, 1); tiltPlaneFigure passes them in that role.
MPoint applyLinearMapToPoint(double x, double y, const MVector& e1, const MVector& e2)
{
    return MPoint(x * e1.x + y * e2.x, x * e1.y + y * e2.y);
}

MPoint applyLinearMapToPoint(const MPoint& p, const MVector& e1, const MVector& e2)
{
    return applyLinearMapToPoint(p.x, p.y, e1, e2);
}

MPoint rotatePointAbout(const MPoint& p, const MPoint& c, double degrees)
{
    const double a = degreesToRadians(degrees);
    const double cosA = std::cos(a);
    const double sinA = std::sin(a);
    const double dx = p.x - c.x;
    const double dy = p.y - c.y;
    // The offset from c is turned counter-clockwise. For example p = (1, 0) about the origin by 90
    // gives about (0, 1).
    return MPoint(c.x + dx * cosA - dy * sinA, c.y + dy * cosA + dx * sinA);
}

MPoint perspectivePoint(double x, double y, double z)
{
    const double d = kEyeDistance - z;
    return MPoint(kEyeDistance * x / d, kEyeDistance * y / d);
}

namespace {

// The point (x, y, z) turned about the x axis, then about the y axis (a turn
// nearly 0 skipped): its three coordinates.
void turnedPoint(double x, double y, double z, double degreesX, double degreesY, double& x1,
                 double& y1, double& z2)
{
    // The y turn uses z1, the depth after the x turn, so the order x then y is part of the result.
    // For nonzero turns, swapping that order gives another point.
    double z1 = z;
    y1 = y;
    if (!nearlyEqual(degreesX, 0.0, 4)) {
        const double a = degreesToRadians(degreesX);
        y1 = y * std::cos(a) + z * std::sin(a);
        z1 = z * std::cos(a) - y * std::sin(a);
    }
    x1 = x;
    z2 = z1;
    if (!nearlyEqual(degreesY, 0.0, 4)) {
        const double b = degreesToRadians(degreesY);
        x1 = x * std::cos(b) + z1 * std::sin(b);
        z2 = z1 * std::cos(b) - x * std::sin(b);
    }
}

} // namespace

MPoint projectRotatedPoint(double x, double y, double z, double zOffset, double degreesX,
                           double degreesY)
{
    double x1 = 0, y1 = 0, z2 = 0;
    // zOffset is added before the turn, so it moves the point along the unturned z axis.
    turnedPoint(x, y, z + zOffset, degreesX, degreesY, x1, y1, z2);
    return perspectivePoint(x1, y1, z2);
}

MPoint projectPoint3D(double x, double y, double z, double zOffset, double degreesX,
                      double degreesY)
{
    double x1 = 0, y1 = 0, z2 = 0;
    turnedPoint(x, y, z + zOffset, degreesX, degreesY, x1, y1, z2);
    // z2 is dropped, which is a parallel view along z with no perspective.
    return MPoint(x1, y1);
}

// With both turns near 0 the two columns are exactly (1, 0) and (0, 1), and the figure is left as
// it is.
void tiltPlaneFigure(MGeometryElement& figure, double degreesX, double degreesY)
{
    // Turning the plane z = 0 and dropping z is linear.
    figure.applyLinearMap(MVector(projectPoint3D(1, 0, 0, 0, degreesX, degreesY)),
                          MVector(projectPoint3D(0, 1, 0, 0, degreesX, degreesY)));
}

MPoint projectRotatedPoint(const MPoint& p, double z, double degreesX, double degreesY)
{
    return projectRotatedPoint(p.x, p.y, z, 0.0, degreesX, degreesY);
}

MPoint snapPointToGrid(const MPoint& p, double stepX, double stepY)
{
    return MPoint(snapCoordinate(p.x, stepX), snapCoordinate(p.y, stepY));
}

void bezierPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double t,
                 double& x, double& y)
{
    const double u = 1.0 - t;
    // These are the Bernstein weights. At t = 0 only b0 is 1, and at t = 1 only b3 is 1, so the
    // curve passes through p0 and p3.
    const double b0 = u * u * u;
    const double b1 = 3.0 * u * u * t;
    const double b2 = 3.0 * u * t * t;
    const double b3 = t * t * t;
    x = b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x;
    y = b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y;
}

void bezierDerivative(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                      double t, double& x, double& y)
{
    const double u = 1.0 - t;
    x = 3.0 * u * u * (p1.x - p0.x) + 6.0 * u * t * (p2.x - p1.x) + 3.0 * t * t * (p3.x - p2.x);
    y = 3.0 * u * u * (p1.y - p0.y) + 6.0 * u * t * (p2.y - p1.y) + 3.0 * t * t * (p3.y - p2.y);
}

void bezierSecondDerivative(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                            double t, double& x, double& y)
{
    // This is linear in t. At t = 0 it is 6 (p0 - 2 p1 + p2).
    x = 6.0 * (p0.x - 2.0 * p1.x + p2.x) - 6.0 * t * (p0.x - 3.0 * p1.x + 3.0 * p2.x - p3.x);
    y = 6.0 * (p0.y - 2.0 * p1.y + p2.y) - 6.0 * t * (p0.y - 3.0 * p1.y + 3.0 * p2.y - p3.y);
}

void bezierBounds(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                  double& minX, double& maxX, double& minY, double& maxY, double steps)
{
    // The box starts at p0, so it holds the start even when no sample is taken.
    minX = maxX = p0.x;
    minY = maxY = p0.y;
    auto widenBy = [&](double x, double y) {
        minX = qMin(minX, x);
        maxX = qMax(maxX, x);
        minY = qMin(minY, y);
        maxY = qMax(maxY, y);
    };
    if (steps >= 1.0) {
        // dt is at least 1e-6. t is summed, so it may stop just short of 1, which is why p3 is
        // added after the loop. With steps = 4 the samples are 0.25, 0.5, 0.75 and 1.
        const double dt = 1.0 / qMin(steps, 1e6);
        int samples = 0;
        for (double t = dt; t <= 1.0 && samples < 1000000; t += dt, ++samples) {
            double x = 0.0;
            double y = 0.0;
            bezierPoint(p0, p1, p2, p3, t, x, y);
            widenBy(x, y);
        }
    }
    widenBy(p3.x, p3.y);
}

bool solveLinear2x2(const double a[2], const double b[2], const double c[2], double& s, double& t)
{
    const double d = a[0] * b[1] - a[1] * b[0];
    // The determinant is nearly 0 when a and b are nearly parallel.
    if (nearlyEqual(d, 0.0, 4))
        return false;
    // With a = (1, 0), b = (0, 1) and c = (3, 4), d = 1, s = 3 and t = 4.
    s = (c[0] * b[1] - b[0] * c[1]) / d;
    t = (a[0] * c[1] - a[1] * c[0]) / d;
    return true;
}

double halfDiagonal(int w, int h)
{
    // The ints are widened to doubles before squaring, so large sides cannot overflow an int.
    const double dw = w;
    const double dh = h;
    return std::sqrt(dw * dw + dh * dh) / 2.0;
}

MPoint midpoint(const MPoint& a, const MPoint& b)
{
    return MPoint((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
}

MExpression squaredDistance(const MOrderedPair& p, const MOrderedPair& q)
{
    const MExpression dx = q.x - p.x;
    const MExpression dy = q.y - p.y;
    return dx * dx + dy * dy;
}

bool extentsOverlap(const MGeometryElement& a, const MGeometryElement& b, int margin,
                    bool includePen)
{
    int aMinX = 0, aMaxX = 0, aMinY = 0, aMaxY = 0;
    int bMinX = 0, bMaxX = 0, bMinY = 0, bMaxY = 0;
    // If either element reports no extent, the pair counts as not overlapping.
    if (!a.getExtent(0, 0, aMinX, aMaxX, aMinY, aMaxY, includePen) ||
        !b.getExtent(0, 0, bMinX, bMaxX, bMinY, bMaxY, includePen))
        return false;
    // In 64 bits: a margin grows boxes that may already reach the int range.
    const qint64 m = margin;
    // The boxes are apart only if one side is strictly beyond the other on some axis. Edges that
    // meet after the margin therefore count as overlapping.
    return !(qint64(aMaxX) + m < qint64(bMinX) - m || qint64(bMaxX) + m < qint64(aMinX) - m ||
             qint64(aMaxY) + m < qint64(bMinY) - m || qint64(bMaxY) + m < qint64(aMinY) - m);
}

double angleMarkRadius(double degrees)
{
    // The arc length is r * degrees * pi / 180, and setting it to 200 gives this r. 90 degrees
    // gives about 127, raised to 170. 10 degrees gives about 1146, lowered to 600. 0 degrees gives
    // infinity, which becomes 600.
    const double r = 36000.0 / (degrees * kPi);
    if (r < 170.0)
        return 170.0;
    if (r > 600.0)
        return 600.0;
    return r;
}

void balanceGraphWindow(int& xMin, int& xMax, int& yMin, int& yMax)
{
    xMin = qMin(xMin, -1);
    yMin = qMin(yMin, -1);
    xMax = qMax(xMax, 1);
    yMax = qMax(yMax, 1);
    // One unit on each side at a time until the spans differ by less than 2
    // is the same as widening the smaller span by half the difference at once.
    const qint64 xSpan = qint64(xMax) - xMin;
    const qint64 ySpan = qint64(yMax) - yMin;
    // Example: x from -1 to 1 (span 2) and y from -1 to 6 (span 7). The difference is 5, so x
    // widens by 2 on each side to -3 .. 3, span 6, one less than 7.
    if (xSpan < ySpan)
        widen(xMin, xMax, (ySpan - xSpan) / 2);
    else
        widen(yMin, yMax, (xSpan - ySpan) / 2);
}

void randomPythagoreanTriple(int& a, int& b, int& c, int limit)
{
    // The first pass counts the eligible rows so that each is equally likely to be drawn.
    int count = 0;
    for (const Triple& t : kTriples)
        count += t.c <= limit ? 1 : 0;
    if (count == 0)
        return;
    // j is 1-based to match ++seen. With only one eligible row the generator is not called.
    const int j = count == 1 ? 1 : 1 + runtimeRand() % count;
    int seen = 0;
    for (const Triple& t : kTriples) {
        if (t.c <= limit && ++seen == j) {
            a = t.a;
            b = t.b;
            c = t.c;
            return;
        }
    }
}

MLabel makeValueLabel(const MExpression& value, const CString& unit, int pointSize, int colour)
{
    MMathList text;
    text.add(MMathObject(value));
    if (!unit.IsEmpty()) {
        // "°" is two bytes in UTF-8.
        const bool spaced = unit[0] == ' ' || unit.startsWith("\xC2\xB0");
        text.add(MMathObject(spaced ? unit : CString(" ") + unit));
    }
    text.setFontSize(20 * pointSize);
    text.setTextColor(colour);
    // 0x44 is the same flag value, 68, that makeTextLabel uses.
    return MLabel(text, MPoint(0, 0), 0x44, CString());
}

MLabel makeValueLabel(double value, const CString& unit, int pointSize, int colour)
{
    // The double is wrapped in an MExpression and goes through the same path.
    return makeValueLabel(MExpression(value), unit, pointSize, colour);
}
