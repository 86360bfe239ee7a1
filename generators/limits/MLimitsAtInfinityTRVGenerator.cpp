/*
 * Builds questions asking for the limit of a function as x approaches plus or minus infinity, from
 * nine families. buildQuestion draws an enabled family and a direction, then resets the branch,
 * the wrong-answer counter and the graph centre. It then calls the family's builder, which sets
 * m_function and m_limit. Several builders overwrite m_minusInfinity to force the direction their
 * function needs, so the approach is read only afterwards. Two builders can fail and cause a
 * restart. The graph window, the displayed answer and makeWrongAnswer's run of distractors all
 * read what the builder left.
 */
#include "generators/limits/MLimitsAtInfinityTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/common/functions/FunctionsAtPoints.h"
#include "generators/common/functions/LimitValues.h"
#include "generators/common/functions/RandomPolynomials.h"
#include "generators/common/functions/SmoothFunctions.h"
#include "generators/limits/LimitBuilding.h"
#include "generators/limits/MContinuityTRGenerator.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <cmath>
#include <memory>

using namespace limitbuilding;

namespace {

MExpression eToThe(const MExpression& exponent)
{
    return MExpression("e") ^ exponent;
}

// f + c, the constant left out when it is 0.
MExpression plusConstant(const MExpression& f, int c)
{
    return c != 0 ? f + number(c) : f;
}

// Plus infinity, or minus infinity when negative.
MExpression infinityOfSign(bool negative)
{
    return negative ? minusInfinity() : plusInfinity();
}

// The whole part of a centre, toward zero; a centre too large for a window
// is none.
int windowCentre(double c)
{
    // A NaN, infinite or over-a-million centre gives 0; otherwise 2.7 gives 2 and -2.7 gives -2.
    if (!std::isfinite(c) || std::fabs(c) > 1e6)
        return 0;
    return int(std::trunc(c));
}

} // namespace

M_IMPLEMENT_SERIAL(MLimitsAtInfinityTRVGenerator, CObject, 1)

MLimitsAtInfinityTRVGenerator::MLimitsAtInfinityTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    setDefaultDirections("Evaluate each limit.");
    setDescription("Limits - At Infinity");
}

MLimitsAtInfinityTRVGenerator::~MLimitsAtInfinityTRVGenerator() = default;

// These share the radian display and the fixed graph window with x units of 3.
bool MLimitsAtInfinityTRVGenerator::isTrigFamily() const
{
    return m_family == kTrigLimit || m_family == kTrigInfinite || m_family == kTrigOscillates;
}

// Four branches of about equal chance (25%, then 33% and 50% of what remains). Branches 0 and 1
// centre the graph vertically on the nonzero limit l, and branch 0 centres it horizontally on a as
// well. Branches 2 and 3 have the limit 0 and keep the origin as centre.
void MLimitsAtInfinityTRVGenerator::buildRationalLimit()
{
    const MExpression& x = variableX();
    if (randomChance(25)) {
        m_branch = 0;
        const int l = randomInt(-3, 3, true);
        const int a = randomInt(-3, 3, true);
        // L x / (x - a); both are non-zero, so the toolkit always builds it.
        randomFunctionAtPoints(7, x, number(a), number(l), m_function);
        m_limit = number(l);
        m_cx = a;
        m_cy = l;
    } else if (randomChance(33)) {
        m_branch = 1;
        const int l = randomInt(-3, 3, true);
        const int a = randomInt(2, 3, true);
        randomFunctionAtPoints(8, x, number(a), number(l), m_function);
        m_limit = number(l);
        m_cy = l;
    } else if (randomChance(50)) {
        m_branch = 2;
        randomFunctionAtPoints(4, x, number(0), number(0), m_function);
        m_limit = number(0);
    } else {
        m_branch = 3;
        randomFunctionAtPoints(9, x, number(0), number(0), m_function);
        m_limit = number(0);
    }
}

// With a = 4 and b = 2, the root-on-top form tends to sqrt(4)/2 = 1 at plus infinity and -1 at
// minus infinity; the reverse form tends to 2/sqrt(4), which is the same 1 and -1.
void MLimitsAtInfinityTRVGenerator::rootQuotient(int a, int k, int b, int p, bool rootOnTop,
                                                 bool minusInfinity, MExpression& f,
                                                 MExpression& limit)
{
    const MExpression& x = variableX();
    const MExpression root = makeSquareRoot(number(a) * (x ^ number(2)) + number(k));
    const MExpression line = simplified(number(b) * x + number(p));
    if (rootOnTop) {
        f = root / line;
        limit = makeSquareRoot(number(a)) / number(b);
    } else {
        f = line / root;
        limit = number(b) / makeSquareRoot(number(a));
    }
    // sqrt(a x^2) is |x| sqrt(a), which is -x sqrt(a) below zero.
    if (minusInfinity)
        limit = -limit;
    limit = simplified(limit);
}

