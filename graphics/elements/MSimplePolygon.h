#pragma once

#include "graphics/elements/MPointListElement.h"

// A closed polygon through its points, outlined, or filled with the style's
// brush as well. Fewer than three points draw nothing but still measure.
class MSimplePolygon : public MPointListElement
{
    M_DECLARE_SERIAL(MSimplePolygon)

public:
    explicit MSimplePolygon(int filled = 0, const CString& name = CString());
    // The regular polygon of n sides: it starts at the origin, runs clockwise
    // on the page, and its last side lies on the x axis from (side, 0) back to
    // the origin. n <= 0 gives no points.
    MSimplePolygon(int n, double side, int filled, const CString& name);
    MSimplePolygon(const MSimplePolygon& other);
    ~MSimplePolygon() override;

    void assign(const MSimplePolygon& other);
    int filled() const { return m_filled; }
    void setFilled(int filled) { m_filled = filled; }
    // Same point count, and every point of this polygon found in other's list
    // (order and repetitions are not compared).
    bool isEqual(const MSimplePolygon& other) const;

    // schema 1, the point list, the fill flag after the element part.
    void Serialize(CArchive& ar) override;

    using MPointListElement::draw;
    CSize draw(QPainter* painter, const CPoint* origin, bool measureOnly) const override;
    bool getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY,
                   bool includePen) const override;
    // From the point count and the vertices moved to whole coordinates (the
    // vertices themselves stay where they are); inverted when filled.
    int hashKey() const override;
    MGeometryElement* clone() const override;
    bool isEqualLeaf(const MGeometryElement& other) const override;

private:
    qint32 m_filled = 0;
};
