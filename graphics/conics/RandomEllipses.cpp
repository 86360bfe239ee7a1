// Random ellipses and circles of pleasant numbers, and their wrong-answer
// variants.

#include "graphics/conics/ConicHelpers.h"
#include "graphics/conics/MConicCircle.h"
#include "graphics/conics/MEllipse.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

using conics::simplified;

namespace {

// The bound of the triples when the window admits none.
constexpr int kFallbackTripleBound = 15;
// Perturbations end after this many passes even when nothing changed.
constexpr int kMaxPerturbPasses = 1000;

// A triple within the bound, or within kFallbackTripleBound when none is.
void tripleWithin(int bound, int& leg1, int& leg2, int& hypotenuse)
{
    // Zeroed first because a hypotenuse that is still 0 after the call is read as no triple within
    // the bound.
    leg1 = leg2 = hypotenuse = 0;
    randomPythagoreanTriple(leg1, leg2, hypotenuse, bound);
    if (hypotenuse == 0)
        randomPythagoreanTriple(leg1, leg2, hypotenuse, kFallbackTripleBound);
}

// A coordinate of a random centre: an integer in [-limit, limit] or, when
// halves are allowed and drawn, a half of one in [-2 limit, 2 limit].
MExpression centreCoordinate(int limit, bool halves)
{
    if (halves)
        return conics::half(randomInt(-2 * limit, 2 * limit));
    return MExpression(randomInt(-limit, limit));
}

} // namespace

MEllipse makeRandomEllipse(int range, int verticalPercent, bool centerAtOrigin, bool integersOnly,
                           int maxCoefficient, bool pythagorean)
{
    MEllipse ellipse;
    // The orientation is drawn once, outside draw, so every redraw keeps it.
    const bool vertical = randomChance(verticalPercent);
    // A window of range 3 or less is treated as having no graph: the triple bound is
    // kFallbackTripleBound, semi-axes come from 1..15 and centre coordinates from -10..10.
    const bool small = range <= 3;
    auto draw = [&]() {
        MExpression X;
        MExpression Y;
        if (pythagorean) {
            int leg1 = 0;
            int leg2 = 0;
            int hyp = 0;
            // X is the hypotenuse squared and Y a leg squared, so X - Y is the other leg squared
            // and the focal distance is whole. With 3-4-5, X = 25 and Y = 16 or 9, giving c = 3 or
            // 4.
            tripleWithin(small ? kFallbackTripleBound : range, leg1, leg2, hyp);
            X = MExpression(hyp * hyp);
            const int leg = randomChance(50) ? leg2 : leg1;
            Y = MExpression(leg * leg);
        } else if (randomChance(90) || integersOnly) {
            auto semiAxis = [&]() {
                if (!small)
                    return randomInt(1, range - 1);
                const int whole = randomInt(1, 10);
                return whole + randomInt(0, 5);
            };
            const int u = semiAxis();
            int v = semiAxis();
            // Ranges of one value (range 2) cannot give two different axes.
            for (int guard = 0; v == u && guard < conics::kMaxDraws; ++guard)
                v = semiAxis();
            X = MExpression(u * u);
            Y = MExpression(v * v);
        } else {
            // The squares are multiples of 5 up to 5n. Since 5n ≤ (range - 1)², each semi-axis
            // stays at most range - 1. For range 10, n = 81 / 5 = 16 and the squares run from 5 to
            // 80.
            const int n = small ? 40 : std::max((range - 1) * (range - 1) / 5, 1);
            const int x = 5 * randomInt(1, n);
            int y = 5 * randomInt(1, n);
            for (int guard = 0; y == x && guard < conics::kMaxDraws; ++guard)
                y = 5 * randomInt(1, n);
            X = MExpression(x);
            Y = MExpression(y);
        }
        X.simplifyWith(conics::kStandardMode);
        Y.simplifyWith(conics::kStandardMode);
        const double xv = conics::valueOrZero(X);
        const double yv = conics::valueOrZero(Y);
        // The larger square goes on the major axis: for a vertical ellipse, X = 25 and Y = 9
        // become X = 9 and Y = 25.
        if ((vertical && xv > yv) || (!vertical && yv > xv))
            std::swap(X, Y);

        MExpression h(0);
        MExpression k(0);
        if (!centerAtOrigin) {
            const double a = std::sqrt(conics::valueOrZero(X));
            const double b = std::sqrt(conics::valueOrZero(Y));
            // The centre range leaves the ellipse a unit inside the window: for range 8 and X =
            // 25, a = 5 and h runs over -2..2.
            const int mx = small ? 10 : range - ceilToInt(a) - 1;
            const int my = small ? 10 : range - ceilToInt(b) - 1;
            // One draw decides whether both coordinates are whole or may be halves.
            const bool whole = randomChance(90) || integersOnly;
            h = centreCoordinate(mx, !whole);
            k = centreCoordinate(my, !whole);
        }
        ellipse.setFromCenterAndSquares(MOrderedPair(h, k), X, Y, true);
    };
    // The ellipse returned is whichever one draw set last; the test given to drawUntil checks its
    // coefficients against maxCoefficient.
    conics::drawUntil("makeRandomEllipse", draw,
                      [&]() { return conics::withinLimit(ellipse, maxCoefficient); });
    return ellipse;
}