bool MLimitsAtInfinityTRVGenerator::buildRadicalQuotient()
{
    const MExpression& x = variableX();
    const int a = randomInt(1, 4, true);
    const int b = randomInt(1, 4, true);
    if (randomChance(67)) {
        m_branch = 0;
        const int k = randomInt(1, 4);
        const int p = randomInt(-3, 3);
        const bool rootOnTop = randomChance(50);
        rootQuotient(a, k, b, p, rootOnTop, m_minusInfinity, m_function, m_limit);
        // Integer division places the centre near the line's zero: p = 3 and b = 2 give -(3/2) =
        // -1 rather than -1.5.
        m_cx = -(p / b);
        return true;
    }
    // The answer is the square or cube root of a/b, the limit taken for the quotient; a draw whose
    // function keeps no variable is discarded.
    m_branch = 1;
    for (int tries = 0; tries < kDrawAttempts; ++tries) {
        MExpression quotient;
        if (!randomRationalFunction(23, x, 1, a, b, quotient))
            continue;
        MExpression limit = number(a) / number(b);
        if (randomChance(50)) {
            m_function = makeSquareRoot(quotient);
            limit = makeSquareRoot(limit);
        } else {
            m_function = makeRoot(number(3), quotient);
            limit = makeRoot(number(3), limit);
        }
        if (m_function.variableCount(true, true) == 0)
            continue;
        m_limit = simplified(limit);
        return true;
    }
    return false;
}

// Branches 0 to 3 add a constant c to a term tending to 0, so their limit is c. Each fixes the
// direction in which its term vanishes: x^n/e^x and ln x/x^n at plus infinity, e^(kx) at minus
// infinity, e^(-kx) at plus infinity. Branch 4 tends to g either way, since 1/x tends to 0. Each
// branch has about a fifth of the chances.
void MLimitsAtInfinityTRVGenerator::buildLogExpLimit()
{
    const MExpression& x = variableX();
    int c = 0;
    MExpression plain;
    MExpression negated;
    if (randomChance(20)) {
        m_branch = 0;
        m_minusInfinity = false;
        const int n = randomInt(2, 4);
        c = randomInt(-3, 3);
        plain = (x ^ number(n)) / eToThe(x);
        negated = (-(x ^ number(n))) / eToThe(x);
    } else if (randomChance(25)) {
        m_branch = 1;
        m_minusInfinity = false;
        const int n = randomInt(2, 4);
        c = randomInt(-4, 4);
        plain = makeNaturalLog(x) / (x ^ number(n));
        negated = (-makeNaturalLog(x)) / (x ^ number(n));
    } else if (randomChance(33)) {
        m_branch = 2;
        m_minusInfinity = true;
        const int k = randomInt(1, 4);
        const MExpression exponent = simplified(number(k) * x);
        c = randomInt(-4, 4);
        plain = eToThe(exponent);
        negated = -eToThe(exponent);
    } else if (randomChance(50)) {
        m_branch = 3;
        m_minusInfinity = false;
        const int k = randomInt(1, 4);
        const MExpression exponent = simplified(number(-k) * x);
        c = randomInt(-4, 4);
        plain = eToThe(exponent);
        negated = -eToThe(exponent);
    } else {
        m_branch = 4;
        const int g = randomInt(-4, 4, true);
        m_function = number(g) * eToThe(number(1) / x);
        m_limit = number(g);
        m_cy = g;
        return;
    }
    // Negating a term that tends to 0 leaves the limit c unchanged: e^(-3x) - 2 tends to -2 either
    // way, and m_cy centres the graph on that asymptote.
    m_function = plusConstant(randomChance(50) ? plain : negated, c);
    m_limit = number(c);
    m_cy = c;
}

// sin x/x and cos x/x tend to 0, and x sin(1/x) tends to 1, in either direction, so each branch's
// limit is c.
void MLimitsAtInfinityTRVGenerator::buildTrigLimit()
{
    const MExpression& x = variableX();
    int c = 0;
    if (randomChance(33)) {
        m_branch = 0;
        c = randomInt(-4, 4);
        m_function = plusConstant(makeSin(x) / x, c);
    } else if (randomChance(50)) {
        m_branch = 1;
        c = randomInt(-4, 4, true);
        m_function = (number(c) * x) * makeSin(number(1) / x);
    } else {
        m_branch = 2;
        c = randomInt(-4, 4);
        m_function = plusConstant(makeCos(x) / x, c);
    }
    m_limit = number(c);
}

