// Union, difference and intersection of solution sets of all three kinds,
// covered general solutions, and the restriction of general solutions to an
// interval.

#include "Common/expression/MExpression.h"
#include "Common/relations/MSolutionSet.h"
#include "Common/relations/TrigEquations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace solution_set_algebra_test {

namespace {

// Pi as a double, for the expected values in radians.
constexpr double kPi = 3.141592653589793;

// Parses and then simplifies, so expressions compare in the same form as the solver's results.
MExpression ex(const char* text)
{
    MExpression e(text);
    e.simplify(600);
    return e;
}

// Builds a listed set through include, with each value once.
MSolutionSet listed(std::initializer_list<int> values)
{
    MSolutionSet s;
    for (int v : values) {
        s.include(MExpression(v), 1);
    }
    return s;
}

// All reals with each given value excluded.
MSolutionSet allExcept(std::initializer_list<int> values)
{
    MSolutionSet s;
    s.setKind(MSolutionSet::AllReals);
    for (int v : values) {
        s.exclude(MExpression(v));
    }
    return s;
}

MSolutionSet allReals()
{
    MSolutionSet s;
    s.setKind(MSolutionSet::AllReals);
    return s;
}

// The set holds a general solution with the same values at n = -1, 0, 1.
bool containsGeneral(const MSolutionSet& set, const MExpression& expected)
{
    // Values are compared as numbers at n = -1, 0 and 1 rather than by their form. A value that
    // fails to evaluate counts as a mismatch.
    for (int i = 0; i < set.getCount(); ++i) {
        MExpression v;
        set.getSolution(i, v);
        bool same = true;
        // same short-circuits, so after one mismatch the remaining points are not evaluated.
        for (double n : {-1.0, 0.0, 1.0}) {
            double a = 0.0;
            double b = 0.0;
            same = same && v.evaluate(a, 'n', n) && expected.evaluate(b, 'n', n) &&
                   std::fabs(a - b) < 1e-9;
        }
        if (same) {
            return true;
        }
    }
    return false;
}

// Takes the set by value and sorts the copy, so the expected texts are in sorted order whatever
// order the operation left.
CString text(MSolutionSet s)
{
    s.sort();
    return s.plainText();
}

} // namespace

