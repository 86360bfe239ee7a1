/*
 * Implements MShape, a figure that owns an ordered list of child geometry elements and passes
 * scaling, rotation, translation, reflection, drawing, extent and dump calls to each child in list
 * order. Children can be found, taken, removed or deleted by index, name or pointer, and the name
 * and pointer searches go down into nested shapes. A taken or removed element passes to the
 * caller, while the delete methods free it. Reading a record fills a ShapePart first and swaps its
 * children in only at the end; subclasses append their own schema words or measures after the
 * shape's record. m_alignment chooses how printInline sets the figure against a text line.
 */
#include "graphics/shapes/MShape.h"

#include "Common/RecordSchema.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/figures/MQuadrilaterals.h"
#include "graphics/geometry/FigureNumbers.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MTriangle.h"
#include "object/CArchive.h"
#include "util/core/MathFonts.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"
#include "util/core/TextRun.h"
#include "util/core/TwipsPainter.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MShape, CObject, 1)

namespace {

// Schema 2 adds the alignment word at the end of the record; older records are read with alignment
// 1.
constexpr qint32 kShapeSchema = 2;

// The size's width times height in 64 bits.
qint64 sizeArea(const CSize& size)
{
    // Widened before multiplying so that large sizes do not overflow int: 50000 x 50000 is 2.5e9,
    // above the 32-bit int range.
    return qint64(size.cx) * size.cy;
}

} // namespace

CString groupShapeName(const CString& name)
{
    return name + " Group";
}

// Deletes only the children still held here; after adoptShapePart has swapped them into the shape,
// this list is empty.
MShape::ShapePart::~ShapePart()
{
    for (MGeometryElement* child : children)
        delete child;
}

MShape::MShape(const CString& name) : MGeometryElement(name) {}

MShape::MShape(MGeometryElement* first, const CString& name) : MGeometryElement(name)
{
    addElement(first);
}

// The children are cloned one by one, so the copy never shares an element with other.
MShape::MShape(const MShape& other) : MGeometryElement(other)
{
    assign(other);
}

MShape::~MShape()
{
    deleteChildren();
}

void MShape::deleteChildren()
{
    // From the head, in one pass: a file may hold very many children.
    std::vector<MGeometryElement*> children;
    children.swap(m_elements);
    for (MGeometryElement* child : children)
        delete child;
}

// The self check matters because the old children are deleted before other's are cloned; without
// it a shape would empty itself and then copy nothing.
MShape& MShape::assign(const MShape& other)
{
    if (&other == this)
        return *this;
    MGeometryElement::assign(other);
    deleteChildren();
    copyElementsFrom(other);
    m_alignment = other.m_alignment;
    return *this;
}

void MShape::copyElementsFrom(const MShape& other)
{
    // Cloning into the list that is being walked would reallocate it under the loop, so a snapshot
    // is walked instead. Children are appended, so a shape of 3 children copied into itself ends
    // with 6.
    if (&other == this) {
        const MShape copy(other);
        copyElementsFrom(copy);
        return;
    }
    for (const MGeometryElement* child : other.m_elements)
        m_elements.push_back(child->clone());
}

MGeometryElement* MShape::elementAt(int i) const
{
    if (i < 0 || i >= elementCount())
        return nullptr;
    return m_elements[size_t(i)];
}

MGeometryElement* MShape::addElement(MGeometryElement* e)
{
    // A shape holding itself would never end its walks.
    if (e == nullptr || e == this)
        return nullptr;
    m_elements.push_back(e);
    return e;
}

MGeometryElement* MShape::insertElementAt(int i, MGeometryElement* e)
{
    if (e == nullptr || e == this)
        return nullptr;
    // Out-of-range positions are clamped rather than refused: with 3 children, i = -5 inserts at
    // the front and i = 10 appends.
    const int at = qBound(0, i, elementCount());
    m_elements.insert(m_elements.begin() + at, e);
    return e;
}

