#pragma once

#include "Common/MPrintable.h"
#include "graphics/elements/MElementStyle.h"
#include "object/CGeometry.h"
#include "object/CObject.h"
#include "object/CString.h"

class CArchive;
class MPoint;
class MShape;
class MSimpleLineSegment;
class MVector;
class QPainter;

// The base of everything a figure is made of: the simple elements, labels,
// point elements and the named trees of elements (MShape and its figures).
//
// Geometry is kept in doubles, in layout units of 1/1440 inch with y growing
// upwards (the painters are prepared by setupTwipsPainter); angles are
// degrees, positive counter-clockwise. Drawing and extents take an integer
// origin that is added to every coordinate. An extent is minX, maxX, minY
// and maxY of the element drawn at the origin; its bounding rectangle has
// top = maxY and bottom = minY.
//
// An element whose geometry is not finite (a damaged file) has no extent and
// paints nothing; it still saves exactly what it read.
//
// Through MPrintable an element can stand in a line of text: it hangs below
// the baseline (print).
class MGeometryElement : public CObject, public MPrintable
{
public:
    explicit MGeometryElement(const CString& name);
    MGeometryElement(const MGeometryElement& other);
    MGeometryElement& operator=(const MGeometryElement&) = delete;
    ~MGeometryElement() override;

    // The element part every record starts with: schema 1, the name, the
    // style. A newer schema raises before anything changes.
    void Serialize(CArchive& ar) override;

    // --- transforms ---
    // All coordinates (and lengths) times the factor, about the origin.
    virtual void scale(double factor) = 0;
    // Turned counter-clockwise about the centre.
    virtual void rotate(const MPoint& center, double degrees) = 0;
    void translate(const MVector& v);
    virtual void translate(double dx, double dy) = 0;
    // Mirrored in the infinite line through the segment.
    virtual void reflect(const MSimpleLineSegment& mirror) = 0;
    // Seen as lying in the plane at depth z, turned about the x axis, then the
    // y axis, and projected in perspective (projectRotatedPoint).
    virtual void rotate3D(double z, double degreesX, double degreesY) = 0;
    // Every point (x, y) becomes x e1 + y e2.
    virtual void applyLinearMap(const MVector& e1, const MVector& e2) = 0;

    void flipHorizontally();
    void flipVertically();
    // (x, y) becomes (x + y sin(degrees), y cos(degrees)).
    void shear(double degrees);

    // --- drawing and measuring ---
    // Paints at the origin unless measureOnly, and returns the size.
    virtual CSize draw(QPainter* painter, const CPoint* origin, bool measureOnly) const = 0;
    // The extent drawn at (ox, oy); false, outputs untouched, when there is
    // nothing to measure. With includePen circles and ellipses widen by half
    // the pen and labels give the box of their ink.
    virtual bool getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY,
                           bool includePen) const = 0;
    // (minX, maxY, maxX, minY) of the extent without the pen; all zero when
    // there is none.
    virtual CRect getBoundingRect(int ox, int oy) const;
    // (maxX - minX + 1, maxY - minY + 1), or (0, 0) without an extent.
    virtual CSize getSize() const;
    // Moves the element so that the box's corner comes to the origin: 1 lower
    // left, 2 lower right, 3 upper right, 4 upper left; other values do
    // nothing.
    virtual void alignCorner(int corner);
    // The key by which generators find repeated figures; 32-bit, wrapping.
    virtual int hashKey() const;
    // One line of the developers' figure dump.
    virtual CString dump(int depth) const;

    // A new copy of the class that a shape's deep copy makes of this element
    // (every class names its own; a class without one copies as its base).
    virtual MGeometryElement* clone() const = 0;
    // Same leaf class and equal by that class's test; shapes are never leaves.
    virtual bool isEqualLeaf(const MGeometryElement& other) const;
    // This element as a shape, or null for a leaf.
    virtual MShape* asShape() { return nullptr; }
    virtual const MShape* asShape() const { return nullptr; }

    // --- name and style ---
    const CString& name() const { return m_name; }
    // Stores the name trimmed of blanks, tabs and line feeds at both ends.
    void setName(const CString& name);
    bool nameEquals(const CString& text, bool ignoreCase) const;
    MElementStyle& style() { return m_style; }
    const MElementStyle& style() const { return m_style; }
    void assign(const MGeometryElement& other);

    // --- the markup a figure was made from ---
    // The name becomes "ManualEdit=" + text (trimmed as setName trims);
    // nothing for an empty text.
    void setManualEditName(const CString& text);
    // The name after "ManualEdit=" (compared without case) when the name is
    // longer than that prefix; else "".
    CString manualEditText() const;
    bool isManuallyEdited() const;

    // --- in a line of text ---
    // draw(), then position.x moves by the width unless measuring; the extent
    // (w, h, h) hangs the element below the baseline.
    MExtent print(QPainter* painter, CPoint* position, bool measureOnly) const;
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const final;

protected:
    // The element part read aside, so that a class can read its whole
    // record before it changes anything.
    struct ElementPart
    {
        CString name;
        MElementStyle style;
    };
    void writeElementPart(CArchive& ar) const;
    static void readElementPart(CArchive& ar, ElementPart& part);
    void adoptElementPart(const ElementPart& part);

private:
    MElementStyle m_style;
    CString m_name;
};

// The name trimmed of blanks, tabs and line feeds at both ends.
CString trimmedElementName(const CString& name);

// The leaf equality of a leaf class T: other is a T and T's isEqual holds.
template <class T> bool sameLeaf(const T& leaf, const MGeometryElement& other)
{
    const auto* same = dynamic_cast<const T*>(&other);
    return same != nullptr && leaf.isEqual(*same);
}
