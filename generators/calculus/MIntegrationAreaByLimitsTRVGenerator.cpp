/*
 * Builds "area by limit of sums" questions. buildQuestion picks c x, c x^2 or x^3, optionally plus
 * a constant, and an interval [a, b]. It forms the summand f(point)·width for the chosen skill and
 * asks powerSumForms for the expanded sums and the closed form in n. It also evaluates the exact
 * area from the antiderivative. The working lines in m_working are shared with makeWrongAnswer
 * through choiceList, so every choice repeats the same working and differs only in its last line.
 * makeWrongAnswer and buildGraph rely on the members set by the latest buildQuestion.
 */
#include "generators/calculus/MIntegrationAreaByLimitsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/composite/MEvaluation.h"
#include "Common/composite/MSummation.h"
#include "Common/containers/MVerticalList.h"
#include "Common/numbers/MTerm.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/functions/NumericComparisons.h"
#include "generators/common/functions/NumericTests.h"
#include "generators/common/functions/WrongAnswerPerturbation.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <cmath>
#include <memory>

namespace {

// Colours are 0x00BBGGRR.
constexpr int kRedCurve = 0x0505F0;
constexpr int kRedMarks = 0x0000FF;
constexpr int kBlueCurve = 0xAA0000;
constexpr int kBlueMarks = 0xFF0000;
// The window of fitsGraphWindow within 14.1 each way.
constexpr int kWideWindow = 5;
// This is the bar width passed to addAreaBars for the Riemann bars.
constexpr double kBarWidth = 0.25;

// e is taken by value, so the caller's expression is left unsimplified.
MExpression simplified(MExpression e, int mode = 600)
{
    e.simplifyWith(mode);
    return e;
}

// The limit as n goes to infinity.
MExpression limitAtInfinity(const MExpression& body)
{
    return makeLimit(MExpression("n"), MExpression(MTerm(char(3), 1, 1)), body, 0);
}

MMathList single(const MExpression& e)
{
    return MMathList(MMathObject(e));
}

} // namespace

M_IMPLEMENT_SERIAL(MIntegrationAreaByLimitsTRVGenerator, CObject, 1)

MIntegrationAreaByLimitsTRVGenerator::MIntegrationAreaByLimitsTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    setDefaultDirections(directionsFor(record));
    setDescription("Area Under a Curve by Limit of Sums");
}

MIntegrationAreaByLimitsTRVGenerator::~MIntegrationAreaByLimitsTRVGenerator() = default;

// a stays 0 unless the skill is an area type and the start option is 1, or 2 with a won coin flip;
// then a is 1 to 3. The length is 1 to 9, so b is at most 12. Only f(b) is checked against the
// window. Example: a = 2 and length 5 give [2, 7].
bool MIntegrationAreaByLimitsTRVGenerator::drawInterval(
    const MIntegrationAreaByLimitsTRVOptionsRecord& o)
{
    for (int tries = 0; tries < kDrawAttempts; ++tries) {
        int a = 0;
        if (MIntegrationAreaByLimitsTRVOptionsRecord::isAreaType(m_type) &&
            (o.startAtZero == 1 || (o.startAtZero == 2 && randomChance(50))))
            a = randomInt(1, 3);
        const int length = randomInt(1, 9);
        m_a = MExpression(a);
        m_b = MExpression(a + length);
        if (fitsGraphWindow(m_function, m_b, kWideWindow))
            return true;
    }
    return false;
}

// The working lines come first and the given last line goes below them, all in one vertical list.
MMathList MIntegrationAreaByLimitsTRVGenerator::choiceList(const MMathList& last) const
{
    MVerticalList lines;
    for (const MMathList& line : m_working)
        lines.addLine(line);
    lines.addLine(last);
    return MMathList(MMathObject(lines));
}

// Nothing is drawn without a question, without the graph option, or for the sum and limit skills.
void MIntegrationAreaByLimitsTRVGenerator::buildGraph(
    const MIntegrationAreaByLimitsTRVOptionsRecord& o)
{
    MExpQuestion* q = currentQuestion();
    if (!q || !o.provideGraph || !MIntegrationAreaByLimitsTRVOptionsRecord::isAreaType(m_type))
        return;
    auto makePlane = [] {
        auto plane =
            std::make_unique<MGeometryGraph>(-1, 15, -1, 15, kGraphSize, kGraphSize, CString());
        plane->setXVariable(CString("x"));
        plane->setYVariable(CString("f(x)"));
        return plane;
    };
    auto work = makePlane();
    work->buildAxesAndGrid(1, 1, 1, 1, 1, 1, 0);
    // With graphOfFunction set, the curve and bars go on the work plane in blue and there is no
    // answer plane. Otherwise the work plane stays a blank grid and they go on a separate red
    // answer plane.
    const bool onWork = o.graphOfFunction != 0;
    std::unique_ptr<MGeometryGraph> answer = onWork ? nullptr : makePlane();
    MGeometryGraph* target = onWork ? work.get() : answer.get();
    const int curve = onWork ? kBlueCurve : kRedCurve;
    const int marks = onWork ? kBlueMarks : kRedMarks;
    target->plotFunction(m_function, curve, marks, 1, 1, 1, 1, 0.01, nullptr);
    // The lower sum uses rule 0 and every other area skill uses rule 1, matching the left and
    // right endpoints used in the summand.
    const int barRule = m_type == MIntegrationAreaByLimitsTRVOptionsRecord::kLowerSum ? 0 : 1;
    double a = 0, b = 0;
    if (m_a.evaluate(a) && m_b.evaluate(b))
        target->addAreaBars(m_function, barRule, a, b, kBarWidth, curve, 150, marks, 50);
    // Ownership of both planes passes to the question through release.
    q->setWorkShape(work.release());
    if (answer)
        q->setAnswerShape(answer.release());
    q->setAlwaysShowWorkShape(true);
    q->setShowAnswerWithWorkShape(true);
}

