// Small drawings on a plane that the others combine: the line of a linear
// equation, points and open circles, the styling of an inequality's
// boundary, and the bars of a Riemann sum.

#include "Common/composite/MOrderedPair.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleCircle.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/shapes/MLineSegment.h"
#include "util/core/NumericHelpers.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Sizes for the two parts of the marker built by addOpenDot: a wide point used as the fill and a
// ring of fixed radius drawn around it.
constexpr int kOpenDotFill = 0xFFFEFE;
constexpr int kOpenDotWidth = 80;
constexpr double kOpenDotRadius = 40.0;
constexpr int kRingWidth = 20;
constexpr int kLineWidth = 20;
// More bars than this would be solid ink at any size a page allows.
constexpr double kMaxBars = 10000;

// Both coordinates of the pair as numbers.
bool evaluatePair(const MOrderedPair& p, MPoint& out)
{
    // The y coordinate is only evaluated when x succeeds, and out is left untouched whenever
    // either one fails.
    double x = 0, y = 0;
    if (!p.x.evaluate(x) || !p.y.evaluate(y))
        return false;
    out = MPoint(x, y);
    return true;
}

// A polynomial side of degree 0 or 1 (pi and e counted as constants).
bool isLinearSide(const MExpression& side)
{
    // Only degree 0 or 1 passes; graphLine refuses the equation when either side fails this test.
    const int degree = side.degree(true, true);
    return degree == 0 || degree == 1;
}

// f(t) of the right side of a solved equation.
bool valueAt(const MEquation& solved, char symbol, double t, double& out)
{
    // Used by graphLine to get y = g(x) at the left and right window edges and x = h(y) at the
    // bottom and top edges.
    return solved.rhs().evaluate(out, symbol, t);
}

// Gives a shape its first child's style with the width and passes it on.
void styleLikeFirstChild(MShape* shape, int width)
{
    // A null shape is skipped, so styleBoundaryShapes can be given only one of its two shapes.
    if (shape == nullptr)
        return;
    // With no first child the shape keeps its own style, but it still gets the width.
    if (const MGeometryElement* first = shape->elementAt(0))
        shape->style().assign(first->style());
    shape->style().setWidth(width);
    // Pushes the shape's style down to its elements; without this the elements keep their old
    // look.
    shape->applyStyleToElements();
}

} // namespace

// The first shape gets width 25 and the second width 30, each starting from its first child's
// style.
void styleBoundaryShapes(MShape* first, MShape* second, int dashed)
{
    styleLikeFirstChild(first, 25);
    styleLikeFirstChild(second, 30);
    if (dashed != 0 && second != nullptr) {
        // This runs after styleLikeFirstChild has already applied the style, so the elements must
        // be restyled again to pick up line style 7.
        second->style().setLineStyle(7);
        second->applyStyleToElements();
    }
}

