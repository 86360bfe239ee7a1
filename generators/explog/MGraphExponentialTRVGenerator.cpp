/*
 * Makes graphing questions for y = a·b^(x + h) + k. In sketch mode the question is the equation
 * and the answer a graph; otherwise the question is a graph and the answer the equation. Either
 * way, a description of domain, range, intercepts, asymptote, limits and monotonicity may be
 * added. drawParameters fills the four member numbers that buildFunction, graphWindow,
 * writeCharacteristics and plotWithLabel all read. makeWrongAnswer changes those same members in
 * place for each wrong choice, so it relies on buildQuestion having run first and on m_offered to
 * keep the functions shown distinct.
 */
#include "generators/explog/MGraphExponentialTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/functions/NumericComparisons.h"
#include "graphics/elements/MLabel.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>
#include <memory>
#include <utility>

namespace {

// Candidates of one wrong choice after which a coefficient may appear even
// without the coefficient options.
constexpr int kRefusalsBeforeVariant = 20;
// The description's text sizes (twentieths of a point, as labels take them).
constexpr int kLargeFontSize = -240;
constexpr int kSmallFontSize = -140;

// A failed evaluation gives NaN, so later comparisons with it are false.
double valueOf(const MExpression& e)
{
    double v = 0;
    if (!e.evaluate(v))
        return std::nan("");
    return v;
}

MExpression simplified(MExpression e, int mode)
{
    e.simplifyWith(mode);
    return e;
}

MExpression infinity()
{
    return MExpression("INFINITY");
}

void deleteAllElements(MGeometryGraph& graph)
{
    // Keeps removing the first element until none is left, since indices shift after each
    // deletion.
    while (graph.elementCount() > 0)
        graph.deleteElementAt(0);
}

} // namespace

M_IMPLEMENT_SERIAL(MGraphExponentialTRVGenerator, CObject, 1)

MGraphExponentialTRVGenerator::MGraphExponentialTRVGenerator()
{
    kindCode = kKindCode;
    // The numbers stay zero until buildQuestion draws them, and updateDirections replaces the
    // placeholder directions.
    choiceMode = 0;
    coefficient = MExpression(0);
    base = MExpression(0);
    horizontalShift = MExpression(0);
    verticalShift = MExpression(0);
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("Graphing Exponential Functions");
}

MGraphExponentialTRVGenerator::~MGraphExponentialTRVGenerator() = default;

int MGraphExponentialTRVGenerator::baseBound(const MExpression& a)
{
    // Keeps |a|·b² at or below 20. For example, a=2 gives trunc(√10)=3, a=1/4 gives 8 and a=5
    // gives 2, so randomInt(2, bound) has a value for every coefficient drawn below.
    return int(std::trunc(std::sqrt(20 / std::fabs(valueOf(a)))));
}

