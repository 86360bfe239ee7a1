/*
 * Checks the variable services of MExpression: reading and picking out a single variable,
 * substituting and evaluating, counting how often a graph enters and leaves a horizontal band,
 * digit counts, degree marks, power-rule antiderivatives and sumOfThree. Expressions are built
 * from typed text through ex, and numeric results are read through valueAt, which evaluates at one
 * value of one named variable. Most checks compare values rather than printed text, so they hold
 * whatever written form the simplifier picks.
 */
#include "Common/expression/MExpression.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace expression_variables_test {

namespace {

MExpression ex(const char* text)
{
    return MExpression(text);
}

// Starts from NaN so that a failed evaluation, reported with the readable text, also makes any
// numeric comparison on the result fail.
double valueAt(const MExpression& e, char symbol, double x)
{
    double v = NAN;
    EXPECT_TRUE(e.evaluate(v, symbol, x)) << e.readableText().toQString().toStdString();
    return v;
}

} // namespace

TEST(ExpressionVariables, Queries)
{
    const MExpression e = ex("x+y^2+pi+e");
    // The argument changes the listing: 1 gives the two variables "xy", 0 a text three characters
    // long.
    EXPECT_EQ(QString(e.variableText(1).toQString()), QString("xy"));
    EXPECT_EQ(e.variableText(0).GetLength(), 3);
    // The fallback 'x' comes back when there is no variable (pi does not count), and 0 when there
    // are two.
    EXPECT_EQ(ex("5+pi").zivodiVariableOr('x'), 'x');
    EXPECT_EQ(ex("x+y").zivodiVariableOr('x'), 0);

    MVariableFactor f;
    // For 3y^2 the factor found is y with exponent 1: the variable itself, not the power it
    // appears in.
    EXPECT_TRUE(ex("3y^2+pi").zivodiVariableFactor(f, true, true, true));
    EXPECT_EQ(f.symbol(), 'y');
    EXPECT_EQ(f.exponent(), 1);
    EXPECT_FALSE(ex("x+y").zivodiVariableFactor(f, true, true, true));

    EXPECT_TRUE(ex("3y^2+y").variableAsExpression().isIdentical(MExpression(MTerm('y', 1))));
    EXPECT_TRUE(ex("7").variableAsExpression().equalsInteger(0));
}

TEST(ExpressionVariables, SubstitutedAndEvaluateAt)
{
    // With two variables there is no single one to replace and 0 is expected; a constant comes
    // back unchanged. Trace: (x+1)^2+1 at x = 2 is 9 + 1 = 10.
    EXPECT_TRUE(ex("x*y").substituted(MExpression(2)).equalsInteger(0));
    EXPECT_TRUE(ex("5").substituted(MExpression(2)).equalsInteger(5));
    const MExpression s = ex("t^2+1").substituted(ex("x+1"));
    EXPECT_DOUBLE_EQ(valueAt(s, 'x', 2.0), 10.0);

    double out = 0.0;
    // pi is a constant, so x^2+pi has one variable and gives 9 + pi at 3; with x and y the call
    // fails.
    EXPECT_TRUE(ex("x^2+pi").evaluateAt(3.0, out, 0));
    EXPECT_NEAR(out, 9.0 + M_PI, 1e-12);
    EXPECT_FALSE(ex("x+y").evaluateAt(3.0, out, 0));
}

TEST(ExpressionVariables, BandVisits)
{
    struct BandCase
    {
        const char* text;
        double from, to, low, high;
        int entries, exits;
    };
    // Step 0.1 throughout; for example x^2 on -3..3 falls into [0, 1] near -1 and leaves near 1,
    // one entry and one exit.
    const BandCase cases[] = {
        // A parabola dipping once into the band.
        {"x^2", -3, 3, 0, 1, 1, 1},
        // Ends inside: the last state counts one more exit.
        {"x^2", -3, 0.5, 0, 1, 1, 1},
        // Never inside.
        {"x^2+5", -3, 3, 0, 1, 0, 0},
        // sin in degrees crosses 0.5..1 twice over two turns.
        {"sin(x)", 0, 720, 0.5, 1, 2, 2},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.text);
        int entries = 0;
        int exits = 0;
        EXPECT_TRUE(ex(c.text).countBandVisits(entries, exits, c.from, c.to, c.low, c.high, 0.1));
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(exits, c.exits);
    }
    int entries = 0;
    int exits = 0;
    EXPECT_FALSE(ex("x+y").countBandVisits(entries, exits, 0, 1, 0, 1, 0.1));
    // A step that would never reach the end is refused.
    EXPECT_FALSE(ex("x").countBandVisits(entries, exits, 0, 1, 0, 1, 0.0));
    EXPECT_FALSE(ex("x").countBandVisits(entries, exits, 0, 1, 0, 1, -0.5));
    // 1e9 / 1e-6 is 1e15 steps, and this call is expected to fail just like the zero, negative and
    // NaN steps.
    EXPECT_FALSE(ex("x").countBandVisits(entries, exits, 0, 1e9, 0, 1, 1e-6));
    EXPECT_FALSE(ex("x").countBandVisits(entries, exits, 0, 1, 0, 1, NAN));
}

