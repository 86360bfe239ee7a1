// The signs of a complex number in rectangular form, in every form it is
// shown in: a negative part is subtracted, never added ("3 - 3i sqrt 3", not
// "3 + -3i sqrt 3"), whatever the part holds (a radical, a fraction, the unit
// i alone), and a zero part leaves no sign behind.

#include "generators/common/MComplexNumber.h"

#include "support/drawn_text.h"

#include <gtest/gtest.h>

#include <string>

namespace complex_signs_test {

namespace {

constexpr int kSimplifyMode = 600;

MExpression part(const char* text)
{
    MExpression e(text);
    e.simplifyWith(kSimplifyMode);
    return e;
}

struct Shown
{
    std::string plain;
    std::string latex;
    std::string ascii;
    std::string drawn;
};

Shown shown(const MExpression& e)
{
    return {e.plainText().constData(), e.markupText(MPrintable::kLatex).constData(),
            e.markupText(MPrintable::kAsciiMath).constData(),
            drawntext::drawnText(e).toStdString()};
}

} // namespace

TEST(ComplexSigns, RectangularFormSubtractsNegativeParts)
{
    struct Case
    {
        const char* name;
        const char* re;
        const char* im;
        Shown expected;
    };
    // The plain text keeps a product in parentheses (it is the text the
    // parser reads back), so a negative product there stands in its own.
    const Case cases[] = {
        {"negative real part", "-3", "4", {"-3 + 4i", "-3+4i", "-3+4i", "−3 + 4i"}},
        {"negative imaginary part", "3", "-4", {"3 - 4i", "3-4i", "3-4i", "3 − 4i"}},
        {"negative imaginary part with a radical", "3", "-3*sqrt(3)",
         {"3 + (-3i * root(2, 3))", "3-3i\\sqrt3", "3-3isqrt(3)", "3 − 3i√3"}},
        {"both parts negative with radicals", "-2*sqrt(2)", "-2*sqrt(2)",
         {"(-2 * root(2, 2)) + (-2i * root(2, 2))", "-2\\sqrt2-2i\\sqrt2", "-2sqrt(2)-2isqrt(2)",
          "−2√2 − 2i√2"}},
        {"radical parts, both positive", "sqrt(6)", "sqrt(2)",
         {"root(2, 6) + (i * root(2, 2))", "\\sqrt6+i\\sqrt2", "sqrt(6)+isqrt(2)", "√6 + i√2"}},
        {"unit imaginary part with a radical", "1", "-sqrt(3)",
         {"1 + (-i * root(2, 3))", "1-i\\sqrt3", "1-isqrt(3)", "1 − i√3"}},
        {"fraction with a radical", "1/2", "-sqrt(3)/2",
         {"(1 / 2) + (((-1 * root(2, 3)) / 2) * i)", "\\frac12-\\frac{\\sqrt3}2i",
          "1/2-sqrt(3)/2i", "12 − √32i"}},
        {"negative fractions", "-1/2", "-3/4",
         {"(-1 / 2) + ((-3 / 4) * i)", "-\\frac12-\\frac34i", "-1/2-3/4i", "−12 − 34i"}},
        {"unit imaginary part", "2", "-1", {"2 - i", "2-i", "2-i", "2 − i"}},
        {"i alone", "0", "1", {"i", "i", "i", "i"}},
        {"-i alone", "0", "-1", {"-i", "-i", "-i", "−i"}},
        {"zero real part with a radical", "0", "-2*sqrt(3)",
         {"-2i * root(2, 3)", "-2i\\sqrt3", "-2isqrt(3)", "−2i√3"}},
        {"zero imaginary part", "-2*sqrt(3)", "0",
         {"-2 * root(2, 3)", "-2\\sqrt3", "-2sqrt(3)", "−2√3"}},
        {"both parts zero", "0", "0", {"0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown s = shown(MComplexNumber(part(c.re), part(c.im), 0).rectangularForm());
        EXPECT_EQ(s.plain, c.expected.plain);
        EXPECT_EQ(s.latex, c.expected.latex);
        EXPECT_EQ(s.ascii, c.expected.ascii);
        EXPECT_EQ(s.drawn, c.expected.drawn);
    }
}

// The parts the polar topics make from special angles: cosines and sines
// with radicals and halves, times a modulus that may be a radical itself.
TEST(ComplexSigns, PolarNumbersMadeRectangularSubtractNegativeParts)
{
    for (const char* modulus : {"1", "4", "3/2", "sqrt(2)", "2*sqrt(3)"}) {
        for (int angle = 0; angle < 360; angle += 15) {
            if (angle % 30 != 0 && angle % 45 != 0)
                continue;
            const MExpression e =
                MComplexNumber(part(modulus), MExpression(angle), 1).rectangularForm();
            const Shown s = shown(e);
            SCOPED_TRACE(std::string(modulus) + " at " + std::to_string(angle) + " degrees: " +
                         s.plain);
            EXPECT_EQ(s.latex.find("+-"), std::string::npos) << s.latex;
            EXPECT_EQ(s.ascii.find("+ -"), std::string::npos) << s.ascii;
            EXPECT_EQ(s.drawn.find("+ −"), std::string::npos) << s.drawn;
        }
    }
}

} // namespace complex_signs_test
