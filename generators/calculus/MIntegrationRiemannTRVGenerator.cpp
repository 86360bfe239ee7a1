/*
 * Builds approximate-area questions. buildQuestion picks a function family from the enabled ones,
 * draws the function, takes its antiderivative, and draws an interval of m_count equal
 * subintervals whose ends fit the graph window. It then computes both the exact area from the
 * antiderivative and the rectangle or trapezoid sum for the chosen method. The question shows y =
 * f with the interval, and the answer gives the sum, preceded by the exact area when asked.
 * buildGraph can attach a work graph, and also an answer graph, with the curve and area bars.
 * Wrong answers perturb the sum, and any failed step sets restart.
 */
#include "generators/calculus/MIntegrationRiemannTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/composite/MEvaluation.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/functions/NumericComparisons.h"
#include "generators/common/functions/NumericTests.h"
#include "generators/common/functions/WrongAnswerPerturbation.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Colours are 0x00BBGGRR.
constexpr int kRedCurve = 0x0505F0;
// Red is used on a separate answer graph and blue on the work graph, as buildGraph selects them.
constexpr int kRedMarks = 0x0000FF;
constexpr int kBlueCurve = 0xAA0000;
constexpr int kBlueMarks = 0xFF0000;

const MExpression& variableX()
{
    static const MExpression x("x");
    return x;
}

// Takes its argument by value and simplifies the copy, using mode 600 unless another mode is
// given, so the caller's expression is unchanged.
MExpression simplified(MExpression e, int mode = 600)
{
    e.simplifyWith(mode);
    return e;
}

bool valueOf(const MExpression& e, double& out)
{
    // Fails when evaluation fails or gives an infinite or NaN value; out may be written either
    // way.
    return e.evaluate(out) && std::isfinite(out);
}

// f with x replaced by the value, simplified.
MExpression valueAt(const MExpression& f, const MExpression& x, const MExpression& at)
{
    // Works on a copy, so f itself keeps x.
    MExpression copy = f;
    copy.replaceFactor(x, at);
    return simplified(copy);
}

// The x of the vertex of f when f is a quadratic (its second derivative a
// constant other than 0); false otherwise.
bool quadraticVertex(const MExpression& f, const MExpression& x, MExpression& vertex)
{
    // Both derivatives are taken in the variable character that zivodiVariable returns for x.
    const char symbol = x.zivodiVariable();
    MExpression first = f;
    if (!first.derivative(symbol, 0))
        return false;
    first.simplifyWith(600);
    MExpression second = first;
    if (!second.derivative(symbol, 0))
        return false;
    second.simplifyWith(600);
    double curvature = 0;
    // The second derivative must be a nonzero numeric constant. For a linear f it is 0, so no
    // vertex is reported.
    if (second.containsVariable(symbol) || !valueOf(second, curvature) || curvature == 0)
        return false;
    // The vertex is -f'(0)/f''. For x^2 - 2x + 1: f' = 2x - 2, so f'(0) = -2 and f'' = 2, giving a
    // vertex at 1.
    vertex = simplified(-valueAt(first, x, MExpression(0)) / second);
    return vertex.isWellFormed();
}

// The least (lowest) or greatest value of f over [u, v] among the ends and a
// vertex inside; L and R are f(u) and f(v).
MExpression extremeValue(const MExpression& f, const MExpression& x, const MExpression& u,
                         const MExpression& v, const MExpression& L, const MExpression& R,
                         bool greatest)
{
    // Starts from the larger end value for greatest, or the smaller for least. When L and R are
    // equivalent, greatest takes L and least takes R, which are equal anyway.
    MExpression best = isNumericallyGreaterOrEquivalent(L, R) == greatest ? L : R;
    MExpression vertex;
    double h = 0, lo = 0, hi = 0;
    // Only a vertex strictly inside (u, v) is checked; at an end, L or R already covers it.
    if (quadraticVertex(f, x, vertex) && valueOf(vertex, h) && valueOf(u, lo) &&
        valueOf(v, hi) && lo < h && h < hi) {
        const MExpression atVertex = valueAt(f, x, vertex);
        // For -x^2 + 13 on [-1, 1], L = R = 12 and the vertex at 0 gives 13, so the circumscribed
        // height is 13 and the inscribed height stays 12.
        if (greatest ? isNumericallyGreater(atVertex, best) : isNumericallyLess(atVertex, best))
            best = atVertex;
    }
    return best;
}

} // namespace

