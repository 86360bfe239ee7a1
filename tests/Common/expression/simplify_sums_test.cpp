/*
 * Checks the sum passes of MExpression simplification in three ways. Table rows simplify a text
 * under a mode and compare the printed result exactly. Hand-built sums call single passes (like
 * terms, common denominator, common factor, grouping, cubic forms) and the free helpers for
 * function nodes and common factors directly. A final property test evaluates each input before
 * and after simplification at sample points. The out and termNode helpers come from
 * simplify_test_support.h, and termNode itself simplifies in mode 600.
 */
#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyOptions.h"
#include "simplify_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace simplify_sums_test {

namespace {

// Parses the text, simplifies it in place in the given mode and returns the editable text, so
// every expectation depends on exact printing, for example a square printed as "xx" and factors
// separated by a space.
std::string simplified(const char* text, int mode)
{
    MExpression e(text);
    e.simplify(mode);
    return out(e);
}

// One table row: the input text, the simplification mode and the exact editable text expected.
struct ModeCase
{
    const char* input;
    int mode;
    const char* expected;
};

} // namespace

TEST(SumOperations, WorkedExamplesByMode)
{
    // Worked rows: for 1/(2x) + 1/(3x) the least common multiple of 2x and 3x is 6x, the
    // numerators become 3 and 2, and the sum is 5 / 6x. For x^3 + 8, the 8 is read as 2 cubed, so
    // a^3 + b^3 = (a + b)(a^2 - ab + b^2) with a = x and b = 2 gives (x + 2) (xx - 2x + 4).
    const ModeCase cases[] = {
        {"x + 1/x", 600, "(xx + 1) / x"},
        {"1/2 + 1/3", 600, "5 / 6"},
        // The common denominator is 6x, not 6x^2.
        {"1/(2x) + 1/(3x)", 600, "5 / 6x"},
        {"2 + 3/x", 600, "(2x + 3) / x"},
        {"3x - 3x", 600, "0"},
        {"x + 2 + 3x", 600, "4x + 2"},
        {"2*sqrt(3) + 5*sqrt(3)", 600, "7 * root(2, 3)"},
        {"2*sqrt(3) - 2*sqrt(3)", 600, "0"},
        // Powers with a variable exponent are like parts as well.
        {"2e^x + 3e^x", 600, "5 (e ^ x)"},
        {"e^x - e^x + 1", 600, "1"},
        {"x e^x + 2x e^x", 600, "3x (e ^ x)"},
        {"e^x + e^(2x)", 600, "(e ^ x) + (e ^ 2x)"},
        {"6x^2 + 4x", 601, "2x (3x + 2)"},
        // A term 1 stops the search for a common factor.
        {"2x + 1", 601, "2x + 1"},
        {"a*x + a*y + b*x + b*y", 601, "(x + y) (a + b)"},
        {"8a^3 - 27b^3", 601, "(2a - 3b) (4aa + 6ab + 9bb)"},
        // The last term's empty variable part counts as a cube.
        {"x^3 + 8", 601, "(x + 2) (xx - 2x + 4)"},
    };
    for (const ModeCase& c : cases) {
        // The input and mode are streamed with the failure, so a failing row names itself.
        EXPECT_EQ(simplified(c.input, c.mode), c.expected) << c.input << " in mode " << c.mode;
    }
}

TEST(SumOperations, LikeTermsAddIntoTheFirstOfEachGroup)
{
    // The sum is built node by node so that addLikeTerms runs alone, without the other simplify
    // passes. The third term is appended to the child array to give the known order x, 2, 3x, and
    // x and 3x merge into 4x in the first slot while 2 keeps its place.
    MExpression sum(MExpression::Sum, new MExpression(termNode("x")), new MExpression(2));
    sum.childArray().append(new MExpression(termNode("3x")));
    sum.addLikeTerms();
    EXPECT_EQ(out(sum), "4x + 2");

    // Opposite like terms leave the coefficient 0 for the zero rules.
    MExpression opposite(MExpression::Sum, new MExpression(termNode("3x")),
                         new MExpression(termNode("-3x")));
    opposite.addLikeTerms();
    // The ASSERT stops the test before child(0) is read if the pass left no children.
    ASSERT_EQ(opposite.childCount(), 1);
    EXPECT_TRUE(opposite.child(0)->term().coefficient().isZero());

    // Real and imaginary parts are not like terms.
    MExpression mixed(MExpression::Sum, new MExpression(termNode("2")),
                      new MExpression(termNode("3i")));
    // The real 2 and the imaginary 3i stay as two separate children.
    mixed.addLikeTerms();
    EXPECT_EQ(mixed.childCount(), 2);
}

