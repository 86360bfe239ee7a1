/*
 * Builds questions that ask for a two-sided limit at a point where the function has a removable
 * discontinuity. buildQuestion reads the active options, draws one enabled family and resets the
 * per-question state. buildFamily then calls that family's builder, which fills m_point, m_body
 * and m_limit (and m_pieces for the piecewise family) and may replace m_kind with a finer code.
 * When a builder fails, restart is set and nothing else happens; otherwise the question, answer,
 * signature, optional graph and trailing space are written. buildGraph and makeWrongAnswer read
 * what the last build left.
 */
#include "generators/limits/MLimitsAtHolesTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/common/functions/FunctionsAtPoints.h"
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

// True only when e reduces to a number of absolute value at most 7; anything numberOf cannot turn
// into a number gives false, so a retry loop built on this also rejects non-numeric limits.
bool withinSeven(const MExpression& e)
{
    double v = 0;
    return numberOf(e, v) && std::fabs(v) <= 7;
}

} // namespace

M_IMPLEMENT_SERIAL(MLimitsAtHolesTRVGenerator, CObject, 1)

MLimitsAtHolesTRVGenerator::MLimitsAtHolesTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    setDefaultDirections("Evaluate each limit.");
    setDescription("Limits at Removable Discontinuities");
}

MLimitsAtHolesTRVGenerator::~MLimitsAtHolesTRVGenerator() = default;

int MLimitsAtHolesTRVGenerator::randomNonZeroInRange() const
{
    const int r = rangeOfText(activeOptions().range);
    return randomInt(-r, r, true);
}

int MLimitsAtHolesTRVGenerator::randomPositiveInRange() const
{
    return randomInt(1, rangeOfText(activeOptions().range));
}

// With half points on, four draws in five return a/2 simplified, so 3 becomes 3/2 and 4 becomes 2;
// with halfPoints 0 the value always comes back unchanged.
MExpression MLimitsAtHolesTRVGenerator::halvedMaybe(const MExpression& a,
                                                    const MLimitsAtHolesTRVOptionsRecord& o) const
{
    if (o.halfPoints && randomChance(80))
        return simplified(a / number(2));
    return a;
}

// Unlike the other families, the point may be 0, since it is drawn from the full -R..R range. The
// limit is taken from the pieces themselves, and the result is whether it came out well-formed.
bool MLimitsAtHolesTRVGenerator::buildPiecewise(const MLimitsAtHolesTRVOptionsRecord& o)
{
    const MExpression& x = variableX();
    const int r = rangeOfText(o.range);
    m_point = halvedMaybe(number(randomInt(-r, r)), o);
    MPiecewiseFunction pieces;
    if (!randomPiecewiseAtPoint(x, m_point, pieces, false))
        return false;
    // Copied only after a successful draw, so a failed draw leaves the pieces that buildQuestion
    // cleared.
    m_pieces = pieces;
    // The body is only f(x); for this family buildQuestion appends the definition of f from
    // m_pieces.
    m_body = makeEvaluation(MExpression("f"), x);
    m_limit = simplified(m_pieces.limit(m_point, x, 0));
    return m_limit.isWellFormed();
}

// Half the time the function comes from a nonzero point and a second value b. Otherwise up to
// kDrawAttempts form-3 functions are tried until the simplified limit is at most 7 in size. m_kind
// stays 1 in both branches.
bool MLimitsAtHolesTRVGenerator::buildRational(const MLimitsAtHolesTRVOptionsRecord& o)
{
    const MExpression& x = variableX();
    if (randomChance(50)) {
        m_point = halvedMaybe(number(randomNonZeroInRange()), o);
        double a = 0;
        numberOf(m_point, a);
        MExpression b;
        bool found = false;
        for (int tries = 0; tries < kDrawAttempts && !found; ++tries) {
            b = number(randomNonZeroInRange());
            double bv = 0;
            // b must differ from the point as an expression and in value, and lie within 4 of it:
            // with the point 3/2, b = 5 is 3.5 away and accepted, while b = -3 is 4.5 away and
            // drawn again.
            found = numberOf(b, bv) && !b.isEquivalent(m_point) && std::fabs(a - bv) > 1e-9 &&
                    std::fabs(a - bv) <= 4;
        }
        // If no b passed, the && stops before the toolkit call and the builder fails.
        return found && randomFunctionAtPoints(0, x, m_point, b, m_body, 0, 0, m_limit);
    }
    for (int tries = 0; tries < kDrawAttempts; ++tries) {
        m_point = halvedMaybe(number(randomNonZeroInRange()), o);
        if (!randomFunctionAtPoints(3, x, m_point, number(0), m_body, 0, 0, m_limit))
            continue;
        m_limit = simplified(m_limit);
        if (withinSeven(m_limit))
            return true;
    }
    return false;
}