void MIntegrationAreaByLimitsTRVGenerator::buildQuestion(bool variant)
{
    Q_UNUSED(variant);
    const MIntegrationAreaByLimitsTRVOptionsRecord o = activeOptions();
    m_type = o.problemType;
    m_showWork = o.showWork != 0;
    const MExpression x("x");
    const MExpression k("k");
    const MExpression n("n");
    // numberOfTerms 0 gives one term, 1 always gives two, and 2 gives two on a lost coin flip.
    const bool twoTerms = !(o.numberOfTerms == 0 || (o.numberOfTerms == 2 && randomChance(50)));

    switch (randomEnabledIndex(o.linear, o.quadratic, o.cubic, false)) {
    case 1:
        m_function = MExpression(randomInt(1, 2)) * (x ^ MExpression(2));
        break;
    case 2:
        m_function = x ^ MExpression(3);
        break;
    default:
        m_function = MExpression(randomInt(1, 3)) * x;
        break;
    }
    // Example: 2x^2 with a constant of 3 becomes 2x^2 + 3.
    if (twoTerms)
        m_function = m_function + MExpression(randomInt(1, 6));
    m_function.simplifyWith(600);
    MExpression antiderivative;
    if (!m_function.antiderivative('x', antiderivative) || !drawInterval(o)) {
        restart = true;
        return;
    }

    // The summand: f at the k-th point times the width.
    const MExpression length = simplified(m_b - m_a);
    MExpression point;
    MExpression width;
    // Example for the upper sum: f = x on [0, 2] gives point 2k/n and width 2/n, so the summand is
    // 4k/n^2. The kLimit skill falls into the upper-sum branch, so its limit is the exact area.
    if (m_type == MIntegrationAreaByLimitsTRVOptionsRecord::kSum) {
        point = m_a + length * k;
        width = length;
    } else if (m_type == MIntegrationAreaByLimitsTRVOptionsRecord::kLowerSum) {
        point = m_a + length / n * (k - MExpression(1));
        width = length / n;
    } else {
        point = m_a + length / n * k;
        width = length / n;
    }
    const MExpression g = m_function.substituted(point) * width;
    m_summand = simplified(g, 603);
    // SA keeps the unsimplified summand for the first working line; SB shows the simplified one.
    const MExpression SA(MSummation(MEquation(k, MExpression(1)), n, g));
    const MExpression SB(MSummation(MEquation(k, MExpression(1)), n, m_summand));
    MExpression sums;
    MExpression closed;
    // A summand that powerSumForms cannot split into power sums restarts the question.
    if (!m_summand.isWellFormed() || !m_summand.powerSumForms(sums, closed)) {
        restart = true;
        return;
    }
    m_closed = simplified(closed, 603);
    MExpression exact;
    // The exact area is the antiderivative evaluated from a to b.
    if (!m_closed.isWellFormed() || !MEvaluation(antiderivative, m_a, m_b).evaluate(exact)) {
        restart = true;
        return;
    }
    m_exact = simplified(exact, 643);
    double value = 0;
    // The area must evaluate to a finite number before any content is built.
    if (!m_exact.evaluate(value) || !std::isfinite(value)) {
        restart = true;
        return;
    }

    // The question.
    MMathList line;
    // The sum and limit skills show only the expression. The area skills show f(x) = … followed by
    // the interval.
    if (m_type == MIntegrationAreaByLimitsTRVOptionsRecord::kSum) {
        line = single(SB);
    } else if (m_type == MIntegrationAreaByLimitsTRVOptionsRecord::kLimit) {
        line = single(limitAtInfinity(SB));
    } else {
        line = MMathList(MMathObject(MEquation(makeEvaluation(MExpression("f"), x), m_function)));
        line.add(MMathObject(";  ["));
        line.add(MMathObject(m_a));
        line.add(MMathObject(", "));
        line.add(MMathObject(m_b));
        line.add(MMathObject("]"));
    }
    MVerticalList questionLines;
    questionLines.addLine(line);
    questionContent = MMathList(MMathObject(questionLines));
    // kWorkBlanks spaces follow the question, as room to work, only for area skills with showWork.
    if (MIntegrationAreaByLimitsTRVOptionsRecord::isAreaType(m_type) && m_showWork)
        questionContent.add(MMathObject(CString(QByteArray(kWorkBlanks, ' ').constData())));

    // The answer: the working (on request), then the result.
    m_working.clear();
    MMathList last;
    if (m_type == MIntegrationAreaByLimitsTRVOptionsRecord::kSum) {
        if (m_showWork) {
            m_working.push_back(single(sums));
            m_working.push_back(single(closed));
        }
        last = single(m_closed);
    } else {
        if (m_showWork) {
            if (MIntegrationAreaByLimitsTRVOptionsRecord::isAreaType(m_type)) {
                m_working.push_back(single(limitAtInfinity(SA)));
                m_working.push_back(single(limitAtInfinity(SB)));
            }
            m_working.push_back(single(limitAtInfinity(sums)));
            m_working.push_back(single(limitAtInfinity(closed)));
            m_working.push_back(single(limitAtInfinity(m_closed)));
        }
        // Every non-sum skill ends with the exact area, not with the closed form.
        last = approximationAnswerList(m_exact, 1000, false);
    }
    answerContent = choiceList(last);
    // Entries 3 to 5 are set explicitly, so leftovers from earlier questions do not stay in the
    // signature.
    signature[0] = int(m_function.hash());
    signature[1] = int(m_a.hash());
    signature[2] = int(m_b.hash());
    signature[3] = 1;
    signature[4] = 0;
    signature[5] = 0;

    buildGraph(o);
    setSpaceTrailing(activeMultipleChoice() ? kMultipleChoiceSpace
                                            : answerContent.measure().height() + kSpaceBelowAnswer);
}

