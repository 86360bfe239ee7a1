// The graph forms of "Inverse trig functions": a transformed inverse
// function and a composition, each as a graph with the exact domain and
// range as labels when asked, and a blank grid for the student.

#include "generators/trigequations/MInverseTrigFunctionsGenerator.h"

#include "Common/MMathObject.h"
#include "Common/relations/MCompoundInequality.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MExpQuestion.h"
#include "graphics/elements/MLabel.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

constexpr int kDarkBlue = 0xAA0000;
constexpr int kBlue = 0xFF0000;
constexpr int kRed = 0xFF;
// Half the span of every graph here: both axes run from -6 to 6, and showsSameCurve samples the
// same span.
constexpr int kWindow = 6;
// Samples of the curve comparison, and how far beyond the y range a value
// still counts as shown.
constexpr int kCurveSamples = 481;
// At 6.5, half a unit past the window edge, values are held so that two curves that both leave
// through the same edge compare equal there, whatever their true values.
constexpr double kShownLimit = kWindow + 0.5;

// Simplifies at the level used throughout these generators and returns the result, so a value can
// be built and simplified in one expression.
MExpression simplified(MExpression e)
{
    e.simplifyWith(600);
    return e;
}

MExpression constant(const char* text)
{
    return simplified(MExpression(text));
}

MMathObject words(const char* text)
{
    return MMathObject(text);
}

// One relation text as an inequality, two (or a text joined by " or ") as
// a compound inequality.
MMathObject relation(const char* text)
{
    // Counts relation signs but skips a '>' right after '<', so "<>" counts once and '=' never
    // counts. "-1 <= y <= 1" gives 2 and becomes a compound inequality, "y <> 0" gives 1 and stays
    // a single inequality, and "y <= -1 or y >= 1" is compound because of its " or ".
    int signs = 0;
    for (const char* p = text; *p; ++p)
        if ((*p == '<' || *p == '>') && !(p > text && p[-1] == '<'))
            ++signs;
    if (signs > 1 || std::strstr(text, " or "))
        return MMathObject(MCompoundInequality(CString(text)));
    return MMathObject(MInequality(text));
}

// The head words come first, then the items in the order given.
MMathList listOf(const char* head, std::initializer_list<MMathObject> items)
{
    MMathList list;
    list.add(words(head));
    for (const MMathObject& item : items)
        list.add(item);
    return list;
}

// " for all integers " and the expression k.
void addForAllIntegers(MMathList& list)
{
    list.add(words(" for all integers "));
    list.add(MMathObject(MExpression("k")));
}

// x = value, where value is a multiple of pi written with k.
MMathObject xEquals(const MExpression& value)
{
    return MMathObject(MEquation(MExpression("x"), value));
}

// The value a graph shows at x: NaN where undefined, and a value beyond
// the window held at the edge it leaves by.
double shownValue(const MExpression& f, double x)
{
    // A point that cannot be evaluated, or that gives an infinite or NaN value, comes back as NaN.
    // showsSameCurve treats NaN as a gap that both curves must share.
    double v = 0;
    if (!f.evaluate(v, 'x', x) || !std::isfinite(v))
        return std::nan("");
    return std::clamp(v, -kShownLimit, kShownLimit);
}

} // namespace

// Domain of the inverse with this code applied to coefficient·x + innerShift. Tangent and
// cotangent (2, 5) accept every real. The others switch at argument -1 and 1, solved as x = (±1 -
// innerShift) / coefficient. With shift 2 and coefficient 1, arcsin or arccos give -3 <= x <= -1,
// while arccsc and arcsec give x <= -3 or x >= -1. The bounds stay in order only for a positive
// coefficient, which makeGraphQuestion always passes (1, 2, 3, 1/2 or 1/3).
MMathList MInverseTrigFunctionsGenerator::simpleDomainList(int code, const MExpression& innerShift,
                                                           const MExpression& coefficient)
{
    if (code == 2 || code == 5)
        return listOf("Domain: ", {words("All reals")});
    const MExpression lower = simplified((MExpression(-1) - innerShift) / coefficient);
    const MExpression upper = simplified((MExpression(1) - innerShift) / coefficient);
    const MExpression x("x");
    if (code == 0 || code == 1)
        return listOf("Domain: ", {MMathObject(MCompoundInequality(lower, MInequality::LessOrEqual,
                                                                   x, MInequality::LessOrEqual,
                                                                   upper))});
    return listOf("Domain: ",
                  {MMathObject(MCompoundInequality(MInequality(x, MInequality::LessOrEqual, lower),
                                                   MCompoundInequality::Or,
                                                   MInequality(x, MInequality::GreaterOrEqual,
                                                               upper)))});
}

