#pragma once

#include "Common/composite/MPoint.h"
#include "graphics/shapes/MPolygon.h"
#include "graphics/shapes/MShape.h"

#include <memory>

// A prism drawn as a flat picture: its base polygon seen at a slant, the base
// moved by the turned height as its top, and one lateral edge from each base
// vertex to the top vertex above it. The edges and base sides behind the
// solid are dashed grey. The prism keeps its height, its two tilts and the
// base it was built from (untilted).
//
// Children of a built prism with an n-vertex base: 0 the tilted base
// ("<name> Base"), 1 the top ("<name> Top"), 2 .. n + 1 the edges
// ("<shape> Edge <i>"). The hidden chain of the base runs from its leftmost
// to its rightmost vertex (tilt about x) or from its lowest to its highest
// (tilt about y) in vertex order: behind the solid for a base whose vertices
// run clockwise, as the system's polygons do.
//
// The base and the top are turned without perspective (projectPoint3D), so
// that the top is exactly the base moved by the turned height.
class MPrism : public MShape
{
    M_DECLARE_SERIAL(MPrism)

public:
    explicit MPrism(const CString& name = CString());
    MPrism(const MPrism& other);
    ~MPrism() override;
    // The shape's copy, the height, tilts and base.
    void assign(const MPrism& other);

    // Appends the prism of the base (null: an empty one) to what the shape
    // holds. Tilts both nearly 0: a random tilt about x of 20 to 65 degrees
    // or about y of -50 to -20; a tilt about y wins over one about x. A
    // prism tilted about y is turned by 8 degrees about the origin at the
    // end.
    void build(const MPolygon* base, double height, double tiltX, double tiltY,
               const CString& name);
    // Lateral edge i (from 1) lies behind the solid; false on a prism that is
    // not built.
    bool isHiddenEdge(int i) const;
    // Every lateral edge runs the other way (after a reflection).
    void reverseEdges();

    double height() const { return m_height; }
    double tiltX() const { return m_tiltX; }
    double tiltY() const { return m_tiltY; }
    const MPolygon& base() const { return m_base; }

    // The shape's record, schema 1, height, tiltX, tiltY, the base's record.
    void Serialize(CArchive& ar) override;
    // A prism; the labelled prisms copy as plain prisms.
    MGeometryElement* clone() const override;

protected:
    // The whole record read aside, so that a class built on the prism reads
    // its own fields before anything changes.
    struct PrismPart
    {
        ShapePart shape;
        double height = 0.0;
        double tiltX = 0.0;
        double tiltY = 0.0;
        MPolygon base;
    };
    void writePrismPart(CArchive& ar) const;
    static void readPrismPart(CArchive& ar, PrismPart& part);
    void adoptPrismPart(PrismPart& part);

private:
    // The vertices a and b of the tilted base between which its hidden chain
    // runs; false without a built base.
    bool hiddenChain(int& a, int& b) const;
    bool isHiddenSide(int j) const;

    double m_height = 0.0;
    double m_tiltX = 0.0;
    double m_tiltY = 0.0;
    MPolygon m_base;
};

// A pyramid as documents hold it: its height, a second measure and its base;
// its elements come from the document (nothing builds them). Element 1 is a
// lateral edge whose second end is the apex.
class MPyramid : public MShape
{
    M_DECLARE_SERIAL(MPyramid)

public:
    explicit MPyramid(const CString& name = CString());
    MPyramid(const MPyramid& other);
    ~MPyramid() override;
    void assign(const MPyramid& other);

    // The second end of element 1 when it is a line-segment figure; (0, 0)
    // otherwise.
    virtual MPoint apex() const;

    double height() const { return m_height; }
    double secondMeasure() const { return m_second; }
    const MPolygon& base() const { return m_base; }

    // The shape's record, schema 1, height, the second measure, the base's
    // record.
    void Serialize(CArchive& ar) override;
    // A pyramid; the labelled pyramids copy as plain pyramids.
    MGeometryElement* clone() const override;

protected:
    struct PyramidPart
    {
        ShapePart shape;
        double height = 0.0;
        double second = 0.0;
        MPolygon base;
    };
    void writePyramidPart(CArchive& ar) const;
    static void readPyramidPart(CArchive& ar, PyramidPart& part);
    void adoptPyramidPart(PyramidPart& part);

    double m_height = 0.0;

private:
    double m_second = 0.0;
    MPolygon m_base;
};

// The rectangular kinds: their schema word (1) before the prism's or the
// pyramid's record.
class MRectangularPrism : public MPrism
{
    M_DECLARE_SERIAL(MRectangularPrism)

public:
    explicit MRectangularPrism(const CString& name = CString());
    MRectangularPrism(const MRectangularPrism& other);
    ~MRectangularPrism() override;

    void Serialize(CArchive& ar) override;
    MGeometryElement* clone() const override;
};

class MRectangularPyramid : public MPyramid
{
    M_DECLARE_SERIAL(MRectangularPyramid)

public:
    explicit MRectangularPyramid(const CString& name = CString());
    MRectangularPyramid(const MRectangularPyramid& other);
    ~MRectangularPyramid() override;

    void Serialize(CArchive& ar) override;
    MGeometryElement* clone() const override;
};

// Dashed grey (line style 1, colour 0x646464, opaque) on the figure and its
// children: how solids show what lies behind them.
void makeHiddenLine(MGeometryElement& e);
