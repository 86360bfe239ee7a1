// Comparison of figures and the queries over their leaves and labels.

#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleArc.h"
#include "graphics/elements/MSimpleBezierFigure.h"
#include "graphics/elements/MSimpleCircle.h"
#include "graphics/elements/MSimpleEllipse.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "graphics/shapes/MShape.h"
#include "object/CPtrList.h"

#include <memory>

// Visits leaves depth first in child order, going into nested shapes without passing the shapes
// themselves to f. f goes by value into each nested call, so the callers keep their state in
// variables captured by reference.
template <class F> void MShape::forEachLeaf(F f) const
{
    for (const MGeometryElement* child : m_elements) {
        if (const MShape* shape = child->asShape())
            shape->forEachLeaf(f);
        else
            f(child);
    }
}

// Only leaves are tested against T, and nested shapes are searched but never matched themselves.
// The walk stops at the first hit, so an empty figure, or one made only of groups, gives false.
template <class T> bool MShape::containsLeafOf() const
{
    for (const MGeometryElement* child : m_elements) {
        if (const MShape* shape = child->asShape()) {
            if (shape->containsLeafOf<T>())
                return true;
        } else if (dynamic_cast<const T*>(child) != nullptr) {
            return true;
        }
    }
    return false;
}

int MShape::leafCount() const
{
    int count = 0;
    forEachLeaf([&](const MGeometryElement*) { ++count; });
    return count;
}

int MShape::leafHashSum() const
{
    // The sum is unsigned so that overflow wraps. Addition ignores order and grouping, just as
    // isEqual does.
    quint32 sum = 0;
    forEachLeaf([&](const MGeometryElement* leaf) { sum += quint32(leaf->hashKey()); });
    return static_cast<int>(sum);
}

int MShape::hashKey() const
{
    // For example, two leaves with keys 3 and 5 give sum 8 and count 2, so the key is 21 * 8 + 2 =
    // 170.
    return static_cast<int>(21u * quint32(leafHashSum()) + quint32(leafCount()));
}

bool MShape::isEqual(const MShape* other) const
{
    // The count test is the cheap early exit. Beyond it only presence is compared, so leaves A, A,
    // B and leaves A, B, B, both three long, pass the mutual search below.
    if (other == nullptr || leafCount() != other->leafCount())
        return false;
    return allLeavesFoundIn(*other) && other->allLeavesFoundIn(*this);
}

bool MShape::isNotEqual(const MShape* other) const
{
    return !isEqual(other);
}

bool MShape::allLeavesFoundIn(const MShape& other) const
{
    bool all = true;
    forEachLeaf([&](const MGeometryElement* leaf) {
        // forEachLeaf cannot be stopped, so once a leaf is missing the remaining leaves are
        // skipped here and false stays.
        if (!all)
            return;
        bool found = false;
        for (const MGeometryElement* child : other.m_elements) {
            const MShape* shape = child->asShape();
            // A nested child of other is searched through, while a bare leaf is compared directly.
            // An empty this finds nothing missing and returns true.
            found =
                shape != nullptr ? shape->containsEqualElement(*leaf) : child->isEqualLeaf(*leaf);
            if (found)
                break;
        }
        all = found;
    });
    return all;
}

bool MShape::containsEqualElement(const MGeometryElement& leaf) const
{
    bool found = false;
    forEachLeaf([&](const MGeometryElement* mine) {
        if (!found && mine->isEqualLeaf(leaf))
            found = true;
    });
    return found;
}

bool MShape::removeEqualLeaves(const MGeometryElement& leaf)
{
    bool removed = false;
    size_t i = 0;
    while (i < m_elements.size()) {
        MGeometryElement* child = m_elements[i];
        if (MShape* shape = child->asShape()) {
            // Nested groups are kept even when they are left empty. The || order makes the
            // recursive call run whatever removed already holds.
            removed = shape->removeEqualLeaves(leaf) || removed;
            ++i;
        } else if (child->isEqualLeaf(leaf)) {
            // The figure owns its leaves, so an erased leaf is deleted. Every equal leaf goes, not
            // just the first, and the scan restarts at the first child after each erase.
            m_elements.erase(m_elements.begin() + std::ptrdiff_t(i));
            delete child;
            removed = true;
            i = 0;
        } else {
            ++i;
        }
    }
    return removed;
}

bool MShape::removeEqualElements(const MGeometryElement& leaf)
{
    // The leaf may be one of this figure's own, deleted on the way.
    const std::unique_ptr<MGeometryElement> copy(leaf.clone());
    return removeEqualLeaves(*copy);
}

bool MShape::removeLeavesOf(const MShape& other)
{
    // The source may be this figure or a part of it: compare with a copy.
    const MShape source(other);
    bool all = true;
    // Each source leaf must remove something for the result to be true. One call removes all equal
    // leaves, so a source holding A twice returns false on its second A.
    source.forEachLeaf([&](const MGeometryElement* leaf) {
        if (!removeEqualLeaves(*leaf))
            all = false;
    });
    return all;
}

bool MShape::containsSimpleArc() const
{
    return containsLeafOf<MSimpleArc>();
}

