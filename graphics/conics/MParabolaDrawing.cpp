// A parabola on a coordinate plane: the arc between the window's edges, the
// vertex and focus markers, the axis and directrix lines, the fit test and
// the fitted window.

#include "graphics/conics/MParabola.h"

#include "Common/MMathObject.h"
#include "graphics/conics/ConicHelpers.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleBezierFigure.h"
#include "graphics/figures/MBezierFigure.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/shapes/MLineSegment.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kLabelFontSize = 160;
constexpr int kLabelFlags = 0x44;
constexpr int kLabelMode = 40;

// Puts the smaller value first, so the clamps that follow raise the low end to the window's
// minimum and lower the high end to its maximum.
void ordered(double& a, double& b)
{
    if (b < a)
        std::swap(a, b);
}

// The text arrives by value, so font size and colour are set on a local object. The label sits at
// the origin because addLabel receives its anchor separately.
MLabel labelOf(MMathObject text, int colour)
{
    text.setFontSize(kLabelFontSize);
    text.setTextColor(colour);
    return MLabel(text, MPoint(0, 0), kLabelFlags, CString(""));
}

} // namespace

bool MParabola::numericVertex(double& h, double& k) const
{
    // The finiteness test matters because a NaN coordinate would pass drawOnGraph's window
    // comparisons, which are all false for NaN.
    return pairValues(vertex(), h, k) && std::isfinite(h) && std::isfinite(k);
}

double MParabola::numericLeading() const
{
    return conics::valueOrZero(leadingCoefficient());
}

MShape* MParabola::drawOnGraph(MGeometryGraph* graph) const
{
    if (!graph || !isValid())
        return nullptr;
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    graph->getRange(xMin, xMax, yMin, yMax);
    double h = 0.0;
    double k = 0.0;
    if (!numericVertex(h, k) || h < xMin || h > xMax || k < yMin || k > yMax)
        return nullptr;

    const bool vertical = isVertical();
    double t1 = 0.0;
    double t2 = 0.0;
    // The arc ends where the curve meets the edge it opens toward, clamped to the side edges. For
    // y = x² in the window -5..5, y = 5 gives x = ±√5 ≈ ±2.24, which lies inside -5..5, so the arc
    // runs over x from -2.24 to 2.24.
    if (vertical) {
        xValuesAtY(opensUp() ? yMax : yMin, t1, t2);
        ordered(t1, t2);
        t1 = std::max(t1, double(xMin));
        t2 = std::min(t2, double(xMax));
    } else {
        yValuesAtX(opensRight() ? xMax : xMin, t1, t2);
        ordered(t1, t2);
        t1 = std::max(t1, double(yMin));
        t2 = std::min(t2, double(yMax));
    }
    // A vertex on the edge the parabola opens toward leaves no arc to draw.
    if (!(t2 > t1) || !std::isfinite(t1) || !std::isfinite(t2))
        return nullptr;
    MPoint points[4];
    // Four curve points are taken at fractions 0, 0.35, 0.65 and 1 of the span. The same 0.35 and
    // 0.65 are passed to bezierThroughFourPoints so the cubic passes through all four. For t1 = -2
    // and t2 = 2 the parameters are -2, -0.6, 0.6 and 2.
    const double ts[4] = {t1, 0.65 * t1 + 0.35 * t2, 0.35 * t1 + 0.65 * t2, t2};
    for (int i = 0; i < 4; ++i)
        points[i] = vertical ? MPoint(ts[i], yValueAt(ts[i])) : MPoint(xValueAt(ts[i]), ts[i]);
    MPoint c0;
    MPoint c1;
    MPoint c2;
    MPoint c3;
    if (!bezierThroughFourPoints(points[0], points[1], points[2], points[3], &c0, &c1, &c2, &c3,
                                 0.35, 0.65))
        return nullptr;
    auto* curve = new MBezierFigure(CString("Parabola"));
    curve->addCurve(c0, c1, c2, c3);
    // The curve is converted to device coordinates before the arrowheads and style are added, then
    // handed to the graph; the same pointer is returned.
    graph->graphToDeviceShape(curve);
    curve->addArrows(1.0);
    curve->style().setColor(conics::kCurveColour, 255);
    curve->style().setWidth(conics::kCurveWidth);
    curve->applyStyleToElements();
    graph->addElement(curve);
    return curve;
}

