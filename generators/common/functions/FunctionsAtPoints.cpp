/*
 * Draws rational functions whose behaviour at given points is fixed by construction: a hole, a
 * vertical asymptote or a limit at infinity, each reported with the matching limit. It also draws
 * piecewise functions that redefine a single point. randomFunctionAtPoints builds a numerator and
 * denominator for each type from factors in a and b, simplifies them, and may negate the function
 * and its limit together. Draw loops stop after kFunctionAtPointsAttempts tries and report false.
 * The same happens for points that would cancel the factor a type depends on.
 */
#include "generators/common/functions/FunctionsAtPoints.h"

#include "Common/containers/MMathList.h"
#include "Common/MMathObject.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "generators/common/functions/LimitValues.h"
#include "graphics/piecewise/MPiecewiseFunction.h"
#include "util/core/Random.h"

#include <cmath>

namespace {

bool isFraction(const MExpression& e)
{
    return e.nodeType() == MExpression::Quotient;
}

// Equivalent, or equal in value: either way the factors would cancel.
bool samePoint(const MExpression& a, const MExpression& b)
{
    if (a.isEquivalent(b))
        return true;
    // Forms that the equivalence test does not match still count as one point when both evaluate
    // to constants within 1e-12 of each other.
    double va = 0.0;
    double vb = 0.0;
    return constantValue(a, va) && constantValue(b, vb) && std::fabs(va - vb) < 1e-12;
}

bool isZeroPoint(const MExpression& a)
{
    double v = 1.0;
    return a.isEquivalent(MExpression(0)) || (constantValue(a, v) && v == 0.0);
}

MExpression linear(const MExpression& x, const MExpression& point, bool doubled)
{
    // The doubled factor has the same zero as x - point, so it moves no hole or asymptote; it only
    // scales what it multiplies.
    MExpression factor = x - point;
    return doubled ? MExpression(2) * factor : factor;
}

MExpression square(const MExpression& x)
{
    return x ^ MExpression(2);
}

// The limit at a vertical asymptote approached from one side or both:
// fromLeft and fromRight are the infinities from each side.
bool sideLimit(int side, const MExpression& fromLeft, const MExpression& fromRight,
               MExpression& limit)
{
    // Every caller passes opposite infinities, so the two-sided request gets the undefined limit.
    // A side other than -1, 0 or 1 leaves limit untouched and returns false.
    if (side == 0)
        limit = undefinedLimit();
    else if (side == -1)
        limit = fromLeft;
    else if (side == 1)
        limit = fromRight;
    else
        return false;
    return true;
}

// An integer drawn from lo..hi again while it is equivalent to one of the
// excluded points; false when the attempts run out.
bool drawAvoiding(int lo, int hi, const MExpression& a, const MExpression* b, int& out)
{
    // Each try draws afresh; with at least nine integers in range and at most two excluded, most
    // tries succeed.
    for (int attempt = 0; attempt < kFunctionAtPointsAttempts; ++attempt) {
        const int c = randomInt(lo, hi);
        const MExpression ce(c);
        if (!ce.isEquivalent(a) && !(b && ce.isEquivalent(*b))) {
            out = c;
            return true;
        }
    }
    return false;
}

} // namespace

