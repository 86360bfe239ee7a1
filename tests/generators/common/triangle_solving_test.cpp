/*
 * Tests the triangle solvers and the helpers around them. The solvers covered are SSA, ASA, AAS,
 * SAS and SSS, checked for their solution counts and their rounding argument. The helpers are
 * random vertex and side naming, random scaled values, the angles where trig functions are
 * undefined, circle intersections, solving from any three stated parts, and checking a shown tenth
 * against an exact value. Each test calls a function directly and compares it with values worked
 * by hand or with cmath. The random tests seed runtimeSrand first, so every draw can be repeated.
 */
#include "Common/composite/MPoint.h"
#include "Common/expression/MExpression.h"
#include "util/core/Random.h"
#include "generators/common/TriangleSolving.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <set>
#include <string>

namespace triangle_solving_test {

TEST(TriangleSolving, TwoSidesAndAnAngleOpposite)
{
    // Outputs start at -1 so the test can tell whether a call wrote them. The last argument is the
    // rounding: 0 is none, 10 is tenths and 100 is hundredths, as the later cases show.
    double c = -1, b = -1, side = -1;
    // Angle 30 across side 10 with b = 10 is isosceles. B is 30, because 150 + 30 leaves no room
    // for C, so C = 120 and the third side is 10 sin 120 / sin 30 ≈ 17.3205.
    EXPECT_EQ(solveTriangleSSA(30, 10, 10, c, b, side, 0), 1);
    EXPECT_NEAR(b, 30, 1e-9);
    EXPECT_NEAR(c, 120, 1e-9);
    EXPECT_NEAR(side, 17.3205, 1e-4);
    // Each case holds the given angle, the side b beside it, the side a across from it and the
    // expected count. The cases show that 0 means "not exactly one": 30,10,7 has two triangles
    // since 5 < 7 < 10, while 30,10,4 and 100,10,10 have none.
    struct Case
    {
        double angle, b, a;
        int result;
    };
    // The boundary a = b sin A is compared as computed: 10 sin 30 is a hair
    // below 5, so a = 5 counts as the ambiguous case.
    const Case cases[] = {{30, 10, 7, 0},  {30, 10, 4, 0}, {30, 10, 12, 1}, {100, 10, 10, 0},
                          {100, 5, 10, 1}, {30, 10, 5, 0}, {90, 10, 12, 1}};
    for (const Case& k : cases) {
        double c2 = -1, b2 = -1, s2 = -1;
        EXPECT_EQ(solveTriangleSSA(k.angle, k.b, k.a, c2, b2, s2, 0), k.result)
            << k.angle << " " << k.b << " " << k.a;
        // A 0 result must leave the outputs at their -1; any other result must give three angles
        // that sum to 180.
        if (k.result == 0)
            EXPECT_EQ(c2, -1) << "outputs untouched";
        else
            EXPECT_NEAR(k.angle + b2 + c2, 180, 1e-9);
    }
    // Rounded to tenths.
    EXPECT_EQ(solveTriangleSSA(30, 10, 12, c, b, side, 10), 1);
    // With rounding 10 the outputs are already whole tenths, so rounding them to tenths again must
    // change nothing.
    EXPECT_DOUBLE_EQ(b, std::round(b * 10) / 10);
    EXPECT_DOUBLE_EQ(side, std::round(side * 10) / 10);
}

TEST(TriangleSolving, AnglesAndASide)
{
    double a = 0, b = 0, c = 0;
    // The side 10 lies between the angles 50 and 60, so it is across the third angle, 70. Side a
    // then follows from the law of sines as sin 50 · 10 / sin 70.
    solveTriangleASA(50, 10, 60, a, b, c, 0);
    EXPECT_DOUBLE_EQ(b, 70);
    EXPECT_NEAR(a, std::sin(50 * M_PI / 180) * 10 / std::sin(70 * M_PI / 180), 1e-9);
    double angleC = 0;
    // The side 5 is across 30, so the hypotenuse is 5 / sin 30 = 10. The other side, 10 sin 60 ≈
    // 8.6603, becomes 8.66 under rounding 100.
    solveTriangleAAS(30, 60, 5, c, b, angleC, 100);
    EXPECT_DOUBLE_EQ(angleC, 90);
    EXPECT_DOUBLE_EQ(b, 8.66);
    EXPECT_DOUBLE_EQ(c, 10);
}

TEST(TriangleSolving, LawOfCosines)
{
    double alpha = 0, c = 0, beta = 0;
    // Sides 3 and 4 around 90 give c = 5, an angle of 36.87 across 3 and 53.13 across 4. With no
    // rounding the returned spread stays near zero.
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
    // The angles come out in the order across sides 2, 3 and 1 (53.13 across 4, 90 across 5, 36.87
    // across 3). This matches the rule that angle i lies across side i + 1.
    const double sssSpread = solveTriangleSSS(3, 4, 5, o1, o2, o3, 0);
    EXPECT_NEAR(o1, 53.13, 0.005);
    EXPECT_NEAR(o2, 90, 1e-9);
    EXPECT_NEAR(o3, 36.87, 0.005);
    EXPECT_LT(sssSpread, 1e-5);
    // o3 is across the first side, 7. cos = (16 + 25 − 49) / 40 = −0.2, which is about 101.5°.
    solveTriangleSSS(7, 4, 5, o1, o2, o3, 0);
    EXPECT_GT(o3, 90) << "the angle opposite the longest side";
    EXPECT_NEAR(o1 + o2 + o3, 180, 1e-9);
}

TEST(TriangleSolving, NamesStayPaired)
{
    // A drawn set of vertex names must be one of these six, in any order.
    const std::set<std::string> vertexNames = {"ABC", "XYZ", "RST", "DEF", "PQR", "HPK"};
    int turned = 0;
    // Over 300 seeds, turned counts draws whose letters differ from every listed spelling. The
    // bounds 150 and 250 expect a good share of draws to be reordered, but not all of them.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        runtimeSrand(seed);
        char sides[4] = {};
        char vertices[4] = {};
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
        turned += vertexNames.count(v) == 0 ? 1 : 0;
    }
    EXPECT_GT(turned, 150);
    EXPECT_LT(turned, 250);
    // The names start paired: with vertices ABC the sides read cab.
    char s[4] = "cab", v[4] = "ABC";
    // A draw below 33 turns left by one.
    for (unsigned seed = 1;; ++seed) {
        runtimeSrand(seed);
        if (runtimeRand() % 100 < 33) {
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
    // The cases bear out three rules. With the third argument true, zero is never drawn. With the
    // fourth argument 0 the value is whole even though two decimals are allowed. With 100 it has
    // at most the fifth argument's count of decimals. A range of one value returns that value.
    EXPECT_EQ(randomScaledValue(5, 5, true, 100, 3), 5);
    // A range holding only zero still returns 0, even with the third argument true.
    EXPECT_EQ(randomScaledValue(0, 0, true, 0, 0), 0);
    double largest = 0;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        runtimeSrand(seed);
        const double v = randomScaledValue(1, 100, true, 100, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 100);
        ASSERT_NE(v, 0);
        const double scaled = v * 1000;
        EXPECT_NEAR(scaled, std::round(scaled), 1e-6);
        largest = std::max(largest, v);
        runtimeSrand(seed);
        const double w = randomScaledValue(-3, 3, true, 0, 2);
        EXPECT_NE(w, 0);
        EXPECT_EQ(w, std::round(w));
    }
    EXPECT_GT(largest, 90) << "the whole range comes out, not only the first 32768 points";
    // Large ranges and many decimals stay within 64 bits.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        runtimeSrand(seed);
        // Only the bounds are checked at this size, not the count of decimals.
        const double v = randomScaledValue(-2147483647, 2147483647, false, 100, 30000);
        EXPECT_GE(v, -2147483647.0);
        EXPECT_LE(v, 2147483647.0);
    }
}

