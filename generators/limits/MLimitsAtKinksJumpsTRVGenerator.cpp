/*
 * Builds one limit question at a point a where f has a kink or a jump: an absolute value, a
 * greatest-integer function, a two-piece function, or an exponential in 1/(x-a). buildQuestion
 * draws the point, the kind and the side (-1 left, 1 right, 0 two-sided). The kind's builder then
 * sets m_function, m_limit and the one-sided values m_left and m_right, and a failed draw sets
 * restart. The question text, answer, signature and optional graph are all made from those fields.
 * makeWrongAnswer perturbs m_limit and counts its calls in m_candidate.
 */
#include "generators/limits/MLimitsAtKinksJumpsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/common/functions/KinkJumpPieces.h"
#include "generators/common/functions/LimitValues.h"
#include "generators/limits/LimitBuilding.h"
#include "generators/limits/LimitRanges.h"
#include "generators/limits/MContinuityTRGenerator.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <cmath>
#include <memory>

using namespace limitbuilding;

M_IMPLEMENT_SERIAL(MLimitsAtKinksJumpsTRVGenerator, CObject, 1)

MLimitsAtKinksJumpsTRVGenerator::MLimitsAtKinksJumpsTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    setDefaultDirections("Evaluate each limit.");
    setDescription("Limits at Jump Discontinuities and Kinks");
}

MLimitsAtKinksJumpsTRVGenerator::~MLimitsAtKinksJumpsTRVGenerator() = default;

MMathList MLimitsAtKinksJumpsTRVGenerator::limitAnswer(const MExpression& v)
{
    // Any limit value that is not well formed is answered with the does-not-exist text.
    if (v.isWellFormed())
        return MMathList(MMathObject(v));
    return MMathList(MMathObject(doesNotExist()));
}

bool MLimitsAtKinksJumpsTRVGenerator::buildAbsoluteValue(
    const MLimitsAtKinksJumpsTRVOptionsRecord& o)
{
    const MExpression& x = variableX();
    const MExpression& a = m_point;
    // A kink is used for kKinks, or half the time for kJumpsOrKinks; otherwise this builds a jump.
    const bool kink =
        o.m_nJumpOrKink == MLimitsAtKinksJumpsTRVOptionsRecord::kKinks ||
        (o.m_nJumpOrKink == MLimitsAtKinksJumpsTRVOptionsRecord::kJumpsOrKinks && randomChance(50));
    if (kink) {
        // First kink form: c x + |k x - k a|, which equals c a at a from both sides. With a 5, c 2
        // gives 10 and is redrawn, while c 1 gives 5 and is kept. If no draw passes, this returns
        // false.
        if (randomChance(50)) {
            for (int tries = 0; tries < kDrawAttempts; ++tries) {
                const int c = randomInt(1, 2);
                const int k = randomInt(1, 3);
                m_function = simplified(MExpression(c) * x +
                                        makeAbs(MExpression(k) * x + (-a) * MExpression(k)));
                m_limit = simplified(MExpression(c) * a);
                double v = 0;
                if (numberOf(m_limit, v) && std::fabs(v) <= 7) {
                    m_left = m_right = m_limit;
                    return true;
                }
            }
            return false;
        }
        // Second kink form: ±|x - a| + c, worth c at a from both sides, with c drawn from -n to n.
        const int n = rangeOfText(o.m_strRange);
        const int c = randomInt(-n, n);
        const MExpression shifted = makeAbs(x - a);
        m_function = simplified(randomChance(50) ? shifted + MExpression(c)
                                                 : -shifted + MExpression(c));
        m_limit = m_left = m_right = MExpression(c);
        return true;
    }
    // Jump form: v is the sign of x - a on the asked side, or undefinedLimit when the limit is
    // two-sided.
    MExpression v = m_side == 1 ? MExpression(1)
                    : m_side == -1 ? MExpression(-1)
                                   : undefinedLimit();
    MExpression p;
    if (randomChance(50)) {
        p = simplified(x - a);
    } else {
        p = simplified(-x + a);
        // With p = a - x the sign of p flips on each side, so v flips too.
        v = -v;
    }
    // Away from a, p/|p| and |p|/p both equal the sign of p. For example, p = x - 2 approached
    // from the left with k 3 gives a limit of -3.
    MExpression q = randomChance(50) ? p / makeAbs(p) : makeAbs(p) / p;
    const int k = randomInt(1, 5);
    m_function = simplified(q * MExpression(k));
    m_limit = simplified(v * MExpression(k));
    m_left = m_right = MExpression(0);
    return true;
}

