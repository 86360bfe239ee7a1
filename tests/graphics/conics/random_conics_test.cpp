// The random makers and the wrong-answer variants, checked as invariants
// over many seeded draws.

#include "conic_test_support.h"

#include "graphics/conics/MConicCircle.h"
#include "graphics/conics/MEllipse.h"
#include "graphics/conics/MHyperbola.h"
#include "graphics/conics/MParabola.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>
#include <set>
#include <utility>

namespace random_conics_test {

namespace {

// This is the number of draws per loop. Each test reseeds with runtimeSrand first, so every run
// makes the same conics.
constexpr int kDraws = 60;

// v starts as NaN so that, if evaluate leaves it unset, isWhole sees a non-finite value and
// rejects it.
double value(const MExpression& e)
{
    double v = NAN;
    e.evaluate(v);
    return v;
}

// Gives the squared distance between two points, simplified before isEquivalent compares it.
MExpression squaredDistanceOf(const MOrderedPair& p, const MOrderedPair& q)
{
    MExpression d = squaredDistance(p, q);
    d.simplifyWith(600);
    return d;
}

// True only for a finite value within isNearlyInteger's tolerance of an integer.
bool isWhole(const MExpression& e)
{
    const double v = value(e);
    return std::isfinite(v) && isNearlyInteger(v, 400);
}

} // namespace

TEST(RandomEllipse, IntegerEllipsesFitTheirWindow)
{
    runtimeSrand(11);
    for (int i = 0; i < kDraws; ++i) {
        // In a window of 8 each draw has whole, unequal semi-axes from 1 to 7, a whole centre, and
        // fits the window.
        const MEllipse e = makeRandomEllipse(8, 50, false, true, 0, false);
        ASSERT_TRUE(e.isValid());
        const double a = value(e.xSemiAxis());
        const double b = value(e.ySemiAxis());
        EXPECT_TRUE(isWhole(e.xSemiAxis()) && isWhole(e.ySemiAxis()));
        EXPECT_GE(std::min(a, b), 1);
        EXPECT_LE(std::max(a, b), 7);
        EXPECT_NE(a, b);
        EXPECT_TRUE(isWhole(e.center().x) && isWhole(e.center().y));
        EXPECT_TRUE(e.fitsOnGraph(8)) << e.generalFormEquation().plainText().constData();
    }
}

TEST(RandomEllipse, PythagoreanAndNoGraph)
{
    runtimeSrand(12);
    for (int i = 0; i < kDraws; ++i) {
        // Squared semi-axes of 25 with 16 or 9 come from the 3-4-5 triple. Then c^2 = 25 - 16 = 9
        // or 25 - 9 = 16, so the focal distance is 3 or 4, always whole.
        const MEllipse e = makeRandomEllipse(8, 50, true, false, 0, true);
        ASSERT_TRUE(e.isValid());
        const double major = std::max(value(e.xSemiAxisSquared()), value(e.ySemiAxisSquared()));
        const double minor = std::min(value(e.xSemiAxisSquared()), value(e.ySemiAxisSquared()));
        EXPECT_EQ(major, 25);
        EXPECT_TRUE(minor == 16 || minor == 9) << minor;
        EXPECT_TRUE(isWhole(e.focalDistance()));
    }
    // No triple fits a window of 4: the bound 15 is used.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(makeRandomEllipse(4, 50, true, false, 0, true).isValid());
    // A window of 0 means no graph: the semi-axes stay at most 15 and the centre within 10 of the
    // origin on each axis.
    runtimeSrand(13);
    for (int i = 0; i < kDraws; ++i) {
        const MEllipse e = makeRandomEllipse(0, 50, false, true, 0, false);
        EXPECT_LE(std::max(value(e.xSemiAxis()), value(e.ySemiAxis())), 15);
        EXPECT_LE(std::fabs(value(e.center().x)), 10);
        EXPECT_LE(std::fabs(value(e.center().y)), 10);
    }
}

TEST(RandomEllipse, OrientationAndCoefficientLimit)
{
    runtimeSrand(14);
    for (int i = 0; i < 20; ++i) {
        // A second argument of 100 gives only vertical major axes and 0 only horizontal ones. A
        // limit of 400 caps the largest coefficient.
        EXPECT_FALSE(makeRandomEllipse(8, 100, false, false, 0, false).isMajorAxisHorizontal());
        EXPECT_TRUE(makeRandomEllipse(8, 0, false, false, 0, false).isMajorAxisHorizontal());
        EXPECT_LE(makeRandomEllipse(8, 50, false, false, 400, false).largestCoefficient(), 400);
    }
    // A limit no draw meets ends all the same, with the last draw.
    EXPECT_TRUE(makeRandomEllipse(8, 50, false, false, 1, false).isValid());
}

TEST(RandomCircle, MakersKeepTheirPromises)
{
    runtimeSrand(21);
    for (int i = 0; i < kDraws; ++i) {
        // Each circle has a whole radius and a centre x within 4. A circle that fails
        // fitsOnGraph(8) must still keep r + |h| at most 7.
        const MConicCircle c = makeRandomCircle(8, false, true, true, 0, false);
        ASSERT_TRUE(c.isValid());
        EXPECT_TRUE(isWhole(c.radius()));
        EXPECT_LE(std::fabs(value(c.center().x)), 4);
        EXPECT_TRUE(c.fitsOnGraph(8) || value(c.radius()) + std::fabs(value(c.center().x)) <= 7);

        MOrderedPair point;
        // The maker fills in point, and its squared distance from the centre must equal r^2.
        const MConicCircle through = makeRandomCircleThroughPoint(point, 8, false, true, 0, false);
        ASSERT_TRUE(through.isValid());
        const MExpression r2 = squaredDistanceOf(through.center(), point);
        EXPECT_TRUE(r2.isEquivalent(through.radiusSquared()));

        MOrderedPair e1;
        MOrderedPair e2;
        // The symmetric diameter is centred at the origin with distinct ends. The whole one has a
        // whole centre and fits a window of 9.
        const MConicCircle symmetric = makeRandomCircleFromDiameter(e1, e2, 8, true, false, 0);
        EXPECT_TRUE(pairIs(symmetric.center(), "0", "0"));
        EXPECT_FALSE(e1 == e2);
        const MConicCircle whole = makeRandomCircleFromDiameter(e1, e2, 8, false, true, 0);
        EXPECT_TRUE(isWhole(whole.center().x) && isWhole(whole.center().y));
        EXPECT_TRUE(whole.fitsOnGraph(9));

        MOrderedPair p1;
        MOrderedPair p2;
        MOrderedPair p3;
        // All three points lie at squared distance 25 from the centre, which matches radius 5, and
        // no two coincide.
        const MConicCircle three =
            makeRandomCircleThroughThreePoints(p1, p2, p3, 8, false, true, true, 0);
        ASSERT_TRUE(three.isValid());
        EXPECT_TRUE(equivalentTo(three.radius(), "5"));
        for (const MOrderedPair* p : {&p1, &p2, &p3})
            EXPECT_TRUE(squaredDistanceOf(three.center(), *p).isEquivalent(MExpression(25)));
        EXPECT_FALSE(p1 == p2 || p1 == p3 || p2 == p3);
    }
}

TEST(RandomCircle, EquidistantOffsets)
{
    runtimeSrand(22);
    for (int i = 0; i < kDraws; ++i) {
        int p = 0;
        int q = 0;
        int r = 0;
        int s = 0;
        // Both offsets lie on the circle of radius 5 about the origin, since 3^2 + 4^2 = 25.
        // Neither repeats (3, 4), and the two differ from each other.
        randomEquidistantOffsets(3, 4, 0, 0, p, q, r, s);
        EXPECT_EQ(p * p + q * q, 25);
        EXPECT_EQ(r * r + s * s, 25);
        EXPECT_FALSE(p == 3 && q == 4);
        EXPECT_FALSE(r == 3 && s == 4);
        EXPECT_FALSE(p == r && q == s);
    }
}

TEST(WrongChoices, EllipseAndCirclePerturbations)
{
    runtimeSrand(31);
    const MOrderedPair origin(MExpression(0), MExpression(0));
    for (int i = 0; i < kDraws; ++i) {
        // Equal semi-axes are never exchanged, and a centre at the origin is
        // neither reflected nor exchanged: only shifts move it.
        MEllipse round(origin, MExpression(3), MExpression(3));
        round.perturb();
        ASSERT_TRUE(round.isValid());
        const double h = value(round.center().x);
        const double k = value(round.center().y);
        // A shift that moved only one coordinate away from the origin would fail here. The centre
        // either stays at (0, 0) or has both coordinates nonzero.
        EXPECT_TRUE((h == 0 && k == 0) || (h != 0 && k != 0)) << h << ", " << k;

        // Perturbing the unit circle keeps it valid with a whole radius.
        MConicCircle unit(MOrderedPair(MExpression(1), MExpression(-1)), MExpression(1));
        unit.perturb();
        EXPECT_TRUE(unit.isValid());
        EXPECT_TRUE(isWhole(unit.radius()));
    }
}

TEST(WrongChoices, PerturbedConicMayEqualTheOriginal)
{
    // The centre (1, -1) reflected in the origin and then exchanged is itself
    // again: a perturbation may give the conic it started from, and the
    // generators' choice checks catch that. Over many draws some do.
    runtimeSrand(32);
    const MConicCircle start(MOrderedPair(MExpression(1), MExpression(-1)), MExpression(4));
    bool sameSeen = false;
    // The loop tries up to 400 times and stops at the first copy whose three hash values all equal
    // the start's.
    for (int i = 0; i < 400 && !sameSeen; ++i) {
        MConicCircle copy(start);
        copy.perturb();
        int a[3];
        int b[3];
        copy.hashKey(&a[0], &a[1], &a[2]);
        start.hashKey(&b[0], &b[1], &b[2]);
        sameSeen = a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
    }
    EXPECT_TRUE(sameSeen);
}

TEST(RandomParabola, EveryDrawFitsItsWindow)
{
    runtimeSrand(41);
    for (int i = 0; i < kDraws; ++i) {
        // Default draws fit the ±8 window with the vertex within 6 of each axis.
        const MParabola p = makeRandomParabola(8, 50, false, false, false, false);
        ASSERT_TRUE(p.isValid());
        EXPECT_TRUE(p.fitsOnGraph(8)) << p.generalFormEquation().plainText().constData();
        EXPECT_LE(std::fabs(value(p.vertex().x)), 6);
        EXPECT_LE(std::fabs(value(p.vertex().y)), 6);

        // The origin flag puts the vertex at (0, 0), and the bound on 4|a| keeps |a| at most 2.
        const MParabola origin = makeRandomParabola(8, 50, true, false, false, false);
        EXPECT_TRUE(pairIs(origin.vertex(), "0", "0"));
        EXPECT_LE(4 * std::fabs(value(origin.leadingCoefficient())), 8);

        // With the last three flags set, a or 1/a is whole, so a value such as 2/3 never appears.
        const MParabola plain = makeRandomParabola(8, 50, false, true, true, true);
        EXPECT_TRUE(plain.fitsOnGraph(8));
        const double a = std::fabs(value(plain.leadingCoefficient()));
        // No d/m with d above 1.
        EXPECT_TRUE(isNearlyInteger(a, 400) || isNearlyInteger(1 / a, 400)) << a;
    }
    // Without a graph a single draw is kept, its coefficient up to 20.
    for (int i = 0; i < kDraws; ++i) {
        // The 1e-12 slack lets 1/20 pass when its double falls just below.
        const double a = std::fabs(
            value(makeRandomParabola(0, 50, false, false, false, false).leadingCoefficient()));
        EXPECT_LE(a, 20);
        EXPECT_GE(a, 1.0 / 20 - 1e-12);
    }
}

TEST(RandomParabola, NoInterceptsSideAndPoints)
{
    runtimeSrand(42);
    for (int i = 0; i < kDraws; ++i) {
        // With these arguments all 60 draws are vertical.
        const MParabola p = makeRandomParabola(2, 100, false, true, true, false);
        ASSERT_TRUE(p.isVertical());
    }
    MParabola shifted;
    ASSERT_TRUE(shifted.setFromVertex(MOrderedPair(MExpression("3/2"), MExpression(0)),
                                      MExpression(1), true));
    // With vertex (3/2, 0) and a = 1, an offset of 2 gives x = 7/2 and y = 2^2 = 4.
    EXPECT_TRUE(pairIs(shifted.pointNearVertex(2, true), "7/2", "4"));
    std::set<std::pair<double, double>> seen;
    // Forty unforced draws must hit exactly two points: (7/2, 4), and x = 4, where (4 - 3/2)^2 =
    // 6.25.
    for (int i = 0; i < 40; ++i) {
        const MOrderedPair q = shifted.pointNearVertex(2, false);
        seen.insert({value(q.x), value(q.y)});
    }
    EXPECT_EQ(seen, (std::set<std::pair<double, double>>{{3.5, 4}, {4, 6.25}}));

    MParabola unit;
    ASSERT_TRUE(
        unit.setFromVertex(MOrderedPair(MExpression(0), MExpression(0)), MExpression(1), true));
    MOrderedPair p1;
    MOrderedPair p2;
    MOrderedPair p3;
    // The maker gives three distinct points on y = x^2 with |x| at most 4, and y must equal x^2 to
    // 1e-12.
    unit.threeRandomPoints(p1, p2, p3);
    for (const MOrderedPair* p : {&p1, &p2, &p3}) {
        EXPECT_LE(std::fabs(value(p->x)), 4);
        EXPECT_NEAR(value(p->y), value(p->x) * value(p->x), 1e-12);
    }
    EXPECT_FALSE(p1 == p2 || p2 == p3 || p1 == p3);
}

TEST(RandomParabola, PerturbKeepsOrFlipsTheOrientation)
{
    runtimeSrand(43);
    MParabola start;
    ASSERT_TRUE(
        start.setFromVertex(MOrderedPair(MExpression(1), MExpression(2)), MExpression(2), true));
    int flipped = 0;
    for (int i = 0; i < kDraws; ++i) {
        MParabola kept(start);
        // perturb(false) never turns the parabola, while perturb(true) must turn it in at least 20
        // of the 60 draws.
        kept.perturb(false);
        EXPECT_TRUE(kept.isVertical());
        MParabola turned(start);
        turned.perturb(true);
        flipped += turned.isHorizontal() ? 1 : 0;
    }
    EXPECT_GE(flipped, kDraws / 3);
}

TEST(RandomHyperbola, MakersKeepTheirPromises)
{
    runtimeSrand(51);
    for (int i = 0; i < kDraws; ++i) {
        // These arguments give a focal distance of 5 each time.
        const MHyperbola p = makeRandomHyperbola(8, 50, false, false, 0, true);
        ASSERT_TRUE(p.isValid());
        EXPECT_TRUE(equivalentTo(p.focalDistance(), "5"));

        // A second argument of 0 gives a horizontal transverse axis with a whole x semi-axis from
        // 1 to 5. A semi-axis of 5 forces the centre onto x = 0.
        const MHyperbola whole = makeRandomHyperbola(8, 0, false, true, 0, false);
        EXPECT_TRUE(whole.isTransverseAxisHorizontal());
        const double a = value(whole.xSemiAxis());
        EXPECT_TRUE(isWhole(whole.xSemiAxis()) && a >= 1 && a <= 5);
        if (a == 5) {
            EXPECT_TRUE(equivalentTo(whole.center().x, "0"));
        }
        // These arguments give only vertical transverse axes, and 400 caps the largest coefficient
        // as it does for ellipses.
        EXPECT_FALSE(
            makeRandomHyperbola(8, 100, true, false, 0, false).isTransverseAxisHorizontal());
        EXPECT_LE(makeRandomHyperbola(8, 50, false, false, 400, false).largestCoefficient(), 400);
    }
}

TEST(RandomHyperbola, PerturbWithoutFlipKeepsTheOrientation)
{
    runtimeSrand(52);
    // The start has centre (1, 2), semi-axes 3 and 2, and a horizontal axis. perturb(false) must
    // keep every copy valid and horizontal.
    const MHyperbola start(MOrderedPair(MExpression(1), MExpression(2)), MExpression(3),
                           MExpression(2), true);
    for (int i = 0; i < kDraws; ++i) {
        MHyperbola copy(start);
        copy.perturb(false);
        ASSERT_TRUE(copy.isValid());
        EXPECT_TRUE(copy.isTransverseAxisHorizontal());
    }
}

} // namespace random_conics_test