TEST(SolutionSetAlgebra, UnionDifferenceAndIntersectionTable)
{
    struct Case
    {
        const char* label;
        MSolutionSet result;
        const char* expected;
    };
    const Case cases[] = {
        {"all u {1}", allReals().unionWith(listed({1})), "{ All real numbers. }"},
        {"{1} u all", listed({1}).unionWith(allReals()), "{ All real numbers. }"},
        {"{1,2} u {2,3}", listed({1, 2}).unionWith(listed({2, 3})), "{1, 2, 3}"},
        {"(all \\ {1,2}) u {1}", allExcept({1, 2}).unionWith(listed({1})), "All reals except {2}"},
        {"{1} u (all \\ {1,2})", listed({1}).unionWith(allExcept({1, 2})), "All reals except {2}"},
        {"(all \\ {1}) u {1}", allExcept({1}).unionWith(listed({1})), "{ All real numbers. }"},
        {"(all \\ {1,2}) u (all \\ {2,3})", allExcept({1, 2}).unionWith(allExcept({2, 3})),
         "All reals except {2}"},
        {"{1,2} - all", listed({1, 2}).minus(allReals()), "NO SOLUTIONS"},
        {"{1,2} - (all \\ {2,3})", listed({1, 2}).minus(allExcept({2, 3})), "{2}"},
        {"(all \\ {1}) - {2}", allExcept({1}).minus(listed({2})), "All reals except {1, 2}"},
        {"(all \\ {1}) - {1}", allExcept({1}).minus(listed({1})), "All reals except {1}"},
        {"all - {3}", allReals().minus(listed({3})), "All reals except {3}"},
        {"all - (all \\ {4})", allReals().minus(allExcept({4})), "{4}"},
        {"(all \\ {1}) - (all \\ {1, 5})", allExcept({1}).minus(allExcept({1, 5})), "{5}"},
        {"{1,2,3} - {2}", listed({1, 2, 3}).minus(listed({2})), "{1, 3}"},
        {"all n {1,2}", intersectSolutionSets(allReals(), listed({1, 2})), "{1, 2}"},
        {"{1,2,3} n {2,3,4}", intersectSolutionSets(listed({1, 2, 3}), listed({2, 3, 4})),
         "{2, 3}"},
        {"{1,2} n (all \\ {1})", intersectSolutionSets(listed({1, 2}), allExcept({1})), "{2}"},
        {"{1} n {2}", intersectSolutionSets(listed({1}), listed({2})), "NO SOLUTIONS"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(text(c.result).constData(), c.expected) << c.label;
    }
}

TEST(SolutionSetAlgebra, InPlaceFormsAndMultiplicities)
{
    MSolutionSet a;
    a.setShowMultiplicity(true);
    a.include(MExpression(1), 2);
    a.include(MExpression(3), 1);
    MSolutionSet b;
    b.setShowMultiplicity(true);
    b.include(MExpression(1), 1);
    b.include(MExpression(4), 1);
    // unite changes a in place, and the shared value 1 adds its multiplicities, 2 + 1 = 3.
    a.unite(b);
    EXPECT_STREQ(text(a).constData(), "{1 mult. 3, 3, 4}");
    // subtract removes 3 in place and leaves the multiplicity of 1 untouched.
    a.subtract(listed({3}));
    EXPECT_STREQ(text(a).constData(), "{1 mult. 3, 4}");
    // The unchanged-this forms leave this as it was.
    const MSolutionSet before = a;
    (void)a.unionWith(allReals());
    (void)a.minus(allReals());
    EXPECT_TRUE(a == before);
}

TEST(SolutionSetAlgebra, CoveredGeneralSolutions)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool covered;
    };
    // isCoveredBy(a, b) holds when every value of a is also a value of b. pi/6 + 2pi k is every
    // other value of pi/6 + pi k, and 13pi/6 is pi/6 + 2pi. A general solution is never covered by
    // a single value.
    const Case cases[] = {
        {"pi/6 + 2*pi*k", "pi/6 + pi*k", true},
        {"pi/6 + pi*k", "pi/6 + 2*pi*k", false},
        {"7*pi/6 + 2*pi*k", "pi/6 + pi*k", true},
        {"pi/6", "pi/6 + 2*pi*k", true},
        {"13*pi/6", "pi/6 + 2*pi*k", true},
        {"pi/3", "pi/6 + 2*pi*k", false},
        {"30 + 360n", "30 + 180n", true},
        {"5", "5", true},
        {"5", "6", false},
        {"pi/6 + 2*pi*k", "pi/6", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isCoveredBy(ex(c.a), ex(c.b)), c.covered) << c.a << " by " << c.b;
    }

    MSolutionSet s;
    s.include(ex("pi/6 + 2*pi*k"), 1);
    s.include(ex("pi/6 + pi*k"), 1);
    s.include(ex("7*pi/6 + 2*pi*k"), 1);
    s.include(ex("pi/2 + 2*pi*k"), 1);
    // pi/6 + 2pi k and 7pi/6 + 2pi k are both covered by pi/6 + pi k and are removed, while pi/2 +
    // 2pi k stays.
    s.removeCoveredSolutions();
    ASSERT_EQ(s.getCount(), 2);
    EXPECT_TRUE(s.contains(ex("pi/6 + pi*k")));
    EXPECT_TRUE(s.contains(ex("pi/2 + 2*pi*k")));
}

