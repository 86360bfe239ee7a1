// The equation solver end to end (text in, solution set out), the per-shape
// solvers' own contracts, zeros and undefined points, asymptotes and holes,
// and numeric roots.

#include "Common/expression/MExpression.h"
#include "Common/numbers/MRange.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"

#include <gtest/gtest.h>

#include <cmath>

namespace solver_test {

namespace {

constexpr double kPi = 3.141592653589793;

MExpression ex(const char* text)
{
    MExpression e(text);
    e.simplify(600);
    return e;
}

CString sortedText(MSolutionSet set)
{
    set.sort();
    return set.plainText();
}

// The values of a listed set, evaluated and sorted.
std::vector<double> valuesOf(const MSolutionSet& set)
{
    std::vector<double> out;
    for (int i = 0; i < set.getCount(); ++i) {
        MExpression v;
        set.getSolution(i, v);
        double x = 0.0;
        EXPECT_TRUE(v.evaluate(x)) << v.plainText().constData();
        out.push_back(x);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void expectValues(const MSolutionSet& set, std::vector<double> expected, const char* label)
{
    std::sort(expected.begin(), expected.end());
    const std::vector<double> got = valuesOf(set);
    ASSERT_EQ(got.size(), expected.size()) << label << ": " << set.plainText().constData();
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i], expected[i], 1e-9) << label << ": " << set.plainText().constData();
    }
}

// Every value of the set substituted into the equation leaves its sides
// equal (relative to their size).
void expectSatisfies(const MEquation& equation, const MSolutionSet& set, const char* label)
{
    for (int i = 0; i < set.getCount(); ++i) {
        MExpression v;
        set.getSolution(i, v);
        double x = 0.0;
        ASSERT_TRUE(v.evaluate(x)) << label << ": " << v.plainText().constData();
        double l = 0.0;
        double r = 0.0;
        ASSERT_TRUE(equation.lhs().evaluate(l, 'x', x) && equation.rhs().evaluate(r, 'x', x))
            << label << " at " << x;
        EXPECT_NEAR(l, r, 1e-9 * std::max(1.0, std::max(std::fabs(l), std::fabs(r))))
            << label << " at " << v.plainText().constData();
    }
}

} // namespace

// ---- The solver table --------------------------------------------------------------

TEST(EquationSolver, SolvesEachFamilyToItsSet)
{
    struct Case
    {
        const char* equation;
        std::vector<double> values;
    };
    const Case cases[] = {
        // linear
        {"2x + 6 = 0", {-3}},
        {"3x - 7 = 2x + 5", {12}},
        {"x/4 + 1/2 = 3", {10}},
        // quadratic and beyond, through the factored form
        {"x^2 - 5x + 6 = 0", {2, 3}},
        {"2x^2 = 3x + 2", {-0.5, 2}},
        {"x^2 = 2", {-std::sqrt(2.0), std::sqrt(2.0)}},
        {"x^3 - 6x^2 + 11x - 6 = 0", {1, 2, 3}},
        {"x^3 = 4x", {-2, 0, 2}},
        // radical: the extraneous candidate 1 of sqrt(x + 3) = x - 3 is dropped
        {"root(2, x + 3) - 5 = 0", {22}},
        {"root(2, x + 3) = x - 3", {6}},
        {"2 root(2, x - 1) = 6", {10}},
        // exponential and logarithmic
        {"2^x = 8", {3}},
        {"3^(x + 1) = 27", {2}},
        {"2^x + 8 = 0", {}},
        {"log(2, x) + log(2, x - 2) = 3", {4}},
        {"log(3, 2x + 1) = 2", {4}},
        // base e, the answer written with ln
        {"e^x = 5", {std::log(5.0)}},
        {"e^(2x) = e^6", {3}},
        {"2e^x = 6", {std::log(3.0)}},
        {"e^(x + 1) = 1", {-1}},
        {"3e^(2x) - 1 = 11", {std::log(4.0) / 2}},
        {"e^x = -2", {}},
        {"x = ln(5)", {std::log(5.0)}},
        {"2x - ln(3) = 0", {std::log(3.0) / 2}},
        // absolute value
        {"abs(x - 1) = 3", {-2, 4}},
        {"abs(x) + 3 = 0", {}},
        {"abs(2x + 1) = x + 5", {-2, 4}},
        {"abs(x + 4) = 0", {-4}},
        {"abs(x^2 - 4) = 5", {-3, 3}},
        {"abs(x^2 + 1) = 1", {0}},
        // rational: 2 makes a denominator zero and is removed
        {"x/(x - 1) = 2", {2}},
        {"(x^2 - 4)/(x - 2) = 0", {-2}},
        {"1/x + 1/(x + 1) = 0", {-0.5}},
        // no solution
        {"x + 1 = x + 2", {}},
    };
    for (const Case& c : cases) {
        MEquation equation(c.equation);
        ASSERT_FALSE(equation.isIllegal()) << c.equation;
        MSolutionSet out;
        ASSERT_TRUE(equation.solve(out, nullptr, true)) << c.equation;
        EXPECT_EQ(out.getKind(), MSolutionSet::Listed) << c.equation;
        expectValues(out, c.values, c.equation);
    }
}

