// Systems of inequalities (every boundary, the common region shaded) and
// shading between two curves.

#include "Common/expression/MExpression.h"
#include "Common/relations/MInequality.h"
#include "graphics/plane/BandShading.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/plane/PlotCounters.h"

#include <memory>
#include <vector>

namespace {

// One inequality of a system in its normal form.
struct Boundary
{
    // The boundary expression from inequalityBoundary: y (or x) is alone on the left of the
    // inequality, and this expression is what stands on the right.
    MExpression expression;
    // 1 for "<" and "<=", 0 for ">" and ">=", as inequalityBoundary sets it.
    int side = 0;
    // Nonzero when y is the isolated variable, so the boundary is a function of x; 0 means x = c,
    // a vertical line.
    int ofX = 1;
    // Set from !isInclusive(); it makes styleBoundaryShapes dash the boundary curve.
    bool strict = false;
};

} // namespace

MShape* MGeometryGraph::graphSystemOfInequalities(const MInequality* inequalities, int count,
                                                  int curveColour, int markColour,
                                                  int shadingColour, int shadingAlpha,
                                                  int markBreaks, int verticalAsymptotes,
                                                  int horizontalAsymptote, double minStep,
                                                  int setAngleModes)
{
    // Every inequality is converted in the first loop before any curve is plotted, so a failure
    // there returns null with nothing added to the graph.
    if (inequalities == nullptr || count < 1 || !hasUsableWindow())
        return nullptr;
    // The shaded strip starts as the whole x window; only vertical-line boundaries narrow it.
    double lo = m_xMin;
    double hi = m_xMax;
    // Everything is checked before anything is drawn.
    std::vector<Boundary> boundaries(static_cast<size_t>(count));
    std::vector<MExpression> functions;
    std::vector<int> sides;
    for (int i = 0; i < count; ++i) {
        Boundary& b = boundaries[size_t(i)];
        if (!inequalityBoundary(inequalities[i], &b.expression, &b.side, &b.ofX))
            return nullptr;
        b.strict = !inequalities[i].isInclusive();
        if (setAngleModes != 0)
            setAngleMode(b.expression, b.ofX != 0);
        // Boundaries in x go to the shading in the same order as their sides; vertical lines never
        // do.
        if (b.ofX != 0) {
            functions.push_back(b.expression);
            sides.push_back(b.side);
            continue;
        }
        // A boundary in y must be a vertical line x = c: it narrows the
        // strip that is shaded.
        double c = 0;
        if (!b.expression.evaluate(c))
            return nullptr;
        // A bound only narrows the strip. For a window of -10..10, x < 3 sets hi to 3, while x <
        // 15 leaves hi at 10. Adding x > 5 gives lo 5 and hi 3, an empty strip.
        if (b.side == 1 && c < hi)
            hi = c;
        else if (b.side == 0 && c > lo)
            lo = c;
    }

    // Point elements from each plot, such as jump markers, are moved here so they stay out of the
    // system's parts.
    MShape scratch{CString()};
    auto pieces = std::make_unique<MShape>("Curve Group");
    auto heads = std::make_unique<MShape>("Arrowhead Group");
    for (int i = 0; i < count; ++i) {
        const Boundary& b = boundaries[size_t(i)];
        // A vertical line is plotted with ofX 0, as x = f(y). A null curve skips the boundary but
        // keeps i + 1 in later names, so numbering can have gaps.
        MShape* curve = plotFunction(b.expression, curveColour, markColour, b.ofX, markBreaks,
                                     verticalAsymptotes, horizontalAsymptote, minStep, nullptr);
        if (curve == nullptr)
            continue;
        CString curveName, headsName;
        curveName.Format("Boundary %i Curve", i + 1);
        headsName.Format("Boundary %i Arrowheads", i + 1);
        auto* curvePart = new MShape(curveName);
        auto* headsPart = new MShape(headsName);
        curve->movePolyLinesTo(curvePart);
        curve->movePolygonsTo(headsPart);
        curve->movePointElementsTo(&scratch);
        styleBoundaryShapes(headsPart, curvePart, b.strict ? 1 : 0);
        pieces->addElement(curvePart);
        heads->addElement(headsPart);
        // The plotted shape has been emptied into the two parts and is removed from the graph.
        deleteElement(curve);
    }

    MShape* shading = nullptr;
    // When lo >= hi the strip is empty and nothing is shaded.
    if (lo < hi) {
        shading = shadeSystemRegion(functions.data(), sides.data(), int(functions.size()), lo, hi,
                                    1, shadingColour, shadingAlpha);
        // The shading is detached from the graph's top level so it can sit inside the system
        // instead.
        removeElement(shading);
    }
    // An empty placeholder keeps the system's children in a fixed order: curves, arrowheads,
    // shading.
    if (shading == nullptr)
        shading = new MShape(CString());
    shading->setName("Shading");
    auto* system = new MShape("System of Inequalities");
    system->addElement(pieces.release());
    system->addElement(heads.release());
    system->addElement(shading);
    addElement(system);
    return system;
}