// Detaches without deleting; the caller now owns the element, and null means i was out of range.
MGeometryElement* MShape::takeElementAt(int i)
{
    MGeometryElement* e = elementAt(i);
    if (e != nullptr)
        m_elements.erase(m_elements.begin() + i);
    return e;
}

MGeometryElement* MShape::findElement(const CString& name, bool ignoreCase) const
{
    // Pre-order search: the shape's own name is tested first, then each child in order, a nested
    // shape being searched whole (its own name included) before the next sibling is tried.
    if (nameEquals(name, ignoreCase))
        return const_cast<MShape*>(this);
    for (MGeometryElement* child : m_elements) {
        if (const MShape* shape = child->asShape()) {
            if (MGeometryElement* found = shape->findElement(name, ignoreCase))
                return found;
        } else if (child->nameEquals(name, ignoreCase)) {
            return child;
        }
    }
    return nullptr;
}

MGeometryElement* MShape::takeByName(const CString& name, bool ignoreCase, bool self)
{
    // A shape cannot detach itself from its own list, so a match on the top shape yields null.
    // Nested calls pass false because the parent has already tested the nested shape's name as a
    // child and would have detached the whole subshape.
    if (self && nameEquals(name, ignoreCase))
        return nullptr;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        MGeometryElement* child = m_elements[i];
        if (child->nameEquals(name, ignoreCase)) {
            m_elements.erase(m_elements.begin() + std::ptrdiff_t(i));
            return child;
        }
        if (MShape* shape = child->asShape()) {
            if (MGeometryElement* found = shape->takeByName(name, ignoreCase, false))
                return found;
        }
    }
    return nullptr;
}

MGeometryElement* MShape::takeElementByName(const CString& name, bool ignoreCase)
{
    return takeByName(name, ignoreCase, true);
}

MGeometryElement* MShape::removeElement(MGeometryElement* e)
{
    if (e == nullptr || e == this)
        return nullptr;
    // Direct children are tried before any nested shape, and only the first occurrence is
    // detached; nothing is deleted.
    const auto it = std::find(m_elements.begin(), m_elements.end(), e);
    if (it != m_elements.end()) {
        m_elements.erase(it);
        return e;
    }
    for (MGeometryElement* child : m_elements) {
        if (MShape* shape = child->asShape()) {
            if (shape->removeElement(e) != nullptr)
                return e;
        }
    }
    return nullptr;
}

int MShape::deleteElementAt(int i)
{
    MGeometryElement* e = takeElementAt(i);
    delete e;
    // Returns the number of elements deleted, 1 or 0.
    return e != nullptr ? 1 : 0;
}

int MShape::deleteElementByName(const CString& name, bool ignoreCase)
{
    MGeometryElement* e = takeElementByName(name, ignoreCase);
    delete e;
    return e != nullptr ? 1 : 0;
}

int MShape::deleteElement(MGeometryElement* e)
{
    MGeometryElement* removed = removeElement(e);
    delete removed;
    return removed != nullptr ? 1 : 0;
}

void MShape::deleteAllChildren()
{
    // Taken out first so that a child's destructor never sees a half-emptied
    // list.
    std::vector<MGeometryElement*> children;
    children.swap(m_elements);
    for (MGeometryElement* e : children)
        delete e;
}

void MShape::moveElementsFrom(MShape& other)
{
    // Ownership moves by pointer: other's children are appended in their order and other is left
    // empty without anything being deleted.
    if (&other == this)
        return;
    m_elements.insert(m_elements.end(), other.m_elements.begin(), other.m_elements.end());
    other.m_elements.clear();
}

MSimpleLineSegment* MShape::addSimpleLineSegmentCopy(const MSimpleLineSegment& s)
{
    return addCopyOf(s);
}

MSimplePolyLine* MShape::addPolyLineCopy(const MSimplePolyLine& p)
{
    return addCopyOf(p);
}

MLineSegment* MShape::addLineSegmentCopy(const MLineSegment& s)
{
    return addCopyOf(s);
}

MTriangle* MShape::addTriangleCopy(const MTriangle& t)
{
    return addCopyOf(t);
}