TEST(EquationSolver, TextsOfTypicalAnswers)
{
    struct Case
    {
        const char* equation;
        bool multiplicity;
        const char* text;
    };
    const Case cases[] = {
        {"2x + 6 = 0", false, "{-3}"},
        {"x^2 - 5x + 6 = 0", false, "{2, 3}"},
        {"x^2 - 2x + 1 = 0", true, "{1 mult. 2}"},
        {"x^2 - 2x + 1 = 0", false, "{1}"},
        {"x^3 = 0", true, "{0 mult. 3}"},
        {"(x - 1)^2 (x + 2) = 0", true, "{-2, 1 mult. 2}"},
        {"x + 1 = x + 1", false, "{ All real numbers. }"},
        {"2(x + 3) = 2x + 6", false, "{ All real numbers. }"},
        {"x + 1 = x + 2", false, "NO SOLUTIONS"},
        {"abs(x) + 3 = 0", false, "NO SOLUTIONS"},
        // a zero of an absolute value is one solution, found by both branches
        {"abs(x + 4) = 0", true, "{-4}"},
        {"abs(x^2 - 4) = 0", true, "{-2, 2}"},
        {"abs(x^2 - 2x + 1) = 0", true, "{1 mult. 2}"},
    };
    for (const Case& c : cases) {
        MEquation equation(c.equation);
        MSolutionSet out;
        out.setShowMultiplicity(c.multiplicity);
        ASSERT_TRUE(equation.solve(out, nullptr, false)) << c.equation;
        EXPECT_STREQ(sortedText(out).constData(), c.text) << c.equation;
    }
}

TEST(EquationSolver, CubicFactorsKeepTheirComplexRoots)
{
    // 2x^3 - 16 factors as 2(x - 2)(x^2 + 2x + 4); the quadratic factor's
    // roots are -1 +- i sqrt 3. Callers that want real roots drop the others.
    MSolutionSet out;
    ASSERT_TRUE(MEquation("2x^3 - 16 = 0").solve(out, nullptr, true));
    EXPECT_EQ(out.getCount(), 3);
    EXPECT_TRUE(out.contains(MExpression(2)));
    out.removeNonReal();
    expectValues(out, {2}, "real roots of 2x^3 - 16");
}

// An absolute value makes the equation one over the reals, whatever its
// shape: the bars around an argument that is never negative are dropped by
// simplifying, and what is left (x^2 + 6 = 1) has complex roots only.
TEST(EquationSolver, AbsoluteValueEquationsHaveOnlyRealSolutions)
{
    struct Case
    {
        const char* equation;
        std::vector<double> values;
    };
    const Case cases[] = {
        // |quadratic| = c, the absolute value on either side
        {"abs(x^2 + 6) = 1", {}},
        {"1 = abs(x^2 + 6)", {}},
        {"abs(x^2 + 6) = 10", {-2, 2}},
        {"abs(x^2 + 1) = 1", {0}},
        // scaled, and inside a sum
        {"2 abs(x^2 + 3) = 4", {}},
        {"abs(x^2 + 1) + 4 = 2", {}},
        {"abs(x^2 + 2) + x^2 = 0", {}},
        {"3 abs(x^2 + 1) - 6 = 0", {-1, 1}},
        // |quadratic| = linear
        {"abs(x^2 + 4) = 2x", {}},
        {"abs(x^2 + 3) = 4x", {1, 3}},
        // on both sides
        {"abs(x^2 + 2) = abs(2x^2 + 5)", {}},
        {"abs(x^2 + 2) = abs(2x^2 - 2)", {-2, 0, 2}},
        // inside a product, next to a factor with complex roots
        {"(x^2 + 1) abs(x - 2) = 0", {2}},
        {"abs(x^3 + 8) = 0", {-2}},
        // nested, and an even power of one
        {"abs(abs(x^2 + 1) + 3) = 2", {}},
        {"abs(x)^2 + 4 = 0", {}},
        {"abs(x)^2 = 9", {-3, 3}},
    };
    for (const Case& c : cases) {
        const MEquation equation(c.equation);
        ASSERT_FALSE(equation.isIllegal()) << c.equation;
        for (const bool showMultiplicity : {false, true}) {
            MSolutionSet out;
            out.setShowMultiplicity(showMultiplicity);
            ASSERT_TRUE(equation.solve(out, nullptr, true)) << c.equation;
            EXPECT_EQ(out.getKind(), MSolutionSet::Listed) << c.equation;
            expectValues(out, c.values, c.equation);
            expectSatisfies(equation, out, c.equation);
        }
    }
    // A polynomial without absolute values keeps its complex roots.
    MSolutionSet out;
    ASSERT_TRUE(MEquation("x^2 + 6 = 1").solve(out, nullptr, true));
    EXPECT_EQ(out.getCount(), 2);
}