// Range of the inverse plus outerShift: the principal range moved up by the shift. arccsc (3) also
// drops the shifted 0, and arcsec (4) drops the shifted π/2, the values those inverses never
// reach. For arccos with shift 1 this gives 1 <= y <= π + 1; arctan and arccot keep open ends.
MMathList MInverseTrigFunctionsGenerator::simpleRangeList(int code, const MExpression& outerShift)
{
    const MExpression y("y");
    const MExpression& t = outerShift;
    const MExpression halfPi = constant("PI/2");
    const MExpression lowHalf = addFolding(constant("-PI/2"), t);
    const MExpression highHalf = addFolding(halfPi, t);
    const MExpression highPi = addFolding(constant("PI"), t);
    auto chain = [&y](const MExpression& lo, int relation, const MExpression& hi) {
        return MMathObject(MCompoundInequality(lo, relation, y, relation, hi));
    };
    auto notEqual = [&y](const MExpression& value) {
        return MMathObject(MInequality(y, MInequality::NotEqual, value));
    };
    switch (code) {
    case 0:
        return listOf("Range: ", {chain(lowHalf, MInequality::LessOrEqual, highHalf)});
    case 3:
        return listOf("Range: ", {chain(lowHalf, MInequality::LessOrEqual, highHalf), words(", "),
                                  notEqual(t)});
    case 1:
        return listOf("Range: ", {chain(t, MInequality::LessOrEqual, highPi)});
    case 4:
        return listOf("Range: ", {chain(t, MInequality::LessOrEqual, highPi), words(", "),
                                  notEqual(addFolding(halfPi, t))});
    case 2:
        return listOf("Range: ", {chain(lowHalf, MInequality::Less, highHalf)});
    default:
        return listOf("Range: ", {chain(t, MInequality::Less, highPi)});
    }
}

// With the inverse inside, the domain is that of the bare inner inverse. Otherwise it is the set
// of x where the outer trig value lies in the inner inverse's domain, repeating with the period
// through k. For example, arcsin of tan x needs |tan x| <= 1, which gives -π/4 + kπ <= x <= π/4 +
// kπ. arcsin of csc x needs |csc x| <= 1, which leaves only the points x = π/2 + kπ.
MMathList MInverseTrigFunctionsGenerator::compositionDomainList(bool inverseInside, int outer,
                                                                int inner)
{
    if (inverseInside)
        return simpleDomainList(inner, MExpression(0), MExpression(1));
    // k*PI is simplified once, and each bound adds it to a fixed multiple of π.
    const MExpression kPi = constant("k*PI");
    const MExpression halfPlus = constant("PI/2") + kPi;
    const MExpression quarterMinus = constant("-PI/4") + kPi;
    const MExpression quarterPlus = constant("PI/4") + kPi;
    const MExpression threeQuarters = constant("3*PI/4") + kPi;
    MMathList list;
    list.add(words("Domain: "));
    auto allRealsExcept = [&list](const MExpression& value) {
        list.add(words("All reals except "));
        list.add(xEquals(value));
        addForAllIntegers(list);
    };
    auto equalsForAll = [&list](const MExpression& value) {
        list.add(xEquals(value));
        addForAllIntegers(list);
    };
    auto between = [&list](const MExpression& lo, const MExpression& hi) {
        list.add(MMathObject(MCompoundInequality(lo, MInequality::LessOrEqual, MExpression("x"),
                                                 MInequality::LessOrEqual, hi)));
    };
    auto excluding = [&list](const MExpression& value) {
        list.add(words(", "));
        list.add(MMathObject(MInequality(MExpression("x"), MInequality::NotEqual, value)));
    };
    // Inner arcsin or arccos: the outer value must lie in [-1, 1], which sine and cosine always
    // do.
    if (inner == 0 || inner == 1) {
        switch (outer) {
        case 0:
        case 1:
            list.add(words("All reals"));
            break;
        case 2:
            between(quarterMinus, quarterPlus);
            addForAllIntegers(list);
            break;
        case 5:
            between(quarterPlus, threeQuarters);
            addForAllIntegers(list);
            break;
        case 3:
            equalsForAll(halfPlus);
            break;
        default:
            equalsForAll(kPi);
            break;
        }
    } else if (inner == 2 || inner == 5) {
        switch (outer) {
        case 0:
        case 1:
            list.add(words("All reals"));
            break;
        case 2:
        case 4:
            allRealsExcept(halfPlus);
            break;
        default:
            allRealsExcept(kPi);
            break;
        }
    } else {
        // Inner arccsc or arcsec need an outer value of size at least 1. Sine reaches it only at
        // π/2 + kπ and cosine only at kπ. Tangent and cotangent reach it between the quarter
        // marks, less their pole. Cosecant and secant reach it everywhere they are defined.
        switch (outer) {
        case 0:
            equalsForAll(halfPlus);
            break;
        case 1:
            equalsForAll(kPi);
            break;
        case 2:
            between(quarterPlus, threeQuarters);
            excluding(halfPlus);
            break;
        case 5:
            between(quarterMinus, quarterPlus);
            excluding(kPi);
            break;
        case 3:
            allRealsExcept(kPi);
            break;
        default:
            allRealsExcept(halfPlus);
            break;
        }
    }
    return list;
}

