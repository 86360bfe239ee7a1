// The random rational functions of the rational-graph questions: the simple
// form a / (x - h) + k, or a quotient of linear factors with chosen holes,
// vertical asymptotes and x-intercepts at small integers, kept when its
// graph fits the -8 to 8 window.

#include "generators/polynomials/MGraphRationalTRVGenerator.h"

#include "generators/common/RandomValues.h"
#include "util/core/Random.h"

#include <algorithm>
#include <cmath>

namespace {

bool polesAreSteep(const MExpression& g)
{
    MSolutionSet holes;
    MSolutionSet poles;
    g.findAsymptotesAndHoles(holes, poles, nullptr);
    for (int i = 0; i < poles.getCount(); ++i) {
        MExpression pole;
        poles.getSolution(i, pole);
        double a = 0;
        if (!pole.evaluate(a))
            return false;
        for (double x : {a - 0.01, a + 0.01}) {
            double value = 0;
            if (!g.evaluateAt(x, value, 'x') || std::fabs(value) <= 10)
                return false;
        }
    }
    return true;
}

} // namespace

// Draws an integer expression between -4 and 4 with randomNumberExpression, stores it in value and
// returns its number. If evaluate fails, the returned number stays 0.
double MGraphRationalTRVGenerator::drawRoot(MExpression& value)
{
    value = randomNumberExpression(-4, 4, kIntegerKind, false, 0);
    double v = 0;
    value.evaluate(v);
    return v;
}

// Fills three disjoint sets of integer roots. Shared roots become factors of both the numerator
// and the denominator (holes), asymptote roots become factors of the denominator alone, and
// numerator roots factors of the numerator alone. Every loop draws from one budget of kMaxDraws,
// and false means the budget ran out with the sets only partly filled. midpoint, flagged by
// hasMidpoint, is a point between two asymptotes that the caller checks stays in the window.
bool MGraphRationalTRVGenerator::drawRoots(MSolutionSet& shared, MSolutionSet& asymptotes,
                                           MSolutionSet& numerator, int nShared, int nAsymptotes,
                                           int nNumerator, double& midpoint, int& hasMidpoint)
{
    shared.clear();
    asymptotes.clear();
    numerator.clear();
    hasMidpoint = 0;
    const MExpression zero(0);
    // A cubic part takes 0 as a zero, so that its graph stays in view.
    if (nShared + nNumerator == 3) {
        if (nNumerator == 0 || (nShared > 0 && randomChance(50))) {
            shared.include(zero, 1);
            --nShared;
        } else {
            numerator.include(zero, 1);
            --nNumerator;
        }
    }
    if (nShared + nAsymptotes == 3) {
        if (nAsymptotes == 0 || (nShared > 0 && randomChance(50))) {
            shared.include(zero, 1);
            --nShared;
        } else {
            asymptotes.include(zero, 1);
            --nAsymptotes;
        }
    }
    // A value already in any set is drawn again, so no root is at once a hole, an asymptote or a
    // zero.
    auto anywhere = [&](const MExpression& v) {
        return shared.contains(v) || asymptotes.contains(v) || numerator.contains(v);
    };
    int draws = 0;
    while (nShared > 0) {
        if (++draws > kMaxDraws)
            return false;
        MExpression v;
        drawRoot(v);
        if (!anywhere(v)) {
            shared.include(v, 1);
            --nShared;
        }
    }
    // When zero is already an asymptote, the other one must be 2 or 3 away from it, and midpoint
    // lies halfway: an asymptote at -3 gives midpoint -1.5. A lone asymptote away from zero sets
    // no midpoint.
    if (nAsymptotes == 1) {
        const bool besideZero = asymptotes.contains(zero);
        MExpression v;
        double x = 0;
        for (;;) {
            if (++draws > kMaxDraws)
                return false;
            x = drawRoot(v);
            if (shared.contains(v) || asymptotes.contains(v))
                continue;
            if (besideZero && (std::fabs(x) < 2 || std::fabs(x) > 3))
                continue;
            break;
        }
        hasMidpoint = besideZero ? 1 : 0;
        if (hasMidpoint)
            midpoint = x / 2;
        asymptotes.include(v, 1);
    } else if (nAsymptotes == 2) {
        MExpression v1;
        MExpression v2;
        double x1 = 0;
        double x2 = 0;
        for (;;) {
            if (++draws > kMaxDraws)
                return false;
            x1 = drawRoot(v1);
            x2 = drawRoot(v2);
            if (std::fabs(x1 - x2) >= 3 && std::fabs(x1) <= 3 && std::fabs(x2) <= 3 &&
                !shared.contains(v1) && !asymptotes.contains(v1) && !shared.contains(v2) &&
                !asymptotes.contains(v2))
                break;
        }
        hasMidpoint = 1;
        midpoint = (x1 + x2) / 2;
        asymptotes.include(v1, 1);
        asymptotes.include(v2, 1);
    }
    // Numerator roots are drawn last so that they avoid every hole and asymptote already drawn.
    while (nNumerator > 0) {
        if (++draws > kMaxDraws)
            return false;
        MExpression v;
        drawRoot(v);
        if (!anywhere(v)) {
            numerator.include(v, 1);
            --nNumerator;
        }
    }
    return true;
}

