#pragma once

#include "graphics/shapes/MPolygon.h"

// The polygon kinds that carry the name of their kind. Only the rectangle and
// the square place their vertices; the others exist so that documents can
// hold them. Everything else (sides, vertices, measures, labels, transforms)
// is the polygon's.
//
// Records: the kind's schema word (1), then the polygon's record; the square
// and the rhombus write two schema words (their own, then the rectangle's or
// the parallelogram's). A schema word above 1 is refused.
//
// Copies inside a figure keep the class, except that a square copies as a
// rectangle, a rhombus as a parallelogram, and a quadrilateral or a kite as a
// plain polygon.

class MRectangle : public MPolygon
{
    M_DECLARE_SERIAL(MRectangle)

public:
    // No vertex.
    explicit MRectangle(const CString& name = CString());
    // (0, 0), (0, height), (width, height), (width, 0): height along y.
    MRectangle(double height, double width, const CString& name);
    // (x1, y1), (x2, y1), (x2, y2), (x1, y2).
    MRectangle(double x1, double x2, double y1, double y2, const CString& name);
    MRectangle(const MRectangle& other);
    ~MRectangle() override;

    void Serialize(CArchive& ar) override;
    MGeometryElement* clone() const override;
};

class MSquare : public MRectangle
{
    M_DECLARE_SERIAL(MSquare)

public:
    explicit MSquare(const CString& name = CString());
    // MRectangle(side, side, name).
    MSquare(double side, const CString& name);
    ~MSquare() override;

    void Serialize(CArchive& ar) override;
};

class MParallelogram : public MPolygon
{
    M_DECLARE_SERIAL(MParallelogram)

public:
    explicit MParallelogram(const CString& name = CString());
    MParallelogram(const MParallelogram& other);
    ~MParallelogram() override;

    void Serialize(CArchive& ar) override;
    MGeometryElement* clone() const override;
};

class MRhombus : public MParallelogram
{
    M_DECLARE_SERIAL(MRhombus)

public:
    MRhombus();
    ~MRhombus() override;

    void Serialize(CArchive& ar) override;
};

class MTrapezoid : public MPolygon
{
    M_DECLARE_SERIAL(MTrapezoid)

public:
    MTrapezoid();
    MTrapezoid(const MTrapezoid& other);
    ~MTrapezoid() override;

    void Serialize(CArchive& ar) override;
    MGeometryElement* clone() const override;
};

class MQuadrilateral : public MPolygon
{
    M_DECLARE_SERIAL(MQuadrilateral)

public:
    MQuadrilateral();
    ~MQuadrilateral() override;

    void Serialize(CArchive& ar) override;
};

class MKite : public MPolygon
{
    M_DECLARE_SERIAL(MKite)

public:
    MKite();
    ~MKite() override;

    void Serialize(CArchive& ar) override;
};
