#pragma once

#include "Common/MFigureItem.h"
#include "Common/composite/MPoint.h"
#include "Common/composite/MVector.h"
#include "graphics/elements/MGeometryElement.h"

#include <functional>
#include <vector>

class CObList;
class MGeometryGraph;
class MLabel;
class MLineSegment;
class MPointElement;
class MRectangle;
class MSimpleArc;
class MSimpleLineSegment;
class MSimplePolygon;
class MSimplePolyLine;
class MThreePointAngle;
class MTriangle;

// A named tree of geometry elements and the base of every figure. A shape
// owns its children (in drawing order), passes every transform on to them,
// draws and measures them, saves them, copies itself deeply by class, and
// answers what generators ask before they accept a figure: is it a duplicate
// of another one, do its labels overlap, what do its labels hold. It keeps no
// geometry of its own.
//
// The leaves of a shape are the elements of its tree that are not shapes;
// the walks over leaves go depth first, in child order.
//
// A figure reaches a page as an element (print: it hangs below the line) or
// inside a line of text (printInline, placed by `alignment`), held by a math
// item of kind 1208 through the figure interface (MFigureItem). Such an item
// holds a plain MShape: a figure of a derived class becomes a plain copy of
// it (copyFigure), so what the item writes is what its record reads back.
class MShape : public MGeometryElement, public MFigureItem
{
    M_DECLARE_SERIAL(MShape)

public:
    explicit MShape(const CString& name = CString());
    // The shape takes `first` over.
    MShape(MGeometryElement* first, const CString& name);
    MShape(const MShape& other);
    ~MShape() override;

    // Style, name, a deep copy of every child (replacing the own ones) and
    // the alignment.
    MShape& assign(const MShape& other);
    // Appends a copy of each of other's children, each of the class its
    // clone() names.
    void copyElementsFrom(const MShape& other);

    // --- children (0-based indices) ---
    int elementCount() const { return int(m_elements.size()); }
    MGeometryElement* elementAt(int i) const;
    // The shape takes e over.
    MGeometryElement* addElement(MGeometryElement* e);
    // Before the child at i; appended when i is past the end.
    MGeometryElement* insertElementAt(int i, MGeometryElement* e);
    // Removed, not deleted; null when there is none.
    MGeometryElement* takeElementAt(int i);
    // This shape when its own name matches; else the first match in child
    // order, depth first; null when nothing matches.
    MGeometryElement* findElement(const CString& name, bool ignoreCase) const;
    // Removes the first match of findElement from the shape that holds it;
    // null when nothing matches or when the match is this shape itself.
    MGeometryElement* takeElementByName(const CString& name, bool ignoreCase);
    // Removes e from this shape or from the first nested shape holding it;
    // e, or null when e is this shape or is not in the tree.
    MGeometryElement* removeElement(MGeometryElement* e);
    int deleteElementAt(int i);
    int deleteElementByName(const CString& name, bool ignoreCase);
    int deleteElement(MGeometryElement* e);
    // Deletes every child; the shape itself keeps its style and name.
    void deleteAllChildren();
    // Appends all of other's children; other is left empty.
    void moveElementsFrom(MShape& other);

    MSimpleLineSegment* addSimpleLineSegmentCopy(const MSimpleLineSegment& s);
    MSimplePolyLine* addPolyLineCopy(const MSimplePolyLine& p);
    MLineSegment* addLineSegmentCopy(const MLineSegment& s);
    MTriangle* addTriangleCopy(const MTriangle& t);
    // A rectangle of class MRectangle, whatever class r is (a square gives
    // a rectangle with its vertices).
    MRectangle* addRectangleCopy(const MRectangle& r);
    MShape* addShapeCopy(const MShape& s);
    MGeometryGraph* addGraphCopy(const MGeometryGraph& g);