// Range of the composition. With the inverse inside, it is read from a table indexed by the pair.
// Otherwise it is the inner inverse's principal range, cut down to the part that the outer
// function's values can reach.
MMathList MInverseTrigFunctionsGenerator::compositionRangeList(bool inverseInside, int outer,
                                                               int inner)
{
    MMathList list;
    list.add(words("Range: "));
    auto withExclusion = [&list](const char* text, const char* exclusion) {
        list.add(relation(text));
        list.add(words(", "));
        list.add(relation(exclusion));
    };
    if (inverseInside) {
        // Rows the outer function, columns the inner inverse; null where
        // the row has its own form.
        static const char* const kInside[6][6] = {
            {"-1 <= y <= 1", "0 <= y <= 1", "-1 < y < 1", nullptr, "0 <= y < 1", "0 < y <= 1"},
            {"0 <= y <= 1", "-1 <= y <= 1", "0 < y <= 1", "0 <= y < 1", nullptr, "-1 < y < 1"},
            {"All reals", "All reals", "All reals", nullptr, "All reals", nullptr},
            {"y <= -1 or y >= 1", "y >= 1", "y < -1 or y > 1", "y <= -1 or y >= 1", "y > 1",
             "y >= 1"},
            {"y >= 1", "y <= -1 or y >= 1", "y >= 1", "y > 1", "y <= -1 or y >= 1",
             "y < -1 or y > 1"},
            {"All reals", "All reals", nullptr, "All reals", nullptr, "All reals"},
        };
        // A null entry marks a row-specific form. For example, sin(arccsc x) = 1/x for |x| >= 1
        // takes every value in [-1, 1] except 0.
        const char* text = kInside[outer][inner];
        // "All reals" goes in as plain words; any other entry is parsed by relation.
        if (text && std::strcmp(text, "All reals") == 0) {
            list.add(words(text));
        } else if (text) {
            list.add(relation(text));
        } else if (outer <= 1) {
            withExclusion("-1 <= y <= 1", "y <> 0");
        } else {
            list.add(words("All reals except "));
            list.add(MMathObject(MExpression(0)));
        }
        return list;
    }
    // Columns: sin and cos, tan and cot, csc and sec.
    const int column = (outer <= 1) ? 0 : (outer == 2 || outer == 5) ? 1 : 2;
    // A solution set of two exact values, for a range that is only two points.
    auto twoValues = [&list](const char* a, const char* b) {
        MSolutionSet set;
        set.append(constant(a), 1);
        set.append(constant(b), 1);
        list.add(MMathObject(set));
    };
    auto orJoined = [&list](const char* a, const char* b) {
        list.add(relation(a));
        list.add(words(" or "));
        list.add(relation(b));
    };
    switch (inner) {
    // Inner arcsin of csc or sec: only ±1 lie in both, so the range is just -π/2 and π/2.
    case 0:
        if (column == 2)
            twoValues("-PI/2", "PI/2");
        else
            list.add(relation("-PI/2 <= y <= PI/2"));
        break;
    case 1:
        if (column == 2)
            twoValues("0", "PI");
        else
            list.add(relation("0 <= y <= PI"));
        break;
    // Inner arctan: sin and cos values in [-1, 1] give [-π/4, π/4], tan and cot give the whole
    // open range, and csc and sec values with size at least 1 give two pieces.
    case 2:
        if (column == 0)
            list.add(relation("-PI/4 <= y <= PI/4"));
        else if (column == 1)
            list.add(relation("-PI/2 < y < PI/2"));
        else
            orJoined("-PI/2 < y <= -PI/4", "PI/4 <= y < PI/2");
        break;
    case 5:
        if (column == 0)
            list.add(relation("PI/4 <= y <= (3*PI)/4"));
        else if (column == 1)
            list.add(relation("0 < y < PI"));
        else
            orJoined("0 < y <= PI/4", "(3*PI)/4 <= y < PI");
        break;
    // Inner arccsc: sin and cos reach only ±1, giving two points; the other outer functions give
    // the full principal range less 0.
    case 3:
        if (column == 0)
            twoValues("-PI/2", "PI/2");
        else
            withExclusion("-PI/2 <= y <= PI/2", "y <> 0");
        break;
    default:
        if (column == 0)
            twoValues("0", "PI");
        else
            withExclusion("0 <= y <= PI", "y <> PI/2");
        break;
    }
    return list;
}