// An equation quadratic in b^x is solved for u = b^x: the positive roots u
// give x = log_b u, written as the single power's answer is (e^x = 2 gives
// ln 2); a root u <= 0 or a non-real one gives no x.
TEST(EquationSolver, ExponentialEquationsQuadraticInAPower)
{
    const double ln2 = std::log(2.0);
    const double ln3 = std::log(3.0);
    struct Case
    {
        const char* equation;
        std::vector<double> values;
    };
    const Case cases[] = {
        // two roots, base e, the constant on either side
        {"e^(2x) - 3e^x + 2 = 0", {0, ln2}},
        {"e^(2x) + 2 = 3e^x", {0, ln2}},
        {"(e^x)^2 - 3e^x = -2", {0, ln2}},
        {"2e^(2x) - 7e^x + 3 = 0", {-ln2, ln3}},
        // numeric bases, b^(2x), (b^x)^2, 4^x beside 2^x, b^(x + 1)
        {"2^(2x) - 5*2^x + 4 = 0", {0, 2}},
        {"(2^x)^2 - 6*2^x + 8 = 0", {1, 2}},
        {"4^x - 3*2^x + 2 = 0", {0, 1}},
        {"2^(2x + 1) - 5*2^x + 2 = 0", {-1, 1}},
        {"2^(x + 1) + 2^x = 12", {2}},
        {"4^x - 2^(x + 2) + 3 = 0", {0, std::log(3.0) / ln2}},
        {"10^(2x) - 11*10^x + 10 = 0", {0, 1}},
        {"3^(2x) = 3^x + 6", {1}},
        // one root dropped: u < 0
        {"e^(2x) - e^x - 6 = 0", {ln3}},
        {"9^x - 2*3^x - 3 = 0", {1}},
        // no real root: both u < 0, and u not real
        {"e^(2x) + 3e^x + 2 = 0", {}},
        {"e^(2x) + e^x + 1 = 0", {}},
        {"4^x + 2^x = 0", {}},
        // a double root in u
        {"e^(2x) - 2e^x + 1 = 0", {0}},
    };
    for (const Case& c : cases) {
        const MEquation equation(c.equation);
        ASSERT_FALSE(equation.isIllegal()) << c.equation;
        MSolutionSet out;
        ASSERT_TRUE(equation.solve(out, nullptr, true)) << c.equation;
        EXPECT_EQ(out.getKind(), MSolutionSet::Listed) << c.equation;
        expectValues(out, c.values, c.equation);
        expectSatisfies(equation, out, c.equation);
    }
}

// The values come exact, written as a single power's answer is: logarithms
// (ln u prints as log(e, u) in plain text), and whole numbers where the
// logarithm is one.
TEST(EquationSolver, ExponentialQuadraticAnswersAreExact)
{
    struct Case
    {
        const char* equation;
        const char* text;
    };
    const Case cases[] = {
        {"2^(2x) - 5*2^x + 4 = 0", "{0, 2}"},
        {"10^(2x) - 11*10^x + 10 = 0", "{0, 1}"},
        {"e^(2x) - 3e^x + 2 = 0", "{0, log(e, 2)}"},
        {"e^(2x) - e^x - 6 = 0", "{log(e, 3)}"},
        {"4^x - 2^(x + 2) + 3 = 0", "{0, log(2, 3)}"},
        {"e^(2x) + 3e^x + 2 = 0", "NO SOLUTIONS"},
    };
    for (const Case& c : cases) {
        MSolutionSet out;
        ASSERT_TRUE(MEquation(c.equation).solve(out, nullptr, true)) << c.equation;
        EXPECT_STREQ(sortedText(out).constData(), c.text) << c.equation;
    }
    // The same values as e^x = 1/2 and e^x = 3 give.
    MSolutionSet out;
    ASSERT_TRUE(MEquation("2e^(2x) - 7e^x + 3 = 0").solve(out, nullptr, true));
    MSolutionSet singles;
    for (const char* single : {"e^x = 1/2", "e^x = 3"}) {
        MSolutionSet part;
        ASSERT_TRUE(MEquation(single).solve(part, nullptr, true)) << single;
        singles.unite(part);
    }
    EXPECT_STREQ(sortedText(out).constData(), sortedText(singles).constData());
}