    // Every simple polyline (polygon, point element, simple line segment) of the tree is taken
    // out of the shape that holds it and appended to target, in the order of
    // a depth-first walk; with a null target each is deleted instead. A
    // target inside this tree is not walked into.
    void movePolyLinesTo(MShape* target);
    void movePolygonsTo(MShape* target);
    void movePointElementsTo(MShape* target);
    void moveLineSegmentsTo(MShape* target);

    // --- style, colour and size ---
    // Every element of the tree gets a copy of this shape's style.
    void applyStyleToElements();
    // Every leaf's width times k (nothing when k is 1).
    void scaleLineWidths(double k);
    // This shape and its children (nested shapes all through) in the colour
    // 0x00BBGGRR, opaque or, with keepAlpha, keeping each child's alpha; a
    // direct child whose colour is *excluded keeps it. Labels' texts always
    // take the colour.
    void setColor(int colorBGR, const int* excluded, bool keepAlpha);
    // Scaled so that the size's area, height or width becomes the value; a
    // figure of no size in that direction stays as it is.
    void scaleToArea(double area);
    void scaleToHeight(double height);
    void scaleToWidth(double width);
    // The three limits in that order, each only shrinking; 0 or less skips.
    void shrinkToFit(double maxArea, double maxHeight, double maxWidth);
    // Mirrors (across the y or x axis) and turns about the origin by a random
    // multiple of angleStep, by chance. The chances are drawn in every case;
    // a step of 0 or less turns nothing.
    void randomOrientation(int mirrorPercent, int rotatePercent, int angleStep);

