// Polynomial structure: degree, coefficients, term counts, orderings, horizontal asymptotes,
// translations, and the queries and rewrites built on them.

#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace polynomial_structure_test {

namespace {

// A term node read by the term syntax ("3xxy" is 3x^2y), normalized.
MExpression leaf(const char* text)
{
    MTerm term(text);
    term.normalize();
    return MExpression(term);
}

// Starts from a childless node of the given type and appends heap copies of the children. It then
// marks the result unsimplified, so each test sees the structure exactly as written rather than a
// simplified form.
MExpression node(int type, std::initializer_list<MExpression> children)
{
    MExpression result(type, nullptr);
    for (const MExpression& c : children)
        result.childArray().append(new MExpression(c));
    result.markUnsimplified();
    return result;
}

// Binds 'x' to the given value. A failed evaluation is recorded with the expression's text, and
// NaN is returned.
double valueAt(const MExpression& e, double x)
{
    double out = NAN;
    EXPECT_TRUE(e.evaluate(out, 'x', x)) << e.plainText().constData();
    return out;
}

// The terms of a sum, in order, as plain text (a term writes x^2 as "xx").
std::string addends(const MExpression& sum)
{
    std::string out;
    for (int i = 0; i < sum.childCount(); ++i) {
        if (i > 0)
            out += ", ";
        out += sum.child(i)->plainText().constData();
    }
    return out;
}

using E = MExpression;

} // namespace

// A degree of -1 goes with every non-polynomial case. For example, 3xxy has degree 2 + 1 = 3, and
// (x + 1)^2 has degree 2.
TEST(PolynomialStructure, DegreeAndPolynomialTest)
{
    struct Case
    {
        const char* name;
        MExpression e;
        bool polynomial;
        int degree;
    };
    const Case cases[] = {
        {"constant", leaf("7"), true, 0},
        {"monomial in two variables", leaf("3xxy"), true, 3},
        {"product of binomials",
         node(E::Product,
              {node(E::Sum, {leaf("x"), leaf("1")}), node(E::Sum, {leaf("x"), leaf("-1")})}),
         true, 2},
        {"sine", node(E::Sine, {leaf("x")}), false, -1},
        {"quotient by a constant", node(E::Quotient, {leaf("x"), leaf("2")}), true, 1},
        {"root without variables", node(E::Root, {leaf("2"), leaf("2")}), true, 0},
        {"sum to a whole power", node(E::Power, {node(E::Sum, {leaf("x"), leaf("1")}), leaf("2")}),
         true, 2},
        {"variable in a denominator",
         node(E::Quotient, {leaf("1"), node(E::Sum, {leaf("x"), leaf("1")})}), false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.e.isPolynomial(), c.polynomial);
        EXPECT_EQ(c.e.degree(false, false), c.degree);
    }
    // pi counts towards the degree unless it is a constant.
    const MExpression piX(MTerm("x") * MTerm(char(1), 1, 1));
    // With the first flag set, pi is treated as a constant, so x·pi drops from degree 2 to degree
    // 1.
    EXPECT_EQ(piX.degree(false, false), 2);
    EXPECT_EQ(piX.degree(true, false), 1);
}

TEST(PolynomialStructure, TermCountAndBinomials)
{
    // termCount gives the number of addends of a sum, 1 for a lone term, and -1 when the
    // expression is not a polynomial.
    EXPECT_EQ(node(E::Sum, {leaf("xx"), leaf("2x"), leaf("1")}).termCount(), 3);
    EXPECT_EQ(leaf("5").termCount(), 1);
    EXPECT_EQ(node(E::Sine, {leaf("x")}).termCount(), -1);
    EXPECT_TRUE(node(E::Sum, {leaf("xx"), leaf("-1")}).isBinomial());
    EXPECT_FALSE(node(E::Sum, {leaf("xx"), leaf("x"), leaf("1")}).isBinomial());
    // A sum with a sine term is not a binomial even though it has two addends.
    EXPECT_FALSE(node(E::Sum, {node(E::Sine, {leaf("x")}), leaf("1")}).isBinomial());
}

