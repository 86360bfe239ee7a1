// Complex numbers in both forms: conversions, products, powers, roots and
// approximations, and the faults of negative powers, large binomial
// coefficients and polar parts without a numeric angle; the number drawn on
// both graphs.

#include "graphics/elements/MPointElement.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/polar/MPolarGraph.h"
#include "util/core/Random.h"
#include "generators/common/MComplexNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace complex_number_test {

namespace {

// The third constructor argument 0 gives the rectangular form, whose parts the tests read back
// through storedReal and storedImaginary.
MComplexNumber rect(int re, int im)
{
    return MComplexNumber(MExpression(re), MExpression(im), 0);
}

// The third argument 1 gives the polar form; the angle is in degrees, so polar(2, 30) has the
// parts sqrt 3 and 1.
MComplexNumber polar(const MExpression& r, const MExpression& t)
{
    return MComplexNumber(r, t, 1);
}

// v starts as NAN. If evaluation fails, the expectation reports the expression's text, and every
// EXPECT_NEAR that uses the result also fails instead of comparing against a stale number.
double value(const MExpression& e)
{
    double v = NAN;
    EXPECT_TRUE(e.evaluate(v)) << e.plainText().constData();
    return v;
}

} // namespace

TEST(ComplexNumber, ModulusAndAngle)
{
    struct Case
    {
        MComplexNumber z;
        double modulus;
        double angle;
    };
    // Angles are in degrees in [0, 360), so (0, -2) is 270 and (1, -1) is 315, not -90 and -45.
    // The zero number gets angle 0. For 3 + 4i the degree value must be 53.1 to within 1e-9, not
    // atan2's 53.13.
    const Case cases[] = {
        {rect(3, 4), 5, 53.1},
        {rect(0, 0), 0, 0},
        {rect(-1, 0), 1, 180},
        {rect(0, -2), 2, 270},
        {rect(1, -1), std::sqrt(2.0), 315},
        {polar(MExpression(2), MExpression(30)), 2, 30},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(value(c.z.modulus()), c.modulus, 1e-9);
        EXPECT_NEAR(value(c.z.angle(MExpression::AngleDegrees)), c.angle, 1e-9);
        // The radian angle is checked against 53.1 * pi / 180, so it comes from the degree value
        // rounded to a tenth.
        EXPECT_NEAR(value(c.z.angle(MExpression::AngleRadians)), c.angle * M_PI / 180, 1e-9);
        const MComplexNumber p = c.z.toPolarForm();
        EXPECT_TRUE(p.polar());
        EXPECT_NEAR(value(p.storedModulus), c.modulus, 1e-9);
    }
    // At 180 degrees the sine is exactly 0, so the number counts as real.
    EXPECT_TRUE(polar(MExpression(3), MExpression(180)).isReal());
    EXPECT_FALSE(rect(3, 4).isReal());
}

TEST(ComplexNumber, PolarPartsNeedANumericAngle)
{
    const MComplexNumber exact = polar(MExpression(2), MExpression(30));
    // A special angle gives exact parts: 2 cos 30 = sqrt 3 and 2 sin 30 = 1.
    EXPECT_TRUE(exact.realPart().isEquivalent(makeSquareRoot(MExpression(3))));
    EXPECT_TRUE(exact.imaginaryPart().isEquivalent(MExpression(1)));
    const MComplexNumber rough = polar(MExpression(2), MExpression(10));
    // A non-special angle such as 10 degrees gives a numeric part, 2 cos 10 ≈ 1.9696.
    EXPECT_NEAR(value(rough.realPart()), 2 * std::cos(10 * M_PI / 180), 1e-9);

    // Formerly -99, which passes for a real value.
    const MComplexNumber symbolic = polar(MExpression(2), MExpression("x"));
    EXPECT_FALSE(symbolic.realPart().isLegal());
    EXPECT_FALSE(symbolic.imaginaryPart().isLegal());
    // The distance treats the parts without a value as 0, so the symbolic number sits at the
    // origin, 5 from 3 + 4i.
    EXPECT_DOUBLE_EQ(complexDistance(symbolic, rect(3, 4)), 5.0);
}

