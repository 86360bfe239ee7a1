// Plotting y = f(x) (or x = f(y)) on a plane: the curve sampled and cut into
// polyline pieces where it leaves the window, stops being defined or jumps;
// markers at the ends of jumps; vertical asymptotes and holes; the
// horizontal asymptote.

#include "Common/expression/MExpression.h"
#include "Common/expression/MWorkBudget.h"
#include "Common/numbers/MRange.h"
#include "Common/relations/MSolutionSet.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/figures/MPolyLine.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/plane/PlotCounters.h"
#include "graphics/shapes/MLineSegment.h"
#include "util/core/NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Layout units per sample, as plotFunction asks.
constexpr double kDeviceUnitsPerSample = 14.0;
// The most samples one curve takes: beyond it the step grows. A plane of a
// few inches takes a few hundred.
constexpr double kMaxCurveSamples = 10000.0;
// Halvings of the search for where a curve begins: far more than doubles
// can tell apart.
constexpr int kMaxRefineSteps = 80;
constexpr double kEdgeMargin = 180.0;
constexpr double kArrowSize = 1.0;
constexpr int kCurveWidth = 20;
constexpr int kAsymptoteWidth = 16;

thread_local PlotCounters t_counters;
thread_local bool t_charged = false;

// The nodes of f, and the sum of the sizes of all its subtrees.
void measureTree(const MExpression& f, qint64& nodes, qint64& subtreeSizes)
{
    qint64 below = 0;
    qint64 sizesBelow = 0;
    for (int i = 0; i < f.childCount(); ++i) {
        if (const MExpression* child = f.child(i)) {
            qint64 n = 0;
            qint64 sizes = 0;
            measureTree(*child, n, sizes);
            below += n;
            sizesBelow += sizes;
        }
    }
    nodes = below + 1;
    subtreeSizes = sizesBelow + nodes;
}

// Multiples that samples snap to, by unit kind, smallest first.
const std::vector<double>& snapUnits(int unitKind)
{
    static const std::vector<double> numbers{1.0 / 12, 0.1, 0.2, 0.25, 1.0 / 3, 0.5, 1, 2, 5};
    static const std::vector<double> degrees{15, 30, 45, 60, 90, 180, 360};
    static const std::vector<double> radians{M_PI / 12, M_PI / 4, M_PI / 3,
                                             M_PI / 2,  M_PI,     2 * M_PI};
    switch (unitKind) {
    case MGeometryGraph::Degrees:
        return degrees;
    case MGeometryGraph::Radians:
        return radians;
    default:
        return numbers;
    }
}

// The next sample after previous: previous + step, pulled back onto the
// nearest multiple of the snapping unit when that lies between the two.
double nextSample(double previous, double step, int unitKind)
{
    double x = previous + step;
    for (double unit : snapUnits(unitKind)) {
        if (step < 0.9 * unit) {
            const double m = roundToMultiple(x, unit);
            if (previous < m && m < x)
                x = m;
            break;
        }
    }
    // Far from 0 a small step may not change a double at all.
    if (!(x > previous))
        x = std::nextafter(previous, std::numeric_limits<double>::infinity());
    return x;
}

// One sample of the curve.
struct Sample
{
    double t = 0;
    double value = 0;
    bool defined = false;
    bool inside = false;
};

// The sampling of one curve (plotCurve's steps), over lo..hi of the sampled
// variable.
class CurveSampler
{
public:
    CurveSampler(MGeometryGraph& graph, const MExpression& f, char symbol, int ofX, double lo,
                 double hi, double step, int unitKind, int markBreaks, int markColour)
        : m_graph(graph), m_f(f), m_symbol(symbol), m_ofX(ofX != 0), m_lo(lo), m_hi(hi),
          m_step(step), m_unitKind(unitKind), m_markBreaks(markBreaks), m_markColour(markColour),
          m_hasFloor(f.hasNodeOfType(MExpression::GreatestInteger, false))
    {
        if (ChargedPlotting::active()) {
            m_evaluationSteps = evaluationSteps(f);
            m_jumpSteps = jumpTestSteps(f);
        }
    }

