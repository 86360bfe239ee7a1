#pragma once

#include "Common/composite/MPoint.h"
#include "graphics/elements/MGeometryElement.h"

// A circle outline.
class MSimpleCircle : public MGeometryElement
{
    M_DECLARE_SERIAL(MSimpleCircle)

public:
    explicit MSimpleCircle(const CString& name = CString());
    MSimpleCircle(double cx, double cy, double r, const CString& name);
    MSimpleCircle(const MPoint& c, double r, const CString& name);
    MSimpleCircle(const MSimpleCircle& other);
    ~MSimpleCircle() override;

    // Radii exactly equal and centres equal.
    bool isEqual(const MSimpleCircle& other) const;

    // schema 1, radius, centre after the element part.
    void Serialize(CArchive& ar) override;

    using MGeometryElement::draw;
    using MGeometryElement::translate;
    // Scaling moves the centre and scales the radius; the other transforms
    // move only the centre.
    void scale(double factor) override;
    void rotate(const MPoint& c, double degrees) override;
    void translate(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    void rotate3D(double z, double degreesX, double degreesY) override;
    void applyLinearMap(const MVector& e1, const MVector& e2) override;
    // A circle narrower than the pen is painted with half the pen's width as
    // its radius, so that it shows as a dot.
    CSize draw(QPainter* painter, const CPoint* origin, bool measureOnly) const override;
    bool getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY,
                   bool includePen) const override;
    int hashKey() const override;
    MGeometryElement* clone() const override;
    bool isEqualLeaf(const MGeometryElement& other) const override;

    MPoint center;
    double radius = 0.0;

private:
    bool isFinite() const;
};
