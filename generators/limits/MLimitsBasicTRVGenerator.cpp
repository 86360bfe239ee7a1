/*
 * Draws limit-by-substitution questions. buildQuestion picks a function kind among the enabled
 * options and calls drawFunction until the limit is a finite number of size at most 7. It then
 * writes the limit as the question and its value as the answer. drawFunction sets m_approach,
 * m_function and m_limit, which buildGraph and makeWrongAnswer then read, so both must run after a
 * successful draw. When every draw fails, the question is marked for a restart.
 */
#include "generators/limits/MLimitsBasicTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/common/functions/FunctionsAtPoints.h"
#include "generators/common/functions/LimitFunctions.h"
#include "generators/common/functions/LimitValues.h"
#include "generators/common/functions/RandomPolynomials.h"
#include "generators/common/functions/RandomTerms.h"
#include "generators/common/functions/SmoothFunctions.h"
#include "generators/limits/LimitBuilding.h"
#include "generators/limits/LimitRanges.h"
#include "generators/limits/MContinuityTRGenerator.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <cmath>
#include <memory>

using namespace limitbuilding;

namespace {

// Largest absolute value a drawn limit may have. A limit of 9 or -8 makes buildQuestion draw
// again, while 7 or -7 is kept.
constexpr double kLargestLimit = 7;

} // namespace

M_IMPLEMENT_SERIAL(MLimitsBasicTRVGenerator, CObject, 1)

MLimitsBasicTRVGenerator::MLimitsBasicTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    setDefaultDirections(directionsFor(record));
    setDescription("Limits by Direct Evaluation");
}

MLimitsBasicTRVGenerator::~MLimitsBasicTRVGenerator() = default;

bool MLimitsBasicTRVGenerator::drawFunction(const MLimitsBasicTRVOptionsRecord& o)
{
    const MExpression& x = variableX();
    // The approach is a whole number from the range option. With half values on, it is halved four
    // times in five: 5 becomes 5/2, and 4 simplifies to 2.
    const int drawn = randomRangeValue(o.m_strRange);
    m_approach = MExpression(drawn);
    if (o.m_bHalfValues && randomChance(80))
        m_approach = simplified(m_approach / MExpression(2));
    // Reset on every draw, so a failed or non-polynomial draw leaves no degree from an earlier
    // draw for buildGraph's cubic check.
    m_function = MExpression(0);
    m_degree = 0;
    switch (m_kind) {
    case kConstant:
        if (!randomTerm(6, 1, 0, 0, -5, 5, x, &m_function))
            return false;
        // The limit of the drawn term is the term itself, so no substitution is needed.
        m_limit = m_function;
        return true;
    case kLinear:
        if (!randomLinearPolynomial(x, 1, -2, 2, -5, 5, m_function, 0))
            return false;
        break;
    case kPolynomial:
        m_degree = randomInt(2, 3);
        if (!randomSmoothFunction(m_degree, x, m_function, 0, 0, 0))
            return false;
        break;
    case kCubeRoot: {
        MExpression g;
        if (!randomLinearPolynomial(x, 1, -2, 2, -5, 5, g, 1))
            return false;
        if (!randomWrapFunction(5, 3, 3, g, MExpression(2)))
            return false;
        // Half the time the whole function is negated, which keeps it continuous at the approach
        // value.
        m_function = randomChance(50) ? -g : g;
        break;
    }
    case kSquareRoot: {
        MExpression g;
        const bool falling = randomChance(50);
        const bool made = falling ? randomLinearPolynomial(x, 1, -2, -1, 0, 5, g, 1)
                                  : randomLinearPolynomial(x, 1, 1, 2, 0, 5, g, 1);
        if (!made)
            return false;
        // The same size, on the side where g stays non-negative.
        double a = 0;
        // For example, with a falling g an approach of 3 becomes -3, while 0 or a negative
        // approach stays; with a rising g, -3 becomes 3.
        if (constantValue(m_approach, a) && (falling ? a > 0 : a < 0))
            m_approach = simplified(-m_approach);
        if (!randomWrapFunction(5, 2, 2, g, MExpression(2)))
            return false;
        m_function = randomChance(50) ? -g : g;
        break;
    }
    case kRational: {
        bool wellFormed = false;
        // Each try picks p a few units from the approach and builds the function from it. A try
        // whose function can't be made, or whose value at the approach isn't well formed, is
        // thrown away; after kDrawAttempts tries the draw gives up.
        for (int tries = 0; tries < kDrawAttempts && !wellFormed; ++tries) {
            const int shift = randomInt(-3, 3, true);
            const MExpression p = simplified(m_approach + MExpression(shift));
            MExpression q;
            // The chained chances give q = p + 2 a quarter of the time, and p - 2, p + 3 or p - 3
            // about a quarter each; this q is used by the type-9 branch.
            if (randomChance(25))
                q = p + MExpression(2);
            else if (randomChance(33))
                q = p - MExpression(2);
            else if (randomChance(50))
                q = p + MExpression(3);
            else
                q = p - MExpression(3);
            q = simplified(q);
            bool made = false;
            // Four times in five, q is replaced by p plus an offset from -3 to 3 and one of the
            // types 0 to 4 is drawn. Otherwise type 9, or type 7 with a whole number k in place of
            // q, each get a tenth of the draws.
            if (randomChance(80)) {
                const int offset = randomInt(-3, 3, true);
                q = simplified(p + MExpression(offset));
                const int type = randomInt(0, 4);
                made = randomFunctionAtPoints(type, x, p, q, m_function);
            } else if (randomChance(50)) {
                made = randomFunctionAtPoints(9, x, p, q, m_function);
            } else {
                int k = randomInt(-3, 3, true);
                // k is never 0 when passed, so a draw of 0 becomes 1.
                if (k == 0)
                    k = 1;
                made = randomFunctionAtPoints(7, x, p, MExpression(k), m_function);
            }
            if (!made)
                continue;
            // The limit is the value by substitution, and the try counts only if that value is
            // well formed.
            m_limit = simplified(m_function.substituted(m_approach));
            wellFormed = m_limit.isWellFormed();
        }
        return wellFormed;
    }
    default: {
        MExpression f;
        MExpression limit;
        MExpression point;
        // The trig kind takes its function, limit and point all from randomLimitFunction, so the
        // approach drawn above is replaced. A limit that isn't legal fails the draw.
        if (!randomLimitFunction(0, x, f, limit, point, 0) || !limit.isLegal())
            return false;
        // The point is a special angle in radians; the function is shown
        // and worked out in radians too.
        f.setDisplayCodeEverywhere(91);
        m_function = f;
        m_limit = limit;
        m_approach = point;
        return true;
    }
    }
    // Linear, polynomial and both radical kinds reach here: the limit is the simplified value of f
    // at the approach.
    m_limit = simplified(m_function.substituted(m_approach));
    return m_limit.isWellFormed();
}

