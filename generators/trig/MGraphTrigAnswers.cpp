// The answer content of "Graphing trig functions": the graph window sized
// for a function, the function plotted on it, the property lines and the
// sentence of transformations, and the numeric comparison of two curves.

#include "generators/trig/MGraphTrigGeneratorTRV.h"

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/TrigValues.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "generators/trig/TrigExpressions.h"
#include "graphics/elements/MLabel.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kDarkBlue = 0xAA0000;
constexpr int kBlue = 0xFF0000;
// The y range of every graph.
constexpr int kYRange = 6;
// The properties beside a graph: 8 points, wrapped to 1.5 inches.
constexpr int kPropertiesFontSize = 160;
constexpr int kTransformationsWidth = 2160;
// Samples of the numeric comparison of two curves, and how far beyond the
// y range a value still counts as shown.
constexpr int kCurveSamples = 241;
// 6.5: a value at or beyond this magnitude counts as off the graph, above or below.
constexpr double kShownLimit = kYRange + 0.5;

// The absolute value, simplified; amplitudes, shifts and stretch factors are shown without their
// sign through this.
MExpression magnitude(const MExpression& e)
{
    return simplifiedCopy(makeAbs(e));
}

// Indices 0 and 1 are the bounded functions, the only ones given an amplitude and a finite min and
// max.
bool isSineOrCosine(int function)
{
    return function == 0 || function == 1;
}

bool isTangentOrCotangent(int function)
{
    return function == 2 || function == 5;
}

// The period in degrees: 360 or 180 over b.
MExpression periodDegrees(int function, const MExpression& b)
{
    // Example: tangent with b = 2 gives 90, and sine with b = 1/2 gives 720. A negative b gives a
    // negative period, so callers take its absolute value.
    return MExpression(isTangentOrCotangent(function) ? 180 : 360) / b;
}

MMathList text(const char* words)
{
    return MMathList(MMathObject(words));
}

// A tenth of a degree as a decimal with the degree sign.
MMathList degreesText(double degrees)
{
    MMathList list;
    // Rounded to tenths first, so a period of 360/7 shows as 51.4 followed by the degree sign.
    list.add(MMathObject(MExpression(roundToFraction(degrees, 10))));
    list.add(MMathObject("\u00B0"));
    return list;
}

// The function without the random order of d: what the curve comparison
// evaluates.
MExpression functionOf(int function, const MExpression& theta, const MExpression& a,
                       const MExpression& b, const MExpression& c, const MExpression& d,
                       bool constantFirst)
{
    // The argument is simplified and ordered by degree before the function wraps it.
    MExpression argument = b * theta + c;
    argument.simplifyWith(603);
    argument.sortTermsByDegree();
    MExpression f = makeTrigByIndex(function, argument);
    // A factor of 1 and a constant of 0 are left out, so a = 1 and d = 0 give the bare function of
    // the argument.
    if (a.isNotEquivalent(MExpression(1)))
        f = a * f;
    if (d.isNotEquivalent(MExpression(0)))
        f = constantFirst ? d + f : f + d;
    return f;
}

// A value as a graph shows it: NaN where the function is undefined, and
// (onGraph) a value beyond the y range at the edge it leaves by.
double shownValue(bool defined, double v, bool onGraph)
{
    // Example: 10 on a graph becomes 6.5, while off the graph it stays 10; an undefined point or
    // an infinity becomes NaN.
    if (!defined || !std::isfinite(v))
        return std::nan("");
    return onGraph ? std::clamp(v, -kShownLimit, kShownLimit) : v;
}

bool sameShownValue(double u, double v, bool onGraph)
{
    // A point counts as off when it is NaN or, on a graph, has been clamped to the limit.
    const bool uOff = std::isnan(u) || (onGraph && std::fabs(u) >= kShownLimit);
    const bool vOff = std::isnan(v) || (onGraph && std::fabs(v) >= kShownLimit);
    // Undefined next to off the graph: neither draws anything there.
    if (std::isnan(u) || std::isnan(v))
        return uOff && vOff;
    // A relative tolerance with a floor of 1: u = 2 and v = 2.0000015 differ by 1.5e-6, which is
    // within 2e-6, so they pass. Two values clamped to opposite edges, 6.5 and -6.5, do not.
    return std::fabs(u - v) <= 1e-6 * std::max(1.0, std::fabs(u));
}

} // namespace