bool MLimitsAtInfinityTRVGenerator::buildPolynomial()
{
    int degree = 5;
    if (randomChance(25))
        degree = 2;
    else if (randomChance(33))
        degree = 3;
    else if (randomChance(50))
        degree = 4;
    m_branch = degree;
    // A positive leading coefficient: the sign of the limit follows from
    // the degree and the approach alone.
    if (!randomSmoothFunction(degree, variableX(), m_function, 1, 0, 0))
        return false;
    // The limit is plus infinity except for an odd degree at minus infinity: degree 3 at minus
    // infinity gives minus infinity, and the later negation turns that into plus infinity. Degrees
    // 2 to 5 have about equal chances.
    m_limit = infinityOfSign(m_minusInfinity && degree % 2 == 1);
    if (randomChance(50)) {
        m_function = -m_function;
        m_limit = -m_limit;
    }
    m_function.simplifyWith(603);
    m_function.sortTermsByDegree();
    m_limit.simplifyWith(660);
    return true;
}

// The first two forms behave like (m/n) x, so their infinity has the sign of the approach. The
// third behaves like (m/n) x squared and tends to plus infinity either way. m and n are positive,
// so negation flips the function and the limit together.
void MLimitsAtInfinityTRVGenerator::buildRationalInfinite()
{
    const MExpression& x = variableX();
    const int n = randomInt(2, 4);
    const int c = randomInt(-4, 4, true);
    const int m = randomInt(1, 3);
    if (randomChance(33)) {
        m_branch = 0;
        m_function = (number(m) * (x ^ number(2))) / (number(n) * x + number(c));
        m_limit = infinityOfSign(m_minusInfinity);
    } else if (randomChance(50)) {
        m_branch = 1;
        m_function = (number(m) * (x ^ number(3))) / (number(n) * (x ^ number(2)) + number(c));
        m_limit = infinityOfSign(m_minusInfinity);
    } else {
        m_branch = 2;
        m_function = (number(m) * (x ^ number(4))) / (number(n) * (x ^ number(2)) + number(c));
        m_limit = plusInfinity();
    }
    if (randomChance(50)) {
        m_function = -m_function;
        m_limit = -m_limit;
    }
    m_function.simplifyWith(600);
    m_limit.simplifyWith(600);
}

// Each branch forces the direction in which its exponential grows, so the limit is plus infinity,
// or minus infinity when negated, whatever c is. In the other direction each tends to c, which
// m_cy uses as the graph centre.
void MLimitsAtInfinityTRVGenerator::buildLogExpInfinite()
{
    const MExpression& x = variableX();
    int c = 0;
    bool negative = false;
    if (randomChance(33)) {
        m_branch = 0;
        m_minusInfinity = false;
        const int n = randomInt(2, 4);
        c = randomInt(-4, 4);
        negative = !randomChance(50);
        m_function = negative ? (-eToThe(x)) / (x ^ number(n)) : eToThe(x) / (x ^ number(n));
    } else if (randomChance(50)) {
        m_branch = 1;
        m_minusInfinity = false;
        const int k = randomInt(1, 4);
        const MExpression exponent = simplified(number(k) * x);
        c = randomInt(-5, 5);
        negative = !randomChance(50);
        m_function = negative ? -eToThe(exponent) : eToThe(exponent);
    } else {
        m_branch = 2;
        m_minusInfinity = true;
        const int k = randomInt(1, 4);
        const MExpression exponent = simplified(number(-k) * x);
        c = randomInt(-4, 4);
        negative = !randomChance(50);
        m_function = negative ? -eToThe(exponent) : eToThe(exponent);
    }
    m_function = plusConstant(m_function, c);
    m_limit = infinityOfSign(negative);
    m_cy = c;
}

// cos(1/x) tends to 1, so both forms behave like the linear term. negative starts as the drawn
// direction and flips with the term's negation, and the infinity takes its final sign.
void MLimitsAtInfinityTRVGenerator::buildTrigInfinite()
{
    const MExpression& x = variableX();
    const bool product = randomChance(50);
    m_branch = product ? 0 : 1;
    const int m = randomInt(1, 3, true);
    MExpression linear = number(m) * x;
    bool negative = m_minusInfinity;
    if (!randomChance(50)) {
        linear = -linear;
        negative = !negative;
    }
    const MExpression cosine = makeCos(number(1) / x);
    m_function = product ? linear * cosine : linear / cosine;
    m_limit = infinityOfSign(negative);
}

