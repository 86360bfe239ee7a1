/*
 * Makes hard logarithmic equations by working backwards from a chosen value. A family, a base and
 * numbers are drawn so that combining two logarithms by the product or quotient rule gives an
 * equation whose roots are known by formula. Each root is then checked on the original equation to
 * separate valid roots from extraneous ones. buildQuestion picks the family and whether an
 * extraneous root is wanted, redraws base and equation until the check matches that wish, then
 * fills question, answer, signature and special choices. Any helper that exhausts kMaxDraws sets
 * restart, and its callers then return at once.
 */
#include "generators/explog/MLogEquationsHardTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "generators/explog/LogEquationParts.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>
#include <cstdlib>

using namespace logequations;

namespace {

// Returns the largest number in e, or infinity when largestNumber fails, so every bound test such
// as largest(root) <= 200 refuses such an expression.
double largest(const MExpression& e)
{
    double out = 0;
    return e.largestNumber(out) ? out : INFINITY;
}

// top/bottom is the square of a rational number.
bool isRationalSquare(long long top, long long bottom)
{
    if (bottom == 0)
        return false;
    // The sign moves to the top, so that only a negative ratio, which has no real square root, is
    // refused by the next test.
    if (bottom < 0) {
        top = -top;
        bottom = -bottom;
    }
    if (top < 0)
        return false;
    // Reducing by the gcd first matters: 8/18 becomes 4/9, which is a square, though neither 8 nor
    // 18 is one. llround keeps floating error in sqrt from spoiling the exact r*r check.
    const long long g = gcd64(top, bottom);
    auto square = [](long long v) {
        const long long r = std::llround(std::sqrt(double(v)));
        return r * r == v;
    };
    return square(top / g) && square(bottom / g);
}

} // namespace

M_IMPLEMENT_SERIAL(MLogEquationsHardTRVGenerator, CObject, 1)

MLogEquationsHardTRVGenerator::MLogEquationsHardTRVGenerator() : m_x("x")
{
    kindCode = kKindCode;
    setDefaultDirections("Solve each equation.");
    setDescription("Log Equations w/ Properties Forming Linear, Rational, Quadratic Equations");
}

MLogEquationsHardTRVGenerator::~MLogEquationsHardTRVGenerator() = default;

MExpression MLogEquationsHardTRVGenerator::drawNumber(int lo, int hi, bool nonZero, bool notOne)
{
    // Half the time, and always with integers only or outside the linear family, a whole number is
    // drawn; otherwise a decimal expression is drawn.
    if (randomChance(50) || m_options.integersOnly || family != kLinearFamily) {
        for (int draw = 0; draw < kMaxDraws; ++draw) {
            const int n = randomInt(lo, hi, nonZero);
            // 0 is refused when nonZero and 1 when notOne; after kMaxDraws tries, restart is set
            // and lo is returned.
            if (!(nonZero && n == 0) && !(notOne && n == 1))
                return MExpression(n);
        }
        restart = true;
        return MExpression(lo);
    }
    return randomNumberExpression(lo, hi, kDecimalKind, nonZero, notOne ? 1 : 0, 0, 1);
}

MExpression MLogEquationsHardTRVGenerator::makeLinearArgument(MExpression& m, MExpression& k,
                                                              bool build)
{
    // Steps 3 (don't care) becomes 0, 1 or 2. With 0 steps the argument stays x; with 1, either
    // the coefficient or the constant is drawn; with 2, both are.
    int steps = m_options.stepsInside;
    if (steps == 3)
        steps = randomInt(0, 2);
    m = MExpression(1);
    k = MExpression(0);
    if (steps == 1) {
        if (randomChance(50))
            m = drawNumber(-5, 5, true, true);
        else
            k = drawNumber(-10, 10, true, false);
    } else if (steps == 2) {
        m = drawNumber(-5, 5, true, true);
        k = drawNumber(-10, 10, true, false);
    }
    // Without build only m and k are wanted, because the quadratic family puts them around x²
    // instead.
    if (!build)
        return MExpression();
    MExpression argument = m * m_x + k;
    argument.simplifyWith(600);
    argument.sortTermsLeadingPositive();
    return argument;
}

