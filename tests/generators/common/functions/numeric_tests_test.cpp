// Fingerprints, evaluation beside a point and the graph-window test.

#include "generators/common/functions/NumericTests.h"

#include <gtest/gtest.h>

namespace numeric_tests_test {

namespace {

TEST(ValueFingerprint, ElevenTimesTheTruncatedValueAtTwo)
{
    struct Case
    {
        const char* f;
        int fingerprint;
    };
    const Case cases[] = {
        {"3x+1", 77},        // 11 x 7
        {"x/4", 0},          // trunc(0.5)
        {"-x/4-1", -11},     // trunc(-1.5) = -1
        {"3t+1", 77},        // whatever the letter
        {"x^3-x", 66},       // not f(2) + 10 f(3) = 6 + 240
        {"5", 55},           // a constant is its own value
        {"1/(x-2)", -10989}, // no value at 2
        {"sqrt(x-5)", -10989},
        // Far beyond the int range: clamped, never an overflow.
        {"10^15*x", 2147483646},
        {"-10^15*x", -2147483646},
    };
    for (const Case& c : cases) {
        const MExpression f(c.f);
        EXPECT_EQ(valueFingerprint(f), c.fingerprint) << c.f;
        EXPECT_TRUE(f.isIdentical(MExpression(c.f))) << c.f;
    }
}

TEST(EvaluateNear, AtAndBesideThePoint)
{
    struct Case
    {
        const char* f;
        const char* point;
        int side;
        bool defined;
        double value;
    };
    const Case cases[] = {
        {"1/(x-2)", "2", kAtPoint, false, 0},
        {"1/(x-2)", "2", kLeftOfPoint, true, -10},
        {"1/(x-2)", "2", 2, true, 10},
        {"1/(x-2)", "2", -7, true, 10}, // any other side is the right
        {"sqrt(x)", "0", kLeftOfPoint, false, 0},
        {"sqrt(x)", "0", kAtPoint, true, 0},
        {"x^2", "PI/2", kAtPoint, true, 2.4674011002723395},
        {"x^2+y", "1", kAtPoint, false, 0}, // two variables
        // A point without a value is refused, not read as a number.
        {"x", "1/0", kAtPoint, false, 0},
        {"x", "sqrt(-1)", kLeftOfPoint, false, 0},
        {"x", "y", kAtPoint, false, 0},
    };
    for (const Case& c : cases) {
        double out = 12345.0;
        const bool defined = evaluateNear(MExpression(c.f), MExpression(c.point), out, c.side);
        EXPECT_EQ(defined, c.defined) << c.f << " at " << c.point << " side " << c.side;
        if (c.defined)
            EXPECT_NEAR(out, c.value, 1e-9) << c.f << " at " << c.point << " side " << c.side;
        else
            EXPECT_EQ(out, 12345.0) << c.f << " at " << c.point << ": output written on failure";
    }
}

TEST(FitsGraphWindow, WindowsAndRefusals)
{
    struct Case
    {
        const char* f;
        const char* x;
        int window;
        bool fits;
    };
    const Case cases[] = {
        {"x^2", "3", kSmallWindow, false}, // 9 is not below 7.1
        {"x^2", "3", 5, true},
        {"x^2", "2.6", kSmallWindow, true},
        {"x", "-7.1", 5, true},
        {"x", "7.1", kSmallWindow, false}, // strict
        {"1", "-7.1", kSmallWindow, false},
        {"1", "14.1", 2, false},
        {"x^2", "0", kPositiveWindow, false}, // y = 0
        {"x^2+13.1", "0", kPositiveWindow, false},
        {"x^2+13", "0", kPositiveWindow, true},
        {"-x", "-1", kPositiveWindow, true},
        {"x", "-1", kPositiveWindow, false},
        {"1", "7.1", kPositiveWindow, false},
        // Radians, whatever unit the function carries.
        {"tan(x)", "1.5", kSmallWindow, false},   // tan 1.5 = 14.1; 0.026 in degrees
        {"cos(x)", "PI", kPositiveWindow, false}, // -1; 0.998 in degrees
        {"cos(x)", "0", kPositiveWindow, true},
        // No real value at the point.
        {"1/(x-2)", "2", 5, false},
        {"sqrt(x)", "-4", 5, false},
        {"asin(x)", "2", 5, false},
        {"log(x)", "0", 5, false},
        {"x+y", "1", 5, false},
        {"x", "1/0", 5, false},
    };
    for (const Case& c : cases) {
        const MExpression f(c.f);
        EXPECT_EQ(fitsGraphWindow(f, MExpression(c.x), c.window), c.fits)
            << c.f << " at " << c.x << " in window " << c.window;
        EXPECT_TRUE(f.isIdentical(MExpression(c.f))) << c.f;
    }
}

TEST(FitsGraphWindow, DegreesOnTheFunctionDoNotMatter)
{
    MExpression f("tan(x)");
    f.setDisplayCodeEverywhere(MExpression::AngleDegrees);
    EXPECT_FALSE(fitsGraphWindow(f, MExpression("1.5"), kSmallWindow));
    EXPECT_TRUE(fitsGraphWindow(f, MExpression("1"), kSmallWindow)); // 1.557
}

} // namespace

} // namespace numeric_tests_test