CString MIntegrationAreaByLimitsTRVGenerator::directionsFor(
    const MIntegrationAreaByLimitsTRVOptionsRecord& o)
{
    CString text;
    switch (o.problemType) {
    case MIntegrationAreaByLimitsTRVOptionsRecord::kSum:
        text = CString("Evaluate each sum.");
        break;
    case MIntegrationAreaByLimitsTRVOptionsRecord::kLimit:
        text = CString("Evaluate each limit.");
        break;
    case MIntegrationAreaByLimitsTRVOptionsRecord::kUpperSum:
        text = CString("For each problem, find the area under the curve over the given interval.  "
                       "Set up your solution using the limit as [n] goes to [infinity] of the "
                       "upper sum.");
        break;
    case MIntegrationAreaByLimitsTRVOptionsRecord::kLowerSum:
        text = CString("For each problem, find the area under the curve over the given interval.  "
                       "Set up your solution using the limit as [n] goes to [infinity] of the "
                       "lower sum.");
        break;
    // kArea, the stored-only skill, gets the plain area directions.
    default:
        text = CString("For each problem, find the area under the curve over the given interval.");
        break;
    }
    if (o.provideGraph && !o.graphOfFunction)
        text += "  You may use the provided graph to sketch the curve.";
    return text;
}

void MIntegrationAreaByLimitsTRVGenerator::updateDirections()
{
    const CString directions = directionsFor(activeOptions());
    setDefaultDirections(directions);
    setDescription("Area Under a Curve by Limit of Sums");
    if (MExpQuestion* q = currentQuestion()) {
        CString prompt = directions;
        // Trailing periods and spaces are cut before the colon. "Evaluate each sum." becomes
        // "Evaluate each sum: ".
        prompt.TrimRight(". ");
        prompt += ": ";
        q->setPrompt(prompt);
    }
}

MMathList MIntegrationAreaByLimitsTRVGenerator::makeWrongAnswer()
{
    // The sum skill scales the closed form by 2, 3, 1/2, 1/3, 4 or 1/4, with the later factors
    // reached only after earlier chances fail.
    if (m_type == MIntegrationAreaByLimitsTRVOptionsRecord::kSum) {
        MExpression e = m_closed;
        if (randomChance(17))
            e = MExpression(2) * e;
        else if (randomChance(20))
            e = MExpression(3) * e;
        else if (randomChance(25))
            e = e / MExpression(2);
        else if (randomChance(33))
            e = e / MExpression(3);
        else if (randomChance(50))
            e = MExpression(4) * e;
        else
            e = e / MExpression(4);
        e.simplifyWith(603);
        return choiceList(single(e));
    }
    // A perturbed area is kept only if it is well-formed and strictly positive.
    for (int tries = 0; tries < kDrawAttempts; ++tries) {
        MExpression e = m_exact;
        perturbExpression(e, 0);
        e.simplifyWith(643);
        if (e.isWellFormed() && !isNumericallyLessOrEquivalent(e, MExpression(0)))
            return choiceList(approximationAnswerList(e, 1000, false));
    }
    // No acceptable perturbation was found, so the whole question is redrawn and an empty choice
    // is returned.
    restart = true;
    return MMathList();
}
