/*
 * Turns three numbers into a triangle: apexOf reads them as three sides, as two sides with the
 * included angle, or as one side with two angles, and returns the second vertex and the base
 * length. The constructor then puts vertex 1 at the origin, vertex 3 at (base, 0) and vertex 2 at
 * that apex, and falls back to a fixed right triangle when apexOf refuses. Copying goes through
 * assign and clone, and Serialize writes schema 1 before the polygon record.
 */
#include "graphics/shapes/MTriangle.h"

#include "graphics/shapes/MLineSegment.h"
#include "object/CArchive.h"
#include "util/core/NumericHelpers.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MTriangle, MPolygon, 1)

namespace {

// NaN and the infinities fail isfinite, so they are rejected here along with zero and negative
// values.
bool positiveFinite(double v)
{
    return std::isfinite(v) && v > 0.0;
}

// The second vertex of the triangle, or false when the numbers make none.
bool apexOf(double a, double b, double c, int given, MPoint& p2, double& base)
{
    if (given == MTriangle::TwoSidesAndAngle) {
        // a, the included angle b at vertex 1, side c.
        if (!positiveFinite(a) || !positiveFinite(c) || !std::isfinite(b))
            return false;
        const double t = degreesToRadians(b);
        p2 = MPoint(c * std::cos(t), c * std::sin(t));
        base = a;
        return true;
    }
    if (given == MTriangle::SideAndTwoAngles) {
        // side a, the angles b at vertex 1 and c at vertex 2.
        if (!positiveFinite(a) || !std::isfinite(b) || !std::isfinite(c))
            return false;
        const double sinBeta = std::sin(degreesToRadians(c));
        if (std::fabs(sinBeta) < 1e-12)
            return false;
        const double l = a * std::sin(degreesToRadians(180.0 - b - c)) / sinBeta;
        const double alpha = degreesToRadians(b);
        p2 = MPoint(l * std::cos(alpha), l * std::sin(alpha));
        base = a;
        return true;
    }
    // Three sides p, q, r.
    const double p = a;
    const double q = b;
    const double r = c;
    // The inequalities are strict, so flat triangles are rejected too: sides 1, 2, 3 fail because
    // 3 >= 2 + 1.
    if (!positiveFinite(p) || !positiveFinite(q) || !positiveFinite(r) || p >= q + r ||
        q >= r + p || r >= q + p)
        return false;
    // This is the apex's x from the law of cosines, with q running from the origin and r running
    // to (p, 0). For example, p = 5, q = 3, r = 4 give x = (9 + 25 - 16) / 10 = 1.8 and y = sqrt(9
    // - 3.24) = 2.4.
    const double x = (q * q + p * p - r * r) / (2.0 * p);
    // qMax keeps rounding from taking the square root of a slightly negative number.
    p2 = MPoint(x, std::sqrt(qMax(0.0, q * q - x * x)));
    base = p;
    return true;
}

} // namespace

MTriangle::MTriangle(const CString& name) : MPolygon(name) {}

MTriangle::MTriangle(double a, double b, double c, int given, const CString& name) : MPolygon(name)
{
    MPoint p2;
    double base = 0.0;
    if (apexOf(a, b, c, given, p2, base))
        setTriangleVertices(MPoint(0, 0), p2, MPoint(base, 0));
    else
        setTriangleVertices(MPoint(0, 0), MPoint(0, 100), MPoint(100, 0));
}

MTriangle::MTriangle(const MTriangle& other) : MPolygon(other.name())
{
    assign(&other);
}

MTriangle::~MTriangle() = default;

double MTriangle::area() const
{
    if (m_vertexCount != 3)
        return 0.0;
    const MLineSegment* base = side(3);
    return 0.5 * base->length() * base->distanceToLine(vertex(2));
}

void MTriangle::Serialize(CArchive& ar)
{
    serializeAfterSchemas(ar, 1);
}

MGeometryElement* MTriangle::clone() const
{
    return new MTriangle(*this);
}