    // --- drawing and placement ---
    // Draws so that the top-left corner of the extent lies at topLeft.
    virtual CSize drawAt(QPainter* painter, CPoint topLeft, bool measureOnly) const;
    // The figure as one item of a text line whose baseline is at position.y:
    // alignment 2 stands it on the baseline, 3 puts its own line y = 0 on
    // the baseline, any other value hangs it below. A figure without an
    // extent takes no room and draws nothing.
    MExtent printInline(QPainter* painter, CPoint* position, bool measureOnly) const;
    // Aligns the figure's top with the top of the word "Text" at that pixel
    // size and sets alignment 3.
    void alignToTextLine(int pixelSize);
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment) { m_alignment = alignment; }

    // --- decorations ---
    // A filled arrowhead pointing along direction with its tip at tip.
    MSimplePolygon* makeArrowhead(const MPoint& tip, const MVector& direction, double size,
                                  const CString& name);
    // count nested arcs marking the angle (the reflex one with reflex set);
    // the radius of the outermost, 0 when count < 1. A radius of 0 or less
    // takes the radius at which the arc is 200 units long, times the factor.
    double addAngleArcs(int count, const MPoint& arm1, const MPoint& vertex, const MPoint& arm2,
                        double radius, int reflex, double radiusFactor, const CString& name,
                        int colorBGR);
    double addAngleArcs(int count, const MThreePointAngle& angle, double radius,
                        double radiusFactor, const CString& name, int colorBGR);
    // The square corner of a right angle, legs 140 x size long.
    MShape* addRightAngleBracket(const MPoint& arm1, const MPoint& vertex, const MPoint& arm2,
                                 double size, int colorBGR, const CString& name);
    // Label placement modes (character codes): '-' centred, clearing the
    // point by its half diagonal; '2' flags chosen from the direction; 'A' and
    // '<' (in an angle only) the ink or the box fitted into the opening; any
    // other (callers pass '(') the box moved off the anchor along the
    // direction.
    static constexpr int kPlaceCentred = '-';
    static constexpr int kPlaceByDirection = '2';
    static constexpr int kPlaceInkInAngle = 'A';
    static constexpr int kPlaceBoxInAngle = '<';
    static constexpr int kPlaceOffDiagonal = '(';
    // A copy of the prototype beside the point, pushed along direction.
    MLabel* addLabel(const MLabel& prototype, const MPoint& point, const MVector& direction,
                     double distance, int mode, const CString& name);
    // A copy of the prototype in the opening of the angle (beyond its arc when
    // arcDrawn).
    MLabel* addLabelInAngle(const MLabel& prototype, const MPoint& arm1, const MPoint& vertex,
                            const MPoint& arm2, double distance, int mode, const CString& name,
                            int reflex, int arcDrawn);
    // A copy of the prototype on the far side of the vertex.
    MLabel* addLabelOutsideAngle(const MLabel& prototype, const MPoint& arm1, const MPoint& vertex,
                                 const MPoint& arm2, double distance, int mode, const CString& name,
                                 int reflex);

    // --- comparison and queries ---
    int leafCount() const;
    // The leaves' hash keys added, wrapping.
    int leafHashSum() const;
    // 21 x leafHashSum + leafCount, wrapping.
    int hashKey() const override;
    // Same leaf count, and every leaf of each found in the other.
    virtual bool isEqual(const MShape* other) const;
    virtual bool isNotEqual(const MShape* other) const;
    bool allLeavesFoundIn(const MShape& other) const;
    bool containsEqualElement(const MGeometryElement& leaf) const;
    // Removes and deletes every leaf equal to leaf; true when one was.
    bool removeEqualElements(const MGeometryElement& leaf);
    // Removes every leaf equal to one of other's leaves; true when each of
    // other's leaves had a match.
    bool removeLeavesOf(const MShape& other);
    bool containsSimpleArc() const;
    bool containsSimpleBezierFigure() const;
    bool containsSimpleCircle() const;
    bool containsSimpleEllipse() const;
    bool containsSimpleLineSegment() const;
    bool containsSimplePolyLine() const;
    bool containsSimplePolygon() const;
    // The figure draws more than labels and points.
    bool hasDrawnElements() const;

    // A new list of every label of the tree; the caller deletes the list, not
    // the labels.
    CObList* collectLabels() const;
    void appendLabelsTo(CObList& list) const;
    void appendSimpleLineSegmentsTo(CObList& list) const;
    // Two labels' extents, grown by margin, meet.
    bool labelsOverlap(int margin, bool includePen) const;
    // labelsOverlap, or a label's box crosses a line segment of the figure.
    bool labelsOverlapAnything(int margin, bool includePen) const;
    bool labelsHaveIllegalItem() const;
    bool labelsContainExpressionType(int nodeType) const;
    void invalidateLabelLayout();
    // The largest number the labels show; false when there is no label or
    // some label (or nested shape) has none.
    bool maxLabelValue(double& out) const;

    // schema 2, the children (each with its class tag), the alignment.
    // Reading accepts only figure elements as children, under the archive's
    // depth guard, and changes nothing when the record is damaged.
    void Serialize(CArchive& ar) override;

    using MGeometryElement::draw;
    using MGeometryElement::translate;
    void scale(double factor) override;
    void rotate(const MPoint& center, double degrees) override;
    void translate(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    void rotate3D(double z, double degreesX, double degreesY) override;
    void applyLinearMap(const MVector& e1, const MVector& e2) override;
    // Every child at the same origin; the size either way.
    CSize draw(QPainter* painter, const CPoint* origin, bool measureOnly) const override;
    // The union of the children's extents.
    bool getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY,
                   bool includePen) const override;
    CString dump(int depth) const override;
    MGeometryElement* clone() const override;
    MShape* asShape() override { return this; }
    const MShape* asShape() const override { return this; }

    // The texts of the labels and of nested shapes.
    QList<const MPrintable*> children() const override;
    // markupText(format) is not empty (format 2 asks for LaTeX).
    bool hasMarkupText(int format) const override;
    // The LaTeX (format 0) or AsciiMath (any other format) of the figure
    // name kept as the element's manual-edit text ("[segment AB]" gives
    // "\overline{AB}" and "bar(AB)"); "" when there is none or it is not one
    // of the figure names.
    CString markupText(int format) const override;

    // --- as the figure of a math item (MFigureItem) ---
    CObject& figureObject() override { return *this; }
    const CObject& figureObject() const override { return *this; }
    const MPrintable& figurePrintable() const override { return *this; }
    // A plain MShape: style, name, alignment and deep copies of the children.
    MFigureItem* copyFigure() const override;
    // A plain MShape with the style, name and alignment, the children moved
    // to it; this shape is left without children.
    MFigureItem* takeFigure() override;
    // isEqual with another shape; false for any other figure.
    bool figureEquals(const MFigureItem& other) const override;
    // printInline, with room on every side for the ink of the strokes
    // (half a pen, or a mitred corner's reach).
    MExtent drawInTextLine(QPainter* painter, CPoint& position, bool measureOnly) const override;
    // Red 0x0000F0 over the whole tree, each child keeping its alpha; white
    // fills (0xFFFEFE, the open dots) stay white.
    void markFigureAsAnswer() override;
    // The manual-edit text.
    CString figureMarkup() const override;
    bool figureHasMarkupForm() const override;
    bool figureIsIllegal() const override;
    bool figureContainsNodeType(int nodeType) const override;
    bool figureMaxValue(double& out) const override;
    void invalidateFigureLayout() override;
    bool figureContainsGraphic() const override;