MExpression MGraphTrigGeneratorTRV::buildFunction(int function, const MExpression& a,
                                                  const MExpression& b, const MExpression& c,
                                                  const MExpression& d) const
{
    // Three draws in four put d after the function and one in four before it, so the same function
    // can be written either way.
    return functionOf(function, theta, a, b, c, d, !randomChance(75));
}

void MGraphTrigGeneratorTRV::graphWindowEnds(int function, const MExpression& b, double& xMin,
                                             double& xMax) const
{
    // A b that evaluates to zero or NaN falls back to 1, so the period stays finite.
    double bv = std::fabs(valueOrNan(b));
    if (!(bv > 0) || !std::isfinite(bv))
        bv = 1;
    // The period's length: a negative b mirrors the curve but keeps its
    // period.
    const double period = (isTangentOrCotangent(function) ? 180.0 : 360.0) / bv;
    xMin = -45;
    // The window covers at least one full turn and one and a half periods: sine with b = 1/2 gives
    // a window from -45 to 1080.
    xMax = std::max(1.5 * period, 360.0);
    if (m_options.domainMode == 1) {
        // Domain mode 1 makes a symmetric window in steps of 45. For b = 1, xMax of 540 gives k =
        // ceil(585/90) = 7, so the window runs from -315 to 315.
        const double k = std::ceil(std::trunc(xMax + 45) / 90);
        xMin = -45 * k;
        xMax = 45 * k;
    }
    // Code 91 is the unit the graph window treats as radians; the ends are converted, so -45
    // becomes about -0.785.
    if (angleUnitCode == 91) {
        xMin *= M_PI / 180;
        xMax *= M_PI / 180;
    }
}

std::unique_ptr<MGeometryGraph> MGraphTrigGeneratorTRV::makeGraphWindow(bool small, int function,
                                                                        const MExpression& b) const
{
    double xMin = 0, xMax = 0;
    graphWindowEnds(function, b, xMin, xMax);
    const double size = small ? kSmallGraph : kLargeGraph;
    // The ends are widened outward to integers, so radian ends of -0.785 and 9.42 give an axis
    // from -1 to 10.
    return std::make_unique<MGeometryGraph>(
        int(std::floor(xMin)), int(std::ceil(xMax)), -kYRange, kYRange, size, size, 0, 1, 0, 1,
        CString(), angleUnitCode == 91 ? MGeometryGraph::Radians : MGeometryGraph::Degrees,
        MGeometryGraph::PlainNumbers, 0);
}

void MGraphTrigGeneratorTRV::plotOnGraph(MGeometryGraph& graph, int function, const MExpression& a,
                                         const MExpression& b, const MExpression& c,
                                         const MExpression& d) const
{
    if (m_options.drawGraph) {
        MExpression f = buildFunction(function, a, b, c, d);
        // Evaluated in the question's unit, as the x axis reads.
        f.setDisplayCodeEverywhere(angleUnitCode);
        graph.plotFunction(f, kDarkBlue, kBlue, 1, 0, 0, 0, 0.025, nullptr);
    }
    // When no properties are requested, only the curve is drawn.
    if (requestCount <= 0)
        return;
    MMathList properties = propertiesText(function, a, b, c, d);
    properties.setFontSize(kPropertiesFontSize);
    properties.invalidateLayout(true);
    int left = 0, right = 0, bottom = 0, top = 0;
    // If the graph reports no extent, the label is skipped and the plain curve is left.
    if (!graph.getExtent(0, 0, left, right, bottom, top, false))
        return;
    // The label is placed 50 units to the right of the graph's right edge.
    auto* label = new MLabel(properties, MPoint(right + 50, top), MVector(0, 0), CString());
    // The lines start beside the graph's top edge.
    label->setAnchor(8);
    graph.addElement(label);
}

MMathList MGraphTrigGeneratorTRV::buildAnswer(int function, MExpression a, MExpression b,
                                              MExpression c, MExpression d) const
{
    // Without a graph, the answer is just the property lines.
    if (!m_options.drawGraph)
        return propertiesText(function, a, b, c, d);
    std::unique_ptr<MGeometryGraph> graph = makeGraphWindow(true, function, b);
    plotOnGraph(*graph, function, a, b, c, d);
    MMathList answer;
    // Handed over, not copied twice: every wrong choice draws a graph too.
    answer.add(graph.release());
    return answer;
}

