// Strict comparisons of two expressions by value, and the comparison of
// their order keys.

#include "generators/common/functions/NumericComparisons.h"

#include <gtest/gtest.h>

namespace numeric_comparisons_test {

namespace {

struct Comparison
{
    const char* a;
    const char* b;
    bool less;
    bool greater;
};

TEST(NumericComparisons, StrictAndFalseWithoutValues)
{
    const Comparison cases[] = {
        {"1", "2", true, false},          {"3", "2", false, true},
        {"2", "2", false, false},     // equivalent
        {"1/2", "0.5", false, false}, // equal values
        {"-3/2", "-1", true, false},  // a diverging ratio
        {"1/2", "1", true, false},    // a converging ratio, against its upper end
        {"1/2", "-1", false, true},   // and its lower end
        {"sqrt(2)", "1.5", true, false},  {"PI", "3", false, true},
        {"x", "1", false, false}, // no value without the variable's value
        {"1", "x+1", false, false},       {"sqrt(-4)", "1", false, false}, // not real
        {"log(2, 0)", "1", false, false}, {"1/0", "1", false, false},
    };
    for (const Comparison& c : cases) {
        const MExpression a(c.a);
        const MExpression b(c.b);
        EXPECT_EQ(isNumericallyLess(a, b), c.less) << c.a << " < " << c.b;
        EXPECT_EQ(isNumericallyGreater(a, b), c.greater) << c.a << " > " << c.b;
        // The arguments are only read.
        EXPECT_TRUE(a.isIdentical(MExpression(c.a))) << c.a;
    }
}

// Equivalent forms are never less or greater, whatever their values: the
// two forms of 1/sqrt(3) differ in the last bit of their doubles.
TEST(NumericComparisons, EquivalentFormsAreNeither)
{
    const char* pairs[][2] = {{"sqrt(3)/3", "1/sqrt(3)"},
                              {"1/sqrt(3)", "sqrt(3)/3"},
                              {"sqrt(2)/2", "1/sqrt(2)"},
                              {"1/sqrt(2)", "sqrt(2)/2"},
                              {"2x", "x+x"},
                              {"2/4", "1/2"}};
    for (const auto& p : pairs) {
        ASSERT_TRUE(MExpression(p[0]).isEquivalent(MExpression(p[1]))) << p[0];
        EXPECT_FALSE(isNumericallyLess(MExpression(p[0]), MExpression(p[1]))) << p[0];
        EXPECT_FALSE(isNumericallyGreater(MExpression(p[0]), MExpression(p[1]))) << p[0];
    }
}

struct KeyCase
{
    const char* a;
    const char* b;
    char letter1;
    char letter2;
    bool equal;
};

TEST(OrderKeysNearlyEqual, TermsOfOneDegreeAgree)
{
    const KeyCase cases[] = {
        {"3x^2", "-x^2", '0', '0', true},
        {"x^2", "x^3", '0', '0', false},
        {"3x^2", "-x^2", 'x', '0', true}, // one '0' letter: every letter counts
        {"3x^2*y", "x^2*y^5", 'x', 'y', false},
        {"3x^2*y", "-x^2*y", 'x', 'y', true},
        {"x^2*y", "x^2*y^5", '0', '0', false},
        {"sqrt(x)", "4x^(1/2)", '0', '0', true},
        {"1/x^2", "5/x^2", '0', '0', true},
        {"1/x^2", "x^2", '0', '0', false},
        {"7", "-2", '0', '0', true}, // constants: degree 0
        {"7", "x", '0', '0', false},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(orderKeysNearlyEqual(MExpression(c.a), MExpression(c.b), c.letter1, c.letter2),
                  c.equal)
            << c.a << " ~ " << c.b << " (" << c.letter1 << ", " << c.letter2 << ")";
    }
}

// The pair that also accepts equivalent operands: equivalence wins over the
// values, and without values only equivalence gives true.
TEST(NumericComparisons, OrEquivalentPair)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool lessOrEquivalent;
        bool greaterOrEquivalent;
    };
    const Case cases[] = {
        {"2", "2", true, true},
        {"3", "2", false, true},
        {"1", "2", true, false},
        {"sqrt(3)/3", "1/sqrt(3)", true, true}, // equivalent forms, last bits apart
        {"2x", "x+x", true, true},              // equivalent, no value
        {"1/2", "0.5", false, false},           // equal values, not equivalent
        {"x", "1", false, false},
        {"sqrt(-4)", "1", false, false},
        {"1/0", "5", false, false},
    };
    for (const Case& c : cases) {
        const MExpression a(c.a);
        const MExpression b(c.b);
        EXPECT_EQ(isNumericallyLessOrEquivalent(a, b), c.lessOrEquivalent) << c.a << " <= " << c.b;
        EXPECT_EQ(isNumericallyGreaterOrEquivalent(a, b), c.greaterOrEquivalent)
            << c.a << " >= " << c.b;
        EXPECT_TRUE(a.isIdentical(MExpression(c.a))) << c.a;
    }
}

TEST(OrderKeysNearlyEqual, AnyTwoOfThree)
{
    struct Case
    {
        const char* a;
        const char* b;
        const char* c;
        char letter1;
        char letter2;
        bool any;
    };
    const Case cases[] = {
        {"x", "5x^2", "2x", '0', '0', true},  // first and third
        {"x^2", "x", "-3x", '0', '0', true},  // second and third
        {"4x^3", "x^3", "x", '0', '0', true}, // first and second
        {"x", "x^2", "x^3", '0', '0', false},
        {"x^2*y", "x^2*y^5", "x*y^5", 'x', 'y', false}, // every pair differs in one letter
        {"x^2*y", "x*y^5", "3x^2*y", 'x', 'y', true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(anyTwoOrderKeysNearlyEqual(MExpression(c.a), MExpression(c.b), MExpression(c.c),
                                             c.letter1, c.letter2),
                  c.any)
            << c.a << ", " << c.b << ", " << c.c;
    }
}

} // namespace

} // namespace numeric_comparisons_test