MRectangle* MShape::addRectangleCopy(const MRectangle& r)
{
    return addCopyOf(r);
}

MShape* MShape::addShapeCopy(const MShape& s)
{
    return addCopyOf(s);
}

MGeometryGraph* MShape::addGraphCopy(const MGeometryGraph& g)
{
    return addCopyOf(g);
}

template <class T> void MShape::moveLeavesOf(MShape* target)
{
    // One depth-first walk: a scan that restarts after each move finds the
    // leaves in this same order. A target inside the tree is not walked
    // into, so it never finds its own arrivals again.
    auto isMoved = [](const MGeometryElement* e) {
        // Shapes are never moved even when their type also derives from T; the walk enters them
        // and moves their matching leaves instead.
        return e->asShape() == nullptr && dynamic_cast<const T*>(e) != nullptr;
    };
    std::vector<MGeometryElement*> moved;
    // Each entry pairs a shape with the index of its next child to visit, which stands in for
    // recursion on deep trees.
    std::vector<std::pair<MShape*, size_t>> stack{{this, 0}};
    while (!stack.empty()) {
        MShape* shape = stack.back().first;
        const size_t next = stack.back().second;
        std::vector<MGeometryElement*>& children = shape->m_elements;
        if (next >= children.size()) {
            // Matched leaves are erased only when their shape is finished, so the saved indices
            // stay valid during the walk; remove_if keeps the order of the children that remain.
            children.erase(std::remove_if(children.begin(), children.end(), isMoved),
                           children.end());
            stack.pop_back();
            continue;
        }
        // Advanced before a nested shape is pushed, so the walk resumes after it on return.
        stack.back().second = next + 1;
        MGeometryElement* child = children[next];
        if (MShape* nested = child->asShape()) {
            if (nested != target)
                stack.emplace_back(nested, 0);
        } else if (isMoved(child)) {
            moved.push_back(child);
        }
    }
    // Leaves reach the target in walk order; with a null target they are deleted instead.
    for (MGeometryElement* leaf : moved) {
        if (target != nullptr)
            target->m_elements.push_back(leaf);
        else
            delete leaf;
    }
}

void MShape::movePolyLinesTo(MShape* target)
{
    moveLeavesOf<MSimplePolyLine>(target);
}

void MShape::movePolygonsTo(MShape* target)
{
    moveLeavesOf<MSimplePolygon>(target);
}

void MShape::movePointElementsTo(MShape* target)
{
    moveLeavesOf<MPointElement>(target);
}

void MShape::moveLineSegmentsTo(MShape* target)
{
    moveLeavesOf<MSimpleLineSegment>(target);
}

bool mapElementPosition(MGeometryElement* e, const std::function<MPoint(const MPoint&)>& map)
{
    // Only point1 is mapped for segments, so their other end stays where it was. Any element of
    // another kind is left unchanged and the result is false.
    if (auto* dot = dynamic_cast<MPointElement*>(e))
        dot->center = map(dot->center);
    else if (auto* segment = dynamic_cast<MSimpleLineSegment*>(e))
        segment->point1 = map(segment->point1);
    else if (auto* figure = dynamic_cast<MLineSegment*>(e))
        figure->setPoint1(map(figure->point1()));
    else
        return false;
    return true;
}

void MShape::applyStyleToElements()
{
    for (MGeometryElement* child : m_elements) {
        // The whole subtree ends up with this shape's style, because each nested shape then copies
        // its newly assigned style down to its own children.
        child->style().assign(style());
        if (MShape* shape = child->asShape())
            shape->applyStyleToElements();
    }
}

void MShape::scaleLineWidths(double k)
{
    // A factor of about 1 changes nothing; only leaves' widths are scaled, and nested shapes' own
    // styles are not.
    if (nearlyEqual(k, 1.0, 4))
        return;
    for (MGeometryElement* child : m_elements) {
        if (MShape* shape = child->asShape())
            shape->scaleLineWidths(k);
        else
            child->style().scaleWidth(k);
    }
}