M_IMPLEMENT_SERIAL(MIntegrationRiemannTRVGenerator, CObject, 1)

MIntegrationRiemannTRVGenerator::MIntegrationRiemannTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    setDefaultDirections(directionsFor(record));
    setDescription("Approximating Area Under a Curve");
}

MIntegrationRiemannTRVGenerator::~MIntegrationRiemannTRVGenerator() = default;

// Maps sumMethod to the rule riemannSum reads, and also to the bars of the graph. Right and
// midpoint pass through as their own numbers, read as rules 1 and 2. Inscribed, circumscribed and
// trapezoids become 4, 5 and 3, and every other method becomes rule 0, the left endpoint.
int MIntegrationRiemannTRVGenerator::ruleCode(int sumMethod)
{
    switch (sumMethod) {
    case MIntegrationRiemannTRVOptionsRecord::kInscribed:
        return 4;
    case MIntegrationRiemannTRVOptionsRecord::kCircumscribed:
        return 5;
    case MIntegrationRiemannTRVOptionsRecord::kTrapezoids:
        return 3;
    case MIntegrationRiemannTRVOptionsRecord::kRight:
    case MIntegrationRiemannTRVOptionsRecord::kMidpoint:
        return sumMethod;
    default:
        return 0;
    }
}

MExpression MIntegrationRiemannTRVGenerator::riemannSum(const MExpression& x, const MExpression& f,
                                                        int rule, const MExpression& a, int n,
                                                        const MExpression& w)
{
    // Subinterval i is [a + iw, a + (i+1)w] with midpoint a + iw + w/2. Each term is simplified
    // before it is added. For example, a = 1, w = 1/2 and n = 3 give [1, 3/2], [3/2, 2] and [2,
    // 5/2], and the left rule uses f(1), f(3/2) and f(2).
    MExpression total(0);
    for (int i = 0; i < n; ++i) {
        const MExpression u = simplified(a + w * MExpression(i));
        const MExpression v = simplified(a + w * MExpression(i + 1));
        const MExpression m = simplified(a + w * MExpression(i) + w / MExpression(2));
        const MExpression L = valueAt(f, x, u);
        const MExpression R = valueAt(f, x, v);
        MExpression term;
        switch (rule) {
        case 1:
            term = R * w;
            break;
        case 2:
            term = valueAt(f, x, m) * w;
            break;
        case 3:
            // The trapezoid area is the mean of the two end heights times the width.
            term = MExpression(1) / MExpression(2) * (L + R) * w;
            break;
        case 4:
            term = extremeValue(f, x, u, v, L, R, false) * w;
            break;
        case 5:
            term = extremeValue(f, x, u, v, L, R, true) * w;
            break;
        // Rule 0 and any unlisted rule use the left endpoint height.
        default:
            term = L * w;
            break;
        }
        total = total + simplified(term);
    }
    return simplified(total);
}

bool MIntegrationRiemannTRVGenerator::exactAreaOf(const MExpression& F, const MExpression& a,
                                                  const MExpression& b, MExpression& out)
{
    MExpression exact;
    // The antiderivative is evaluated between a and b, then tidied with 643; it must be well
    // formed and give a finite value.
    if (!MEvaluation(F, a, b).evaluate(exact))
        return false;
    exact.simplifyWith(643);
    double value = 0;
    if (!exact.isWellFormed() || !valueOf(exact, value))
        return false;
    // k ln|b| - k ln|a| reads better as one logarithm (2 ln 4 - 2 ln 2 is
    // ln 4); a single term (3 ln 6) stays as it is.
    if (exact.nodeType() == MExpression::Sum) {
        MExpression merged = exact;
        double mergedValue = 0;
        // The merged form is kept only when merging succeeds, the re-simplify returns 0, and its
        // value agrees within 1e-9 relative, or absolute below 1. A value of 1.386 allows a
        // difference of 1.386e-9.
        if (merged.mergeLogarithms() && merged.simplifyWith(643) == 0 && merged.isWellFormed() &&
            valueOf(merged, mergedValue) &&
            std::fabs(mergedValue - value) <= 1e-9 * std::max(1.0, std::fabs(value)))
            exact = merged;
    }
    out = exact;
    return true;
}