TEST(TriangleSolving, UndefinedTrigValues)
{
    // The cases fit the codes sin, cos, tan, csc, sec, cot. Tan at 450 = 90 + 360, csc at π
    // radians, cot at −360 and sec a hair past 270 are all undefined. At 90.5 tan is defined. Sin
    // at 90 and cos at 180 are defined, and an unknown code 7 or a NaN angle gives false.
    EXPECT_TRUE(trigUndefinedAt(2, 450, true));
    EXPECT_FALSE(trigUndefinedAt(2, 90.5, true));
    EXPECT_TRUE(trigUndefinedAt(3, M_PI, false));
    EXPECT_TRUE(trigUndefinedAt(5, -360, true));
    EXPECT_TRUE(trigUndefinedAt(4, 270.0000000000001, true));
    EXPECT_FALSE(trigUndefinedAt(0, 90, true));
    EXPECT_FALSE(trigUndefinedAt(1, 180, true));
    EXPECT_FALSE(trigUndefinedAt(7, 90, true));
    EXPECT_FALSE(trigUndefinedAt(2, std::nan(""), true));

    double out = 0;
    // The expression is evaluated as an angle in degrees, so sin 30 gives 0.5. The result is false
    // where the function is undefined (tan 90) or where the expression has no value (1/0).
    EXPECT_TRUE(trigValueOfExpression(0, out, MExpression("30"), true));
    EXPECT_NEAR(out, 0.5, 1e-12);
    EXPECT_FALSE(trigValueOfExpression(2, out, MExpression("90"), true));
    EXPECT_FALSE(trigValueOfExpression(0, out, MExpression("1/0"), true));
}

