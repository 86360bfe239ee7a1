// Typed math drawn on a plane: expressions and equations as curves or lines,
// ordered pairs as points, inequalities as their boundary with one side
// shaded; and the band shading that fills a region between curves and the
// window's edges.

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedNTuple.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/plane/BandShading.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/plane/PlotCounters.h"
#include "graphics/shapes/MLineSegment.h"
#include "util/core/NumericHelpers.h"

#include <cmath>
#include <memory>

namespace {

// The least step between shading samples, in graph units: a window 0..10 wide gives floor(10 /
// 0.01) = 1000 steps, so 1001 samples.
constexpr double kShadingStep = 0.01;
// Samples of one shaded region at most: beyond them the step grows (a
// window of a million units would otherwise take 2 x 10^8 samples).
constexpr double kMaxShadingSamples = 10000;
// Transparency that graphRelation gives inequality shading, against the 255 that curves and
// markers are drawn with.
constexpr int kShadingAlpha = 50;
// Passed to plotFunction as its minStep by graphRelation.
constexpr double kMinStep = 0.01;

// The side is the one-letter expression (y, or Y when upper).
bool isLetter(const MExpression& side, const char* letter)
{
    return side.isEquivalent(MExpression(letter));
}

// A polygon closed from the two edges: the upper one in order, then the
// lower one back.
MSimplePolygon* closeBand(MSimplePolyLine& upper, MSimplePolyLine& lower, int colour, int alpha)
{
    auto* polygon = new MSimplePolygon(1, CString());
    polygon->style().setWidth(0);
    polygon->style().setColor(colour, alpha);
    upper.removeCollinearPoints(179.5);
    lower.removeCollinearPoints(179.5);
    upper.appendPointsTo(*polygon, false);
    lower.appendPointsTo(*polygon, true);
    return polygon;
}

} // namespace

// Simplifies f in place, then takes its variable, falling back to 'x'; false when no variable
// symbol comes back (0).
bool prepareForShading(MExpression& f, char& symbol)
{
    f.simplifyLight();
    symbol = f.zivodiVariableOr('x');
    return symbol != 0;
}

// Samples t = lo + i * step over the clipped range and asks rule for a bottom and top at each; a
// run of consecutive samples where rule returns true grows one upper and one lower edge, and the
// first false sample or the last sample closes that run into one polygon. Every sample is charged
// stepsPerSample. The shading is added to graph and also returned.
MShape* shadeBands(MGeometryGraph& graph, double lo, double hi, int isFunctionOfX, int colour,
                   int alpha, const BandRule& rule, qint64 stepsPerSample)
{
    double m = 0, M = 0;
    if (!graph.clipShadingRange(&lo, &hi, &m, &M, isFunctionOfX))
        return nullptr;
    const bool ofX = isFunctionOfX != 0;
    // For a window 0..10^6 wide the cap wins: step = 10^6 / 10000 = 100, so count = 10000 rather
    // than 10^8.
    const double step = qMax(kShadingStep, (hi - lo) / kMaxShadingSamples);
    // Each sample from lo, so that no rounding drifts; hi itself is taken
    // when a whole number of steps reaches it.
    const qint64 count = qint64(std::floor((hi - lo) / step + 1e-9));
    std::unique_ptr<MShape> shading;
    MSimplePolyLine upper, lower;
    auto edgePoint = [&](double t, double v) {
        MVector p = ofX ? MVector(t, v) : MVector(v, t);
        return graph.graphToDeviceVector(p);
    };
    for (qint64 i = 0; i <= count; ++i) {
        // Past the budget the band open so far is closed and the shading
        // ends.
        const bool stop = !ChargedPlotting::charge(stepsPerSample);
        const double t = lo + double(i) * step;
        double bottom = 0, top = 0;
        // A stopped sample is treated as no band, so the band open so far is closed at the check
        // below before the loop breaks.
        const bool band = !stop && rule(t, m, M, bottom, top);
        if (band) {
            upper.addPoint(edgePoint(t, top));
            lower.addPoint(edgePoint(t, bottom));
        }
        // A band is closed when it has points and either this sample fell outside it or this was
        // the final sample.
        if (upper.pointCount() > 0 && (!band || i == count)) {
            if (!shading)
                shading = std::make_unique<MShape>(CString());
            shading->addElement(closeBand(upper, lower, colour, alpha));
        }
        if (stop)
            break;
    }
    if (!shading)
        return nullptr;
    // Added to the graph before ownership is released to the caller.
    graph.addElement(shading.get());
    return shading.release();
}