bool MIntegrationRiemannTRVGenerator::drawFunction()
{
    const MExpression& x = variableX();
    const MExpression x2 = x ^ MExpression(2);
    switch (m_family) {
    case kLinear: {
        // k lies in 3..6, and the slope is 1, 1/2, -1 or -1/2. Reading the chances as percents,
        // the four forms come up about 25%, 24.75%, 25.1% and 25.1% of the time.
        const int k = randomInt(3, 6);
        if (randomChance(25))
            m_function = x + MExpression(k);
        else if (randomChance(33))
            m_function = x / MExpression(2) + MExpression(k);
        else if (randomChance(50))
            m_function = -x + MExpression(k);
        else
            m_function = -(x / MExpression(2)) + MExpression(k);
        break;
    }
    case kRational:
        // A family with a pole at 0; drawInterval keeps the interval wholly on one side of it.
        m_function = MExpression(randomInt(-5, 5, true)) / x;
        break;
    default: {
        MExpression f;
        // The upward bases are x^2 + 1, (x - 1)^2 and (x + 1)^2, each lowest at 1 or 0. They are
        // then halved after adding k, or raised by 1..3.
        if (randomChance(50)) {
            if (randomChance(33))
                f = x2 + MExpression(1);
            else if (randomChance(50))
                f = x2 - MExpression(2) * x + MExpression(1);
            else
                f = x2 + MExpression(2) * x + MExpression(1);
            if (randomChance(50)) {
                const int k = randomEnabledIndex(false, true, false, true);
                f = (f + MExpression(k)) / MExpression(2);
            } else {
                f = f + MExpression(randomInt(1, 3));
            }
        } else {
            // The downward bases peak at 13 (at 0), or at 12 for -(x + 1)^2 + 12 and -(x - 1)^2 +
            // 12. They are then halved after subtracting 1, or lowered by 0..2.
            if (randomChance(33))
                f = -x2 + MExpression(13);
            else if (randomChance(50))
                f = -x2 - MExpression(2) * x + MExpression(11);
            else
                f = -x2 + MExpression(2) * x + MExpression(11);
            if (randomChance(50))
                f = (f - MExpression(1)) / MExpression(2);
            else
                f = f - MExpression(randomInt(0, 2));
        }
        f.simplifyWith(603);
        m_function = f;
        break;
    }
    }
    return m_function.isWellFormed();
}

bool MIntegrationRiemannTRVGenerator::drawInterval(const MIntegrationRiemannTRVOptionsRecord& o)
{
    const MExpression n(m_count);
    // Each try redraws both the width and the position. A width of 1/2 is only possible with
    // halfWidths. With n = 4 and w = 2 the length is 8, so a = -7 gives b = 1.
    for (int tries = 0; tries < kDrawAttempts; ++tries) {
        m_width = MExpression(1);
        if (o.halfWidths && randomChance(50))
            m_width = simplified(MExpression(1) / MExpression(2));
        else if (randomChance(50))
            m_width = MExpression(2);
        const MExpression length = simplified(m_width * n);
        // The negative side gives a < b <= -1 and the positive side gives 1 <= a < b, so 0 never
        // lies in [a, b].
        if (m_family == kRational) {
            // Left or right of the pole at 0, 1 or 2 from it.
            if (randomChance(50)) {
                m_b = MExpression(-randomInt(1, 2));
                m_a = simplified(m_b - length);
            } else {
                m_a = MExpression(randomInt(1, 2));
                m_b = simplified(m_a + length);
            }
        } else if (randomChance(50)) {
            m_a = MExpression(randomInt(-7, 3));
            m_b = simplified(m_a + length);
        } else {
            m_b = MExpression(randomInt(-3, 7));
            m_a = simplified(m_b - length);
        }
        // Only f at the two ends is tested against kPositiveWindow; points between the ends are
        // not checked.
        if (fitsGraphWindow(m_function, m_a, kPositiveWindow) &&
            fitsGraphWindow(m_function, m_b, kPositiveWindow))
            return true;
    }
    // After kDrawAttempts failed tries, buildQuestion sets restart.
    return false;
}