protected:
    // A shape's record read aside: subclasses check it (and read their own
    // fields) before anything changes.
    struct ShapePart
    {
        ElementPart element;
        std::vector<MGeometryElement*> children;
        qint32 alignment = 1;
        ShapePart() = default;
        ShapePart(const ShapePart&) = delete;
        ShapePart& operator=(const ShapePart&) = delete;
        ~ShapePart();
    };
    void writeShapePart(CArchive& ar) const;
    static void readShapePart(CArchive& ar, ShapePart& part);
    // Replaces this shape's name, style, children and alignment; the part is
    // left empty.
    void adoptShapePart(ShapePart& part);
    // The record of a figure class with no fields of its own: the shape's
    // record, then `words` schema words (the class's own and those of the
    // figure classes between it and MShape, each `schema`). Reading refuses a
    // newer schema, and changes nothing when the record is damaged.
    void serializeShapeThenSchema(CArchive& ar, qint32 schema, int words = 1);
    // The same for a class whose fields are `count` doubles, written after
    // its schema; they are read aside and written to `measures` only once the
    // whole record has been read.
    void serializeShapeThenMeasures(CArchive& ar, qint32 schema, double* measures, int count);
    // The first child when it is of class T (a one-element figure's
    // primitive: a loaded figure whose first child is of another class has
    // none); else null.
    template <class T> T* firstChildAs() const { return dynamic_cast<T*>(elementAt(0)); }

    const std::vector<MGeometryElement*>& elements() const { return m_elements; }
    // Appends a new copy of the figure, of the class it is, and returns it.
    template <class T> T* addCopyOf(const T& source)
    {
        auto* copy = new T(source);
        addElement(copy);
        return copy;
    }

private:
    void deleteChildren();
    // The leaves of class T moved (or deleted) as movePolyLinesTo says.
    template <class T> void moveLeavesOf(MShape* target);
    // Every leaf, depth first.
    template <class F> void forEachLeaf(F f) const;
    template <class T> bool containsLeafOf() const;
    // Removes and deletes the leaves equal to leaf, scanning from the head
    // again after each removal.
    bool removeEqualLeaves(const MGeometryElement& leaf);
    // The removal of findElement's match; with `self` the shape asked.
    MGeometryElement* takeByName(const CString& name, bool ignoreCase, bool self);
    MLabel* placeLabel(MLabel* label, const MPoint& from, const MVector& d, double length,
                       int mode);

    std::vector<MGeometryElement*> m_elements;
    qint32 m_alignment = 1;
};

// The name of a one-element figure (a line segment, arc, circle, curve or
// polyline figure), whose first child is named name: name + " Group"
// (trimmed when set, so the empty name gives "Group").
CString groupShapeName(const CString& name);

// The position of an element that has one (a dot's centre, a simple
// segment's or a line-segment figure's first end) replaced by map of it;
// false, nothing changed, for any other element.
bool mapElementPosition(MGeometryElement* e, const std::function<MPoint(const MPoint&)>& map);