void MLogEquationsHardTRVGenerator::drawLogValue(MExpression& t, MExpression& a)
{
    // t is the logarithm's value and a its argument, with log_b a = t. 80% of the time t is whole
    // from 1 to 5 and a = b^t (base 3 with t = 2 gives a = 9); otherwise a is drawn and t stays
    // the exact logarithm.
    if (randomChance(80)) {
        t = MExpression(randomInt(1, 5));
        a = base ^ t;
        a.simplifyWith(600);
    } else {
        a = drawNumber(2, 80, true, false);
        t = makeLog(base, a);
    }
}

MExpression MLogEquationsHardTRVGenerator::drawNonPowerArgument()
{
    // b to b^4 (only whole powers can be drawn).
    int b = 0;
    // For a whole base b, the loop rejects b, b², b³ and b⁴ up to 10, so log_b n is not a whole
    // number: base 2 refuses 2, 4 and 8, and base 3 refuses 3 and 9. Other bases reject nothing.
    const bool whole = base.getInteger(b);
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int n = randomInt(2, 10);
        bool power = false;
        for (long long p = b; whole && p <= 10 && p <= 1LL * b * b * b * b; p *= b)
            power = power || n == p;
        if (!power)
            return MExpression(n);
    }
    restart = true;
    return MExpression(2);
}

bool MLogEquationsHardTRVGenerator::splitFactorPair(int n, int p, int& q, int& r1, int& r2)
{
    int u = n;
    int v = 1;
    // For a composite n, a divisor other than n itself is drawn; a non-prime n below 4 fails at
    // once.
    if (!isPrime(n)) {
        int d = n;
        for (int draw = 0; d == n; ++draw) {
            if (draw == kMaxDraws || n < 4)
                return false;
            d = randomDivisor(n, false);
        }
        u = d;
        v = n / d;
    }
    sortPair(u, v);
    // Example: with n = 6, p = 2 and the divisor 2, u = 2, v = 3 and q = 1, giving roots 4 and −1.
    // Then (4−2)(4−1) = 6 and (−1−2)(−1−1) = 6, while x − 2 is negative at −1.
    q = u + p - v;
    r1 = p + u;
    r2 = p - v;
    return true;
}

void MLogEquationsHardTRVGenerator::drawTwoConstants(MExpression& p, MExpression& q)
{
    int steps = m_options.stepsInside;
    if (steps == 3)
        steps = randomInt(1, 2);
    // Don't care becomes 1 or 2 here, and 0 steps acts like 1: one constant is 0 and the other
    // nonzero, in random order.
    if (steps <= 1) {
        p = MExpression(0);
        q = drawNumber(-6, 6, true, false);
        if (randomChance(50))
            swapExpressions(p, q);
        return;
    }
    p = drawNumber(-6, 6, true, false);
    // With two steps both constants are nonzero and must differ, since equal constants would make
    // the two logarithms cancel.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        q = drawNumber(-6, 6, true, false);
        if (!q.isEquivalent(p))
            return;
    }
    restart = true;
}

void MLogEquationsHardTRVGenerator::buildLinearFamily()
{
    MExpression root, t, a, m, k;
    for (int draw = 0; draw < kMaxDraws && !restart; ++draw) {
        const MExpression logL = makeLog(base, makeLinearArgument(m, k));
        const MExpression n = drawNonPowerArgument();
        const MExpression logN = makeLog(base, n);
        drawLogValue(t, a);
        // Product: log n + log(mx + k) = t means n(mx + k) = a. Quotient: log(mx + k) − log n = t
        // means mx + k = na. With n = 2, m = 1, k = 3, base 10 and t = 1, the product gives x =
        // (10 − 6)/2 = 2.
        if (randomChance(50)) {
            root = (a - n * k) / (n * m);
            leftSide = randomChance(50) ? logN + logL : logL + logN;
        } else {
            root = (n * a - k) / m;
            leftSide = logL - logN;
        }
        root.simplifyWith(600);
        // A root holding a number above 200, or one whose size cannot be read, sends the loop back
        // for new numbers.
        if (largest(root) <= 200) {
            rightSide = t;
            solutions.include(root, 1);
            return;
        }
    }
    restart = true;
}