TEST(EquationSolver, TrigonometricEquationsRestrictedToAnInterval)
{
    struct Case
    {
        const char* equation;
        bool radians;
        MRange interval;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"2 sin(x) = 1", false, MRange(0, 1, 360, 0), {30, 150}},
        {"cos(x) = 0", false, MRange(0, 1, 360, 1), {90, 270}},
        {"tan(x) + 1 = 0", false, MRange(0, 1, 360, 0), {135, 315}},
        {"sin(x) = 0", false, MRange(0, 1, 360, 1), {0, 180, 360}},
        {"sin(x) = 0", false, MRange(0, 0, 360, 0), {180}},
        {"2 sin(x) + 1 = 0", true, MRange(0, 1, 2 * kPi, 0), {7 * kPi / 6, 11 * kPi / 6}},
        {"sin(2x) = 1/2", false, MRange(0, 1, 360, 0), {15, 75, 195, 255}},
        {"4 sin(x)^2 = 1", false, MRange(0, 1, 360, 0), {30, 150, 210, 330}},
        {"sin(x)^2 + 1 = 0", false, MRange(0, 1, 360, 0), {}},
        {"sin(x) = 2", false, MRange(0, 1, 360, 0), {}},
        {"(sin(x) - 1)(2 cos(x) - 1) = 0", false, MRange(0, 1, 360, 0), {60, 90, 300}},
    };
    for (const Case& c : cases) {
        MEquation equation(c.equation);
        ASSERT_FALSE(equation.isIllegal()) << c.equation;
        if (c.radians) {
            equation.setDisplayCode(MExpression::AngleRadians);
        }
        MSolutionSet out;
        ASSERT_TRUE(equation.solve(out, &c.interval, false)) << c.equation;
        expectValues(out, c.values, c.equation);
    }
}

TEST(EquationSolver, TrigonometricGeneralSolutionsStayWithoutAnInterval)
{
    MEquation equation("2 sin(x) = 1");
    MSolutionSet out;
    ASSERT_TRUE(equation.solve(out, nullptr, false));
    ASSERT_EQ(out.getCount(), 2);
    double v = 0.0;
    for (int i = 0; i < 2; ++i) {
        MExpression s;
        out.getSolution(i, s);
        ASSERT_TRUE(s.evaluate(v, 'n', 1.0)) << s.plainText().constData();
        EXPECT_TRUE(std::fabs(v - 390) < 1e-9 || std::fabs(v - 510) < 1e-9) << v;
    }
}

TEST(EquationSolver, RefusesWhatItCannotSolve)
{
    // Two variables, no variable: false with out untouched.
    for (const char* text : {"x + y = 1", "2 = 3"}) {
        MSolutionSet out;
        out.include(MExpression(7), 1);
        EXPECT_FALSE(MEquation(text).solve(out, nullptr, false)) << text;
        EXPECT_EQ(out.getCount(), 1) << text;
    }
    // Shapes without a solver, and a trigonometric value without an exact angle.
    for (const char* text : {"x^5 + x + 1 = 0", "sin(x) = 0.3", "sin(x^2) = 1/2"}) {
        MSolutionSet out;
        EXPECT_FALSE(MEquation(text).solve(out, nullptr, false)) << text;
    }
}

TEST(EquationSolver, ExcludeUndefinedRemovesZerosOfDenominators)
{
    // x + 1/(x - 2) = 2 + 1/(x - 2) reduces to x = 2, where both sides are
    // undefined.
    MEquation equation("x + 1/(x - 2) = 2 + 1/(x - 2)");
    MSolutionSet kept;
    ASSERT_TRUE(equation.solve(kept, nullptr, false));
    expectValues(kept, {2}, "kept");
    MSolutionSet removed;
    ASSERT_TRUE(equation.solve(removed, nullptr, true));
    expectValues(removed, {}, "removed");
}