TEST(ComplexNumber, ProductsAndQuotients)
{
    // (1 + 2i)(3 + 4i) = 3 + 4i + 6i + 8i^2 = -5 + 10i.
    const MComplexNumber product = rect(1, 2) * rect(3, 4);
    EXPECT_TRUE(product.storedReal.isEquivalent(MExpression(-5)));
    EXPECT_TRUE(product.storedImaginary.isEquivalent(MExpression(10)));

    // Multiplying by the conjugate gives (1 + 2i)(3 - 4i) / 25 = (11 + 2i) / 25.
    const MComplexNumber quotient = rect(1, 2) / rect(3, 4);
    EXPECT_NEAR(value(quotient.storedReal), 11.0 / 25, 1e-12);
    EXPECT_NEAR(value(quotient.storedImaginary), 2.0 / 25, 1e-12);

    MComplexNumber turned =
        polar(MExpression(2), MExpression(300)) * polar(MExpression(3), MExpression(120));
    // A polar product multiplies the moduli (2 * 3 = 6) and adds the angles (300 + 120 = 420)
    // without reducing them; only normalizeAngle brings 420 back to 60.
    EXPECT_TRUE(turned.storedModulus.isEquivalent(MExpression(6)));
    EXPECT_TRUE(turned.storedAngle.isEquivalent(MExpression(420)));
    turned.normalizeAngle();
    EXPECT_TRUE(turned.storedAngle.isEquivalent(MExpression(60)));

    // Mixed forms go through the polar form: 2i * (2, 90) is (4, 180).
    const MComplexNumber mixed = rect(0, 2) * polar(MExpression(2), MExpression(90));
    EXPECT_TRUE(mixed.polar());
    // The product is compared by distance because its stored polar parts need not be written
    // exactly as (4, 180).
    EXPECT_NEAR(complexDistance(mixed, rect(-4, 0)), 0.0, 1e-9);
}

TEST(ComplexNumber, Powers)
{
    struct Case
    {
        MComplexNumber z;
        int n;
        double re;
        double im;
    };
    // Worked values: (1 + 2i)^2 = -3 + 4i, and times 1 + 2i that is -11 - 2i. The number 2 at 60
    // degrees cubed is 8 at 180, that is -8. Its reciprocal is 1/2 at -60, that is 1/4 - i sqrt 3
    // / 4.
    const Case cases[] = {
        {rect(1, 1), 2, 0, 2},
        {rect(2, 3), 0, 1, 0},
        {rect(2, 3), 1, 2, 3},
        {rect(1, 2), 3, -11, -2},
        // Negative powers are reciprocals, not the empty sum 0.
        {rect(1, 1), -1, 0.5, -0.5},
        {rect(0, 2), -2, -0.25, 0},
        {rect(3, 4), -1, 3.0 / 25, -4.0 / 25},
        {rect(1, 1), 8, 16, 0},
        {rect(3, 0), 2, 9, 0},
        {rect(0, 1), 3, 0, -1},
        {polar(MExpression(2), MExpression(60)), 3, -8, 0},
        {polar(MExpression(2), MExpression(60)), -1, 0.25, -std::sqrt(3.0) / 4},
    };
    for (const Case& c : cases) {
        const MComplexNumber p = c.z.power(c.n);
        // realPart and imaginaryPart are used because a polar operand gives a polar power, whose
        // stored fields are a modulus and an angle.
        EXPECT_NEAR(value(p.realPart()), c.re, 1e-9) << c.n;
        EXPECT_NEAR(value(p.imaginaryPart()), c.im, 1e-9) << c.n;
    }
    // C(34, 17) leaves the int range: the result says so instead of
    // silently dropping the middle terms (here they are all 0, so only the
    // check itself can make the result illegal).
    for (int n : {34, 40, -34, 1000}) {
        const MComplexNumber p = rect(1, 0).power(n);
        // The negative exponent -34 fails too, so a negative power runs into the same coefficient
        // limit as the positive one.
        EXPECT_FALSE(p.storedReal.isLegal() && p.storedImaginary.isLegal()) << n;
    }
}