bool MGraphExponentialTRVGenerator::drawParameters(int sig[4], bool variant)
{
    const MGraphExponentialOptionsRecord& o = m_options;
    // Each round draws a full set and keeps it only if its x-axis crossing, when it has one, is a
    // whole number. After kMaxDraws failed rounds, false is returned and the members stay
    // unchanged.
    for (int round = 0; round < kMaxDraws; ++round) {
        MExpression a(1);
        MExpression b(0);
        MExpression h(0);
        MExpression k(0);
        // A coefficient other than 1 comes from either coefficient option, or from a variant with
        // 30% odds. It is 1/2, 1/3 or 1/4 about a third of the time, and otherwise 2 to 5.
        const bool sized = o.positiveCoefficients || o.negativeCoefficients ||
                           (variant && !randomChance(70));
        if (sized) {
            if (randomChance(35)) {
                const int n = randomInt(2, 4);
                a = MExpression(1) / MExpression(n);
            } else {
                a = MExpression(randomInt(2, 5));
            }
        }
        // With only the negative option a is always negated; with both options it is negated half
        // the time.
        if (o.negativeCoefficients && !o.positiveCoefficients)
            a = -a;
        else if (o.negativeCoefficients && o.positiveCoefficients && randomChance(50))
            a = -a;
        a.simplifyWith(600);
        const int bound = baseBound(a);
        if (o.includeBaseE && randomChance(20))
            b = MExpression("e");
        else
            b = MExpression(randomInt(2, bound));
        // Decay, or Either with even odds, turns the base into its reciprocal, such as 3 into 1/3.
        if (o.useIndex == MGraphExponentialOptionsRecord::kDecay ||
            (o.useIndex == MGraphExponentialOptionsRecord::kEither && randomChance(50)))
            b = MExpression(1) / b;
        // Shifts are whole numbers between −2 and 2.
        if (o.shiftLeftRight)
            h = MExpression(randomInt(-2, 2, true));
        if (o.shiftUpDown)
            k = MExpression(randomInt(-2, 2, true));
        // A curve that meets the x-axis meets it at a whole number.
        MExpression crossing = makeLog(b, MExpression(-1) * k / a) + h;
        crossing.simplifyWith(600);
        // This is the same well-formedness test writeCharacteristics uses to print "none", so a
        // set whose crossing is not well formed counts as having none and passes.
        if (crossing.isWellFormed() && !crossing.isInteger())
            continue;
        coefficient = a;
        base = b;
        horizontalShift = h;
        verticalShift = k;
        const MExpression* parts[4] = {&a, &b, &h, &k};
        // Each signature entry is its number times 1000, rounded: a=1/3 gives 333 and b=1/2 gives
        // 500.
        for (int i = 0; i < 4; ++i)
            sig[i] = roundToInt(1000 * valueOf(*parts[i]));
        return true;
    }
    return false;
}

MExpression MGraphExponentialTRVGenerator::buildFunction(MExpression a, MExpression b,
                                                         MExpression h, MExpression k)
{
    a.simplifyWith(600);
    b.simplifyWith(600);
    h.simplifyWith(600);
    k.simplifyWith(600);
    // Parts holding their neutral value are left out: h=0 drops the shift, a=1 the factor and k=0
    // the constant, so a=1, b=2, h=0, k=0 gives 2^x.
    MExpression exponent("x");
    if (h.isNotEquivalent(MExpression(0)))
        exponent = exponent + h;
    MExpression f = b ^ exponent;
    if (a.isNotEquivalent(MExpression(1)))
        f = a * f;
    if (k.isNotEquivalent(MExpression(0)))
        f = f + k;
    return f;
}

void MGraphExponentialTRVGenerator::graphWindow(const MExpression& a, const MExpression& h,
                                                const MExpression& k, int& xMin, int& xMax,
                                                int& yMin, int& yMax)
{
    const double av = valueOf(a);
    const int hv = roundToInt(valueOf(h));
    const int kv = roundToInt(valueOf(k));
    // The x window is 14 wide around −h. The y window is 20 tall and starts at the lower of 0 and
    // k when a > 0, or ends at the higher of them otherwise. For a>0, k=−2 it spans −2 to 18; for
    // a<0, k=2 it spans −18 to 2.
    xMin = -7 - hv;
    xMax = 7 - hv;
    if (av > 0) {
        yMin = kv >= 0 ? 0 : kv;
        yMax = yMin + 20;
    } else {
        yMax = kv <= 0 ? 0 : kv;
        yMin = yMax - 20;
    }
}

void MGraphExponentialTRVGenerator::setGraphWindow(MGeometryGraph& graph) const
{
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graphWindow(coefficient, horizontalShift, verticalShift, xMin, xMax, yMin, yMax);
    graph.setGraphRange(xMin, xMax, yMin, yMax);
}