TEST(PolynomialStructure, CoefficientOfDegree)
{
    const MExpression sum = node(E::Sum, {leaf("3xx"), leaf("5x"), leaf("-2")});
    MExpression out;
    struct Case
    {
        int n;
        double value;
    };
    // Degrees -1 and 4 do not occur in 3x^2 + 5x - 2, so their coefficient evaluates to 0.
    for (const Case& c : {Case{2, 3.0}, Case{1, 5.0}, Case{0, -2.0}, Case{-1, 0.0}, Case{4, 0.0}}) {
        SCOPED_TRACE(c.n);
        sum.coefficientOfDegree(out, c.n, false, false);
        double v = NAN;
        ASSERT_TRUE(out.evaluate(v));
        EXPECT_DOUBLE_EQ(v, c.value);
    }
    // A product of the degree asked for answers with itself.
    const MExpression product = node(E::Product, {leaf("2"), node(E::Sum, {leaf("x"), leaf("1")})});
    product.coefficientOfDegree(out, 1, false, false);
    EXPECT_TRUE(out.isIdentical(product));
    // A term keeps pi with its coefficient when pi is a constant.
    const MExpression piTerm(MTerm("3x") * MTerm(char(1), 1, 1));
    // The coefficient of degree 1 is 3·pi; evaluating it at x = 0 must give 3π.
    piTerm.coefficientOfDegree(out, 1, true, false);
    ASSERT_EQ(out.nodeType(), E::TermNode);
    EXPECT_NEAR(valueAt(out, 0.0), 3.0 * M_PI, 1e-12);
}

TEST(PolynomialStructure, StripToCoefficients)
{
    MExpression sum = node(E::Sum, {leaf("3xx"), MExpression(MTerm("2e") * MTerm("x"))});
    // With the first flag false, e is stripped along with x, so 2e·x becomes 2. The sum is marked
    // NotSimplified after the rewrite.
    sum.stripToCoefficients(false, false);
    EXPECT_EQ(addends(sum), "3, 2");
    EXPECT_EQ(sum.state(), E::NotSimplified);
    MExpression keepE(MTerm("2e") * MTerm("x"));
    keepE.stripToCoefficients(true, false);
    // With the flag true, e stays, so the result is 2e whatever x is.
    EXPECT_NEAR(valueAt(keepE, 5.0), 2.0 * M_E, 1e-12);
}

TEST(PolynomialStructure, SortingTerms)
{
    MExpression sum = node(E::Sum, {leaf("1"), leaf("xxx"), leaf("x")});
    EXPECT_TRUE(sum.sortTermsByExponent('x', E::kOrderDescending));
    EXPECT_EQ(addends(sum), "xxx, x, 1");
    EXPECT_TRUE(sum.sortTermsByExponent('x', E::kOrderAscending));
    EXPECT_EQ(addends(sum), "1, x, xxx");
    // An unknown order value (499) and a zero variable both make the sort refuse and return false.
    EXPECT_FALSE(sum.sortTermsByExponent('x', 499));
    EXPECT_FALSE(sum.sortTermsByExponent(0, E::kOrderAscending));

    MExpression mixed = node(E::Sum, {leaf("1"), node(E::Sine, {leaf("x")}), leaf("xx")});
    const MExpression mixedBefore = mixed;
    // A sine addend has no exponent in x, so the sort fails and leaves the sum untouched.
    EXPECT_FALSE(mixed.sortTermsByExponent('x', E::kOrderDescending));
    EXPECT_TRUE(mixed.isIdentical(mixedBefore));

    // A sum of constants and a lone term have nothing to sort, so both calls return false.
    EXPECT_FALSE(node(E::Sum, {leaf("5"), leaf("3")}).sortTerms(E::kOrderDescending));
    EXPECT_FALSE(leaf("x").sortTerms(E::kOrderDescending));
    MExpression byLast = node(E::Sum, {leaf("4"), leaf("y"), leaf("yy")});
    EXPECT_TRUE(byLast.sortTerms(E::kOrderDescending));
    EXPECT_EQ(addends(byLast), "yy, y, 4");

    MExpression degrees = node(E::Sum, {leaf("x"), leaf("xxy"), leaf("1"), leaf("yy")});
    // Sorting uses total degree: xxy is 3, yy is 2, x is 1 and 1 is 0.
    EXPECT_TRUE(degrees.sortTermsByDegree());
    EXPECT_EQ(addends(degrees), "xxy, yy, x, 1");
}

TEST(PolynomialStructure, LeadingPositiveOrder)
{
    struct Case
    {
        MExpression sum;
        const char* expected;
    };
    // A positive addend moves to the front. When every addend is negative, the higher-degree one
    // leads.
    const Case cases[] = {
        {node(E::Sum, {leaf("-xx"), leaf("3")}), "3, -xx"},
        {node(E::Sum, {leaf("-3"), leaf("xx")}), "xx, -3"},
        {node(E::Sum, {leaf("-3"), leaf("-xx")}), "-xx, -3"},
    };
    for (const Case& c : cases) {
        MExpression sum = c.sum;
        EXPECT_TRUE(sum.sortTermsLeadingPositive());
        EXPECT_EQ(addends(sum), c.expected);
    }
    MExpression term = leaf("x");
    // A lone term is not a sum, so the call returns false.
    EXPECT_FALSE(term.sortTermsLeadingPositive());
}

