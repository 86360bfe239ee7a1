/*
 * Checks the triangle solvers and their helpers against hand-worked triangles: the SSA, ASA, AAS,
 * SAS and SSS solvers, the random naming of vertices and sides, the scaled random values, the trig
 * tests for undefined values, and circle intersection. Tests that draw random numbers call
 * runtimeSrand before each draw they check, so every seed gives the same outcome on every run.
 */
#include "Common/composite/MPoint.h"
#include "Common/expression/MExpression.h"
#include "util/core/Random.h"
#include "util/math/TriangleSolving.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>

TEST(TriangleSolving, TwoSidesAndAnAngleOpposite)
{
    double c = -1, b = -1, side = -1;
    // With a = b = 10 the triangle is isosceles, so the other angle is also 30 and the third is
    // 120; the side is 10 sin 120 / sin 30 = 17.3205.
    EXPECT_EQ(solveTriangleSSA(30, 10, 10, c, b, side, 0), 1);
    EXPECT_NEAR(b, 30, 1e-9);
    EXPECT_NEAR(c, 120, 1e-9);
    EXPECT_NEAR(side, 17.3205, 1e-4);
    struct Case
    {
        double angle, b, a;
        int result;
    };
    // The boundary a = b sin A is compared as computed: 10 sin 30 is a hair
    // below 5, so a = 5 counts as the ambiguous case.
    const Case cases[] = {{30, 10, 7, 0},  {30, 10, 4, 0}, {30, 10, 12, 1}, {100, 10, 10, 0},
                          {100, 5, 10, 1}, {30, 10, 5, 0}, {90, 10, 12, 1}};
    // A result of 0 covers both no triangle (a = 4 < 10 sin 30) and two triangles (a = 7 lies
    // between 5 and 10); only a ≥ b, or an obtuse angle with a > b, gives 1.
    for (const Case& k : cases) {
        double c2 = -1, b2 = -1, s2 = -1;
        EXPECT_EQ(solveTriangleSSA(k.angle, k.b, k.a, c2, b2, s2, 0), k.result)
            << k.angle << " " << k.b << " " << k.a;
        if (k.result == 0)
            EXPECT_EQ(c2, -1) << "outputs untouched";
        else
            EXPECT_NEAR(k.angle + b2 + c2, 180, 1e-9);
    }
    // Rounded to tenths.
    EXPECT_EQ(solveTriangleSSA(30, 10, 12, c, b, side, 10), 1);
    // A last argument of 10 leaves every output a whole number of tenths.
    EXPECT_DOUBLE_EQ(b, std::round(b * 10) / 10);
    EXPECT_DOUBLE_EQ(side, std::round(side * 10) / 10);
}

TEST(TriangleSolving, AnglesAndASide)
{
    double a = 0, b = 0, c = 0;
    solveTriangleASA(50, 10, 60, a, b, c, 0);
    EXPECT_DOUBLE_EQ(b, 70);
    EXPECT_NEAR(a, std::sin(50 * M_PI / 180) * 10 / std::sin(70 * M_PI / 180), 1e-9);
    double angleC = 0;
    // The angles 30 and 60 make a right triangle, so 5 is half the hypotenuse 10 and the other
    // side is 5√3 = 8.660…, which a last argument of 100 rounds to 8.66.
    solveTriangleAAS(30, 60, 5, c, b, angleC, 100);
    EXPECT_DOUBLE_EQ(angleC, 90);
    EXPECT_DOUBLE_EQ(b, 8.66);
    EXPECT_DOUBLE_EQ(c, 10);
}