TEST(EquationSolver, NestedSubEquationsAreBounded)
{
    // Each radical starts a solve of its own; a few levels are solved, a
    // hostile depth is refused instead of recursing without end.
    MSolutionSet out;
    ASSERT_TRUE(MEquation("root(2, root(2, root(2, x))) = 2").solve(out, nullptr, true));
    expectValues(out, {256}, "three nested roots");
    // Nested absolute values: every level solves two sub-equations; past the
    // nesting bound the solve is refused rather than answered wrongly.
    CString nested = "x";
    for (int i = 0; i < 7; ++i) {
        nested = "abs(" + nested + " - 1)";
    }
    ASSERT_TRUE(MEquation((nested + " = 1").constData()).solve(out, nullptr, true));
    expectValues(out, {-6, -4, -2, 0, 2, 4, 6, 8}, "seven nested absolute values");
    for (int i = 0; i < 5; ++i) {
        nested = "abs(" + nested + " - 1)";
    }
    EXPECT_FALSE(MEquation((nested + " = 1").constData()).solve(out, nullptr, true));
}

TEST(EquationSolver, IsolatePowerOfVariable)
{
    struct Case
    {
        const char* equation;
        int power;
        double value;
    };
    const Case cases[] = {
        {"3x^2 = 12", 2, 4},
        {"x^3/2 = 4", 3, 8},
        {"5 = 10/x", 1, 2},
        {"2x^2 + 1 = x^2 + 10", 2, 9},
    };
    for (const Case& c : cases) {
        MEquation out;
        ASSERT_TRUE(MEquation(c.equation).isolatePowerOfVariable('x', out, 600)) << c.equation;
        EXPECT_TRUE(out.lhs().isEquivalent(MExpression(MTerm('x', c.power)))) << c.equation;
        double v = 0.0;
        ASSERT_TRUE(out.rhs().evaluate(v)) << c.equation;
        EXPECT_NEAR(v, c.value, 1e-12) << c.equation;
    }
    MEquation out;
    EXPECT_FALSE(MEquation("y = 3").isolatePowerOfVariable('x', out, 600));
    EXPECT_FALSE(MEquation("x^2 + x = 3").isolatePowerOfVariable('x', out, 600));
}

// ---- Extraneous roots ------------------------------------------------------------------

TEST(ExtraneousSolutions, ToleranceGrowsWithTheSizeOfTheEquation)
{
    // sqrt(2) x = 2000000 at x = 1414213.562...: the sides differ by rounding
    // far above 1e-11, yet x is the root.
    MEquation equation(ex("root(2, 2) x"), MExpression(2000000));
    MSolutionSet candidates;
    candidates.include(MExpression(std::sqrt(2.0) * 1e6), 1);
    candidates.include(MExpression(1414213.6), 1);
    MSolutionSet rejected;
    ASSERT_TRUE(equation.findExtraneousSolutions(candidates, rejected));
    ASSERT_EQ(rejected.getCount(), 1);
    EXPECT_TRUE(rejected.contains(MExpression(1414213.6)));

    // Small equations still reject a wrong candidate that is close.
    MEquation small(ex("root(2, x)"), MExpression(3));
    MSolutionSet near;
    near.include(MExpression(9.000001), 1);
    near.include(MExpression(9), 1);
    ASSERT_TRUE(small.findExtraneousSolutions(near, rejected));
    ASSERT_EQ(rejected.getCount(), 1);
    EXPECT_TRUE(rejected.contains(MExpression(9.000001)));
}

TEST(ExtraneousSolutions, RefusesSetsOfOtherKindsAndSeveralVariables)
{
    MSolutionSet all;
    all.setKind(MSolutionSet::AllReals);
    MSolutionSet rejected;
    rejected.include(MExpression(1), 1);
    EXPECT_FALSE(MEquation("x = 1").findExtraneousSolutions(all, rejected));
    EXPECT_EQ(rejected.getCount(), 0);
    MSolutionSet listed;
    listed.include(MExpression(1), 1);
    EXPECT_FALSE(MEquation("x = y").findExtraneousSolutions(listed, rejected));
}

// ---- Per-shape solvers -----------------------------------------------------------------

TEST(ShapeSolvers, LinearReportsTheSignOfItsLeadingCoefficient)
{
    MSolutionSet out;
    EXPECT_EQ(ex("2x + 6").solveLinear(out), 1);
    expectValues(out, {-3}, "2x + 6");
    out.clear();
    EXPECT_EQ(ex("-2x + 6").solveLinear(out), 2);
    expectValues(out, {3}, "-2x + 6");
    out.clear();
    EXPECT_EQ(ex("x^2 + 1").solveLinear(out), 0);
    EXPECT_EQ(out.getCount(), 0);
    // pi is a constant: pi x - 1 = 0 gives 1/pi.
    EXPECT_EQ(ex("pi*x - 1").solveLinear(out), 1);
    expectValues(out, {1 / kPi}, "pi x - 1");
}