TEST(SumOperations, CommonDenominatorOnlyForSumsWithQuotients)
{
    // combineOverCommonDenominator returns false and leaves the tree unchanged for a sum with no
    // quotient term and for a product. It is called here with 801 and no second argument.
    MExpression plain("x + 1");
    EXPECT_FALSE(plain.combineOverCommonDenominator(801, nullptr));
    EXPECT_EQ(out(plain), "x + 1");
    MExpression product("x*(1/x)");
    EXPECT_FALSE(product.combineOverCommonDenominator(801, nullptr));
}

TEST(SumOperations, FactorOutCommonFactor)
{
    MExpression sum(MExpression::Sum, new MExpression(termNode("6x^2")),
                    new MExpression(termNode("4x")));
    // The coefficients 6 and 4 share 2 and both terms hold x, so 2x comes out and leaves 3x + 2.
    // With 2x and 1 nothing is shared. With 2x and 3y the coefficients are coprime and the
    // variables differ, so both sums stay unchanged.
    sum.factorOutCommonFactor(nullptr);
    EXPECT_EQ(out(sum), "2x (3x + 2)");

    MExpression withOne(MExpression::Sum, new MExpression(termNode("2x")), new MExpression(1));
    withOne.factorOutCommonFactor(nullptr);
    EXPECT_EQ(out(withOne), "2x + 1");

    MExpression coprime(MExpression::Sum, new MExpression(termNode("2x")),
                        new MExpression(termNode("3y")));
    coprime.factorOutCommonFactor(nullptr);
    EXPECT_EQ(out(coprime), "2x + 3y");
}

TEST(SumOperations, FunctionNodeTests)
{
    const MExpression twoSin("2*sin(x)");
    const MExpression threeSin("3*sin(x)");
    // Sums that differ only in the coefficient before sin(x) have the same function nodes. An
    // extra cos(x), or cos in place of sin, makes them differ.
    EXPECT_FALSE(haveDifferentFunctionNodes(twoSin, threeSin));
    EXPECT_TRUE(haveDifferentFunctionNodes(MExpression("sin(x)"), MExpression("sin(x)*cos(x)")));
    EXPECT_TRUE(haveDifferentFunctionNodes(MExpression("sin(x)"), MExpression("cos(x)")));
    EXPECT_TRUE(equalApartFromCoefficients(twoSin, threeSin));
    // equalApartFromCoefficients ignores the outer coefficients 2 and 3 but not the 2 inside the
    // sine's argument.
    EXPECT_FALSE(equalApartFromCoefficients(twoSin, MExpression("3*sin(2x)")));

    // Function nodes inside function nodes are not collected.
    std::vector<const MExpression*> nodes;
    const MExpression holder("sin(sqrt(x)) + 2*abs(x) + x");
    // Only function nodes that are direct terms of the sum are collected, in term order: sin(...)
    // first, then abs(x). The sqrt inside the sine and the plain x are not collected.
    holder.collectFunctionNodes(nodes);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0]->nodeType(), MExpression::Sine);
    EXPECT_EQ(nodes[1]->nodeType(), MExpression::AbsoluteValue);

    // A sqrt term counts as a function node, while powers and quotients do not. A log with a base
    // is itself a function node.
    EXPECT_TRUE(MExpression("x + sqrt(x)").containsFunctionNode());
    EXPECT_FALSE(MExpression("x^2 + 1/x").containsFunctionNode());
    EXPECT_FALSE(MExpression("x + 1").isFunctionNode());
    EXPECT_TRUE(MExpression("log(2, x)").isFunctionNode());
}

