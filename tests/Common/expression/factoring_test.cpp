// Factoring of polynomial sums and the cubic and quadratic factor searches.

#include "Common/expression/MExpression.h"
#include "Common/numbers/MIntegerPolynomial.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"
#include "object/CPtrList.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace factoring_test {

namespace {

// a x^n as a term node.
MExpression monomial(int a, int n, char variable = 'x')
{
    // A zero power gives a bare number, with no x^0 factor.
    if (n == 0)
        return MExpression(MTerm(MNumber(a)));
    return MExpression(MTerm(MNumber(a), MVariableFactor(variable, n)));
}

// The sum of c[k] x^k from the highest power down, zero coefficients left out.
MExpression descendingSum(const std::vector<int>& c)
{
    // The Sum is assembled directly, highest power first, and flagged unsimplified because
    // simplify has not run on it. Example: {-1, 0, 1} gives the children x^2 and -1, that is x^2 -
    // 1, with the zero x term left out.
    MExpression sum(MExpression::Sum, nullptr);
    for (int k = int(c.size()) - 1; k >= 0; --k) {
        if (c[size_t(k)] != 0)
            sum.childArray().append(new MExpression(monomial(c[size_t(k)], k)));
    }
    sum.markUnsimplified();
    return sum;
}

// NaN start: a failed evaluation, reported with the plain text, also fails the caller's
// comparison.
double valueAt(const MExpression& e, double x, char variable = 'x')
{
    double out = NAN;
    EXPECT_TRUE(e.evaluate(out, variable, x)) << e.plainText().constData();
    return out;
}

// The two expressions agree at a handful of points.
void expectSameValues(const MExpression& a, const MExpression& b, char variable = 'x')
{
    for (double x : {-2.5, -1.0, 0.0, 0.5, 1.5, 3.0}) {
        const double va = valueAt(a, x, variable);
        const double vb = valueAt(b, x, variable);
        EXPECT_NEAR(va, vb, 1e-9 * (1.0 + std::fabs(va)))
            << a.plainText().constData() << " vs " << b.plainText().constData() << " at " << x;
    }
}

MNumber n(int value)
{
    return MNumber(value);
}

MNumber frac(int numerator, int denominator)
{
    return MNumber(numerator, denominator);
}

// Collects the x of each pair that nextFactorPair produces from the start (x, y); every pair must
// multiply to 6, so this helper is only used with starting pairs whose product is 6.
std::vector<MNumber> pairSequence(MNumber x, MNumber y)
{
    std::vector<MNumber> xs{x};
    while (nextFactorPair(x, y)) {
        EXPECT_EQ(x * y, MNumber(6));
        xs.push_back(x);
    }
    return xs;
}

// The list owns raw MIntegerPolynomial pointers: each is deleted before RemoveAll empties the
// list, so one list can be reused between checks.
void deleteFactors(CPtrList& factors)
{
    POSITION pos = factors.GetHeadPosition();
    while (pos != nullptr)
        delete static_cast<MIntegerPolynomial*>(factors.GetNext(pos));
    factors.RemoveAll();
}

} // namespace

TEST(FactorPairs, RealThenImaginaryDivisorsWithBothSigns)
{
    // Starting from (1, 6), the x values run over the positive divisors 1, 2, 3, 6, then their
    // negatives, then the imaginary ones, then the negative imaginary ones: 16 in all.
    const std::vector<MNumber> xs = pairSequence(n(1), n(6));
    const std::vector<MNumber> expected{n(1),
                                        n(2),
                                        n(3),
                                        n(6),
                                        n(-1),
                                        n(-2),
                                        n(-3),
                                        n(-6),
                                        MNumber(1, true),
                                        MNumber(2, true),
                                        MNumber(3, true),
                                        MNumber(6, true),
                                        MNumber(-1, true),
                                        MNumber(-2, true),
                                        MNumber(-3, true),
                                        MNumber(-6, true)};
    ASSERT_EQ(xs.size(), expected.size());
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_EQ(xs[i], expected[i]) << i;

    MNumber x = frac(1, 2), y = n(4);
    // A fraction is refused and x is left as it was; a zero partner is refused too.
    EXPECT_FALSE(nextFactorPair(x, y));
    EXPECT_EQ(x, frac(1, 2));
    MNumber zero = n(0), one = n(1);
    EXPECT_FALSE(nextFactorPair(one, zero));
}