bool MLimitsAtKinksJumpsTRVGenerator::buildGreatestInteger()
{
    const MExpression& x = variableX();
    for (int tries = 0; tries < kDrawAttempts; ++tries) {
        // Each side is read 1/8 off q0(a). g takes the sign of the slope, so m_left is always the
        // value just left of a. For example, m 2, k 1, a 1 gives q0(1) = 3, m_left = floor(2.875)
        // = 2 and m_right = floor(3.125) = 3.
        MExpression g = MExpression(1) / MExpression(8);
        const int kDrawn = randomInt(-2, 2, true);
        MExpression k(kDrawn);
        if (randomChance(50))
            k = MExpression(1) / k;
        int mDrawn = randomInt(1, 2);
        if (randomChance(50)) {
            mDrawn = -mDrawn;
            g = -g;
        }
        MExpression m(mDrawn);
        if (randomChance(50))
            m = MExpression(1) / m;
        MExpression q0 = simplified(m * x + k, 603);
        q0.sortTermsByDegree();
        m_left = simplified(makeGreatestInteger((q0 - g).substituted(m_point)));
        m_right = simplified(makeGreatestInteger((q0 + g).substituted(m_point)));
        m_function = makeGreatestInteger(q0);
        double l = 0;
        double r = 0;
        if (!numberOf(m_left, l) || !numberOf(m_right, r))
            continue;
        // A draw is kept only when the two sides differ, which needs q0(a) within 1/8 of an
        // integer, and both sides are at most 7 in size.
        if (m_left.isEquivalent(m_right) || l == r || std::fabs(l) > 7 || std::fabs(r) > 7)
            continue;
        m_limit = m_side == -1 ? m_left : m_side == 1 ? m_right : undefinedLimit();
        m_limit = simplified(m_limit);
        return true;
    }
    return false;
}

bool MLimitsAtKinksJumpsTRVGenerator::buildPiecewise(const MLimitsAtKinksJumpsTRVOptionsRecord& o)
{
    const MExpression& x = variableX();
    const int n = rangeOfText(o.m_strRange);
    // Mixed mode picks a kink three times in four here, against one in two for absolute values.
    const bool kink =
        o.m_nJumpOrKink == MLimitsAtKinksJumpsTRVOptionsRecord::kKinks ||
        (o.m_nJumpOrKink == MLimitsAtKinksJumpsTRVOptionsRecord::kJumpsOrKinks && randomChance(75));
    for (int tries = 0; tries < kDrawAttempts; ++tries) {
        const int a0 = randomInt(-n, n);
        MExpression breakPoint(a0);
        MExpression pivot(a0);
        bool halved = false;
        // With half values, the break point and the pivot both become a0/2, e.g. 3 becomes 3/2.
        if (o.m_bHalfValues && randomChance(50)) {
            breakPoint = simplified(breakPoint / MExpression(2));
            pivot = breakPoint;
            halved = true;
        }
        // For a jump, the break point moves to b = a0 + step, redrawn until |b| is at most n. For
        // example, n 4, a0 3 and step 2 gives 5, which is redrawn. The pivot stays at a0.
        if (!kink) {
            int b = a0;
            bool found = false;
            for (int draw = 0; draw < kDrawAttempts && !found; ++draw) {
                const int step = randomInt(-3, 3, true);
                b = a0 + step;
                found = std::abs(b) <= n;
            }
            if (!found)
                continue;
            breakPoint = MExpression(b);
            if (halved)
                breakPoint = simplified(breakPoint / MExpression(2));
        }
        MPiecewiseFunction pieces;
        bool meet = false;
        // The pieces are kept only when their meet flag equals the kink request.
        if (!randomTwoPieceFunction(x, breakPoint, pivot, pieces, 0, meet) || meet != kink)
            continue;
        m_pieces = pieces;
        // The drawn break point replaces the point chosen in buildQuestion. m_function is only the
        // symbol f(x); the pieces carry the formula.
        m_point = breakPoint;
        m_function = makeEvaluation(MExpression("f"), x);
        m_limit = simplified(m_pieces.limit(m_point, x, m_side));
        m_left = m_pieces.limit(m_point, x, -1);
        m_right = m_pieces.limit(m_point, x, 1);
        return true;
    }
    return false;
}

