// A hyperbola on a coordinate plane: the two branches between the window's
// edges, the central rectangle, the asymptotes, vertex and focus dots, the
// fit test and the fitted window.

#include "graphics/conics/MHyperbola.h"

#include "Common/numbers/MNumber.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleBezierFigure.h"
#include "graphics/figures/MBezierFigure.h"
#include "graphics/figures/MQuadrilaterals.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/shapes/MLineSegment.h"
#include "util/core/NumericHelpers.h"

#include <cmath>
#include <memory>
#include <utility>

namespace {

// Recursion depth of the branch fitting. addBranchSegment doubles the level at each split and
// keeps splitting while the level is below kBranchLevels. Starting from 2, the levels run 2, 4, 8,
// 16 and stop at 32, which gives 16 leaf cubics on each side of the vertex, or 32 per branch when
// every midpoint lies on the conic.
constexpr int kStartLevel = 2;
constexpr int kBranchLevels = 32;
constexpr int kDotWidth = 72;

// Both roots, the smaller first.
bool twoRoots(int count, double& r1, double& r2)
{
    // Any root count other than two fails, so an edge line that touches or misses the conic makes
    // drawOnGraph give up. On success r1 <= r2.
    if (count != 2)
        return false;
    if (r2 < r1)
        std::swap(r1, r2);
    return std::isfinite(r1) && std::isfinite(r2);
}

// Where the four edge lines of the window cut the conic, each pair ordered.
struct Edges
{
    // Lo and Hi are the smaller and larger roots: y on the left and right edges, x on the bottom
    // and top edges.
    MPoint leftLo, leftHi, rightLo, rightHi, bottomLo, bottomHi, topLo, topHi;
};

} // namespace

int MHyperbola::yValuesAtX(double x, double& y1, double& y2) const
{
    // Puts x into A x² + B x + C y² + D y + E = 0 and solves C y² + D y + (A x² + B x + E) = 0 for
    // y. The return value is solveQuadratic's root count.
    return solveQuadratic(y1, y2, valueOr0(C), valueOr0(D),
                          valueOr0(A) * x * x + valueOr0(B) * x + valueOr0(E));
}

int MHyperbola::xValuesAtY(double y, double& x1, double& x2) const
{
    // The same with the roles swapped: A x² + B x + (C y² + D y + E) = 0 is solved for x.
    return solveQuadratic(x1, x2, valueOr0(A), valueOr0(B),
                          valueOr0(C) * y * y + valueOr0(D) * y + valueOr0(E));
}

MVector MHyperbola::tangentAt(double x, double y) const
{
    // The gradient of the conic is (2 A x + B, 2 C y + D). Turning it a quarter turn gives a
    // vector along the curve, whose sense follows the coefficient signs and not the drawing
    // direction.
    return MVector(2 * valueOr0(C) * y + valueOr0(D), -(2 * valueOr0(A) * x + valueOr0(B)));
}

bool MHyperbola::pointOnBranch(double t, bool alongY, bool smaller, MPoint& p) const
{
    double r1 = 0.0;
    double r2 = 0.0;
    // t is a y value when alongY, and then x is solved; otherwise t is an x value. The two roots
    // at one t lie on different branches, so root order picks the branch.
    const int count = alongY ? xValuesAtY(t, r1, r2) : yValuesAtX(t, r1, r2);
    if (count == 0)
        return false;
    // Sorting makes smaller mean the lower root whatever order solveQuadratic returns them in.
    if (r2 < r1)
        std::swap(r1, r2);
    const double root = smaller ? r1 : r2;
    if (!std::isfinite(root))
        return false;
    p = alongY ? MPoint(root, t) : MPoint(t, root);
    return true;
}

