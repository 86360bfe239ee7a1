/*
 * Implements the numeric point: arithmetic with vectors, tolerant equality, conversion to an
 * integer CPoint, distance helpers and the two-double record that points and vectors share.
 * Serialize hands both coordinates to serializeCoordinates, which writes a schema number before
 * them and, on loading, checks the schema before either coordinate changes.
 */
#include "Common/composite/MPoint.h"

#include "Common/RecordSchema.h"
#include "Common/composite/MVector.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/NumericHelpers.h"

#include <climits>
#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MPoint, CObject, 1)

namespace {

// Truncation toward zero that stays inside int (NaN gives 0).
int truncateToInt(double v)
{
    // The checks run in this order because NaN fails both range comparisons, and casting an
    // out-of-range double to int is undefined. So 3.9 gives 3, -3.9 gives -3 and 1e12 gives
    // INT_MAX.
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= double(INT_MAX)) {
        return INT_MAX;
    }
    if (v <= double(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(v);
}

} // namespace

MPoint::MPoint(const MVector& v) : x(v.x), y(v.y) {}

MPoint::MPoint(const MPoint& p, const MVector& v) : x(p.x + v.x), y(p.y + v.y) {}

MPoint::~MPoint() = default;

MPoint MPoint::operator+(const MVector& v) const
{
    return MPoint(x + v.x, y + v.y);
}

MPoint MPoint::operator-(const MVector& v) const
{
    return MPoint(x - v.x, y - v.y);
}

bool MPoint::operator==(const MPoint& other) const
{
    return nearlyEqual(x, other.x, 4) && nearlyEqual(y, other.y, 4);
}

CPoint MPoint::toCPoint() const
{
    return CPoint(truncateToInt(x), truncateToInt(y));
}

void MPoint::Serialize(CArchive& ar)
{
    serializeCoordinates(ar, x, y);
}

double distance(const MPoint& a, const MPoint& b)
{
    // The root of the squared distance: points (0, 0) and (3, 4) give 25, then 5.
    return std::sqrt(distanceSquared(a, b));
}

double distanceSquared(const MPoint& a, const MPoint& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
}

void swapPoints(MPoint& a, MPoint& b)
{
    std::swap(a.x, b.x);
    std::swap(a.y, b.y);
}

void serializeCoordinates(CArchive& ar, double& x, double& y)
{
    if (ar.IsStoring()) {
        ar << qint32(1) << x << y;
        return;
    }
    readRecordSchema(ar, 1);
    // The values are read into locals first, so a failed read leaves x and y unchanged.
    double newX = 0.0;
    double newY = 0.0;
    ar >> newX >> newY;
    x = newX;
    y = newY;
}