void MLogEquationsHardTRVGenerator::buildRationalFamily()
{
    MExpression root, t, a, m, k, p, q;
    for (int draw = 0; draw < kMaxDraws && !restart; ++draw) {
        drawLogValue(t, a);
        if (randomChance(50)) {
            const MExpression n = drawNonPowerArgument();
            const MExpression logL = makeLog(base, makeLinearArgument(m, k));
            leftSide = makeLog(base, n) - logL;
            // log n − log(mx + k) = t means n = a(mx + k).
            root = (n - a * k) / (a * m);
        } else {
            drawTwoConstants(p, q);
            leftSide = makeLog(base, m_x - p) - makeLog(base, m_x - q);
            // Here x − p = a(x − q) is solved for x; with p = 0, q = 3 and a = 4 the root is
            // −12/−3 = 4, and 4/(4 − 3) = 4.
            root = (p - a * q) / (MExpression(1) - a);
        }
        root.simplifyWith(600);
        if (largest(root) <= 200) {
            rightSide = t;
            solutions.include(root, 1);
            return;
        }
    }
    restart = true;
}

void MLogEquationsHardTRVGenerator::buildQuadraticFamily()
{
    const bool wantRational = randomChance(80);
    MExpression root, t, a, m, k;
    for (int draw = 0; draw < kMaxDraws && !restart; ++draw) {
        drawLogValue(t, a);
        const MExpression n = drawNonPowerArgument();
        makeLinearArgument(m, k, false);
        const bool sum = randomChance(50);
        const bool logNFirst = sum && randomChance(50);
        // Sum: n(mx² + k) = a. Difference: mx² + k = na. Either way the radicand is x², and the
        // roots are its two square roots; log 4 + log x² = 2 gives 4x² = 100, so x = ±5.
        const MExpression radicand = sum ? (a - k * n) / (m * n) : (a * n - k) / m;
        // Cheap refusals first: simplifying the root is the slow part, and
        // most draws cannot pass. A rational root (e counting as rational)
        // needs a radicand that is a rational square, or for a power of e
        // one without a constant beside it.
        if (!(valueOf(radicand) >= 0))
            continue;
        if (wantRational) {
            int ai = 0, ki = 0, mi = 0, ni = 0;
            if (!k.getInteger(ki) || !m.getInteger(mi) || !n.getInteger(ni))
                continue;
            if (!a.getInteger(ai)) {
                if (ki != 0)
                    continue;
            } else {
                // In that example top is 100 and bottom is 4, which reduces to 25/1, a square; the
                // products are taken in long long.
                const long long top = sum ? ai - 1LL * ki * ni : 1LL * ai * ni - ki;
                const long long bottom = sum ? 1LL * mi * ni : mi;
                if (!isRationalSquare(top, bottom))
                    continue;
            }
        }
        root = makeRoot(MExpression(2), radicand);
        root.simplifyWith(600);
        // This is the full test after simplifying: the root must be real, rational when a rational
        // root is wanted, and hold no number above 100.
        if ((root.isRationalValued(true) || !wantRational) && !root.containsImaginary() &&
            largest(root) <= 100) {
            // The argument mx² + k is built only once the root passes. It takes the same value at
            // root and −root, so the two roots stand or fall together in removeExtraneous.
            MExpression square = m * (m_x ^ MExpression(2)) + k;
            square.simplifyWith(600);
            square.sortTermsLeadingPositive();
            const MExpression logQ = makeLog(base, square);
            const MExpression logN = makeLog(base, n);
            if (!sum)
                leftSide = logQ - logN;
            else
                leftSide = logNFirst ? logN + logQ : logQ + logN;
            rightSide = t;
            MExpression negative = -root;
            negative.simplifyWith(600);
            solutions.include(root, 1);
            solutions.include(negative, 1);
            return;
        }
    }
    restart = true;
}