    // The "Curve" shape, or null when nothing was drawn.
    MShape* run();

private:
    MPoint point(double t, double value) const
    {
        return m_ofX ? MPoint(t, value) : MPoint(value, t);
    }
    MPoint point(const Sample& s) const { return point(s.t, s.value); }
    // f at t, counted and charged; false (and the sampling stopped) once the
    // budget has run out.
    bool evaluate(double t, double& out)
    {
        ++t_counters.evaluations;
        if (!ChargedPlotting::charge(m_evaluationSteps)) {
            m_stopped = true;
            return false;
        }
        return m_f.evaluate(out, m_symbol, t);
    }
    Sample sampleAt(double t)
    {
        Sample s;
        s.t = t;
        s.defined = evaluate(t, s.value);
        if (s.defined) {
            const MPoint p = point(s);
            s.inside = m_graph.containsXY(&p.x, &p.y) != 0;
        }
        return s;
    }
    // The next sample; one that would pass hi is taken at hi, so that a
    // piece ends at the end of its domain.
    double advance(double t) const
    {
        const double next = nextSample(t, m_step, m_unitKind);
        return next > m_hi ? m_hi : next;
    }
    bool jumpBetween(double a, double b, int& kindA, int& kindB)
    {
        ++t_counters.jumpTests;
        if (!ChargedPlotting::charge(m_jumpSteps)) {
            m_stopped = true;
            return false;
        }
        return m_f.findJump(a, b, m_symbol, kindA, kindB);
    }
    void appendPoint(MPolyLine& piece, MPoint p) const
    {
        piece.addPoint(m_graph.graphToDevicePoint(p));
    }
    // Moves the start of the first piece back to where the curve begins;
    // true with the new start.
    bool refineStart(double x0, double startValue, double width, MPoint& start);
    void addBreakMarkers(double t, double previous, int kindPrevious, int kindT);
    void markSide(double t, int kind, bool openAllowed);
    // Styles the piece, gives it its arrowheads and hands it to the curve.
    void finishPiece(std::unique_ptr<MPolyLine> piece);

    MGeometryGraph& m_graph;
    const MExpression& m_f;
    const char m_symbol;
    const bool m_ofX;
    const double m_lo;
    const double m_hi;
    const double m_step;
    const int m_unitKind;
    const int m_markBreaks;
    const int m_markColour;
    const bool m_hasFloor;
    // What an evaluation and a jump test are charged (nothing unless the
    // plotting is charged), and whether the budget stopped the sampling.
    qint64 m_evaluationSteps = 0;
    qint64 m_jumpSteps = 0;
    bool m_stopped = false;

    std::unique_ptr<MShape> m_curve;
    bool m_pieceDrawn = false;
    // The previous point P (graph units) and whether there is one.
    bool m_havePrevious = false;
    MPoint m_previous;
};

bool CurveSampler::refineStart(double x0, double startValue, double width, MPoint& start)
{
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    m_graph.getRange(xMin, xMax, yMin, yMax);
    const double lo = m_ofX ? yMin : xMin;
    const double hi = m_ofX ? yMax : xMax;
    auto within = [&](double v) { return lo <= v && v <= hi; };
    double best = x0;
    double bestValue = startValue;
    double left = x0 - width;
    double right = x0;
    const double eps = width / 1000000;
    for (int i = 0; i < kMaxRefineSteps && right - left >= eps; ++i) {
        const double m = 0.5 * (left + right);
        // Halving no longer changes the interval: the doubles have run out.
        if (!(left < m && m < right))
            break;
        double v = 0;
        if (!evaluate(m, v)) {
            if (m_stopped)
                return false;
            left = m;
        } else if (!within(v)) {
            left = m;
            if (m > best || within(bestValue)) {
                best = m;
                bestValue = v;
            }
        } else {
            right = m;
            if (m < best) {
                best = m;
                bestValue = v;
            }
        }
    }
    if (nearlyEqual(best, x0, 4))
        return false;
    start = point(best, bestValue);
    const MPoint sample = point(x0, startValue);
    double cx = 0, cy = 0;
    if (m_graph.borderCrossing(sample.x, sample.y, start.x, start.y, cx, cy))
        start = MPoint(cx, cy);
    return true;
}

void CurveSampler::markSide(double t, int kind, bool openAllowed)
{
    double v = 0;
    if (kind == 2 || !evaluate(t, v))
        return;
    const MPoint p = point(t, v);
    if (!m_graph.containsPoint(p))
        return;
    if (kind == 1) {
        if (MPointElement* dot = m_graph.addPoint(p))
            dot->style().setColor(m_markColour, 255);
    } else if (kind == 0 && openAllowed) {
        m_graph.addOpenDot(p, m_markColour);
    }
}

void CurveSampler::addBreakMarkers(double t, double previous, int kindPrevious, int kindT)
{
    markSide(previous, kindPrevious, true);
    markSide(t, kindT, m_hi > t);
}