TEST(ShapeSolvers, QuadraticMergesADoubleRoot)
{
    MSolutionSet out;
    out.setShowMultiplicity(true);
    ASSERT_TRUE(ex("x^2 - 2x + 1").solveQuadratic(out));
    ASSERT_EQ(out.getCount(), 1);
    int multiplicity = 0;
    ASSERT_TRUE(out.getMultiplicity(MExpression(1), multiplicity));
    EXPECT_EQ(multiplicity, 2);
    EXPECT_FALSE(ex("x^3 + 1").solveQuadratic(out));
}

TEST(ShapeSolvers, IsolateMovesEverythingElseToTheOtherSide)
{
    struct Case
    {
        const char* expression;
        const char* target;
        double rhs;
        double expected;
    };
    const Case cases[] = {
        {"root(2, x + 3) - 5", "root(2, x + 3)", 0, 5},
        {"2 root(2, x + 3) + 4", "root(2, x + 3)", 10, 3},
        {"3/(x + 1)", "x + 1", 6, 0.5},
        {"(x + 1)/3", "x + 1", 6, 18},
        {"4 - 2^x", "2^x", 0, 4},
    };
    for (const Case& c : cases) {
        MExpression rhs(c.rhs);
        ASSERT_TRUE(ex(c.expression).isolate(ex(c.target), rhs)) << c.expression;
        double v = 0.0;
        ASSERT_TRUE(rhs.evaluate(v)) << c.expression;
        EXPECT_NEAR(v, c.expected, 1e-12) << c.expression;
    }
    MExpression rhs(0);
    EXPECT_FALSE(ex("x + 1").isolate(ex("sin(x)"), rhs));
}

TEST(ShapeSolvers, TrigonometricSolverCases)
{
    // sin^2 x = 1/4 unites sin x = 1/2 and sin x = -1/2.
    MSolutionSet out;
    ASSERT_TRUE(ex("sin(x)^2 - 1/4").solveTrigEquation(out, true));
    EXPECT_EQ(out.getCount(), 4);
    // sin^2 x = -1: true, no solution.
    out.include(MExpression(5), 1);
    ASSERT_TRUE(ex("sin(x)^2 + 1").solveTrigEquation(out, true));
    EXPECT_EQ(out.getCount(), 0);
    // Not an exact value; an argument that is not linear; a fourth power.
    EXPECT_FALSE(ex("sin(x) - 0.3").solveTrigEquation(out, true));
    EXPECT_FALSE(ex("sin(x^2) - 1/2").solveTrigEquation(out, true));
    EXPECT_FALSE(ex("sin(x)^4 - 1").solveTrigEquation(out, true));
    // sin(2x) = 1/2 gives values of x: 15 + 180n and 75 + 180n.
    ASSERT_TRUE(ex("sin(2x) - 1/2").solveTrigEquation(out, true));
    ASSERT_EQ(out.getCount(), 2);
    EXPECT_TRUE(out.contains(ex("15 + 180n")));
    EXPECT_TRUE(out.contains(ex("75 + 180n")));
    // The parameter letter avoids the equation's own variable.
    ASSERT_TRUE(ex("cos(n) - 1").solveTrigEquation(out, true));
    ASSERT_EQ(out.getCount(), 1);
    EXPECT_TRUE(out.contains(ex("360m")));
}

TEST(ShapeSolvers, TwoTermAndAbsoluteValue)
{
    MSolutionSet out;
    ASSERT_TRUE(ex("2x^3 - 16").solveTwoTermEquation(out));
    expectValues(out, {2}, "2x^3 - 16");
    out.clear();
    ASSERT_TRUE(ex("x^4 - 81").solveTwoTermEquation(out));
    expectValues(out, {-3, 3}, "x^4 - 81");
    out.clear();
    EXPECT_FALSE(ex("x^2 + 4x").solveTwoTermEquation(out));
    ASSERT_TRUE(ex("x^4 + 16").solveTwoTermEquation(out));
    EXPECT_EQ(out.getCount(), 0);

    out.clear();
    ASSERT_TRUE(ex("abs(x - 1) - 3").solveAbsoluteValueEquation(out));
    expectValues(out, {-2, 4}, "|x - 1| - 3");
    // The sign condition is the caller's: both branches' candidates stay.
    out.clear();
    ASSERT_TRUE(ex("abs(x) + 3").solveAbsoluteValueEquation(out));
    expectValues(out, {-3, 3}, "|x| + 3");
    EXPECT_FALSE(ex("x + 3").solveAbsoluteValueEquation(out));
}

