/*
 * Plane vector arithmetic in doubles: building vectors from points or from a direction in degrees,
 * component-wise operators, length, unit vector, direction angle, rotation, and archiving through
 * the coordinate record it shares with points. Zero tests and equality go through nearlyEqual with
 * factor 4, so near-zero divisors, near-zero lengths and almost-equal components count as exact.
 * Directions are kept in (-180, 180], and angleBetween folds a difference into 0 to 180.
 */
#include "Common/composite/MVector.h"

#include "Common/composite/MPoint.h"
#include "util/core/NumericHelpers.h"

#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MVector, CObject, 1)

MVector::MVector(const MPoint& p) : x(p.x), y(p.y) {}

MVector::MVector(const MPoint& from, const MPoint& to) : x(to.x - from.x), y(to.y - from.y) {}

MVector::MVector(double degrees)
{
    // The normalized angle is folded into (-180, 180]; a normalized 270 becomes -90, which then
    // takes the exact axis branch and gives (0, -1).
    double d = normalizeDegrees(degrees);
    if (d > 180.0) {
        d -= 360.0;
    }
    // The axes exactly: tan would give a huge or inexact slope there.
    if (nearlyEqual(d, 90.0, 4) || nearlyEqual(d, -90.0, 4)) {
        x = 0.0;
        y = nearlyEqual(d, 90.0, 4) ? 1.0 : -1.0;
        return;
    }
    // Elsewhere the direction starts as (1, tan d). Beyond ±90 the tangent points into the wrong
    // half-plane, so both components flip: 135 gives (1, -1), flipped to (-1, 1), then about
    // (-0.707, 0.707) as a unit vector.
    x = 1.0;
    y = std::tan(degreesToRadians(d));
    if (d > 90.0 || d < -90.0) {
        x = -1.0;
        y = -y;
    }
    *this = unit();
}

MVector::~MVector() = default;

MVector& MVector::operator+=(const MVector& v)
{
    x += v.x;
    y += v.y;
    return *this;
}

MVector& MVector::operator*=(double k)
{
    x *= k;
    y *= k;
    return *this;
}

MVector MVector::operator+(const MVector& v) const
{
    return MVector(x + v.x, y + v.y);
}

MVector MVector::operator-(const MVector& v) const
{
    return MVector(x - v.x, y - v.y);
}

MVector MVector::operator*(double k) const
{
    return MVector(x * k, y * k);
}

MVector MVector::operator/(double k) const
{
    if (nearlyEqual(k, 0.0, 4)) {
        return *this;
    }
    return MVector(x / k, y / k);
}

MVector MVector::operator-() const
{
    return MVector(-x, -y);
}

bool MVector::operator==(const MVector& other) const
{
    return nearlyEqual(x, other.x, 4) && nearlyEqual(y, other.y, 4);
}

double MVector::length() const
{
    return std::sqrt(x * x + y * y);
}

MVector MVector::unit() const
{
    const double len = length();
    if (nearlyEqual(len, 0.0, 4)) {
        return MVector();
    }
    return MVector(x / len, y / len);
}

double MVector::angle() const
{
    if (x == 0.0 && y == 0.0) {
        return 0.0;
    }
    double a = radiansToDegrees(std::atan2(y, x));
    // atan2 gives -180 for (-1, -0.0); the direction range is (-180, 180].
    if (a <= -180.0) {
        a += 360.0;
    }
    return a;
}

MVector MVector::rotated(double degrees) const
{
    const double a = degreesToRadians(degrees);
    const double c = std::cos(a);
    const double s = std::sin(a);
    return MVector(x * c - y * s, x * s + y * c);
}

void MVector::swapComponents()
{
    std::swap(x, y);
}

void MVector::Serialize(CArchive& ar)
{
    serializeCoordinates(ar, x, y);
}

double angleBetween(const MPoint& p, const MVector& v)
{
    // Both angles lie in (-180, 180], so the difference lies in [0, 360). Anything above 180 is
    // measured the short way round: 170 and -170 differ by 340, which gives 20.
    double d = std::fabs(MVector(p).angle() - v.angle());
    d = std::fmod(d, 360.0);
    if (d > 180.0) {
        d = 360.0 - d;
    }
    return d;
}
