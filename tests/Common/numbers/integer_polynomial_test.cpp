/*
 * Checks MIntegerPolynomial, a polynomial in one variable with int coefficients. The checks cover
 * building and reading coefficients, products and evaluation that refuse results outside a safe
 * range instead of wrapping, division by roots and by linear and quadratic divisors, root bounds,
 * the factoring searches, divisor lists, conversion from MExpression sums, and MRange. Each
 * polynomial is written as a coefficient list from the highest power down: poly builds it and
 * coefficientsOf reads it back, so every expectation compares plain vectors. Factoring calls put
 * factors in a CPtrList and leave the cofactor in the polynomial. drain then takes and deletes
 * those factors, and productOf multiplies them back to show that nothing was lost.
 */
#include "Common/expression/MExpression.h"
#include "Common/numbers/MIntegerPolynomial.h"
#include "Common/numbers/MRange.h"
#include "Common/numbers/MTerm.h"
#include "object/CPtrList.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

namespace integer_polynomial_test {

namespace {

using Coefficients = std::vector<int>; // highest power first

MIntegerPolynomial poly(const Coefficients& c)
{
    // The polynomial is sized by the number of coefficients, so {} gives size 0, which the
    // constructor test expects to be the empty, invalid polynomial.
    MIntegerPolynomial p(static_cast<int>(c.size()));
    // Entry i goes to power size - 1 - i, so {2, -3} puts 2 at power 1 and -3 at power 0.
    for (size_t i = 0; i < c.size(); ++i)
        p.setCoefficient(static_cast<unsigned>(c.size() - 1 - i), c[i]);
    return p;
}

// Coefficients from the degree down; {} for the empty polynomial.
Coefficients coefficientsOf(const MIntegerPolynomial& p)
{
    Coefficients c;
    // The loop runs from degree() down to 0. The empty polynomial has degree -1, so the loop never
    // runs and {} comes back.
    for (int k = p.degree(); k >= 0; --k)
        c.push_back(p.coefficient(static_cast<unsigned>(k)));
    return c;
}

// Takes the polynomials out of a factor list (which owns nothing) and deletes them.
std::vector<Coefficients> drain(CPtrList& factors)
{
    std::vector<Coefficients> result;
    // RemoveHead returns an untyped pointer, and the cast relies on every entry being an
    // MIntegerPolynomial. unique_ptr deletes each entry after its coefficients are copied. Factors
    // come out in list order, which the search-order tests depend on.
    while (!factors.IsEmpty()) {
        std::unique_ptr<MIntegerPolynomial> f(
            static_cast<MIntegerPolynomial*>(factors.RemoveHead()));
        result.push_back(coefficientsOf(*f));
    }
    return result;
}

MIntegerPolynomial productOf(const std::vector<Coefficients>& factors,
                             const MIntegerPolynomial& cofactor)
{
    // Starting from the cofactor left in the polynomial means the product equals the original only
    // if the listed factors and the remainder together account for all of it.
    MIntegerPolynomial product = cofactor;
    for (const Coefficients& f : factors)
        product = product * poly(f);
    return product;
}

// ---------------------------------------------------------------------------------------------
// Construction and access

TEST(IntegerPolynomialBasics, ConstructorsSetTheDegree)
{
    // Each row gives a constructor form with its expected degree and its coefficients once leading
    // zeros are dropped.
    struct Case
    {
        const char* name;
        MIntegerPolynomial p;
        int degree;
        Coefficients coefficients;
    };
    // Leading zero arguments lower the degree: (0, 2, 3) has degree 1, and all zeros stop at
    // degree 0 with {0}. The sized constructor keeps degree size - 1 with zero coefficients. The
    // default constructor and size 0 both give degree -1.
    const std::vector<Case> cases = {
        {"linear", MIntegerPolynomial(2, -3), 1, {2, -3}},
        {"linear without x", MIntegerPolynomial(0, 5), 0, {5}},
        {"sized", MIntegerPolynomial(3), 2, {0, 0, 0}},
        {"quadratic", MIntegerPolynomial(1, 2, 3), 2, {1, 2, 3}},
        {"quadratic without x^2", MIntegerPolynomial(0, 2, 3), 1, {2, 3}},
        {"quadratic constant", MIntegerPolynomial(0, 0, 3), 0, {3}},
        {"cubic", MIntegerPolynomial(1, 0, 0, -1), 3, {1, 0, 0, -1}},
        {"cubic without x^3", MIntegerPolynomial(0, 1, 2, 3), 2, {1, 2, 3}},
        {"cubic zero", MIntegerPolynomial(0, 0, 0, 0), 0, {0}},
        {"empty", MIntegerPolynomial(), -1, {}},
        {"size zero", MIntegerPolynomial(0), -1, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.p.degree(), c.degree) << c.name;
        EXPECT_EQ(coefficientsOf(c.p), c.coefficients) << c.name;
        // isValid is expected to be exactly degree >= 0, for every row.
        EXPECT_EQ(c.p.isValid(), c.degree >= 0) << c.name;
    }
    // Reading a power above the degree, or any power of the empty polynomial, gives 0 rather than
    // failing.
    EXPECT_EQ(MIntegerPolynomial().coefficient(0), 0);
    EXPECT_EQ(MIntegerPolynomial(1, 2).coefficient(5), 0);
}

TEST(IntegerPolynomialBasics, SetCoefficientMovesTheDegree)
{
    MIntegerPolynomial p;
    p.setCoefficient(3, 0); // nothing to grow for a zero
    EXPECT_FALSE(p.isValid());
    // A nonzero at power 3 grows the empty polynomial to degree 3, with zeros below it.
    p.setCoefficient(3, 7);
    EXPECT_EQ(coefficientsOf(p), (Coefficients{7, 0, 0, 0}));
    // The coefficients are now 7, 0, 2, 0, so clearing power 3 leaves 2 at power 1 as the highest
    // nonzero.
    p.setCoefficient(1, 2);
    p.setCoefficient(3, 0); // the degree drops over the zero slots
    EXPECT_EQ(coefficientsOf(p), (Coefficients{2, 0}));
    p.setCoefficient(1, 0);
    EXPECT_EQ(p.degree(), 0); // never below 0
    // After the drop, raising the degree again shows the slots between the old top and the new one
    // as 0.
    p.setCoefficient(2, 5);
    EXPECT_EQ(coefficientsOf(p), (Coefficients{5, 0, 0}));
    // setConstant is expected to reset the polynomial to degree 0 holding only that value, which
    // drops the 5 at power 2.
    p.setConstant(-4);
    EXPECT_EQ(coefficientsOf(p), (Coefficients{-4}));
    EXPECT_EQ(p.coefficient(2), 0);
    p.setCoefficient(4000000000u, 1); // far beyond any polynomial: ignored
    EXPECT_EQ(p.degree(), 0);
}

TEST(IntegerPolynomialBasics, CoefficientQueries)
{
    const MIntegerPolynomial p = poly({-3, 0, 7, INT_MIN});
    EXPECT_EQ(p.leadingCoefficient(), -3);
    EXPECT_TRUE(p.hasNegativeLeadingCoefficient());
    EXPECT_TRUE(p.hasNegativeConstant());
    // termCount counts only the nonzero coefficients: -3, 7 and INT_MIN.
    EXPECT_EQ(p.termCount(), 3);
    EXPECT_FALSE(p.allCoefficientsNonzero());
    // |INT_MIN| = 2147483648 has no int form, so maxAbsCoefficient reports INT_MAX. Because
    // coefficientsWithin(INT_MAX) is still false for this polynomial, the rows below pin the bound
    // as strict: {-3, 7} is within 8 but not within 7.
    EXPECT_EQ(p.maxAbsCoefficient(), INT_MAX);
    EXPECT_FALSE(p.coefficientsWithin(INT_MAX));
    EXPECT_TRUE(poly({-3, 7}).coefficientsWithin(8));
    EXPECT_FALSE(poly({-3, 7}).coefficientsWithin(7));
    EXPECT_TRUE(poly({1, 2, 3}).allCoefficientsNonzero());
    EXPECT_EQ(MIntegerPolynomial().leadingCoefficient(), 0);
    EXPECT_FALSE(MIntegerPolynomial().hasNegativeConstant());

    MIntegerPolynomial q = poly({2, -5, INT_MIN});
    // negate is expected to map INT_MIN to INT_MAX, the nearest int, while 2 and -5 simply change
    // sign.
    q.negate();
    EXPECT_EQ(coefficientsOf(q), (Coefficients{-2, 5, INT_MAX}));
}

// ---------------------------------------------------------------------------------------------
// Arithmetic and division

TEST(IntegerPolynomialArithmetic, Products)
{
    EXPECT_EQ(coefficientsOf(poly({1, 1}) * poly({1, -1})), (Coefficients{1, 0, -1}));
    EXPECT_EQ(coefficientsOf(poly({2, 3}) * poly({2, 3}) * poly({2, 3})),
              (Coefficients{8, 36, 54, 27}));
    // A product with the zero polynomial {0} is {0} of degree 0, while a product with the empty
    // polynomial, on either side, is invalid.
    EXPECT_EQ(coefficientsOf(poly({1, 2, 3}) * poly({0})), (Coefficients{0}));
    EXPECT_EQ(coefficientsOf(poly({0}) * poly({1, 2, 3})), (Coefficients{0}));
    EXPECT_FALSE((poly({1, 2}) * MIntegerPolynomial()).isValid());
    EXPECT_FALSE((MIntegerPolynomial() * poly({0})).isValid());
    // 46341^2 leaves the safe range: no polynomial rather than a wrapped one.
    EXPECT_FALSE((poly({46341, 0}) * poly({46341, 0})).isValid());
    // 46340^2 = 2147395600 still lies below INT_MAX = 2147483647, so (46340x)(46340x + 1) =
    // 2147395600x^2 + 46340x is kept.
    EXPECT_EQ(coefficientsOf(poly({46340, 0}) * poly({46340, 1})),
              (Coefficients{2147395600, 46340, 0}));
    // In (65536x + 65536)(65536x - 65536) the x terms cancel, but the x^2 and constant
    // coefficients are ±2^32, so the product is refused.
    EXPECT_FALSE((poly({65536, 65536}) * poly({65536, -65536})).isValid());
}

TEST(IntegerPolynomialArithmetic, EvaluateStaysInTheSafeRange)
{
    int out = 0;
    // 46340^2 fits and is written. The refused 46341^2 then leaves out untouched, so the earlier
    // 2147395600 is still there.
    ASSERT_TRUE(poly({1, 0, 0}).evaluate(46340, out));
    EXPECT_EQ(out, 2147395600);
    EXPECT_FALSE(poly({1, 0, 0}).evaluate(46341, out));
    EXPECT_EQ(out, 2147395600);
    ASSERT_TRUE(poly({7}).evaluate(123, out));
    EXPECT_EQ(out, 7);
    // 2(-2)^2 - 3(-2) + 1 = 8 + 6 + 1 = 15.
    ASSERT_TRUE(poly({2, -3, 1}).evaluate(-2, out));
    EXPECT_EQ(out, 15);
    // The empty polynomial has no value at any point.
    EXPECT_FALSE(MIntegerPolynomial().evaluate(0, out));
    // 2147483645 is the last safe value, 2147483646 the first refused.
    EXPECT_TRUE(poly({1, 2147483644}).evaluate(1, out));
    // 1 + 2147483645 = 2147483646 is refused, and so is the same magnitude on the negative side,
    // -1 - 2147483645.
    EXPECT_FALSE(poly({1, 2147483645}).evaluate(1, out));
    EXPECT_FALSE(poly({-1, -2147483645}).evaluate(1, out));
}

TEST(IntegerPolynomialArithmetic, DivisionByRootsAndLinearFactors)
{
    MIntegerPolynomial p = poly({1, 0, -1});
    // x^2 - 1 at the root 1: the returned factor is x - 1, and p is replaced in place by the
    // quotient x + 1.
    std::unique_ptr<MIntegerPolynomial> factor(p.divideByRoot(1));
    ASSERT_TRUE(factor);
    EXPECT_EQ(coefficientsOf(*factor), (Coefficients{1, -1}));
    EXPECT_EQ(coefficientsOf(p), (Coefficients{1, 1}));
    // The storage keeps its three slots after the degree falls, and the freed top slot reads 0.
    EXPECT_EQ(p.allocated(), 3);
    EXPECT_EQ(p.coefficient(2), 0);

    MIntegerPolynomial notRoot = poly({1, 0, -1});
    // A value that is not a root gives null and leaves the polynomial as it was.
    EXPECT_EQ(notRoot.divideByRoot(2), nullptr);
    EXPECT_EQ(coefficientsOf(notRoot), (Coefficients{1, 0, -1}));
    MIntegerPolynomial constant = poly({0});
    // A degree-0 polynomial has nothing to divide, even at 0, which is a root of {0}.
    EXPECT_EQ(constant.divideByRoot(0), nullptr);

    // INT_MIN is a root of x^2 + INT_MAX x + INT_MIN, but x - INT_MIN has no 32-bit form.
    MIntegerPolynomial extreme = poly({1, INT_MAX, INT_MIN});
    int value = 1;
    // In exact arithmetic INT_MIN^2 + INT_MAX·INT_MIN + INT_MIN = INT_MIN(INT_MIN + INT_MAX + 1) =
    // INT_MIN·0 = 0, and evaluate reports that 0.
    ASSERT_TRUE(extreme.evaluate(INT_MIN, value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(extreme.divideByRoot(INT_MIN), nullptr);
    EXPECT_EQ(coefficientsOf(extreme), (Coefficients{1, INT_MAX, INT_MIN}));

    // 6x^2 - 5x + 1 = (2x - 1)(3x - 1)
    MIntegerPolynomial q = poly({6, -5, 1});
    // dividesByLinear(a, b) tests the divisor a x - b, whose root is b/a. So (2, 1) is 2x - 1 and
    // (2, -1) is 2x + 1, and a = 0 gives no linear divisor at all.
    EXPECT_TRUE(q.dividesByLinear(2, 1));
    EXPECT_TRUE(q.dividesByLinear(3, 1));
    EXPECT_FALSE(q.dividesByLinear(2, -1));
    EXPECT_FALSE(q.dividesByLinear(5, 1));
    EXPECT_FALSE(q.dividesByLinear(0, 1));
    // The factor comes back as {a, -b}, and the quotient stays in q: 6x^2 - 5x + 1 divided by 2x -
    // 1 leaves 3x - 1.
    std::unique_ptr<MIntegerPolynomial> linear(q.divideByLinear(2, 1));
    ASSERT_TRUE(linear);
    EXPECT_EQ(coefficientsOf(*linear), (Coefficients{2, -1}));
    EXPECT_EQ(coefficientsOf(q), (Coefficients{3, -1}));
    EXPECT_EQ(q.divideByLinear(5, 1), nullptr);
    // (1, 0) is the divisor x, whose root is 0.
    std::unique_ptr<MIntegerPolynomial> root(q.divideByLinear(1, 0));
    EXPECT_EQ(root, nullptr); // 0 is no root of 3x - 1
    // Dividing 3x - 1 by itself leaves the constant 1.
    std::unique_ptr<MIntegerPolynomial> last(q.divideByLinear(3, 1));
    ASSERT_TRUE(last);
    EXPECT_EQ(coefficientsOf(q), (Coefficients{1}));
    EXPECT_EQ(q.divideByLinear(3, 1), nullptr); // degree 0
}

TEST(IntegerPolynomialArithmetic, DivisionByQuadratics)
{
    // 2x^3 - x^2 - x - 3 = (x^2 + x + 1)(2x - 3)
    MIntegerPolynomial p = poly({2, -1, -1, -3});
    // dividesByQuadratic(a, b, c) tests a x^2 + b x + c. The divisor x^2 + x + 1 leaves no
    // remainder, while x^2 + x + 2 does.
    EXPECT_TRUE(p.dividesByQuadratic(1, 1, 1));
    EXPECT_FALSE(p.dividesByQuadratic(1, 1, 2));
    EXPECT_TRUE(p.dividesByQuadratic(0, 2, -3)); // the linear divisor 2x - 3
    // The factor comes back as {a, b, c}, and the quotient 2x - 3 is left in p, with the old top
    // slot reading 0.
    std::unique_ptr<MIntegerPolynomial> factor(p.divideByQuadratic(1, 1, 1));
    ASSERT_TRUE(factor);
    EXPECT_EQ(coefficientsOf(*factor), (Coefficients{1, 1, 1}));
    EXPECT_EQ(coefficientsOf(p), (Coefficients{2, -3}));
    EXPECT_EQ(p.coefficient(3), 0);
    EXPECT_FALSE(p.dividesByQuadratic(1, 1, 1)); // degree below 2

    MIntegerPolynomial q = poly({1, 0, 0, 0, -1}); // x^4 - 1
    // x^4 - 1 divided by x^2 + 1 leaves x^2 - 1. The divisor (0, 1, -1) is then x - 1, which comes
    // back as the two-entry factor {1, -1} and leaves x + 1.
    std::unique_ptr<MIntegerPolynomial> f(q.divideByQuadratic(1, 0, 1));
    ASSERT_TRUE(f);
    EXPECT_EQ(coefficientsOf(q), (Coefficients{1, 0, -1}));
    std::unique_ptr<MIntegerPolynomial> g(q.divideByQuadratic(0, 1, -1)); // x - 1
    ASSERT_TRUE(g);
    EXPECT_EQ(coefficientsOf(*g), (Coefficients{1, -1}));
    EXPECT_EQ(coefficientsOf(q), (Coefficients{1, 1}));

    // Quotients outside the safe range are refused, whatever the divisor.
    EXPECT_FALSE(poly({1, 0, 0, 0, 0}).dividesByQuadratic(1, INT_MIN, INT_MAX));
    EXPECT_FALSE(poly({INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX}).dividesByQuadratic(-1, 1, 1));
    EXPECT_FALSE(poly({1, 0, 0}).dividesByQuadratic(0, 0, INT_MIN));
}

TEST(IntegerPolynomialArithmetic, RootBounds)
{
    // x^2 - 4 has the roots ±2. upperRootBound returns 2, the largest root itself, so 1 and -1 are
    // not upper bounds; the lower side mirrors this at -2.
    const MIntegerPolynomial p = poly({1, 0, -4});
    EXPECT_EQ(p.upperRootBound(), 2);
    EXPECT_EQ(p.lowerRootBound(), -2);
    EXPECT_TRUE(p.isUpperRootBound(2));
    EXPECT_FALSE(p.isUpperRootBound(1));
    EXPECT_FALSE(p.isUpperRootBound(-1));
    EXPECT_TRUE(p.isLowerRootBound(-2));
    EXPECT_FALSE(p.isLowerRootBound(1));

    const MIntegerPolynomial negative = poly({-1, 0, 4});
    // -x^2 + 4, the constant 5 and the empty polynomial all give upperRootBound -1 and
    // lowerRootBound 1, with upper below lower.
    EXPECT_EQ(negative.upperRootBound(), -1);
    EXPECT_EQ(negative.lowerRootBound(), 1);
    EXPECT_EQ(poly({5}).upperRootBound(), -1);
    EXPECT_EQ(poly({5}).lowerRootBound(), 1);
    EXPECT_EQ(MIntegerPolynomial().upperRootBound(), -1);

    // (x - 1)(x - 2)(x - 3): the search starts at the hint 6; every root is at least 0.
    const MIntegerPolynomial cubic = poly({1, -6, 11, -6});
    EXPECT_EQ(cubic.upperRootBound(), 6);
    // All three roots, 1, 2 and 3, are positive, so the lower bound stays at 0.
    EXPECT_EQ(cubic.lowerRootBound(), 0);

    // Rows of high powers saturate instead of overflowing; their signs still decide.
    const MIntegerPolynomial high = poly({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    // x^12 + 1 has no real root, so 999 and -999 both pass, and upperRootBound gives 0.
    EXPECT_TRUE(high.isUpperRootBound(999));
    EXPECT_TRUE(high.isLowerRootBound(-999));
    EXPECT_EQ(high.upperRootBound(), 0);
    // At 999 the term INT_MIN·999^5, about -2.1e24, outweighs 999^6, about 1.0e18, so the value is
    // negative and 999 is no upper bound.
    const MIntegerPolynomial wide = poly({1, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN});
    EXPECT_FALSE(wide.isUpperRootBound(999));
    EXPECT_EQ(wide.upperRootBound(), -1); // the hint lies beyond 999
}

// ---------------------------------------------------------------------------------------------
// Factoring

TEST(IntegerPolynomialFactoring, CommonFactor)
{
    // found is the return value, factors the list in the order drained, and left the cofactor
    // remaining in p.
    struct Case
    {
        const char* name;
        Coefficients p;
        bool found;
        std::vector<Coefficients> factors;
        Coefficients left;
    };
    // The content and the power of x come out together as one factor: 6x^3 + 4x^2 gives 2x^2 with
    // the cofactor 3x + 2. The sign stays with the cofactor. A single term, a content of 1 with no
    // x, or a constant is not split. In the last row the content would be 2^31, which has no int
    // form, so nothing is taken, not even the x.
    const std::vector<Case> cases = {
        {"content and power", {6, 4, 0, 0}, true, {{2, 0, 0}}, {3, 2}},
        {"one term is not split", {6, 0, 0, 0}, false, {}, {6, 0, 0, 0}},
        {"constant one", {1, 3, 1}, false, {}, {1, 3, 1}},
        {"sign stays with the cofactor", {-4, -6, 0}, true, {{2, 0}}, {-2, -3}},
        {"content only", {4, 0, 6}, true, {{2}}, {2, 0, 3}},
        {"power only", {1, 1, 0, 0}, true, {{1, 0, 0}}, {1, 1}},
        {"nothing common", {2, 3, 5}, false, {}, {2, 3, 5}},
        {"constant", {12}, false, {}, {12}},
        {"content 2^31", {INT_MIN, INT_MIN, 0}, false, {}, {INT_MIN, INT_MIN, 0}},
    };
    for (const Case& c : cases) {
        MIntegerPolynomial p = poly(c.p);
        CPtrList factors;
        EXPECT_EQ(p.extractCommonFactor(factors), c.found) << c.name;
        EXPECT_EQ(drain(factors), c.factors) << c.name;
        EXPECT_EQ(coefficientsOf(p), c.left) << c.name;
    }
}

TEST(IntegerPolynomialFactoring, LinearFactorsInSearchOrder)
{
    // result is the return value, which the rows show to be unrelated to whether a factor was
    // listed.
    struct Case
    {
        const char* name;
        Coefficients p;
        bool result;
        std::vector<Coefficients> factors;
        Coefficients left;
    };
    // x^2 + 5x + 6 yields x + 3 before x + 2. A linear polynomial and the irreducible x^3 + 2
    // return true with nothing listed, while x^2 + 1 and the extreme quadratic return false. For
    // the cubic and the repeated root, the last linear factor stays as the cofactor instead of
    // being listed, so (x - 2)^3 lists x - 2 twice and keeps the third.
    const std::vector<Case> cases = {
        {"negative roots, divisors from 6 down", {1, 5, 6}, true, {{1, 3}}, {1, 2}},
        {"no real roots", {1, 0, 1}, false, {}, {1, 0, 1}},
        {"rational root", {2, -1, -1}, true, {{1, -1}}, {2, 1}},
        {"cubic", {1, -6, 11, -6}, true, {{1, -3}, {1, -2}}, {1, -1}},
        {"repeated root", {1, -6, 12, -8}, true, {{1, -2}, {1, -2}}, {1, -2}},
        {"linear is done", {3, 1}, true, {}, {3, 1}},
        {"irreducible cubic", {1, 0, 0, 2}, true, {}, {1, 0, 0, 2}},
        {"extreme discriminant",
         {INT_MAX, INT_MIN, INT_MAX},
         false,
         {},
         {INT_MAX, INT_MIN, INT_MAX}},
    };
    for (const Case& c : cases) {
        MIntegerPolynomial p = poly(c.p);
        CPtrList factors;
        EXPECT_EQ(p.extractLinearFactors(factors), c.result) << c.name;
        EXPECT_EQ(drain(factors), c.factors) << c.name;
        EXPECT_EQ(coefficientsOf(p), c.left) << c.name;
    }
    // 6x^2 - 5x + 1: p runs over 1, 2, 3, 6 and q over 1: 2x - 1 comes first.
    MIntegerPolynomial p = poly({6, -5, 1});
    CPtrList factors;
    EXPECT_TRUE(p.extractLinearFactors(factors));
    EXPECT_EQ(drain(factors), (std::vector<Coefficients>{{2, -1}}));
    EXPECT_EQ(coefficientsOf(p), (Coefficients{3, -1}));
}

TEST(IntegerPolynomialFactoring, QuadraticFactors)
{
    // (x^2 + 1)(x^2 + 2): found from the values at 1 and -1.
    MIntegerPolynomial p = poly({1, 0, 3, 0, 2});
    CPtrList factors;
    // The second argument 0 limits the search to quadratics without an x term, such as x^2 + 1.
    EXPECT_TRUE(p.extractQuadraticFactors(factors, 0));
    EXPECT_EQ(drain(factors), (std::vector<Coefficients>{{1, 0, 1}}));
    EXPECT_EQ(coefficientsOf(p), (Coefficients{1, 0, 2}));

    // (x^2 + x + 1)(x^2 - x + 3) needs a middle term.
    const Coefficients withMiddle = {1, 0, 3, 2, 3};
    MIntegerPolynomial without = poly(withMiddle);
    // Without middle terms, x^4 + 3x^2 + 2x + 3 still returns true but lists nothing.
    EXPECT_TRUE(without.extractQuadraticFactors(factors, 0));
    EXPECT_TRUE(drain(factors).empty());
    MIntegerPolynomial with = poly(withMiddle);
    // With middle terms allowed, exactly one factor is listed. Only the product with the cofactor
    // is checked, so either quadratic may be the one listed.
    EXPECT_TRUE(with.extractQuadraticFactors(factors, 1));
    const std::vector<Coefficients> found = drain(factors);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(productOf(found, with), poly(withMiddle));

    MIntegerPolynomial small = poly({1, 0, 1});
    // x^2 + 1 is already quadratic: the call returns true and lists nothing.
    EXPECT_TRUE(small.extractQuadraticFactors(factors, 1));
    EXPECT_TRUE(factors.IsEmpty());
    // A value at 1 outside the safe range: nothing can be searched.
    MIntegerPolynomial large = poly({INT_MAX, 0, 0, INT_MAX});
    // The value at 1 is INT_MAX + INT_MAX = 4294967294.
    EXPECT_FALSE(large.extractQuadraticFactors(factors, 1));
}

TEST(IntegerPolynomialFactoring, BiquadraticOrder)
{
    // x^4 - 5x^2 + 4 = (x^2 - 4)(x^2 - 1). factor splits both into linear factors in the order x -
    // 2, x + 2, x - 1, x + 1, and leaves the cofactor 1.
    MIntegerPolynomial p = poly({1, 0, -5, 0, 4});
    CPtrList factors;
    EXPECT_TRUE(p.factor(factors, 0, 1));
    EXPECT_EQ(drain(factors), (std::vector<Coefficients>{{1, -2}, {1, 2}, {1, -1}, {1, 1}}));
    EXPECT_EQ(coefficientsOf(p), (Coefficients{1}));

    // Not of the form c x^2m + c x^m + c.
    MIntegerPolynomial q = poly({1, 1, -5, 0, 4});
    // x^4 + x^3 - 5x^2 + 4 has an odd power, so the call returns false and lists nothing.
    EXPECT_FALSE(q.extractBiquadraticFactors(factors, 0, 1));
    EXPECT_TRUE(factors.IsEmpty());
    // R(y) = y^2 + y + 1 has no factor: nothing changes.
    MIntegerPolynomial r = poly({1, 0, 1, 0, 1});
    EXPECT_FALSE(r.extractBiquadraticFactors(factors, 0, 1));
    EXPECT_EQ(coefficientsOf(r), (Coefficients{1, 0, 1, 0, 1}));
}

TEST(IntegerPolynomialFactoring, BiquadraticKeepsTheProductWithContent)
{
    // Called alone on a polynomial with content, every piece of R is kept: the factors and the
    // cofactor still multiply to the polynomial.
    const Coefficients original = {2, 0, -10, 0, 8};
    MIntegerPolynomial p = poly(original);
    CPtrList factors;
    // The content 2 ends up as the cofactor, and the listed pieces times 2 give 2x^4 - 10x^2 + 8
    // back.
    ASSERT_TRUE(p.extractBiquadraticFactors(factors, 0, 1));
    const std::vector<Coefficients> found = drain(factors);
    EXPECT_EQ(productOf(found, p), poly(original));
    EXPECT_EQ(coefficientsOf(p), (Coefficients{2}));
}

TEST(IntegerPolynomialFactoring, FactorKeepsTheProduct)
{
    // Only the product of the factors and the cofactor is checked for these, so any order or
    // choice of split passes. The first two rows differ only by the content 2.
    const std::vector<Coefficients> polynomials = {
        {1, 0, -5, 0, 4},           {2, 0, -10, 0, 8},
        {1, -10, 35, -50, 24},      // (x-1)(x-2)(x-3)(x-4)
        {6, 7, -6, -2, 1},          // (2x+1)(3x-1)(x^2+x-1)
        {1, 0, -14, 0, 49},         // (x^2 - 7)^2
        {1, 0, 0, -9, 0, 0, 8},     // x^6 - 9x^3 + 8
        {1, 0, -14, 0, 49, 0, -36}, // (x^2-1)(x^2-4)(x^2-9)
        {4, 4, -10, -10, 6, 6, 0},  // 2x (x+1)(2x^2 - 3)(x^2 - 1)
        {1, 2, 3, 4, 5, 6, 7},      {-3, 0, 12},
        {1, 0, 0, 0, 0, 0, -64},
    };
    for (const Coefficients& c : polynomials) {
        // The third argument switches quadratic factors with an x term off (0) or on (1).
        for (int allowMiddle : {0, 1}) {
            MIntegerPolynomial p = poly(c);
            CPtrList factors;
            EXPECT_TRUE(p.factor(factors, 0, allowMiddle));
            const std::vector<Coefficients> found = drain(factors);
            EXPECT_EQ(productOf(found, p), poly(c))
                << "factoring " << ::testing::PrintToString(c) << " allowMiddle " << allowMiddle;
        }
    }

    // (x-1)(x-2)(x-3)(x-4): the linear factors in the search order, last one left over.
    MIntegerPolynomial p = poly({1, -10, 35, -50, 24});
    CPtrList factors;
    // The roots are taken from the largest down, 4, then 3, then 2, and x - 1 is kept as the
    // cofactor.
    p.factor(factors, 0, 1);
    EXPECT_EQ(drain(factors), (std::vector<Coefficients>{{1, -4}, {1, -3}, {1, -2}}));
    EXPECT_EQ(coefficientsOf(p), (Coefficients{1, -1}));

    // Coefficients beyond maxCoefficient keep the search off.
    MIntegerPolynomial bounded = poly({1, -10, 35, -50, 24});
    // A maxCoefficient of 30 is below the 35 and 50 of this quartic, so factor lists nothing and
    // changes nothing, while the 0 used above blocks nothing.
    bounded.factor(factors, 30, 1);
    EXPECT_TRUE(factors.IsEmpty());
    EXPECT_EQ(coefficientsOf(bounded), (Coefficients{1, -10, 35, -50, 24}));
}

// ---------------------------------------------------------------------------------------------
// Divisor lists

TEST(IntegerPolynomialDivisors, ListsAndTheirBounds)
{
    // Divisors come in ascending order and ignore the sign. For 0 the expected list is {1, 0}.
    EXPECT_EQ(MIntegerPolynomial::positiveDivisors(12), (QVector<qint64>{1, 2, 3, 4, 6, 12}));
    EXPECT_EQ(MIntegerPolynomial::positiveDivisors(-9), (QVector<qint64>{1, 3, 9}));
    EXPECT_EQ(MIntegerPolynomial::positiveDivisors(1), (QVector<qint64>{1}));
    EXPECT_EQ(MIntegerPolynomial::positiveDivisors(0), (QVector<qint64>{1, 0}));
    EXPECT_EQ(MIntegerPolynomial::positiveDivisors(49), (QVector<qint64>{1, 7, 49}));
    // signedDivisors lists the positive divisors first, then their negatives in the same order.
    EXPECT_EQ(MIntegerPolynomial::signedDivisors(6), (QVector<qint64>{1, 2, 3, 6, -1, -2, -3, -6}));
    // |INT_MIN| = 2^31 has the 32 divisors 2^0 to 2^31. INT_MAX, 2147483647, is prime and has 2.
    EXPECT_EQ(MIntegerPolynomial::positiveDivisors(INT_MIN).size(), 32);
    EXPECT_EQ(MIntegerPolynomial::positiveDivisors(2147483647).size(), 2);

    struct Row
    {
        qint64 n;
        int count;
    };
    // Each row is the expected bound. Values just below a highly divisible number share its lower
    // step: 720720 and 1081078 both give 240, while 1081080 gives 256. 0 and 1 give 1, and 12 and
    // -12 agree.
    const std::vector<Row> rows = {
        {0, 1},
        {2, 2},
        {3, 2},
        {4, 3},
        {5, 2},
        {6, 4},
        {10, 4},
        {11, 3},
        {12, 6},
        {-12, 6},
        {22, 6},
        {48, 10},
        {58, 10},
        {1, 1},
        {7, 2},
        {9, 3},
        {13, 3},
        {15, 4},
        {43, 4},
        {315, 12},
        {943, 12},
        {720720, 240},
        {1081078, 240},
        {1081080, 256},
        {2095133040, 1600},
        {2205403198, 1600},
        {2027025, 120},
        {2297293, 120},
        {2297295, 128},
        {3491888400LL, 1920},
        {4655851200LL, 2016},
        {3011753745LL, 640},
        {4583103525LL, 720},
        {LLONG_MIN, 2016},
    };
    for (const Row& r : rows)
        EXPECT_EQ(maxDivisorCount(r.n), r.count) << r.n;

    // The bound holds for the record holders themselves and their neighbours.
    for (qint64 n : {720720LL, 2095133040LL, 2027025LL, 1396755360LL, 2147483646LL, 1801800LL,
                     2162160LL, 3603600LL, 34459425LL, 1102701600LL}) {
        // For n - 1, n and n + 1, the bound must be at least the real size of the divisor list.
        for (qint64 m : {n - 1, n, n + 1})
            EXPECT_GE(maxDivisorCount(m), MIntegerPolynomial::positiveDivisors(m).size()) << m;
    }
}

// ---------------------------------------------------------------------------------------------
// Conversion from expressions

MExpression flat(MExpression e)
{
    // flatten turns the nested sum built by + into one sum, which the conversion needs: the same
    // expression left nested is no polynomial.
    e.flatten();
    return e;
}

TEST(IntegerPolynomialConversion, FromTermsAndSums)
{
    const MExpression x("x");
    const MExpression y("y");
    // minTerms is the fewest terms the expression must have, so a single term with minTerms 2
    // fails.
    struct Case
    {
        const char* name;
        MExpression e;
        int minTerms;
        Coefficients expected; // {} for the empty polynomial
    };
    // Like terms are merged, so x + 2x gives 3x. A second variable, a negative power, a fraction
    // or imaginary coefficient, an operand that is not a term, a coefficient sum past INT_MAX, or
    // a huge degree each give the empty polynomial. A Pi term counts as the variable, giving {2,
    // 1}, but Pi together with x makes two variables, and so do the two subscripted x.
    const std::vector<Case> cases = {
        {"like terms add up", x + MExpression("2x"), 2, {3, 0}},
        {"a quadratic",
         flat(MExpression("3xx") + MExpression("-5x") + MExpression(7)),
         3,
         {3, -5, 7}},
        {"nested sums are no polynomial",
         MExpression("3xx") + MExpression("-5x") + MExpression(7),
         2,
         {}},
        {"single term", MExpression("3xx"), 1, {3, 0, 0}},
        {"single term, two wanted", MExpression("3xx"), 2, {}},
        {"two variables", MExpression("2x") + y, 2, {}},
        {"two variables in a term", MExpression("2xy"), 1, {}},
        {"negative power", MExpression(MTerm('x', -1)) + MExpression(1), 2, {}},
        {"fraction coefficient",
         MExpression(MTerm(MNumber(1, 2), MVariableFactor('x', 1))) + MExpression(1),
         2,
         {}},
        {"imaginary coefficient",
         MExpression(MTerm(MNumber(2, true), MVariableFactor('x', 1))) + MExpression(1),
         2,
         {}},
        {"too few terms", x + MExpression(1), 3, {}},
        {"not a term", (x / y) + MExpression(1), 2, {}},
        {"pi is a variable", MExpression(MTerm(MSymbol::Pi, 1, 2)) + MExpression(1), 2, {2, 1}},
        {"pi and x", MExpression(MTerm(MSymbol::Pi, 1, 2)) + x, 2, {}},
        {"subscripts make two variables",
         MExpression('x', MExpression(1), 1) + MExpression('x', MExpression(2), 1),
         2,
         {}},
        {"coefficient sum leaves the range",
         MExpression(MTerm(MNumber(INT_MAX), MVariableFactor('x', 1))) +
             MExpression(MTerm(MNumber(1), MVariableFactor('x', 1))),
         2,
         {}},
        {"degree beyond reason", MExpression(MTerm('x', 2000000000)) + MExpression(1), 2, {}},
    };
    for (const Case& c : cases) {
        const MIntegerPolynomial p(c.e, c.minTerms);
        // Validity must match whether a nonempty result is expected.
        EXPECT_EQ(p.isValid(), !c.expected.empty()) << c.name;
        EXPECT_EQ(coefficientsOf(p), c.expected) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Ranges

TEST(Range, DegenerateAndSet)
{
    EXPECT_TRUE(MRange(2, 1, 2, 1).isDegenerate());
    EXPECT_FALSE(MRange(2, 1, 2.5, 0).isDegenerate());
    // 0.1 + 0.2 and 0.3 differ as doubles, yet the range still counts as degenerate, so the ends
    // are compared with some tolerance.
    EXPECT_TRUE(MRange(0.1 + 0.2, 0, 0.3, 0).isDegenerate());
    MRange r;
    // set takes both ends first and then the two flags.
    r.set(-1.5, 4.0, 1, 0);
    EXPECT_DOUBLE_EQ(r.low, -1.5);
    EXPECT_DOUBLE_EQ(r.high, 4.0);
    EXPECT_EQ(r.lowSet, 1);
    EXPECT_EQ(r.highSet, 0);
}

} // namespace

} // namespace integer_polynomial_test