void MGraphExponentialTRVGenerator::writeCharacteristics(MMathList& out,
                                                         bool functionNotation) const
{
    const MExpression& a = coefficient;
    const MExpression& b = base;
    const MExpression& h = horizontalShift;
    const MExpression& k = verticalShift;
    const MExpression f = buildFunction(a, b, h, k);
    // The sign of a picks the side of the range and the sign of the infinite limit, and a base
    // above 1 picks which end approaches the asymptote.
    const bool positive = isNumericallyGreater(a, MExpression(0));
    const bool growth = isNumericallyGreater(b, MExpression(1));

    out.addToLine(0, MMathObject("Domain: (-\xE2\x88\x9E, \xE2\x88\x9E)  "));
    if (positive) {
        out.addToLine(0, MMathObject("Range: ("));
        out.addToLine(0, MMathObject(k));
        out.addToLine(0, MMathObject(", \xE2\x88\x9E)"));
    } else {
        out.addToLine(0, MMathObject("Range: (-\xE2\x88\x9E, "));
        out.addToLine(0, MMathObject(k));
        out.addToLine(0, MMathObject(")"));
    }

    // Solving a·b^(x+h) + k = 0 gives log_b(−k/a) − h; it is written only when well formed, and
    // "none" is written otherwise.
    MExpression xIntercept = makeLog(b, MExpression(-1) * k / a) - h;
    xIntercept.simplifyWith(603);
    out.addToLine(1, MMathObject(MExpression("x")));
    out.addToLine(1, MMathObject("-intercept: "));
    if (xIntercept.isWellFormed())
        out.addToLine(1, MMathObject(xIntercept));
    else
        out.addToLine(1, MMathObject("none"));
    out.addToLine(1, MMathObject("  "));
    out.addToLine(1, MMathObject(MExpression("y")));
    out.addToLine(1, MMathObject("-intercept: "));
    // The y-intercept is f with 0 substituted: a=2, b=3, h=1, k=−1 gives 2·3 − 1 = 5.
    out.addToLine(1, MMathObject(simplified(f.substituted(MExpression(0)), 603)));

    out.addToLine(2, MMathObject("Asymptote: "));
    out.addToLine(2, MMathObject(MEquation(MExpression("y"), k)));

    // The limits' body: y, or in function notation the function itself.
    const MExpression name = functionNotation ? f : MExpression("y");
    MExpression right;
    MExpression left;
    // For growth, x → ∞ goes to ±∞ by the sign of a and x → −∞ tends to k; decay swaps the two
    // ends.
    if (growth) {
        right = positive ? infinity() : MExpression(-1) * infinity();
        left = k;
    } else {
        right = k;
        left = positive ? infinity() : MExpression(-1) * infinity();
    }
    out.addToLine(3, MMathObject(MEquation(makeLimit(MExpression("x"), infinity(), name, 0), right)));
    out.addToLine(3, MMathObject("  "));
    out.addToLine(3, MMathObject(MEquation(
                         makeLimit(MExpression("x"), MExpression(-1) * infinity(), name, 0), left)));

    // Decreasing exactly when a and b − 1 have opposite signs: a=−2, b=3 decreases, while a=−2,
    // b=1/3 increases.
    const bool decreasing = (positive && !growth) || (!positive && growth);
    out.addToLine(4, MMathObject(decreasing ? "Decreasing on: (-\xE2\x88\x9E, \xE2\x88\x9E)"
                                            : "Increasing on: (-\xE2\x88\x9E, \xE2\x88\x9E)"));
}

MMathList MGraphExponentialTRVGenerator::equationList() const
{
    const MExpression f = buildFunction(coefficient, base, horizontalShift, verticalShift);
    // notationIndex 0 writes y = f; any other value writes "f(x) = " followed by f.
    if (m_options.notationIndex == 0)
        return MMathList(MMathObject(MEquation(MExpression("y"), f)));
    MMathList list(MMathObject("f(x) = "));
    list.add(MMathObject(f));
    return list;
}