// Compares the two graphs at 481 points across the window, 0.025 apart. Both must be undefined at
// the same points, and wherever they are defined they must agree within one millionth of the
// larger of 1 and |u|.
bool MInverseTrigFunctionsGenerator::showsSameCurve(const MExpression& f, const MExpression& g)
{
    for (int i = 0; i < kCurveSamples; ++i) {
        const double x = -kWindow + 2.0 * kWindow * i / (kCurveSamples - 1);
        const double u = shownValue(f, x);
        const double v = shownValue(g, x);
        if (std::isnan(u) != std::isnan(v))
            return false;
        if (!std::isnan(u) && std::fabs(u - v) > 1e-6 * std::max(1.0, std::fabs(u)))
            return false;
    }
    return true;
}

// Draws y on the answer graph, adding domain and range labels only when both lists are given and
// the extent is known. The main call (variant false) also adds "y = ..." to the question and, when
// the option asks, a blank work graph with a red answer overlay. It sets restart and stops if the
// curve repeats a shown one or fails to plot.
void MInverseTrigFunctionsGenerator::finishGraph(const MExpression& y, int xUnit, int yUnit,
                                                 bool variant, const MMathList* domain,
                                                 const MMathList* range)
{
    // A wrong choice that draws a curve already shown (sin of arccos x and
    // cos of arcsin x) would be a second right answer.
    if (variant) {
        // A variant is compared with the main curve and with every variant drawn since the last
        // main call.
        for (const MExpression& shown : m_shownFunctions)
            if (showsSameCurve(shown, y)) {
                restart = true;
                return;
            }
    } else {
        // A main call starts a new list, so curves from an earlier question never block this one's
        // choices.
        m_shownFunctions.clear();
    }
    MGeometryGraph graph(-kWindow, kWindow, -kWindow, kWindow, kAnswerGraph, kAnswerGraph, 1, 1, 0,
                         1, CString(), xUnit, yUnit, 0);
    // A failed plot sets restart, so the question is built again.
    if (!graph.plotFunction(y, kDarkBlue, kBlue, 1, 1, 1, 1, 0.01, nullptr)) {
        restart = true;
        return;
    }
    // The curve is recorded only after it plots, so later variants are compared only with curves
    // that were drawn.
    m_shownFunctions.push_back(y);
    graph.alignToTextLine(240);
    int left = 0, right = 0, top = 0, bottom = 0;
    // Both labels sit 50 units right of the graph's extent; the range label is offset from the
    // domain label by the domain's height plus 50.
    if (domain && range && graph.getExtent(0, 0, left, right, top, bottom, false)) {
        MMathList domainText(*domain);
        MMathList rangeText(*range);
        domainText.setFontSize(kLabelFontSize);
        rangeText.setFontSize(kLabelFontSize);
        const int domainHeight = domainText.measure().height();
        graph.addElement(new MLabel(domainText, MPoint(right + 50, bottom), kLabelAnchor, CString()));
        graph.addElement(new MLabel(rangeText, MPoint(right + 50, bottom - domainHeight - 50),
                                    kLabelAnchor, CString()));
    }
    answerContent.add(MMathObject(graph));
    // Wrong choices need only their graph, so they stop here.
    if (variant)
        return;
    questionContent.add(MMathObject(MEquation(MExpression("y"), y)));
    MExpQuestion* q = currentQuestion();
    // The blank graph is skipped unless the option is on and a current question exists to hold it.
    if (!m_options.provideBlankGraph || !q)
        return;
    auto blank = std::make_unique<MGeometryGraph>(-kWindow, kWindow, -kWindow, kWindow, kBlankGraph,
                                                  kBlankGraph, 1, 1, 0, 1, CString(), xUnit,
                                                  yUnit, 0);
    // Elements counted before plotting belong to the grid; anything at this index or later came
    // from plotFunction.
    const int own = blank->elementCount();
    MShape* curve = blank->plotFunction(y, kRed, kRed, 1, 1, 1, 1, 0.01, nullptr);
    if (!curve) {
        restart = true;
        return;
    }
    // The curve and everything plotted after the grid move into the answer
    // shape; the work graph keeps its axes and grid only.
    std::unique_ptr<MShape> overlay(static_cast<MShape*>(blank->removeElement(curve)));
    while (blank->elementCount() > own)
        overlay->addElement(blank->takeElementAt(own));
    // The overlay labels are placed from the work graph's left and top edges, in red to match the
    // curve.
    if (domain && range && blank->getExtent(0, 0, left, right, top, bottom, false)) {
        MMathList domainText(*domain);
        MMathList rangeText(*range);
        domainText.setFontSize(kLabelFontSize);
        rangeText.setFontSize(kLabelFontSize);
        domainText.setTextColor(kRed);
        rangeText.setTextColor(kRed);
        const int domainHeight = domainText.measure().height();
        overlay->addElement(new MLabel(domainText, MPoint(left, top - 50), kLabelAnchor, CString()));
        overlay->addElement(new MLabel(rangeText, MPoint(left, top - domainHeight - 100),
                                       kLabelAnchor, CString()));
    }
    // Both shapes are released, so the question holds them from here on.
    q->setWorkShape(blank.release());
    q->setAnswerShape(overlay.release());
}

