// Short typed texts that once asked the math core for seconds, gigabytes or
// forever: each row names its outcome (the right result, a refusal the
// caller sees, or the tree left unsimplified) and holds under the
// sanitizers in milliseconds, because the work is bounded by steps counted
// (MWorkBudget), not by time. Rows with a right result run with the default
// budget and need a small part of it; rows that show a refusal run with
// kRefusalSteps, so that they reach it quickly (bench_hostile runs the same
// shapes, scaled up, with the default budget).

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/expression/MWorkBudget.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace hostile_work_test {

namespace {

constexpr qint64 kRefusalSteps = 20000;

std::string repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

std::string nest(const std::string& open, const std::string& inner, int n)
{
    return repeat(open, n) + inner + repeat(")", n);
}

std::string linearProduct(int n)
{
    std::string s;
    for (int i = 1; i <= n; ++i) {
        s += "(x+" + std::to_string(i) + ")";
    }
    return s;
}

std::string reciprocalSum(int n)
{
    std::string s;
    for (int i = 1; i <= n; ++i) {
        s += (i > 1 ? "+1/(x+" : "1/(x+") + std::to_string(i) + ")";
    }
    return s;
}

std::string nestedSquares(int n)
{
    std::string s = "x";
    for (int i = 0; i < n; ++i) {
        s = "(" + s + "+1)^2";
    }
    return s;
}

// The two trees have the same value at a few points in the open interval
// (0.2, 1.9), where every shape below is defined.
void expectSameValues(const MExpression& got, const MExpression& want, const std::string& row)
{
    if (want.variableCount(true, true) > 1) {
        return;
    }
    int compared = 0;
    for (const double x : {0.35, 0.8, 1.45}) {
        double a = 0.0;
        double b = 0.0;
        if (!want.evaluate(b, 'x', x) || !std::isfinite(b)) {
            continue;
        }
        ASSERT_TRUE(got.evaluate(a, 'x', x)) << row << ": " << got.plainText().constData();
        EXPECT_NEAR(a, b, 1e-6 * std::max(1.0, std::fabs(b))) << row << " at " << x;
        ++compared;
    }
    EXPECT_GT(compared, 0) << row;
}

// The derivative has the slope of the function at a few points, where the
// function has a value (a tower of 100 exponentials has none in doubles, 60
// nested logarithms none at all).
void expectSlope(const MExpression& derivative, const MExpression& function, const std::string& row)
{
    for (const double x : {0.6, 1.3}) {
        const double h = 1e-5;
        double left = 0.0;
        double right = 0.0;
        double slope = 0.0;
        if (!function.evaluate(left, 'x', x - h) || !function.evaluate(right, 'x', x + h) ||
            !std::isfinite(left) || !std::isfinite(right)) {
            continue;
        }
        ASSERT_TRUE(derivative.evaluate(slope, 'x', x)) << row;
        const double want = (right - left) / (2 * h);
        EXPECT_NEAR(slope, want, 1e-4 * std::max(1.0, std::fabs(want))) << row << " at " << x;
    }
}

enum class Outcome
{
    Right,        // done, and the row's check holds
    Unsimplified, // simplify ran out of its budget: the tree as it came
    Refused,      // differentiate or solve ran out or has no answer: input untouched
};

enum class Operation
{
    Simplify600,
    Simplify604,
    Differentiate,
    DifferentiateSimplified,
    Solve,
};

struct Row
{
    const char* name;
    std::string text;
    Operation operation;
    Outcome outcome;
    // For Right: more than the value (which is always checked).
    std::function<void(const MExpression& result, const MSolutionSet& solutions)> check;
};

void runRow(const Row& row)
{
    SCOPED_TRACE(row.name);
    const MWorkBudget::DefaultSteps testBudget(
        row.outcome == Outcome::Right ? MWorkBudget::kDefaultSteps : kRefusalSteps);
    MExpression original(row.text.c_str());
    ASSERT_TRUE(original.isWellFormed());
    original.setDisplayCodeEverywhere(MExpression::AngleRadians);
    MExpression e(original);
    MSolutionSet solutions;
    switch (row.operation) {
    case Operation::Simplify600:
    case Operation::Simplify604: {
        const int status = e.simplify(row.operation == Operation::Simplify600 ? 600 : 604);
        if (row.outcome == Outcome::Unsimplified) {
            EXPECT_EQ(status, kWorkBudgetExhausted);
            EXPECT_TRUE(e.isIdentical(original)) << e.plainText().constData();
            return;
        }
        ASSERT_EQ(status, 0);
        ASSERT_TRUE(e.isWellFormed());
        expectSameValues(e, original, row.name);
        break;
    }
    case Operation::Differentiate:
    case Operation::DifferentiateSimplified: {
        const bool done = e.differentiate('x', 0);
        if (row.outcome == Outcome::Refused) {
            EXPECT_FALSE(done);
            EXPECT_TRUE(e.isIdentical(original));
            return;
        }
        ASSERT_TRUE(done);
        ASSERT_TRUE(e.isWellFormed());
        if (row.operation == Operation::DifferentiateSimplified) {
            const MExpression derivative(e);
            const int status = e.simplify(600);
            if (row.outcome == Outcome::Unsimplified) {
                EXPECT_EQ(status, kWorkBudgetExhausted);
                EXPECT_TRUE(e.isIdentical(derivative));
            } else {
                ASSERT_EQ(status, 0);
            }
        }
        expectSlope(e, original, row.name);
        break;
    }
    case Operation::Solve: {
        solutions.include(MExpression(99), 1);
        const MSolutionSet before(solutions);
        const bool solved = MEquation(original, MExpression(0)).solve(solutions, nullptr, true);
        if (row.outcome == Outcome::Refused) {
            EXPECT_FALSE(solved);
            EXPECT_EQ(solutions.plainText(), before.plainText());
            return;
        }
        ASSERT_TRUE(solved);
        break;
    }
    }
    if (row.check) {
        row.check(e, solutions);
    }
}

const Row kRows[] = {
    // Products of sums are bounded before anything is multiplied: one that
    // cannot be multiplied out exactly stays a product.
    {"20 linear factors", linearProduct(20), Operation::Simplify600, Outcome::Right,
     [](const MExpression& e, const MSolutionSet&) {
         EXPECT_EQ(e.nodeType(), MExpression::Product);
         EXPECT_EQ(e.childCount(), 20);
     }},
    {"22 linear factors", linearProduct(22), Operation::Simplify604, Outcome::Right,
     [](const MExpression& e, const MSolutionSet&) {
         EXPECT_EQ(e.nodeType(), MExpression::Product);
     }},
    {"12 linear factors multiply out", linearProduct(12), Operation::Simplify600, Outcome::Right,
     [](const MExpression& e, const MSolutionSet&) {
         EXPECT_EQ(e.nodeType(), MExpression::Sum);
         EXPECT_EQ(e.childCount(), 13);
     }},
    {"20 linear factors solved", linearProduct(20), Operation::Solve, Outcome::Right,
     [](const MExpression&, const MSolutionSet& s) {
         ASSERT_EQ(s.getCount(), 20);
         for (int i = 0; i < 20; ++i) {
             MExpression value;
             s.getSolution(i, value);
             double v = 0.0;
             ASSERT_TRUE(value.evaluate(v));
             EXPECT_EQ(v, -1.0 - i);
         }
     }},
    {"22 linear factors differentiated", linearProduct(22), Operation::Differentiate,
     Outcome::Right, nullptr},
    {"20 reciprocals, small budget", reciprocalSum(20), Operation::Simplify600,
     Outcome::Unsimplified, nullptr},
    {"8 reciprocals", reciprocalSum(8), Operation::Simplify600, Outcome::Right, nullptr},
    {"20 reciprocals solved", reciprocalSum(20), Operation::Solve, Outcome::Refused, nullptr},
    {"20 reciprocals differentiated", reciprocalSum(20), Operation::Differentiate, Outcome::Right,
     nullptr},
    // Towers: the rules' choices of form are decided cheaply.
    {"x^x^x^x^x differentiated", "x^x^x^x^x", Operation::Differentiate, Outcome::Right, nullptr},
    {"x^x^x^x differentiated and simplified", "x^x^x^x", Operation::DifferentiateSimplified,
     Outcome::Unsimplified, nullptr},
    // Nested roots simplify each radicand once.
    {"20 nested square roots", nest("sqrt(x+", "x", 20), Operation::Simplify600, Outcome::Right,
     nullptr},
    {"20 nested square roots, shortest form", nest("sqrt(x+", "x", 20), Operation::Simplify604,
     Outcome::Right, nullptr},
    // Nested squares: the base-e test no longer multiplies the power out.
    {"8 nested squares differentiated", nestedSquares(8), Operation::Differentiate, Outcome::Right,
     nullptr},
    {"9 nested squares differentiated", nestedSquares(9), Operation::Differentiate, Outcome::Right,
     nullptr},
    {"9 nested squares", nestedSquares(9), Operation::Simplify600, Outcome::Right, nullptr},
    // Powers of sums stay on the multinomial path as far as the
    // coefficients fit.
    {"(x+1)^13", "(x+1)^13", Operation::Simplify600, Outcome::Right,
     [](const MExpression& e, const MSolutionSet&) {
         ASSERT_EQ(e.nodeType(), MExpression::Sum);
         EXPECT_EQ(e.childCount(), 14);
         // binomial(13, 6), the middle coefficients.
         EXPECT_NE(std::string(e.plainText().constData()).find("1716"), std::string::npos);
     }},
    {"(x+y+1)^20", "(x+y+1)^20", Operation::Simplify600, Outcome::Right,
     [](const MExpression& e, const MSolutionSet&) {
         ASSERT_EQ(e.nodeType(), MExpression::Sum);
         EXPECT_EQ(e.childCount(), 231);
     }},
    {"(x+1)^40 past the exact numbers", "(x+1)^40", Operation::Simplify600, Outcome::Right,
     [](const MExpression& e, const MSolutionSet&) {
         EXPECT_EQ(e.nodeType(), MExpression::Power);
     }},
    {"(2x+3)^20 past the exact numbers", "(2x+3)^20", Operation::Simplify600, Outcome::Right,
     [](const MExpression& e, const MSolutionSet&) {
         EXPECT_EQ(e.nodeType(), MExpression::Power);
     }},
    // Long nests and chains.
    {"100 quotients differentiated", repeat("x/", 99) + "x", Operation::Differentiate,
     Outcome::Right, nullptr},
    {"e^( nested 100 deep differentiated", nest("e^(", "x", 100), Operation::Differentiate,
     Outcome::Right, nullptr},
    {"e^( nested 100 deep solved", nest("e^(", "x", 100), Operation::Solve, Outcome::Refused,
     nullptr},
    {"120 nested sines differentiated", nest("sin(", "x", 120), Operation::Differentiate,
     Outcome::Right, nullptr},
    {"60 nested logarithms differentiated", nest("ln(", "x", 60), Operation::Differentiate,
     Outcome::Right, nullptr},
    {"60 nested logarithms, derivative simplified", nest("ln(", "x", 60),
     Operation::DifferentiateSimplified, Outcome::Unsimplified, nullptr},
};

} // namespace

TEST(HostileWork, EachShapeEndsAsItsRowSays)
{
    for (const Row& row : kRows) {
        runRow(row);
    }
}

TEST(HostileWork, NodesOfUnknownTypeAreRefusedAtOnce)
{
    // A damaged record read back a parabola whose coefficients were an
    // undefined number and nodes of no known type: each of its values ran
    // the quotient and sum passes into each other until the budget ended.
    const MExpression undefined(MNumber::undefinedNumber());
    for (const int type : {0, 77, -53687091}) {
        const MExpression unknown(type, nullptr);
        const MExpression vertex =
            -unknown / undefined + (unknown * unknown) / ((MExpression(4) * undefined) * unknown);
        MExpression alone(vertex);
        EXPECT_EQ(alone.simplify(600), kWorkBudgetExhausted) << type;
        EXPECT_TRUE(alone.isIdentical(vertex)) << type;
        // Inside a larger request (a solve, a derivative) the refusal is the
        // request's, and it is a refusal outright (the count jumps past every
        // limit), not the budget spent step by step.
        const MWorkBudget request;
        MExpression inner(vertex);
        inner.simplify(601);
        EXPECT_TRUE(request.exhausted()) << type;
        EXPECT_GT(request.spent(), 2 * MWorkBudget::kDefaultSteps) << type;
    }
    MExpression known = MExpression("x") + MExpression("x");
    EXPECT_EQ(known.simplify(600), 0);
    EXPECT_EQ(known.plainText(), "2x");
}

TEST(HostileWork, ATreeReadInPlaceCountsWhatItsCopyWould)
{
    // Passes that read a tree where they once copied it count the copy's
    // steps, so that a request runs out where it always did.
    for (const char* text : {"3", "x", "sin(x)^2 + cos(x)^2", "(2x + 1)/(x^2 - 1)",
                             "sqrt(x + 1)^3 sin(2x)"}) {
        const MExpression tree(text);
        ASSERT_TRUE(tree.isLegal()) << text;
        const MWorkBudget request;
        const MExpression copy(tree);
        const qint64 copied = request.spent();
        ASSERT_TRUE(tree.countCopySteps()) << text;
        EXPECT_EQ(request.spent(), 2 * copied) << text;
    }
    // A subscripted variable copies a tree of its own: nothing is counted,
    // and the caller copies after all.
    const MExpression subscripted = MExpression('a', MExpression(1), 1) + MExpression("x");
    const MWorkBudget request;
    EXPECT_FALSE(subscripted.countCopySteps());
    EXPECT_EQ(request.spent(), 0);
}

TEST(HostileWork, NestedCallsAreReadOnce)
{
    // Each level used to read its argument again for every form of the call
    // (integral with 4, 3, 2 and 1 arguments, vector with 3 and 2).
    const MExpression integral(nest("integral(", "x", 11).c_str());
    EXPECT_EQ(integral.nodeType(), MExpression::IntegralNode);
    for (const int depth : {20, 40}) {
        const MExpression vector(nest("vector(", "x", depth).c_str());
        const MExpression shallow(nest("vector(", "x", 2).c_str());
        EXPECT_EQ(vector.isWellFormed(), shallow.isWellFormed()) << depth;
        EXPECT_EQ(vector.nodeType(), shallow.nodeType()) << depth;
    }
    std::string phrase = "x";
    for (int i = 0; i < 12; ++i) {
        phrase = "lim(as [x] approaches [0] of [" + phrase + "])";
    }
    EXPECT_EQ(MExpression(phrase.c_str()).nodeType(), MExpression::Limit);
}

TEST(HostileWork, TypedMathWithManySignsIsReadOnce)
{
    // Every '=' used to be tried as the sign, each costing a parse of both
    // sides; 16 KB of "x=x=..." never ended.
    MMathObject many;
    many.setFromText(CString(("[" + repeat("x=", 8190) + "x]").c_str()));
    EXPECT_EQ(many.equation(), nullptr);
    EXPECT_EQ(many.expression(), nullptr);

    struct
    {
        const char* typed;
        bool equation;
    } const rows[] = {
        {"x+1=2x", true},        {"x_[a=b]=3", true}, {"x_\"a=b\"=3", true},
        {"[1,2]=[3,4]", false},  {"x=1=2", false},    {"(x=1)", false},
        {"sin(x)=cos(x)", true}, {"=x", false},       {"x=", true},
    };
    for (const auto& row : rows) {
        MMathObject o;
        o.setFromText(row.typed);
        EXPECT_EQ(o.equation() != nullptr, row.equation) << row.typed;
    }
}

TEST(HostileWork, TenThousandTermsAreCollectedByTheirVariables)
{
    // Terms k x^(k mod 100): like terms were compared pair by pair.
    MExpression sum(MExpression::Sum, nullptr);
    for (int k = 1; k <= 10000; ++k) {
        sum.childArray().append(
            new MExpression(MTerm(MNumber(qint32(k)), MVariableFactor('x', k % 100))));
    }
    sum.markUnsimplified();
    ASSERT_EQ(sum.simplify(600), 0);
    ASSERT_EQ(sum.nodeType(), MExpression::Sum);
    EXPECT_EQ(sum.childCount(), 100);
    // The coefficient of x^j is j + (j + 100) + ... : 100 terms, j = 0 from 100.
    for (int i = 0; i < sum.childCount(); ++i) {
        const MTerm& term = sum.child(i)->term();
        const int j = term.degree(false);
        const qint64 want = 100 * qint64(j == 0 ? 100 : j) + 100LL * 99 / 2 * 100;
        EXPECT_EQ(term.coefficient().intValue(), want) << j;
    }
}

TEST(HostileWork, LongMarkupIsBoundedAndWrapsInLinearTime)
{
    // 200 KB of plain text used to wrap in quadratic time; past the markup
    // limit no tag is read and the text stays as typed.
    const std::string text = repeat("word [x] ", 200 * 1024 / 9);
    MMathList refused;
    EXPECT_FALSE(refused.parseMarkup(CString(text.c_str())));
    ASSERT_EQ(refused.getCount(), 1);
    EXPECT_EQ(std::string(refused.getAt(0)->text()->constData()), text);

    const std::string limit = repeat("word ", MMathList::kMaxMarkupLength / 5);
    MMathList wrapped;
    EXPECT_TRUE(wrapped.setMarkup(CString(limit.c_str()), 8000, nullptr));
    EXPECT_GT(wrapped.lineCount(), 50);
}

} // namespace hostile_work_test