void MLimitsAtKinksJumpsTRVGenerator::buildExponential()
{
    const MExpression& x = variableX();
    // e^(1/(x-a)) grows without bound from the right and tends to 0 from the left. So q tends to k
    // + j on the right and to j on the left; with k -2 and j 1, that is -1 and 1.
    const MExpression l = simplified(x - m_point, 603);
    const int k = randomInt(-3, 3, true);
    const int j = randomInt(-2, 2);
    const MExpression e("e");
    const MExpression power = e ^ (MExpression(1) / l);
    MExpression q;
    if (k == 1)
        q = power / (power + MExpression(1));
    else if (k == -1)
        q = -power / (power + MExpression(1));
    else
        q = MExpression(k) * power / (power + MExpression(1));
    if (j != 0)
        q = q + MExpression(j);
    m_function = q;
    m_right = simplified(MExpression(k + j));
    m_left = MExpression(j);
    m_limit = m_side == 1 ? m_right : m_side == -1 ? m_left : undefinedLimit();
    m_limit = simplified(m_limit);
}

void MLimitsAtKinksJumpsTRVGenerator::buildGraph(const MLimitsAtKinksJumpsTRVOptionsRecord& o)
{
    MExpQuestion* q = currentQuestion();
    if (!q || !o.m_bBlankGraph)
        return;
    // The window runs 8 units either side of (a, mean of the side values); a 3 with sides 2 and 4
    // gives x and y both from -5 to 11.
    const int ia = truncatedValue(m_point);
    double l = 0;
    double r = 0;
    // A side without a value centres the window on 0.
    const int yc = numberOf(m_left, l) && numberOf(m_right, r)
                       ? truncatedValue(MExpression((l + r) * 0.5))
                       : 0;
    auto makePlane = [&]() {
        auto plane = std::make_unique<MGeometryGraph>(ia - 8, ia + 8, yc - 8, yc + 8, kGraphSize,
                                                      kGraphSize, CString());
        plane->setXVariable(CString("x"));
        plane->setYVariable(CString("f(x)"));
        return plane;
    };
    // The piecewise kind is drawn from its pieces because m_function is only f(x).
    auto draw = [this](MGeometryGraph& graph, int curve, int marks) {
        if (m_kind == kPiecewise)
            m_pieces.drawOnGraph(graph, curve);
        else
            graph.plotFunction(m_function, curve, marks, 1, 1, 1, 1, 0.01, nullptr);
    };
    auto plane = makePlane();
    plane->buildAxesAndGrid(1, 1, 1, 1, 1, 1, 0);
    // With the function graph, the curve goes on the work plane in blue. Otherwise the work plane
    // stays blank and the red curve appears only on a separate answer plane. Each release hands
    // its plane to the question.
    if (o.m_bFunctionGraph) {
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

void MLimitsAtKinksJumpsTRVGenerator::buildQuestion(bool variant)
{
    Q_UNUSED(variant);
    const MLimitsAtKinksJumpsTRVOptionsRecord o = activeOptions();
    const MExpression& x = variableX();
    // Resets the wrong-answer counter for this question. Clearing the pieces makes the fingerprint
    // in the signature that of empty pieces for every other kind.
    m_candidate = 0;
    m_pieces.clear();
    m_point = MExpression(randomRangeValue(o.m_strRange));
    // The piecewise flag fills two of the five slots, and slot 3, the second one, is mapped to
    // kPiecewise.
    m_kind = randomEnabledIndex(o.m_bAbsoluteValue, o.m_bGreatestInteger, o.m_bPiecewise,
                                o.m_bPiecewise, o.m_bExponential);
    if (m_kind == 3)
        m_kind = kPiecewise;
    if (o.m_bHalfValues && randomChance(50))
        m_point = simplified(m_point / MExpression(2));
    // kOneSided picks left or right equally; kEitherSide is two-sided half the time and otherwise
    // picks a side; any other setting is two-sided.
    switch (o.m_nLimitSides) {
    case MLimitsAtKinksJumpsTRVOptionsRecord::kOneSided:
        m_side = randomChance(50) ? -1 : 1;
        break;
    case MLimitsAtKinksJumpsTRVOptionsRecord::kEitherSide:
        m_side = randomChance(50) ? 0 : (randomChance(50) ? -1 : 1);
        break;
    default:
        m_side = 0;
        break;
    }
    bool built = true;
    switch (m_kind) {
    case kAbsoluteValue:
        built = buildAbsoluteValue(o);
        break;
    case kGreatestInteger:
        built = buildGreatestInteger();
        break;
    case kPiecewise:
        built = buildPiecewise(o);
        break;
    default:
        buildExponential();
        break;
    }
    // A failed builder sets restart and returns before any content or signature is written.
    if (!built) {
        restart = true;
        return;
    }

    const MExpression limit = makeLimit(x, m_point, m_function, m_side);
    MMathList line{MMathObject(limit)};
    if (m_kind == kPiecewise) {
        line.add(MMathObject(", "));
        line.add(MMathObject(makeEvaluation(MExpression("f"), x)));
        line.add(MMathObject(" = "));
        line.append(m_pieces.toMathList());
    }
    MVerticalList lines;
    lines.addLine(line);
    questionContent = MMathList(MMathObject(lines));
    answerContent = limitAnswer(m_limit);
    // Every signature entry is zeroed, then three are set: the piece fingerprint, the hash of the
    // limit expression and the hash of its value.
    for (int& s : signature)
        s = 0;
    signature[0] = m_pieces.fingerprint();
    signature[1] = int(limit.hash());
    signature[2] = int(m_limit.hash());

    buildGraph(o);
    setSpaceTrailing(activeMultipleChoice() ? kMultipleChoiceSpace : kFreeResponseSpace);
}

void MLimitsAtKinksJumpsTRVGenerator::updateDirections()
{
    const MLimitsAtKinksJumpsTRVOptionsRecord o = activeOptions();
    CString directions("Evaluate each limit.");
    // The sketching sentence is added only when a blank graph is given without the function drawn
    // on it.
    if (o.m_bBlankGraph && !o.m_bFunctionGraph)
        directions += "  You may use the provided graph to sketch the function.";
    setDefaultDirections(directions);
    setDescription("Limits at Jump Discontinuities and Kinks");
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(MContinuityTRGenerator::promptFor(directions));
}

MMathList MLimitsAtKinksJumpsTRVGenerator::makeWrongAnswer()
{
    // The counter grows with each call, so for a two-sided limit the second wrong answer is
    // does-not-exist.
    ++m_candidate;
    // With no usable limit value, a random whole number from -10 to 10 is offered instead.
    if (!m_limit.isLegal() || !m_limit.isWellFormed())
        return limitAnswer(MExpression(randomInt(-10, 10)));
    if (m_side == 0 && m_candidate == 2)
        return limitAnswer(simplified(undefinedLimit()));
    // m_limit is perturbed up to kDrawAttempts times until the result is well formed, then falls
    // back to a random whole number.
    for (int tries = 0; tries < kDrawAttempts; ++tries) {
        MExpression w = m_limit;
        w.perturbByPercent(50, 10, 100, false);
        w.simplifyWith(600);
        if (w.isWellFormed())
            return limitAnswer(w);
    }
    return limitAnswer(MExpression(randomInt(-10, 10)));
}
