// Random hyperbolas of pleasant numbers and their wrong-answer variants.

#include "graphics/conics/ConicHelpers.h"
#include "graphics/conics/MHyperbola.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

using conics::simplified;

namespace {

constexpr int kFallbackTripleBound = 15;
constexpr int kMaxPerturbAttempts = 1000;

} // namespace

MHyperbola makeRandomHyperbola(int range, int verticalPercent, bool centerAtOrigin,
                               bool integerOnly, int maxCoefficient, bool pythagorean)
{
    MHyperbola hyperbola;
    // The orientation is drawn once, so every redraw keeps it.
    const bool horizontal = !randomChance(verticalPercent);
    const bool graphed = range > 3;
    auto draw = [&]() {
        MExpression X;
        MExpression Y;
        if (pythagorean) {
            int p = 0;
            int q = 0;
            int r = 0;
            // The legs are squared, so X + Y is the hypotenuse squared and the focal distance is
            // whole: 3-4-5 gives X = 9, Y = 16 and c = 5.
            randomPythagoreanTriple(p, q, r, graphed ? range : kFallbackTripleBound);
            if (r == 0)
                randomPythagoreanTriple(p, q, r, kFallbackTripleBound);
            X = MExpression(p * p);
            Y = MExpression(q * q);
        } else if (randomChance(90) || integerOnly) {
            auto semiAxis = [&]() {
                // Unlike in the ellipse, equal semi-axes are allowed here.
                if (graphed)
                    return randomInt(1, range - 3);
                const int whole = randomInt(1, 10);
                return whole + randomInt(0, 5);
            };
            const MExpression a(semiAxis());
            const MExpression b(semiAxis());
            X = a * a;
            Y = b * b;
        } else {
            // 5n ≤ (range - 3)² keeps each semi-axis at most range - 3.
            const int n = graphed ? std::max((range - 3) * (range - 3) / 5, 1) : 40;
            X = MExpression(5 * randomInt(1, n));
            Y = MExpression(5 * randomInt(1, n));
        }
        X.simplifyWith(conics::kStandardMode);
        Y.simplifyWith(conics::kStandardMode);
        MExpression h(0);
        MExpression k(0);
        if (!centerAtOrigin) {
            const double a = std::sqrt(conics::valueOrZero(X));
            const double b = std::sqrt(conics::valueOrZero(Y));
            // The centre's room is the range less the semi-axis and 3: range 10 with a = 4 gives h
            // in -3..3.
            const int xr = graphed ? range - ceilToInt(a) - 3 : 10;
            const int yr = graphed ? range - ceilToInt(b) - 3 : 10;
            if (randomChance(90) || integerOnly) {
                h = MExpression(randomInt(-xr, xr));
                k = MExpression(randomInt(-yr, yr));
            } else {
                h = conics::half(randomInt(-2 * xr, 2 * xr));
                k = conics::half(randomInt(-2 * yr, 2 * yr));
            }
        }
        hyperbola.setFromCenterAndSquares(MOrderedPair(h, k), X, Y, horizontal, true);
    };
    conics::drawUntil("makeRandomHyperbola", draw,
                      [&]() { return conics::withinLimit(hyperbola, maxCoefficient); });
    return hyperbola;
}

void MHyperbola::perturb(bool mayFlip)
{
    MExpression a = xSemiAxis();
    MExpression b = ySemiAxis();
    const MOrderedPair c = center();
    MExpression h = c.x;
    MExpression k = c.y;
    bool horizontal = isTransverseAxisHorizontal();
    bool changed = false;

    // A swap of differing coordinates ends the change at once. Otherwise the centre is shifted
    // only when neither the reflection nor an earlier step changed anything.
    auto changeCentre = [&]() {
        changed = conics::reflectCentre(h, k) || changed;
        if (randomChance(50) && h.isNotEquivalent(k)) {
            std::swap(h, k);
            return;
        }
        if (changed)
            return;
        h = simplified(h + MExpression(randomInt(-2, 2, true)));
        k = simplified(k + MExpression(randomInt(-2, 2, true)));
    };
    // Whether the hyperbola is finished.
    auto changeSemiAxis = [&]() {
        const double av = conics::valueOrZero(a);
        const double bv = conics::valueOrZero(b);
        // which = 1 alters a, 3 alters b, and 2 alters both.
        const int which = randomInt(1, 3);
        if (which <= 2 && conics::otherWholeSemiAxis(av, a))
            changed = true;
        if (which >= 2 && conics::otherWholeSemiAxis(bv, b)) {
            changed = true;
            return true;
        }
        return changed;
    };

    // Each attempt may flip the orientation (only with mayFlip) and swap the semi-axes. A 25%
    // centre change always ends the loop, as does any earlier change; only otherwise is a
    // semi-axis change tried. Past kMaxPerturbAttempts, the hyperbola is rebuilt from whatever
    // values remain.
    for (int attempt = 0; attempt < kMaxPerturbAttempts; ++attempt) {
        if (randomChance(40) && mayFlip) {
            horizontal = !horizontal;
            changed = true;
        }
        if (randomChance(30) && a.isNotEquivalent(b)) {
            std::swap(a, b);
            changed = true;
        }
        if (randomChance(25)) {
            changeCentre();
            break;
        }
        if (changed)
            break;
        if (randomChance(10) && changeSemiAxis())
            break;
    }
    setFromCenterAndSemiAxes(MOrderedPair(h, k), a, b, horizontal, true);
}