// The window spans the vertex ±2 across the axis, rounded outward, one unit behind the vertex, and
// one unit past the curve's height at the window's side. For y = x² this gives x from -2 to 2 and
// y from -1 to ceil(4) + 1 = 5.
MGeometryGraph* MParabola::makeFittedGraph(double size) const
{
    double h = 0.0;
    double k = 0.0;
    if (!isValid() || !numericVertex(h, k))
        return nullptr;
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    if (isVertical()) {
        xMin = std::floor(h - 2);
        xMax = std::ceil(h + 2);
        if (opensUp()) {
            yMax = std::ceil(yValueAt(xMin)) + 1;
            yMin = std::floor(k - 1);
        } else {
            yMin = std::floor(yValueAt(xMin)) - 1;
            yMax = std::ceil(k + 1);
        }
    } else {
        yMin = std::floor(k - 2);
        yMax = std::ceil(k + 2);
        if (opensRight()) {
            xMax = std::ceil(xValueAt(yMax)) + 1;
            xMin = std::floor(h - 1);
        } else {
            xMin = std::floor(xValueAt(yMax)) - 1;
            xMax = std::ceil(h + 1);
        }
    }
    return makeFittedConicGraph(*this, xMin, xMax, yMin, yMax, size);
}

bool MParabola::fitsOnGraph(int range) const
{
    double h = 0.0;
    double k = 0.0;
    if (!isValid() || !numericVertex(h, k))
        return false;
    const double r = range;
    if (h < -r || h > r || k < -r || k > r)
        return false;
    // 4a is the curve's offset from the vertex two units across the axis (a·2²), so the test asks
    // that the vertex and the arc over ±2 lie within -range..range. With vertex (0, 0) and a = 1,
    // range 4 fits and range 3 does not.
    const double reach = 4.0 * numericLeading();
    if (isVertical())
        return h - 2 >= -r && h + 2 <= r && k + reach >= -r && k + reach <= r;
    return k - 2 >= -r && k + 2 <= r && h + reach >= -r && h + reach <= r;
}

MVector MParabola::awayFromOpening() const
{
    // The direction stays (0, 0) when none of the four opening tests holds.
    MVector direction(0, 0);
    if (opensUp())
        direction = MVector(0, -1);
    if (opensDown())
        direction = MVector(0, 1);
    if (opensLeft())
        direction = MVector(1, 0);
    if (opensRight())
        direction = MVector(-1, 0);
    return direction;
}

MPointElement* MParabola::drawMarker(MGeometryGraph* graph, const MOrderedPair& at, bool label,
                                     const MVector& direction, int colour) const
{
    double x = 0.0;
    double y = 0.0;
    // Returns null when there is no graph, the parabola is invalid or the point has no numeric
    // value. The label is anchored at the marker's centre with no offset.
    if (!graph || !isValid() || !pairValues(at, x, y))
        return nullptr;
    MPointElement* marker = graph->addPoint(MPoint(x, y));
    if (!marker)
        return nullptr;
    marker->style().setColor(colour, 255);
    if (label) {
        graph->addLabel(labelOf(MMathObject(at), colour), marker->center, direction, 0.0,
                        kLabelMode, CString(""));
    }
    return marker;
}

MPointElement* MParabola::drawVertex(MGeometryGraph* graph, bool label, int colour) const
{
    return drawMarker(graph, vertex(), label, awayFromOpening(), colour);
}

MPointElement* MParabola::drawFocus(MGeometryGraph* graph, bool label, int colour) const
{
    // The focus lies inside the opening, so its label points toward the opening, opposite the
    // vertex label.
    const MVector away = awayFromOpening();
    return drawMarker(graph, focus(), label, MVector(-away.x, -away.y), colour);
}

MLineSegment* MParabola::drawLine(MGeometryGraph* graph, const MEquation& line, bool label,
                                  const MVector& direction, bool atFirstEnd, double distance,
                                  int colour) const
{
    if (!graph || !isValid())
        return nullptr;
    MLineSegment* segment = graph->graphLine(line);
    if (!segment)
        return nullptr;
    segment->style().setColor(colour, 255);
    segment->style().setLineStyle(1);
    segment->applyStyleToElements();
    if (label) {
        graph->addLabel(labelOf(MMathObject(line), colour),
                        atFirstEnd ? segment->point1() : segment->point2(), direction, distance,
                        kLabelMode, CString(""));
    }
    return segment;
}

MLineSegment* MParabola::drawAxisOfSymmetry(MGeometryGraph* graph, bool label, int colour) const
{
    // The label sits at the segment's first end when the parabola opens up or right, and at its
    // second end otherwise. It is pushed away from the opening at distance 60.
    return drawLine(graph, axisOfSymmetry(), label, awayFromOpening(), opensUp() || opensRight(),
                    60.0, colour);
}

MLineSegment* MParabola::drawDirectrix(MGeometryGraph* graph, bool label, int colour) const
{
    // A vertical parabola has a horizontal directrix, so its label goes left of the first end; a
    // horizontal parabola's label goes in direction (0, -1).
    const MVector direction = opensUp() || opensDown() ? MVector(-1, 0) : MVector(0, -1);
    return drawLine(graph, directrix(), label, direction, true, 50.0, colour);
}