TEST(ComplexNumber, PowersWhoseCoefficientsNeedSixtyFourBitSteps)
{
    // C(30, 15) to C(33, 16) fit in an int although the product of a
    // coefficient and the next factor does not: the powers are exact.
    struct Case
    {
        int re, im, n;
        int powerRe, powerIm;
    };
    // As a check, 1 + i is sqrt 2 at 45 degrees, so the 30th power is 2^15 at 1350 = 3 * 360 + 270
    // degrees, that is -32768i. The 31st lies at 315 degrees: 2^15.5 (cos 315 + i sin 315) = 32768
    // - 32768i.
    const Case cases[] = {
        {1, 1, 30, 0, -32768},    {1, 1, 31, 32768, -32768}, {1, 1, 32, 65536, 0},
        {1, 1, 33, 65536, 65536}, {1, -1, 30, 0, 32768},     {-1, 1, 32, 65536, 0},
        {0, 1, 31, 0, -1},        {1, 0, 33, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.re << ", " << c.im << ")^" << c.n);
        const MComplexNumber p = rect(c.re, c.im).power(c.n);
        // isEquivalent against an integer requires exact integer parts, not a close approximation.
        EXPECT_TRUE(p.storedReal.isEquivalent(MExpression(c.powerRe)))
            << p.storedReal.plainText().constData();
        EXPECT_TRUE(p.storedImaginary.isEquivalent(MExpression(c.powerIm)))
            << p.storedImaginary.plainText().constData();
    }
    // The reciprocal: (1 + i)^-30 = 1 / (-32768 i) = i / 32768.
    const MComplexNumber reciprocal = rect(1, 1).power(-30);
    EXPECT_NEAR(value(reciprocal.storedReal), 0.0, 1e-15);
    EXPECT_NEAR(value(reciprocal.storedImaginary), 1.0 / 32768, 1e-15);
    // C(34, 17) itself leaves the int range: still illegal.
    for (int n : {34, 35}) {
        const MComplexNumber p = rect(1, 1).power(n);
        EXPECT_FALSE(p.storedReal.isLegal() && p.storedImaginary.isLegal()) << n;
    }
}

TEST(ComplexNumber, Roots)
{
    // The cube roots of 8 at 180 degrees have modulus 2 and angles (180 + 360k) / 3 for k = 0, 1,
    // 2. That gives 60, 180 and 300 degrees, in that order.
    const QList<MComplexNumber> cube = polar(MExpression(8), MExpression(180)).roots(3);
    ASSERT_EQ(cube.size(), 3);
    const double angles[] = {60, 180, 300};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(cube[k].storedModulus.isEquivalent(MExpression(2)));
        EXPECT_NEAR(value(cube[k].storedAngle), angles[k], 1e-9);
    }
    // Each root raised back gives the number (rectangular operand first
    // converted to polar form).
    for (const MComplexNumber& root : rect(0, 16).roots(4))
        EXPECT_NEAR(complexDistance(root.power(4), rect(0, 16)), 0.0, 1e-9);
    // A root count of zero or below yields an empty list rather than a fault.
    EXPECT_TRUE(rect(3, 4).roots(0).isEmpty());
    EXPECT_TRUE(rect(3, 4).roots(-2).isEmpty());
}

TEST(ComplexNumber, ApproximationDistanceAndFingerprint)
{
    // Each part is rounded to the step 0.01: 2 cos 30 = 1.7320... becomes 1.73, and 2 sin 30 stays
    // 1. The result is in rectangular form.
    const MComplexNumber approx =
        polar(MExpression(2), MExpression(30)).approxRectangularForm(0.01);
    EXPECT_FALSE(approx.polar());
    EXPECT_DOUBLE_EQ(value(approx.storedReal), 1.73);
    EXPECT_DOUBLE_EQ(value(approx.storedImaginary), 1.0);

    // A default-constructed number acts as 0, so the distance is |3 + 4i| = 5.
    EXPECT_DOUBLE_EQ(complexDistance(rect(3, 4), MComplexNumber()), 5.0);
    // The number 2 at 90 degrees is 2i, which lies 3 from -i.
    EXPECT_NEAR(complexDistance(polar(MExpression(2), MExpression(90)), rect(0, -1)), 3.0, 1e-12);

    // Fingerprints depend on the value, not the form, so 2 at 90 degrees matches 2i, while 2 and
    // 2i differ.
    EXPECT_EQ(polar(MExpression(2), MExpression(90)).fingerprint(), rect(0, 2).fingerprint());
    EXPECT_NE(rect(2, 0).fingerprint(), rect(0, 2).fingerprint());
}

