#pragma once

#include "Common/composite/MPoint.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "graphics/shapes/MShape.h"

#include <vector>

class MLabel;
class MLineSegment;
class MSimplePolygon;

// A closed polygon figure built of line-segment sides: the first vertexCount
// children, side i running from vertex i to vertex i + 1 and the last one
// closing the polygon; every other child (labels, dots, arcs, marks) comes
// after the sides. Vertex i is end 1 of side i; side i is named
// "<name> Side <i>". Vertices and sides are counted from 1.
//
// The figures built here run clockwise; the placement of vertex and angle
// labels relies on it.
class MPolygon : public MShape
{
    M_DECLARE_SERIAL(MPolygon)

public:
    explicit MPolygon(const CString& name = CString());
    // The regular polygon of n sides of that length (see MSimplePolygon).
    MPolygon(int n, double side, const CString& name);
    MPolygon(const MPolygon& other);
    ~MPolygon() override;

    int vertexCount() const { return m_vertexCount; }

    // --- sides and vertices ---
    // Null out of range.
    MLineSegment* side(int i) const;
    MLineSegment* firstSide() const { return side(1); }
    MLineSegment* secondSide() const { return side(2); }
    MLineSegment* thirdSide() const { return side(3); }
    bool vertexOf(int i, MPoint& out) const;
    // (0, 0) out of range.
    MPoint vertex(int i) const;
    // Vertices 1 to vertexCount in order.
    std::vector<MPoint> vertices() const;
    MPoint secondVertex() const { return vertex(2); }
    // A new last vertex, before the closing side's end.
    void addVertex(const MPoint& p);
    void setTriangleVertices(const MPoint& a, const MPoint& b, const MPoint& c);
    // Moves vertex i (the ends of its two sides).
    void moveVertex(int i, const MPoint& p);
    void moveFirstVertex(const MPoint& p) { moveVertex(1, p); }
    void moveSecondVertex(const MPoint& p) { moveVertex(2, p); }
    void moveThirdVertex(const MPoint& p) { moveVertex(3, p); }
    void deleteSides();
    // Replaces the sides by those through s's points.
    void setFromSimplePolygon(const MSimplePolygon& s);
    using MShape::assign;
    virtual MPolygon* assign(const MPolygon* other);

    // --- measures ---
    virtual double perimeter() const;
    // The area enclosed (the shoelace formula); 0 below three vertices.
    virtual double area() const;
    // The mean of the vertices; (0, 0) without vertices.
    virtual MPoint centroid() const;
    // The angle at vertex i between its neighbours, 0 to 180; 0 out of range
    // or below three vertices.
    double interiorAngle(int i) const;
    double firstAngle() const { return interiorAngle(1); }
    double secondAngle() const { return interiorAngle(2); }
    double thirdAngle() const { return interiorAngle(3); }
    // Side 2's length for a triangle, else 0.
    double secondSideLength() const;
    // The longest side's number (the first on ties; 1 when empty).
    int longestSide() const;
    int leftmostVertex() const;
    int rightmostVertex() const;
    int topVertex() const;
    int bottomVertex() const;
    // For a triangle: where the altitude from vertex i meets the opposite side,
    // as a fraction of that side from its end 1 (negative beyond end 1).
    double altitudeFootRatio(int i) const;
    // Two sides that are not neighbours cross.
    bool isSelfIntersecting() const;
    // Some interior angle is below minAngle or above 180 - margin.
    bool hasAngleOutOfRange(double minAngle, double margin) const;
    // The polygon turns the other way at vertex i (a reflex interior angle of
    // a clockwise polygon); false for triangles.
    bool isVertexTurnedLeft(int i) const;
    // roundToInt(x) x 100 + roundToInt(y) of vertices 1 to 3 (wrapping).
    void vertexKeys(int& k1, int& k2, int& k3) const;

    // --- placement ---
    // The mirror, then each side's ends exchanged, so the sides keep running
    // from vertex to vertex.
    void reflect(const MSimpleLineSegment& mirror) override;
    // Turns the polygon about vertex i so that side i runs towards -x.
    void makeSideHorizontal(int i);
    // Moves each vertex to the nearest grid point; false when two vertices
    // then coincide (the snapping stays).
    bool snapVerticesToGrid(double xStep, double yStep);

    // --- marks and texts ---
    MLabel* addSideLabel(int i, const MLabel& prototype, double distance, int mode,
                         bool withLeader);
    void addSideLengthLabels(double multiple, double unit);
    void addVertexDots(int width);
    MShape* addRightAngleBracket(int i, double size, int colorBGR);
    using MShape::addRightAngleBracket;
    MLabel* addVertexLabel(int i, const MLabel& prototype, double distance, int mode,
                           bool withLeader);
    MLabel* addAngleLabel(int i, const MLabel& prototype, int arcDrawn, double distance, int mode,
                          bool withLeader);
    // The label reads as the label of the angle at vertex i: the centre of
    // its box (the measured text and its ink together) strictly inside the
    // angle's opening and strictly nearer vertex i than any other vertex,
    // and the box meeting no side. addAngleLabel keeps to this wherever the
    // polygon leaves room.
    bool angleLabelFits(const MLabel& label, int i) const;
    MLabel* addFirstAngleLabel(const MLabel& prototype, int arcDrawn, double distance, int mode,
                               bool withLeader)
    {
        return addAngleLabel(1, prototype, arcDrawn, distance, mode, withLeader);
    }
    // One italic letter (letters[i - 1] followed by the suffix) outside each
    // vertex; vertices beyond the letters get none.
    void addVertexLabels(const char* letters, const CString& suffix, int fontSize, int distance);
    // "P(1, 2), Q(4, 0), R(3, 5)".
    MMathList vertexCoordinateLabels(const char* letters, const CString& suffix,
                                     bool roundToIntegers) const;
    // The 2 x n matrix of the vertices, its columns rotated when asked.
    MExpression vertexMatrix(bool roundToIntegers, bool rotate, bool lastToFront) const;

    // The shape's record, schema 1, the vertex count. A vertex count that is
    // negative, above the child count, or not matched by line-segment sides
    // is refused.
    void Serialize(CArchive& ar) override;
    MGeometryElement* clone() const override;

protected:
    void writePolygonPart(CArchive& ar) const;
    void readPolygonPart(CArchive& ar);
    // The record of a polygon kind: `count` schema words (each 1: the kind's
    // own, then those of the kinds it is built on) before the polygon's
    // record. Reading refuses any of them above 1.
    void serializeAfterSchemas(CArchive& ar, int count);

    qint32 m_vertexCount = 0;

private:
    // Moves an angle label of vertex i that does not read as that vertex's
    // (its centre outside the angle or nearer another vertex, or its box
    // across a side) to the nearest place where it does, if there is one.
    void keepLabelAtCorner(MLabel& label, int i, bool reflex, bool arcDrawn) const;
    // The vertex before and after i (1-based, wrapping).
    int previousIndex(int i) const { return i == 1 ? m_vertexCount : i - 1; }
    int nextIndex(int i) const { return i == m_vertexCount ? 1 : i + 1; }
    CString sideName(int i) const;
    // The vertex with the extreme coordinate by the comparison (first on ties).
    template <class Better> int extremeVertex(Better better) const;
};