TEST(TriangleSolving, CircleIntersections)
{
    MPoint p, q;
    // Unit circles 2 apart touch at (1, 0). Circles 3 apart never meet, and two identical circles
    // give 0. Radius-5 circles 8 apart cross at (4, 3) and (4, −3), and the upper point comes
    // first.
    EXPECT_EQ(circleIntersection(0, 0, 1, 2, 0, 1, p, q), 1);
    EXPECT_EQ(p, MPoint(1, 0));
    EXPECT_EQ(circleIntersection(0, 0, 1, 3, 0, 1, p, q), 0);
    EXPECT_EQ(circleIntersection(1, 1, 2, 1, 1, 2, p, q), 0);
    EXPECT_EQ(circleIntersection(0, 0, 5, 8, 0, 5, p, q), 2);
    EXPECT_EQ(p, MPoint(4, 3));
    EXPECT_EQ(q, MPoint(4, -3));
    // Touching circles whose cosine rounds past 1: one point, never NaN.
    const double r = 0.1, d = 0.3;
    // Centres 0.3 apart with radii 0.1 and 0.2 touch from outside at (0.1, 0). The check accepts
    // one point or two points that nearly coincide.
    const int n = circleIntersection(0, 0, r, d, 0, d - r, p, q);
    EXPECT_GE(n, 1);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    // These are scaled copies of outer tangency, always touching at x = r1. The tolerance grows
    // with k because the rounding error grows with the sizes.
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

// Every three parts of one triangle with a side give that triangle back
// (two sides and an angle across from the shorter one give it among two).
TEST(TriangleSolving, StatedPartsGiveTheirTriangle)
{
    // Each row holds angles in degrees that sum to 180: one acute triangle, one obtuse and one
    // right.
    const std::array<double, 3> triangles[] = {{40, 60, 80}, {25, 120, 35}, {90, 30, 60}};
    for (const std::array<double, 3>& angles : triangles) {
        // Sides are 10 times the sine of their opposite angle, so each triangle keeps the law of
        // sines with ratio 10.
        TriangleParts whole;
        for (int i = 0; i < 3; ++i) {
            whole.angle[i] = angles[i];
            // Side i lies across from vertex i + 2.
            whole.side[i] = 10 * std::sin(angles[(i + 2) % 3] * M_PI / 180);
        }
        // Bits 0–2 mark stated angles and bits 3–5 stated sides, so the 64 masks cover every
        // subset of the six parts.
        for (int mask = 0; mask < 64; ++mask) {
            int angleStated[3], sideStated[3];
            int count = 0;
            for (int i = 0; i < 3; ++i) {
                angleStated[i] = (mask >> i) & 1;
                sideStated[i] = (mask >> (i + 3)) & 1;
                count += angleStated[i] + sideStated[i];
            }
            SCOPED_TRACE(testing::Message() << angles[0] << " " << angles[1] << " mask " << mask);
            TriangleParts out[2];
            TriangleParts stated = whole;
            for (int i = 0; i < 3; ++i) {
                // What is not stated plays no part.
                if (!angleStated[i])
                    stated.angle[i] = 1000;
                if (!sideStated[i])
                    stated.side[i] = -5;
            }
            const int found = solveFromStatedParts(stated, angleStated, sideStated, out);
            // Only exactly three parts with at least one side fix a triangle. Three angles alone
            // (mask 7), or any other count, must give 0.
            if (count != 3 || (mask >> 3) == 0) {
                EXPECT_EQ(found, 0);
                continue;
            }
            ASSERT_GE(found, 1);
            bool matched = false;
            // In the ambiguous case two triangles come back and one must match the whole triangle.
            // Every returned triangle must still have angles summing to 180.
            for (int n = 0; n < found; ++n) {
                bool same = true;
                for (int i = 0; i < 3; ++i)
                    same = same && std::fabs(out[n].angle[i] - whole.angle[i]) < 1e-9 &&
                           std::fabs(out[n].side[i] - whole.side[i]) < 1e-9;
                matched = matched || same;
                EXPECT_NEAR(out[n].angle[0] + out[n].angle[1] + out[n].angle[2], 180, 1e-9);
            }
            EXPECT_TRUE(matched);
        }
    }

    struct Case
    {
        const char* name;
        double angle0, side0, side1; // angle 0, side 0 adjacent, side 1 across
        int count;
        double angle2; // across from side 0, in the first triangle
    };
    // The height is 10 sin 30 = 5. Across 6, for instance, sin of angle 2 is 10 sin 30 / 6 = 5/6,
    // giving 56.4427° or its supplement. With the obtuse angle 120, only a side across longer than
    // 10 closes a triangle.
    const Case cases[] = {
        {"across longer than adjacent", 30, 10, 12, 1, 24.6243},
        {"between height and adjacent", 30, 10, 6, 2, 56.4427},
        {"the height: a right angle", 30, 10, 10 * std::sin(M_PI / 6), 1, 90},
        {"below the height", 30, 10, 4.9, 0, 0},
        {"obtuse, across shorter", 120, 10, 9, 0, 0},
        {"obtuse, across longer", 120, 10, 11, 1, 51.9335},
    };
    for (const Case& c : cases) {
        TriangleParts parts;
        parts.angle[0] = c.angle0;
        parts.side[0] = c.side0;
        parts.side[1] = c.side1;
        const int angleStated[3] = {1, 0, 0};
        const int sideStated[3] = {1, 1, 0};
        TriangleParts out[2];
        const int found = solveFromStatedParts(parts, angleStated, sideStated, out);
        EXPECT_EQ(found, c.count) << c.name;
        if (found > 0) {
            EXPECT_NEAR(out[0].angle[2], c.angle2, 1e-4) << c.name;
        }
        // The second triangle takes the supplement of the first one's angle 2.
        if (found == 2) {
            EXPECT_NEAR(out[1].angle[2], 180 - out[0].angle[2], 1e-9) << c.name;
        }
    }
    // Sides that close no triangle.
    TriangleParts flat;
    // 3 + 4 = 7 fails the strict triangle inequality, so stating all three sides still gives no
    // triangle.
    flat.side[0] = 3;
    flat.side[1] = 4;
    flat.side[2] = 7;
    TriangleParts out[2];
    const int none[3] = {0, 0, 0};
    const int all[3] = {1, 1, 1};
    EXPECT_EQ(solveFromStatedParts(flat, none, all, out), 0);
}

TEST(TriangleSolving, ShownTenthsOfExactValues)
{
    struct Case
    {
        double shown, exact;
        bool agrees;
    };
    // 45.0952 shows as 45.1 but not 45.0. The exact half 11.25 does not agree with 11.3, while
    // 11.25002 does. The value a hair below 11.25 does not agree with 11.2, and a NaN exact value
    // agrees with nothing.
    const Case cases[] = {
        {45.1, 45.0952, true},
        {45.0, 45.0952, false},
        {12.3, 12.3, true},
        // Halfway: 5 · 9 · sin 30° / 2 is 11.25, which a double of sin 30°
        // puts a hair below.
        {11.2, 0.5 * 5 * 9 * std::sin(30 * M_PI / 180), false},
        {11.3, 11.25, false},
        {11.3, 11.25002, true},
        {0.1, std::nan(""), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(showsExactTenth(c.shown, c.exact), c.agrees) << c.shown << " " << c.exact;
}

} // namespace triangle_solving_test
