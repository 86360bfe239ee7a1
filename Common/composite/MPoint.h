#pragma once

#include "object/CGeometry.h"
#include "object/CObject.h"

class CArchive;
class MVector;

// A numeric point of the plane: two doubles in the caller's units (graph
// units, layout units or plain numbers). Figures, graphs and labels move and
// compare shapes with it. Archivable but not printable.
class MPoint : public CObject
{
    M_DECLARE_SERIAL(MPoint)

public:
    MPoint() = default;
    MPoint(double x, double y) : x(x), y(y) {}
    explicit MPoint(const double c[2]) : x(c[0]), y(c[1]) {}
    MPoint(const MPoint& other) = default;
    explicit MPoint(const MVector& v);
    // p moved by v.
    MPoint(const MPoint& p, const MVector& v);
    MPoint& operator=(const MPoint& other) = default;
    ~MPoint() override;

    MPoint operator+(const MVector& v) const;
    MPoint operator-(const MVector& v) const;
    // Both coordinates nearly equal (nearlyEqual with factor 4).
    bool operator==(const MPoint& other) const;
    bool operator!=(const MPoint& other) const { return !(*this == other); }

    void set(double newX, double newY)
    {
        x = newX;
        y = newY;
    }
    void getCoordinates(double out[2]) const
    {
        out[0] = x;
        out[1] = y;
    }
    // Both coordinates truncated toward zero (saturating at the int range;
    // NaN gives 0).
    CPoint toCPoint() const;

    // schema 1, x, y. A newer schema raises before anything changes.
    void Serialize(CArchive& ar) override;

    double x = 0.0;
    double y = 0.0;
};

double distance(const MPoint& a, const MPoint& b);
double distanceSquared(const MPoint& a, const MPoint& b);
void swapPoints(MPoint& a, MPoint& b);

// The record shared by points and vectors: int32 schema 1, then x and y as
// doubles. Loading reads the schema first and raises for a newer one before
// x or y change.
void serializeCoordinates(CArchive& ar, double& x, double& y);