MLineSegment* MGeometryGraph::graphLine(MEquation e)
{
    if (!hasUsableWindow())
        return nullptr;
    // Accepts one or two variables with both sides of degree at most 1; anything else yields no
    // line.
    const int count = e.variableCount(true, true);
    if (count < 1 || count > 2 || !isLinearSide(e.lhs()) || !isLinearSide(e.rhs()))
        return nullptr;
    const CString symbols = e.variableSymbols(true, true);
    // Maps 'X' and 'Y' onto 'x' and 'y' so either case names the axis; no other character below
    // 'a' lands on 'x' or 'y'.
    auto lower = [](char c) { return c < 'a' ? char(c + 32) : c; };
    MPoint ends[2];
    // One variable gives a vertical or horizontal segment across the whole window, for example 2x
    // = 6 solves to x = 3 and runs from (3, yMin) to (3, yMax).
    if (count == 1) {
        const char symbol = symbols.GetAt(0);
        const char letter = lower(symbol);
        MEquation solved;
        double c = 0;
        if ((letter != 'x' && letter != 'y') || !e.solveLinearFor(symbol, solved, 600) ||
            !solved.rhs().evaluate(c))
            return nullptr;
        if (letter == 'x') {
            // A constant outside the window's range produces no line rather than a clipped one.
            if (!(m_xMin <= c && c <= m_xMax))
                return nullptr;
            ends[0] = MPoint(c, m_yMin);
            ends[1] = MPoint(c, m_yMax);
        } else {
            if (!(m_yMin <= c && c <= m_yMax))
                return nullptr;
            ends[0] = MPoint(m_xMin, c);
            ends[1] = MPoint(m_xMax, c);
        }
    } else {
        // The symbols keep their original case for solving; if they are not one x and one y (say x
        // and z), the check below rejects them.
        char x = 0, y = 0;
        for (int i = 0; i < 2; ++i) {
            const char symbol = symbols.GetAt(i);
            if (lower(symbol) == 'x')
                x = symbol;
            else if (lower(symbol) == 'y')
                y = symbol;
        }
        // g gives y in terms of x and h gives x in terms of y; both solutions must still mention
        // the other variable or the equation is refused.
        MEquation g, h;
        if (x == 0 || y == 0 || !e.solveLinearFor(y, g, 600) || !e.solveLinearFor(x, h, 600) ||
            !g.rhs().containsVariable(x) || !h.rhs().containsVariable(y))
            return nullptr;
        double p = 0, q = 0, r = 0, s = 0;
        if (!valueAt(g, x, m_xMin, p) || !valueAt(g, x, m_xMax, q) || !valueAt(h, y, m_yMin, r) ||
            !valueAt(h, y, m_yMax, s))
            return nullptr;
        // The four points where the line crosses the edge lines: for y = x with x in [-5, 5] and y
        // in [-2, 2] they are (-5, -5), (5, 5), (-2, -2) and (2, 2), and only the last two lie
        // inside that window.
        const MPoint candidates[] = {MPoint(m_xMin, p), MPoint(m_xMax, q), MPoint(r, m_yMin),
                                     MPoint(s, m_yMax)};
        int taken = 0;
        for (const MPoint& c : candidates) {
            if (taken == 2)
                break;
            if (!containsPoint(c))
                continue;
            // A line through a window corner produces that corner twice, once from each edge; the
            // copy is skipped so the two ends differ.
            bool repeated = false;
            for (int i = 0; i < taken; ++i)
                repeated = repeated || MVector(ends[i]) == MVector(c);
            if (!repeated)
                ends[taken++] = c;
        }
        // Fewer than two distinct points means the line misses the window or only touches it at a
        // single point.
        if (taken != 2)
            return nullptr;
        // Orders the ends by x so the left end always comes first.
        if (ends[1].x < ends[0].x)
            std::swap(ends[0], ends[1]);
    }
    // The segment is built in graph coordinates and converted to device coordinates before it is
    // styled and added.
    auto* line = new MLineSegment(ends[0], ends[1], CString());
    graphToDeviceShape(line);
    line->style().setWidth(kLineWidth);
    line->style().setLineStyle(0);
    line->applyStyleToElements();
    line->addArrows(1.0, false);
    addElement(line);
    return line;
}

MPointElement* MGeometryGraph::addPointFromPair(const MOrderedPair& p)
{
    // A copy is needed because setAngleMode changes the pair and p is const.
    MOrderedPair pair(p);
    setAngleMode(pair.x, true);
    setAngleMode(pair.y, true);
    MPoint at;
    if (!evaluatePair(pair, at))
        return nullptr;
    return addPoint(at);
}

// Unlike addPointFromPair, the pair's angle mode is left as it is before evaluation.
MShape* MGeometryGraph::makePointMarker(MOrderedPair p, int colour)
{
    MPoint at;
    if (!evaluatePair(p, at))
        return nullptr;
    return addOpenDot(at, colour);
}

MShape* MGeometryGraph::addOpenDot(MPoint p, int colour)
{
    // A point outside the window gets no marker and nothing is allocated.
    if (!hasUsableWindow() || !containsPoint(p))
        return nullptr;
    auto* marker = new MShape(CString());
    MVector at(p.x, p.y);
    // Both parts share this device-space centre, so the ring radius is not scaled by the graph's
    // coordinates.
    const MPoint centre = graphToDeviceVector(at);
    auto* fill = new MPointElement(centre, CString());
    fill->style().setColor(kOpenDotFill, 255);
    fill->style().setWidth(kOpenDotWidth);
    marker->addElement(fill);
    auto* ring = new MSimpleCircle(centre, kOpenDotRadius, CString());
    ring->style().setWidth(kRingWidth);
    ring->style().setColor(colour, 255);
    marker->addElement(ring);
    addElement(marker);
    return marker;
}

