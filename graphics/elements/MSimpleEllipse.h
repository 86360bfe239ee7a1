#pragma once

#include "Common/composite/MPoint.h"
#include "graphics/elements/MGeometryElement.h"

class QPen;

// An ellipse held as a closed chain of four cubic Bezier quarters: point 0
// is the start, points 1-2 the controls and 3 the end of the first quarter,
// then 3-6, 6-9 and 9-12; point 12 equals point 0. The constructor's ellipse
// starts at its leftmost point and passes the top, the right and the bottom
// point (0, 3, 6, 9), clockwise on the page; transforms keep the chain.
class MSimpleEllipse : public MGeometryElement
{
    M_DECLARE_SERIAL(MSimpleEllipse)

public:
    static constexpr int kPointCount = 13;

    explicit MSimpleEllipse(const CString& name = CString());
    // The axis-parallel ellipse of that full height and width about c.
    MSimpleEllipse(const MPoint& c, double height, double width, const CString& name);
    MSimpleEllipse(const MSimpleEllipse& other);
    ~MSimpleEllipse() override;

    double width() const;
    double height() const;
    // The mean of points 0, 3, 6 and 9.
    MPoint center() const;
    const MPoint& pointAt(int i) const { return m_points[i]; }
    // All 13 points equal pairwise, in order.
    bool isEqual(const MSimpleEllipse& other) const;
    // Where a line from `from` touches the quarter (1 top to right, 2 left to
    // top, 3 bottom to left, 4 right to bottom); see bezierTangentPoint.
    // Any other quarter gives false at once.
    bool tangentPoint(int quarter, const MPoint& from, MPoint& touch, double& error) const;

    // schema 1, the 13 points after the element part.
    void Serialize(CArchive& ar) override;

    using MGeometryElement::draw;
    using MGeometryElement::translate;
    void scale(double factor) override;
    void rotate(const MPoint& c, double degrees) override;
    void translate(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    void rotate3D(double z, double degreesX, double degreesY) override;
    void applyLinearMap(const MVector& e1, const MVector& e2) override;
    // The Bezier path; while symbols are written as Unicode (the online
    // export) a circle or an axis-parallel ellipse is drawn as a plain one.
    CSize draw(QPainter* painter, const CPoint* origin, bool measureOnly) const override;
    bool getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY,
                   bool includePen) const override;
    int hashKey() const override;
    MGeometryElement* clone() const override;
    bool isEqualLeaf(const MGeometryElement& other) const override;

private:
    // True when a plain ellipse was drawn in its place.
    bool drawPlainEllipse(QPainter* painter, const CPoint* origin, const QPen& pen) const;

    MPoint m_points[kPointCount];
};
