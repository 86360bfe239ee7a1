// The random polynomials of the polynomial-graph questions: products of
// linear factors whose graph shows as one piece in the -8 to 8 window, or
// fixed shapes shifted by amounts that keep their turns in the window.

#include "generators/polynomials/MGraphPolyFunctionsTRVGenerator.h"

#include "util/core/Random.h"

#include <algorithm>

// Draws a degree from 2 to 5 until one is enabled by the options. After kMaxDraws misses, for
// example when no degree is enabled, it returns false and out is left unchanged.
bool MGraphPolyFunctionsTRVGenerator::randomPolynomial(MExpression& out)
{
    const int flags[4] = {m_options.useDegree2, m_options.useDegree3, m_options.useDegree4,
                          m_options.useDegree5};
    int degree = 2;
    for (int draws = 0;; ++draws) {
        if (draws >= kMaxDraws)
            return false;
        degree = randomInt(2, 5);
        if (flags[degree - 2])
            break;
    }
    // The whole polynomial is negated 40% of the time.
    const bool negative = randomChance(40);
    return makePolynomial(degree, negative, out);
}

bool MGraphPolyFunctionsTRVGenerator::makePolynomial(int degree, bool negative, MExpression& out)
{
    const MExpression x("x");
    // lastDraws counts the candidates tried by this call; a shaped polynomial always takes one.
    lastDraws = 1;
    if (!m_options.asksZeros()) {
        out = makeShapedPolynomial(degree, negative, x);
        return true;
    }
    for (int draws = 0; draws < kMaxDraws; ++draws) {
        lastDraws = draws + 1;
        MExpression p = makeFactoredPolynomial(degree, negative, x);
        // One unbroken visible piece: it enters the window once and leaves
        // it once.
        int entries = 0;
        int exits = 0;
        if (!p.countBandVisits(entries, exits, -8, 8, -8, 8, 0.1) || entries != 1 || exits != 1)
            continue;
        // After simplifying, any number above 20 rejects the draw, so a product of far zeros with
        // high multiplicity is thrown away.
        p.simplifyWith(600);
        if (p.hasNumberLargerThan(20))
            continue;
        p.sortTermsByDegree();
        out = p;
        return true;
    }
    // Every one of the kMaxDraws factored candidates failed the window test or the size test.
    return false;
}

MExpression MGraphPolyFunctionsTRVGenerator::makeFactoredPolynomial(int degree, bool negative,
                                                                  const MExpression& x)
{
    int n = degree;
    MExpression p(1);
    // With probability 8n + 10 percent, a bare factor x takes one degree. For degree 3 that is
    // 34%, and it puts a zero at the origin.
    if (randomChance(8 * n + 10)) {
        p = x;
        --n;
    }
    while (n > 0) {
        int g = 0;
        int a = 1;
        if (randomChance(90)) {
            g = randomIntCentered(-5, 5);
        } else {
            // Halves from -9/2 to 9/2, never -1/2.
            g = 2 * randomIntCentered(-4, 5, true) - 1;
            a = 2;
        }
        // The multiplicity is 1, 2 or 3, drawn with weights 50, 30 and 20, then capped by the
        // degree still unfilled, so the exponents add up to exactly the degree. For example, with
        // n = 2 a drawn 3 becomes 2.
        const int m = std::min(randomWeightedIndex(50, 30, 20) + 1, n);
        // The factor a·x − g has its zero at g/a: a = 2 and g = 3 give 3/2.
        MExpression factor = MExpression(a) * x + MExpression(-g);
        if (m > 1)
            factor = factor ^ MExpression(m);
        p *= factor;
        n -= m;
    }
    if (negative)
        p = MExpression(-1) * p;
    return p;
}

namespace {

// k from lo to hi.
int shift(int lo, int hi)
{
    return randomInt(lo, hi);
}

} // namespace