void MHyperbola::addLeaf(const MPoint& from, const MVector& fromTangent, const MPoint& m,
                         const MVector& toTangent, const MPoint& to, MBezierFigure* figure) const
{
    MPoint c0;
    MPoint c1;
    MPoint c2;
    MPoint c3;
    // Asks for a cubic that starts at from along fromTangent, ends at to along toTangent and
    // passes through m at parameter 0.5.
    if (!bezierThroughPointWithTangents(from, fromTangent, m, toTangent, to, &c0, &c1, &c2, &c3,
                                        0.5)) {
        // No cubic follows the tangents (they point against the drawing
        // direction when the transverse coefficient is negative): the piece
        // is a straight cubic between its ends.
        c0 = from;
        // Control points at one and two thirds of the chord make the cubic a straight line traced
        // at even speed.
        c1 = MPoint(from.x + (to.x - from.x) / 3, from.y + (to.y - from.y) / 3);
        c2 = MPoint(from.x + 2 * (to.x - from.x) / 3, from.y + 2 * (to.y - from.y) / 3);
        c3 = to;
    }
    // The first leaf opens the figure with its start point. Each later leaf continues from the
    // previous leaf's end, which is the from point passed to it.
    if (figure->segmentCount() == 0)
        figure->addCurve(c0, c1, c2, c3);
    else
        figure->addCurveTo(c1, c2, c3);
}

void MHyperbola::addBranchSegment(const MPoint& from, const MVector& fromTangent,
                                  const MVector& toTangent, const MPoint& to, MBezierFigure* figure,
                                  int level, int maxLevel, bool alongY, bool smaller) const
{
    // Splits at the middle of the driving coordinate, not of arc length. For example, from y = 10
    // to y = 0 the new point is the conic's point at y = 5.
    const double t = alongY ? (from.y + to.y) * 0.5 : (from.x + to.x) * 0.5;
    MPoint middle;
    // When the conic has no point at t, the chord midpoint is used as the through-point and the
    // recursion stops here.
    if (!pointOnBranch(t, alongY, smaller, middle)) {
        addLeaf(from, fromTangent, midpoint(from, to), toTangent, to, figure);
        return;
    }
    // Both halves share the tangent at the new conic point, so neighbouring cubics meet with
    // matching directions.
    if (level < maxLevel) {
        const MVector tangent = tangentAt(middle);
        addBranchSegment(from, fromTangent, tangent, middle, figure, level * 2, maxLevel, alongY,
                         smaller);
        addBranchSegment(middle, tangent, toTangent, to, figure, level * 2, maxLevel, alongY,
                         smaller);
        return;
    }
    // At the deepest level the conic point at the middle t becomes the through-point of one leaf.
    addLeaf(from, fromTangent, middle, toTangent, to, figure);
}

void MHyperbola::addHorizontalBranchSegment(const MPoint& from, const MVector& fromTangent,
                                            const MVector& toTangent, const MPoint& to,
                                            MBezierFigure* figure, int level, int maxLevel,
                                            bool left) const
{
    // For a horizontal transverse axis the branch is traced by y and x is solved. The left branch
    // is the smaller x root.
    addBranchSegment(from, fromTangent, toTangent, to, figure, level, maxLevel, true, left);
}

void MHyperbola::addVerticalBranchSegment(const MPoint& from, const MVector& fromTangent,
                                          const MVector& toTangent, const MPoint& to,
                                          MBezierFigure* figure, int level, int maxLevel,
                                          bool upper) const
{
    // For a vertical transverse axis the branch is traced by x. The lower branch is the smaller y
    // root, hence !upper.
    addBranchSegment(from, fromTangent, toTangent, to, figure, level, maxLevel, false, !upper);
}

MBezierFigure* MHyperbola::makeBranch(double first, double vertex, double last, bool alongY,
                                      bool smaller, int maxLevel) const
{
    auto figure = std::make_unique<MBezierFigure>(CString(""));
    MPoint points[3];
    const double ts[3] = {first, vertex, last};
    for (int i = 0; i < 3; ++i) {
        // If an end or the vertex is not on the conic, an empty figure is returned, and
        // drawOnGraph rejects it through segmentCount.
        if (!pointOnBranch(ts[i], alongY, smaller, points[i]))
            return figure.release();
    }
    // Both halves share the vertex tangent, so they join smoothly there. The halves are appended
    // in drawing order, so the figure is one continuous path.
    const MVector vertexTangent = tangentAt(points[1]);
    addBranchSegment(points[0], tangentAt(points[0]), vertexTangent, points[1], figure.get(),
                     kStartLevel, maxLevel, alongY, smaller);
    addBranchSegment(points[1], vertexTangent, tangentAt(points[2]), points[2], figure.get(),
                     kStartLevel, maxLevel, alongY, smaller);
    return figure.release();
}

MBezierFigure* MHyperbola::makeHorizontalBranch(double yStart, double yVertex, double yEnd,
                                                bool left, int maxLevel) const
{
    // The left branch is drawn upwards, the right one downwards.
    return left ? makeBranch(yEnd, yVertex, yStart, true, true, maxLevel)
                : makeBranch(yStart, yVertex, yEnd, true, false, maxLevel);
}