// Graphs inverse(k·x + s) + t with one of three forms drawn: an inner shift s from -4 to 4, an
// outer shift t from -3 to 3, or a factor k of 2, 3, 1/2 or 1/3. A variant keeps the main
// question's function code unless randomChance(40) redraws it.
void MInverseTrigFunctionsGenerator::makeGraphQuestion(bool variant)
{
    const int bound = m_options.inverseCodeBound();
    int code = storedCodes[0];
    if (!variant || randomChance(40))
        code = randomInt(0, bound);
    storedCodes[0] = code;
    MExpression k(1);
    int s = 0;
    int t = 0;
    const int form = randomInt(1, 3);
    if (form == 1) {
        s = randomInt(-4, 4, true);
    } else if (form == 2) {
        t = randomInt(-3, 3, true);
    } else {
        const int whole = randomInt(2, 3);
        k = MExpression(whole);
        if (randomChance(50))
            k = simplified(MExpression(1) / k);
    }
    const MExpression kx = simplified(k * MExpression("x"));
    MExpression y =
        addFolding(makeInverseTrigByIndex(code, addFolding(kx, MExpression(s))), MExpression(t));
    y.setDisplayCodeEverywhere(MExpression::AngleRadians);
    choiceMode = 1;
    // Only one of s and t is set by any form, so s*1000 + t separates them; for example, s = -2
    // gives -2000 and t = 3 gives 3.
    signature[0] = s * 1000 + t;
    signature[1] = qint32(k.hash());
    signature[2] = code;
    if (m_options.stateDomainRangeSimple) {
        const MMathList domain = simpleDomainList(code, MExpression(s), k);
        const MMathList range = simpleRangeList(code, MExpression(t));
        finishGraph(y, MGeometryGraph::PlainNumbers, MGeometryGraph::Radians, variant, &domain,
                    &range);
    } else {
        finishGraph(y, MGeometryGraph::PlainNumbers, MGeometryGraph::Radians, variant, nullptr,
                    nullptr);
    }
}

// Graphs trig(inverse(x)) when the inverse is inside, otherwise inverse(trig(x)). Both axes use
// plain numbers in the first case and radians in the second. The function order comes from
// drawOrder, so a variant keeps the main question's order.
void MInverseTrigFunctionsGenerator::makeCompositionGraphQuestion(bool variant)
{
    const bool inside = drawOrder(variant);
    int outer = 0;
    int inner = 0;
    if (!drawPair(outer, inner, false)) {
        restart = true;
        return;
    }
    const MExpression x("x");
    MExpression y = inside ? makeTrigByIndex(outer, makeInverseTrigByIndex(inner, x))
                           : makeInverseTrigByIndex(inner, makeTrigByIndex(outer, x));
    y.setDisplayCodeEverywhere(MExpression::AngleRadians);
    const int unit = inside ? MGeometryGraph::PlainNumbers : MGeometryGraph::Radians;
    choiceMode = 1;
    // The 100 and 101 keep composition graph signatures apart from those of makeGraphQuestion,
    // whose code sits in signature[2].
    signature[0] = inside ? 100 : 101;
    signature[1] = outer + 10;
    signature[2] = inner + 10;
    if (m_options.stateDomainRangeComposition) {
        const MMathList domain = compositionDomainList(inside, outer, inner);
        const MMathList range = compositionRangeList(inside, outer, inner);
        finishGraph(y, unit, unit, variant, &domain, &range);
    } else {
        finishGraph(y, unit, unit, variant, nullptr, nullptr);
    }
}