void MGraphExponentialTRVGenerator::plotWithLabel(MGeometryGraph& graph, int curveColour,
                                                  int asymptoteColour, const MMathList& label,
                                                  int fontSize, int dx, int textColour,
                                                  bool withGrid) const
{
    if (withGrid)
        graph.buildAxesAndGrid(1, 1, 1, 1, 1, 1, 0);
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    // The extent is read after any grid is built and before elements are deleted, so the label's
    // position comes from the whole graph.
    graph.getExtent(0, 0, minX, maxX, minY, maxY, false);
    if (!withGrid)
        deleteAllElements(graph);
    graph.plotFunction(buildFunction(coefficient, base, horizontalShift, verticalShift),
                       curveColour, asymptoteColour, 1, 1, 1, 1, 0.01, nullptr);
    if (label.getCount() == 0)
        return;
    MMathList text = label;
    text.setFontSize(fontSize);
    text.invalidateLayout(true);
    // The label sits 800 below maxY and dx beyond maxX of that extent.
    auto* l = new MLabel(text, MPoint(maxX + dx, maxY - 800), MVector(0, 0), CString());
    l->setAnchor(0);
    // A negative colour, as graphChoice passes, keeps the label's own colour.
    if (textColour >= 0)
        l->setTextColor(textColour);
    graph.addElement(l);
}

MMathList MGraphExponentialTRVGenerator::graphChoice(const MMathList& characteristics) const
{
    // The graph's side is kSmallGraphSize times 1440 device units.
    const int side = roundToInt(kSmallGraphSize * 1440);
    MGeometryGraph graph{CString()};
    setGraphWindow(graph);
    graph.setDeviceSize(side, side);
    plotWithLabel(graph, kBlue, kBlue, characteristics, kSmallFontSize, -40, -1, true);
    graph.alignToTextLine(240);
    MMathList choice;
    choice.add(MMathObject(graph));
    return choice;
}

void MGraphExponentialTRVGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    // m_filledChoices starts at −1, so the first makeWrongAnswer call never counts as a refusal.
    m_offered.clear();
    m_refusals = 0;
    m_filledChoices = -1;
    int sig[4] = {0, 0, 0, 0};
    if (!drawParameters(sig, false)) {
        restart = true;
        return;
    }
    for (int i = 0; i < 4; ++i)
        signature[i] = sig[i];
    // Entries 4 and 5 hold a fixed 0 and the complexity mode.
    signature[4] = 0;
    signature[5] = m_options.complexityIndex;
    // The correct function is the first entry of m_offered, so no wrong choice can equal it in
    // value.
    m_offered.push_back(buildFunction(coefficient, base, horizontalShift, verticalShift));

    const MMathList q = equationList();
    MMathList description;
    const int equationLine = m_options.describeCharacteristics ? 8 : 0;
    if (m_options.describeCharacteristics)
        writeCharacteristics(description, m_options.notationIndex == 1);
    const int large = roundToInt(kLargeGraphSize * 1440);

    // Sketch mode gives the equation as the question and a small graph as the answer.
    if (m_options.complexityIndex == MGraphExponentialOptionsRecord::kSketch) {
        questionContent = q;
        if (m_options.provideGraph) {
            MGeometryGraph graph{CString()};
            setGraphWindow(graph);
            graph.setDeviceSize(large, large);
            graph.buildAxesAndGrid(1, 1, 1, 1, 1, 1, 0);
            // Copied after the grid is built, so the overlay reads the same extent as the work
            // shape before plotWithLabel clears it.
            MGeometryGraph overlay(graph);
            // The overlay keeps the curve, its asymptote and the red
            // description only: it is drawn over the blank grid.
            plotWithLabel(overlay, kRed, kBlue, description, kLargeFontSize, 50, kRed, false);
            if (MExpQuestion* current = currentQuestion()) {
                current->setWorkShape(graph);
                current->setAnswerShape(overlay);
            }
        }
        answerContent = graphChoice(description);
    } else {
        // Otherwise the question is a large plotted graph and the answer is the description
        // followed by the equation.
        MGeometryGraph graph{CString()};
        setGraphWindow(graph);
        graph.setDeviceSize(large, large);
        graph.buildAxesAndGrid(1, 1, 1, 1, 1, 1, 0);
        graph.plotFunction(buildFunction(coefficient, base, horizontalShift, verticalShift),
                           kDarkBlue, kBlue, 1, 1, 1, 1, 0.01, nullptr);
        questionContent.clear();
        questionContent.add(MMathObject(graph));
        answerContent = description;
        answerContent.appendToLine(equationLine, q);
    }

    // Room to sketch when no grid is given.
    setSpaceTrailing(m_options.complexityIndex == MGraphExponentialOptionsRecord::kSketch &&
                             !m_options.provideGraph
                         ? 2500
                         : 400);
}