TEST(SumOperations, SmallPredicatesAndUnitCoefficients)
{
    // A real number term against a real constant of any shape.
    const struct
    {
        const char* text;
        bool numberTerm;
        bool constant;
    } cases[] = {
        {"5", true, true},        {"-2.5", true, true},          {"5x", false, false},
        {"5i", false, false},     {"2pi", false, true},          {"sqrt(2) + 3", false, true},
        {"ln(2)/e", false, true}, {"sqrt(2) + x", false, false}, {"3 + 2i", false, false},
    };
    // Each row gives the text and the two expected answers. A single real number is both a number
    // term and a constant. pi, roots and logs make only a constant. Any variable or imaginary part
    // makes neither.
    for (const auto& c : cases) {
        const MExpression e(c.text);
        EXPECT_EQ(e.isRealNumberTerm(), c.numberTerm) << c.text;
        EXPECT_EQ(e.isRealConstant(), c.constant) << c.text;
    }
    MExpression illegal("2");
    // A cleared expression is illegal and is not counted as a real constant.
    illegal.clear();
    EXPECT_FALSE(illegal.isRealConstant());
    // The check looks for a product with a sum factor among the terms of a sum. The product 2*(x +
    // 1) on its own therefore gives false.
    EXPECT_TRUE(MExpression("2*(x + 1) + 3").hasProductWithSumFactor());
    EXPECT_FALSE(MExpression("2*x + 3").hasProductWithSumFactor());
    EXPECT_FALSE(MExpression("2*(x + 1)").hasProductWithSumFactor());

    MExpression e(MExpression::Quotient, new MExpression(termNode("3x")),
                  new MExpression(termNode("-2i")));
    // The pass reaches both children of the quotient. 3x becomes x, and -2i loses its sign and
    // magnitude but keeps the imaginary unit.
    e.setCoefficientsToOne();
    EXPECT_EQ(e.child(0)->term(), termNode("x").term());
    EXPECT_TRUE(e.child(1)->term().coefficient().isImaginaryUnit());
}