bool MLimitsAtHolesTRVGenerator::buildRadicals(const MLimitsAtHolesTRVOptionsRecord& o)
{
    const MExpression& x = variableX();
    const MExpression a = halvedMaybe(number(randomPositiveInRange()), o);
    if (randomChance(50)) {
        m_kind = 2;
        m_point = a;
        for (int tries = 0; tries < kDrawAttempts; ++tries) {
            const int k = randomInt(1, 4);
            // c makes x + c equal k squared at x = a, so the root minus k vanishes there: a = 3
            // and k = 2 give c = 1 and the body (sqrt(x + 1) - 2)/(x - 3) or its reciprocal.
            const MExpression c = simplified(number(k * k) - a);
            const MExpression root = c.isEquivalent(number(0)) ? makeSquareRoot(x)
                                                               : makeSquareRoot(x + c);
            const MExpression o2 = root - number(k);
            const MExpression q = x - a;
            // The derivative of sqrt(x + c) at a is 1/(2k), so the root form tends to 1/(2k) and
            // the reciprocal form to 2k: 1/4 or 4 for k = 2. Only the reciprocal with k = 4 fails
            // the size test (8 > 7) and is redrawn.
            m_limit = number(2 * k);
            if (randomChance(50)) {
                m_limit = number(1) / m_limit;
                m_body = o2 / q;
            } else {
                m_body = q / o2;
            }
            m_limit = simplified(m_limit);
            if (withinSeven(m_limit))
                return true;
        }
        return false;
    }
    // The point is n squared, so sqrt(x) - n vanishes there: n = 2 gives the point 4 and the body
    // (x - 4)/(sqrt(x) - 2), whose limit is |2| + 2 = 4, or its reciprocal with limit 1/4.
    m_kind = 12;
    const MExpression n = a;
    m_point = simplified(n * n);
    const MExpression q = m_point.isEquivalent(number(0)) ? x : x - m_point;
    MExpression root = n.isEquivalent(number(0)) ? makeSquareRoot(x) : makeSquareRoot(x) - n;
    root.simplifyWith(660);
    // The reciprocal form is offered only for a positive n, where |n| + n is 2n and not 0.
    if (n.isPositiveNumber() && randomChance(50)) {
        m_body = root / q;
        m_limit = number(1) / (makeAbs(n) + n);
    } else {
        m_body = q / root;
        m_limit = makeAbs(n) + n;
    }
    m_limit = simplified(m_limit);
    return m_limit.isWellFormed();
}

// q = 1/(a + x) - 1/a is 0 at x = 0, so q/x and x/q have a hole there; the third form is x/q at
// -a, where q is unbounded and the limit is 0. Each try resets m_kind and m_variant, since a
// rejected try may have set 13 or 1.
bool MLimitsAtHolesTRVGenerator::buildComplexFraction()
{
    const MExpression& x = variableX();
    for (int tries = 0; tries < kDrawAttempts; ++tries) {
        m_kind = 3;
        m_variant = 0;
        const MExpression a = number(randomNonZeroInRange());
        const MExpression j = simplified(number(-1) / a);
        const MExpression q = number(1) / (a + x) + j;
        const MExpression o = x;
        if (randomChance(50)) {
            m_point = number(0);
            // q/x tends to the derivative of 1/(a + x) at 0, -1/a squared, and x/q tends to -a
            // squared: -1/4 and -4 for a = 2. With |a| of 3 or more the second exceeds 7 and the
            // loop tries again.
            m_limit = number(-1) / (a * a);
            if (randomChance(50)) {
                m_body = q / o;
                m_kind = 13;
            } else {
                m_limit = number(1) / m_limit;
                m_body = o / q;
                m_variant = 1;
            }
        } else {
            m_point = -a;
            m_limit = number(0);
            m_body = o / q;
            m_variant = 1;
        }
        m_point = simplified(m_point);
        m_limit = simplified(m_limit);
        if (withinSeven(m_limit))
            return true;
    }
    return false;
}

