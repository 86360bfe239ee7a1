// Random coefficients, exponents, roots and terms, sorting and summing terms,
// and random multiples of pi inside a range.

#include "generators/common/functions/RandomTerms.h"

#include "expression_values.h"
#include "support/property_seeds.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace random_terms_test {

namespace {

// Tests the random coefficient, exponent, term, wrap, term-sorting and pi-fraction helpers by
// value: each result is turned into a number with constantValue or valueAt and checked against a
// range, a reduced form or an expected set of outcomes. Every draw goes through the shared runtime
// generator, reseeded with runtimeSrand so a failing seed can be replayed, and distribution checks
// run only when propertySeeds gives at least 100 seeds. Outputs preset to the variable q act as
// markers that a refused call must leave alone. kPi is the divisor used to turn sampled values
// into multiples of pi.
const double kPi = 3.14159265358979323846;

TEST(RandomCoefficient, KindsByValue)
{
    const int seeds = propertySeeds();
    int positiveKindOne = 0;
    std::set<int> radicands;
    for (int seed = 1; seed <= seeds; ++seed) {
        runtimeSrand(seed);
        MExpression c;
        ASSERT_TRUE(randomCoefficient(1, -5, 5, c));
        // Defaulting to 0 makes a coefficient with no numeric value fail the nonzero check.
        const double one = constantValue(c).value_or(0);
        EXPECT_TRUE(one != 0 && std::fabs(one) <= 5 && one == std::trunc(one)) << text(c);
        positiveKindOne += one > 0;

        // The test expects kind 2 over 1..4 to give a value that is not an integer and lies in
        // 0.25..4.
        ASSERT_TRUE(randomCoefficient(2, 1, 4, c));
        EXPECT_FALSE(c.isInteger()) << text(c);
        const double two = constantValue(c).value_or(0);
        EXPECT_TRUE(two >= 0.25 && two <= 4) << text(c);

        ASSERT_TRUE(randomCoefficient(3, -3, 3, c));
        const double three = constantValue(c).value_or(0);
        EXPECT_TRUE(three != 0 && std::fabs(three) <= 3) << text(c);
        // Scaling by 100 and comparing with the rounded value requires at most two decimal places,
        // so -1.25 passes while 1/3 fails.
        EXPECT_NEAR(three * 100, std::round(three * 100), 1e-6) << text(c);

        ASSERT_TRUE(randomCoefficient(4, 1, 12, c));
        ASSERT_EQ(c.nodeType(), MExpression::Root) << text(c);
        const double four = constantValue(c).value_or(0);
        // Squaring the root's value and rounding recovers the radicand, for example 6 from
        // sqrt(6); largestSquareFactor(s) == 1 rules out radicands such as 8 or 12.
        const int s = int(std::lround(four * four));
        EXPECT_TRUE(s >= 2 && s <= 12 && largestSquareFactor(s) == 1) << text(c);
        radicands.insert(s);

        ASSERT_TRUE(randomCoefficient(5, -2, 2, c));
        // Kind 5 is expected to hold one of the letters a, b or c times a number.
        const char letter = c.zivodiVariable();
        EXPECT_TRUE(letter == 'a' || letter == 'b' || letter == 'c') << text(c);
        double five = 0;
        // Setting the letter to 1 leaves only the numeric factor, which must be nonzero and within
        // -2..2.
        ASSERT_TRUE(c.evaluate(five, letter, 1.0)) << text(c);
        EXPECT_TRUE(five != 0 && std::fabs(five) <= 2) << text(c);
    }
    // Half the draws from 1..5, half from -5..5 without 0: three in four.
    EXPECT_GT(positiveKindOne, seeds * 6 / 10);
    if (seeds >= 100) {
        // With enough seeds every squarefree radicand in 2..12 must appear, and 4, 8, 9 and 12
        // never.
        EXPECT_EQ(radicands, (std::set<int>{2, 3, 5, 6, 7, 10, 11}));
    }

    MExpression c;
    ASSERT_TRUE(randomCoefficient(2, 1, 1, c)); // 1/1: no redraw when hi is 1
    EXPECT_TRUE(c.isEquivalent(MExpression(1))) << text(c);
}

TEST(RandomExponent, FixedForms)
{
    struct Case
    {
        int kind;
        int lo;
        int hi;
        double exponent;
        int rootIndex; // 0: not written
    };
    // Each row pairs a kind and a range with the exponent the test expects and, for kind 5 only,
    // the root index; in these rows the kind 5 exponent is 1 and the row checks the index instead.
    const Case cases[] = {
        {4, 3, 3, 1.0 / 3, 0}, {4, 5, 5, 0.2, 0}, {4, 6, 6, 1.0 / 6, 0}, {4, 7, 7, 2.0 / 3, 0},
        {4, 8, 8, 0.5, 0},     {4, 2, 2, 0.5, 0}, {5, 3, 3, 1, 3},       {5, 6, 6, 1, 6},
        {5, 2, 2, 1, 2},       {5, 9, 9, 1, 2},   {5, 1, 2, 1, 2},       {1, 3, 3, 3, 0},
        {3, -2, -2, -2, 0},    {2, 3, 3, -3, 0},  {6, 1, 9, 0, 0},       {9, 1, 2, 1.5, 0},
        {8, 2, 2, 1.5, 0},
    };
    for (const Case& c : cases) {
        // The same seed for every row makes a range such as 1..2 deterministic.
        runtimeSrand(7);
        MExpression exponent;
        MExpression index("q"); // a marker: written by kind 5 only
        ASSERT_TRUE(randomExponent(c.kind, c.lo, c.hi, exponent, index)) << c.kind;
        EXPECT_NEAR(constantValue(exponent).value_or(-99), c.exponent, 1e-12)
            << "kind " << c.kind << " " << c.lo << ".." << c.hi << ": " << text(exponent);
        // Rows with rootIndex 0 require the index output to keep its q marker.
        if (c.rootIndex)
            EXPECT_EQ(constantValue(index).value_or(-99), c.rootIndex) << c.kind;
        else
            EXPECT_EQ(index.zivodiVariable(), 'q') << c.kind;
    }
    // An unknown kind draws nothing and writes nothing.
    MExpression exponent("q");
    MExpression index("q");
    EXPECT_FALSE(randomExponent(10, 1, 5, exponent, index));
    EXPECT_EQ(exponent.zivodiVariable(), 'q');
}

// Drawn p/q are reduced and inside their ranges.
TEST(RandomExponent, DrawnFractionsAreReduced)
{
    std::set<std::pair<int, int>> rootPairs;
    for (int seed = 1; seed <= propertySeeds(); ++seed) {
        runtimeSrand(seed);
        MExpression exponent;
        MExpression index;
        // The test expects kind 5 over 2..6 to give a numerator p in 1..3 and an index q in 4..6
        // with no common factor.
        ASSERT_TRUE(randomExponent(5, 2, 6, exponent, index));
        const int p = int(constantValue(exponent).value_or(0));
        const int q = int(constantValue(index).value_or(0));
        EXPECT_TRUE(p >= 1 && p <= 3 && q >= 4 && q <= 6 && gcd(p, q) == 1) << p << "/" << q;
        rootPairs.insert({p, q});

        ASSERT_TRUE(randomExponent(4, 1, 5, exponent, index));
        ASSERT_EQ(exponent.nodeType(), MExpression::Quotient) << text(exponent);
        int p4 = 0;
        int q4 = 0;
        // getInteger reads the written numerator and denominator directly, so 2/4 stored as a
        // quotient would fail here even though its value equals 1/2.
        ASSERT_TRUE(exponent.child(0)->getInteger(p4) && exponent.child(1)->getInteger(q4));
        EXPECT_TRUE(p4 >= 1 && p4 <= 5 && q4 >= 2 && q4 <= 5 && gcd(p4, q4) == 1 && p4 != q4)
            << p4 << "/" << q4;

        ASSERT_TRUE(randomExponent(9, 1, 3, exponent, index));
        const double nine = constantValue(exponent).value_or(0);
        // Kind 9 over 1..3 must give exactly 3/2 or 4/3.
        EXPECT_TRUE(std::fabs(nine - 1.5) < 1e-12 || std::fabs(nine - 4.0 / 3) < 1e-12) << nine;

        ASSERT_TRUE(randomExponent(8, 1, 4, exponent, index));
        // Subtracting 1 leaves the fractional part, which must equal some reduced p8/q8; an
        // exponent of 1.75 leaves 3/4, with p8 = 3 and q8 = 4.
        const double eight = constantValue(exponent).value_or(0) - 1;
        bool reducedFraction = false;
        for (int q8 = 2; q8 <= 4; ++q8)
            for (int p8 = 1; p8 <= 4; ++p8)
                reducedFraction |=
                    gcd(p8, q8) == 1 && p8 != q8 && std::fabs(eight - double(p8) / q8) < 1e-12;
        EXPECT_TRUE(reducedFraction) << eight + 1;

        ASSERT_TRUE(randomExponent(7, -2, 2, exponent, index));
        // Kind 7 is expected to give an exponent holding one of the letters a, b or c.
        const char letter = exponent.zivodiVariable();
        EXPECT_TRUE(letter == 'a' || letter == 'b' || letter == 'c') << text(exponent);
    }
    if (propertySeeds() >= 100) {
        EXPECT_EQ(rootPairs.size(), 6u); // 1/4 3/4 1/5 2/5 3/5 1/6
    }
}

TEST(IsReducibleFraction, Table)
{
    struct Case
    {
        const char* p;
        const char* q;
        bool reducible;
    };
    // The table expects reducible when the two integers share a factor above 1 or the denominator
    // is 1 or -1, as in 3/1, 3/-1 and -1/-1; 2x over 4 counts through the factor 2.
    const Case cases[] = {
        {"2", "4", true},   {"3", "1", true},  {"5", "5", true},   {"3", "-1", true},
        {"6", "-9", true},  {"2", "3", false}, {"3", "-2", false}, {"4", "9", false},
        {"2x", "4", true},  {"x", "2", false}, {"0", "3", false}, // gcd with 0 is 1
        {"-1", "-1", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isReducibleFraction(MExpression(c.p), MExpression(c.q)), c.reducible)
            << c.p << " / " << c.q;

    // Products of factors: any coprime pair keeps the fraction.
    const MExpression twoAndSix[] = {MExpression(2), MExpression(6)};
    const MExpression fourAndEight[] = {MExpression(4), MExpression(8)};
    const MExpression fourAndNine[] = {MExpression(4), MExpression(9)};
    // Every pair drawn from 2, 6 and 4, 8 shares 2, so the fraction is reducible; swapping in 9
    // makes 2 and 9 a coprime pair.
    EXPECT_TRUE(isReducibleFractionOfFactors(twoAndSix, fourAndEight, 2, 2));
    EXPECT_FALSE(isReducibleFractionOfFactors(twoAndSix, fourAndNine, 2, 2));
    // With the first count set to 0 the test expects reducible, because no pair is left to be
    // coprime.
    EXPECT_TRUE(isReducibleFractionOfFactors(twoAndSix, fourAndNine, 0, 2));
}

TEST(RandomWrapFunction, RootOfTheTarget)
{
    for (int index : {2, 3}) {
        MExpression g("x^2+1");
        // Kind 5 over index..index wraps g in a root with that index and keeps g as the radicand.
        ASSERT_TRUE(randomWrapFunction(5, index, index, g, MExpression("x")));
        ASSERT_EQ(g.nodeType(), MExpression::Root) << text(g);
        EXPECT_EQ(constantValue(*g.child(0)).value_or(0), index) << text(g);
        EXPECT_TRUE(g.child(1)->isIdentical(MExpression("x^2+1"))) << text(g);
    }
    MExpression g("x");
    // The test expects kind 1 to be refused and g to stay unchanged.
    EXPECT_FALSE(randomWrapFunction(1, 2, 2, g, MExpression("x")));
    EXPECT_TRUE(g.isIdentical(MExpression("x")));
}

// Each term equals c times its power of x at sample points, with c in range.
TEST(RandomTerm, ShapesByValue)
{
    struct Case
    {
        int exponentKind;
        int exponentLo;
        int exponentHi;
        int coefficientLo;
        int coefficientHi;
        double (*power)(double x, double n); // the power of x for the exponent n
        double n;                            // 0: the exponent is drawn
    };
    // Each case is checked as coefficient times power(2, n); the reciprocal form covers cases
    // where x ends up in a denominator.
    auto plain = [](double x, double n) { return std::pow(x, n); };
    auto reciprocal = [](double x, double n) { return 1 / std::pow(x, n); };
    const Case cases[] = {
        {1, 2, 2, -5, 5, plain, 2},       {1, 1, 1, -5, 5, plain, 1},
        {6, 0, 0, 1, 5, plain, 0},        {3, 2, 2, -3, 3, reciprocal, 2},
        {5, 3, 3, -3, 3, plain, 1.0 / 3}, {4, 2, 2, 1, 4, plain, 0.5},
        {2, 3, 3, -2, 2, plain, -3},      {8, 2, 2, 1, 3, plain, 1.5},
    };
    // Every seed runs every case, reseeded before each one, so each case starts from the same draw
    // sequence.
    for (int seed = 1; seed <= propertySeeds(60); ++seed) {
        for (const Case& c : cases) {
            runtimeSrand(seed);
            MExpression out("q");
            ASSERT_TRUE(randomTerm(c.exponentKind, 1, c.exponentLo, c.exponentHi, c.coefficientLo,
                                   c.coefficientHi, MExpression("x"), &out));
            // Any power of 1 is 1, so the value at 1 is the coefficient itself; for kind 4 with
            // 2..2 and coefficient 3 the value at 2 must be 3 times sqrt(2).
            const auto at1 = valueAt(out, 1.0);
            const auto at2 = valueAt(out, 2.0);
            ASSERT_TRUE(at1 && at2) << c.exponentKind << ": " << text(out);
            const double coefficient = *at1;
            EXPECT_TRUE(coefficient != 0 && coefficient >= c.coefficientLo &&
                        coefficient <= c.coefficientHi && coefficient == std::trunc(coefficient))
                << c.exponentKind << ": " << text(out);
            EXPECT_NEAR(*at2, coefficient * c.power(2.0, c.n), 1e-9)
                << c.exponentKind << ": " << text(out);
        }
    }
}

TEST(RandomTerm, SecondVariable)
{
    for (int seed = 1; seed <= 40; ++seed) {
        runtimeSrand(seed);
        MExpression out;
        const MExpression y("y");
        ASSERT_TRUE(randomTerm(1, 1, 1, 3, 2, 2, MExpression("x"), &out, &y));
        // 2 x^N y^M with N, M in 1..3: the value at (1, 1) is 2 and doubling y
        // multiplies it by a power of two of 2..8.
        MExpression xy(out);
        // x is fixed to 1 first, so the two copies differ only in y and their ratio isolates the
        // power of y.
        xy.substitute('x', MExpression(1), 0);
        MExpression y1(xy);
        y1.substitute('y', MExpression(1), 0);
        MExpression y2(xy);
        y2.substitute('y', MExpression(2), 0);
        EXPECT_EQ(constantValue(y1).value_or(0), 2) << text(out);
        const double ratio = constantValue(y2).value_or(0) / 2;
        EXPECT_TRUE(ratio == 2 || ratio == 4 || ratio == 8) << text(out);
    }
    MExpression out("q");
    // Both a kind of 0 and a null output pointer must be refused, and out keeps its marker.
    EXPECT_FALSE(randomTerm(0, 1, 1, 1, 1, 1, MExpression("x"), &out));
    EXPECT_FALSE(randomTerm(1, 1, 1, 1, 1, 1, MExpression("x"), nullptr));
    EXPECT_EQ(out.zivodiVariable(), 'q');
}

// The sum's addends in order, nested sums flattened.
std::vector<std::string> addends(const MExpression& sum)
{
    // Recursing into child sums flattens nesting, so (a+b)+c and a+(b+c) both give a, b, c; a
    // non-sum gives a single entry.
    std::vector<std::string> out;
    if (sum.nodeType() != MExpression::Sum) {
        out.push_back(text(sum));
        return out;
    }
    for (int i = 0; i < sum.childCount(); ++i) {
        for (const std::string& a : addends(*sum.child(i)))
            out.push_back(a);
    }
    return out;
}

TEST(SortAndSumTerms, OrdersAndDropsByDegree)
{
    struct Case
    {
        std::vector<const char*> terms;
        bool leadPositive;
        bool keepAll;
        std::vector<const char*> sorted; // the array afterwards
        std::vector<const char*> sum;    // the addends in order
        int count;
    };
    // The expected rows show the array sorted in place by falling degree, with x^2, x^(1/2), 7 and
    // 1/x in that order. leadPositive negates a negative leading term in the array too. Without
    // keepAll a term whose degree repeats an earlier one is dropped from the sum. Zeros never
    // reach the sum, so with keepAll the count can exceed the addends, as with 1, 0, x giving 3.
    const Case cases[] = {
        {{"3", "x^3", "-2x"}, false, false, {"x^3", "-2x", "3"}, {"x^3", "-2x", "3"}, 3},
        {{"-x^2", "4"}, true, false, {"x^2", "4"}, {"x^2", "4"}, 2},
        {{"-x^2", "4"}, false, false, {"-x^2", "4"}, {"-x^2", "4"}, 2},
        {{"x^2", "5x^2", "1"}, false, false, {"x^2", "5x^2", "1"}, {"x^2", "1"}, 2},
        {{"x^2", "5x^2", "1"}, false, true, {"x^2", "5x^2", "1"}, {"x^2", "5x^2", "1"}, 3},
        // A 0 among the constants neither stays nor pushes out the constant
        // after it; nor does a 0 in front.
        {{"1", "0", "x"}, false, false, {"x", "0", "1"}, {"x", "1"}, 2},
        {{"1", "0", "x"}, false, true, {"x", "0", "1"}, {"x", "1"}, 3},
        {{"0", "-3"}, false, false, {"0", "-3"}, {"-3"}, 1},
        {{"0", "1/x", "0"}, false, false, {"0", "0", "1/x"}, {"1/x"}, 1},
        {{"0", "0"}, false, false, {"0", "0"}, {"0"}, 0},
        {{"x^(1/2)", "1/x", "x^2", "7"},
         false,
         false,
         {"x^2", "x^(1/2)", "7", "1/x"},
         {"x^2", "x^(1/2)", "7", "1/x"},
         4},
        {{"x"}, true, false, {"x"}, {"x"}, 1},
    };
    for (const Case& c : cases) {
        std::vector<MExpression> terms;
        for (const char* t : c.terms)
            terms.emplace_back(t);
        MExpression out("q");
        // count goes in as the array length and is updated in place by the call.
        int count = int(terms.size());
        sortAndSumTerms(terms.data(), out, count, c.leadPositive, c.keepAll, 0);
        const std::string label = std::string(c.terms[0]) + (c.keepAll ? " keepAll" : "");
        for (size_t i = 0; i < terms.size(); ++i)
            EXPECT_TRUE(terms[i].isEquivalent(MExpression(c.sorted[i])))
                << label << ": position " << i << " holds " << text(terms[i]);
        const std::vector<std::string> got = addends(out);
        // The sizes must match before the addends are indexed pairwise.
        ASSERT_EQ(got.size(), c.sum.size()) << label << ": " << text(out);
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(MExpression(got[i].c_str()).isEquivalent(MExpression(c.sum[i])))
                << label << ": addend " << i << " is " << got[i];
        EXPECT_EQ(count, c.count) << label;
    }
    MExpression out("q");
    int none = 0;
    // A null array with a count of 0 must give the sum 0 and leave the count at 0.
    sortAndSumTerms(nullptr, out, none, false, false, 0);
    EXPECT_TRUE(out.isEquivalent(MExpression(0)));
    EXPECT_EQ(none, 0);
}

TEST(RandomFractionInRange, MultiplesOfPiInside)
{
    std::set<int> twelfths;
    const MExpression low(0);
    const MExpression high("PI/2");
    for (int seed = 1; seed <= propertySeeds(); ++seed) {
        runtimeSrand(seed);
        MExpression value;
        ASSERT_TRUE(randomFractionInRange(low, high, value));
        const double v = constantValue(value).value_or(-99);
        // Dividing by pi and multiplying by 12 gives a whole number for any multiple of pi/12;
        // pi/4 becomes 3.
        const double inTwelfths = v / kPi * 12;
        EXPECT_NEAR(inTwelfths, std::round(inTwelfths), 1e-9) << text(value);
        twelfths.insert(int(std::lround(inTwelfths)));

        MExpression left;
        MExpression right;
        ASSERT_TRUE(randomIntervalInRange(MExpression("-PI"), MExpression("PI"), left, right));
        const double l = constantValue(left).value_or(99);
        const double r = constantValue(right).value_or(-99);
        // The slack of 1e-12 lets an end placed exactly on -pi or pi pass after rounding.
        EXPECT_TRUE(l < r && l >= -kPi - 1e-12 && r <= kPi + 1e-12)
            << text(left) << " .. " << text(right);

        // Bounds that are not multiples of pi/12 themselves.
        ASSERT_TRUE(randomFractionInRange(MExpression("-1"), MExpression("0.6"), value));
        const double w = constantValue(value).value_or(-99);
        EXPECT_TRUE(w >= -1 && w <= 0.6) << text(value);
    }
    if (propertySeeds() >= 100) {
        EXPECT_EQ(twelfths, (std::set<int>{0, 2, 3, 4, 6})); // 0, pi/6, pi/4, pi/3, pi/2
    }
}

// Every draw loop ends with a failure at its cap when no draw can succeed,
// and leaves its outputs alone.
TEST(RandomTermsLoops, ImpossibleRangesFail)
{
    struct Case
    {
        const char* name;
        // The cases use captureless lambdas, which convert to this plain function pointer.
        bool (*run)(MExpression& out);
    };
    // Each case sets a kind and range the test expects no draw can satisfy, such as an interval in
    // [0, 0], where no left end lies below a right end.
    const Case cases[] = {
        {"coefficient kind 2, 3..3", [](MExpression& o) { return randomCoefficient(2, 3, 3, o); }},
        {"coefficient kind 2, 0..0", [](MExpression& o) { return randomCoefficient(2, 0, 0, o); }},
        {"coefficient kind 2, 2..2 by -4..-4",
         [](MExpression& o) { return randomCoefficient(2, -4, -4, o); }},
        {"coefficient kind 4, hi 1", [](MExpression& o) { return randomCoefficient(4, 1, 1, o); }},
        {"coefficient kind 4, hi -3",
         [](MExpression& o) { return randomCoefficient(4, -5, -3, o); }},
        {"exponent kind 4, 0..1",
         [](MExpression& o) {
             MExpression index;
             return randomExponent(4, 0, 1, o, index);
         }},
        {"exponent kind 5, hi 1",
         [](MExpression& o) {
             MExpression index;
             return randomExponent(5, 0, 1, o, index);
         }},
        {"exponent kind 5, hi -2",
         [](MExpression& o) {
             MExpression index;
             return randomExponent(5, -6, -2, o, index);
         }},
        {"exponent kind 9, hi 1",
         [](MExpression& o) {
             MExpression index;
             return randomExponent(9, 0, 1, o, index);
         }},
        {"exponent kind 4, -1..-3 (q from 0..-3)",
         [](MExpression& o) {
             MExpression index;
             return randomExponent(4, -1, -3, o, index);
         }},
        {"term over exponent kind 5, hi 1",
         [](MExpression& o) { return randomTerm(5, 1, 0, 1, 1, 5, MExpression("x"), &o); }},
        {"term over coefficient kind 4, hi 1",
         [](MExpression& o) { return randomTerm(1, 4, 1, 2, 1, 1, MExpression("x"), &o); }},
        {"wrap over exponent kind 5, hi 1",
         [](MExpression& o) { return randomWrapFunction(5, 0, 1, o, MExpression("x")); }},
        {"fraction in [4, 5]",
         [](MExpression& o) { return randomFractionInRange(MExpression(4), MExpression(5), o); }},
        {"fraction in [0.6, 0.7]",
         [](MExpression& o) {
             return randomFractionInRange(MExpression("0.6"), MExpression("0.7"), o);
         }},
        {"interval in [0, 0]",
         [](MExpression& o) {
             MExpression right("r");
             return randomIntervalInRange(MExpression(0), MExpression(0), o, right);
         }},
        {"interval in [4, 5]",
         [](MExpression& o) {
             MExpression right("r");
             return randomIntervalInRange(MExpression(4), MExpression(5), o, right);
         }},
    };
    for (const Case& c : cases) {
        // A fixed seed makes any unexpected success reproducible.
        runtimeSrand(3);
        MExpression out("q");
        EXPECT_FALSE(c.run(out)) << c.name;
        // The q marker shows that a refused draw writes nothing to its output.
        EXPECT_EQ(out.zivodiVariable(), 'q') << c.name << ": " << text(out);
    }
}

} // namespace

} // namespace random_terms_test