void CurveSampler::finishPiece(std::unique_ptr<MPolyLine> piece)
{
    piece->style().setWidth(kCurveWidth);
    piece->style().setLineStyle(0);
    piece->applyStyleToElements();
    MVector first, last;
    if (piece->firstPoint(&first) && piece->lastPoint(&last)) {
        // The ends in graph units: arrowheads where the curve runs on past
        // the window.
        const MPoint firstGraph = m_graph.deviceToGraphPointCopy(first);
        const MPoint lastGraph = m_graph.deviceToGraphPointCopy(last);
        if (!m_hasFloor && m_graph.isNearEdge(firstGraph, kEdgeMargin))
            piece->addStartArrow(kArrowSize);
        if (!m_hasFloor && m_graph.isNearEdge(lastGraph, kEdgeMargin))
            piece->addEndArrow(kArrowSize);
        m_previous = lastGraph;
        m_havePrevious = true;
    }
    if (!m_curve)
        m_curve = std::make_unique<MShape>("Curve");
    if (piece->pointCount() >= 2) {
        piece->removeCollinearPoints(179.5);
        m_curve->addElement(piece.release());
    } else if (piece->pointCount() == 1) {
        MVector only;
        piece->firstPoint(&only);
        const MPoint graphPoint = m_graph.deviceToGraphPointCopy(only);
        if (m_graph.containsPoint(graphPoint))
            m_curve->addElement(
                new MPointElement(m_graph.graphToDevicePointCopy(graphPoint), CString()));
    }
}

MShape* CurveSampler::run()
{
    // A backstop beyond the sampling's own bound (at most two samples per
    // step, the step being at least a cap's share of the range).
    const qint64 maxIterations = qint64(4 * kMaxCurveSamples) + 16;
    qint64 iterations = 0;
    double t = m_lo;
    Sample s = sampleAt(t);
    bool previousDefined = false;
    while (!m_stopped && ++iterations <= maxIterations) {
        if (!(s.defined && s.inside)) {
            if (t >= m_hi)
                break;
            m_havePrevious = s.defined;
            m_previous = s.defined ? point(s) : MPoint();
            previousDefined = s.defined;
            const double previous = t;
            t = advance(t);
            s = sampleAt(t);
            int kindA = 2, kindB = 2;
            if (m_markBreaks != 0 && jumpBetween(previous, t, kindA, kindB))
                addBreakMarkers(t, previous, kindA, kindB);
            continue;
        }
        // A piece starts at this defined sample inside the window.
        if (!(t < m_hi) || (nearlyEqual(t, m_hi, 4) && !m_havePrevious))
            break;
        const MPoint here = point(s);
        MPoint start = here;
        if (!nearlyEqual(t, m_lo, 4)) {
            double cx = 0, cy = 0;
            if (m_havePrevious) {
                if (m_graph.borderCrossing(m_previous.x, m_previous.y, here.x, here.y, cx, cy))
                    start = MPoint(cx, cy);
            } else if (!previousDefined && !m_pieceDrawn) {
                refineStart(t, s.value, qMin(t - m_lo, m_step), start);
            }
        }
        auto piece = std::make_unique<MPolyLine>(CString());
        m_pieceDrawn = true;
        appendPoint(*piece, start);
        // The sample itself follows a start moved onto the border or back to
        // where the curve begins.
        if (!(start == here))
            appendPoint(*piece, here);
        MPoint last = here;
        bool broken = false;
        int kindPrevious = 2, kindT = 2;
        double previous = t;
        while (++iterations <= maxIterations) {
            previous = t;
            t = advance(t);
            s = sampleAt(t);
            broken = jumpBetween(previous, t, kindPrevious, kindT);
            // Past the budget the piece ends at the last sample it reached.
            if (m_stopped || !s.defined || broken)
                break;
            const MPoint p = point(s);
            if (!s.inside) {
                double cx = 0, cy = 0;
                if (m_graph.borderCrossing(last.x, last.y, p.x, p.y, cx, cy))
                    appendPoint(*piece, MPoint(cx, cy));
                break;
            }
            appendPoint(*piece, p);
            last = p;
            if (t >= m_hi)
                break;
        }
        finishPiece(std::move(piece));
        if (m_markBreaks != 0 && broken && !m_stopped)
            addBreakMarkers(t, previous, kindPrevious, kindT);
        // The scan goes on at the sample that ended the piece (after a jump
        // it starts the next piece at once).
        if (!(t < m_hi))
            break;
    }
    if (m_curve)
        return m_curve.release();
    return nullptr;
}