TEST(ShapeSolvers, ExponentialSubstitutionFitsOnlyItsShape)
{
    MSolutionSet out;
    ASSERT_TRUE(ex("4^x - 3*2^x + 2").solveExponentialEquation(out));
    expectValues(out, {0, 1}, "4^x - 3 2^x + 2");
    // Rates that are not one rate and twice it, the variable outside an
    // exponent, a cube of b^x, and powers of opposite rates: refused.
    for (const char* text : {"2^x + 3^x - 5", "x 2^x + 2^x - 1", "8^x - 2^x", "2^x + 2^(-x) - 3"}) {
        EXPECT_FALSE(ex(text).solveExponentialEquation(out)) << text;
    }
}

TEST(ShapeSolvers, MergeLogarithms)
{
    MExpression sum = ex("log(2, x) + log(2, x - 2)");
    ASSERT_TRUE(sum.mergeLogarithms());
    ASSERT_EQ(sum.nodeType(), MExpression::Logarithm);
    double v = 0.0;
    ASSERT_TRUE(sum.evaluate(v, 'x', 4.0));
    EXPECT_NEAR(v, 3.0, 1e-12);
    MExpression product = ex("3 log(2, x)");
    ASSERT_TRUE(product.mergeLogarithms());
    ASSERT_TRUE(product.evaluate(v, 'x', 2.0));
    EXPECT_NEAR(v, 3.0, 1e-12);
    MExpression plain = ex("x + 1");
    EXPECT_FALSE(plain.mergeLogarithms());
}

// ---- Zeros, undefined points, asymptotes ---------------------------------------------------

TEST(ZerosAndUndefinedPoints, Table)
{
    struct Case
    {
        const char* expression;
        std::vector<double> undefined;
    };
    const Case cases[] = {
        {"1/(x - 2) + 3/x", {0, 2}}, {"(x + 1)/(x^2 - 4)", {-2, 2}}, {"x^2 + 3x", {}}, {"x/5", {}},
        {"(x + 1)^2", {}},
    };
    for (const Case& c : cases) {
        MSolutionSet out;
        MExpression(c.expression).undefinedPoints(out, nullptr);
        expectValues(out, c.undefined, c.expression);
    }
    MSolutionSet powerPoints;
    MExpression(MExpression::Power, new MExpression("x"), new MExpression("x"))
        .undefinedPoints(powerPoints, nullptr);
    expectValues(powerPoints, {0}, "x^x");

    // Both sides of a relation, united.
    expectValues(MEquation("1/x = 2/(x - 3)").undefinedPoints(), {0, 3}, "1/x = 2/(x - 3)");

    MSolutionSet zeros;
    ASSERT_TRUE(ex("x^2 - 4").solveEqualsZero(zeros, nullptr));
    expectValues(zeros, {-2, 2}, "x^2 - 4");
    ASSERT_TRUE(MExpression("(x^2 - 4)/(x - 2)").solveEqualsZero(zeros, nullptr));
    expectValues(zeros, {-2}, "(x^2 - 4)/(x - 2)");
}

TEST(ZerosAndUndefinedPoints, AsymptotesAndHoles)
{
    MSolutionSet holes;
    MSolutionSet asymptotes;
    ASSERT_TRUE(MExpression("x/(x - 1)").findAsymptotesAndHoles(holes, asymptotes, nullptr));
    expectValues(asymptotes, {1}, "asymptotes of x/(x - 1)");
    expectValues(holes, {}, "holes of x/(x - 1)");

    ASSERT_TRUE(
        MExpression("(x^2 - 4)/(x - 2)").findAsymptotesAndHoles(holes, asymptotes, nullptr));
    expectValues(asymptotes, {}, "asymptotes of (x^2 - 4)/(x - 2)");
    expectValues(holes, {2}, "holes of (x^2 - 4)/(x - 2)");

    ASSERT_TRUE(MExpression("x^2 + 1").findAsymptotesAndHoles(holes, asymptotes, nullptr));
    EXPECT_EQ(asymptotes.getCount(), 0);
    EXPECT_STREQ(asymptotes.emptyText().constData(), "None");
    EXPECT_STREQ(holes.emptyText().constData(), "None");

    // A constant leaves both sets as they were.
    MSolutionSet untouched;
    untouched.include(MExpression(9), 1);
    ASSERT_TRUE(MExpression("3/4").findAsymptotesAndHoles(untouched, asymptotes, nullptr));
    EXPECT_EQ(untouched.getCount(), 1);
}

