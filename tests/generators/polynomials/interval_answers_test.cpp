// The interval answers both inequality topics write: the sign chart read
// from the critical values alone, as tables of worked cases.

#include "poly_graph_support.h"

#include "Common/relations/MSolutionSet.h"
#include "generators/polynomials/IntervalAnswers.h"

#include <gtest/gtest.h>

namespace interval_answers_test {

namespace {

// value is parsed as an expression. multiplicity is the number of times the factor repeats, and
// denominator marks a zero of the denominator.
struct Value
{
    const char* value;
    int multiplicity;
    bool denominator;
};

struct Case
{
    const char* name;
    std::vector<Value> values;
    int relation;
    // In the expected answers, startsInside says whether the interval left of every critical value
    // belongs to the answer. Passing a zero of even multiplicity keeps that membership, while odd
    // multiplicity flips it.
    bool startsInside;
    const char* answer;
};

// The two sets record repeats differently. critical receives the value once for each repeat, with
// count 1 each time, while denominator receives it once with the multiplicity as its count.
std::string answerOf(const Case& c)
{
    MSolutionSet critical;
    critical.setShowMultiplicity(true);
    MSolutionSet denominator;
    denominator.setShowMultiplicity(true);
    for (const Value& v : c.values) {
        critical.include(MExpression(v.value), 1);
        for (int k = 1; k < v.multiplicity; ++k)
            critical.include(MExpression(v.value), 1);
        if (v.denominator)
            denominator.include(MExpression(v.value), v.multiplicity);
    }
    return answerText(intervalAnswer(critical, denominator, c.relation, c.startsInside));
}

} // namespace

TEST(IntervalAnswers, PolynomialSignCharts)
{
    // Example: for "cube > 0" startsInside is false, and the triple zero at 2 flips membership,
    // giving (2, ∞). For "square <= 0" the double zero does not flip, so only the point 1 remains.
    const Case cases[] = {
        // (x - 1)^2 compared with 0.
        {"square >= 0", {{"1", 2, false}}, 70, true, "(-\u221E, \u221E)"},
        {"square > 0", {{"1", 2, false}}, 50, true, "(-\u221E, 1) \u222A (1, \u221E)"},
        {"square < 0", {{"1", 2, false}}, 40, false, "\u00D8"},
        {"square <= 0", {{"1", 2, false}}, 60, false, "{1}"},
        // A triple zero acts as a simple one.
        {"cube > 0", {{"2", 3, false}}, 50, false, "(2, \u221E)"},
        {"(x+1)(x-3) <= 0", {{"-1", 1, false}, {"3", 1, false}}, 60, false, "[-1, 3]"},
        {"(x+1)(x-3) > 0",
         {{"-1", 1, false}, {"3", 1, false}},
         50,
         true,
         "(-\u221E, -1) \u222A (3, \u221E)"},
        {"fraction and double zero",
         {{"1/2", 1, false}, {"4", 2, false}},
         70,
         false,
         "[1/2, \u221E)"},
        {"(x+2)(x-1)^2 <= 0", {{"-2", 1, false}, {"1", 2, false}}, 60, true,
         "(-\u221E, -2] \u222A {1}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(answerOf(c), c.answer) << c.name;
}

TEST(IntervalAnswers, RationalSignCharts)
{
    // A denominator zero is always an open endpoint, even with an inclusive relation. For
    // "(x-3)/(x+2) >= 0", -2 stays open while 3 is closed. For "(x-1)/(x+2)^2 <= 0", the double
    // pole keeps the sign but still splits the interval at -2.
    const Case cases[] = {
        {"(x-3)/(x+2) >= 0",
         {{"-2", 1, true}, {"3", 1, false}},
         70,
         true,
         "(-\u221E, -2) \u222A [3, \u221E)"},
        {"(x-3)/(x+2) < 0", {{"-2", 1, true}, {"3", 1, false}}, 40, false, "(-2, 3)"},
        {"(x-1)^2/(x+2) <= 0",
         {{"-2", 1, true}, {"1", 2, false}},
         60,
         true,
         "(-\u221E, -2) \u222A {1}"},
        {"(x-1)^2/(x+2) < 0", {{"-2", 1, true}, {"1", 2, false}}, 40, true, "(-\u221E, -2)"},
        {"(x-1)^2/(x+2) > 0",
         {{"-2", 1, true}, {"1", 2, false}},
         50,
         false,
         "(-2, 1) \u222A (1, \u221E)"},
        {"(x-1)/(x+2)^2 >= 0", {{"-2", 2, true}, {"1", 1, false}}, 70, false, "[1, \u221E)"},
        {"(x-1)/(x+2)^2 <= 0",
         {{"-2", 2, true}, {"1", 1, false}},
         60,
         true,
         "(-\u221E, -2) \u222A (-2, 1]"},
        {"(x-1)^2/(x+2)^2 < 0", {{"-2", 2, true}, {"1", 2, false}}, 40, false, "\u00D8"},
        {"(x-1)/((x-2)(x-5)) >= 0",
         {{"1", 1, false}, {"2", 1, true}, {"5", 1, true}},
         70,
         false,
         "[1, 2) \u222A (5, \u221E)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(answerOf(c), c.answer) << c.name;
}

} // namespace interval_answers_test
