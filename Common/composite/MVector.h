#pragma once

#include "object/CObject.h"

class CArchive;
class MPoint;

// A numeric displacement of the plane: two doubles. Angles are in degrees.
// Archivable but not printable; it shares its record with MPoint.
class MVector : public CObject
{
    M_DECLARE_SERIAL(MVector)

public:
    MVector() = default;
    MVector(double x, double y) : x(x), y(y) {}
    MVector(const MVector& other) = default;
    // The position vector of p.
    explicit MVector(const MPoint& p);
    // From `from` to `to`.
    MVector(const MPoint& from, const MPoint& to);
    // The unit vector in the direction (degrees); exact on the axes 90/-90.
    explicit MVector(double degrees);
    MVector& operator=(const MVector& other) = default;
    ~MVector() override;

    void set(double newX, double newY)
    {
        x = newX;
        y = newY;
    }
    MVector& operator+=(const MVector& v);
    MVector& operator*=(double k);
    MVector operator+(const MVector& v) const;
    MVector operator-(const MVector& v) const;
    MVector operator*(double k) const;
    // A divisor that is nearly 0 leaves the vector unchanged.
    MVector operator/(double k) const;
    MVector operator-() const;
    // Both coordinates nearly equal (nearlyEqual with factor 4).
    bool operator==(const MVector& other) const;
    bool operator!=(const MVector& other) const { return !(*this == other); }

    double length() const;
    // The zero vector when the length is nearly 0.
    MVector unit() const;
    // The direction in degrees, in (-180, 180]; 0 for the zero vector.
    double angle() const;
    // Rotated counter-clockwise about the origin.
    MVector rotated(double degrees) const;
    void swapComponents();

    void Serialize(CArchive& ar) override;

    double x = 0.0;
    double y = 0.0;
};

// The angle in degrees, 0 to 180, between the direction of p's position
// vector and the direction of v.
double angleBetween(const MPoint& p, const MVector& v);