bool randomFunctionAtPoints(int type, const MExpression& x, const MExpression& a,
                            const MExpression& b, MExpression& out, int side, int selector,
                            MExpression& limit)
{
    if (type < 0 || type > 10)
        return false;
    // Equal points cancel the factor that makes the claimed hole or
    // asymptote; the claimed limit would be wrong.
    if (type <= 2 && samePoint(a, b))
        return false;
    // A zero a would put both asymptotes of type 6 at one point, make type 7's numerator vanish at
    // a, and put |0| in type 10's denominator.
    if ((type == 6 || type == 7 || type == 10) && isZeroPoint(a))
        return false;
    // A zero b would make type 7's numerator zero everywhere.
    if (type == 7 && isZeroPoint(b))
        return false;

    // Fractional points get doubled factors. hasA and hasB tell whether a and b have numeric
    // values, which the types whose limit sign depends on them need.
    const bool fracA = isFraction(a);
    const bool fracB = isFraction(b);
    double va = 0.0;
    double vb = 0.0;
    const bool hasA = constantValue(a, va);
    const bool hasB = constantValue(b, vb);

    MExpression numerator;
    MExpression denominator;
    MExpression newLimit;
    bool wroteLimit = false;
    bool simplifyDenominator = true;
    bool simplifyLimit = true;
    bool randomSign = false;

    switch (type) {
    // Example with integers a = 1 and b = 3: (x - 1)/((x - 1)(x - 3)) has a hole at 1 with limit
    // 1/(1 - 3) = -1/2. Selector 1 asks instead for the limit at the asymptote 3, which is -inf
    // from the left and +inf from the right.
    case 0:
        numerator = linear(x, a, fracA);
        if (fracA)
            denominator = linear(x, a, true) * (x - b);
        else
            denominator = (x - a) * linear(x, b, fracB);
        if (selector == 0) {
            // When only b is fractional, the denominator carries 2(x - b), which halves the limit
            // at a.
            newLimit = MExpression(1) / (!fracA && fracB ? MExpression(2) * (a - b) : a - b);
            wroteLimit = true;
        } else if (selector == 1) {
            wroteLimit = sideLimit(side, minusInfinity(), plusInfinity(), newLimit);
        }
        randomSign = true;
        break;
    // Asymptotes lie at a and b and a zero at c. Across either asymptote only its own factor
    // changes sign, so the two-sided limit does not exist there. A one-sided request writes no
    // limit.
    case 1: {
        int c = 0;
        if (!drawAvoiding(-8, 8, a, &b, c))
            return false;
        numerator = x - MExpression(c);
        denominator = (x - a) * (x - b);
        if (side == 0) {
            newLimit = undefinedLimit();
            wroteLimit = true;
        }
        break;
    }
    // The squared denominator is positive on both sides of b, so the limit there has the sign of
    // the numerator at b, namely b - a. For example, a = 1 and b = 3 give (x - 1)/(x - 3)^2, which
    // tends to +inf from both sides.
    case 2:
        if (!hasA || !hasB)
            return false;
        numerator = linear(x, a, fracA);
        if (fracB && !fracA)
            denominator = linear(x, b, true) * linear(x, b, true);
        else
            denominator = (x - b) * (x - b);
        newLimit = vb > va ? plusInfinity() : minusInfinity();
        wroteLimit = true;
        simplifyLimit = false;
        break;
    // The common factor cancels, leaving x - c with a hole at a; a = 2 and c = -1 give the limit
    // 3.
    case 3: {
        int c = 0;
        if (!drawAvoiding(-4, 4, a, nullptr, c))
            return false;
        numerator = linear(x, a, fracA) * (x - MExpression(c));
        denominator = linear(x, a, fracA);
        newLimit = a - MExpression(c);
        wroteLimit = true;
        randomSign = true;
        break;
    }
    // Each denominator has a negative discriminant (-3, -4, -4), so the function is defined
    // everywhere. Degree 1 over degree 2 makes the limit at infinity 0. The denominator is not
    // simplified, so it keeps its drawn form.
    case 4: {
        const int k = randomInt(-3, 3);
        const int s = randomInt(-1, 1, true);
        numerator = MExpression(s) * x + MExpression(k);
        numerator.simplify(603);
        if (randomChance(33))
            denominator = square(x) + x + MExpression(1);
        else if (randomChance(50))
            denominator = square(x) + MExpression(2) * x + MExpression(2);
        else
            denominator = MExpression(2) * square(x) + MExpression(2) * x + MExpression(1);
        simplifyDenominator = false;
        newLimit = MExpression(0);
        wroteLimit = true;
        simplifyLimit = false;
        break;
    }
    // With s positive, s/(x - a) goes to -inf from the left of a and +inf from the right.
    case 5: {
        const int s = randomInt(1, 3);
        numerator = MExpression(s);
        denominator = linear(x, a, fracA);
        wroteLimit = sideLimit(side, minusInfinity(), plusInfinity(), newLimit);
        randomSign = true;
        break;
    }
    // Asymptotes lie at a and -a. Near a the factor x + a has the sign of a, so a > 0 gives -inf
    // then +inf and a < 0 the reverse. A one-sided request with a non-numeric a writes no limit.
    case 6: {
        const int s = randomInt(1, 3);
        numerator = MExpression(s);
        denominator = linear(x, a, fracA) * linear(x, -a, fracA);
        if (side == 0) {
            newLimit = undefinedLimit();
            wroteLimit = true;
        } else if (hasA && va < 0) {
            wroteLimit = sideLimit(side, plusInfinity(), minusInfinity(), newLimit);
        } else if (hasA && va > 0) {
            wroteLimit = sideLimit(side, minusInfinity(), plusInfinity(), newLimit);
        }
        randomSign = true;
        break;
    }
    // Near a the numerator is about ba, so the one-sided infinities follow the sign of ab: alike
    // gives -inf then +inf, unlike the reverse. Any other side writes the undefined limit.
    case 7:
        if (!hasA || !hasB)
            return false;
        numerator = b * x;
        denominator = linear(x, a, fracA);
        if (side == -1 || side == 1) {
            const bool sameSign = (va < 0) == (vb < 0);
            if (sameSign)
                sideLimit(side, minusInfinity(), plusInfinity(), newLimit);
            else
                sideLimit(side, plusInfinity(), minusInfinity(), newLimit);
        } else {
            newLimit = undefinedLimit();
        }
        wroteLimit = true;
        break;
    // Both denominators have the same leading coefficient 1. For nonzero a, the plus form is never
    // zero; the minus form vanishes at ±a.
    case 8:
        numerator = b * square(x);
        if (randomChance(50))
            denominator = square(x) + square(a);
        else
            denominator = square(x) - square(a);
        // The limit at infinity: the ratio of the leading coefficients.
        newLimit = b;
        wroteLimit = true;
        break;
    // Both forms have positive denominators and lower-degree numerators, so the limit at infinity
    // is 0. The square c = s^2 puts the extrema of kcx/(x^2 + c) at x = ±s: s = 3 gives c = 9 and
    // f(3) = 27k/18 = 3k/2.
    case 9:
        if (randomChance(50)) {
            const int c = randomInt(1, 5);
            const int k = randomInt(-5, 5, true);
            numerator = MExpression(k) * MExpression(c);
            denominator = square(x) + MExpression(c);
        } else {
            const int s = randomInt(2, 5);
            const int c = s * s;
            const int k = randomInt(-1, 1, true);
            numerator = MExpression(k) * MExpression(c) * x;
            denominator = square(x) + MExpression(c);
        }
        newLimit = MExpression(0);
        wroteLimit = true;
        simplifyLimit = false;
        break;
    // The numerator is a^2 > 0 at a and the absolute-value factor is positive, so the sides are
    // -inf then +inf. For fractional a, the truncated value replaces |a|: a = 5/2 gives |2|·2(x -
    // 5/2). A value truncating to 0 becomes 1 so the denominator is not identically zero.
    case 10:
        numerator = square(x);
        if (fracA) {
            if (!hasA)
                return false;
            int m = static_cast<int>(std::trunc(va));
            if (m == 0)
                m = 1;
            denominator = makeAbs(MExpression(m)) * linear(x, a, true);
        } else {
            denominator = makeAbs(a) * (x - a);
        }
        wroteLimit = sideLimit(side, minusInfinity(), plusInfinity(), newLimit);
        randomSign = true;
        break;
    default:
        return false;
    }

    numerator.simplify(603);
    if (simplifyDenominator)
        denominator.simplify(603);
    MExpression function = numerator / denominator;
    // Negating the function negates each of its limits, so the two change together; a negated
    // limit that was never written is dropped below.
    if (randomSign && randomChance(50)) {
        function = -function;
        newLimit = -newLimit;
    }
    out = std::move(function);
    // When the type wrote no limit, the caller's limit keeps whatever it held before.
    if (wroteLimit) {
        if (simplifyLimit)
            newLimit.simplify(600);
        limit = std::move(newLimit);
    }
    return true;
}

