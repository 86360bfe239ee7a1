#pragma once

#include "Common/composite/MPoint.h"
#include "graphics/elements/MGeometryElement.h"

// The dot that marks a point of a figure or a graph: a filled disc whose
// diameter is the style's width (72, 1/20 inch, unless changed), in the
// style's colour, without outline. Transforms move it; its size never
// changes, and the line-thickness factor does not touch it.
class MPointElement : public MGeometryElement
{
    M_DECLARE_SERIAL(MPointElement)

public:
    static constexpr int kDefaultDiameter = 72;

    explicit MPointElement(const CString& name = CString());
    MPointElement(double x, double y, const CString& name);
    MPointElement(const MPoint& p, const CString& name);
    MPointElement(const MPointElement& other);
    ~MPointElement() override;

    bool isEqual(const MPointElement& other) const;

    // schema 1, the position after the element part.
    void Serialize(CArchive& ar) override;

    using MGeometryElement::draw;
    using MGeometryElement::translate;
    void scale(double factor) override;
    void rotate(const MPoint& c, double degrees) override;
    void translate(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    void rotate3D(double z, double degreesX, double degreesY) override;
    void applyLinearMap(const MVector& e1, const MVector& e2) override;
    // The disc about the truncated centre; the size is 2 r2 + 1 square with
    // r2 = (width - 1) / 2.
    CSize draw(QPainter* painter, const CPoint* origin, bool measureOnly) const override;
    bool getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY,
                   bool includePen) const override;
    // The position moved to whole numbers: 190000 x + 3 y.
    int hashKey() const override;
    MGeometryElement* clone() const override;
    bool isEqualLeaf(const MGeometryElement& other) const override;

    MPoint center;

private:
    // (width - 1) / 2 in 64 bits.
    qint64 halfExtent() const;
};
