/*
 * Builds limit questions at points where a rational or trigonometric function has a hole or a
 * vertical asymptote. buildQuestion draws, from the active options, whether the limit exists, the
 * side and the point, then hands off to a trigonometric builder or to buildRational, simplifies
 * the limit, and fills the question, answer, signature and graph. m_point and m_side must be set
 * before buildRational runs, and m_kind and m_asymptote are set before buildGraph reads them.
 * m_candidate counts calls to makeWrongAnswer for the current question.
 */
#include "generators/limits/MLimitsAtVerticalAsymptotesTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/common/functions/FunctionsAtPoints.h"
#include "generators/common/functions/LimitFunctions.h"
#include "generators/common/functions/LimitValues.h"
#include "generators/limits/LimitBuilding.h"
#include "generators/limits/LimitRanges.h"
#include "generators/limits/MContinuityTRGenerator.h"
#include "generators/limits/MLimitsAtKinksJumpsTRVGenerator.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <cmath>
#include <memory>

using namespace limitbuilding;

namespace {

// The display code given to trigonometric functions through setDisplayCodeEverywhere.
constexpr int kRadians = 91;

} // namespace

M_IMPLEMENT_SERIAL(MLimitsAtVerticalAsymptotesTRVGenerator, CObject, 1)

MLimitsAtVerticalAsymptotesTRVGenerator::MLimitsAtVerticalAsymptotesTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    setDefaultDirections("Evaluate each limit.");
    setDescription("Limits at Essential Discontinuities");
}

MLimitsAtVerticalAsymptotesTRVGenerator::~MLimitsAtVerticalAsymptotesTRVGenerator() = default;

// Needs a numeric m_point; a second whole point c is drawn that is nonzero, differs from the point
// and lies within 4 of it. For example, with point 3 and range 5, c can only be -1, 1, 2, 4 or 5.
// After kDrawAttempts failures it returns false and the question is redrawn.
bool MLimitsAtVerticalAsymptotesTRVGenerator::buildRational(
    const MLimitsAtVerticalAsymptotesTRVOptionsRecord& o, bool exists)
{
    const MExpression& x = variableX();
    const MExpression& a = m_point;
    double av = 0;
    if (!numberOf(a, av))
        return false;
    // The second point: near the first, so that both fit the graph window.
    const int r = rangeOfText(o.range);
    MExpression c;
    bool found = false;
    for (int tries = 0; tries < kDrawAttempts && !found; ++tries) {
        const int drawn = randomInt(-r, r);
        c = MExpression(drawn);
        found = drawn != 0 && !c.isEquivalent(a) && std::fabs(av - drawn) <= 4;
    }
    if (!found)
        return false;

    const int s = m_side;
    if (exists) {
        m_kind = kHole;
        return randomFunctionAtPoints(0, x, a, c, m_function, s, 0, m_limit);
    }
    // The kinds are tried in order, and each is reached only when every earlier draw fails, so the
    // quadratic quotient takes whatever is left.
    if (randomChance(16)) {
        m_kind = kReciprocal;
        return randomFunctionAtPoints(0, x, c, a, m_function, s, 1, m_limit);
    }
    if (randomChance(20)) {
        m_kind = kDoublePole;
        return randomFunctionAtPoints(2, x, c, a, m_function, s, 0, m_limit);
    }
    if (randomChance(25)) {
        m_kind = kSimplePole;
        return randomFunctionAtPoints(5, x, a, c, m_function, s, 0, m_limit);
    }
    if (randomChance(33)) {
        m_kind = kTwoPoles;
        return randomFunctionAtPoints(6, x, a, c, m_function, s, 0, m_limit);
    }
    if (randomChance(50)) {
        m_kind = kLinearQuotient;
        const int b = randomInt(-4, 4, true);
        // The horizontal asymptote b becomes the vertical centre of the graph window.
        m_asymptote = b;
        return randomFunctionAtPoints(7, x, a, MExpression(b), m_function, s, 0, m_limit);
    }
    m_kind = kQuadraticQuotient;
    return randomFunctionAtPoints(10, x, a, MExpression(0), m_function, s, 0, m_limit);
}

