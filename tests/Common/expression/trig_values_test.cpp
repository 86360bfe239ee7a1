/*
 * Tests the angle helpers of TrigValues. exactTrigValue builds an exact MExpression for a function
 * code and an angle, and it is checked against the number approximateTrigValue gives.
 * exactInverseTrigAngle and inverseTrigDegrees go from a value back to an angle. Conversion of
 * degrees to radian expressions, quadrants, reference angles, special-angle tests and ratios from
 * triangle sides are covered as well. valueOf turns an exact result into a double so that the
 * exact and numeric routes can be compared.
 */
#include "Common/expression/MExpression.h"
#include "Common/expression/TrigValues.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trig_values_test {

namespace {

// Pi to double precision, used for radian angles and expected values.
constexpr double kPi = 3.141592653589793;

double valueOf(const MExpression& e)
{
    double v = 0.0;
    // A failed evaluation is reported with the expression's plain text, and the function then
    // returns 0.
    EXPECT_TRUE(e.evaluate(v)) << e.plainText().toQString().toStdString();
    return v;
}

// Every multiple of 15° and every odd multiple of 22.5°, for all six
// functions: the exact value has the numeric value, and an undefined value
// is the illegal marker exactly where the function is undefined.
TEST(ExactTrigValue, MatchesNumericValueAtEverySpecialAngle)
{
    // The list holds 73 multiples of 15 from -360 to 720 and 8 odd multiples of 22.5 (22.5, 67.5
    // ... 337.5).
    std::vector<double> angles;
    for (int a = -360; a <= 720; a += 15)
        angles.push_back(a);
    for (double a = 22.5; a < 360.0; a += 45.0)
        angles.push_back(a);
    for (double angle : angles) {
        for (int code = 0; code < 6; ++code) {
            SCOPED_TRACE(testing::Message() << "code " << code << " angle " << angle);
            MExpression exact;
            // The exact route reports success even where the function is undefined; it then marks
            // the result illegal. The numeric route returns false there, so the two must agree on
            // where the function is undefined.
            ASSERT_TRUE(exactTrigValue(code, &exact, angle, true));
            double expected = 0.0;
            if (approximateTrigValue(code, &expected, angle, true)) {
                ASSERT_TRUE(exact.isLegal());
                EXPECT_NEAR(valueOf(exact), expected, 1e-9);
            } else {
                EXPECT_FALSE(exact.isLegal());
            }
        }
    }
}

TEST(ExactTrigValue, WorkedCases)
{
    MExpression v;
    ASSERT_TRUE(exactTrigValue(0, &v, 210, true));
    // Either an equivalent tree or the exact numeric value -0.5 is accepted.
    EXPECT_TRUE(v.isEquivalent(MExpression(-1) / MExpression(2)) || valueOf(v) == -0.5);
    ASSERT_TRUE(exactTrigValue(1, &v, 135, true));
    EXPECT_NEAR(valueOf(v), -std::sqrt(2.0) / 2, 1e-12);
    EXPECT_TRUE(v.containsRoot());
    ASSERT_TRUE(exactTrigValue(2, &v, 240, true));
    EXPECT_NEAR(valueOf(v), std::sqrt(3.0), 1e-12);
    ASSERT_TRUE(exactTrigValue(4, &v, 300, true));
    EXPECT_NEAR(valueOf(v), 2.0, 1e-12);
    ASSERT_TRUE(exactTrigValue(5, &v, 90, true));
    EXPECT_TRUE(v.equalsInteger(0));
    ASSERT_TRUE(exactTrigValue(3, &v, 180, true));
    EXPECT_FALSE(v.isLegal());

    // On failure the target keeps its old value, 7. Failure happens for 10 degrees, for code 6 and
    // for a NaN angle.
    MExpression untouched(7);
    EXPECT_FALSE(exactTrigValue(0, &untouched, 10, true));
    EXPECT_TRUE(untouched.equalsInteger(7));
    EXPECT_FALSE(exactTrigValue(6, &untouched, 30, true));
    EXPECT_FALSE(exactTrigValue(0, &untouched, std::nan(""), true));

    MExpression a;
    MExpression b;
    ASSERT_TRUE(exactTrigValue(0, &a, -15, true));
    ASSERT_TRUE(exactTrigValue(0, &b, 345, true));
    // -15 and 345 produce identical trees, with value (sqrt 2 - sqrt 6)/4. 375 gives the value at
    // 15.
    EXPECT_TRUE(a.isIdentical(b));
    EXPECT_NEAR(valueOf(a), (std::sqrt(2.0) - std::sqrt(6.0)) / 4, 1e-12);
    ASSERT_TRUE(exactTrigValue(1, &a, 375, true));
    EXPECT_NEAR(valueOf(a), (std::sqrt(6.0) + std::sqrt(2.0)) / 4, 1e-12);

    // With false the angle is read in radians, so pi/6 works but 30 is not a special angle.
    ASSERT_TRUE(exactTrigValue(2, &a, kPi / 6, false));
    EXPECT_NEAR(valueOf(a), 1 / std::sqrt(3.0), 1e-12);
    EXPECT_FALSE(exactTrigValue(0, &a, 30, false)); // 30 radians is no special angle

    // The angle must be exactly an odd multiple of 22.5; 22.500001 is refused. Note that these two
    // helpers take the angle before the output pointer.
    EXPECT_FALSE(exactTrigValueAt22_5(0, 22.500001, &a));
    ASSERT_TRUE(exactTrigValueAt22_5(1, 202.5, &a));
    EXPECT_NEAR(valueOf(a), -std::sqrt(2 + std::sqrt(2.0)) / 2, 1e-12);
    EXPECT_FALSE(exactTrigValueAt15(0, 30, &a));
    EXPECT_FALSE(exactTrigValueAt15(0, 15.2, &a));
}

// The inverse lookup finds every principal special angle from the exact value.
TEST(ExactInverseTrigAngle, RoundTripsThePrincipalAngles)
{
    // These are the principal ranges. The codes marked sine-like are checked from -90 to 90, and
    // the others from 0 to 180.
    const double sineRange[] = {-90, -60, -45, -30, 0, 30, 45, 60, 90};
    const double cosineRange[] = {0, 30, 45, 60, 90, 120, 135, 150, 180};
    for (int code = 0; code < 6; ++code) {
        const bool sineLike = code == 0 || code == 2 || code == 3;
        for (int i = 0; i < 9; ++i) {
            const double angle = sineLike ? sineRange[i] : cosineRange[i];
            MExpression value;
            ASSERT_TRUE(exactTrigValue(code, &value, angle, true));
            // Angles where the value is undefined are skipped, and code 2 is not checked at ±90.
            if (!value.isLegal())
                continue;
            if (code == 2 && std::fabs(angle) == 90)
                continue;
            SCOPED_TRACE(testing::Message() << "code " << code << " angle " << angle);
            // found and invalid start at values the call must overwrite, so a call that writes
            // nothing fails.
            double found = 999;
            bool invalid = true;
            ASSERT_TRUE(exactInverseTrigAngle(code, &found, value, &invalid));
            EXPECT_FALSE(invalid);
            EXPECT_EQ(found, angle);
        }
    }
}

TEST(ExactInverseTrigAngle, WorkedCasesAndFailures)
{
    double angle = 0;
    // The exact inverse maps -1/2 to 120 and -1 to 135. Out-of-range input leaves the angle as it
    // was, and an unknown code sets invalid.
    EXPECT_TRUE(exactInverseTrigAngle(1, &angle, MExpression("-1/2"), nullptr));
    EXPECT_EQ(angle, 120);
    EXPECT_TRUE(exactInverseTrigAngle(5, &angle, MExpression(-1), nullptr));
    EXPECT_EQ(angle, 135);
    angle = 5;
    EXPECT_FALSE(exactInverseTrigAngle(0, &angle, MExpression(2), nullptr));
    EXPECT_EQ(angle, 5);
    bool invalid = false;
    EXPECT_FALSE(exactInverseTrigAngle(7, &angle, MExpression(1), &invalid));
    EXPECT_TRUE(invalid);
}

TEST(InverseTrigDegrees, NumericInverse)
{
    double angle = 0;
    // The numeric inverse gives -45 for code 5 at -1, while the exact inverse above gives 135, so
    // the two use different ranges for that code.
    EXPECT_TRUE(inverseTrigDegrees(5, &angle, -1.0, nullptr));
    EXPECT_NEAR(angle, -45, 1e-9);
    EXPECT_FALSE(inverseTrigDegrees(3, &angle, 0.5, nullptr));
    EXPECT_FALSE(inverseTrigDegrees(0, &angle, 1.5, nullptr));
    EXPECT_FALSE(inverseTrigDegrees(5, &angle, 0.0, nullptr));
    EXPECT_TRUE(inverseTrigDegrees(4, &angle, 2.0, nullptr));
    EXPECT_NEAR(angle, 60, 1e-9);
    bool invalid = false;
    // An expression that does not evaluate to a number, such as x, sets invalid. 1/2 evaluates and
    // gives 30.
    EXPECT_FALSE(inverseTrigDegrees(0, &angle, MExpression("x"), &invalid));
    EXPECT_TRUE(invalid);
    EXPECT_TRUE(inverseTrigDegrees(0, &angle, MExpression("1/2"), &invalid));
    EXPECT_FALSE(invalid);
    EXPECT_NEAR(angle, 30, 1e-9);
    EXPECT_FALSE(inverseTrigDegrees(9, &angle, 0.5, &invalid));
    EXPECT_TRUE(invalid);
}

TEST(DegreesToRadianExpression, ExactMultiplesOfPi)
{
    const MExpression pi("pi");
    // 150 degrees gives 5 pi / 6. Degrees within about 1e-13 of 30 build a tree identical to 30's.
    // A non-special 12.5 still has the right value, and 0 gives the integer 0.
    MExpression r = degreesToRadianExpression(150.0);
    EXPECT_NEAR(valueOf(r), 5 * kPi / 6, 1e-12);
    EXPECT_TRUE(r.isEquivalent(degreesToRadianExpression(150.0)));
    EXPECT_TRUE(
        degreesToRadianExpression(30.0000000000001).isIdentical(degreesToRadianExpression(30.0)));
    EXPECT_TRUE(
        degreesToRadianExpression(29.99999999999999).isIdentical(degreesToRadianExpression(30.0)));
    EXPECT_NEAR(valueOf(degreesToRadianExpression(12.5)), 12.5 * kPi / 180, 1e-12);
    EXPECT_NEAR(valueOf(degreesToRadianExpression(MExpression(45))), kPi / 4, 1e-12);
    EXPECT_TRUE(degreesToRadianExpression(0.0).equalsInteger(0));
}

TEST(AngleClassification, ReferenceQuadrantSpecial)
{
    // Boundary angles fall as follows: 0 and 90 in quadrant 1, 180 in 2, 270 and -90 in 3, and -89
    // in 4.
    EXPECT_EQ(quadrantOfAngle(-90), 3);
    EXPECT_EQ(quadrantOfAngle(-89), 4);
    EXPECT_EQ(quadrantOfAngle(0), 1);
    EXPECT_EQ(quadrantOfAngle(90), 1);
    EXPECT_EQ(quadrantOfAngle(180), 2);
    EXPECT_EQ(quadrantOfAngle(270), 3);
    EXPECT_EQ(referenceAngle(-30), 30);
    EXPECT_EQ(referenceAngle(200), 20);
    EXPECT_EQ(referenceAngle(300), 60);
    EXPECT_TRUE(isSpecialAngle(-405));
    EXPECT_FALSE(isSpecialAngle(100));
    EXPECT_TRUE(isIntegerMultiple(90, 45));
    EXPECT_FALSE(isIntegerMultiple(90.5, 45));
    EXPECT_FALSE(isIntegerMultiple(100, 45));
    // A huge value and a zero divisor both give false rather than a multiple.
    EXPECT_FALSE(isIntegerMultiple(1e300, 3));
    EXPECT_FALSE(isIntegerMultiple(10, 0));
    // The fixed seed makes the 50 random special angles repeat from run to run. With true they
    // never exceed 180.
    runtimeSrand(7);
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(isSpecialAngle(roundToInt(randomSpecialAngle(false))));
        EXPECT_LE(randomSpecialAngle(true), 180);
    }
}

TEST(TrigRatioFromSides, Ratios)
{
    const MExpression three(3), four(4), five(5);
    // For sides 3, 4 and 5, code 0 gives 3/5 and code 5 gives 4/3. An unknown code gives an
    // ill-formed expression.
    EXPECT_NEAR(valueOf(trigRatioFromSides(0, three, four, five)), 0.6, 1e-12);
    EXPECT_NEAR(valueOf(trigRatioFromSides(5, three, four, five)), 4.0 / 3, 1e-12);
    EXPECT_FALSE(trigRatioFromSides(9, three, four, five).isWellFormed());
}

} // namespace

} // namespace trig_values_test