MShape* MGeometryGraph::shadeSystemRegion(const MExpression* functions, const int* sides, int count,
                                          double lo, double hi, int isFunctionOfX, int colour,
                                          int alpha)
{
    std::vector<MExpression> prepared;
    std::vector<char> symbols;
    qint64 stepsPerSample = 0;
    for (int i = 0; i < count; ++i) {
        // Any side other than 0 or 1 rejects the whole region before sampling starts.
        if (sides[i] != 0 && sides[i] != 1)
            return nullptr;
        MExpression f(functions[i]);
        char symbol = 0;
        if (!prepareForShading(f, symbol))
            return nullptr;
        // The summed evaluation cost of all boundaries is passed to shadeBands for each sample.
        stepsPerSample += evaluationSteps(f);
        prepared.push_back(std::move(f));
        symbols.push_back(symbol);
    }
    return shadeBands(
        *this, lo, hi, isFunctionOfX, colour, alpha,
        [&](double t, double m, double M, double& bottom, double& top) {
            bottom = m;
            top = M;
            for (size_t i = 0; i < prepared.size(); ++i) {
                double v = 0;
                // A boundary without a value at t leaves this sample unshaded.
                if (!prepared[i].evaluate(v, symbols[i], t))
                    return false;
                if (sides[i] == 0) {
                    // The negated comparison also rejects a NaN value.
                    if (!(top >= v))
                        return false;
                    bottom = qMax(bottom, v);
                } else {
                    if (!(bottom <= v))
                        return false;
                    top = qMin(top, v);
                }
            }
            return true;
        },
        stepsPerSample);
}

MShape* MGeometryGraph::shadeBetweenCurves(const MExpression* f1, const MExpression* f2,
                                           int isFunctionOfX, int colour, int alpha)
{
    const bool ofX = isFunctionOfX != 0;
    // The curves are sampled across the x window for functions of x, else across the y window.
    return shadeBetweenCurvesOver(*f1, *f2, ofX ? m_xMin : m_yMin, ofX ? m_xMax : m_yMax,
                                  isFunctionOfX, colour, alpha);
}

MShape* MGeometryGraph::shadeBetweenCurvesOver(MExpression f1, MExpression f2, double lo, double hi,
                                               int isFunctionOfX, int colour, int alpha)
{
    char s1 = 0, s2 = 0;
    // Preparation works on the by-value copies, so the caller's expressions are unchanged.
    if (!prepareForShading(f1, s1) || !prepareForShading(f2, s2))
        return nullptr;
    return shadeBands(
        *this, lo, hi, isFunctionOfX, colour, alpha,
        [&](double t, double m, double M, double& bottom, double& top) {
            double a = 0, b = 0;
            if (!f1.evaluate(a, s1, t) || !f2.evaluate(b, s2, t))
                return false;
            const double low = qMin(a, b);
            const double high = qMax(a, b);
            bottom = qMax(low, m);
            top = qMin(high, M);
            // The band is the span between the two curves, clipped to m..M. With a = 3, b = -2 and
            // range -10..10 it is -2..3. With a = 12 and b = 15, low < M fails and nothing is
            // drawn at t.
            return low < M && m < high;
        },
        evaluationSteps(f1) + evaluationSteps(f2));
}