TEST(ComplexNumber, Forms)
{
    const MComplexNumber z = rect(3, 4);
    // Form 0 is the rectangular text. Forms 1 and 2 are only checked to build a legal expression.
    EXPECT_STREQ(z.formExpression(0, 90).plainText().constData(), "3 + 4i");
    EXPECT_STREQ(rect(0, 0).rectangularForm().plainText().constData(), "0");
    const MExpression trig = z.formExpression(1, MExpression::AngleDegrees);
    EXPECT_TRUE(trig.isLegal());
    EXPECT_TRUE(z.formExpression(2, 90).isLegal());

    // A positive real keeps the polar form, its angle a measure in degrees in
    // every written form; in radians no degree sign.
    const MExpression fifteen = polar(MExpression(15), MExpression(0)).polarForm(90);
    // The second argument 90 writes the angle with degree marks and 91 writes it bare. Both the
    // cosine and the sine carry a mark, so each markup holds two U+00B0 characters.
    EXPECT_STREQ(fifteen.plainText().constData(), "15 (cos(0DEGREES) + (i * sin(0DEGREES)))");
    for (int format : {MPrintable::kLatex, MPrintable::kAsciiMath})
        EXPECT_EQ(QString::fromUtf8(fifteen.markupText(format).constData()).count(QChar(0xB0)), 2)
            << fifteen.markupText(format).constData();
    // A modulus of 1 is left out of the written form.
    EXPECT_STREQ(polar(MExpression(1), MExpression(0)).polarForm(90).plainText().constData(),
                 "cos(0DEGREES) + (i * sin(0DEGREES))");
    EXPECT_STREQ(polar(MExpression(3), MExpression(0)).polarForm(91).plainText().constData(),
                 "3 (cos(0) + (i * sin(0)))");
    // Zero is written as 0, with no angle to show.
    EXPECT_STREQ(rect(0, 0).polarForm(90).plainText().constData(), "0");
}

TEST(ComplexNumber, RandomValuesStayInRange)
{
    // Each seed makes the draws repeatable. Rectangular parts stay within ±max. The polar modulus
    // lies in [sqrt 2, max], and the angle is an exact multiple of 15 in [0, 360), which fmod
    // checks with no tolerance.
    for (int seed = 1; seed <= 200; ++seed) {
        runtimeSrand(unsigned(seed));
        MComplexNumber z;
        z.setRandomRectangular(5);
        EXPECT_LE(std::fabs(value(z.storedReal)), 5);
        EXPECT_LE(std::fabs(value(z.storedImaginary)), 5);
        z.setRandomPolar(6);
        EXPECT_TRUE(z.polar());
        const double r = value(z.storedModulus);
        EXPECT_GE(r, std::sqrt(2.0) - 1e-9);
        EXPECT_LE(r, 6 + 1e-9);
        const double t = value(z.storedAngle);
        EXPECT_EQ(std::fmod(t, 15.0), 0.0) << t;
        EXPECT_GE(t, 0);
        EXPECT_LT(t, 360);
    }
    // Out-of-range bounds are clamped rather than overflowing max * max.
    for (int max : {std::numeric_limits<int>::min(), -3, 0, std::numeric_limits<int>::max()}) {
        MComplexNumber z;
        z.setRandomRectangular(max);
        EXPECT_TRUE(z.storedReal.isLegal() && z.storedImaginary.isLegal()) << max;
        z.setRandomPolar(max);
        // Even for bounds of 0, negative or INT_MIN, the modulus stays at least sqrt 2.
        EXPECT_GE(value(z.storedModulus), std::sqrt(2.0) - 1e-9) << max;
    }
}