TEST(SolutionSetAlgebra, RestrictingGeneralSolutions)
{
    struct Case
    {
        const char* general;
        double lo;
        bool loIn;
        double hi;
        bool hiIn;
        std::vector<double> values;
    };
    // Each row gives a general solution, the bounds with their closed or open ends, and the values
    // expected inside. 2pi k on [0, 2pi] gives 0 and 2pi, but with both ends open it gives
    // nothing; 30 + 360n on [-720, 720] gives four values.
    const Case cases[] = {
        {"pi/6 + 2*pi*k", 0, true, 2 * kPi, false, {kPi / 6}},
        {"2*pi*k", 0, true, 2 * kPi, true, {0, 2 * kPi}},
        {"2*pi*k", 0, false, 2 * kPi, false, {}},
        {"30 + 360n", -720, true, 720, true, {-690, -330, 30, 390}},
        {"pi/4 + pi*k", -kPi, true, kPi, true, {-3 * kPi / 4, kPi / 4}},
        {"5", 0, true, 10, true, {5}},
    };
    for (const Case& c : cases) {
        MSolutionSet s;
        s.include(ex(c.general), 1);
        MSolutionSet out;
        ASSERT_TRUE(s.restrictToInterval(c.lo, c.loIn, c.hi, c.hiIn, out)) << c.general;
        ASSERT_EQ(out.getCount(), static_cast<int>(c.values.size())) << c.general;
        std::vector<double> got;
        for (int i = 0; i < out.getCount(); ++i) {
            MExpression v;
            out.getSolution(i, v);
            double x = 0;
            ASSERT_TRUE(v.evaluate(x));
            got.push_back(x);
        }
        // The values are sorted before comparing, so the order within out does not matter.
        std::sort(got.begin(), got.end());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i], c.values[i], 1e-9) << c.general;
        }
    }
}

TEST(SolutionSetAlgebra, RestrictionFailuresLeaveTheOutputAlone)
{
    MSolutionSet s;
    s.include(ex("2*pi*k"), 1);
    MSolutionSet out;
    out.include(MExpression(42), 1);
    EXPECT_FALSE(s.restrictToInterval(1.0, true, 1.0, true, out)); // hi == lo
    // Restricting an except set fails.
    EXPECT_FALSE(allExcept({1}).restrictToInterval(0.0, true, 5.0, true, out));
    // A bound that is not a number fails as well.
    EXPECT_FALSE(s.restrictToInterval(ex("x"), true, MExpression(5), true, out));
    // Each failure leaves out as it was.
    EXPECT_EQ(out.getCount(), 1);
    EXPECT_TRUE(out.contains(MExpression(42)));

    ASSERT_TRUE(allReals().restrictToInterval(0.0, true, 1.0, true, out));
    // All reals, once restricted, stays all reals.
    EXPECT_EQ(out.getKind(), MSolutionSet::AllReals);

    // The in-place form with expression bounds.
    MSolutionSet inPlace = s;
    // 2pi k on [0, 4pi) gives 0 and 2pi.
    ASSERT_TRUE(inPlace.restrictToInterval(MExpression(0), true, ex("4*pi"), false));
    EXPECT_EQ(inPlace.getCount(), 2);
    MSolutionSet unchanged = s;
    // Bounds in the wrong order fail and leave the set as it was.
    EXPECT_FALSE(unchanged.restrictToInterval(3.0, true, 1.0, true));
    EXPECT_TRUE(unchanged == s);
}

TEST(SolutionSetAlgebra, EnumerationIsBoundedAndRefusesWhatItCannotCount)
{
    MSolutionSet out;
    out.include(MExpression(42), 1);
    // Two variables: false, untouched.
    EXPECT_FALSE(enumerateGeneralSolution(ex("x + 2*pi*k"), 0, true, 10, true, out));
    EXPECT_EQ(out.getCount(), 1);
    // An infinite bound or a period so small that the span holds billions of
    // parameter values is refused instead of counted.
    EXPECT_FALSE(enumerateGeneralSolution(ex("2*pi*k"), 0, true, INFINITY, true, out));
    // 0.000000001 k over [0, 1000] would need about 10^12 parameter values.
    EXPECT_FALSE(enumerateGeneralSolution(ex("0.000000001 k"), 0, true, 1000, true, out));
    // A NaN bound is refused as well.
    EXPECT_FALSE(enumerateGeneralSolution(ex("2*pi*k"), 0, true, std::nan(""), true, out));
    // A constant outside the bounds.
    EXPECT_FALSE(enumerateGeneralSolution(MExpression(20), 0, true, 10, true, out));
    // Within the cap it counts every value.
    ASSERT_TRUE(enumerateGeneralSolution(ex("k"), 0, true, 1000, false, out));
    // k on [0, 1000) gives the 1000 integers from 0 to 999.
    EXPECT_EQ(out.getCount(), 1000);
}