// lo..hi of the sampled variable: the window's, narrowed to the domain.
void sampledRange(const MGeometryGraph& graph, bool ofX, const MRange* domain, double& lo,
                  double& hi)
{
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph.getRange(xMin, xMax, yMin, yMax);
    lo = ofX ? xMin : yMin;
    hi = ofX ? xMax : yMax;
    if (domain != nullptr) {
        if (domain->low > lo)
            lo = domain->low;
        if (domain->high < hi)
            hi = domain->high;
    }
}

// A dashed line across the window at c (vertical for functions of x),
// arrowheads at both ends, in the colour.
MLineSegment* asymptoteLine(const MGeometryGraph& graph, double c, bool vertical,
                            const CString& name, int colour)
{
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph.getRange(xMin, xMax, yMin, yMax);
    MVector from = vertical ? MVector(c, yMin) : MVector(xMin, c);
    MVector to = vertical ? MVector(c, yMax) : MVector(xMax, c);
    auto* line =
        new MLineSegment(graph.graphToDeviceVector(from), graph.graphToDeviceVector(to), name);
    line->style().setWidth(kAsymptoteWidth);
    line->style().setColor(colour, 255);
    line->style().setLineStyle(1);
    // The segment's width first, so that the arrowheads cover its ends; then
    // the heads take the style too.
    line->applyStyleToElements();
    line->addArrows(kArrowSize, false);
    line->applyStyleToElements();
    return line;
}

} // namespace

PlotCounters& plotCounters()
{
    return t_counters;
}

void resetPlotCounters()
{
    t_counters = PlotCounters();
}

ChargedPlotting::ChargedPlotting() : m_saved(t_charged)
{
    t_charged = true;
}

ChargedPlotting::~ChargedPlotting()
{
    t_charged = m_saved;
}

bool ChargedPlotting::active()
{
    return t_charged;
}

bool ChargedPlotting::charge(qint64 steps)
{
    return !t_charged || MWorkBudget::spend(steps);
}

bool ChargedPlotting::stopped()
{
    return t_charged && MWorkBudget::runOut();
}

qint64 typedDrawingSteps(double deviceWidth, double deviceHeight)
{
    // A plane 2 inches across takes about 200 samples a curve.
    constexpr qint64 kStepsPerSample = 300;
    constexpr double kLeastSamples = 400;
    double samples = std::max(deviceWidth, deviceHeight) / kDeviceUnitsPerSample;
    if (!(samples >= kLeastSamples))
        samples = kLeastSamples;
    if (samples > kMaxCurveSamples)
        samples = kMaxCurveSamples;
    return qint64(samples) * kStepsPerSample;
}

qint64 evaluationSteps(const MExpression& f)
{
    qint64 nodes = 0;
    qint64 sizes = 0;
    measureTree(f, nodes, sizes);
    return nodes;
}

qint64 jumpTestSteps(const MExpression& f)
{
    qint64 nodes = 0;
    qint64 sizes = 0;
    measureTree(f, nodes, sizes);
    return 2 * sizes;
}

MShape* MGeometryGraph::plotFunction(const MExpression& f, int curveColour, int markColour,
                                     int isFunctionOfX, int markBreaks, int verticalAsymptotes,
                                     int horizontalAsymptote, double minStep, const MRange* domain)
{
    if (!hasUsableWindow())
        return nullptr;
    const int n = elementCount();
    MShape* curve = plotCurve(f, curveColour, kDeviceUnitsPerSample, isFunctionOfX, minStep, domain,
                              markBreaks, markColour);
    if (curve != nullptr)
        insertElementAt(n, curve);
    if (ChargedPlotting::stopped())
        return curve;
    if (MShape* marks = addAsymptotesAtDiscontinuities(f, markColour, isFunctionOfX, markBreaks,
                                                       verticalAsymptotes, domain))
        addElement(marks);
    if (horizontalAsymptote != 0 && !ChargedPlotting::stopped()) {
        if (MLineSegment* line = addHorizontalAsymptote(f, markColour, isFunctionOfX))
            addElement(line);
    }
    return curve;
}