TEST(ComplexNumber, RectangularGraph)
{
    struct Case
    {
        MComplexNumber z;
        int radius;
        double re, im;
    };
    // In these cases the expected half-width is the largest absolute part, at least 4 and at most
    // 1000000: 10 for 10 + 2i, 7 for -3 - 7i, 4 for 1 + i.
    const Case cases[] = {
        {rect(10, 2), 10, 10, 2},
        {rect(1, 1), 4, 1, 1},
        {rect(-3, -7), 7, -3, -7},
        {polar(MExpression(2), MExpression(90)), 4, 0, 2},
        // A part without a value is drawn as 0; a number beyond any useful
        // window keeps the plane's arithmetic in range and lies off its graph.
        {MComplexNumber(makeIllegal(), MExpression(3), 0), 4, 0, 3},
        {MComplexNumber(MExpression(1e12), MExpression(0), 0), 1000000, 1e12, 0},
    };
    for (const Case& c : cases) {
        // false selects the plane graph. The caller owns the returned shape, hence the unique_ptr.
        // For the 2.0 passed here the expected device width is 2880, that is 2.0 * 1440.
        std::unique_ptr<MShape> shape(c.z.graph(false, 2.0, 90));
        auto* graph = dynamic_cast<MGeometryGraph*>(shape.get());
        ASSERT_NE(graph, nullptr);
        EXPECT_STREQ(graph->name().constData(), "Complex Number Rectangular Graph");
        int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        graph->getRange(xMin, xMax, yMin, yMax);
        EXPECT_EQ(xMin, -c.radius);
        EXPECT_EQ(xMax, c.radius);
        EXPECT_EQ(yMin, -c.radius);
        EXPECT_EQ(yMax, c.radius);
        EXPECT_DOUBLE_EQ(graph->deviceWidth(), 2880.0);
        EXPECT_STREQ(graph->yVariable().constData(), "Imaginary");
        ASSERT_NE(graph->findXAxis(), nullptr);
        auto* point = dynamic_cast<MPointElement*>(graph->findElement("Complex Point", false));
        ASSERT_NE(point, nullptr);
        // Device units per graph unit, with the origin at 0: for radius 10, unit = 2880 / 20 =
        // 144, so 10 + 2i sits at (1440, 288).
        const double unit = 2880.0 / (2 * c.radius);
        EXPECT_NEAR(point->center.x, c.re * unit, 1e-6);
        EXPECT_NEAR(point->center.y, c.im * unit, 1e-6);
        EXPECT_EQ(point->style().width(), 80);
    }
}

TEST(ComplexNumber, PolarGraph)
{
    struct Case
    {
        MComplexNumber z;
        int radius;
        double r, degrees;
    };
    const Case cases[] = {
        {polar(MExpression(2), MExpression(90)), 4, 2, 90},
        {rect(3, 4), 8, 5, 53.1},
        {polar(MExpression(8), MExpression(180)), 12, 8, 180},
        // A modulus without a value is logged and drawn at the pole.
        {polar(makeIllegal(), MExpression(30)), 4, 0, 30},
    };
    for (const Case& c : cases) {
        // true selects the polar graph. Its diameter in units is twice the expected radius: 2 * 8
        // = 16 for modulus 5.
        std::unique_ptr<MShape> shape(c.z.graph(true, 2.0, MPolarGraph::kRadians));
        auto* graph = dynamic_cast<MPolarGraph*>(shape.get());
        ASSERT_NE(graph, nullptr);
        EXPECT_STREQ(graph->name().constData(), "Complex Number Polar Graph");
        EXPECT_EQ(graph->angleUnit(), MPolarGraph::kRadians);
        EXPECT_EQ(graph->diameterUnits(), 2 * c.radius);
        ASSERT_TRUE(graph->isBuilt());
        auto* point = dynamic_cast<MPointElement*>(graph->findElement("Complex Point", false));
        ASSERT_NE(point, nullptr);
        // For 3 + 4i, 5 cos 53.1° ≈ 3.0014 rather than 3, so the drawn point follows the angle
        // rounded to a tenth, not the exact parts.
        const double radians = c.degrees * M_PI / 180.0;
        EXPECT_NEAR(point->center.x, c.r * std::cos(radians) * graph->scale(), 1e-6);
        EXPECT_NEAR(point->center.y, c.r * std::sin(radians) * graph->scale(), 1e-6);
        EXPECT_EQ(point->style().width(), 80);
    }
}

} // namespace complex_number_test