// Each pass may swap the semi-axes and, one time in four, move the centre; the enum then picks
// whether to change a semi-axis, stop, or run another pass. The loop ends once something has
// changed and a check is reached, or after kMaxPerturbPasses passes. The ellipse is then rebuilt
// from the resulting centre and semi-axes.
void MEllipse::perturb()
{
    const MOrderedPair c = center();
    MExpression h = c.x;
    MExpression k = c.y;
    MExpression ax = xSemiAxis();
    MExpression ay = ySemiAxis();
    bool changed = false;

    enum Next
    {
        Again,
        Axes,
        Check,
        Finish
    };
    for (int pass = 0; pass < kMaxPerturbPasses; ++pass) {
        Next next = Again;
        if (randomChance(40) && ax.isNotEquivalent(ay)) {
            std::swap(ax, ay);
            changed = true;
        }
        bool decided = false;
        if (randomChance(25)) {
            // The centre is reflected, then perhaps its coordinates are swapped. Only if neither
            // changed anything, or by a 10% chance, is the centre also shifted by up to 2 in each
            // coordinate.
            changed = conics::reflectCentre(h, k) || changed;
            if (randomChance(50) && h.isNotEquivalent(k)) {
                std::swap(h, k);
                changed = true;
            }
            if (!changed || randomChance(10)) {
                h = simplified(h + MExpression(randomInt(-2, 2, true)));
                k = simplified(k + MExpression(randomInt(-2, 2, true)));
                changed = true;
                next = randomChance(5) ? Axes : Check;
                decided = true;
            }
        }
        if (!decided) {
            // After a change, 5% of passes also alter a semi-axis before stopping; with no change
            // yet, 20% try a semi-axis and the rest start a new pass.
            if (changed)
                next = randomChance(5) ? Axes : Check;
            else
                next = randomChance(20) ? Axes : Again;
        }
        if (next == Axes) {
            // which = 1 alters only the x semi-axis, 3 only the y semi-axis, and 2 both; a change
            // to the y semi-axis ends the loop at once.
            const int which = randomInt(1, 3);
            if (which <= 2 && conics::otherWholeSemiAxis(conics::valueOrZero(ax), ax))
                changed = true;
            if (which >= 2 && conics::otherWholeSemiAxis(conics::valueOrZero(ay), ay)) {
                changed = true;
                break;
            }
            next = Check;
        }
        // If nothing has changed yet, a Check or a failed Axes step falls through to the next
        // pass.
        if (next == Check && changed)
            break;
    }
    setFromCenterAndSemiAxes(MOrderedPair(h, k), ax, ay, true);
}