bool randomFunctionAtPoints(int type, const MExpression& x, const MExpression& a,
                            const MExpression& b, MExpression& out)
{
    MExpression limit;
    // Side 0 and selector 0 with the limit thrown away: only the function is kept.
    return randomFunctionAtPoints(type, x, a, b, out, 0, 0, limit);
}

bool randomPiecewiseAtPoint(const MExpression& x, const MExpression& a, MPiecewiseFunction& out,
                            bool continuous)
{
    // k is drawn once, so every line tried in the loop shares this intercept.
    const int k = randomInt(-3, 3);
    MExpression g;
    MExpression u;
    double v = 0.0;
    bool found = false;
    for (int attempt = 0; attempt < kFunctionAtPointsAttempts && !found; ++attempt) {
        if (randomChance(50)) {
            const int t = randomInt(-3, 3);
            MExpression slope(t);
            // t = ±3 stands for slopes ±1/2, so lines have slopes -2 to 2 or ±1/2.
            if (t == -3)
                slope = MExpression(-1) / MExpression(2);
            else if (t == 3)
                slope = MExpression(1) / MExpression(2);
            g = slope * x + MExpression(k);
        } else {
            const bool up = randomChance(50);
            const int h = randomInt(-2, 2);
            const MExpression vertex = a + MExpression(h);
            // These are expanded forms of ±(x - vertex)^2 + m, where an upward parabola has m ≤ 0
            // and a downward one m ≥ 0. So g(a) = ±h^2 + m lies in -3..4 or -4..3 and passes the
            // bound whenever a is numeric. Only lines, through t·a + k, can fail it.
            if (up) {
                const int m = randomInt(-3, 0);
                g = square(x) - MExpression(2) * vertex * x + square(vertex) + MExpression(m);
            } else {
                const int m = randomInt(0, 3);
                g = -square(x) + MExpression(2) * vertex * x - square(vertex) + MExpression(m);
            }
        }
        g.simplify(603);
        u = g.substituted(a);
        u.simplify(600);
        // The bound keeps g(a) within reach of the integers -5..5 drawn below for the moved point.
        found = constantValue(u, v) && std::fabs(v) <= 4;
    }
    if (!found)
        return false;

    MExpression w = u;
    if (!continuous) {
        // |g(a)| <= 4, so some integer of -5..5 lies 1 to 5 away from it.
        bool drawn = false;
        for (int attempt = 0; attempt < kFunctionAtPointsAttempts && !drawn; ++attempt) {
            const int candidate = randomInt(-5, 5);
            const double gap = std::fabs(v - candidate);
            w = MExpression(candidate);
            drawn = !w.isEquivalent(u) && gap >= 1 && gap <= 5;
        }
        if (!drawn)
            return false;
    }
    // g applies wherever x ≠ a, and w alone at x = a. A continuous piece sets w = g(a); otherwise
    // w is 1 to 5 away, a removable discontinuity.
    const MMathList away(MMathObject(MInequality(x, MInequality::NotEqual, a)));
    const MMathList at(MMathObject(MEquation(x, a)));
    out.addPiece(g, away, w, at);
    return true;
}