TEST(TriangleSolving, LawOfCosines)
{
    double alpha = 0, c = 0, beta = 0;
    // The returned value is the spread between the ways the outputs are computed, so an exact
    // right triangle spreads almost nothing.
    const double sasSpread = solveTriangleSAS(3, 90, 4, alpha, c, beta, 0);
    EXPECT_NEAR(c, 5, 1e-12);
    EXPECT_NEAR(alpha, 36.87, 0.005);
    EXPECT_NEAR(beta, 53.13, 0.005);
    EXPECT_LT(sasSpread, 1e-9);
    // An obtuse angle opposite b.
    solveTriangleSAS(3, 30, 10, alpha, c, beta, 0);
    EXPECT_NEAR(alpha + beta + 30, 180, 1e-9);
    EXPECT_GT(beta, 90);
    // Rounding makes the ways disagree a little.
    EXPECT_GT(solveTriangleSAS(7, 41, 9, alpha, c, beta, 1), 0);

    double o1 = 0, o2 = 0, o3 = 0;
    // As this call and the next show, o3 is the angle opposite the first side and o2 the one
    // opposite the third.
    const double sssSpread = solveTriangleSSS(3, 4, 5, o1, o2, o3, 0);
    EXPECT_NEAR(o1, 53.13, 0.005);
    EXPECT_NEAR(o2, 90, 1e-9);
    EXPECT_NEAR(o3, 36.87, 0.005);
    EXPECT_LT(sssSpread, 1e-5);
    solveTriangleSSS(7, 4, 5, o1, o2, o3, 0);
    EXPECT_GT(o3, 90) << "the angle opposite the longest side";
    EXPECT_NEAR(o1 + o2 + o3, 180, 1e-9);
}

TEST(TriangleSolving, NamesStayPaired)
{
    const std::set<std::string> vertexNames = {"ABC", "XYZ", "RST", "DEF", "PQR", "HPK"};
    int turned = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        runtimeSrand(seed);
        char sides[4] = {};
        char vertices[4] = {};
        // The arrays hold four chars so that three letters and a terminator fit and the strings
        // can be built.
        randomTriangleNames(sides, vertices);
        std::string v(vertices), s(sides);
        ASSERT_EQ(v.size(), 3u);
        // The side opposite each vertex is its lower-case letter, one
        // place on: side i joins vertices i and i + 1.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(s[i], std::tolower(v[(i + 2) % 3])) << v << " " << s;
        bool known = false;
        for (const std::string& name : vertexNames)
            known = known || std::is_permutation(name.begin(), name.end(), v.begin());
        EXPECT_TRUE(known) << v;
        // Names that are not exactly in the set's order count as turned; with 300 seeds about two
        // thirds turn, so the bounds leave room around 200.
        turned += vertexNames.count(v) == 0 ? 1 : 0;
    }
    EXPECT_GT(turned, 150);
    EXPECT_LT(turned, 250);
    char s[4] = "cab", v[4] = "ABC";
    // A draw below 33 turns left by one.
    for (unsigned seed = 1;; ++seed) {
        runtimeSrand(seed);
        if (runtimeRand() % 100 < 33) {
            // Reseeding repeats the draw just seen, so rotateTriangleNames receives a value below
            // 33.
            runtimeSrand(seed);
            rotateTriangleNames(s, v);
            EXPECT_STREQ(v, "BCA");
            EXPECT_STREQ(s, "abc");
            break;
        }
    }
}

TEST(TriangleSolving, RandomScaledValues)
{
    EXPECT_EQ(randomScaledValue(5, 5, true, 100, 3), 5);
    EXPECT_EQ(randomScaledValue(0, 0, true, 0, 0), 0);
    double largest = 0;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        runtimeSrand(seed);
        // With these arguments a value is a whole number of thousandths and stays inside 1 to 100.
        const double v = randomScaledValue(1, 100, true, 100, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 100);
        ASSERT_NE(v, 0);
        const double scaled = v * 1000;
        EXPECT_NEAR(scaled, std::round(scaled), 1e-6);
        largest = std::max(largest, v);
        runtimeSrand(seed);
        // A fourth argument of 0 gives whole numbers, and with the third argument true the draw
        // over -3 to 3 never gives 0.
        const double w = randomScaledValue(-3, 3, true, 0, 2);
        EXPECT_NE(w, 0);
        EXPECT_EQ(w, std::round(w));
    }
    EXPECT_GT(largest, 90) << "the whole range comes out, not only the first 32768 points";
    // Large ranges and many decimals stay within 64 bits.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        runtimeSrand(seed);
        // The bounds are the widest symmetric int range, and 30000 decimals would overflow any
        // naive scale factor.
        const double v = randomScaledValue(-2147483647, 2147483647, false, 100, 30000);
        EXPECT_GE(v, -2147483647.0);
        EXPECT_LE(v, 2147483647.0);
    }
}