// ---- Numeric roots -------------------------------------------------------------------------

TEST(NumericRoots, FindsRootsOnAGridAndMergesRepeats)
{
    MSolutionSet out;
    // Several grid points near each root converge to it; rounded to 1/10000
    // they merge into one value each.
    ASSERT_TRUE(ex("x^3 - 2x").numericRoots(out, -3, 3, 0.0001, 0.05, 0.2));
    expectValues(out, {-1.4142, 0, 1.4142}, "x^3 - 2x");
    ASSERT_TRUE(ex("x^3 - 2x").numericRoots(out, -3, 3, 0, 0.05, 0.2));
    expectValues(out, {-std::sqrt(2.0), 0, std::sqrt(2.0)}, "x^3 - 2x unrounded");
}

// Trigonometric functions in degrees: Newton's steps use the slope in
// degrees, so roots between the grid points are found as in radians.
TEST(NumericRoots, FunctionsInDegreesAndRadians)
{
    const double toDegrees = 180 / kPi;
    const struct
    {
        const char* text;
        int unit;
        double from, to, step, nearZero;
        std::vector<double> roots;
    } cases[] = {
        {"2sin(x) - 0.7",
         MExpression::AngleDegrees,
         0,
         360,
         7,
         0.3,
         {std::asin(0.35) * toDegrees, 180 - std::asin(0.35) * toDegrees}},
        {"2sin(x) - 0.7",
         MExpression::AngleRadians,
         0,
         3.2,
         0.12,
         0.3,
         {std::asin(0.35), kPi - std::asin(0.35)}},
        {"sin(x) + x/360 - 0.5",
         MExpression::AngleDegrees,
         0,
         360,
         1,
         0.1,
         {25.4275, 180, 334.5725}},
        {"cos(3x) - 0.2",
         MExpression::AngleDegrees,
         0,
         100,
         3,
         0.3,
         {std::acos(0.2) * toDegrees / 3, (360 - std::acos(0.2) * toDegrees) / 3}},
        {"arcsin(x/2) - 25",
         MExpression::AngleDegrees,
         -2,
         2,
         0.1,
         5,
         {2 * std::sin(25 / toDegrees)}},
    };
    for (const auto& c : cases) {
        MExpression f = ex(c.text);
        f.setDisplayCodeEverywhere(c.unit);
        MSolutionSet out;
        ASSERT_TRUE(f.numericRoots(out, c.from, c.to, 0.0001, c.step, c.nearZero)) << c.text;
        const std::vector<double> got = valuesOf(out);
        ASSERT_EQ(got.size(), c.roots.size()) << c.text << ": " << out.plainText().constData();
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i], c.roots[i], 1e-4) << c.text;
        }
    }
}

TEST(NumericRoots, StepsThatNeverEndAreRefused)
{
    MSolutionSet out;
    out.include(MExpression(1), 1);
    const MExpression f = ex("x - 1");
    EXPECT_FALSE(f.numericRoots(out, 0, 2, 0, 0.0, 1));
    EXPECT_FALSE(f.numericRoots(out, 0, 2, 0, -0.1, 1));
    EXPECT_FALSE(f.numericRoots(out, 0, 2, 0, std::nan(""), 1));
    EXPECT_FALSE(f.numericRoots(out, 0, 1e12, 0, 1e-3, 1));
    EXPECT_FALSE(f.numericRoots(out, 0, INFINITY, 0, 1, 1));
    EXPECT_EQ(out.getCount(), 1); // untouched
}

TEST(NumericRoots, NewtonIteration)
{
    const MExpression f = ex("x^2 - 2");
    const MExpression d = ex("2x");
    double x = 1.0;
    ASSERT_TRUE(newtonRoot(f, d, x, 1e-12, 0));
    EXPECT_NEAR(x, std::sqrt(2.0), 1e-12);
    // A derivative of 0 at the start fails at once, x unchanged.
    x = 0.0;
    EXPECT_FALSE(newtonRoot(f, d, x, 1e-12, 0));
    EXPECT_EQ(x, 0.0);
    // A fixed count of steps.
    x = 1.0;
    ASSERT_TRUE(newtonRoot(f, d, x, 0, 1));
    EXPECT_NEAR(x, 1.5, 1e-15);
    // Several variables cannot be evaluated.
    x = 1.0;
    EXPECT_FALSE(newtonRoot(ex("x + y"), ex("1"), x, 1e-8, 0));
}

} // namespace solver_test
