// The older function graph and the number line as the objects of math items
// (kinds 608 and 708): copies, equality, answer colours and their place in a
// line of text. The math core knows these classes only by name; the item's
// constructor that takes a graph is defined here with them.

#include "Common/MMathObject.h"
#include "graphics/geometry/FigureNumbers.h"
#include "graphics/graphs/MGraph.h"
#include "graphics/graphs/MLineGraph.h"

namespace {

// Equal as answers to an object of the same class; any other is unequal.
template <class T> bool equalAs(const T& self, const MFigureItem& other)
{
    const auto* same = dynamic_cast<const T*>(&other);
    return same != nullptr && self.isEqual(*same);
}

} // namespace

MFigureItem* MGraph::copyFigure() const
{
    return new MGraph(*this);
}

bool MGraph::figureEquals(const MFigureItem& other) const
{
    return equalAs(*this, other);
}

MExtent MGraph::drawInTextLine(QPainter* painter, CPoint& position, bool measureOnly) const
{
    // The graph draws below its top-left corner, which is the baseline; the
    // line of text goes on after it.
    const MExtent extent = draw(painter, position, measureOnly);
    if (!measureOnly)
        position.x = clampedSum(position.x, extent.width());
    return extent;
}

void MGraph::markFigureAsAnswer()
{
    setAnswerMode(1);
}

MFigureItem* MLineGraph::copyFigure() const
{
    return new MLineGraph(*this);
}

bool MLineGraph::figureEquals(const MFigureItem& other) const
{
    return equalAs(*this, other);
}

MExtent MLineGraph::drawInTextLine(QPainter* painter, CPoint& position, bool measureOnly) const
{
    // The number line draws below the point it is given, so it is raised by
    // its ascent. It moves the position itself only when it really paints;
    // the item moves on by the width whatever the painter.
    CPoint scratch(0, 0);
    const MExtent extent = draw(painter, scratch, true);
    if (!measureOnly) {
        CPoint at(position.x, clampedSum(position.y, extent.ascent()));
        draw(painter, at, false);
        position.x = clampedSum(position.x, extent.width());
    }
    return extent;
}

void MLineGraph::markFigureAsAnswer()
{
    setColorMode(1);
}

MMathObject::MMathObject(const MGraph& graph) : MMathObject(GraphKind, new MGraph(graph)) {}