MConicCircle makeRandomCircle(int range, bool centerAtOrigin, bool integerCenter,
                              bool integerRadius, int maxCoefficient, bool allowRootCenter)
{
    MConicCircle circle;
    // Without a graph (range 2 or less), coordinates run to 19; otherwise they stay one unit
    // inside the window.
    const int limit = range <= 2 ? 19 : range - 1;
    auto coordinate = [&]() {
        // Mostly this is a multiple of a half within ±(limit - 3). When roots are allowed, a fifth
        // of draws use makeRoot of 2 and a number from 2 to (limit - 3)².
        if (randomChance(80) || !allowRootCenter)
            return conics::half(randomInt(2 * (3 - limit), 2 * (limit - 3)));
        return makeRoot(MExpression(2), MExpression(randomInt(2, (limit - 3) * (limit - 3))));
    };
    auto draw = [&]() {
        MExpression h(0);
        MExpression k(0);
        if (centerAtOrigin) {
        } else if (integerCenter) {
            h = MExpression(randomInt(3 - limit, limit - 3));
            k = MExpression(randomInt(3 - limit, limit - 3));
        } else {
            h = simplified(coordinate());
            k = simplified(coordinate());
        }
        // room is the distance from the centre's farther coordinate, rounded up, to limit: for
        // limit 9 and centre (2.5, -4), room = 9 - 4 = 5.
        const int room = limit - std::max(ceilToInt(std::fabs(conics::valueOrZero(h))),
                                          ceilToInt(std::fabs(conics::valueOrZero(k))));
        MExpression radiusSquared;
        if (integerRadius) {
            // Adding a draw from 0..room - room/2 to one from 1..room/2 gives r in 1..room; for
            // room 5 that is 0..3 plus 1..2.
            const int first = randomInt(0, room - room / 2);
            const int r = first + randomInt(1, room / 2);
            radiusSquared = MExpression(r * r);
        } else {
            // Otherwise r² is any integer up to room², so r ≤ room.
            radiusSquared = MExpression(randomInt(1, room * room));
        }
        circle.setFromCenterAndRadiusSquared(MOrderedPair(h, k), radiusSquared);
    };
    conics::drawUntil("makeRandomCircle", draw,
                      [&]() { return conics::withinLimit(circle, maxCoefficient); });
    return circle;
}

MConicCircle makeRandomCircleThroughPoint(MOrderedPair& point, int range, bool centerAtOrigin,
                                          bool integerCenter, int maxCoefficient,
                                          bool allowRootCenter)
{
    MConicCircle circle;
    const int limit = range <= 2 ? 19 : range - 1;
    auto coordinate = [&]() {
        if (randomChance(80) || !allowRootCenter)
            return conics::half(randomInt(2 * (2 - limit), 2 * (limit - 2)));
        return makeRoot(MExpression(2), MExpression(randomInt(2, (limit - 2) * (limit - 2))));
    };
    auto draw = [&]() {
        MExpression h(0);
        MExpression k(0);
        if (centerAtOrigin) {
        } else if (integerCenter) {
            h = MExpression(randomInt(2 - limit, limit - 2));
            k = MExpression(randomInt(2 - limit, limit - 2));
        } else {
            h = simplified(coordinate());
            k = simplified(coordinate());
        }
        // room is at least 2, so the offset below has space even when the centre lies near the
        // edge.
        const int room =
            std::max(2, limit - std::max(ceilToInt(std::fabs(conics::valueOrZero(h))),
                                         ceilToInt(std::fabs(conics::valueOrZero(k)))));
        int u = 0;
        int v = 0;
        // The offset (u, v) is drawn inside the disc of radius room: for room 5 and u = 3, w = 4
        // and v runs over -4..4. (0, 0) is redrawn because the point would be the centre and the
        // radius 0; if the guard runs out, u = room is used.
        for (int guard = 0; u == 0 && v == 0 && guard < conics::kMaxDraws; ++guard) {
            u = randomInt(-room, room);
            const int w = floorToInt(std::sqrt(double(room) * room - double(u) * u));
            v = randomInt(-w, w);
        }
        if (u == 0 && v == 0)
            u = room;
        const MOrderedPair centre(h, k);
        point = conics::simplifiedPair(h + MExpression(u), k + MExpression(v));
        // The radius squared is the offset's length squared, u² + v² ≤ room².
        circle.setFromCenterAndRadiusSquared(centre, simplified(squaredDistance(centre, point)));
    };
    conics::drawUntil("makeRandomCircleThroughPoint", draw,
                      [&]() { return conics::withinLimit(circle, maxCoefficient); });
    return circle;
}