void MShape::setColor(int colorBGR, const int* excluded, bool keepAlpha)
{
    style().setColor(colorBGR, 255);
    for (MGeometryElement* child : m_elements) {
        MElementStyle& childStyle = child->style();
        // Children whose colour equals *excluded keep their style colour, but a label still has
        // its text colour set below.
        if (excluded == nullptr || childStyle.colorBGR() != *excluded)
            childStyle.setColor(colorBGR, keepAlpha ? childStyle.alpha() : 255);
        if (MShape* shape = child->asShape())
            shape->setColor(colorBGR, excluded, keepAlpha);
        else if (auto* label = dynamic_cast<MLabel*>(child))
            label->setTextColor(colorBGR);
    }
}

// The factor is the square root of target over current area: a 100 x 50 figure (5000) scaled to
// 20000 gets factor 2. A zero size is skipped, and a non-finite factor (such as the root of a
// negative ratio) is ignored.
void MShape::scaleToArea(double area)
{
    const qint64 a = sizeArea(getSize());
    if (a == 0)
        return;
    const double factor = std::sqrt(area / double(a));
    if (std::isfinite(factor))
        scale(factor);
}

void MShape::scaleToHeight(double height)
{
    const int h = getSize().cy;
    if (h == 0)
        return;
    // Example: a height of 200 asked to become 100 gives factor 0.5.
    const double factor = height / h;
    if (std::isfinite(factor))
        scale(factor);
}

void MShape::scaleToWidth(double width)
{
    const int w = getSize().cx;
    if (w == 0)
        return;
    const double factor = width / w;
    if (std::isfinite(factor))
        scale(factor);
}

// Each limit only shrinks, and a limit of 0 or less is ignored. Each check reads the size anew, so
// it sees the earlier scaling: 400 x 300 with maxArea 30000 becomes 200 x 150, then maxHeight 100
// takes it to about 133 x 100.
void MShape::shrinkToFit(double maxArea, double maxHeight, double maxWidth)
{
    if (maxArea > 0 && maxArea < double(sizeArea(getSize())))
        scaleToArea(maxArea);
    if (maxHeight > 0 && maxHeight < getSize().cy)
        scaleToHeight(maxHeight);
    if (maxWidth > 0 && maxWidth < getSize().cx)
        scaleToWidth(maxWidth);
}

void MShape::randomOrientation(int mirrorPercent, int rotatePercent, int angleStep)
{
    // When mirrored, half of the time the mirror is the y axis (0,0)-(0,2000) and otherwise the x
    // axis.
    if (randomChance(mirrorPercent)) {
        if (randomChance(50))
            reflect(MSimpleLineSegment(0, 0, 0, 2000, CString()));
        else
            reflect(MSimpleLineSegment(0, 0, 2000, 0, CString()));
    }
    if (randomChance(rotatePercent) && angleStep > 0) {
        // The turn is a multiple of angleStep about the origin; a step of 90 calls randomInt(1,
        // 4). The angleStep > 0 test keeps the division from running on zero.
        const int k = randomInt(1, 360 / angleStep);
        rotate(MPoint(0, 0), double(angleStep) * k);
    }
}

CSize MShape::drawAt(QPainter* painter, CPoint topLeft, bool measureOnly) const
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    CPoint origin = topLeft;
    // Shifts the figure so that its minX lands on topLeft.x and its maxY on topLeft.y: an extent
    // with minX -50 and maxY 200 at topLeft (10, 10) gives origin (60, -190). Without any extent
    // the figure is drawn at topLeft.
    if (getExtent(0, 0, minX, maxX, minY, maxY, false))
        origin = CPoint(clampedSum(topLeft.x, -qint64(minX)), clampedSum(topLeft.y, -qint64(maxY)));
    return draw(painter, &origin, measureOnly);
}

