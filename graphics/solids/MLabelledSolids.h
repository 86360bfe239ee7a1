#pragma once

#include "graphics/solids/MPrism.h"

#include <vector>

class MLabel;

// The numbers a labelled kind writes after its solid's record, in order:
// written from the members, read aside and copied into them only once the
// whole record has been read.
class SolidFields
{
public:
    SolidFields& add(double& value);
    SolidFields& add(qint32& value);
    void write(CArchive& ar) const;
    void read(CArchive& ar);
    void commit();

private:
    struct Field
    {
        double* real = nullptr;
        qint32* integer = nullptr;
        double readReal = 0.0;
        qint32 readInteger = 0;
    };
    std::vector<Field> m_fields;
};

// The labelled solids. A labelled prism reverses its lateral edges when it is
// reflected, as a reflected polygon reverses its sides; a labelled pyramid
// scales its stored height with its elements. They have no records of their
// own: their kinds below do.
class MPrismEx : public MPrism
{
public:
    explicit MPrismEx(const CString& name = CString());
    MPrismEx(const MPrismEx& other);
    ~MPrismEx() override;

    // The reflection, then every lateral edge runs from its top end to its
    // base end.
    void reflect(const MSimpleLineSegment& mirror) override;

protected:
    // The prism's record, schema 1, the fields.
    void serializeKind(CArchive& ar, SolidFields& fields);
};

class MPyramidEx : public MPyramid
{
public:
    explicit MPyramidEx(const CString& name = CString());
    MPyramidEx(const MPyramidEx& other);
    ~MPyramidEx() override;

    // The height times k, then the elements scaled.
    void scale(double k) override;

protected:
    // The pyramid's record, schema 1, the fields.
    void serializeKind(CArchive& ar, SolidFields& fields);
};

// The six kinds keep a few numbers of their own and write them after the
// solid's record: schema 1, then the fields in order (ints as 32 bits). A
// kind made by its name constructor is named name + " Ex" (trimmed: "Ex"
// when created by class name) and has no elements; only the triangular prism
// builds itself. Copies inside a figure are plain prisms and pyramids.

class MTriangularPrismEx : public MPrismEx
{
    M_DECLARE_SERIAL(MTriangularPrismEx)

public:
    explicit MTriangularPrismEx(const CString& name = CString());
    // The prism (named name) over the triangle of the three sides: see
    // buildSolid.
    MTriangularPrismEx(double side1, double side2, double side3, double height,
                       const CString& name);
    ~MTriangularPrismEx() override;

    // The triangle with sides 1, 2, 3 of these lengths (vertex 1 at the
    // origin, side 3 along x), turned so that the bisector at vertex 1 points
    // up give or take a third of that angle, as the base of a prism tilted
    // about x by 45 to 75 degrees.
    void buildSolid();
    // A new shape (the caller's) with the net of the prism laid out flat: the
    // three faces in a horizontal strip left of the origin, the two
    // triangles beside them, the labels given (those whose text holds an item)
    // on the faces and the triangles, and the altitude of the base with its
    // right-angle mark and baseLabel. Placement 0 attaches both triangles by
    // the longest side, 1 by sides drawn at random; above 1 gives null and
    // builds nothing. blankNet, when given, receives a second new shape: the
    // net without labels or altitude.
    MShape* makeNet(MLabel side1Label, MLabel side2Label, MLabel side3Label, MLabel heightLabel,
                    MLabel baseLabel, int placement, MShape** blankNet) const;

    double side1() const { return m_side1; }
    double side2() const { return m_side2; }
    double side3() const { return m_side3; }
    double solidHeight() const { return m_height; }

    void Serialize(CArchive& ar) override;

private:
    double m_side1 = 0.0;
    double m_side2 = 0.0;
    double m_side3 = 0.0;
    double m_height = 0.0;
};

class MRectangularPrismEx : public MPrismEx
{
    M_DECLARE_SERIAL(MRectangularPrismEx)

public:
    explicit MRectangularPrismEx(const CString& name = CString());
    ~MRectangularPrismEx() override;
    void Serialize(CArchive& ar) override;

    double fields[3] = {0.0, 0.0, 0.0};
};

class MPolygonPrismEx : public MPrismEx
{
    M_DECLARE_SERIAL(MPolygonPrismEx)

public:
    explicit MPolygonPrismEx(const CString& name = CString());
    ~MPolygonPrismEx() override;
    void Serialize(CArchive& ar) override;

    qint32 count = 0;
    double fields[2] = {0.0, 0.0};
};

class MTriangularPyramidEx : public MPyramidEx
{
    M_DECLARE_SERIAL(MTriangularPyramidEx)

public:
    explicit MTriangularPyramidEx(const CString& name = CString());
    ~MTriangularPyramidEx() override;
    // Its four lengths times k, then the pyramid scaled.
    void scale(double k) override;
    void Serialize(CArchive& ar) override;

    double fields[4] = {0.0, 0.0, 0.0, 0.0};
};

class MRectangularPyramidEx : public MPyramidEx
{
    M_DECLARE_SERIAL(MRectangularPyramidEx)

public:
    explicit MRectangularPyramidEx(const CString& name = CString());
    ~MRectangularPyramidEx() override;
    void Serialize(CArchive& ar) override;

    double fields[3] = {0.0, 0.0, 0.0};
    qint32 flag = 0;
};

class MPolygonPyramidEx : public MPyramidEx
{
    M_DECLARE_SERIAL(MPolygonPyramidEx)

public:
    explicit MPolygonPyramidEx(const CString& name = CString());
    ~MPolygonPyramidEx() override;
    void Serialize(CArchive& ar) override;

    qint32 count = 0;
    double fields[2] = {0.0, 0.0};
    qint32 flag = 0;
};