bool MShape::containsSimpleBezierFigure() const
{
    return containsLeafOf<MSimpleBezierFigure>();
}

bool MShape::containsSimpleCircle() const
{
    return containsLeafOf<MSimpleCircle>();
}

bool MShape::containsSimpleEllipse() const
{
    return containsLeafOf<MSimpleEllipse>();
}

bool MShape::containsSimpleLineSegment() const
{
    return containsLeafOf<MSimpleLineSegment>();
}

bool MShape::containsSimplePolyLine() const
{
    return containsLeafOf<MSimplePolyLine>();
}

bool MShape::containsSimplePolygon() const
{
    return containsLeafOf<MSimplePolygon>();
}

bool MShape::hasDrawnElements() const
{
    // Labels and other leaves do not count as drawn. Each test walks the tree again, so this can
    // take up to seven walks.
    return containsSimpleArc() || containsSimpleBezierFigure() || containsSimpleCircle() ||
           containsSimpleEllipse() || containsSimpleLineSegment() || containsSimplePolyLine() ||
           containsSimplePolygon();
}

CObList* MShape::collectLabels() const
{
    // The caller owns the returned list, and its entries point at labels the figure still holds.
    auto* list = new CObList;
    appendLabelsTo(*list);
    return list;
}

void MShape::appendLabelsTo(CObList& list) const
{
    // The list takes non-const pointers, hence the cast. Labels arrive in depth-first order.
    forEachLeaf([&](const MGeometryElement* leaf) {
        if (auto* label = dynamic_cast<const MLabel*>(leaf))
            list.AddTail(const_cast<MLabel*>(label));
    });
}

void MShape::appendSimpleLineSegmentsTo(CObList& list) const
{
    forEachLeaf([&](const MGeometryElement* leaf) {
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(leaf))
            list.AddTail(const_cast<MSimpleLineSegment*>(segment));
    });
}

bool MShape::labelsOverlap(int margin, bool includePen) const
{
    const std::unique_ptr<CObList> labels(collectLabels());
    for (POSITION i = labels->GetHeadPosition(); i != nullptr;) {
        const auto* a = static_cast<const MLabel*>(labels->GetNext(i));
        // GetNext has already moved i on, so j starts at the label after a. Each unordered pair is
        // tested once and no label is tested against itself: three labels give pairs 1-2, 1-3 and
        // 2-3.
        for (POSITION j = i; j != nullptr;) {
            const auto* b = static_cast<const MLabel*>(labels->GetNext(j));
            if (extentsOverlap(*a, *b, margin, includePen))
                return true;
        }
    }
    return false;
}

bool MShape::labelsOverlapAnything(int margin, bool includePen) const
{
    // Label pairs are tested first, then every label against every simple line segment leaf. Other
    // drawn kinds are not tested against labels.
    if (labelsOverlap(margin, includePen))
        return true;
    CObList labels;
    CObList segments;
    appendLabelsTo(labels);
    appendSimpleLineSegmentsTo(segments);
    for (POSITION i = labels.GetHeadPosition(); i != nullptr;) {
        const auto* label = static_cast<const MLabel*>(labels.GetNext(i));
        for (POSITION j = segments.GetHeadPosition(); j != nullptr;) {
            const auto* segment = static_cast<const MSimpleLineSegment*>(segments.GetNext(j));
            if (label->overlaps(*segment, includePen))
                return true;
        }
    }
    return false;
}

bool MShape::labelsHaveIllegalItem() const
{
    bool illegal = false;
    forEachLeaf([&](const MGeometryElement* leaf) {
        if (auto* label = dynamic_cast<const MLabel*>(leaf))
            illegal = illegal || label->hasIllegalItem();
    });
    return illegal;
}

bool MShape::labelsContainExpressionType(int nodeType) const
{
    bool contains = false;
    forEachLeaf([&](const MGeometryElement* leaf) {
        if (auto* label = dynamic_cast<const MLabel*>(leaf))
            contains = contains || label->text().containsNodeType(nodeType);
    });
    return contains;
}

void MShape::invalidateLabelLayout()
{
    forEachLeaf([](const MGeometryElement* leaf) {
        if (auto* label = dynamic_cast<const MLabel*>(leaf))
            const_cast<MLabel*>(label)->invalidateLayout();
    });
}

bool MShape::maxLabelValue(double& out) const
{
    bool seen = false;
    double largest = 0.0;
    for (const MGeometryElement* child : m_elements) {
        double value = 0.0;
        if (const MShape* shape = child->asShape()) {
            // A nested shape whose own search fails, including one that holds no labels, ends the
            // whole search with false and leaves out untouched.
            if (!shape->maxLabelValue(value))
                return false;
        } else if (auto* label = dynamic_cast<const MLabel*>(child)) {
            if (!label->maxValue(value))
                return false;
        } else {
            continue;
        }
        // The first value is taken as it stands rather than compared with the 0 start, so negative
        // values work: -3 and -7 give -3.
        largest = seen ? qMax(largest, value) : value;
        seen = true;
    }
    if (seen)
        out = largest;
    return seen;
}