bool MGeometryGraph::clipShadingRange(double* lo, double* hi, double* otherMin, double* otherMax,
                                      int isFunctionOfX) const
{
    const bool ofX = isFunctionOfX != 0;
    // A NaN end cannot be ordered or clipped, so nothing is shaded.
    if (!hasUsableWindow() || std::isnan(*lo) || std::isnan(*hi))
        return false;
    // In order first, then cut to the window: a range given backwards or
    // beyond the window shades only what the window shows.
    if (*hi < *lo)
        std::swap(*lo, *hi);
    *lo = qMax(*lo, double(ofX ? m_xMin : m_yMin));
    *hi = qMin(*hi, double(ofX ? m_xMax : m_yMax));
    *otherMin = ofX ? m_yMin : m_xMin;
    *otherMax = ofX ? m_yMax : m_xMax;
    // A range that clips to nothing, or to a width the doubles barely tell apart, shades nothing.
    return *lo < *hi && !nearlyEqual(*lo, *hi, 4);
}

// side 1 shades from the window's bottom up to the curve, any other side from the curve up to the
// top. With the other axis -10..10 and side 1: v = 3 gives the band -10..3, v = 12 fills the whole
// column, v = -12 gives no band. Samples where the boundary is undefined also give no band, so the
// shading splits there.
MShape* MGeometryGraph::shadeSideOfCurve(MExpression boundary, int side, double lo, double hi,
                                         int isFunctionOfX, int colour, int alpha)
{
    char symbol = 0;
    if (!prepareForShading(boundary, symbol))
        return nullptr;
    return shadeBands(
        *this, lo, hi, isFunctionOfX, colour, alpha,
        [&](double t, double m, double M, double& bottom, double& top) {
            double v = 0;
            if (!boundary.evaluate(v, symbol, t))
                return false;
            if (side == 1) {
                bottom = m;
                top = qMin(v, M);
                return v >= m;
            }
            bottom = qMax(v, m);
            top = M;
            return v <= M;
        },
        evaluationSteps(boundary));
}

// Shades across the whole window along the sampled axis; boundary must not be null.
MShape* MGeometryGraph::shadeInequality(const MExpression* boundary, int side, int isFunctionOfX,
                                        int colour, int alpha)
{
    const bool ofX = isFunctionOfX != 0;
    return shadeSideOfCurve(*boundary, side, ofX ? m_xMin : m_yMin, ofX ? m_xMax : m_yMax,
                            isFunctionOfX, colour, alpha);
}

// Rewrites the inequality so that a lone y (or x) stands on the left and the other side does not
// contain it, giving that other side as the boundary. Example: 3x+1 > y has y alone on the right,
// so the sides are swapped and the boundary is 3x+1 as a function of x. The direction is read only
// after the swap, so it refers to the rewritten order.
bool inequalityBoundary(MInequality q, MExpression* boundary, int* side, int* isFunctionOfX)
{
    MExpression left = q.leftSide();
    MExpression right = q.rightSide();
    auto mirror = [&]() {
        q.swapSides();
        std::swap(left, right);
    };
    // y is tried before x, so a relation between a lone y and a lone x is taken as y in terms of
    // x.
    if ((isLetter(right, "y") && !left.containsVariable('y')) ||
        (isLetter(right, "Y") && !left.containsVariable('Y'))) {
        mirror();
    } else if (!isLetter(left, "y") && ((isLetter(right, "x") && !left.containsVariable('x')) ||
                                        (isLetter(right, "X") && !left.containsVariable('X')))) {
        mirror();
    }
    int ofX = 0;
    if ((isLetter(left, "y") && !right.containsVariable('y')) ||
        (isLetter(left, "Y") && !right.containsVariable('Y')))
        ofX = 1;
    else if ((isLetter(left, "x") && !right.containsVariable('x')) ||
             (isLetter(left, "X") && !right.containsVariable('X')))
        ofX = 0;
    else
        return false;
    int direction = 0;
    if (!q.getDirection(direction))
        return false;
    *boundary = right;
    *side = direction;
    *isFunctionOfX = ofX;
    return true;
}