void MLimitsAtVerticalAsymptotesTRVGenerator::buildGraph(
    const MLimitsAtVerticalAsymptotesTRVOptionsRecord& o)
{
    MExpQuestion* q = currentQuestion();
    if (!q || !o.provideGraph)
        return;
    // The window is centred on the point across and on m_asymptote up and down, with half-width 8,
    // or 4 and a level of 0 for trigonometric functions; for example, point -3 with b = 2 gives x
    // from -11 to 5 and y from -6 to 10.
    const int f = truncatedValue(m_point);
    const bool trig = m_kind == kTrigonometric;
    const int half = trig ? 4 : 8;
    const int h = trig ? 0 : m_asymptote;
    m_window[0] = f - half;
    m_window[1] = f + half;
    m_window[2] = h - half;
    m_window[3] = h + half;
    auto makePlane = [&]() {
        auto plane = std::make_unique<MGeometryGraph>(
            m_window[0], m_window[1], m_window[2], m_window[3], kGraphSize, kGraphSize, CString());
        plane->setXVariable(CString("x"));
        plane->setYVariable(CString("f(x)"));
        return plane;
    };
    auto draw = [this](MGeometryGraph& graph, int curve, int marks) {
        graph.plotFunction(m_function, curve, marks, 1, 1, 1, 1, 0.01, nullptr);
    };
    auto plane = makePlane();
    // Trigonometric functions are drawn against an x axis marked in
    // multiples of pi.
    plane->buildAxesAndGrid(1, 1, 1, 1, trig ? 3 : 1, 1, 0);
    // With the function graph, the blue curve goes on the work plane; otherwise the work plane
    // stays blank and a second plane with the red curve becomes the answer shape. release hands
    // each plane to the question.
    if (o.graphOfFunction) {
        draw(*plane, kBlueCurve, kBlueMarks);
        q->setWorkShape(plane.release());
    } else {
        auto overlay = makePlane();
        draw(*overlay, kRedCurve, kRedMarks);
        q->setWorkShape(plane.release());
        q->setAnswerShape(overlay.release());
    }
    q->setAlwaysShowWorkShape(true);
    q->setShowAnswerWithWorkShape(true);
}