void MLogEquationsHardTRVGenerator::buildQuadraticWithExtraneous()
{
    MExpression t, a;
    for (int draw = 0; draw < kMaxDraws && !restart; ++draw) {
        drawLogValue(t, a);
        int n = 0;
        if (!a.getInteger(n))
            continue;
        int p = 0;
        // p stays 0 unless two steps are chosen or, with don't care, half the time.
        if (m_options.stepsInside == 2 || (m_options.stepsInside == 3 && randomChance(50)))
            p = randomInt(-16, 16, true);
        for (int tries = 0; tries < 20; ++tries) {
            int q = 0, r1 = 0, r2 = 0;
            if (!splitFactorPair(n, p, q, r1, r2))
                break;
            // pq − n is the constant of x² − (p + q)x + pq − n = 0. If q = 0, q = p, or any of
            // these values is too large in size, a new divisor is tried, up to 20 times.
            const long long constant = static_cast<long long>(q) * p - n;
            if (q == 0 || q == p || std::abs(p) > 120 || std::abs(q) > 120 ||
                std::llabs(constant) > 100)
                continue;
            const MExpression first = makeLog(base, m_x - MExpression(p));
            const MExpression second = makeLog(base, m_x - MExpression(q));
            leftSide = randomChance(50) ? first + second : second + first;
            rightSide = t;
            // r1 lies where both arguments are positive; r2 makes x − p negative, so
            // removeExtraneous moves it to the extraneous set.
            solutions.include(MExpression(r1), 1);
            solutions.include(MExpression(r2), 1);
            return;
        }
    }
    restart = true;
}

bool MLogEquationsHardTRVGenerator::removeExtraneous()
{
    extraneousSolutions.clear();
    for (int i = 0; i < solutions.getCount(); ++i) {
        MExpression s;
        solutions.getSolution(i, s);
        const double v = valueOf(s);
        double l = 0;
        double r = 0;
        // Only definedness is tested, not whether the two sides are equal, since each root comes
        // from the construction. A root at which either side cannot be evaluated counts as
        // extraneous.
        if (!std::isfinite(v) || !leftSide.evaluateAt(v, l, 'x') ||
            !rightSide.evaluateAt(v, r, 'x'))
            extraneousSolutions.include(s, 1);
    }
    solutions.subtract(extraneousSolutions);
    return extraneousSolutions.getCount() > 0;
}

void MLogEquationsHardTRVGenerator::buildFamily()
{
    switch (family) {
    case kLinearFamily:
        buildLinearFamily();
        break;
    case kRationalFamily:
        buildRationalFamily();
        break;
    default:
        // Only this construction plants an extraneous root; the other families give one only when
        // a drawn root falls outside a logarithm's domain.
        if (m_wantExtraneous)
            buildQuadraticWithExtraneous();
        else
            buildQuadraticFamily();
        break;
    }
}

MMathList MLogEquationsHardTRVGenerator::answerList(MSolutionSet set) const
{
    if (m_options.precision == kRounded)
        set.approximate(10000);
    return MMathList(MMathObject(set));
}

void MLogEquationsHardTRVGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    // With only linear on, no extraneous root can be wished for, since the family loop below never
    // accepts linear while one is wanted and would run out of draws.
    const bool onlyLinear = m_options.linear && !m_options.rational && !m_options.quadratic;
    m_wantExtraneous = m_options.extraneous && randomChance(15) && !onlyLinear;
    int draw = 0;
    for (; draw < kMaxDraws; ++draw) {
        family = randomInt(0, 2);
        if ((family == kLinearFamily && m_options.linear && !m_wantExtraneous) ||
            (family == kRationalFamily && m_options.rational) ||
            (family == kQuadraticFamily && m_options.quadratic))
            break;
    }
    if (draw == kMaxDraws) {
        restart = true;
        return;
    }
    // Each attempt draws a new base and clears the working state, so an attempt with the wrong
    // extraneous outcome leaves nothing behind.
    for (draw = 0; draw < kMaxDraws; ++draw) {
        base = drawBase(m_options.base, 9);
        solutions.clear();
        leftSide = MExpression(0);
        rightSide = MExpression(0);
        buildFamily();
        if (restart)
            return;
        // An attempt is kept only when finding extraneous roots matches the wish; a wanted plain
        // problem whose root proved extraneous is drawn again.
        if (removeExtraneous() == m_wantExtraneous)
            break;
    }
    if (draw == kMaxDraws) {
        restart = true;
        return;
    }
    leftSide.simplifyWith(600);
    rightSide.simplifyWith(600);
    questionContent = MMathList(MMathObject(MEquation(leftSide, rightSide)));
    // Only the shown answer is rounded; solutions stays exact for the signature and the special
    // choices.
    answer = solutions;
    if (m_options.precision == kRounded)
        answer.approximate(10000);
    answerContent = MMathList(MMathObject(answer));
    signature[0] = family;
    signature[1] = solutions.fingerprint();
    signature[2] = extraneousSolutions.fingerprint();
    // This must come after the build, because the choices read this build's solutions and
    // extraneousSolutions, which makeWrongAnswer later replaces.
    addSpecialChoices();
}

