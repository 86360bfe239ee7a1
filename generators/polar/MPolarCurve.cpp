/*
 * Draws a random polar curve of a requested family and fills a MPolarCurve with what questions
 * about it need. That includes the equation as written (rightSide), the expression handed to the
 * plotter (plotted), the zeros and maxima as solution sets in n, the symmetry, the largest |r| and
 * the angle range. draw checks the kind, falls back to the centered circle, clears the sets, and
 * then fills the record either itself or through one helper per family. The helpers share theta(),
 * pi() and the solution-set builders.
 */
#include "generators/polar/MPolarCurve.h"

#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/relations/TrigEquations.h"
#include "util/core/Random.h"

namespace {

// The convex limaçon's pair is redrawn until it fits; eleven of the 49 pairs
// do, so this bound is never met in practice.
constexpr int kMaxConvexDraws = 1000;

// Codes passed to trigEquationSolutionSet.
constexpr int kSine = 0;
constexpr int kCosine = 1;

MExpression nExpression()
{
    return MExpression("n");
}

MExpression over(const MExpression& numerator, int denominator)
{
    return numerator / MExpression(denominator);
}

// The general solutions of sin θ = v (code 0) or cos θ = v (code 1) in
// radians, in n; empty when no angle has the value.
MSolutionSet solutionsOf(int code, const MExpression& value)
{
    MSolutionSet set;
    // The set is cleared before the solver adds to it.
    set.clear();
    trigEquationSolutionSet(code, value, &set, false, 0, 'n', nullptr);
    return set;
}

MSolutionSet single(const MExpression& value)
{
    MSolutionSet set;
    set.include(value, 1);
    return set;
}

// f(k θ) times a, as built.
MExpression scaledFunction(int a, bool sine, int k)
{
    const MExpression inner = MExpression(k) * MPolarCurve::theta();
    return MExpression(a) * (sine ? makeSin(inner) : makeCos(inner));
}

void drawLimacon(MPolarCurve& c)
{
    // subForm selects the form: values 2 and 3 use sine, odd values add. That gives 0 a − b cos θ,
    // 1 a + b cos θ, 2 a − b sin θ and 3 a + b sin θ.
    c.subForm = randomInt(0, 3);
    // Nested chances: 25% looped (a < b), then 33% of the rest cardioid (a = b), then half of what
    // remains dimpled (b < a < 2b), else convex (a ≥ 2b).
    if (randomChance(25)) {
        c.name = "Looped limaçon";
        if (randomChance(50)) {
            c.a = 1;
            c.b = 2;
        } else {
            c.a = 2;
            c.b = 4;
        }
    } else if (randomChance(33)) {
        c.name = "Cardioid (Limaçon)";
        c.a = randomInt(1, 3);
        c.b = c.a;
    } else if (randomChance(50)) {
        c.name = "Dimpled limaçon";
        if (randomChance(50)) {
            c.a = 3;
            c.b = 2;
        } else {
            c.a = 4;
            c.b = 3;
        }
    } else {
        c.name = "Convex limaçon";
        c.a = 2;
        c.b = 1;
        // Accepts a pair only when a ≥ 2b and a + b ≤ 7. For example, 5 and 2 pass, while 3 and 2
        // fail since 3 < 4. If no pair passes, 2 and 1 stay.
        for (int i = 0; i < kMaxConvexDraws; ++i) {
            const int a = randomInt(1, 7);
            const int b = randomInt(1, 7);
            if (!(a < 2 * b || a + b > 7)) {
                c.a = a;
                c.b = b;
                break;
            }
        }
    }
    const int a = c.a;
    const int b = c.b;
    // |r| peaks at a + b, where the trig function equals ±1.
    const int m = a + b;
    const bool sine = c.subForm >= 2;
    const bool plus = c.subForm == 1 || c.subForm == 3;
    const MExpression f = sine ? makeSin(MPolarCurve::theta()) : makeCos(MPolarCurve::theta());
    const MExpression bf = MExpression(b) * f;
    c.rightSide = plus ? MExpression(a) + bf : MExpression(a) - bf;
    c.plotted = c.rightSide;
    const int code = sine ? kSine : kCosine;
    // r = 0 where a ± b·f = 0, that is f = ∓a/b. The maximum is where f = (m − a)/b = 1 for plus,
    // or −1 for minus. For a dimpled or convex curve |a/b| > 1, so the zero set comes back empty;
    // a cardioid gets f = ∓1.
    const MExpression zeroValue = over(MExpression(plus ? -a : a), b);
    const MExpression maxValue = over(MExpression(plus ? m - a : a - m), b);
    c.zeros = solutionsOf(code, zeroValue);
    c.maxima = solutionsOf(code, maxValue);
    c.symmetry = sine ? MPolarCurve::kLine : MPolarCurve::kPolarAxis;
    c.maxAbsR = MExpression(m);
}

void drawRose(MPolarCurve& c)
{
    c.subForm = randomInt(0, 1);
    c.a = randomInt(2, 7);
    c.b = randomEnabledIndex(false, false, true, true, false, true);
    const int k = c.b;
    const bool sine = c.subForm == 1;
    c.rightSide = scaledFunction(c.a, sine, k);
    c.plotted = c.rightSide;
    // A k of 2 traces over 360 degrees, and any other k over 180.
    c.thetaMax = k == 2 ? 360 : 180;
    c.name = "Rose";
    c.maxAbsR = MExpression(c.a);
    const MExpression pi = MPolarCurve::pi();
    // sin kθ vanishes at nπ/k and cos kθ at π/(2k) + nπ/k; the maxima swap the two. For example, k
    // = 3 with sine has zeros nπ/3 and maxima π/6 + nπ/3.
    const MExpression step = over(pi, k) * nExpression();
    const MExpression shifted = over(pi, 2 * k) + step;
    c.zeros = single(sine ? step : shifted);
    c.maxima = single(sine ? shifted : step);
    // An even k gets all three symmetries; an odd k gets the one its function gives, like the
    // limaçon.
    if (k % 2 == 0)
        c.symmetry = MPolarCurve::kAllThree;
    else
        c.symmetry = sine ? MPolarCurve::kLine : MPolarCurve::kPolarAxis;
}

void drawLemniscate(MPolarCurve& c)
{
    c.subForm = randomInt(0, 1);
    c.a = randomInt(2, 7);
    const bool sine = c.subForm == 1;
    // rightSide is r² = a²·f(2θ), and the plotter gets its square root.
    c.rightSide = scaledFunction(c.a * c.a, sine, 2);
    c.plotted = makeSquareRoot(c.rightSide);
    c.name = "Lemniscate";
    c.maxAbsR = MExpression(c.a);
    const MExpression pi = MPolarCurve::pi();
    const MExpression n = nExpression();
    if (sine) {
        // sin 2θ is 0 at nπ/2 and 1 at π/4 + nπ, where |r| = a.
        c.zeros = single(over(pi, 2) * n);
        c.maxima = single(over(pi, 4) + pi * n);
        c.symmetry = MPolarCurve::kOrigin;
    } else {
        // cos 2θ is 0 at π/4 + nπ/2 and 1 at nπ.
        c.zeros = single(over(pi, 4) + over(pi, 2) * n);
        c.maxima = single(pi * n);
        c.symmetry = MPolarCurve::kAllThree;
    }
}

} // namespace