TEST(CommonFactors, GreatestCommonFactor)
{
    struct Case
    {
        const char* a;
        const char* b;
        const char* expected;
    };
    // Factors are matched with their multiplicities. x^2 (x + 1) and x (x + 1)^3 share x once and
    // (x + 1) once. x^n and x^(n + 1) share x^n. A denominator adds nothing, so (x + 1)/x against
    // (x + 1)^2 gives x + 1.
    const Case cases[] = {
        {"x^2*(x + 1)", "x*(x + 1)^3", "x (x + 1)"},
        {"x + 1", "x + 2", "1"},
        // Opposite factors count as common.
        {"x - 1", "1 - x", "x - 1"},
        {"x^n", "x^(n + 1)", "(x) ^ n"},
        {"(x + 1)/x", "(x + 1)^2", "x + 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(out(greatestCommonFactor(MExpression(c.a), MExpression(c.b))), c.expected)
            << c.a << " and " << c.b;
    }
    // For the terms 6x and 4x^2, the coefficients give gcd 2 and lcm 12 and the powers of x give x
    // and x^2, hence 2x and 12xx. Equal arguments give the argument itself.
    EXPECT_EQ(out(greatestCommonFactor(termNode("6x"), termNode("4x^2"))), "2x");
    EXPECT_EQ(out(greatestCommonFactor(MExpression("(x+1)*y"), MExpression("(x+1)*y"))),
              out(MExpression("(x+1)*y")));
    EXPECT_EQ(out(leastCommonMultiple(termNode("6x"), termNode("4x^2"))), "12xx");
}

TEST(CommonFactors, FactorLists)
{
    // The cube of a sum expands to three copies of the base.
    std::vector<MExpression> cube = MExpression("(x + 1)^3").expandedFactorList();
    ASSERT_EQ(cube.size(), 3u);
    for (const MExpression& f : cube) {
        EXPECT_EQ(out(f), "x + 1");
    }
    // The denominator contributes nothing.
    std::vector<MExpression> quotient = MExpression("(x + 1)*(x + 2)/(x + 3)").expandedFactorList();
    ASSERT_EQ(quotient.size(), 2u);
}

TEST(CommonFactors, GroupingAndCubicFormsRefuseOtherShapes)
{
    // Each input is simplified in mode 600 first, so grouping sees the standard form. Five terms
    // and a one-variable cubic are refused with false, and the text is checked to be unchanged.
    MExpression five("a*x + a*y + b*x + b*y + c");
    five.simplify(600);
    const std::string before = out(five);
    EXPECT_FALSE(five.factorByGrouping());
    EXPECT_EQ(out(five), before);

    MExpression oneVariable("x^3 + x^2 + x + 1");
    oneVariable.simplify(600);
    EXPECT_FALSE(oneVariable.factorByGrouping());

    MExpression sixTerms("a*x + a*y + a*z + b*x + b*y + b*z");
    sixTerms.simplify(600);
    // Six terms a and b times x, y and z group into a product.
    EXPECT_TRUE(sixTerms.factorByGrouping());
    EXPECT_EQ(sixTerms.nodeType(), MExpression::Product);

    // x^3 + x y + y^3: the middle term is neither x^2 y nor x y^2.
    MExpression middle(MExpression::Sum, new MExpression(termNode("x^3")),
                       new MExpression(termNode("xy")));
    middle.childArray().append(new MExpression(termNode("y^3")));
    // A refused cubic form returns false and keeps all three terms.
    EXPECT_FALSE(middle.factorCubicForm(nullptr));
    EXPECT_EQ(middle.childCount(), 3);

    MExpression cubes(MExpression::Sum, new MExpression(termNode("x^3")),
                      new MExpression(termNode("-y^3")));
    // x^3 - y^3 factors as a difference of cubes.
    EXPECT_TRUE(cubes.factorCubicForm(nullptr));
    EXPECT_EQ(out(cubes), "(x - y) (xx + xy + yy)");
}

// The passes of sums, quotients and rewriting keep the value of what they
// rewrite, and hostile shapes (zero denominators, 0^0, nested quotients)
// come out as legal or illegal trees without a crash.
TEST(SumOperations, ModesKeepValuesOverAFamilyOfExpressions)
{
    // Inputs include shapes meant to stress the passes: zero denominators, 0^0 and nested
    // quotients.
    const char* inputs[] = {
        "x + 1/x",
        "1/(2x) + 1/(3x)",
        "2 + 3/x",
        "6x^2 + 4x",
        "(x - 1)*(x + 1)/(x - 1)",
        "x^5/x^2",
        "1/(1 + sqrt(2))",
        "(x^2 + 3x + 5)/(x + 1)",
        "(x^3 + 1)/(x + 1)",
        "(x + 1)^3/(x + 1)",
        "(x - 2)/(2 - x)",
        "x/(x + 1) + 1/(x - 1)",
        "(2x)^3/(4x^2)",
        "x^2 - 1",
        "x^3 - 8",
        "(x + 2)/(x^2 + 4x + 4)",
        "1/(x + sqrt(3))",
        "sqrt(x)/x",
        "(x + 1)^(-2)*x",
        "3/(x - 1) - 3/(x + 1)",
        "2*sqrt(3)*x + 5*sqrt(3)*x",
        "1.5/x + 0.5/x",
        "(x^2 - 4)/(2 - x)",
        "x/0",
        "0/0",
        "0^0*x",
        "(1/x)/(1/x)",
        "1/(1/(1/x))",
        "(x + 1)/(x + 1)^5",
        "x^(-1) + x^(-2)",
        "1/(2i) + x",
        "4x^4 - 9",
    };
    const int modes[] = {600, 601, 603, 641, 642, 643, 644, 646, 647};
    // None of these points is a zero of any denominator above that depends on x (0, 1, -1, 2, -2,
    // -sqrt(3)), so both sides can usually be evaluated.
    const double points[] = {0.7, 1.9, 3.3};
    for (const char* text : inputs) {
        const MExpression original(text);
        for (int mode : modes) {
            MExpression e(text);
            e.simplify(mode);
            // Results that come out illegal or ill-formed, such as from x/0 or 0/0, are not
            // compared numerically. They only have to come out without a crash.
            if (!e.isLegal() || !e.isWellFormed()) {
                continue;
            }
            for (double x : points) {
                double before = 0.0;
                double after = 0.0;
                // A point is compared only when both the original and the simplified tree evaluate
                // there.
                if (original.evaluate(before, 'x', x) && e.evaluate(after, 'x', x)) {
                    // The tolerance is relative. A value of 100 allows a difference of 1e-6 * 101,
                    // about 1.01e-4, while values near 0 allow about 1e-6.
                    EXPECT_NEAR(before, after, 1e-6 * (1.0 + std::fabs(before)))
                        << text << " in mode " << mode << " at " << x << " gave "
                        << std::string(e.editableText(false));
                }
            }
        }
    }
}

} // namespace simplify_sums_test