MConicCircle makeRandomCircleFromDiameter(MOrderedPair& end1, MOrderedPair& end2, int range,
                                          bool symmetric, bool integerMidpoint, int maxCoefficient)
{
    MConicCircle circle;
    const int limit = range <= 2 ? 19 : range - 1;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    auto draw = [&]() {
        // symmetric mirrors the first end through the origin, which makes the centre (0, 0). Draws
        // with coinciding ends are redrawn, as are draws whose coordinates differ in parity when
        // integerMidpoint is set. The last draw is kept when the guard runs out.
        for (int guard = 0; guard < conics::kMaxDraws; ++guard) {
            x1 = randomInt(-limit, limit);
            y1 = randomInt(-limit, limit);
            if (symmetric) {
                x2 = -x1;
                y2 = -y1;
            } else {
                x2 = randomInt(-limit, limit);
                y2 = randomInt(-limit, limit);
            }
            const bool same = x1 == x2 && y1 == y2;
            const bool oddMidpoint = integerMidpoint && !(sameParity(x1, x2) && sameParity(y1, y2));
            if (!same && !oddMidpoint)
                break;
        }
        // This computes the midpoint and the squared distance to the second end: for (1, 2) and
        // (5, 4), h = k = 3 and r² = 4 + 1 = 5.
        const MExpression h = simplified(MExpression(x1 + x2) / MExpression(2));
        const MExpression k = simplified(MExpression(y1 + y2) / MExpression(2));
        const MExpression dx = h - MExpression(x2);
        const MExpression dy = k - MExpression(y2);
        circle.setFromCenterAndRadiusSquared(MOrderedPair(h, k), dx * dx + dy * dy);
    };
    conics::drawUntil("makeRandomCircleFromDiameter", draw, [&]() {
        return circle.fitsOnGraph(limit + 2) && conics::withinLimit(circle, maxCoefficient);
    });
    // The ends come from the last draw, the same one that set the circle.
    end1 = MOrderedPair(MExpression(x1), MExpression(y1));
    end2 = MOrderedPair(MExpression(x2), MExpression(y2));
    return circle;
}

// Writes two offsets made from (a, b), or sometimes from (c, d) when c and d are both nonzero, by
// sign flips and a possible swap of coordinates, so each keeps the length of its source. Both must
// differ from (a, b) and from each other; after kMaxDraws tries the last pair stays. From (3, 4),
// the offsets (-4, 3) and (3, -4) are possible.
void randomEquidistantOffsets(int a, int b, int c, int d, int& p, int& q, int& r, int& s)
{
    const bool useSecond = c != 0 && d != 0;
    auto offset = [&](int& x, int& y) {
        if (useSecond && randomChance(50)) {
            x = randomChance(50) ? -c : c;
            y = randomChance(50) ? -d : d;
        } else {
            x = randomChance(50) ? -a : a;
            y = randomChance(50) ? -b : b;
        }
    };
    for (int guard = 0; guard < conics::kMaxDraws; ++guard) {
        offset(p, q);
        offset(r, s);
        if (randomChance(50))
            std::swap(p, q);
        if (randomChance(50))
            std::swap(r, s);
        const bool firstNew = p != a || q != b;
        const bool secondNew = r != a || s != b;
        const bool apart = p != r || q != s;
        if (firstNew && secondNew && apart)
            return;
    }
}