TEST(ExpressionVariables, DigitCounts)
{
    const MExpression e = ex("123x+4.25");
    // 3 comes from 123 and 2 from .25; digits inside a function argument count too, and an illegal
    // expression has none.
    EXPECT_EQ(e.maxDigits(), 3);
    EXPECT_EQ(e.maxDecimalPlaces(), 2);
    EXPECT_EQ(ex("sqrt(98765)").maxDigits(), 5);
    EXPECT_EQ(makeIllegal().maxDigits(), 0);
}

TEST(ExpressionVariables, DegreeSigns)
{
    MExpression e = ex("30+x");
    // Only the number term 30 is marked; the x term gets no degree sign.
    EXPECT_TRUE(e.addDegreeSigns());
    const MExpression& first = *e.child(0);
    EXPECT_TRUE(first.term().containsPlainSymbol(MSymbol::Degrees));
    EXPECT_FALSE(e.child(1)->term().containsPlainSymbol(MSymbol::Degrees));
    // Already marked: nothing more to add.
    EXPECT_FALSE(e.addDegreeSigns());
    EXPECT_TRUE(e.removeDegreeSigns());
    EXPECT_TRUE(e.isEquivalent(ex("30+x")));
    EXPECT_FALSE(e.removeDegreeSigns());

    const MExpression original = ex("sin(45)");
    const MExpression marked = original.withDegreeSigns();
    EXPECT_FALSE(original.child(0)->term().containsPlainSymbol(MSymbol::Degrees));
    EXPECT_TRUE(marked.child(0)->term().containsPlainSymbol(MSymbol::Degrees));
    EXPECT_FALSE(ex("2i").addDegreeSigns());

    // 0° is a measure like any other: the sign stays in every written form
    // (a product with 0, or normalising, would drop it).
    MExpression zero(0);
    EXPECT_TRUE(zero.addDegreeSigns());
    EXPECT_TRUE(zero.term().containsPlainSymbol(MSymbol::Degrees));
    EXPECT_EQ(QString(zero.markupText(MPrintable::kLatex)), QString::fromUtf8("0\xC2\xB0"));
    EXPECT_FALSE(zero.addDegreeSigns());
    const MExpression copy(zero);
    EXPECT_TRUE(copy.term().containsPlainSymbol(MSymbol::Degrees));
    EXPECT_TRUE(zero.removeDegreeSigns());
    EXPECT_TRUE(zero.isEquivalent(MExpression(0)));
}

TEST(ExpressionVariables, PowerRuleAntiderivative)
{
    MExpression out;
    // Compared by value at points on both sides of 0, where ln(abs(x)) is undefined, so the
    // negative points check the absolute value.
    ASSERT_TRUE(ex("3x^2+2/x+5").antiderivative('x', out));
    const MExpression expected = ex("x^3+2*ln(abs(x))+5x");
    for (double x : {-3.0, -0.5, 0.25, 1.0, 4.0}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(valueAt(out, 'x', x), valueAt(expected, 'x', x), 1e-9);
    }
    ASSERT_TRUE(ex("0").antiderivative('x', out));
    EXPECT_TRUE(out.equalsInteger(0));
    ASSERT_TRUE(ex("sqrt(x)").antiderivative('x', out));
    // The antiderivative of sqrt(x) is 2/3 x^(3/2); at 4 that is 2/3 * 8.
    EXPECT_NEAR(valueAt(out, 'x', 4.0), 2.0 / 3.0 * 8.0, 1e-9);
    EXPECT_FALSE(makeIllegal().antiderivative('x', out));
}

TEST(ExpressionVariables, SumOfThree)
{
    const MExpression x(MTerm('x', 1));
    const MExpression y(MTerm('y', 1));
    const MExpression zero(0);
    // Zero arguments are dropped: x+0+0 is x itself, three zeros give 0, and 2, x, 3 merge into
    // x+5.
    EXPECT_TRUE(sumOfThree(x, zero, zero).isIdentical(x));
    EXPECT_TRUE(sumOfThree(zero, zero, zero).equalsInteger(0));
    EXPECT_TRUE(sumOfThree(x, zero, y).isEquivalent(ex("x+y")));
    EXPECT_TRUE(sumOfThree(MExpression(2), x, MExpression(3)).isEquivalent(ex("x+5")));
}

} // namespace expression_variables_test