bool MGraphRationalTRVGenerator::makeRationalFunction(bool forceGeneral, MExpression& out)
{
    const MExpression x("x");
    bool p = false;
    bool q = false;
    // p chooses a numerator degree no higher than the denominator's, and q, within that, a lower
    // one. p is made more likely when the horizontal asymptote is the only answer with weight.
    // Both are drawn once, so every retry below keeps the same shape.
    if (answerWeight == 1 && m_options.findHorizontalAsymptote) {
        p = randomChance(85);
        q = randomChance(15);
    } else {
        p = randomChance(66);
        q = randomChance(40);
    }
    for (int draws = 0; draws < kMaxDraws; ++draws) {
        lastDraws = draws + 1;
        MExpression f;
        double midpoint = 0;
        int hasMidpoint = 0;
        // The shift range shrinks as the stretch grows: |a| = 1 lets h and k reach 4 in size, |a|
        // = 2 lets them reach 3, and a larger |a| lets them reach 2.
        if (m_options.complexity == 0 && !forceGeneral) {
            const int a = randomInt(-4, 4, true);
            const int t = std::abs(a) == 1 ? 4 : std::abs(a) == 2 ? 3 : 2;
            const int h = randomInt(-t, t);
            const int k = randomInt(-t, t);
            f = MExpression(a) / (x - MExpression(h));
            f.simplifyWith(600);
            if (k != 0)
                f = f + MExpression(k);
        } else {
            int u = 1;
            int v = 1;
            // u counts the denominator's factors and v the numerator's, as drawRoots splits them
            // below.
            if (p) {
                u = 1 + randomWeightedIndex(28, 60);
                if (q) {
                    v = randomInt(0, u - 1);
                    // A constant over a cubic becomes a constant over a quadratic.
                    if (v == 0 && u == 3)
                        u = 2;
                } else {
                    v = u;
                }
            } else {
                u = 1 + randomWeightedIndex(60);
                v = randomInt(u + 1, 3);
            }
            // One or two vertical asymptotes.
            int s = 0;
            int sharedDraws = 0;
            // With s shared factors there are u - s asymptotes and v - s numerator roots. Keeping
            // s at most u - 1 leaves at least one asymptote, and the loop draws again until at
            // most two remain. For u = 3 and v = 1, s = 0 would give three asymptotes and is
            // redrawn, while s = 1 gives two.
            do {
                if (++sharedDraws > kMaxDraws)
                    return false;
                s = randomInt(0, std::min(u - 1, v));
            } while (u - s > 2);
            MSolutionSet shared, asymptotes, numerator;
            if (!drawRoots(shared, asymptotes, numerator, s, u - s, v - s, midpoint, hasMidpoint))
                return false;
            MExpression n(1);
            MExpression d(1);
            auto factor = [&x](const MSolutionSet& set, int i) {
                MExpression r;
                set.getSolution(i, r);
                return x - r;
            };
            for (int i = 0; i < shared.getCount(); ++i) {
                n *= factor(shared, i);
                d *= factor(shared, i);
            }
            for (int i = 0; i < numerator.getCount(); ++i)
                n *= factor(numerator, i);
            for (int i = 0; i < asymptotes.getCount(); ++i)
                d *= factor(asymptotes, i);
            // A constant of size 1 to 4 with either sign goes on the numerator or the denominator;
            // it stretches or shrinks the graph without moving any root.
            const int magnitude = randomInt(1, 4);
            const int sign = randomInt(-1, 1, true);
            const MExpression c(magnitude * sign);
            if (randomChance(60))
                n *= c;
            else
                d *= c;
            n.simplifyWith(600);
            d.simplifyWith(600);
            // Not simplified, so that shared factors stay visible.
            f = n / d;
        }
        // The checks run on a simplified copy g, while the unsimplified f is what gets returned.
        MExpression g = f;
        g.simplifyWith(600);
        double left = 0;
        double right = 0;
        // The curve must be within 4 of the axis at x = -8 and x = 8, so it enters and leaves
        // inside the window. A failed evaluation there also rejects the draw.
        if (!g.evaluateAt(-8, left, 'x') || !g.evaluateAt(8, right, 'x') ||
            std::fabs(left) > 4 || std::fabs(right) > 4)
            continue;
        // The branch between two asymptotes must pass within 4 of the axis at midpoint.
        if (hasMidpoint) {
            double middle = 0;
            if (!g.evaluateAt(midpoint, middle, 'x') || std::fabs(middle) > 4)
                continue;
        }
        // When every factor cancels, no x is left, and the function is drawn again.
        if (g.variableCount(true, true) == 0)
            continue;
        // The key reads a side limit as ∞ when the value 0.01 beside the
        // asymptote is above 10, else -∞: a pole too weak for that (as in
        // 1/(2x^2 - 18), whose value at -3.01 is about 8.3) would get the
        // wrong sign, so such a function is drawn again.
        if (!polesAreSteep(g))
            continue;
        out = f;
        return true;
    }
    // All kMaxDraws tries failed; lastDraws holds the number of tries used.
    return false;
}
