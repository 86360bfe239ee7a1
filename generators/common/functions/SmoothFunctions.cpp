/*
 * Draws a random polynomial of degree 2 to 5. Each degree has a fixed sparse pattern: its small
 * integer coefficients are drawn first, then a vertical offset from a range tied to them, and
 * translated(h, k) moves it. randomSmoothFunction checks the degree before any draw and draws the
 * negation coin before the pattern. It then simplifies, sorts by degree and simplifies again
 * before writing out.
 */
#include "generators/common/functions/SmoothFunctions.h"

#include "util/core/Random.h"

#include <cstdlib>

namespace {

// x multiplied by itself n times, as a product of copies.
MExpression powerProduct(const MExpression& x, int n)
{
    MExpression out = x;
    for (int i = 1; i < n; ++i)
        out = out * x;
    return out;
}

// c x^n as ((c x) x) ... x.
MExpression scaledPower(const MExpression& c, const MExpression& x, int n)
{
    MExpression out = c * x;
    for (int i = 1; i < n; ++i)
        out = out * x;
    return out;
}

MExpression quadratic(const MExpression& x, int variant)
{
    MExpression a(1);
    // Variant 0 takes a = 1 about a third of the time, otherwise 2 or 1/2 with equal odds; variant
    // 2 always takes 2, and any other variant keeps 1.
    if (variant == 0) {
        if (randomChance(33))
            a = MExpression(1);
        else if (randomChance(50))
            a = MExpression(2);
        else
            a = MExpression(1) / MExpression(2);
    } else if (variant == 2) {
        a = MExpression(2);
    }
    // With a = 1 the pattern is x x, so no factor of 1 is written; a = 2, h = 1, k = -3 gives (2
    // x) x passed to translated(1, -3).
    const MExpression pattern = a.equalsInteger(1) ? x * x : scaledPower(a, x, 2);
    const int h = randomInt(-4, 4);
    const int k = randomInt(-6, 2);
    return pattern.translated(h, k);
}

MExpression cubic(const MExpression& x)
{
    const int q = randomInt(1, 4);
    const MExpression pattern = (x * x) * (x - MExpression(q));
    int k = 0;
    int h = 0;
    // x x (x - q) has its local minimum -4q^3/27 at x = 2q/3, about -9.5 for q = 4, so larger q
    // draws k from a higher range: q = 4 takes k from 2 to 7.
    if (q <= 2) {
        k = randomInt(-4, 4);
        h = randomInt(-4, 4);
    } else if (q == 3) {
        k = randomInt(-3, 6);
        h = randomInt(-4, 4);
    } else {
        k = randomInt(2, 7);
        h = randomInt(-6, 2);
    }
    // Seven times in ten the horizontal shift drawn above is dropped, while k keeps its
    // q-dependent range.
    if (randomChance(70))
        h = 0;
    return pattern.translated(h, k);
}

MExpression quartic(const MExpression& x, int variant)
{
    const bool firstPattern = randomChance(70) || variant == 2;
    MExpression pattern;
    int k = 0;
    if (firstPattern) {
        const int b = randomInt(1, 4);
        // Only variant 0 gets a linear term here; the redraw below keeps b = 4 from pairing with
        // |c| = 4.
        int c = variant == 0 ? randomInt(-b, b) : 0;
        if (b == 4 && std::abs(c) == 4)
            c = randomInt(-3, 3);
        const int ac = std::abs(c);
        if (b <= 2)
            k = randomInt(-4, 4);
        else if (b == 3)
            k = ac <= 1 ? randomInt(-3, 4) : randomInt(-2, 4);
        else if (ac == 0)
            k = randomInt(-2, 5);
        else if (ac == 1)
            k = randomInt(-1, 5);
        else if (ac == 2)
            k = randomInt(0, 5);
        else
            k = randomInt(1, 5);
        pattern = (powerProduct(x, 4) - scaledPower(MExpression(b), x, 2)) +
                  scaledPower(MExpression(c), x, 1);
    } else {
        const int a = randomInt(1, 4);
        const int c = a <= 2 ? randomInt(-2, 2) : randomInt(-1, 1, true);
        const int ac = std::abs(c);
        if (a == 1)
            k = ac <= 1 ? randomInt(-4, 4) : randomInt(-2, 5);
        else if (a == 2)
            k = ac == 0 ? randomInt(-4, 4) : ac == 1 ? randomInt(-3, 4) : randomInt(0, 7);
        else if (a == 3)
            k = randomInt(-2, 5);
        else
            k = randomInt(1, 6);
        pattern = (powerProduct(x, 4) + scaledPower(MExpression(c), x, 3)) -
                  scaledPower(MExpression(a), x, 2);
    }
    int h = 0;
    // Variant 2 never shifts sideways, so its forced pattern with c = 0, x^4 - b x^2, stays even.
    if (variant != 2 && randomChance(8))
        h = randomInt(-1, 1, true);
    return pattern.translated(h, k);
}

MExpression quintic(const MExpression& x, int variant)
{
    int n = 0;
    int c = 0;
    // In variant 0, n is 2 one time in six and 3 or 4 five times in twelve each; other variants
    // keep c at 0.
    if (variant == 0) {
        if (randomChance(50))
            n = randomInt(2, 4);
        else
            n = randomInt(3, 4);
        if (n == 2)
            c = randomInt(0, 1);
        else if (n == 3)
            c = randomInt(0, 3);
        else
            c = randomInt(1, 5);
    } else {
        n = randomInt(2, 3);
    }
    int k = 0;
    if (n == 2)
        k = randomInt(-4, 4);
    else if (n == 3)
        k = c == 0 ? randomInt(-3, 3) : c <= 2 ? randomInt(-4, 4) : randomInt(-2, 2);
    else
        k = c == 1 ? randomInt(-2, 2) : c == 2 ? randomInt(-3, 3) : randomInt(-4, 4);
    const MExpression pattern = (powerProduct(x, 5) - scaledPower(MExpression(n), x, 3)) +
                                scaledPower(MExpression(c), x, 1);
    // The pattern x^5 - n x^3 + c x is odd; variant 2 keeps it through the origin, the others
    // shift it only vertically.
    return variant == 2 ? pattern : pattern.translated(0, k);
}

} // namespace

bool randomSmoothFunction(int degree, const MExpression& variable, MExpression& out, int negation,
                          int variant, int windowType)
{
    (void)windowType;
    if (degree < 2 || degree > 5)
        return false;
    // randomChance runs only when negation is 0, so any other negation uses no draw here.
    const bool negate = negation == 0 && randomChance(50);
    MExpression f;
    switch (degree) {
    case 2:
        f = quadratic(variable, variant);
        break;
    case 3:
        f = cubic(variable);
        break;
    case 4:
        f = quartic(variable, variant);
        break;
    default:
        f = quintic(variable, variant);
        break;
    }
    if (negate)
        f = -f;
    f.simplify(603);
    f.sortTermsByDegree();
    f.simplify(670);
    out = std::move(f);
    return true;
}