MMathList MGraphTrigGeneratorTRV::propertiesText(int function, MExpression a, MExpression b,
                                                 MExpression c, MExpression d) const
{
    // Labels are dropped only when a single property is asked in text form, where the value stands
    // alone.
    const bool labelled = requestCount > 1 || m_options.drawGraph;
    MVerticalList lines;
    auto addLine = [&](const char* label, const MMathList& value) {
        MMathList line;
        if (labelled && label)
            line.add(MMathObject(label));
        line.append(value);
        lines.addLine(line);
    };
    const bool bounded = isSineOrCosine(function);
    if (m_options.askAmplitude)
        addLine("Amplitude: ", bounded ? MMathList(MMathObject(magnitude(a))) : text("None"));
    if (m_options.askPeriod) {
        const MExpression period = makeAbs(periodDegrees(function, b));
        // In radians the period is the exact simplified conversion of |360/b| or |180/b|; in
        // degrees it is a decimal to tenths.
        if (angleUnitCode == 91)
            addLine("Period: ",
                    MMathList(MMathObject(simplifiedCopy(degreesToRadianExpression(period)))));
        else
            addLine("Period: ", degreesText(valueOrNan(period)));
    }
    if (m_options.askPhaseShift)
        addLine("Phase shift: ", phaseShiftText(b, c));
    if (m_options.askVerticalShift)
        addLine("Vert. shift: ", verticalShiftText(d));
    if (m_options.askMinMax) {
        // The two lines carry their labels in every case.
        MMathList lowest = text("Min: ");
        MMathList highest = text("Max: ");
        // Bounded curves reach d - |a| and d + |a|: a = -3 with d = 1 gives Min -2 and Max 4.
        if (bounded) {
            lowest.add(MMathObject(simplifiedCopy(MExpression(-1) * makeAbs(a) + d)));
            highest.add(MMathObject(simplifiedCopy(makeAbs(a) + d)));
        } else {
            lowest.add(MMathObject("None"));
            highest.add(MMathObject("None"));
        }
        lines.addLine(lowest);
        lines.addLine(highest);
    }
    if (m_options.askAsymptotes) {
        const MSolutionSet asymptotes = verticalAsymptotes(function, b, c);
        // Sine, cosine and any index outside 0 to 5 give an empty set, which reads None.
        if (asymptotes.getCount() == 0) {
            addLine("Vert asym: ", text("None"));
        } else {
            MVerticalList equations;
            MExpression x;
            // The loop ends when getSolution reports no solution at index i.
            for (int i = 0; asymptotes.getSolution(i, x); ++i)
                equations.addLine(MMathObject(MEquation(MExpression("x"), x)));
            addLine("Vert asym: ", MMathList(MMathObject(equations)));
        }
    }
    if (m_options.askTransformations) {
        if (labelled)
            lines.addLine(text("Transformations:"));
        MMathList sentence = transformationsText(function, a, b, c, d);
        sentence.wrapToWidth(kTransformationsWidth, nullptr);
        lines.addLine(sentence);
    }
    return MMathList(MMathObject(lines));
}

MMathList MGraphTrigGeneratorTRV::phaseShiftText(const MExpression& b, const MExpression& c) const
{
    // When c is 0 there is no shift, whatever b is.
    if (c.isEquivalent(MExpression(0)))
        return text("None");
    const MExpression shift = c / b;
    const double v = valueOrNan(shift);
    // The shift is c/b: b = 2 with c = 60 gives 30 and reads Left 30. A negative value, or one
    // that does not evaluate, reads Right.
    MMathList list = text(v >= 0 ? "Left " : "Right ");
    // Only code 90 gets a decimal degree value; any other unit shows the exact magnitude of c/b.
    if (angleUnitCode == 90)
        list.append(degreesText(std::fabs(roundToFraction(v, 10))));
    else
        list.add(MMathObject(magnitude(shift)));
    return list;
}

MMathList MGraphTrigGeneratorTRV::verticalShiftText(const MExpression& d) const
{
    if (d.isEquivalent(MExpression(0)))
        return text("None");
    // Example: d = -2 reads Down 2.
    MMathList list = text(valueOrNan(d) >= 0 ? "Up " : "Down ");
    list.add(MMathObject(magnitude(d)));
    return list;
}