void MLimitsAtVerticalAsymptotesTRVGenerator::buildQuestion(bool variant)
{
    Q_UNUSED(variant);
    const MLimitsAtVerticalAsymptotesTRVOptionsRecord o = activeOptions();
    const MExpression& x = variableX();
    // The generator is reused across questions, so these are cleared; every kind except the linear
    // quotient relies on m_asymptote being 0 to centre the graph on y = 0.
    m_candidate = 0;
    m_asymptote = 0;
    for (int& bound : m_window)
        bound = 0;

    bool exists = false;
    if (o.existenceMode == MLimitsAtVerticalAsymptotesTRVOptionsRecord::kLimitsExist)
        exists = true;
    else if (o.existenceMode != MLimitsAtVerticalAsymptotesTRVOptionsRecord::kLimitsDoNotExist)
        exists = !randomChance(66);

    if (o.sideMode == MLimitsAtVerticalAsymptotesTRVOptionsRecord::kOneSided) {
        // Side -1 or 1 means a one-sided limit and 0 a two-sided one; "either" gives two-sided
        // half the time.
        m_side = randomChance(50) ? -1 : 1;
    } else if (o.sideMode == MLimitsAtVerticalAsymptotesTRVOptionsRecord::kEitherSide) {
        if (randomChance(50))
            m_side = 0;
        else
            m_side = randomChance(50) ? -1 : 1;
    } else {
        m_side = 0;
    }

    const int r = rangeOfText(o.range);
    m_point = MExpression(randomInt(-r, r, true));
    // With half points on, most draws halve the point, for example 3 to 3/2.
    if (o.halfPoints && randomChance(80))
        m_point = simplified(m_point / MExpression(2));

    const int kind = randomEnabledIndex(o.rational != 0, o.trigonometric != 0, false);
    bool built = false;
    if (kind == 1) {
        m_kind = kTrigonometric;
        built = randomLimitFunction(exists ? 1 : 2, x, m_function, m_limit, m_point, m_side);
        // The angles are in radians, in the question as in its values.
        if (built)
            m_function.setDisplayCodeEverywhere(kRadians);
    } else {
        built = buildRational(o, exists);
    }
    // restart makes the caller draw the whole question again; returning here leaves no half-built
    // content.
    if (!built) {
        restart = true;
        return;
    }
    // The double pole's infinity comes unsimplified; minus infinity would
    // show as a product with -1.
    if (m_limit.isWellFormed())
        m_limit = simplified(m_limit);

    const MExpression limit = makeLimit(x, m_point, m_function, m_side);
    MVerticalList lines;
    lines.addLine(MMathList{MMathObject(limit)});
    questionContent = MMathList(MMathObject(lines));
    answerContent = MLimitsAtKinksJumpsTRVGenerator::limitAnswer(m_limit);
    // All signature slots are cleared and then set from the limit expression and its value, so two
    // questions with the same limit and the same answer share a signature.
    for (int& s : signature)
        s = 0;
    signature[0] = int(limit.hash());
    signature[1] = int(m_limit.hash());

    buildGraph(o);
    setSpaceTrailing(activeMultipleChoice() ? kMultipleChoiceSpace : kFreeResponseSpace);
}

void MLimitsAtVerticalAsymptotesTRVGenerator::updateDirections()
{
    const MLimitsAtVerticalAsymptotesTRVOptionsRecord o = activeOptions();
    CString directions("Evaluate each limit.");
    // The sketching hint appears only when a blank graph is provided.
    if (o.provideGraph && !o.graphOfFunction)
        directions += "  You may use the provided graph to sketch the function.";
    setDefaultDirections(directions);
    setDescription("Limits at Essential Discontinuities");
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(MContinuityTRGenerator::promptFor(directions));
}

// Each call gives the next candidate: for a two-sided limit of 2, call 1 is a random integer,
// because 2 is whole, then an undefined limit, plus infinity, minus infinity, ±1/d, and random
// integers from then on; for one-sided limits, call 2 also gives a random integer.
MMathList MLimitsAtVerticalAsymptotesTRVGenerator::makeWrongAnswer()
{
    ++m_candidate;
    MExpression candidate;
    // A value that is no whole number (a hole's -1/4, a trigonometric
    // limit's root) has itself with the sign lost as the first wrong choice,
    // in place of a whole number: beside infinities and whole numbers
    // alone, the answer would be the only fraction or root.
    double value = 0;
    const bool inexact =
        m_limit.isWellFormed() && !m_limit.isInteger() && numberOf(m_limit, value) && value != 0;
    if (m_candidate == 1 && inexact) {
        candidate = simplified(-m_limit);
    } else if (m_candidate == 2 && m_side == 0) {
        candidate = simplified(undefinedLimit());
    } else if (m_candidate == 3) {
        candidate = plusInfinity();
    } else if (m_candidate == 4) {
        candidate = simplified(minusInfinity());
    } else if (m_candidate == 5) {
        // d runs from 2 to 5; for example, d = 4 gives 1/4 or -1/4.
        const int d = randomInt(2, 5);
        candidate = MExpression(1) / MExpression(d);
        if (randomChance(50))
            candidate = -candidate;
        candidate = simplified(candidate);
    } else {
        candidate = MExpression(randomInt(-10, 10));
    }
    return MLimitsAtKinksJumpsTRVGenerator::limitAnswer(candidate);
}