MBezierFigure* MHyperbola::makeVerticalBranch(double xStart, double xVertex, double xEnd,
                                              bool upper, int maxLevel) const
{
    // The upper branch is drawn left to right, the lower one right to left.
    return upper ? makeBranch(xStart, xVertex, xEnd, false, false, maxLevel)
                 : makeBranch(xEnd, xVertex, xStart, false, true, maxLevel);
}

MShape* MHyperbola::drawOnGraph(MGeometryGraph* graph) const
{
    // Every failure below returns null and adds nothing to the graph.
    if (!graph || !isValid())
        return nullptr;
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    graph->getRange(xMin, xMax, yMin, yMax);
    MOrderedPair v1;
    MOrderedPair v2;
    vertices(v1, v2);
    double vx[2] = {0.0, 0.0};
    double vy[2] = {0.0, 0.0};
    if (!pairValues(v1, vx[0], vy[0]) || !pairValues(v2, vx[1], vy[1]))
        return nullptr;
    // Both vertices must be numeric and strictly inside the window. A vertex on an edge returns
    // null.
    for (int i = 0; i < 2; ++i) {
        if (!(xMin < vx[i] && vx[i] < xMax && yMin < vy[i] && vy[i] < yMax))
            return nullptr;
    }
    double l1 = 0, l2 = 0, r1 = 0, r2 = 0, b1 = 0, b2 = 0, t1 = 0, t2 = 0;
    // Each of the four edge lines must cut the conic at two finite points. These crossings decide
    // where each branch enters and leaves the window.
    if (!twoRoots(yValuesAtX(xMin, l1, l2), l1, l2) ||
        !twoRoots(yValuesAtX(xMax, r1, r2), r1, r2) ||
        !twoRoots(xValuesAtY(yMin, b1, b2), b1, b2) || !twoRoots(xValuesAtY(yMax, t1, t2), t1, t2))
        return nullptr;
    const Edges e{MPoint(xMin, l1), MPoint(xMin, l2), MPoint(xMax, r1), MPoint(xMax, r2),
                  MPoint(b1, yMin), MPoint(b2, yMin), MPoint(t1, yMax), MPoint(t2, yMax)};

    std::unique_ptr<MBezierFigure> branches[2];
    if (isTransverseAxisHorizontal()) {
        // A branch end is its side-edge crossing when that crossing lies within the window's
        // height, and the top or bottom crossing otherwise. For example, with 9 x² - 4 y² - 36 = 0
        // in -10..10, the crossings at x = -10 are y ≈ ±14.7, above the top, so topLo at x ≈ -6.96
        // is used and the left branch ends at y = 10.
        const MPoint leftUpper = yMax < e.leftHi.y ? e.topLo : e.leftHi;
        const MPoint rightUpper = yMax < e.rightHi.y ? e.topHi : e.rightHi;
        const MPoint leftLower = yMin > e.leftLo.y ? e.bottomLo : e.leftLo;
        const MPoint rightLower = xMax < e.bottomHi.x ? e.rightLo : e.bottomHi;
        // Only y values go to makeBranch, which solves x itself. k is the y that both vertices
        // share.
        const double k = vy[0];
        branches[0].reset(makeHorizontalBranch(leftUpper.y, k, leftLower.y, true, kBranchLevels));
        branches[1].reset(
            makeHorizontalBranch(rightUpper.y, k, rightLower.y, false, kBranchLevels));
    } else {
        // The same choice for a vertical transverse axis. Only x values are used, and h is the x
        // that both vertices share.
        const MPoint upperLeft = yMax < e.leftHi.y ? e.topLo : e.leftHi;
        const MPoint lowerLeft = xMin > e.bottomLo.x ? e.leftLo : e.bottomLo;
        const MPoint upperRight = xMax < e.topHi.x ? e.rightHi : e.topHi;
        const MPoint lowerRight = xMax < e.bottomHi.x ? e.rightLo : e.bottomHi;
        const double h = vx[0];
        branches[0].reset(makeVerticalBranch(upperLeft.x, h, upperRight.x, true, kBranchLevels));
        branches[1].reset(makeVerticalBranch(lowerLeft.x, h, lowerRight.x, false, kBranchLevels));
    }
    // An empty branch means makeBranch failed. The unique_ptrs free both branches on this return.
    for (const auto& branch : branches) {
        if (branch->segmentCount() == 0)
            return nullptr;
    }
    auto* group = new MShape(CString(""));
    for (auto& branch : branches) {
        // Branches are built in graph units and converted to device units only here. release hands
        // each branch over to the group.
        graph->graphToDeviceShape(branch.get());
        branch->addArrows(1.0);
        branch->style().setColor(conics::kCurveColour, 255);
        branch->style().setWidth(conics::kCurveWidth);
        branch->applyStyleToElements();
        group->addElement(branch.release());
    }
    graph->addElement(group);
    return group;
}