void MLimitsBasicTRVGenerator::buildGraph(const MLimitsBasicTRVOptionsRecord& o)
{
    MExpQuestion* q = currentQuestion();
    if (!q || !o.m_bBlankGraph)
        return;
    // The window spans 8 units on each side of truncatedValue of the approach and of the limit.
    // For example, an approach of 3 with a limit of -2 gives x from -5 to 11 and y from -10 to 6.
    const int ia = truncatedValue(m_approach);
    const int il = truncatedValue(m_limit);
    int xMin = ia - 8;
    int xMax = ia + 8;
    int yMin = il - 8;
    int yMax = il + 8;
    int xUnits = 1;
    // Trig graphs use a narrower x window, a fixed y window from -4 to 4, and an x unit setting of
    // 3. Cubics keep the x window but use a fixed y window from -8 to 8.
    if (m_kind == kTrig) {
        xMin = ia - 4;
        xMax = ia + 4;
        yMin = -4;
        yMax = 4;
        xUnits = 3;
    } else if (m_kind == kPolynomial && m_degree == 3) {
        yMin = -8;
        yMax = 8;
    }
    auto makePlane = [&]() {
        auto plane =
            std::make_unique<MGeometryGraph>(xMin, xMax, yMin, yMax, kGraphSize, kGraphSize, CString());
        plane->setXVariable(CString("x"));
        plane->setYVariable(CString("f(x)"));
        return plane;
    };
    auto plane = makePlane();
    plane->buildAxesAndGrid(1, 1, 1, 1, xUnits, 1, 0);
    // With the function graph on, the curve is drawn on the work shape itself. Otherwise the
    // student gets the blank plane, and the curve goes, in red, on a second plane set as the
    // answer shape. release hands each plane to the question.
    if (o.m_bFunctionGraph) {
        plane->plotFunction(m_function, kBlueCurve, kBlueMarks, 1, 1, 1, 1, 0.01, nullptr);
        q->setWorkShape(plane.release());
    } else {
        auto overlay = makePlane();
        overlay->plotFunction(m_function, kRedCurve, kRedMarks, 1, 1, 1, 1, 0.01, nullptr);
        q->setWorkShape(plane.release());
        q->setAnswerShape(overlay.release());
    }
    q->setAlwaysShowWorkShape(true);
    q->setShowAnswerWithWorkShape(true);
}