MExpression MGraphPolyFunctionsTRVGenerator::makeShapedPolynomial(int degree, bool negative,
                                                                const MExpression& x)
{
    MExpression base;
    int h = 0;
    int k = 0;
    switch (degree) {
    case 2:
        // The parabola is x^2, or 2x^2 30% of the time; the shift k stays from −6 to 2.
        base = randomChance(70) ? x * x : MExpression(2) * x * x;
        h = randomInt(-4, 4);
        k = randomInt(-6, 2);
        break;
    case 3: {
        // o is the second zero of x^2 (x − o), whose local minimum is −4o^3/27: about −1.2 for o =
        // 2 and −4 for o = 3, so k's range climbs with o.
        const int o = randomInt(1, 4);
        base = x * x * (x - MExpression(o));
        if (o <= 2) {
            k = shift(-4, 4);
            h = randomInt(-4, 4);
        } else if (o == 3) {
            k = shift(-3, 6);
            h = randomInt(-4, 4);
        } else {
            // Lifts the local minimum of x^2 (x - 4), about -9.5, into view.
            k = shift(2, 7);
            h = randomInt(-6, 2);
        }
        // 70% of the time the cubic moves only vertically.
        if (randomChance(70))
            h = 0;
        break;
    }
    case 4: {
        const int o = randomInt(1, 4);
        if (randomChance(70)) {
            // The linear coefficient t satisfies |t| ≤ o; for o = 4, a t of ±4 is redrawn from −3
            // to 3.
            int t = randomInt(-o, o);
            if (o == 4 && (t == 4 || t == -4))
                t = randomInt(-3, 3);
            base = x * x * x * x - MExpression(o) * x * x + MExpression(t) * x;
            const int at = t < 0 ? -t : t;
            if (o <= 2)
                k = shift(-4, 4);
            else if (o == 3)
                k = at <= 1 ? shift(-3, 4) : shift(-2, 4);
            else
                k = shift(at - 2, 5);
        } else {
            // The true flag excludes zero, as it does in the divisor draws, so for o of 3 or 4 the
            // cubic coefficient t is −1 or 1.
            const int t = o <= 2 ? randomInt(-2, 2) : randomInt(-1, 1, true);
            base = x * x * x * x + MExpression(t) * x * x * x - MExpression(o) * x * x;
            const int at = t < 0 ? -t : t;
            if (o == 1)
                k = at <= 1 ? shift(-4, 4) : shift(-2, 5);
            else if (o == 2)
                k = at == 0 ? shift(-4, 4) : at == 1 ? shift(-3, 4) : shift(0, 7);
            else if (o == 3)
                k = shift(-2, 5);
            else
                k = shift(1, 6);
        }
        // Only 8% of quartics shift sideways, and then by exactly one unit either way.
        h = randomChance(8) ? randomInt(-1, 1, true) : 0;
        break;
    }
    default: {
        // p is 2, 3 or 4 half the time, and 3 or 4 otherwise, so p = 2 comes up about one draw in
        // six.
        const int p = randomChance(50) ? randomInt(2, 4) : randomInt(3, 4);
        const int q = p == 2 ? randomInt(0, 1) : p == 3 ? randomInt(0, 3) : randomInt(1, 5);
        base = x * x * x * x * x - MExpression(p) * x * x * x + MExpression(q) * x;
        if (p == 2)
            k = shift(-4, 4);
        else if (p == 3)
            k = q == 0 ? shift(-3, 3) : q == 3 ? shift(-2, 2) : shift(-4, 4);
        else
            k = q == 1 ? shift(-2, 2) : q == 2 ? shift(-3, 3) : shift(-4, 4);
        // Quintics never move horizontally; their fit in the window rests on k alone.
        h = 0;
        break;
    }
    }
    MExpression shifted = base.translated(h, k);
    if (negative)
        shifted = MExpression(-1) * shifted;
    // The shift and the sign are applied before simplifying, so the result shows expanded
    // coefficients.
    shifted.simplifyWith(600);
    return shifted;
}