bool MHyperbola::numericShape(double& h, double& k, double& a, double& b) const
{
    // Evaluation stops at the first value that cannot be evaluated; infinities and NaN are then
    // rejected.
    return pairValues(center(), h, k) && xSemiAxis().evaluate(a) && ySemiAxis().evaluate(b) &&
           std::isfinite(h) && std::isfinite(k) && std::isfinite(a) && std::isfinite(b);
}

bool MHyperbola::fitsOnGraph(int range) const
{
    double h = 0.0;
    double k = 0.0;
    double a = 0.0;
    double b = 0.0;
    if (!numericShape(h, k, a, b))
        return false;
    // Requires a margin of 2 units around the central rectangle, strictly inside on every side.
    // With h = 0, a = 4 and range 7, 0 + 6 < 7 fits, but range 6 does not.
    return h - (a + 2) > -range && h + (a + 2) < range && k - (b + 2) > -range &&
           k + (b + 2) < range;
}

MGeometryGraph* MHyperbola::makeFittedGraph(double size) const
{
    double h = 0.0;
    double k = 0.0;
    double a = 0.0;
    double b = 0.0;
    if (!isValid() || !numericShape(h, k, a, b))
        return nullptr;
    // The window is the central rectangle widened by 3 on every side, one more than fitsOnGraph
    // requires.
    return makeFittedConicGraph(*this, h - (a + 3), h + (a + 3), k - (b + 3), k + (b + 3), size);
}

MRectangle* MHyperbola::drawCentralRectangle(MGeometryGraph* graph, int colour) const
{
    double h = 0.0;
    double k = 0.0;
    double a = 0.0;
    double b = 0.0;
    if (!graph || !numericShape(h, k, a, b))
        return nullptr;
    // The corners h ± a and k ± b are in graph units and are converted to device units before the
    // rectangle is added.
    auto* rectangle = new MRectangle(h - a, h + a, k + b, k - b, CString(""));
    graph->graphToDeviceShape(rectangle);
    rectangle->setColor(colour, nullptr, true);
    graph->addElement(rectangle);
    return rectangle;
}

void MHyperbola::drawAsymptotes(MGeometryGraph* graph, int colour) const
{
    double h = 0.0;
    double k = 0.0;
    double a = 0.0;
    double b = 0.0;
    // With a == 0 the slope b / a would divide by zero.
    if (!graph || !numericShape(h, k, a, b) || a == 0.0)
        return;
    const MOrderedPair c = center();
    // The slope is a numeric constant while the centre stays symbolic, so each line is y =
    // ±(b/a)(x - h) + k.
    const MExpression slope{MTerm(MNumber(b / a))};
    const MExpression shift = MExpression("x") - c.x;
    for (const MExpression& s : {slope, -slope}) {
        MLineSegment* line = graph->graphLine(MEquation(MExpression("y"), s * shift + c.y));
        // A null line from graphLine only skips the colouring.
        if (line)
            line->setColor(colour, nullptr, true);
    }
}

void MHyperbola::drawVertices(MGeometryGraph* graph, int colour) const
{
    if (!isValid())
        return;
    MOrderedPair first;
    MOrderedPair second;
    vertices(first, second);
    conics::addDot(graph, first, colour, kDotWidth);
    conics::addDot(graph, second, colour, kDotWidth);
}

void MHyperbola::drawFoci(MGeometryGraph* graph, int colour) const
{
    if (!isValid())
        return;
    MOrderedPair first;
    MOrderedPair second;
    foci(first, second);
    conics::addDot(graph, first, colour, kDotWidth);
    conics::addDot(graph, second, colour, kDotWidth);
}