TEST(TrigEquationSolutionSet, GeneralSolutionsTable)
{
    struct Case
    {
        // One row: the function code, the value it must equal, degrees or radians, and the general
        // solutions expected in n.
        int code;
        const char* value;
        bool degrees;
        std::vector<const char*> solutions;
    };
    const Case cases[] = {
        {0, "1/2", true, {"30 + 360n", "150 + 360n"}},
        {0, "0", true, {"180n"}},
        {0, "1", true, {"90 + 360n"}},
        {1, "1", true, {"360n"}},
        {1, "0", true, {"90 + 180n"}},
        {1, "-1/2", true, {"120 + 360n", "240 + 360n"}},
        {2, "-1", true, {"315 + 180n"}},
        {2, "0", true, {"180n"}},
        {0, "-1/2", false, {"7*pi/6 + 2*pi*n", "11*pi/6 + 2*pi*n"}},
        {3, "2", true, {"30 + 360n", "150 + 360n"}},
        {4, "2", true, {"60 + 360n", "300 + 360n"}},
        {5, "1", true, {"45 + 180n"}},
    };
    for (const Case& c : cases) {
        MSolutionSet set;
        bool invalid = true;
        // The parameter letter 'n' matches the one in the expected texts. invalid starts as true,
        // so the check below shows that success clears it.
        ASSERT_TRUE(trigEquationSolutionSet(c.code, ex(c.value), &set, c.degrees, 0, 'n', &invalid))
            << c.code << " " << c.value;
        EXPECT_FALSE(invalid);
        ASSERT_EQ(set.getCount(), static_cast<int>(c.solutions.size())) << c.code << " " << c.value;
        for (const char* s : c.solutions) {
            EXPECT_TRUE(containsGeneral(set, ex(s)))
                << c.code << " " << c.value << ": " << s << " in " << set.plainText().constData();
        }
    }
}

TEST(TrigEquationSolutionSet, NumericValuesAndFailures)
{
    MSolutionSet set;
    bool invalid = true;
    ASSERT_TRUE(trigEquationSolutionSet(0, MExpression(0.3), &set, true, 1000, 'n', &invalid));
    // A value with no exact angle gives numeric solutions, 17.458 + 360n and 162.542 + 360n, which
    // sum to 180.
    EXPECT_TRUE(set.contains(ex("17.458 + 360n"))) << set.plainText().constData();
    EXPECT_TRUE(set.contains(ex("162.542 + 360n"))) << set.plainText().constData();

    // The set holds 9 before the failing calls.
    set = MSolutionSet();
    set.include(MExpression(9), 1);
    EXPECT_FALSE(trigEquationSolutionSet(0, MExpression(2), &set, true, 0, 'n', &invalid));
    EXPECT_FALSE(invalid); // out of range is no invalid code
    // Code 7 and a non-numeric value both fail and set invalid.
    EXPECT_FALSE(trigEquationSolutionSet(7, MExpression(0), &set, true, 0, 'n', &invalid));
    EXPECT_TRUE(invalid);
    EXPECT_FALSE(trigEquationSolutionSet(0, ex("x"), &set, true, 0, 'n', &invalid));
    EXPECT_TRUE(invalid);
    // A null pointer for invalid is accepted.
    EXPECT_FALSE(trigEquationSolutionSet(0, MExpression(2), &set, true, 0, 'n', nullptr));
    EXPECT_EQ(set.getCount(), 1); // untouched through every failure
}

} // namespace solution_set_algebra_test