TEST(FactorQuadratic, IntegerAndFractionRoutes)
{
    struct Case
    {
        // a, b and c are the coefficients of a t^2 + b t + c; found says whether factorQuadratic
        // should succeed.
        const char* name;
        MNumber a, b, c;
        bool found;
    };
    const Case cases[] = {
        {"two squares", n(4), n(0), n(-9), true},
        {"monic trinomial", n(1), n(5), n(6), true},
        {"content taken into the first factor", n(2), n(0), n(-2), true},
        {"negative discriminant", n(1), n(1), n(1), false},
        {"content without a linear factor", n(2), n(0), n(2), false},
        {"power of t only", n(2), n(4), n(0), false},
        {"fraction leading coefficient", frac(1, 2), frac(3, 2), n(1), true},
        {"fraction with zero constant", frac(1, 2), n(1), n(0), false},
        {"pair search beyond its limit", n(1 << 30), frac(1, 2), n(1 << 30), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MNumber p, q, r, s;
        ASSERT_EQ(factorQuadratic(c.a, c.b, c.c, &p, &q, &r, &s), c.found);
        if (!c.found)
            continue;
        // The outputs describe (p t + q)(r t + s). Expanding gives p r for t^2, p s + q r for t
        // and q s for the constant, and each must match the input.
        MNumber middle = p * s;
        ASSERT_TRUE(middle.add(q * r));
        EXPECT_EQ(p * r, c.a);
        EXPECT_EQ(middle, c.b);
        EXPECT_EQ(q * s, c.c);
    }
    MNumber p, q, r, s;
    // 4t^2 - 9 comes back in a fixed order, (2t - 3)(2t + 3), so p = 2, q = -3, r = 2, s = 3, and
    // the middle is 2*3 + (-3)*2 = 0.
    ASSERT_TRUE(factorQuadratic(n(4), n(0), n(-9), &p, &q, &r, &s));
    EXPECT_EQ(p, n(2));
    EXPECT_EQ(q, n(-3));
    EXPECT_EQ(r, n(2));
    EXPECT_EQ(s, n(3));
}

TEST(FactorCubic, WorkedCases)
{
    struct Case
    {
        const char* name;
        MNumber a, b, c, d;
        bool found;
        // p through t describe (p x + q)(r x^2 + s x + t), as the expansion checked below shows.
        int p, q, r, s, t; // checked for the integer cases
    };
    // First row: x^3 - 1 = (x - 1)(x^2 + x + 1). The content row becomes (2x + 4)(x^2 + 1): p r =
    // 2, p s + q r = 4, p t + q s = 2, q t = 4. Cubics that split into three linear factors, or
    // that have a repeated root, are expected to return false.
    const Case cases[] = {
        {"difference of cubes", n(1), n(0), n(0), n(-1), true, 1, -1, 1, 1, 1},
        {"content goes into the linear factor", n(2), n(4), n(2), n(4), true, 2, 4, 1, 0, 1},
        {"three linear factors", n(1), n(-6), n(11), n(-6), false, 0, 0, 0, 0, 0},
        {"repeated root splits further", n(1), n(-1), n(-1), n(1), false, 0, 0, 0, 0, 0},
        {"no rational root", n(1), n(0), n(0), n(2), false, 0, 0, 0, 0, 0},
        {"zero constant", n(1), n(1), n(1), n(0), false, 0, 0, 0, 0, 0},
        {"fraction with a = 0", n(0), frac(1, 2), n(1), n(1), false, 0, 0, 0, 0, 0},
        {"fraction with d = 0", frac(1, 2), n(1), n(1), n(0), false, 0, 0, 0, 0, 0},
        {"pair search beyond its limit", n(1 << 30), frac(1, 2), n(1), n(1 << 30), false, 0, 0, 0,
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MNumber p, q, r, s, t;
        ASSERT_EQ(factorCubic(c.a, c.b, c.c, c.d, &p, &q, &r, &s, &t), c.found);
        if (!c.found)
            continue;
        EXPECT_EQ(p, n(c.p));
        EXPECT_EQ(q, n(c.q));
        EXPECT_EQ(r, n(c.r));
        EXPECT_EQ(s, n(c.s));
        EXPECT_EQ(t, n(c.t));
    }

    // x^3 + 3/2 x^2 + x + 1/2 = (x + 1)(x^2 + 1/2 x + 1/2), found by the pair search.
    MNumber p, q, r, s, t;
    ASSERT_TRUE(factorCubic(n(1), frac(3, 2), n(1), frac(1, 2), &p, &q, &r, &s, &t));
    // The factors are checked through the expansion: p r, p s + q r, p t + q s and q t must give
    // 1, 3/2, 1 and 1/2.
    EXPECT_EQ(p * r, n(1));
    MNumber b = p * s;
    ASSERT_TRUE(b.add(q * r));
    EXPECT_EQ(b, frac(3, 2));
    MNumber c = p * t;
    ASSERT_TRUE(c.add(q * s));
    EXPECT_EQ(c, n(1));
    EXPECT_EQ(q * t, frac(1, 2));
}

TEST(FactorSigns, EvenCountOfNegativeFactorsIsNegated)
{
    // As the trailing comments show, MIntegerPolynomial(a, b) is a x + b. In descending order the
    // leading coefficients decide: both are negative, an even count, so both factors are negated
    // to x - 1 and x + 1.
    CPtrList factors;
    factors.AddTail(new MIntegerPolynomial(-1, 1));  // -x + 1
    factors.AddTail(new MIntegerPolynomial(-1, -1)); // -x - 1
    normalizeFactorSigns(factors, false);
    auto first = static_cast<MIntegerPolynomial*>(factors.GetHead());
    auto second = static_cast<MIntegerPolynomial*>(factors.GetTail());
    EXPECT_EQ(*first, MIntegerPolynomial(1, -1));
    EXPECT_EQ(*second, MIntegerPolynomial(1, 1));
    deleteFactors(factors);

    // Only -x + 1 has a negative leading coefficient, an odd count, so the head keeps its sign.
    factors.AddTail(new MIntegerPolynomial(-1, 1));
    factors.AddTail(new MIntegerPolynomial(1, 1));
    normalizeFactorSigns(factors, false);
    EXPECT_EQ(*static_cast<MIntegerPolynomial*>(factors.GetHead()), MIntegerPolynomial(-1, 1));
    deleteFactors(factors);

    // Ascending: the constant coefficients decide. Of 1 - x and -1 - x only the second has a
    // negative one: an odd count, so nothing changes.
    factors.AddTail(new MIntegerPolynomial(-1, 1));
    factors.AddTail(new MIntegerPolynomial(-1, -1));
    normalizeFactorSigns(factors, true);
    EXPECT_EQ(*static_cast<MIntegerPolynomial*>(factors.GetTail()), MIntegerPolynomial(-1, -1));
    deleteFactors(factors);
}

namespace {

// Text in, the sum simplified in the standard mode, the factoring, text out.
struct FactoringCase
{
    const char* input;
    // result is the expected return value and output the expected plain text, in which powers
    // print as repeated letters (xx for x^2).
    int result;
    const char* output;
};

MExpression standardForm(const char* text)
{
    MExpression e(text);
    e.simplify(600);
    return e;
}

} // namespace

TEST(FactorIntegerPolynomial, WorkedExamples)
{
    // x^2+x+1 also returns 1, but it is examined and left as it is; two variables or a function
    // give 0. In 2x^3+4x^2+2x+4 the content 2 is pulled out in front of (x + 2)(x^2 + 1).
    const FactoringCase cases[] = {
        {"x^2+5x+6", 1, "(x + 3) (x + 2)"},
        {"4x^2-9", 1, "(2x - 3) (2x + 3)"},
        {"1-x^2", 1, "(1 - x) (1 + x)"},   // ascending sums give ascending factors
        {"-x^2+1", 1, "(x - 1) (-x - 1)"}, // one negative factor: signs stay
        {"2x^3+4x^2+2x+4", 1, "2 (x + 2) (xx + 1)"},
        {"x^4-1", 1, "(x - 1) (x + 1) (xx + 1)"},
        {"x^2+x+1", 1, "xx + x + 1"},  // examined, irreducible
        {"4x^2-9y^2", 0, "4xx - 9yy"}, // two variables
        {"sin(x)+1", 0, "sin(x) + 1"},
    };
    for (const FactoringCase& c : cases) {
        SCOPED_TRACE(c.input);
        MExpression e = standardForm(c.input);
        const MExpression original = e;
        EXPECT_EQ(e.factorIntegerPolynomial(10000, nullptr), c.result);
        EXPECT_EQ(CString(e.plainText()), CString(c.output));
        // Values are compared only after a factoring, against the copy taken before it.
        if (c.result == 1)
            expectSameValues(e, original);
    }
    // A single term is not a sum, so there is nothing to factor.
    MExpression single(MTerm(MNumber(4), MVariableFactor('x', 2)));
    EXPECT_EQ(single.factorIntegerPolynomial(10000, nullptr), 0);
    // A fraction coefficient: x^2/4 - 1 as a sum of terms.
    MExpression fraction = descendingSum({-1, 0, 1});
    // Child 0 is the x^2 term, and its coefficient becomes 1/4, giving x^2/4 - 1. Both factorings
    // refuse the fraction, and the node stays a Sum.
    fraction.child(0)->term().setCoefficient(MNumber(1, 4));
    EXPECT_EQ(fraction.factorIntegerPolynomial(10000, nullptr), 0);
    EXPECT_FALSE(fraction.factorTwoSquares(nullptr));
    EXPECT_EQ(fraction.nodeType(), MExpression::Sum);
}

TEST(FactorIntegerPolynomial, AscendingTest)
{
    // True only for integer sums in one variable written constant first; descending order, a
    // fraction coefficient, a second variable or a lone x give false.
    EXPECT_TRUE(standardForm("1-x^2").isAscendingIntegerPolynomial());
    EXPECT_TRUE(standardForm("1+2x+x^2").isAscendingIntegerPolynomial());
    EXPECT_FALSE(standardForm("x^2+1").isAscendingIntegerPolynomial());
    EXPECT_FALSE(standardForm("1+x/2").isAscendingIntegerPolynomial());
    EXPECT_FALSE(standardForm("1+x+y").isAscendingIntegerPolynomial());
    EXPECT_FALSE(standardForm("x").isAscendingIntegerPolynomial());
}

// Products of random integer factors of degree 2 to 6 are factored back into factors whose
// product has the original value everywhere.
TEST(FactorIntegerPolynomial, FactoringMultipliesBackToTheOriginal)
{
    // A fixed seed makes the 300 rounds the same on each run.
    runtimeSrand(1606);
    int factoredCount = 0;
    for (int round = 0; round < 300; ++round) {
        // The product starts from MIntegerPolynomial(1, 0, 0) with its constant set to ±1..3, and
        // factors are multiplied in until its degree reaches the wanted 2..6.
        MIntegerPolynomial product(1, 0, 0);
        // One draw a statement: the order of a call's operands is the compiler's choice.
        const int constant = randomInt(1, 3);
        product.setConstant(randomChance(50) ? -constant : constant);
        const int wanted = randomInt(2, 6);
        while (product.degree() < wanted) {
            // A quadratic factor is drawn only when at least two degrees remain, with a 30 percent
            // chance. It has lead 1..3, middle -4..4 and constant 1..5, while a linear factor has
            // middle -6..6.
            const bool quadratic = wanted - product.degree() >= 2 && randomChance(30);
            const int lead = randomInt(1, 3);
            const int middle = quadratic ? randomInt(-4, 4) : randomInt(-6, 6);
            const MIntegerPolynomial factor = quadratic
                                                  ? MIntegerPolynomial(lead, middle, randomInt(1, 5))
                                                  : MIntegerPolynomial(lead, middle);
            product = product * factor;
        }
        ASSERT_TRUE(product.isValid());
        std::vector<int> c;
        // Coefficients are read from k = 0 upward, and descendingSum writes them highest power
        // first.
        for (int k = 0; k <= product.degree(); ++k)
            c.push_back(product.coefficient(unsigned(k)));
        MExpression sum = descendingSum(c);
        // Rounds that do not give a Sum of at least two terms are skipped, since there is no
        // polynomial sum to factor.
        if (sum.nodeType() != MExpression::Sum || sum.childCount() < 2)
            continue;
        const MExpression original = sum;
        SCOPED_TRACE(original.plainText().constData());
        EXPECT_EQ(sum.factorIntegerPolynomial(10000, nullptr), 1);
        if (sum.nodeType() == MExpression::Product)
            ++factoredCount;
        expectSameValues(sum, original);

        // The rational-root search is tried only from degree 4, since it returns 0 for a degree-2
        // input (see FactorByRationalRoots).
        if (product.degree() >= 4) {
            MExpression byRoots = original;
            EXPECT_EQ(byRoots.factorByRationalRoots(product.degree(), nullptr), 1);
            expectSameValues(byRoots, original);
        }
        MExpression factored = original;
        factored.simplify(601);
        expectSameValues(factored, original);
    }
    // At least 200 of the 300 rounds must end as a Product.
    EXPECT_GT(factoredCount, 200);
}

TEST(FactorTwoSquares, WorkedExamples)
{
    // x^2y^2-25 shows that a product of variables can serve as the square; a sum of squares, a
    // difference of cubes and a plain trinomial are refused and keep their text.
    const FactoringCase cases[] = {
        {"4x^2-9y^2", 1, "(2x - 3y) (2x + 3y)"},
        {"x^2y^2-25", 1, "(xy - 5) (xy + 5)"},
        {"4x^2-9", 1, "(2x - 3) (2x + 3)"},
        {"4x^2+9", 0, "4xx + 9"},
        {"x^3-8", 0, "xxx - 8"},
        {"x^2+5x+6", 0, "xx + 5x + 6"},
    };
    for (const FactoringCase& c : cases) {
        SCOPED_TRACE(c.input);
        MExpression e = standardForm(c.input);
        EXPECT_EQ(e.factorTwoSquares(nullptr), c.result == 1);
        EXPECT_EQ(CString(e.plainText()), CString(c.output));
    }
    // pi x^2 - 9 is refused rather than losing its pi.
    MExpression withPi(MExpression::Sum, nullptr);
    withPi.childArray().append(new MExpression(MTerm("xx") * MTerm(char(1), 1, 1)));
    withPi.childArray().append(new MExpression(MTerm(-9)));
    EXPECT_FALSE(withPi.factorTwoSquares(nullptr));
    EXPECT_EQ(withPi.nodeType(), MExpression::Sum);
}

TEST(FactorTrinomial, WorkedExamples)
{
    // The second row has the square in the middle and still factors, with ascending output.
    // x^2+3x+y, whose last term is not a number, and x^2+5x, with no last term, are refused.
    const FactoringCase cases[] = {
        {"x^2+5x+6", 1, "(x + 3) (x + 2)"},
        {"6+x^2+5x", 1, "(2 + x) (3 + x)"}, // the third arrangement
        {"2x^2y^2+7xy+3", 1, "(xy + 3) (2xy + 1)"},
        {"x^2+2xy+y^2", 1, "(x + y) (x + y)"},
        {"x^2+x+1", 0, "xx + x + 1"},
        {"x^2+3x+y", 0, "xx + 3x + y"},
        {"x^2+5x", 0, "xx + 5x"},
    };
    for (const FactoringCase& c : cases) {
        SCOPED_TRACE(c.input);
        MExpression e = standardForm(c.input);
        const MExpression original = e;
        EXPECT_EQ(e.factorTrinomial(nullptr), c.result == 1);
        EXPECT_EQ(CString(e.plainText()), CString(c.output));
        // Values are compared only for one-variable inputs, because expectSameValues evaluates in
        // x alone.
        if (c.result == 1 && original.variableCount(true, true) == 1)
            expectSameValues(e, original);
    }
}

TEST(FactorByRationalRoots, WorkedExamples)
{
    struct Case
    {
        const char* input;
        int degree;
        int result;
        const char* output;
    };
    // The caller passes the degree. 2x^4 - x^3 - 2x + 1 has the rational roots 1/2 and 1, which
    // leave x^2 + x + 1; x^4 + x^2 + 1 has no rational root and returns 1 unchanged.
    const Case cases[] = {
        {"x^4-5x^2+4", 4, 1, "(x - 1) (x - 2) (x + 1) (x + 2)"},
        {"2x^4-x^3-2x+1", 4, 1, "(2x - 1) (x - 1) (xx + x + 1)"},
        {"x^4+x^2+1", 4, 1, "xxxx + xx + 1"}, // no rational root
        {"x^2-1", 2, 0, "xx - 1"},            // degree 3 or less is not this search's
        {"x^4-y", 4, 0, "xxxx - y"},          // two variables
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        MExpression e = standardForm(c.input);
        const MExpression original = e;
        EXPECT_EQ(e.factorByRationalRoots(c.degree, nullptr), c.result);
        EXPECT_EQ(CString(e.plainText()), CString(c.output));
        if (c.result == 1)
            expectSameValues(e, original);
    }
}

TEST(FactorByRationalRoots, IsRootAt)
{
    // x^2 - 4 has the roots 2 and -2. 1 is not a root, the imaginary 2 gives (2i)^2 - 4 = -8, and
    // with 2 as the third argument the same root is not accepted.
    const MExpression quadratic = descendingSum({-4, 0, 1}); // x^2 - 4
    EXPECT_TRUE(quadratic.isRootAt(MNumber(2), 'x', 1));
    EXPECT_TRUE(quadratic.isRootAt(MNumber(-2), 'x', 1));
    EXPECT_FALSE(quadratic.isRootAt(MNumber(1), 'x', 1));
    EXPECT_FALSE(quadratic.isRootAt(MNumber(2), 'x', 2));
    EXPECT_FALSE(quadratic.isRootAt(MNumber(2, true), 'x', 1));
}

} // namespace factoring_test