MExtent MShape::printInline(QPainter* painter, CPoint* position, bool measureOnly) const
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!getExtent(0, 0, minX, maxX, minY, maxY, false))
        return MExtent();
    // Spans count both ends: minY -20 and maxY 80 give 101.
    auto span = [](int lo, int hi) { return clampedSum(qint64(hi) - lo, 1); };
    const int w = span(minX, maxX);
    MExtent extent;
    qint64 originY = 0;
    // Alignment 2 puts the figure's minY at position->y with 0 as the extent's third value. For
    // minY -20 and maxY 80, alignment 3 gives height 101 and third value 20; the default gives 101
    // and 101, with maxY placed at position->y.
    if (m_alignment == 2) {
        extent = MExtent(w, span(minY, maxY), 0);
        originY = qint64(position->y) - minY;
    } else if (m_alignment == 3) {
        if (minY > 0)
            extent = MExtent(w, maxY, 0);
        else if (maxY >= 0)
            extent = MExtent(w, span(minY, maxY), clampedSum(-qint64(minY), 0));
        else
            extent = MExtent(w, clampedSum(-qint64(minY), 0), clampedSum(-qint64(minY), 0));
        originY = position->y;
    } else {
        const int h = span(minY, maxY);
        extent = MExtent(w, h, h);
        originY = qint64(position->y) - maxY;
    }
    // Measuring neither draws nor advances position; drawing moves position->x on by the width.
    if (!measureOnly) {
        const CPoint origin(clampedSum(position->x, -qint64(minX)), clampedSum(originY, 0));
        draw(painter, &origin, false);
        position->x = clampedSum(position->x, w);
    }
    return extent;
}

void MShape::alignToTextLine(int pixelSize)
{
    QFont font = defaultMathFont();
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    const MMeasuringPainter measuring;
    CPoint at(0, 0);
    // Only the ascent of a sample word in the math font is used, to lift the figure by one text
    // ascent after alignCorner(4).
    const MExtent word = drawTextRun(measuring.get(), font, QStringLiteral("Text"), at, true);
    alignCorner(4);
    translate(0.0, word.ascent());
    // Makes printInline take its alignment 3 branch for this figure.
    m_alignment = 3;
}

// The shape has no geometry of its own; this and the transforms below act through the children
// alone.
void MShape::scale(double factor)
{
    for (MGeometryElement* child : m_elements)
        child->scale(factor);
}

void MShape::rotate(const MPoint& center, double degrees)
{
    for (MGeometryElement* child : m_elements)
        child->rotate(center, degrees);
}

void MShape::translate(double dx, double dy)
{
    for (MGeometryElement* child : m_elements)
        child->translate(dx, dy);
}

void MShape::reflect(const MSimpleLineSegment& mirror)
{
    // The mirror may be one of this figure's own segments.
    const MSimpleLineSegment m(mirror.point1, mirror.point2, CString());
    for (MGeometryElement* child : m_elements)
        child->reflect(m);
}

void MShape::rotate3D(double z, double degreesX, double degreesY)
{
    for (MGeometryElement* child : m_elements)
        child->rotate3D(z, degreesX, degreesY);
}

void MShape::applyLinearMap(const MVector& e1, const MVector& e2)
{
    for (MGeometryElement* child : m_elements)
        child->applyLinearMap(e1, e2);
}

CSize MShape::draw(QPainter* painter, const CPoint* origin, bool measureOnly) const
{
    // Children paint in list order, so later ones cover earlier ones; the size is returned even
    // when measuring only.
    if (!measureOnly) {
        for (const MGeometryElement* child : m_elements)
            child->draw(painter, origin, false);
    }
    return getSize();
}

bool MShape::getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY,
                       bool includePen) const
{
    // The result is the union of the children's extents. Children that report none are skipped,
    // and when none reports one the outputs are left untouched and false is returned.
    bool found = false;
    for (const MGeometryElement* child : m_elements) {
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        if (!child->getExtent(ox, oy, x0, x1, y0, y1, includePen))
            continue;
        minX = found ? qMin(minX, x0) : x0;
        maxX = found ? qMax(maxX, x1) : x1;
        minY = found ? qMin(minY, y0) : y0;
        maxY = found ? qMax(maxY, y1) : y1;
        found = true;
    }
    return found;
}

