#include "graphics/geometry/AngleHelpers.h"

#include "Common/MMathObject.h"
#include "Common/containers/MFancyText.h"
#include "Common/expression/TrigValues.h"
#include "graphics/elements/MLabel.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "util/core/NumericHelpers.h"

#include <cmath>
#include <utility>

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
