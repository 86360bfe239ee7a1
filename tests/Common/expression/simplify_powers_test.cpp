#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyOptions.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"

#include <gtest/gtest.h>

#include <cmath>

namespace simplify_powers_test {

namespace {

MExpression simplified(const char* text, MSimplifyOptions* options = nullptr, int mode = 600)
{
    MExpression e(text);
    e.simplify(mode, options);
    return e;
}

std::string textOf(const MExpression& e)
{
    return e.plainText().toQString().toStdString();
}

struct Case
{
    const char* input;
    const char* expected; // nullptr: the result is illegal
};

// Each input, simplified, is the expected text simplified, and where both
// have values they agree at a few points.
void checkCases(const Case* cases, int count, MSimplifyOptions* options = nullptr)
{
    for (int i = 0; i < count; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.input);
        MSimplifyOptions local;
        if (options != nullptr)
            local = *options;
        const MExpression result = simplified(c.input, options ? &local : nullptr);
        if (c.expected == nullptr) {
            EXPECT_FALSE(result.isWellFormed()) << textOf(result);
            continue;
        }
        MSimplifyOptions local2;
        if (options != nullptr)
            local2 = *options;
        const MExpression expected = simplified(c.expected, options ? &local2 : nullptr);
        ASSERT_TRUE(result.isWellFormed()) << textOf(result);
        EXPECT_TRUE(result.isEquivalent(expected)) << textOf(result) << " vs " << textOf(expected);
        for (double x : {0.7, 1.3, 2.9}) {
            double a = 0.0;
            double b = 0.0;
            const MExpression original(c.input);
            if (original.evaluate(a, 'x', x) && result.evaluate(b, 'x', x)) {
                EXPECT_NEAR(a, b, 1e-9 * (1 + std::fabs(a))) << "x = " << x;
            }
        }
    }
}

void expectEquivalentForms(const char* input, const char* expected)
{
    const MExpression result = simplified(input);
    const MExpression want = simplified(expected);
    EXPECT_TRUE(result.isEquivalent(want))
        << input << ": " << textOf(result) << " vs " << textOf(want);
}

TEST(SimplifyPower, SpecialCasesAndExponentRules)
{
    const Case cases[] = {
        {"x^0", "1"},
        {"0^x", "0"},
        {"0^0", nullptr},
        {"0^(-2)", nullptr}, // 0 to a negative power divides by zero
        {"0^(-1/2)", nullptr},
        {"1^x", "1"},
        {"x^1", "x"},
        {"(x^2)^3", "x^6"},
        {"(x^3)^(1/3)", "x"},
        {"2^(-2)", "1/4"},
        {"(2/3)^(-2)", "9/4"},
        {"x^(-1)", "1/x"},
        {"x^(-2)", "1/x^2"},
        {"2^10", "1024"},
        {"abs(x)^2", "x^2"},
        {"abs(x)^4", "x^4"},
        {"2^log(2, x)", "x"},
        {"2^(1/2)", "sqrt(2)"},
        {"x^(2/3)", "root(3, x^2)"},
        {"(root(4, x))^2", "sqrt(x)"},
        {"(x+1)^2", "x^2 + 2x + 1"},
        {"(x-1)^3", "x^3 - 3x^2 + 3x - 1"},
        {"(a+b+c)^2", "a^2 + b^2 + c^2 + 2a*b + 2a*c + 2b*c"},
        {"(x/3)^2", "x^2/9"},
    };
    checkCases(cases, int(sizeof(cases) / sizeof(cases[0])));
}

// A power of a power node multiplies the exponents without a sign check:
// (x^y)^(1/y) is x. (x^2)^(1/2) never reaches that rule, because its base is
// the term x^2 by then; the exponent 1/2 makes it a square root, which keeps
// the bars.
TEST(SimplifyPower, PowerOfPowerHasNoSignCheck)
{
    expectEquivalentForms("(x^y)^(1/y)", "x");
    expectEquivalentForms("(x^y)^2", "x^(2y)");
    MExpression inner(MExpression::Power, new MExpression("x"), new MExpression(2));
    MExpression e(MExpression::Power, new MExpression(inner), new MExpression("1/2"));
    e.simplify(600);
    EXPECT_EQ(e.nodeType(), MExpression::AbsoluteValue) << textOf(e);
    const MExpression fromTerm = simplified("(x^2)^(1/2)");
    EXPECT_EQ(fromTerm.nodeType(), MExpression::AbsoluteValue) << textOf(fromTerm);
}

// A value that cannot be stored exactly never passes as well-formed: a power
// of numbers stays a power, anything else becomes illegal, and no result
// prints an error code.
TEST(SimplifyPower, ResultsBeyondTheExactRange)
{
    const struct
    {
        const char* input;
        const char* expected; // nullptr: illegal
    } cases[] = {
        {"10^10", "10 ^ 10"},         {"2^31", "2 ^ 31"},       {"10^-10", "1 / (10 ^ 10)"},
        {"2^31 - 1", "(2 ^ 31) - 1"}, {"3*2^40", "3 (2 ^ 40)"}, {"2^32/2^31", "2"},
        {"2^30", "1073741824"},       {"65536*65536", nullptr}, {"2^30*4", nullptr},
        {"2147483647 + 1", nullptr},
    };
    for (const auto& c : cases) {
        for (int mode : {600, 601, 603, 604, 607}) {
            SCOPED_TRACE(testing::Message() << c.input << " in mode " << mode);
            MExpression e(c.input);
            e.simplify(mode);
            if (c.expected == nullptr) {
                EXPECT_FALSE(e.isLegal()) << textOf(e);
                continue;
            }
            ASSERT_TRUE(e.isWellFormed()) << textOf(e);
            EXPECT_EQ(textOf(e), c.expected);
            const std::string latex(e.markupText(0).constData());
            EXPECT_EQ(latex.find("ERROR"), std::string::npos) << latex;
        }
    }
    // A term whose number has no value is not well formed.
    const MExpression undefined{MTerm(MNumber::undefinedNumber())};
    EXPECT_FALSE(undefined.isWellFormed());
}

TEST(SimplifyPower, DecimalsFoldToValues)
{
    MExpression e = simplified("2.5^2");
    ASSERT_EQ(e.nodeType(), MExpression::TermNode);
    EXPECT_DOUBLE_EQ(e.term().coefficient().toDouble(), 6.25);
    e = simplified("2^0.5");
    ASSERT_EQ(e.nodeType(), MExpression::TermNode);
    EXPECT_TRUE(e.term().coefficient().isDecimal());
    EXPECT_NEAR(e.term().coefficient().toDouble(), std::sqrt(2.0), 1e-12);
    EXPECT_TRUE(simplified("4^0.5").equalsInteger(2));
    // (-8)^0.5 has no real value: the node becomes illegal.
    EXPECT_FALSE(simplified("(-8)^0.5").isWellFormed());
    EXPECT_TRUE(simplified("2^(1/2)").containsRoot());
}

TEST(SimplifyPower, ExpansionOfPowersOfSums)
{
    MSimplifyOptions keep;
    keep.expandPowersOfSums = 0;
    MExpression kept = simplified("(x+1)^2", &keep);
    EXPECT_EQ(kept.nodeType(), MExpression::Power);

    // 13 and above go through a product of copies.
    MExpression big = simplified("(x+1)^13");
    ASSERT_EQ(big.nodeType(), MExpression::Sum);
    EXPECT_EQ(big.childCount(), 14);
    double value = 0.0;
    ASSERT_TRUE(big.evaluate(value, 'x', 1.0));
    EXPECT_DOUBLE_EQ(value, 8192.0);

    MExpression cube("(a+b+c)^3");
    cube.childArray().at(0)->markUnsimplified();
    MExpression power(cube);
    power.expandPowerOfSum(nullptr);
    ASSERT_EQ(power.nodeType(), MExpression::Sum);
    EXPECT_EQ(power.childCount(), 10);
}

// A power of a sum whose multiplied-out form would be enormous stays a power,
// untouched, in both the multinomial expansion and the repeated product.
TEST(SimplifyPower, ExpansionCapKeepsThePower)
{
    const char* text = "(a+b+c+d+f+g+h+k)^12";
    MExpression e(text);
    const MExpression before(e);
    e.expandPowerOfSum(nullptr);
    EXPECT_TRUE(e.isIdentical(before));
    EXPECT_FALSE(e.powerToRepeatedProduct(801, nullptr));
    EXPECT_TRUE(e.isIdentical(before));

    MExpression whole = simplified(text);
    EXPECT_EQ(whole.nodeType(), MExpression::Power);
    EXPECT_TRUE(whole.isWellFormed());

    MExpression huge("x^100000");
    EXPECT_FALSE(huge.powerToRepeatedProduct(801, nullptr));
    EXPECT_EQ(huge.nodeType(), MExpression::Power);
}

TEST(SimplifyPower, DistributionOptions)
{
    MSimplifyOptions options;
    options.powerOverProduct = 1;
    MExpression e = simplified("(x*sqrt(y))^z", &options);
    EXPECT_EQ(e.nodeType(), MExpression::Product);

    MSimplifyOptions monomial;
    monomial.powerOverMonomial = 1;
    e = simplified("(3x^2)^y", &monomial);
    EXPECT_EQ(e.nodeType(), MExpression::Product) << textOf(e);
    EXPECT_TRUE(e.containsType(MExpression::Power));

    MExpression untouched = simplified("(3x^2)^y");
    EXPECT_EQ(untouched.nodeType(), MExpression::Power);
}

TEST(SimplifyPower, NegativeExponentTest)
{
    EXPECT_TRUE(MExpression("x^(-2)").hasNegativeExponent());
    EXPECT_TRUE(MExpression("x^(-y)").hasNegativeExponent());
    EXPECT_TRUE(MExpression("x^(1-3)").hasNegativeExponent());
    EXPECT_FALSE(MExpression("x^y").hasNegativeExponent());
    EXPECT_FALSE(MExpression("x").hasNegativeExponent());
    // 0^x with a symbolic exponent is 0.
    EXPECT_TRUE(simplified("0^(-y)").equalsInteger(0));
}

TEST(SimplifyRoot, PerfectPowersAndSpecialCases)
{
    const Case cases[] = {
        {"sqrt(x^2)", "abs(x)"},
        {"root(3, x^3)", "x"},
        {"sqrt(8)", "2*sqrt(2)"},
        {"sqrt(12)", "2*sqrt(3)"},
        {"root(3, 16)", "2*root(3, 2)"},
        {"sqrt(x^3*y)", "abs(x)*sqrt(x*y)"},
        {"root(0, 5)", nullptr},
        {"root(1, x+x)", "2x"},
        {"sqrt(0)", "0"},
        {"sqrt(1)", "1"},
        {"root(2, root(3, x))", "root(6, x)"},
        {"sqrt(1/2)", "sqrt(2)/2"},
        {"sqrt(49)", "7"},
    };
    checkCases(cases, int(sizeof(cases) / sizeof(cases[0])));

    MSimplifyOptions noAbs;
    noAbs.absForEvenRoots = 0;
    const Case withoutBars[] = {{"sqrt(x^2)", "x"}, {"sqrt(x^6)", "x^3"}};
    checkCases(withoutBars, 2, &noAbs);

    MExpression imaginary = simplified("sqrt(-4)");
    EXPECT_TRUE(imaginary.isWellFormed());
    EXPECT_TRUE(imaginary.containsImaginary());
}

// An even root of a negated variable part is real where it is defined: the
// sign stays under the root, nothing imaginary comes out, and the square of
// the root is the radicand itself, in every mode.
TEST(SimplifyRoot, NegatedRadicandsStayRealWhereDefined)
{
    const struct
    {
        const char* input;
        const char* standard; // plain text of mode 600
    } cases[] = {
        {"sqrt(-x)^2", "-x"},
        {"sqrt(-5x)^(-2)", "-1 / 5x"},
        {"sqrt(-x)^3", "-x * root(2, -x)"},
        {"sqrt(-x)", "root(2, -x)"},
        {"sqrt(-4x)", "2 * root(2, -x)"},
        {"sqrt(-8x^3)", "-2x * root(2, -2x)"},
        {"root(4, -x)^4", "-x"},
        {"sqrt(-(x+1))", "root(2, (-x - 1))"},
        {"sqrt(-(x+1))^2", "-x - 1"},
        {"sqrt(-1/x)", "root(2, -x) / |x|"},
        {"(-x)^(3/2)", "-x * root(2, -x)"},
        {"sqrt(-x)*sqrt(-x)", "|x|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(textOf(simplified(c.input)), c.standard);
        const MExpression original(c.input);
        for (int mode : {600, 601, 603, 604, 607}) {
            SCOPED_TRACE(mode);
            MExpression e(c.input);
            e.simplify(mode);
            ASSERT_TRUE(e.isWellFormed()) << textOf(e);
            EXPECT_FALSE(e.containsImaginary()) << textOf(e);
            for (double x : {-1.3, -2.9, -4.2}) {
                double a = 0.0;
                double b = 0.0;
                ASSERT_TRUE(original.evaluate(a, 'x', x));
                ASSERT_TRUE(e.evaluate(b, 'x', x)) << textOf(e) << " at " << x;
                EXPECT_NEAR(a, b, 1e-9 * (1 + std::fabs(a))) << textOf(e) << " at " << x;
            }
        }
    }
    // A constant radicand still gives the imaginary unit.
    EXPECT_EQ(textOf(simplified("sqrt(-4)")), "2i");
    EXPECT_EQ(textOf(simplified("sqrt(-pi)")), "i * root(2, PI)");
}

// Mode 607 distributes powers over products and monomials but, unlike the
// modes that take variables as positive, keeps the bars that mode 600 puts
// on an odd power of an even power.
TEST(SimplifyPower, DistributedPowersKeepTheBarsOfEvenPowers)
{
    const struct
    {
        const char* input;
        bool bars;
    } cases[] = {
        {"(x^2)^(1/2)", true},       {"(x^-2)^(3/2)", true},     {"(x^6)^(1/4)", true},
        {"(x^2 * y^2)^(1/2)", true}, {"(sin(x)^2)^(1/2)", true}, {"(x^2)^0.5", true},
        {"(4x^2)^(1/2)", true},      {"(x^4)^(1/2)", false},     {"(x^2)^(1/3)", false},
        {"(3x^2)^y", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const MExpression original(c.input);
        MExpression e(c.input);
        e.simplify(607);
        ASSERT_TRUE(e.isWellFormed()) << textOf(e);
        EXPECT_EQ(e.treeContainsType(MExpression::AbsoluteValue), c.bars) << textOf(e);
        for (double x : {-0.4, -1.3, -2.9, 0.7, 2.2}) {
            double a = 0.0;
            double b = 0.0;
            if (original.evaluate(a, 'x', x) && e.evaluate(b, 'x', x)) {
                EXPECT_NEAR(a, b, 1e-9 * (1 + std::fabs(a))) << textOf(e) << " at " << x;
            }
        }
    }
    // The rewriting modes take variables as positive and drop them.
    MExpression positive("(x^2)^(1/2)");
    positive.simplify(671);
    EXPECT_EQ(textOf(positive), "x");
}

TEST(SimplifyRoot, RadicandFactorSplit)
{
    MExpression outside;
    MExpression inside;
    const MExpression fifth("(x+1)^5");
    ASSERT_EQ(fifth.nodeType(), MExpression::Power);
    fifth.splitRadicandFactor(2, outside, inside, nullptr);
    EXPECT_TRUE(outside.isIdentical(MExpression("(x+1)^2"))) << textOf(outside);
    EXPECT_TRUE(inside.isIdentical(MExpression("x+1"))) << textOf(inside);

    // An odd power taken out of an even root keeps its bars unless the
    // options clear them.
    const MExpression cube("(x+1)^3");
    cube.splitRadicandFactor(2, outside, inside, nullptr);
    EXPECT_EQ(outside.nodeType(), MExpression::AbsoluteValue);
    MSimplifyOptions noAbs;
    noAbs.absForEvenRoots = 0;
    cube.splitRadicandFactor(2, outside, inside, &noAbs);
    EXPECT_TRUE(outside.isIdentical(MExpression("x+1")));
    cube.splitRadicandFactor(3, outside, inside, nullptr);
    EXPECT_TRUE(outside.isIdentical(MExpression("x+1")));
    EXPECT_TRUE(inside.equalsInteger(1));

    // A negative power has no whole power to take out; it stays inside whole.
    MExpression("(x+1)^(-3)").splitRadicandFactor(2, outside, inside, nullptr);
    EXPECT_TRUE(outside.equalsInteger(1));
    EXPECT_TRUE(inside.isIdentical(MExpression("(x+1)^(-3)")));
    MExpression("sin(x)").splitRadicandFactor(2, outside, inside, nullptr);
    EXPECT_TRUE(outside.equalsInteger(1));
    EXPECT_EQ(inside.nodeType(), MExpression::Sine);

    // The same through the pass: sqrt(4 (x+1)^(-2)) must not lose the power.
    const MExpression reduced = simplified("sqrt(4*(x+1)^(-2))");
    double value = 0.0;
    ASSERT_TRUE(reduced.evaluate(value, 'x', 1.0)) << textOf(reduced);
    EXPECT_DOUBLE_EQ(value, 1.0) << textOf(reduced);
}

TEST(SimplifyLog, DomainAndExactValues)
{
    const Case cases[] = {
        {"log(2, 8)", "3"},      {"log(3, 1)", "0"},      {"log(1, 5)", nullptr},
        {"log(-2, 5)", nullptr}, {"log(2, 0)", nullptr},  {"log(2, -4)", nullptr},
        {"log(10, 1000)", "3"},  {"log(x, x)", "1"},      {"log(2, 2^x)", "x"},
        {"log(2, 1/8)", "-3"},   {"log(2.5, 6.25)", "2"},
    };
    checkCases(cases, int(sizeof(cases) / sizeof(cases[0])));
    MExpression stays = simplified("log(2, x)");
    EXPECT_EQ(stays.nodeType(), MExpression::Logarithm);
}

TEST(SimplifyLog, ExactLogOfPowersAndRoots)
{
    MExpression out;
    ASSERT_TRUE(MExpression("sqrt(2)").exactLog(MExpression(2), out));
    EXPECT_TRUE(out.isEquivalent(simplified("1/2"))) << textOf(out);
    ASSERT_TRUE(MExpression("(2^x)^3").exactLog(MExpression(2), out));
    EXPECT_TRUE(out.isEquivalent(simplified("3x"))) << textOf(out);
    ASSERT_TRUE(MExpression("x/x^3").exactLog(MExpression("x"), out));
    EXPECT_TRUE(out.isEquivalent(simplified("-2"))) << textOf(out);
    EXPECT_FALSE(MExpression("sin(x)").exactLog(MExpression(2), out));
    EXPECT_FALSE(MExpression("x+1").exactLog(MExpression("x"), out));
}

} // namespace

// A power whose exponent is a quotient of whole numbers becomes a root; a
// quotient with a decimal (or pi) stays a power: a root's index is a whole
// number. 10^(13.49/-7.1) once became a root of index 7.1 of a number then
// flushed to 0.
TEST(SimplifyPower, OnlyWholeNumberQuotientsBecomeRoots)
{
    const struct
    {
        const char* input;
        bool root;
    } cases[] = {
        {"2^(2/3)", true},          {"x^(3/4)", true},          {"5^(1/-3)", true},
        {"x^(2/-5)", true},         {"10^(13.49/-7.1)", false}, {"10^(13.49/7.1)", false},
        {"2^(3/2.5)", false},       {"x^(3/2.5)", false},       {"x^(1.5/2)", false},
        {"x^(pi/2)", false},        {"x^(2/pi)", false},
    };
    for (const auto& c : cases) {
        for (int mode : {600, 601}) {
            SCOPED_TRACE(testing::Message() << c.input << " in mode " << mode);
            const MExpression result = simplified(c.input, nullptr, mode);
            ASSERT_TRUE(result.isWellFormed()) << textOf(result);
            EXPECT_EQ(result.containsRoot(), c.root) << textOf(result);
            for (double x : {0.7, 1.3, 2.9}) {
                double want = 0.0;
                double got = 0.0;
                ASSERT_TRUE(MExpression(c.input).evaluate(want, 'x', x));
                ASSERT_TRUE(result.evaluate(got, 'x', x)) << textOf(result);
                EXPECT_NEAR(got, want, 1e-9 * (1 + std::fabs(want))) << "x = " << x;
            }
        }
    }
}

} // namespace simplify_powers_test