MMathList MIntegrationRiemannTRVGenerator::answerList(const MExpression& sum, bool withExact) const
{
    MVerticalList lines;
    if (withExact) {
        MMathList exact(MMathObject("Exact: "));
        // The exact line comes first, and both lines are written by approximationAnswerList with
        // the same arguments.
        exact.append(approximationAnswerList(m_exact, 1000, false));
        lines.addLine(exact);
        MMathList approximate(MMathObject("Approximate: "));
        approximate.append(approximationAnswerList(sum, 1000, false));
        lines.addLine(approximate);
    } else {
        lines.addLine(approximationAnswerList(sum, 1000, false));
    }
    return MMathList(MMathObject(lines));
}

void MIntegrationRiemannTRVGenerator::buildGraph(const MIntegrationRiemannTRVOptionsRecord& o)
{
    MExpQuestion* q = currentQuestion();
    if (!q || !o.provideGraph)
        return;
    auto makePlane = [] {
        auto plane =
            std::make_unique<MGeometryGraph>(-8, 8, -1, 15, kGraphSize, kGraphSize, CString());
        plane->setXVariable(CString("x"));
        plane->setYVariable(CString("y"));
        return plane;
    };
    auto work = makePlane();
    work->buildAxesAndGrid(1, 1, 1, 1, 1, 1, 0);
    // A nonzero graphOfFunction puts the blue curve and bars on the work graph. Otherwise the work
    // graph keeps only axes and grid, and the curve and bars go in red on a separate answer graph.
    const bool onWork = o.graphOfFunction != 0;
    std::unique_ptr<MGeometryGraph> answer = onWork ? nullptr : makePlane();
    MGeometryGraph* target = onWork ? work.get() : answer.get();
    const int curve = onWork ? kBlueCurve : kRedCurve;
    const int marks = onWork ? kBlueMarks : kRedMarks;
    target->plotFunction(m_function, curve, marks, 1, 1, 1, 1, 0.01, nullptr);
    double a = 0, b = 0, w = 0;
    // Bars are added only when a, b and w all evaluate. They use the same rule code as the sum, so
    // they match the answer.
    if (valueOf(m_a, a) && valueOf(m_b, b) && valueOf(m_width, w))
        target->addAreaBars(m_function, ruleCode(o.sumMethod), a, b, w, curve, 150, marks, 50);
    // release passes the graphs to the question; an answer graph exists only when the curve is not
    // on the work graph.
    q->setWorkShape(work.release());
    if (answer)
        q->setAnswerShape(answer.release());
    q->setAlwaysShowWorkShape(true);
    q->setShowAnswerWithWorkShape(true);
}