// The point is 0. Sub-form 0 writes sin x in one of three equal forms, so its quotient by x tends
// to 1; sub-form 1 writes 1 - cos x in three forms, tending to 0. Chances of 33% and then 50% of
// the rest give each form about a third.
void MLimitsAtHolesTRVGenerator::buildTrig()
{
    const MExpression& x = variableX();
    const MExpression pi("pi");
    m_point = number(0);
    m_subForm = randomInt(0, 1);
    MExpression numerator;
    if (m_subForm == 0) {
        m_limit = number(1);
        if (randomChance(33))
            numerator = makeSin(x);
        else if (randomChance(50))
            numerator = makeCos(number(3) * pi / number(2) + x);
        else
            numerator = makeCos(pi / number(2) - x);
    } else {
        m_limit = number(0);
        if (randomChance(33))
            numerator = number(1) - makeCos(x);
        else if (randomChance(50))
            numerator = number(1) - makeSin(pi / number(2) + x);
        else
            numerator = number(1) - makeSin(pi / number(2) - x);
    }
    m_body = numerator / x;
}

// The six sub-forms have limits p/q, 0, p/q, p/q, p squared/q and p/q. Drawing q from 2..5 when p
// is 1 rules out p = q = 1. Since p/q is at most 5, only sub-form 4 needs a size check.
bool MLimitsAtHolesTRVGenerator::buildTrigScaled()
{
    const MExpression& x = variableX();
    m_point = number(0);
    m_subForm = randomInt(0, 5);
    int p = randomInt(1, 5);
    int q = p == 1 ? randomInt(2, 5) : randomInt(1, 5);
    const auto px = [&] { return number(p) * x; };
    const auto qx = [&] { return number(q) * x; };
    MExpression numerator;
    MExpression denominator;
    switch (m_subForm) {
    case 0:
        numerator = makeSin(px());
        denominator = qx();
        m_limit = number(p) / number(q);
        break;
    case 1:
        numerator = number(1) - makeCos(px());
        denominator = qx();
        m_limit = number(0);
        break;
    case 2: {
        // q is redrawn until it differs from p; the builder fails if kDrawAttempts draws never
        // manage it.
        bool found = q != p;
        for (int tries = 0; tries < kDrawAttempts && !found; ++tries) {
            q = randomInt(1, 5);
            found = q != p;
        }
        if (!found)
            return false;
        numerator = makeSin(px());
        denominator = makeSin(qx());
        m_limit = number(p) / number(q);
        break;
    }
    case 3:
        numerator = makeTan(px());
        denominator = qx();
        m_limit = number(p) / number(q);
        // Tangent is plotted as sin px / cos px; buildGraph plots m_plotBody in place of the body
        // whenever it is not 0.
        m_plotBody = (makeSin(px()) / makeCos(px())) / qx();
        break;
    case 4: {
        bool found = false;
        for (int tries = 0; tries < kDrawAttempts && !found; ++tries) {
            p = randomInt(1, 5);
            q = randomInt(1, 5);
            // p = 5 needs a q of 4 or 5 (25/4 = 6.25), while p = 3 with q = 1 gives 9 and is
            // redrawn.
            found = double(p * p) / q <= 7;
        }
        if (!found)
            return false;
        numerator = makeSin(px()) ^ number(2);
        denominator = number(q) * (x ^ number(2));
        m_limit = number(p * p) / number(q);
        break;
    }
    default:
        numerator = px();
        denominator = makeTan(qx());
        m_limit = number(p) / number(q);
        break;
    }
    m_limit = simplified(m_limit);
    m_body = numerator / denominator;
    return true;
}

// The sub-form is drawn once. Each try draws p, then q and r distinct from p and from each other
// for every sub-form, though only sub-form 2 uses r. A try whose limit exceeds 7 in size is
// discarded.
bool MLimitsAtHolesTRVGenerator::buildTrigCombined()
{
    const MExpression& x = variableX();
    m_point = number(0);
    m_subForm = randomInt(0, 3);
    for (int tries = 0; tries < kDrawAttempts; ++tries) {
        const int p = randomInt(1, 5);
        int q = 0;
        int r = 0;
        bool distinct = false;
        for (int draw = 0; draw < kDrawAttempts && !distinct; ++draw) {
            q = randomInt(1, 5);
            r = randomInt(1, 5);
            distinct = p != q && q != r && p != r;
        }
        if (!distinct)
            continue;
        const int d = randomInt(1, 5);
        MExpression numerator;
        MExpression denominator;
        switch (m_subForm) {
        case 0:
            numerator = number(d) * (x ^ number(2));
            denominator = number(1) - makeCos(number(q) * x);
            // Near 0, 1 - cos qx behaves like q squared x squared over 2, so the limit is 2d/q
            // squared: d = 3 with q = 1 gives 6, while d = 5 with q = 1 gives 10 and is retried.
            m_limit = simplified(number(2 * d) / number(q * q));
            break;
        case 1:
            numerator = number(1) - makeCos(number(p) * x);
            denominator = makeCos(number(q) * x) - number(1);
            // p = 5 with q = 1 gives -25 and is retried; p = 1 with q = 2 gives -1/4.
            m_limit = simplified(number(-(p * p)) / number(q * q));
            break;
        case 2:
            numerator = makeSin(number(p) * x) * makeSin(number(q) * x);
            denominator = x * makeSin(number(r) * x);
            m_limit = simplified(number(p * q) / number(r));
            break;
        default:
            numerator = makeCos(number(p) * x) - makeCos(number(q) * x);
            denominator = x;
            m_limit = number(0);
            break;
        }
        if (!withinSeven(m_limit))
            continue;
        m_body = numerator / denominator;
        return true;
    }
    return false;
}