MExpression MPolarCurve::theta()
{
    return MExpression(MTerm(MSymbol::Theta, 1, 1));
}

MExpression MPolarCurve::pi()
{
    return MExpression(MTerm(MSymbol::Pi, 1, 1));
}

MPolarCurve MPolarCurve::draw(int kind)
{
    MPolarCurve c;
    // An unknown kind falls back to the centered circle.
    c.kind = kind >= kCenteredCircle && kind <= kSpiral ? kind : kCenteredCircle;
    // Both sets are cleared first, since the centered circle and the spiral leave one or both
    // unset.
    c.zeros.clear();
    c.maxima.clear();
    switch (c.kind) {
    case kOffsetCircle: {
        c.a = randomInt(-7, 7, true);
        c.subForm = randomInt(0, 1);
        const bool sine = c.subForm == 1;
        c.rightSide = MExpression(c.a) *
                      (sine ? makeSin(MPolarCurve::theta()) : makeCos(MPolarCurve::theta()));
        c.rightSide.simplify(600);
        c.plotted = c.rightSide;
        // r = a·sin θ or a·cos θ traces its circle once over 180 degrees. The largest |r| is |a|,
        // and the maxima are where the function is ±1.
        c.thetaMax = 180;
        c.name = "Circle";
        c.maxAbsR = MExpression(c.a < 0 ? -c.a : c.a);
        c.zeros = solutionsOf(sine ? kSine : kCosine, MExpression(0));
        const MExpression periods = MPolarCurve::pi() * nExpression();
        c.maxima = single(sine ? over(MPolarCurve::pi(), 2) + periods : periods);
        c.symmetry = sine ? kLine : kPolarAxis;
        break;
    }
    case kLimacon:
        drawLimacon(c);
        break;
    case kRose:
        drawRose(c);
        break;
    case kLemniscate:
        drawLemniscate(c);
        break;
    case kSpiral: {
        c.a = randomInt(1, 5);
        const MExpression aTheta = MExpression(c.a) * MPolarCurve::theta();
        c.rightSide = aTheta;
        // The plotter's θ is in degrees; the spiral is r = a θ in radians.
        c.plotted = (aTheta * MPolarCurve::pi()) / MExpression(180) + MExpression(0);
        c.thetaMax = int(1145.949387235397 / c.a);
        c.halfExtent = 20;
        c.name = "Spiral of Archimedes";
        c.zeros = single(MExpression(0));
        c.symmetry = kNone;
        break;
    }
    default:
        c.a = randomInt(1, 6);
        c.rightSide = MExpression(c.a);
        c.plotted = c.rightSide;
        c.name = "Circle";
        // r = a is the same at every angle, so no zeros or maxima are set and the curve gets all
        // three symmetries.
        c.symmetry = kAllThree;
        c.maxAbsR = MExpression(c.a);
        break;
    }
    return c;
}