MShape* MGeometryGraph::addAreaBars(MExpression f, int mode, double a, double b, double width,
                                    int strokeColour, int strokeAlpha, int fillColour,
                                    int fillAlpha)
{
    // Any non-finite input is refused; a NaN width also fails the !(width > 0) test.
    if (!hasUsableWindow() || !std::isfinite(width) || !(width > 0) || !std::isfinite(a) ||
        !std::isfinite(b))
        return nullptr;
    // Clamps the interval to the window, for example a = -10, b = 3 in [-5, 5] becomes a = -5, b =
    // 3.
    a = qMax(a, double(m_xMin));
    b = qMin(b, double(m_xMax));
    if (nearlyEqual(a, b, 4))
        return nullptr;
    if (a > b)
        std::swap(a, b);
    f.simplifyLight();
    const char symbol = f.zivodiVariableOr('x');
    // A zero symbol means there is no variable to sample, so no bars are drawn.
    if (symbol == 0)
        return nullptr;
    auto value = [&](double t, double& out) { return f.evaluate(out, symbol, t); };
    // The whole widths in b - a, a hair short of a whole counted as whole;
    // each end computed from a, so that no bar is lost to rounding.
    const double widths = (b - a) / width;
    // For a = 0, b = 0.3 and width 0.1 the quotient is 2.9999999999999996, and adding 3e-9 lets
    // floor return 3.
    const double count = std::floor(widths + 1e-9 * qMax(1.0, widths));
    // Refuses an interval narrower than one width, a NaN count, or more than kMaxBars bars.
    if (!(count >= 1) || count > kMaxBars)
        return nullptr;
    std::unique_ptr<MShape> fill, stroke;
    for (qint64 i = 1; i <= qint64(count); ++i) {
        // Both edges are computed from a and i, not by adding width again and again, so rounding
        // does not build up across many bars.
        const double left = a + double(i - 1) * width;
        const double right = a + double(i) * width;
        double hLeft = 0, hRight = 0;
        bool made = false;
        // Mode 0 uses the left end, 1 the right, 2 the midpoint, 3 a sloped top from both ends,
        // and 4 and 5 the least and greatest value; any other mode makes no bar, so the call
        // returns null.
        switch (mode) {
        case 0:
            made = value(left, hLeft);
            hRight = hLeft;
            break;
        case 1:
            made = value(right, hLeft);
            hRight = hLeft;
            break;
        case 2:
            made = value((left + right) / 2, hLeft);
            hRight = hLeft;
            break;
        case 3:
            made = value(left, hLeft) && value(right, hRight);
            break;
        case 4:
        case 5: {
            // The least (greatest) value over the whole bar, not only at its
            // ends: a parabola turning inside the bar is lower (higher)
            // there. The vertex of the parabola through the ends and the
            // middle is exact for a quadratic; the samples cover the rest.
            double l = 0, r = 0, m = 0;
            made = value(left, l) && value(right, r);
            if (!made)
                break;
            double h = mode == 4 ? qMin(l, r) : qMax(l, r);
            auto take = [&](double t) {
                double y = 0;
                if (value(t, y) && std::isfinite(y))
                    h = mode == 4 ? qMin(h, y) : qMax(h, y);
            };
            if (value((left + right) / 2, m)) {
                // The second difference of the three samples; zero or near zero means the parabola
                // is nearly straight and its extremum lies at an end.
                const double curve = l - 2 * m + r;
                if (std::isfinite(curve) && std::fabs(curve) > 1e-12) {
                    // Vertex of the parabola: for x squared on [-1, 1], l = r = 1 and m = 0, so
                    // curve = 2 and t = 0, giving a least value of 0 where the ends alone give 1.
                    const double t = (left + right) / 2 - (width / 4) * (r - l) / curve;
                    if (left < t && t < right)
                        take(t);
                }
            }
            // 31 interior points, spaced width / 32 apart, catch extrema that the vertex estimate
            // misses.
            constexpr int kInteriorSamples = 32;
            for (int k = 1; k < kInteriorSamples; ++k)
                take(left + width * k / kInteriorSamples);
            hLeft = hRight = h;
            break;
        }
        default:
            break;
        }
        auto within = [&](double h) { return m_yMin <= h && h <= m_yMax; };
        // A bar whose height leaves the y window is dropped whole, not clipped.
        if (!made || !within(hLeft) || !within(hRight))
            continue;
        // Each bar spans from y = 0 up to its height, so a negative height draws the bar below the
        // axis.
        const MPoint corners[] = {MPoint(left, 0), MPoint(left, hLeft), MPoint(right, hRight),
                                  MPoint(right, 0)};
        auto* polygon = new MSimplePolygon(1, CString());
        auto* outline = new MSimplePolyLine(CString());
        for (const MPoint& corner : corners) {
            const MPoint device = graphToDevicePointCopy(corner);
            polygon->addPoint(device);
            outline->addPoint(device);
        }
        // Both groups are created with the first kept bar, so when no bar survives neither exists
        // and null is returned.
        if (!fill) {
            fill = std::make_unique<MShape>(CString());
            stroke = std::make_unique<MShape>(CString());
        }
        // Every polygon goes into one fill group and every outline into one stroke group, so a
        // single style colours all the bars.
        fill->addElement(polygon);
        stroke->addElement(outline);
    }
    if (!fill)
        return nullptr;
    stroke->setName("Stroke");
    fill->setName("Fill");
    stroke->style().setColor(strokeColour, strokeAlpha);
    stroke->style().setLineStyle(0);
    stroke->applyStyleToElements();
    fill->style().setColor(fillColour, fillAlpha);
    fill->applyStyleToElements();
    auto* bars = new MShape("Bars");
    // release hands both groups over to bars, which is then added to the graph and returned.
    bars->addElement(fill.release());
    bars->addElement(stroke.release());
    addElement(bars);
    return bars;
}