int MGraphExponentialTRVGenerator::filledWrongChoices() const
{
    const MExpQuestion* q = currentQuestion();
    if (!q)
        return 0;
    // An empty choice holds the integer 0, which no choice of this topic is.
    const MMathList empty(MMathObject(MExpression(0)));
    int filled = 0;
    // Only slots 1 to 4 are counted.
    for (int i = 1; i < 5; ++i)
        filled += q->choice(i) == empty ? 0 : 1;
    return filled;
}

MMathList MGraphExponentialTRVGenerator::makeWrongAnswer()
{
    // A candidate for the same choice as the last one means the last was
    // refused.
    const int filled = filledWrongChoices();
    // If filled is 2 on two calls in a row, the first candidate was refused and m_refusals grows;
    // any change in the count resets it.
    if (filled == m_filledChoices)
        ++m_refusals;
    else
        m_refusals = 0;
    m_filledChoices = filled;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        // After more than 20 refusals, a redraw may bring a coefficient even without the
        // coefficient options.
        const bool variant = m_refusals > kRefusalsBeforeVariant;
        const double a = valueOf(coefficient);
        const bool shifts = m_options.shiftLeftRight || m_options.shiftUpDown;
        // These change the members in place, so each wrong choice starts from the numbers the last
        // one left, and the correct function survives only in m_offered.
        if (shifts && randomChance(35)) {
            std::swap(horizontalShift, verticalShift);
        } else if (randomChance(35) && a > 0 && a != 1) {
            std::swap(coefficient, base);
        } else {
            int scratch[4];
            // A failed redraw ends the loop and the question is made again; scratch only absorbs
            // the signature.
            if (!drawParameters(scratch, variant))
                break;
        }
        const MExpression f = buildFunction(coefficient, base, horizontalShift, verticalShift);
        // One function shown in two windows would be two choices alike.
        bool seen = false;
        for (const MExpression& earlier : m_offered)
            seen = seen || equalInValue(earlier, f);
        if (seen) {
            // Duplicates count as refusals too, bringing variant draws closer.
            ++m_refusals;
            continue;
        }
        m_offered.push_back(f);

        MMathList description;
        if (m_options.describeCharacteristics)
            writeCharacteristics(description, m_options.notationIndex == 1);
        if (m_options.complexityIndex == MGraphExponentialOptionsRecord::kSketch)
            return graphChoice(description);
        // Non-sketch choices are equations, placed after the description when there is one.
        description.appendToLine(m_options.describeCharacteristics ? 8 : 0, equationList());
        return description;
    }
    restart = true;
    return MMathList();
}

void MGraphExponentialTRVGenerator::updateDirections()
{
    const MGraphExponentialOptionsRecord options = activeOptions();
    const bool describe = options.describeCharacteristics != 0;
    const bool sketch = options.complexityIndex == MGraphExponentialOptionsRecord::kSketch;
    // Directions and description follow the mode and the describe flag, and the prompt is set only
    // when a current question exists.
    if (sketch) {
        setDefaultDirections(describe
                                 ? "For each function, determine the domain, range, intercepts, "
                                   "asymptotes, end behavior, and where the function is "
                                   "increasing or decreasing.  Then sketch the graph."
                                 : "Sketch the graph of each function.");
        setDescription("Graphing Exponential Functions");
    } else {
        setDefaultDirections(describe
                                 ? "For each graph, determine the domain, range, intercepts, "
                                   "asymptotes, end behavior, and where the function is "
                                   "increasing or decreasing.  Then write the corresponding "
                                   "equation."
                                 : "Write an equation for each graph.");
        setDescription("Writing Exponential Equations Given a Graph");
    }
    if (MExpQuestion* current = currentQuestion())
        current->setPrompt(sketch ? "Graph: " : "Write an equation for: ");
}