MConicCircle makeRandomCircleThroughThreePoints(MOrderedPair& p1, MOrderedPair& p2,
                                                MOrderedPair& p3, int range, bool centerAtOrigin,
                                                bool integerCenter, bool pythagorean,
                                                int maxCoefficient)
{
    MConicCircle circle;
    const int limit = range <= 2 ? 19 : range - 1;
    auto draw = [&]() {
        // Six coordinates are drawn with the three points pairwise distinct; the test after the
        // draw also requires isValid.
        if (!centerAtOrigin && !integerCenter && !pythagorean) {
            int v[6] = {0, 0, 0, 0, 0, 0};
            for (int guard = 0; guard < conics::kMaxDraws; ++guard) {
                for (int& x : v)
                    x = randomInt(-limit, limit);
                const bool apart = (v[0] != v[2] || v[1] != v[3]) &&
                                   (v[0] != v[4] || v[1] != v[5]) && (v[2] != v[4] || v[3] != v[5]);
                if (apart)
                    break;
            }
            p1 = MOrderedPair(MExpression(v[0]), MExpression(v[1]));
            p2 = MOrderedPair(MExpression(v[2]), MExpression(v[3]));
            p3 = MOrderedPair(MExpression(v[4]), MExpression(v[5]));
        } else {
            int a = 0;
            int b = 0;
            int c = 0;
            int d = 0;
            // (a, b) holds the legs scaled by randomInt(-1, 1, true), and (c, d) holds the
            // hypotenuse on one axis. Half the time the two pairs trade places, so with factors of
            // ±1 both pairs have length hyp. With 3-4-5, (a, b) = (-4, 3) and (c, d) = (0, 5) is
            // one outcome.
            if (pythagorean) {
                int leg1 = 0;
                int leg2 = 0;
                int hyp = 0;
                tripleWithin(limit, leg1, leg2, hyp);
                a = leg1 * randomInt(-1, 1, true);
                b = leg2 * randomInt(-1, 1, true);
                if (randomChance(50))
                    std::swap(a, b);
                c = hyp * randomInt(-1, 1, true);
                d = 0;
                if (randomChance(50)) {
                    d = c;
                    c = 0;
                }
                if (randomChance(50)) {
                    std::swap(a, c);
                    std::swap(b, d);
                }
            } else {
                a = randomInt(-limit, limit);
                b = randomInt(-limit, limit, a == 0);
            }
            int p = 0;
            int q = 0;
            int r = 0;
            int s = 0;
            // The other two points reuse the numbers of (a, b) or (c, d), so all three lie at the
            // same distance from (h, k).
            randomEquidistantOffsets(a, b, c, d, p, q, r, s);
            MExpression h(0);
            MExpression k(0);
            if (centerAtOrigin) {
            } else if (integerCenter || randomChance(90)) {
                h = MExpression(randomInt(2 - limit, limit - 2));
                k = MExpression(randomInt(2 - limit, limit - 2));
            } else {
                h = simplified(conics::half(randomInt(4 - 2 * limit, 2 * limit - 4)));
                k = simplified(conics::half(randomInt(4 - 2 * limit, 2 * limit - 4)));
            }
            p1 = conics::simplifiedPair(h + MExpression(a), k + MExpression(b));
            p2 = conics::simplifiedPair(h + MExpression(p), k + MExpression(q));
            p3 = conics::simplifiedPair(h + MExpression(r), k + MExpression(s));
        }
        circle.setFromThreePoints(p1, p2, p3);
    };
    conics::drawUntil("makeRandomCircleThroughThreePoints", draw, [&]() {
        return circle.isValid() && circle.fitsOnGraph(limit + 2) &&
               conics::withinLimit(circle, maxCoefficient);
    });
    return circle;
}

void MConicCircle::perturb()
{
    const MOrderedPair c = center();
    MExpression h = c.x;
    MExpression k = c.y;
    MExpression r = radius();
    bool changed = false;
    // d = 1 or 2 moves only the centre, d = 4 changes only the radius, and d = 3 does both.
    const int d = randomInt(1, 4);
    if (d <= 3) {
        changed = conics::reflectCentre(h, k);
        if (randomChance(50) && h.isNotEquivalent(k)) {
            std::swap(h, k);
            changed = true;
        }
        if (!changed || randomChance(40)) {
            const int s = randomInt(-2, 2);
            const int t = randomInt(-2, 2, s == 0);
            h = simplified(h + MExpression(s));
            k = simplified(k + MExpression(t));
            changed = true;
        }
    }
    if (d >= 3 || !changed) {
        const double value = conics::valueOrZero(r);
        double x = value;
        // Four times in five, unless r is about 1, the new radius is r²: r = 3 becomes 9, and r =
        // √5 becomes 5. Otherwise r is stepped down (when above 1.5) or up until it differs by at
        // least 1; r = 1 becomes 2 or 3.
        if (randomChance(80) && !nearlyEqual(value, 1.0, 4)) {
            x = value * value;
        } else {
            for (int guard = 0; guard < conics::kMaxDraws && std::fabs(x - value) < 1.0; ++guard)
                x = x > 1.5 ? x - randomInt(1, std::max(roundToInt(x) - 1, 1))
                            : x + randomInt(1, 2);
        }
        r = MExpression(roundToInt(x));
    }
    // The rounded whole radius is squared here to give the circle.
    setFromCenterAndRadiusSquared(MOrderedPair(h, k), simplified(r * r));
}