MSolutionSet MGraphTrigGeneratorTRV::verticalAsymptotes(int function, const MExpression& b,
                                                        const MExpression& c) const
{
    MSolutionSet set;
    // Only indices 2 to 5 can have asymptotes; any other index returns the empty set.
    if (isSineOrCosine(function) || function < 0 || function > 5)
        return set;
    // Where the basic function's argument is an odd multiple of 90 degrees
    // (tangent, secant) or a multiple of 180 (cosecant, cotangent).
    const bool cosineBelow = function == 2 || function == 4;
    // Two base points half a turn apart are mapped back through the argument. Tangent with b = 2
    // and c = 0 gives x = 45 and x = -45; only these two are listed, not the whole repeating
    // family.
    MExpression first(cosineBelow ? 90 : 0);
    MExpression second(cosineBelow ? -90 : 180);
    if (m_options.radianMode == 1) {
        first = degreesToRadianExpression(first);
        second = degreesToRadianExpression(second);
    }
    set.include(simplifiedCopy((first - c) / b), 1);
    set.include(simplifiedCopy((second - c) / b), 1);
    return set;
}

MMathList MGraphTrigGeneratorTRV::transformationsText(int function, MExpression a, MExpression b,
                                                      MExpression c, MExpression d) const
{
    MMathList list = text("Starting with ");
    list.add(MMathObject(makeTrigByIndex(function, theta)));
    if (a.isNotEquivalent(MExpression(1))) {
        const double va = valueOrNan(a);
        // |a| above 1 reads as a stretch and |a| of 1 or less as a shrink, so a = -2 gives stretch
        // by 2 followed by reflect across x-axis.
        list.add(MMathObject(std::fabs(va) > 1 ? ", vertically stretch by "
                                               : ", vertically shrink by "));
        list.add(MMathObject(magnitude(a)));
        if (va < 0)
            list.add(MMathObject(", reflect across x-axis"));
    }
    if (b.isNotEquivalent(MExpression(1))) {
        const double vb = valueOrNan(b);
        // The factor shown is |1/b|: b = 1/2 has |b| < 1, so it reads stretch by 2, while b = 3
        // reads shrink by 1/3.
        list.add(MMathObject(std::fabs(vb) >= 1 ? ", horizontally shrink by "
                                                : ", horizontally stretch by "));
        list.add(MMathObject(magnitude(MExpression(1) / b)));
        if (vb < 0)
            list.add(MMathObject(", reflect across y-axis"));
    }
    if (c.isNotEquivalent(MExpression(0))) {
        // The translation is c/b, not c: b = 3 with c = 90 gives translate left 30.
        const MExpression shift = simplifiedCopy(c / b);
        list.add(MMathObject(valueOrNan(shift) >= 0 ? ", translate left " : ", translate right "));
        list.add(MMathObject(magnitude(shift)));
    }
    if (d.isNotEquivalent(MExpression(0))) {
        list.add(MMathObject(valueOrNan(d) >= 0 ? ", translate up " : ", translate down "));
        list.add(MMathObject(magnitude(d)));
    }
    return list;
}

bool MGraphTrigGeneratorTRV::drawsSameCurve(int function1, const MExpression* params1,
                                            int function2, const MExpression* params2) const
{
    double lo1 = 0, hi1 = 0, lo2 = 0, hi2 = 0;
    // Each window comes from its own b (params[1]); the comparison spans the union of both
    // windows, widened to integers.
    graphWindowEnds(function1, params1[1], lo1, hi1);
    graphWindowEnds(function2, params2[1], lo2, hi2);
    const double lo = std::floor(std::min(lo1, lo2));
    const double hi = std::ceil(std::max(hi1, hi2));
    // constantFirst is fixed to false for both, so each function is built in one fixed form
    // instead of the random order of buildFunction.
    MExpression f1 =
        functionOf(function1, theta, params1[0], params1[1], params1[2], params1[3], false);
    MExpression f2 =
        functionOf(function2, theta, params2[0], params2[1], params2[2], params2[3], false);
    f1.setDisplayCodeEverywhere(angleUnitCode);
    f2.setDisplayCodeEverywhere(angleUnitCode);
    const char symbol = theta.zivodiVariable();
    // Graphs that agree within the y range look alike; in text the
    // properties of the functions are compared, so their values are.
    const bool onGraph = m_options.drawGraph != 0;
    // Sample points off the round angles, where asymptotes fall.
    const double step = (hi - lo) / kCurveSamples;
    std::vector<double> points(kCurveSamples);
    for (int i = 0; i < kCurveSamples; ++i)
        points[size_t(i)] = lo + (i + 0.3183) * step;
    // Each pair of sampled values is judged by the lambda: both are mapped as the graph would show
    // them, then compared.
    return agreeAtPoints(f1, f2, symbol, points,
                         [onGraph](bool defined1, double v1, bool defined2, double v2) {
                             return sameShownValue(shownValue(defined1, v1, onGraph),
                                                   shownValue(defined2, v2, onGraph), onGraph);
                         });
}
