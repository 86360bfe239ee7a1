#include "Common/expression/MExpression.h"
#include "util/core/MathFonts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace log_expansion_test {

namespace {

CString expandedText(const char* text)
{
    MExpression e(text);
    EXPECT_TRUE(e.expandLogarithms());
    return e.plainText();
}

} // namespace

TEST(ExpandLogarithms, LawsOfLogarithms)
{
    const char* cases[][2] = {
        // product, power, root, quotient
        {"log(2, 8x)", "log(2, 8) + log(2, x)"},
        {"ln(x^3)", "3 * log(e, x)"},
        {"ln(sqrt(x))", "log(e, x) / 2"},
        {"ln(root(3, x^2))", "(2 * log(e, x)) / 3"},
        {"ln(2^x)", "x * log(e, 2)"},
        {"log(2, (3x^2)/y)", "(log(2, 3) + (2 * log(2, x))) + (-1 * log(2, y))"},
        {"ln(x/(y z))", "log(e, x) + (-1 (log(e, y) + log(e, z)))"},
        {"log(b, x^2 y^3)", "(2 * log(b, x)) + (3 * log(b, y))"},
        {"ln((x + 1)^2 (x - 1))", "(2 * log(e, (x + 1))) + log(e, (x - 1))"},
        // monomials: a coefficient other than 1 gets its own logarithm; a
        // negative one keeps its sign with the variables, where both
        // logarithms are defined wherever the original is
        {"ln(-3x)", "log(e, 3) + log(e, -x)"},
        {"ln(-6x y)", "log(e, 6) + log(e, -xy)"},
        {"ln(-x y)", "log(e, -xy)"},
        // negative constant factors of products and quotients: pairs turn
        // positive, a last one goes to a monomial, or the logarithm stays
        {"ln((-2)(-3) x)", "log(e, 2) + log(e, 3) + log(e, x)"},
        {"ln(3 (-x))", "log(e, 3) + log(e, -x)"},
        {"ln((-2) (x + 1))", "log(e, (-2 (x + 1)))"},
        {"ln(x / (-3))", "log(e, -x) + (-1 * log(e, 3))"},
        // nothing to expand
        {"log(10, x + 1)", "log(10, (x + 1))"},
        {"log(10, -x)", "log(10, -x)"},
        {"ln(x)", "log(e, x)"},
        {"ln(5)", "log(e, 5)"},
        {"sin(x) + 2", "sin(x) + 2"},
        // logarithms below other nodes; the argument of one that does not
        // expand is not searched
        {"1 + sin(ln(x^2))", "1 + sin((2 * log(e, x)))"},
        {"ln(x + ln(x^2))", "log(e, (x + log(e, ((x) ^ 2))))"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(expandedText(c[0]), CString(c[1])) << c[0];
    }
}

TEST(ExpandLogarithms, SpecialSymbolsAndSubscriptsAreCarriedOver)
{
    // Each factor keeps its own symbol: pi, theta, e and subscripted letters
    // must not turn into the term 0.
    const char* cases[][2] = {
        {"ln(pi*x)", "log(e, PI) + log(e, x)"},
        {"ln(pi^2)", "2 * log(e, PI)"},
        {"log(3, 5x * pi^2)", "(log(3, 5) + log(3, x)) + (2 * log(3, PI))"},
        {"ln(theta*x^2)", "log(e, THETA) + (2 * log(e, x))"},
        {"ln(e^2)", "2 * log(e, e)"},
        {"ln(x_1^2)", "2 * log(e, x1)"},
        {"ln(x1*y)", "log(e, x1) + log(e, y)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(expandedText(c[0]), CString(c[1])) << c[0];
    }
}

TEST(ExpandLogarithms, KeepsTheValueAtPositivePoints)
{
    const char* corpus[] = {
        "log(2, 8x)",      "ln(x^3)",
        "ln(sqrt(x))",     "log(10, (3x^2)/(x + 1))",
        "ln(pi*x^2)",      "log(3, 5x * pi^2)",
        "ln(e^2 x)",       "ln((x + 1)^3 / root(4, x))",
        "log(2, 2^x x^5)", "x + ln(x (x + 2)^2 / (3x^4))",
        "ln(ln(x + 3)^2)", "2 log(5, 7x/(x^2 + 1)) - ln(x)",
        "sin(ln(x^2 pi))", "ln(sqrt(x) x^3 / 2)",
    };
    const double points[] = {0.3, 1.0, 1.7, 2.5, 4.2, 9.75};
    for (const char* text : corpus) {
        const MExpression original(text);
        ASSERT_TRUE(original.isWellFormed()) << text;
        MExpression expanded(original);
        expanded.expandLogarithms();
        EXPECT_FALSE(expanded.isIdentical(original)) << text;
        EXPECT_TRUE(expanded.isWellFormed()) << text;
        for (double x : points) {
            double before = 0.0;
            double after = 0.0;
            ASSERT_TRUE(original.evaluate(before, 'x', x)) << text << " at " << x;
            ASSERT_TRUE(expanded.evaluate(after, 'x', x))
                << text << " -> " << expanded.plainText().constData() << " at " << x;
            EXPECT_NEAR(before, after, 1e-9 * std::max(1.0, std::abs(before)))
                << text << " -> " << expanded.plainText().constData() << " at " << x;
        }
    }
}

// A negative constant factor: the expansion is defined wherever the original
// is (here at negative x), with the same value.
TEST(ExpandLogarithms, KeepsTheValueWhereANegativeArgumentIsDefined)
{
    for (const char* text :
         {"ln(-2x)", "log(10, -6x^3)", "ln(3 (-x))", "log(2, -x/5)", "ln((-2)(-3) (-x))"}) {
        const MExpression original(text);
        MExpression expanded(original);
        expanded.expandLogarithms();
        for (double x : {-0.3, -1.0, -2.5, -9.75}) {
            double before = 0.0;
            double after = 0.0;
            ASSERT_TRUE(original.evaluate(before, 'x', x)) << text << " at " << x;
            ASSERT_TRUE(expanded.evaluate(after, 'x', x))
                << text << " -> " << expanded.plainText().constData() << " at " << x;
            EXPECT_NEAR(before, after, 1e-9 * std::max(1.0, std::abs(before))) << text;
        }
    }
}

TEST(ExpandLogarithms, AChangedTreeIsMeasuredAnew)
{
    // A cached measurement of the whole expression must not outlive the
    // rewrite of a logarithm deep inside it.
    const QFont font = defaultMathFont();
    MExpression e("1 + 2 sin(ln(x^3 y^2 / z))");
    CPoint origin(0, 0);
    e.draw(nullptr, origin, font, false, false, false, true, false);
    e.expandLogarithms();
    EXPECT_EQ(e.state(), MExpression::NotSimplified);
    MExpression fresh(e);
    fresh.invalidateLayout();
    EXPECT_EQ(e.draw(nullptr, origin, font, false, false, false, true, false),
              fresh.draw(nullptr, origin, font, false, false, false, true, false));
}

} // namespace log_expansion_test