// The chances of 17%, then 20, 25, 33 and 50% of what remains, give each of the six branches about
// a sixth.
void MLimitsAtInfinityTRVGenerator::buildOscillating()
{
    const MExpression& x = variableX();
    const int g = randomInt(-3, 3, true);
    const MExpression gx = number(g) * x;
    if (randomChance(17)) {
        m_branch = 0;
        m_function = gx * makeSin(x);
    } else if (randomChance(20)) {
        m_branch = 1;
        m_function = gx * makeCos(x);
    } else if (randomChance(25)) {
        m_branch = 2;
        m_function = makeSin(gx);
    } else if (randomChance(33)) {
        m_branch = 3;
        m_function = makeCos(gx);
    } else if (randomChance(50)) {
        m_branch = 4;
        m_function = x / makeSin(gx);
    } else {
        m_branch = 5;
        m_function = x / makeCos(gx);
    }
    m_limit = simplified(undefinedLimit());
}

void MLimitsAtInfinityTRVGenerator::buildGraph(const MLimitsAtInfinityTRVOptionsRecord& o)
{
    MExpQuestion* q = currentQuestion();
    if (!q || !o.provideGraph)
        return;
    int xMin = -8;
    int xMax = 8;
    int yMin = -8;
    int yMax = 8;
    int xUnits = 1;
    // Other families centre a 16-unit window on m_cx and m_cy, which stay 0 unless the builder set
    // them. The window and units are also stored in m_window and m_xUnits.
    if (isTrigFamily()) {
        xUnits = 3;
    } else {
        const int cx = windowCentre(m_cx);
        const int cy = windowCentre(m_cy);
        xMin = cx - 8;
        xMax = cx + 8;
        yMin = cy - 8;
        yMax = cy + 8;
    }
    m_window[0] = xMin;
    m_window[1] = xMax;
    m_window[2] = yMin;
    m_window[3] = yMax;
    m_xUnits = xUnits;
    auto plane =
        std::make_unique<MGeometryGraph>(xMin, xMax, yMin, yMax, kGraphSize, kGraphSize, CString());
    plane->setXVariable(CString("x"));
    plane->setYVariable(CString("f(x)"));
    plane->buildAxesAndGrid(1, 1, 1, 1, xUnits, 1, 0);
    if (o.graphOfFunction) {
        plane->plotFunction(m_function, kBlueCurve, kBlueMarks, 1, 1, 1, 1, 0.01, nullptr);
        q->setWorkShape(plane.release());
    } else {
        // The blank grid is the student's; the curve is drawn in red over it
        // in the answer key.
        auto overlay = std::make_unique<MGeometryGraph>(xMin, xMax, yMin, yMax, kGraphSize,
                                                        kGraphSize, CString());
        overlay->plotFunction(m_function, kRedCurve, kRedMarks, 1, 1, 1, 1, 0.01, nullptr);
        q->setWorkShape(plane.release());
        q->setAnswerShape(overlay.release());
    }
    q->setAlwaysShowWorkShape(true);
    q->setShowAnswerWithWorkShape(true);
}