MShape* MGeometryGraph::plotCurve(MExpression f, int curveColour, double deviceUnitsPerSample,
                                  int isFunctionOfX, double minStep, const MRange* domain,
                                  int markBreaks, int markColour)
{
    if (!hasUsableWindow())
        return nullptr;
    f.simplifyLight();
    const int variables = f.variableCount(true, true);
    if (variables > 1)
        return nullptr;
    const char symbol = variables == 1 ? f.zivodiVariable() : 'x';
    if (symbol == 0)
        return nullptr;
    const bool ofX = isFunctionOfX != 0;
    double lo = 0, hi = 0;
    sampledRange(*this, ofX, domain, lo, hi);
    if (!(hi > lo))
        return nullptr;
    const double size = ofX ? m_deviceWidth : m_deviceHeight;
    double step = (hi - lo) * deviceUnitsPerSample / size;
    const double smallest = minStep > 0 ? minStep : 0.01;
    if (!(step >= smallest))
        step = smallest;
    const double capped = (hi - lo) / kMaxCurveSamples;
    if (!(step >= capped))
        step = capped;
    CurveSampler sampler(*this, f, symbol, isFunctionOfX, lo, hi, step,
                         ofX ? m_xUnitKind : m_yUnitKind, markBreaks, markColour);
    MShape* curve = sampler.run();
    if (curve != nullptr)
        curve->setColor(curveColour, nullptr, true);
    return curve;
}

MShape* MGeometryGraph::addAsymptotesAtDiscontinuities(MExpression f, int markColour,
                                                       int isFunctionOfX, int markBreaks,
                                                       int verticalAsymptotes, const MRange* domain)
{
    if ((markBreaks == 0 && verticalAsymptotes == 0) || !hasUsableWindow())
        return nullptr;
    const bool ofX = isFunctionOfX != 0;
    double lo = 0, hi = 0;
    sampledRange(*this, ofX, domain, lo, hi);
    MSolutionSet holes, asymptotes;
    const MRange range(lo - 1, 0, hi + 1, 0);
    if (!f.findAsymptotesAndHoles(holes, asymptotes, &range))
        return nullptr;
    MExpression simplified(f);
    simplified.simplifyWith(601);
    const char symbol = simplified.zivodiVariableOr(ofX ? 'x' : 'y');
    auto valueOf = [](const MExpression& e, double& out) { return e.evaluate(out); };
    std::unique_ptr<MShape> marks;
    auto add = [&](MGeometryElement* e) {
        if (!marks)
            marks = std::make_unique<MShape>("Discontinuities");
        marks->addElement(e);
    };
    MExpression c;
    if (verticalAsymptotes != 0) {
        for (int i = 0; asymptotes.getSolution(i, c); ++i) {
            double at = 0;
            if (valueOf(c, at) && lo <= at && at <= hi)
                add(asymptoteLine(*this, at, ofX, CString(), markColour));
        }
    }
    if (markBreaks != 0 && holes.getKind() == -3) {
        for (int i = 0; holes.getSolution(i, c); ++i) {
            double at = 0;
            if (!valueOf(c, at) || !(lo <= at && at <= hi))
                continue;
            double v = 0, below = 0, above = 0;
            MPoint marker;
            if (simplified.evaluate(v, symbol, at)) {
                marker = ofX ? MPoint(at, v) : MPoint(v, at);
            } else if (simplified.evaluate(below, symbol, at - 0.01) &&
                       simplified.evaluate(above, symbol, at + 0.01)) {
                const MPoint a = ofX ? MPoint(at - 0.01, below) : MPoint(below, at - 0.01);
                const MPoint b = ofX ? MPoint(at + 0.01, above) : MPoint(above, at + 0.01);
                if (std::hypot(b.x - a.x, b.y - a.y) > 0.5)
                    continue;
                marker = MPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
            } else {
                continue;
            }
            MShape* dot = addOpenDot(marker, markColour);
            if (dot == nullptr)
                continue;
            removeElement(dot);
            std::unique_ptr<MShape> owned(dot);
            if (!marks)
                marks = std::make_unique<MShape>("Discontinuities");
            marks->moveElementsFrom(*owned);
        }
    }
    return marks.release();
}

MLineSegment* MGeometryGraph::addHorizontalAsymptote(MExpression f, int markColour,
                                                     int isFunctionOfX)
{
    if (!hasUsableWindow())
        return nullptr;
    MExpression value;
    double c = 0;
    if (f.horizontalAsymptote(value) <= 0 || !value.evaluate(c))
        return nullptr;
    const bool ofX = isFunctionOfX != 0;
    const double lo = ofX ? m_yMin : m_xMin;
    const double hi = ofX ? m_yMax : m_xMax;
    if (!(lo <= c && c <= hi))
        return nullptr;
    return asymptoteLine(*this, c, !ofX, "Horizontal Asymptote", markColour);
}