TEST(TriangleSolving, UndefinedTrigValues)
{
    // Index 2 is undefined at 450 = 90 + 360 but not at 90.5; in radians π counts for index 3, and
    // a value a hair off 270 still counts for index 4.
    EXPECT_TRUE(trigUndefinedAt(2, 450, true));
    EXPECT_FALSE(trigUndefinedAt(2, 90.5, true));
    EXPECT_TRUE(trigUndefinedAt(3, M_PI, false));
    EXPECT_TRUE(trigUndefinedAt(5, -360, true));
    EXPECT_TRUE(trigUndefinedAt(4, 270.0000000000001, true));
    EXPECT_FALSE(trigUndefinedAt(0, 90, true));
    EXPECT_FALSE(trigUndefinedAt(1, 180, true));
    EXPECT_FALSE(trigUndefinedAt(7, 90, true));
    // Indexes outside the set and NaN angles always give false.
    EXPECT_FALSE(trigUndefinedAt(2, std::nan(""), true));

    double out = 0;
    // Index 0 at 30 degrees gives 0.5; false comes back both where the value is undefined and
    // where the expression cannot be evaluated.
    EXPECT_TRUE(trigValueOfExpression(0, out, MExpression("30"), true));
    EXPECT_NEAR(out, 0.5, 1e-12);
    EXPECT_FALSE(trigValueOfExpression(2, out, MExpression("90"), true));
    EXPECT_FALSE(trigValueOfExpression(0, out, MExpression("1/0"), true));
}

TEST(TriangleSolving, CircleIntersections)
{
    MPoint p, q;
    // The result is the number of points: touching circles give 1, separate or identical ones 0.
    EXPECT_EQ(circleIntersection(0, 0, 1, 2, 0, 1, p, q), 1);
    EXPECT_EQ(p, MPoint(1, 0));
    EXPECT_EQ(circleIntersection(0, 0, 1, 3, 0, 1, p, q), 0);
    EXPECT_EQ(circleIntersection(1, 1, 2, 1, 1, 2, p, q), 0);
    EXPECT_EQ(circleIntersection(0, 0, 5, 8, 0, 5, p, q), 2);
    EXPECT_EQ(p, MPoint(4, 3));
    EXPECT_EQ(q, MPoint(4, -3));
    // Touching circles whose cosine rounds past 1: one point, never NaN.
    const double r = 0.1, d = 0.3;
    // 0.3 − 0.1 is a hair below 0.2 in doubles, so the radii sum just short of the distance.
    const int n = circleIntersection(0, 0, r, d, 0, d - r, p, q);
    EXPECT_GE(n, 1);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    // The same touching case repeated at growing scales, with the tolerance scaled by k.
    for (unsigned k = 1; k < 200; ++k) {
        const double r1 = 0.1 * k, r2 = 0.7 * k;
        ASSERT_GE(circleIntersection(0, 0, r1, r1 + r2, 0, r2, p, q), 1) << k;
        ASSERT_TRUE(std::isfinite(p.x)) << k;
        EXPECT_NEAR(p.x, r1, 1e-6 * k);
    }
    // A circle of radius 0 on the other circle.
    EXPECT_EQ(circleIntersection(3, 0, 0, 0, 0, 3, p, q), 1);
    EXPECT_EQ(p, MPoint(3, 0));
}