void MLimitsBasicTRVGenerator::buildQuestion(bool variant)
{
    Q_UNUSED(variant);
    const MLimitsBasicTRVOptionsRecord o = activeOptions();
    // The index counts only the six option flags in order, so it equals one of kConstant to kTrig.
    // Radical draws are then split evenly between cube roots and square roots.
    m_kind = randomEnabledIndex(o.m_bConstant, o.m_bLinear, o.m_bPolynomial, o.m_bRadical,
                                o.m_bRational, o.m_bTrig);
    if (m_kind == kCubeRoot && randomChance(50))
        m_kind = kSquareRoot;
    bool found = false;
    // A draw counts only when the limit has a numeric value that is finite and at most
    // kLargestLimit in size.
    for (int tries = 0; tries < kDrawAttempts && !found; ++tries) {
        double value = 0;
        found = drawFunction(o) && constantValue(m_limit, value) && std::isfinite(value) &&
                std::fabs(value) <= kLargestLimit;
    }
    if (!found) {
        // Leaves the question unbuilt and asks the caller to start it again.
        restart = true;
        return;
    }

    const MExpression limit = makeLimit(variableX(), m_approach, m_function, 0);
    MVerticalList lines;
    lines.addLine(MMathList(MMathObject(limit)));
    questionContent = MMathList(MMathObject(lines));
    answerContent = MMathList(MMathObject(m_limit));
    // All signature slots are cleared, then the first two hold hashes of the written limit and of
    // its value.
    for (int& s : signature)
        s = 0;
    signature[0] = int(limit.hash());
    signature[1] = int(m_limit.hash());

    // The graph and the spacing come last because buildGraph reads the final approach, limit and
    // function.
    buildGraph(o);
    setSpaceTrailing(activeMultipleChoice() ? kMultipleChoiceSpace : kFreeResponseSpace);
}

CString MLimitsBasicTRVGenerator::directionsFor(const MLimitsBasicTRVOptionsRecord& o)
{
    CString text("Evaluate each limit.");
    // The sketch sentence fits only when the graph is blank; a shown function graph, or no graph
    // at all, leaves the plain sentence.
    if (o.m_bBlankGraph && !o.m_bFunctionGraph)
        text += "  You may use the provided graph to sketch the function.";
    return text;
}

void MLimitsBasicTRVGenerator::updateDirections()
{
    const CString directions = directionsFor(activeOptions());
    setDefaultDirections(directions);
    setDescription("Limits by Direct Evaluation");
    // The prompt of a question already built is refreshed too, so changed graph options show in
    // its directions.
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(MContinuityTRGenerator::promptFor(directions));
}

MMathList MLimitsBasicTRVGenerator::makeWrongAnswer()
{
    MExpression w;
    if (m_kind == kTrig) {
        // The chain gives sqrt(2), sqrt(3), 1, 2 and 0 about a fifth of the time each. The value
        // is then halved about a third of the time, doubled about a third of the time and negated
        // half the time; for example, sqrt(3) halved and negated gives -sqrt(3)/2.
        if (randomChance(20))
            w = MExpression("sqrt(2)");
        else if (randomChance(25))
            w = MExpression("sqrt(3)");
        else if (randomChance(33))
            w = MExpression(1);
        else if (randomChance(50))
            w = MExpression(2);
        else
            w = MExpression(0);
        if (randomChance(33))
            w = w / MExpression(2);
        else if (randomChance(50))
            w = w * MExpression(2);
        if (randomChance(50))
            w = -w;
        w.simplifyWith(600);
        return MMathList(MMathObject(w));
    }
    // Other kinds perturb the true limit half the time and return the first well-formed result.
    // Otherwise, or when every try fails, a whole number drawn between -7 and 7 is used.
    if (randomChance(50)) {
        for (int tries = 0; tries < kDrawAttempts; ++tries) {
            MExpression changed = m_limit;
            changed.perturbByPercent(50, 10, 100, false);
            changed.simplifyWith(600);
            if (changed.isWellFormed())
                return MMathList(MMathObject(changed));
        }
    }
    return MMathList(MMathObject(MExpression(randomInt(-7, 7))));
}
