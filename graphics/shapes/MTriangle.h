#pragma once

#include "graphics/shapes/MPolygon.h"

// A three-sided polygon with constructors from side lengths and angles. The
// vertices run clockwise: vertex 1 at the origin, vertex 3 on the x axis to
// its right, vertex 2 above.
class MTriangle : public MPolygon
{
    M_DECLARE_SERIAL(MTriangle)

public:
    // What the three numbers of the numeric constructor are.
    enum Given : int
    {
        ThreeSides = 1,       // sides p, q, r: sides 1, 2, 3 are q, r, p
        TwoSidesAndAngle = 2, // a, the included angle t at vertex 1, b
        SideAndTwoAngles = 3, // s, the angles at vertices 1 and 2
    };

    explicit MTriangle(const CString& name = CString());
    // The triangle of the three numbers (any other selector reads them as
    // three sides). Numbers that make no triangle (sides that violate the
    // triangle inequality, angles whose third vertex lies at infinity,
    // values that are not finite or sides not positive) give the right
    // isosceles triangle (0, 0), (0, 100), (100, 0).
    MTriangle(double a, double b, double c, int given, const CString& name);
    MTriangle(const MTriangle& other);
    ~MTriangle() override;

    // Half of side 3 times the height of vertex 2 over it; 0 unless there
    // are exactly three vertices.
    double area() const override;

    // schema 1 first, then the polygon's record.
    void Serialize(CArchive& ar) override;
    MGeometryElement* clone() const override;
};