void MLimitsAtInfinityTRVGenerator::buildQuestion(bool variant)
{
    Q_UNUSED(variant);
    const MLimitsAtInfinityTRVOptionsRecord o = activeOptions();
    const MExpression& x = variableX();
    int flags[MLimitsAtInfinityTRVOptionsRecord::kFamilies];
    o.familyFlags(flags);
    m_family = randomEnabledIndex(flags[0] != 0, flags[1] != 0, flags[2] != 0, flags[3] != 0,
                                  flags[4] != 0, flags[5] != 0, flags[6] != 0, flags[7] != 0,
                                  flags[8] != 0);
    // Drawn before the builder, which may overwrite it.
    m_minusInfinity = !randomChance(50);
    m_branch = 0;
    // makeWrongAnswer counts from here, so each question's first distractor is attempt 1.
    m_attempt = 1;
    m_cx = 0.0;
    m_cy = 0.0;
    bool built = true;
    switch (m_family) {
    case kRationalLimit:
        buildRationalLimit();
        break;
    case kRadicalQuotientLimit:
        built = buildRadicalQuotient();
        break;
    case kLogExpLimit:
        buildLogExpLimit();
        break;
    case kTrigLimit:
        buildTrigLimit();
        break;
    case kPolynomialInfinite:
        built = buildPolynomial();
        break;
    case kRationalInfinite:
        buildRationalInfinite();
        break;
    case kLogExpInfinite:
        buildLogExpInfinite();
        break;
    case kTrigInfinite:
        buildTrigInfinite();
        break;
    default:
        buildOscillating();
        break;
    }
    // Only the radical-quotient and polynomial builders can report failure.
    if (!built) {
        restart = true;
        return;
    }
    // The trigonometric functions are read, worked out and drawn in radians
    // whether or not a graph is shown.
    if (isTrigFamily())
        m_function.setDisplayCodeEverywhere(91);

    // Built after the builder, so any direction it forced is the one asked.
    const MExpression approach = infinityOfSign(m_minusInfinity);
    const MExpression limit = makeLimit(x, approach, m_function, 0);
    MVerticalList lines;
    lines.addLine(MMathList(MMathObject(limit)));
    questionContent = MMathList(MMathObject(lines));
    // A value that is not well-formed is shown as oscillates().
    answerContent = m_limit.isWellFormed() ? MMathList(MMathObject(m_limit))
                                           : MMathList(MMathObject(oscillates()));

    for (int& s : signature)
        s = 0;
    // Equal questions with equal answers get equal signatures, since both entries are hashes.
    signature[0] = int(limit.hash());
    signature[1] = int(m_limit.hash());

    buildGraph(o);
    setSpaceTrailing(activeMultipleChoice() ? kMultipleChoiceSpace : kFreeResponseSpace);
}

void MLimitsAtInfinityTRVGenerator::updateDirections()
{
    const MLimitsAtInfinityTRVOptionsRecord o = activeOptions();
    CString directions("Evaluate each limit.");
    if (o.provideGraph && !o.graphOfFunction)
        directions += "  You may use the provided graph to sketch the function.";
    setDefaultDirections(directions);
    setDescription("Limits - At Infinity");
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(MContinuityTRGenerator::promptFor(directions));
}

MMathList MLimitsAtInfinityTRVGenerator::makeWrongAnswer()
{
    // The attempts take turns: "no limit" for the trigonometric families
    // with a limit, then each infinity the answer is not, then values near
    // the answer or small integers. The restart loop bounds the attempts
    // and refuses a candidate equal in value to an earlier choice.
    // A value that is no whole number (2/3, the square root of 2 over 2)
    // has itself with the sign lost (the root of x^2 taken as x, not |x|)
    // among the first choices, in place of minus infinity for the
    // trigonometric families and of a value near it for the others: beside
    // infinities and whole numbers alone, the answer would be the only
    // fraction or root.
    const int t = m_attempt++;
    const MExpression& a = m_limit;
    const bool plus = a.isEquivalent(plusInfinity());
    const bool minus = a.isEquivalent(minusInfinity());
    // The oscillating family, whose answer is no limit, is left out so that it never offers
    // oscillates() again.
    const bool trig = m_family == kTrigLimit || m_family == kTrigInfinite;
    double value = 0;
    // 0 is excluded because flipping its sign gives 0 again. For a non-trigonometric answer of
    // sqrt(2), attempt 1 gives -sqrt(2), 2 plus infinity, 3 minus infinity, and later ones
    // perturbed values.
    const bool inexact =
        !plus && !minus && a.isWellFormed() && !a.isInteger() && numberOf(a, value) && value != 0;
    if (inexact && t == (trig ? 3 : 1))
        return MMathList(MMathObject(simplified(-a)));
    if (t == 1 && trig)
        return MMathList(MMathObject(oscillates()));
    if (t == 2 && !plus)
        return MMathList(MMathObject(plusInfinity()));
    if (t == 3 && !minus)
        return MMathList(MMathObject(minusInfinity()));
    if (!plus && !minus && a.isWellFormed() && !a.isInteger()) {
        for (int tries = 0; tries < kDrawAttempts; ++tries) {
            MExpression w = a;
            w.perturbByPercent(50, 10, 100, false);
            w.simplifyWith(600);
            if (w.isWellFormed())
                return MMathList(MMathObject(w));
        }
    }
    // For an answer of plus infinity outside the trigonometric families, attempts 1 and 2 end
    // here, attempt 3 gives minus infinity, and later attempts end here again.
    return MMathList(MMathObject(number(randomInt(-4, 4))));
}
