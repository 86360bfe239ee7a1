/*
 * Registers the quadrilateral classes as polygons and gives the rectangle, square and
 * parallelogram their constructors and clones. Each class serializes through serializeAfterSchemas
 * with a number that matches how many class levels lie between it and MPolygon. Direct subclasses
 * pass 1, while the square, under the rectangle, and the rhombus, under the parallelogram, pass 2.
 */
#include "graphics/figures/MQuadrilaterals.h"

M_IMPLEMENT_SERIAL(MRectangle, MPolygon, 1)
M_IMPLEMENT_SERIAL(MSquare, MRectangle, 1)
M_IMPLEMENT_SERIAL(MParallelogram, MPolygon, 1)
M_IMPLEMENT_SERIAL(MRhombus, MParallelogram, 1)
M_IMPLEMENT_SERIAL(MTrapezoid, MPolygon, 1)
M_IMPLEMENT_SERIAL(MQuadrilateral, MPolygon, 1)
M_IMPLEMENT_SERIAL(MKite, MPolygon, 1)

MRectangle::MRectangle(const CString& name) : MPolygon(name) {}

MRectangle::MRectangle(double height, double width, const CString& name) : MPolygon(name)
{
    // Starting at the origin, the vertices go up the y axis, across, and back down. Height 2 and
    // width 3 give (0,0), (0,2), (3,2), (3,0).
    addVertex(MPoint(0, 0));
    addVertex(MPoint(0, height));
    addVertex(MPoint(width, height));
    addVertex(MPoint(width, 0));
}

MRectangle::MRectangle(double x1, double x2, double y1, double y2, const CString& name)
    : MPolygon(name)
{
    // The corners come in the order (x1,y1), (x2,y1), (x2,y2), (x1,y2). Each vertex shares one
    // coordinate with the next, so every side is parallel to an axis.
    addVertex(MPoint(x1, y1));
    addVertex(MPoint(x2, y1));
    addVertex(MPoint(x2, y2));
    addVertex(MPoint(x1, y2));
}

MRectangle::MRectangle(const MRectangle& other) : MPolygon(other) {}

MRectangle::~MRectangle() = default;

void MRectangle::Serialize(CArchive& ar)
{
    serializeAfterSchemas(ar, 1);
}

MGeometryElement* MRectangle::clone() const
{
    return new MRectangle(*this);
}

MSquare::MSquare(const CString& name) : MRectangle(name) {}

// A square of side s is the rectangle whose height and width are both s, with the corner at the
// origin.
MSquare::MSquare(double side, const CString& name) : MRectangle(side, side, name) {}

MSquare::~MSquare() = default;

void MSquare::Serialize(CArchive& ar)
{
    serializeAfterSchemas(ar, 2);
}

MParallelogram::MParallelogram(const CString& name) : MPolygon(name) {}

MParallelogram::MParallelogram(const MParallelogram& other) : MPolygon(other) {}

MParallelogram::~MParallelogram() = default;

void MParallelogram::Serialize(CArchive& ar)
{
    serializeAfterSchemas(ar, 1);
}

MGeometryElement* MParallelogram::clone() const
{
    return new MParallelogram(*this);
}

MRhombus::MRhombus() = default;

MRhombus::~MRhombus() = default;

void MRhombus::Serialize(CArchive& ar)
{
    serializeAfterSchemas(ar, 2);
}

MTrapezoid::MTrapezoid() = default;

MTrapezoid::MTrapezoid(const MTrapezoid& other) : MPolygon(other) {}

MTrapezoid::~MTrapezoid() = default;

void MTrapezoid::Serialize(CArchive& ar)
{
    serializeAfterSchemas(ar, 1);
}

MGeometryElement* MTrapezoid::clone() const
{
    return new MTrapezoid(*this);
}

MQuadrilateral::MQuadrilateral() = default;

MQuadrilateral::~MQuadrilateral() = default;

void MQuadrilateral::Serialize(CArchive& ar)
{
    serializeAfterSchemas(ar, 1);
}

MKite::MKite() = default;

MKite::~MKite() = default;

void MKite::Serialize(CArchive& ar)
{
    serializeAfterSchemas(ar, 1);
}