CString MShape::dump(int depth) const
{
    CString text = MGeometryElement::dump(depth);
    for (const MGeometryElement* child : m_elements)
        text += child->dump(depth + 1);
    return text;
}

MGeometryElement* MShape::clone() const
{
    return new MShape(*this);
}

QList<const MPrintable*> MShape::children() const
{
    // A shape contributes only its children's lists, never itself, so the result is the flattened
    // leaves.
    QList<const MPrintable*> all;
    for (const MGeometryElement* child : m_elements)
        all += child->children();
    return all;
}

bool MShape::hasMarkupText(int format) const
{
    return !markupText(format == 2 ? 0 : format).IsEmpty();
}

void MShape::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        writeShapePart(ar);
        return;
    }
    ShapePart part;
    readShapePart(ar, part);
    adoptShapePart(part);
}

// Record order: element part, schema word, child count, each child object, alignment;
// readShapePart reads in the same order.
void MShape::writeShapePart(CArchive& ar) const
{
    writeElementPart(ar);
    ar << kShapeSchema;
    {
        // The reader's level, so that what is saved opens again.
        const MArchiveDepthGuard depth(ar);
        ar.WriteCount(quint32(m_elements.size()));
        for (const MGeometryElement* child : m_elements)
            ar.WriteObject(child);
    }
    ar << m_alignment;
}

void MShape::readShapePart(CArchive& ar, ShapePart& part)
{
    readElementPart(ar, part.element);
    // Everything is read into part; the shape's children and alignment are replaced only by
    // adoptShapePart after the whole record has been read, and if reading stops part's destructor
    // deletes the children read so far.
    const qint32 schema = readRecordSchema(ar, kShapeSchema);
    {
        MArchiveDepthGuard depth;
        const quint32 count = ar.ReadCount();
        // Every child takes at least its two-byte tag.
        ar.checkLength(count, 2);
        for (quint32 i = 0; i < count; ++i) {
            // Leaves register "CObject" as their base, so the class registry
            // cannot tell a figure element from any other object: the C++
            // type decides.
            std::unique_ptr<CObject> object(ar.readObjectChecked(nullptr, true));
            auto* element = dynamic_cast<MGeometryElement*>(object.get());
            if (element == nullptr)
                MArchiveWrongClass().raise();
            // Ownership passes to part only once the object is known to be a geometry element;
            // otherwise unique_ptr deletes it when raise leaves this scope.
            object.release();
            part.children.push_back(element);
        }
    }
    part.alignment = 1;
    if (schema >= 2)
        ar >> part.alignment;
}

void MShape::serializeShapeThenSchema(CArchive& ar, qint32 schema, int words)
{
    if (ar.IsStoring()) {
        writeShapePart(ar);
        // The same schema value is written `words` times after the shape's record, and reading
        // checks each of them before the children are adopted.
        for (int i = 0; i < words; ++i)
            ar << schema;
        return;
    }
    ShapePart part;
    readShapePart(ar, part);
    for (int i = 0; i < words; ++i)
        readRecordSchema(ar, schema);
    adoptShapePart(part);
}

void MShape::serializeShapeThenMeasures(CArchive& ar, qint32 schema, double* measures, int count)
{
    if (ar.IsStoring()) {
        writeShapePart(ar);
        ar << schema;
        for (int i = 0; i < count; ++i)
            ar << measures[i];
        return;
    }
    ShapePart part;
    readShapePart(ar, part);
    readRecordSchema(ar, schema);
    // Read into a temporary so that measures is untouched until the whole record is in; a negative
    // count reads nothing, as it writes nothing.
    std::vector<double> read(size_t(std::max(count, 0)));
    for (double& value : read)
        ar >> value;
    adoptShapePart(part);
    std::copy(read.begin(), read.end(), measures);
}

void MShape::adoptShapePart(ShapePart& part)
{
    adoptElementPart(part.element);
    // The old children are deleted first; the swap then leaves part holding the empty list, so its
    // destructor frees nothing.
    deleteChildren();
    m_elements.swap(part.children);
    m_alignment = part.alignment;
}