TEST(PolynomialStructure, HorizontalAsymptote)
{
    MExpression out;
    // A return of 1 means an asymptote was written to out. A return of -1 means none, even for a
    // constant. A return of 0 means the expression is not a quotient of polynomials.
    EXPECT_EQ(leaf("5").horizontalAsymptote(out), -1);

    EXPECT_EQ(node(E::Quotient, {leaf("1"), leaf("x")}).horizontalAsymptote(out), 1);
    EXPECT_TRUE(out.equalsInteger(0));

    const MExpression sameDegree = node(E::Quotient, {node(E::Sum, {leaf("2xx"), leaf("1")}),
                                                      node(E::Sum, {leaf("3xx"), leaf("-x")})});
    // The degrees are equal, so the asymptote is the ratio of leading coefficients: 2/3.
    ASSERT_EQ(sameDegree.horizontalAsymptote(out), 1);
    double v = NAN;
    ASSERT_TRUE(out.evaluate(v));
    EXPECT_NEAR(v, 2.0 / 3.0, 1e-12);

    EXPECT_EQ(node(E::Quotient,
                   {node(E::Sum, {leaf("x"), leaf("1")}), node(E::Sum, {leaf("xx"), leaf("1")})})
                  .horizontalAsymptote(out),
              1);
    EXPECT_TRUE(out.equalsInteger(0));
    // Numerator degree 3 exceeds denominator degree 1, so there is no horizontal asymptote.
    EXPECT_EQ(node(E::Quotient, {leaf("xxx"), node(E::Sum, {leaf("x"), leaf("1")})})
                  .horizontalAsymptote(out),
              -1);
    EXPECT_EQ(node(E::Sine, {leaf("x")}).horizontalAsymptote(out), 0);
}

TEST(PolynomialStructure, Translated)
{
    const MExpression square = leaf("xx");
    // Shifts right by 2 and down by 3, turning x^2 into a Sum equal to (x - 2)^2 - 3.
    const MExpression moved = square.translated(2, -3);
    EXPECT_EQ(moved.nodeType(), E::Sum);
    for (double x : {-1.0, 0.0, 2.0, 5.0})
        EXPECT_NEAR(valueAt(moved, x), (x - 2) * (x - 2) - 3, 1e-12);
    EXPECT_TRUE(square.translated(0, 0).isIdentical(square));
}

TEST(PolynomialQueries, RationalValued)
{
    struct Case
    {
        const char* name;
        MExpression e;
        bool plain;
        bool withPi;
    };
    const Case cases[] = {
        {"fraction", leaf("3/4"), true, true},
        {"pi", MExpression(MTerm(char(1), 1, 1)), false, true},
        {"imaginary", leaf("2i"), false, false},
        {"square root of 4", node(E::Root, {leaf("2"), leaf("4")}), true, true},
        {"square root of 2", node(E::Root, {leaf("2"), leaf("2")}), false, false},
        {"sum of rationals", node(E::Sum, {leaf("1/2"), leaf("x")}), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag decides whether pi counts as rational. Variables do not stop a sum from
        // counting, while i and the square root of 2 fail either way.
        EXPECT_EQ(c.e.isRationalValued(false), c.plain);
        EXPECT_EQ(c.e.isRationalValued(true), c.withPi);
    }
}

TEST(PolynomialQueries, FactorsOfExpandedPowers)
{
    // (x + 1)^2 (x - 1) has three factors once the power is written out.
    const MExpression sumA = node(E::Sum, {leaf("x"), leaf("1")});
    const MExpression sumB = node(E::Sum, {leaf("x"), leaf("-1")});
    MExpression product = node(E::Product, {node(E::Power, {sumA, leaf("2")}), sumB});
    const MExpression original = product;
    // The squared factor counts twice, so the total is 2 + 1 = 3.
    EXPECT_EQ(product.factorCount(), 3);
    EXPECT_TRUE(product.isIdentical(original)); // factorCount works on a copy
    const std::vector<MExpression> parts = product.factors();
    ASSERT_EQ(parts.size(), 3u);
    // Multiplying the listed factors must reproduce the original product at each sample x.
    for (double x : {-2.0, 0.5, 3.0}) {
        double value = 1.0;
        for (const MExpression& p : parts)
            value *= valueAt(p, x);
        EXPECT_NEAR(value, valueAt(original, x), 1e-9);
    }
    // A single term counts as one factor.
    EXPECT_EQ(leaf("3x").factorCount(), 1);
}

} // namespace polynomial_structure_test