// Index 4 is the only builder that cannot fail; any index above 5 goes to the combined
// trigonometric builder.
bool MLimitsAtHolesTRVGenerator::buildFamily(int family, const MLimitsAtHolesTRVOptionsRecord& o)
{
    switch (family) {
    case 0:
        return buildPiecewise(o);
    case 1:
        return buildRational(o);
    case 2:
        return buildRadicals(o);
    case 3:
        return buildComplexFraction();
    case 4:
        buildTrig();
        return true;
    case 5:
        return buildTrigScaled();
    default:
        return buildTrigCombined();
    }
}

void MLimitsAtHolesTRVGenerator::buildGraph(const MLimitsAtHolesTRVOptionsRecord& o)
{
    MExpQuestion* q = currentQuestion();
    if (!q || !o.provideGraph)
        return;
    const int av = truncatedValue(m_point);
    double lv = 0;
    numberOf(m_limit, lv);
    int xMin = av - 8;
    int xMax = av + 8;
    int yMin = truncatedValue(m_limit) - 8;
    int yMax = truncatedValue(m_limit) + 8;
    int square = 1;
    int xUnits = 1;
    if (m_kind == 0) {
        double fa = 0;
        const MExpression value = simplified(m_pieces.evaluate(m_point, variableX()));
        // The vertical centre lies midway between f at the point and the limit, so both fit: f(2)
        // = 5 and a limit of -1 give a centre of 2 and y from -6 to 10. A value that is not a
        // number gives 0.
        const int ym = numberOf(value, fa) ? int(std::trunc((fa + lv) / 2)) : 0;
        yMin = ym - 8;
        yMax = ym + 8;
    } else if (m_kind >= 4 && m_kind <= 6) {
        // Kinds 5 and 6 also narrow x to the point plus or minus 2, which is -2..2 at the point 0.
        const int h = int(std::trunc(lv / 2));
        yMin = h - 8;
        yMax = h + 8;
        xUnits = 3;
        if (m_kind != 4) {
            xMin = av - 2;
            xMax = av + 2;
            square = 0;
        }
    } else if (m_kind == 12) {
        const int ta = av;
        const int tl = truncatedValue(m_limit);
        // Point 4 with limit 4 gives 0..8 both ways; a limit of 1/4 truncates to 0 and gives y
        // from 0 to 1.
        xMin = 0;
        xMax = ta == 0 ? 1 : 2 * ta;
        yMin = 0;
        yMax = tl == 0 ? 1 : 2 * tl;
        square = ta == 0 && tl == 0 ? 1 : 0;
    }
    auto makePlane = [&]() {
        auto plane = std::make_unique<MGeometryGraph>(xMin, xMax, yMin, yMax, kGraphSize,
                                                      kGraphSize, CString());
        plane->setXVariable(CString("x"));
        plane->setYVariable(CString("f(x)"));
        return plane;
    };
    // m_plotBody is reset to 0 for every question, so 0 here means that the body is plotted.
    const MExpression plotted = m_plotBody.isEquivalent(number(0)) ? m_body : m_plotBody;
    auto draw = [&](MGeometryGraph& graph, int curve, int marks) {
        if (m_kind == 0)
            m_pieces.drawOnGraph(graph, curve);
        else
            graph.plotFunction(plotted, curve, marks, 1, 1, 1, 1, 0.01, nullptr);
    };
    auto plane = makePlane();
    plane->buildAxesAndGrid(1, 1, square, 1, xUnits, 1, 0);
    // Otherwise the work graph is a blank grid and a second plane, carrying the red curve, becomes
    // the answer shape; release gives up each unique_ptr's ownership as the plane is passed on.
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

void MLimitsAtHolesTRVGenerator::buildQuestion(bool variant)
{
    Q_UNUSED(variant);
    const MLimitsAtHolesTRVOptionsRecord o = activeOptions();
    const MExpression& x = variableX();
    // The flags follow buildFamily's case order, so the drawn index is the family code.
    const int family = randomEnabledIndex(o.piecewise != 0, o.rational != 0, o.radicals != 0,
                                          o.complexFraction != 0, o.trigonometric != 0,
                                          o.trigScaled != 0, o.trigCombined != 0);
    // The radical and complex-fraction builders refine this to 2 or 12 and to 3 or 13; the
    // trigonometric families keep 4 to 6.
    m_kind = family;
    m_subForm = 0;
    m_variant = 0;
    m_plotBody = number(0);
    m_pieces.clear();
    if (!buildFamily(family, o)) {
        restart = true;
        return;
    }
    if (m_kind >= 4 && m_kind <= 6) {
        // The point is 0 in radians; the quotient is shown and worked out in
        // radians too.
        m_body.setDisplayCodeEverywhere(91);
        m_plotBody.setDisplayCodeEverywhere(91);
    }

    const MExpression limit = makeLimit(x, m_point, m_body, 0);
    MMathList line{MMathObject(limit)};
    if (m_kind == 0) {
        line.add(MMathObject(", "));
        line.add(MMathObject(makeEvaluation(MExpression("f"), x)));
        line.add(MMathObject(" = "));
        line.append(m_pieces.toMathList());
    }
    MVerticalList lines;
    lines.addLine(line);
    questionContent = MMathList(MMathObject(lines));
    answerContent = MLimitsAtKinksJumpsTRVGenerator::limitAnswer(m_limit);

    // With trigByFunction 0, a trigonometric signature holds only the kind and sub-form, so two
    // questions of one form match whatever p and q are. Otherwise it holds the hashes of the limit
    // expression and of its value, plus the variant.
    for (int& s : signature)
        s = 0;
    if (m_kind >= 4 && m_kind <= 6 && o.trigByFunction == 0) {
        signature[0] = m_kind;
        signature[1] = m_subForm;
    } else {
        signature[0] = int(limit.hash());
        signature[1] = int(m_limit.hash());
        signature[2] = m_variant;
    }

    buildGraph(o);
    // A limit that is not well-formed gets the answer's height plus the multiple-choice space.
    if (activeMultipleChoice())
        setSpaceTrailing(kMultipleChoiceSpace);
    else if (m_limit.isWellFormed())
        setSpaceTrailing(kFreeResponseSpace);
    else
        setSpaceTrailing(answerContent.measure().height() + kMultipleChoiceSpace);
}

void MLimitsAtHolesTRVGenerator::updateDirections()
{
    const MLimitsAtHolesTRVOptionsRecord o = activeOptions();
    CString directions("Evaluate each limit.");
    // The sketching sentence appears only when the grid is blank and the curve is kept for the
    // answer.
    if (o.provideGraph && !o.graphOfFunction)
        directions += "  You may use the provided graph to sketch the function.";
    setDefaultDirections(directions);
    setDescription("Limits at Removable Discontinuities");
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(MContinuityTRGenerator::promptFor(directions));
}

MMathList MLimitsAtHolesTRVGenerator::makeWrongAnswer()
{
    // Kind 3 limits are -a squared or 0, so distractors are signed squares or their reciprocals: a
    // draw of 3 gives 9 or 1/9, either possibly negated; a draw of 0 gives 0 and skips the
    // reciprocal.
    if (m_kind == 3) {
        const int r = rangeOfText(activeOptions().range);
        const int drawn = randomInt(-r, r);
        MExpression c = number(drawn * drawn);
        if (randomChance(50) && drawn != 0)
            c = number(1) / c;
        if (randomChance(50))
            c = number(-1) * c;
        return MMathList(MMathObject(simplified(c)));
    }
    // Kind 4 limits are 0 or 1, so a small integer serves.
    if (m_kind == 4)
        return MMathList(MMathObject(number(randomInt(-2, 3))));
    // The first well-formed perturbation of the limit is used; an integer in -7..7 is the
    // fallback.
    for (int tries = 0; tries < kDrawAttempts; ++tries) {
        MExpression c = m_limit;
        c.perturbByPercent(50, 10, 100, false);
        c.simplifyWith(600);
        if (c.isWellFormed())
            return MMathList(MMathObject(c));
    }
    return MMathList(MMathObject(number(randomInt(-7, 7))));
}