void MIntegrationRiemannTRVGenerator::buildQuestion(bool variant)
{
    Q_UNUSED(variant);
    const MIntegrationRiemannTRVOptionsRecord o = activeOptions();
    // Complexity 0 gives 3 subintervals; directionsFor states the same count as complexity + 3.
    m_count = o.complexity + 3;
    m_withExact = o.exactArea != 0;
    // The index among the enabled quadratic, rational and linear flags. drawFunction's default
    // branch builds a quadratic for any index that is not linear or rational.
    m_family = randomEnabledIndex(o.quadratic, o.rational, o.linear);
    // Short-circuit order matters: drawInterval only runs once m_function exists, because its
    // window checks read it.
    if (!drawFunction() || !m_function.antiderivative('x', m_antiderivative) ||
        !drawInterval(o)) {
        restart = true;
        return;
    }
    // The exact area is required even when it is not shown, so a failed evaluation always
    // restarts.
    if (!exactAreaOf(m_antiderivative, m_a, m_b, m_exact)) {
        restart = true;
        return;
    }
    m_sum = riemannSum(variableX(), m_function, ruleCode(o.sumMethod), m_a, m_count, m_width);
    double sumValue = 0, exactValue = 0;
    // Both the sum and the exact area must evaluate to finite numbers.
    if (!valueOf(m_sum, sumValue) || !valueOf(m_exact, exactValue)) {
        restart = true;
        return;
    }

    MMathList line(MMathObject(MEquation(MExpression("y"), m_function)));
    line.add(MMathObject(";  ["));
    line.add(MMathObject(m_a));
    line.add(MMathObject(", "));
    line.add(MMathObject(m_b));
    line.add(MMathObject("]"));
    MVerticalList lines;
    lines.addLine(line);
    questionContent = MMathList(MMathObject(lines));
    answerContent = answerList(m_sum, m_withExact);
    // Four hashes fill slots 0..3, and slots 4 and 5 are cleared.
    signature[0] = int(m_antiderivative.hash());
    signature[1] = int(m_function.hash());
    signature[2] = int(m_a.hash());
    signature[3] = int(m_b.hash());
    signature[4] = 0;
    signature[5] = 0;

    // Runs after the content is set; it does nothing without a current question or when no graph
    // is asked for.
    buildGraph(o);
    setSpaceTrailing(activeMultipleChoice() ? kMultipleChoiceSpace
                                            : answerContent.measure().height() + kSpaceBelowAnswer);
}

CString MIntegrationRiemannTRVGenerator::directionsFor(const MIntegrationRiemannTRVOptionsRecord& o)
{
    // Indexed by sumMethod 0..5. For example, complexity 1 with sumMethod 2 reads "...using 4
    // midpoint rectangles." An out-of-range method leaves the sentence ending at the number.
    static const char* const phrases[6] = {
        " left endpoint rectangles.",   " right endpoint rectangles.", " midpoint rectangles.",
        " inscribed rectangles.",       " circumscribed rectangles.",  " trapezoids."};
    CString text;
    text.Format("For each problem, approximate the area under the curve over the given interval "
                "using %i",
                o.complexity + 3);
    if (o.sumMethod >= 0 && o.sumMethod <= 5)
        text += phrases[o.sumMethod];
    // Offered only when a graph is given without the function already on it.
    if (o.provideGraph && !o.graphOfFunction) {
        text += o.sumMethod == MIntegrationRiemannTRVOptionsRecord::kTrapezoids
                    ? "  You may use the provided graph to sketch the curve and trapezoids."
                    : "  You may use the provided graph to sketch the curve and rectangles.";
    }
    if (o.exactArea)
        text += "  For comparison, also find the exact area using integration.";
    return text;
}

void MIntegrationRiemannTRVGenerator::updateDirections()
{
    const CString directions = directionsFor(activeOptions());
    setDefaultDirections(directions);
    setDescription("Approximating Area Under a Curve");
    if (MExpQuestion* q = currentQuestion()) {
        CString prompt = directions;
        // Trailing dots and spaces are stripped before the colon, so "...integration." becomes
        // "...integration: ".
        prompt.TrimRight(". ");
        prompt += ": ";
        q->setPrompt(prompt);
    }
}

MMathList MIntegrationRiemannTRVGenerator::makeWrongAnswer()
{
    // Each try perturbs a fresh copy of the sum and keeps it only when it is well formed and
    // greater than 0.
    for (int tries = 0; tries < kDrawAttempts; ++tries) {
        MExpression e = m_sum;
        perturbExpression(e, 0);
        e.simplifyWith(643);
        if (e.isWellFormed() && !isNumericallyLessOrEquivalent(e, MExpression(0)))
            return answerList(e, m_withExact);
    }
    // After kDrawAttempts rejected tries, restart is set and an empty list is returned.
    restart = true;
    return MMathList();
}