void MLogEquationsHardTRVGenerator::addSpecialChoices()
{
    // The empty set is offered 20% of the time whenever extraneous problems are on, whatever the
    // answer.
    if (m_options.extraneous && randomChance(20))
        addDeferredChoice(answerList(MSolutionSet()));
    // These flags are saved now because makeWrongAnswer rebuilds solutions for each wrong choice.
    m_answerHasTwo = solutions.getCount() == 2;
    m_answerIrrational = false;
    if (solutions.getCount() >= 1) {
        MExpression first;
        solutions.getSolution(0, first);
        m_answerIrrational = !first.isRationalValued(false);
    }
    if (extraneousSolutions.getCount() == 0)
        return;
    // With extraneous roots, the usual slips each appear by chance: keeping them, giving only
    // them, and either set moved by one shift built from a random whole r from −20 to 20.
    if (randomChance(85))
        addDeferredChoice(answerList(solutions.unionWith(extraneousSolutions)));
    if (randomChance(70))
        addDeferredChoice(answerList(extraneousSolutions));
    const int r = randomInt(-20, 20);
    const MExpression shift(-r);
    if (randomChance(70)) {
        MSolutionSet moved = extraneousSolutions;
        moved.shiftAndScale(shift, MExpression(1));
        moved.simplifyAll(600);
        addDeferredChoice(answerList(moved));
    }
    if (randomChance(70)) {
        MSolutionSet moved = solutions;
        moved.shiftAndScale(shift, MExpression(1));
        moved.simplifyAll(600);
        addDeferredChoice(answerList(moved));
    }
}

MMathList MLogEquationsHardTRVGenerator::makeWrongAnswer()
{
    // A new equation of the same family and base; the question is made by
    // now, so its working state may go.
    solutions.clear();
    buildFamily();
    if (restart)
        return MMathList();
    removeExtraneous();
    // 80% of the time a two-root answer gets a ± pair as its wrong choice too; if no root
    // survived, s is a random fraction n/d with d from 2 to 5.
    if (m_answerHasTwo && randomChance(80)) {
        MExpression s;
        if (solutions.getCount() == 0) {
            const MExpression n = randomNumberExpression(-50, 50, kIntegerKind, true);
            const MExpression d = randomNumberExpression(2, 5, kIntegerKind, true);
            s = n / d;
        } else {
            solutions.getSolution(0, s);
        }
        solutions.clear();
        // An irrational answer gets an irrational-looking choice: a rational s is multiplied by e
        // to the power 1–3 for base e (90% of the time), otherwise by the square root of 2 to 10.
        if (m_answerIrrational && s.isRationalValued(false)) {
            if (base.isEquivalent(constantE()) && randomChance(90))
                s = s * (constantE() ^ MExpression(randomInt(1, 3)));
            else
                s = s * makeRoot(MExpression(2), randomNumberExpression(2, 10, kIntegerKind, true));
        }
        MExpression positive = s;
        positive.simplifyWith(600);
        MExpression negative = -s;
        negative.simplifyWith(600);
        solutions.include(positive, 1);
        solutions.include(negative, 1);
    }
    return answerList(solutions);
}

void MLogEquationsHardTRVGenerator::updateDirections()
{
    const MLogEquationsHardTRVOptionsRecord options = activeOptions();
    setDefaultDirections(precisionDirections(options.precision));
    CString kinds;
    const char* names[3] = {"Linear", "Rational", "Quadratic"};
    // Enabled kinds are joined by ", ", so linear and quadratic on give "... Forming Linear,
    // Quadratic Equations".
    const int on[3] = {options.linear, options.rational, options.quadratic};
    for (int i = 0; i < 3; ++i) {
        if (!on[i])
            continue;
        if (!kinds.IsEmpty())
            kinds += ", ";
        kinds += names[i];
    }
    setDescription(baseWord(options.base) + "Log Equations w/ Properties Forming " + kinds +
                   " Equations");
    if (activeMultipleChoice() && spaceTrailing() != 400)
        setSpaceTrailing(400);
    if (MExpQuestion* q = currentQuestion()) {
        q->setPrompt(precisionPrompt(options.precision).constData());
        q->setSpaceTrailing(spaceTrailing());
    }
}