// plotFunction adds the boundary curve to the graph, then the shading is made; the curve's
// polylines, polygons and points are sorted into three named groups, and the whole is regrouped
// under one "Inequality" shape. The value passed for the boundary's style is 0 when the inequality
// is inclusive and 1 when it is not.
MShape* MGeometryGraph::graphInequality(const MInequality* q, int curveColour, int markColour,
                                        int shadingColour, int shadingAlpha, int markBreaks,
                                        int verticalAsymptotes, int horizontalAsymptote,
                                        double minStep)
{
    MExpression boundary;
    int side = 0, ofX = 0;
    if (q == nullptr || !hasUsableWindow() || !inequalityBoundary(*q, &boundary, &side, &ofX))
        return nullptr;
    setAngleMode(boundary, ofX != 0);
    MShape* curve = plotFunction(boundary, curveColour, markColour, ofX, markBreaks,
                                 verticalAsymptotes, horizontalAsymptote, minStep, nullptr);
    if (curve == nullptr)
        return nullptr;
    MShape* shading = shadeInequality(&boundary, side, ofX, shadingColour, shadingAlpha);
    if (shading == nullptr)
        shading = new MShape(CString());

    auto* pieces = new MShape("Curve Group");
    auto* heads = new MShape("Arrowhead Group");
    auto* points = new MShape("Point Elements Group");
    curve->movePolyLinesTo(pieces);
    curve->movePolygonsTo(heads);
    curve->movePointElementsTo(points);
    // Empties the curve of whatever the moves left behind, until no element is deleted.
    while (curve->deleteElementAt(0) != 0) {
    }
    styleBoundaryShapes(heads, pieces, q->isInclusive() ? 0 : 1);
    curve->addElement(pieces);
    curve->addElement(heads);
    curve->addElement(points);

    // Both were added to the graph on their own; they are taken off it so they are held only
    // inside the figure.
    removeElement(curve);
    removeElement(shading);
    curve->setName("Boundary");
    shading->setName("Shading");
    auto* figure = new MShape("Inequality");
    figure->addElement(curve);
    figure->addElement(shading);
    addElement(figure);
    return figure;
}

MGeometryElement* MGeometryGraph::graphRelation(MMathObject* m, int colour, double widthFactor)
{
    if (m == nullptr || !hasUsableWindow())
        return nullptr;
    MShape* drawn = nullptr;
    // The same colour is used for the curve and its markers, with breaks, vertical asymptotes and
    // the horizontal asymptote all turned on.
    auto plot = [&](MExpression f, bool ofX) {
        setAngleMode(f, ofX);
        return plotFunction(f, colour, colour, ofX ? 1 : 0, 1, 1, 1, kMinStep, nullptr);
    };
    switch (m->kind()) {
    case MMathObject::ExpressionKind: {
        const MExpression& e = *m->expression();
        // Only an expression in y alone is plotted as x = f(y); a constant or anything in x is
        // plotted as a function of x.
        const bool ofY = e.variableCount(true, true) == 1 && e.zivodiVariable() == 'y';
        drawn = plot(e, !ofY);
        break;
    }
    case MMathObject::EquationKind: {
        const MEquation& e = *m->equation();
        if ((isLetter(e.lhs(), "y") && !e.rhs().containsVariable('y')) ||
            (isLetter(e.lhs(), "Y") && !e.rhs().containsVariable('Y')))
            drawn = plot(e.rhs(), true);
        else if ((isLetter(e.lhs(), "x") && !e.rhs().containsVariable('x')) ||
                 (isLetter(e.lhs(), "X") && !e.rhs().containsVariable('X')))
            drawn = plot(e.rhs(), false);
        else
            drawn = graphLine(e);
        break;
    }
    case MMathObject::InequalityKind:
        drawn = graphInequality(m->inequality(), colour, colour, colour, kShadingAlpha, 1, 1, 1,
                                kMinStep);
        break;
    case MMathObject::OrderedPairKind:
    case MMathObject::OrderedNTupleKind: {
        MOrderedPair pair;
        if (m->kind() == MMathObject::OrderedPairKind)
            pair = *m->orderedPair();
        else if (!m->orderedNTuple()->toOrderedPair(pair))
            break;
        if (MPointElement* dot = addPointFromPair(pair)) {
            // The point is taken off the graph and wrapped in its own shape, which is then added,
            // so that it gets the colour and width like the other kinds.
            removeElement(dot);
            drawn = new MShape(dot, CString());
            addElement(drawn);
        }
        break;
    }
    case MMathObject::ShapeKind:
        // The figure is taken to be drawn in graph units.
        if (const MShape* figure = m->shape()) {
            // A copy is drawn, leaving the figure held by m untouched.
            if (MGeometryElement* added = addInGraphUnits(figure->clone()))
                drawn = added->asShape();
        }
        break;
    default:
        break;
    }
    if (drawn == nullptr)
        return nullptr;
    // Colour and width scaling are applied to whatever was drawn, whichever kind produced it.
    drawn->setColor(colour, nullptr, true);
    drawn->scaleLineWidths(widthFactor);
    return drawn;
}
