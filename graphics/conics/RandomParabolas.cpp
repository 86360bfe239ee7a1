// Random parabolas that fit a window, their wrong-answer variants and points
// near the vertex.

#include "graphics/conics/ConicHelpers.h"
#include "graphics/conics/MParabola.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <algorithm>

using conics::simplified;

namespace {

// Caps perturb's loop; if no pass changes anything in this many, perturb rebuilds the parabola
// from its own vertex, coefficient and orientation.
constexpr int kMaxPerturbPasses = 1000;

// The leading coefficient drawn by n (1 to 33), before its sign.
MExpression leadingByDraw(int n)
{
    // Of the 33 draws, 10 give 1, 7 give 2, 3 give 3 and 2 give 4, so small integers dominate;
    // only draws 31 to 33 reach 9 to 20.
    if (n <= 10)
        return MExpression(1);
    if (n <= 17)
        return MExpression(2);
    if (n <= 20)
        return MExpression(3);
    if (n <= 22)
        return MExpression(4);
    if (n <= 24)
        return MExpression(randomInt(5, 8));
    if (n <= 29)
        return MExpression(1) / MExpression(randomInt(1, 4));
    if (n == 30) {
        // m is at least 3, so the numerator range 2 .. m - 1 is never empty: m = 3 gives 2/3.
        const int m = randomInt(3, 8);
        return MExpression(randomInt(2, m - 1)) / MExpression(m);
    }
    const int c = randomInt(9, 20);
    return randomChance(33) ? MExpression(1) / MExpression(c) : MExpression(c);
}

} // namespace

MParabola makeRandomParabola(int range, int percentVertical, bool atOrigin, bool fromIntercepts,
                             bool allowNoIntercepts, bool plainCoefficient)
{
    // A range of 0 or 1 means no window: no fit test and vertex bounds of 10; range 1 would
    // otherwise give a negative bound.
    if (range < 2)
        range = 0;
    MParabola parabola;
    const bool vertical = randomChance(percentVertical);
    auto draw = [&]() {
        // With a window the draw stops at 30, keeping out draws 31-33; plainCoefficient also drops
        // 30, leaving whole numbers and unit fractions.
        int n = range > 0 ? randomInt(1, 30) : randomInt(1, 33);
        if (plainCoefficient && n > 29)
            n = randomInt(1, 29);
        MExpression a = leadingByDraw(n);
        if (randomChance(50))
            a = -a;
        a.simplifyWith(conics::kStandardMode);
        if (atOrigin) {
            parabola.setFromVertex(MOrderedPair(MExpression(0), MExpression(0)), a, vertical);
        } else if (fromIntercepts && allowNoIntercepts && randomChance(20)) {
            // Two units inside the window: range 10 keeps h and k in -8 .. 8.
            const int L = range > 0 ? range - 2 : 10;
            int h = randomInt(-L, L);
            int k = randomInt(-L, L);
            const int side = conics::valueOrZero(a) > 0 ? 1 : -1;
            // The vertex on the side the parabola opens toward: it never
            // meets that axis.
            if (vertical)
                k = side * randomInt(1, L);
            else
                h = side * randomInt(1, L);
            parabola.setFromVertex(MOrderedPair(MExpression(h), MExpression(k)), a, vertical);
        } else if (fromIntercepts) {
            // One unit inside: range 10 gives intercepts in -9 .. 9, and p and q may be equal.
            const int M = range > 0 ? range - 1 : 10;
            const int p = randomInt(-M, M);
            const int q = randomInt(-M, M);
            parabola.setFromIntercepts(p, q, a, vertical);
        } else {
            const int L = range > 0 ? range - 2 : 10;
            const int h = randomInt(-L, L);
            const int k = randomInt(-L, L);
            parabola.setFromVertex(MOrderedPair(MExpression(h), MExpression(k)), a, vertical);
        }
    };
    conics::drawUntil("makeRandomParabola", draw,
                      [&]() { return range == 0 || parabola.fitsOnGraph(range); });
    return parabola;
}

void MParabola::perturb(bool mayFlip)
{
    MExpression a = leadingCoefficient();
    const MOrderedPair v = vertex();
    MExpression h = v.x;
    MExpression k = v.y;
    bool vertical = isVertical();
    bool changed = false;
    // A pass ends the loop once it has negated a, mirrored the vertex or replaced a, or when
    // mayFlip turns the axis; a nudge alone sets no change, so nudges can pile up.
    for (int pass = 0; pass < kMaxPerturbPasses; ++pass) {
        if (randomChance(50)) {
            a = simplified(-a);
            changed = true;
        }
        if (randomChance(50)) {
            // m = 1 negates h, m = 3 negates k and m = 2 both: vertex (2, -3) with m = 2 and a
            // swap becomes (3, -2).
            const int m = randomInt(1, 3);
            if (m <= 2)
                h = simplified(-h);
            if (m >= 2)
                k = simplified(-k);
            if (randomChance(50))
                std::swap(h, k);
            changed = true;
        }
        if (randomChance(15)) {
            h = simplified(h + MExpression(randomInt(-2, 2, true)));
            k = simplified(k + MExpression(randomInt(-2, 2, true)));
        }
        if (randomChance(10)) {
            if (randomChance(50))
                a = randomChance(50) ? MExpression(1) / MExpression(2) : MExpression(2);
            else
                a = randomChance(50) ? MExpression(1) : MExpression(-2);
            a.simplifyWith(conics::kStandardMode);
            changed = true;
        }
        if (mayFlip && !randomChance(50)) {
            vertical = !vertical;
            break;
        }
        if (changed)
            break;
    }
    setFromVertex(MOrderedPair(h, k), a, vertical);
}

MOrderedPair MParabola::pointNearVertex(int offset, bool keepExactVertex) const
{
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    if (offset == -99)
        offset = randomInt(-3, 3, true);
    const MOrderedPair v = vertex();
    const bool vertical = isVertical();
    // The coordinate across the axis: x for a vertical parabola and y for a horizontal one; yAt or
    // xAt gives the other.
    const MExpression& exact = vertical ? v.x : v.y;
    MExpression base = exact;
    // Unless the exact vertex is wanted, half the time the base is rounded: a vertex x of 7/3
    // gives base 2, and offset 1 then gives (3, yAt(3)).
    if (randomChance(50) && !keepExactVertex)
        base = MExpression(roundToInt(conics::valueOrZero(exact)));
    const MExpression t = simplified(base + MExpression(offset));
    if (vertical)
        return MOrderedPair(t, yAt(t));
    return MOrderedPair(xAt(t), t);
}

void MParabola::threeRandomPoints(MOrderedPair& p1, MOrderedPair& p2, MOrderedPair& p3) const
{
    if (!isValid())
        return;
    // Shuffling the nine offsets and taking the first three gives three different offsets from -4
    // to 4.
    int offsets[9] = {-4, -3, -2, -1, 0, 1, 2, 3, 4};
    shuffleInts(offsets, 9);
    p1 = pointNearVertex(offsets[0], false);
    p2 = pointNearVertex(offsets[1], false);
    p3 = pointNearVertex(offsets[2], false);
}
