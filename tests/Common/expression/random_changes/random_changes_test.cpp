/*
 * Exercises the random rewrites of MExpression: moving terms to the other side, shuffling addends,
 * negating terms and moving numbers by fixed or percentage steps. Before each call the tests seed
 * runtimeSrand or randomtesting::seedEngines, so every seed gives a fixed draw. The helpers
 * flatten nested sums into addends, visit every node, check that no term coefficient is undefined,
 * and compare values at five positive points of x. The tests check where terms land and how signs
 * change, the ranges and step sizes numbers take, and which parts stay fixed: exponents, root
 * indices and, on request, log bases. The last tests run every rewrite over a mixed corpus and
 * over a matrix inside a sum, and require a legal result each time.
 */
#include "Common/composite/MMatrix.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace random_changes_test {

namespace {

// The addends of nested sums, left to right (the sides that addFolding builds
// nest to the left).
void collectAddends(const MExpression& e, std::vector<const MExpression*>& out)
{
    // Only Sum nodes are searched; any other node, even a product that holds a sum, counts as one
    // addend.
    if (e.nodeType() == MExpression::Sum) {
        for (int i = 0; i < e.childCount(); ++i) {
            collectAddends(*e.child(i), out);
        }
    } else {
        // The pointers point into e, so they stay valid only while e lives and is not changed.
        out.push_back(&e);
    }
}

// Every node of the tree, pre-order.
void forEachNode(const MExpression& e, const std::function<void(const MExpression&)>& visit)
{
    // Pre-order: the parent is visited before its children.
    visit(e);
    for (int i = 0; i < e.childCount(); ++i) {
        forEachNode(*e.child(i), visit);
    }
}

bool allCoefficientsDefined(const MExpression& e)
{
    bool defined = true;
    forEachNode(e, [&](const MExpression& node) {
        // Only TermNode coefficients are checked; other node types are not examined by this
        // helper.
        if (node.nodeType() == MExpression::TermNode && node.term().coefficient().isUndefined()) {
            defined = false;
        }
    });
    return defined;
}

// The value of a term node without variables.
double constantValue(const MExpression& e)
{
    double v = 0.0;
    // EXPECT, not ASSERT, so a failed evaluation is reported and 0.0 is still returned to the
    // caller.
    EXPECT_TRUE(e.evaluate(v)) << e.plainText().constData();
    return v;
}

// All the points are positive, so logarithms and square roots of x have values there.
const double kSamplePoints[] = {0.5, 1.7, 2.3, 3.1, 4.75};

// The values of a and b agree at every sample point where a has a value; at
// least one such point exists.
void expectSameValues(const MExpression& a, const MExpression& b, const char* context)
{
    int compared = 0;
    for (double x : kSamplePoints) {
        double va = 0.0;
        double vb = 0.0;
        // A point where a has no value is skipped; b only needs a value where a has one.
        if (!a.evaluate(va, 'x', x)) {
            continue;
        }
        // An ASSERT failing here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(b.evaluate(vb, 'x', x)) << context << " at " << x;
        // Relative tolerance with a floor of 1: for va = 0.2 it is 1e-9, for va = 500 it is 5e-7.
        EXPECT_NEAR(va, vb, 1e-9 * std::max(1.0, std::abs(va))) << context << " at " << x;
        ++compared;
    }
    // If a evaluates at no point, nothing was compared, and this counts as a failure.
    EXPECT_GT(compared, 0) << context;
}

} // namespace

// ---- moveTermsRandomly ------------------------------------------------------

TEST(MoveTermsRandomly, EveryTermEndsOnExactlyOneSideAndTheEquationStillHolds)
{
    const char* sides[][2] = {
        {"x^2 + 3x - 4", "0"},
        {"2x - 5 + x^3 - 7x^2", "0"},
        {"sin(x) - 2x/3 + sqrt(x) - 1", "0"},
        {"-x - 2 - 3x^2", "x - 1"},
        {"(x + 1)^2 - 4 + 1/x", "5"},
        {"ln(x) + 2^x - x/(x + 1) + 7", "3x^2 + 1"},
    };
    for (const auto& side : sides) {
        const MExpression lhs(side[0]);
        const MExpression rhs(side[1]);
        // The left side must be a Sum, or moveTermsRandomly leaves it as it is and the checks
        // below would not apply.
        ASSERT_EQ(lhs.nodeType(), MExpression::Sum) << side[0];
        std::vector<const MExpression*> original;
        collectAddends(lhs, original);
        std::vector<const MExpression*> originalRhs;
        collectAddends(rhs, originalRhs);
        // Moving a term from one side to the other keeps left - right the same, so this difference
        // is the value that every split must match.
        const MExpression difference = lhs - rhs;

        // 200 seeds, so that many different sets of moved terms are checked for each equation.
        for (unsigned seed = 1; seed <= 200; ++seed) {
            runtimeSrand(seed);
            MExpression left(lhs);
            MExpression right(rhs);
            left.moveTermsRandomly(right);
            ASSERT_TRUE(left.isWellFormed());
            ASSERT_TRUE(right.isWellFormed());
            const std::string context =
                std::string(side[0]) + " = " + side[1] + ", seed " + std::to_string(seed);

            // Terms that stayed are the original addends; terms that moved are
            // -1 times one, after whatever the other side held (unless it was
            // the term 0, which folding drops).
            std::vector<const MExpression*> stayed;
            // A left side equal to 0 means every term moved, so its single 0 is not counted as a
            // term that stayed.
            if (!left.equalsInteger(0)) {
                collectAddends(left, stayed);
            }
            std::vector<const MExpression*> rightAddends;
            collectAddends(right, rightAddends);
            size_t firstMoved = 0;
            // When the right side was not 0, its original addends must still lead in their order,
            // and moved terms start after them.
            if (!rhs.equalsInteger(0)) {
                ASSERT_GE(rightAddends.size(), originalRhs.size()) << context;
                for (size_t i = 0; i < originalRhs.size(); ++i) {
                    EXPECT_TRUE(rightAddends[i]->isIdentical(*originalRhs[i])) << context;
                }
                firstMoved = originalRhs.size();
            } else if (rightAddends.size() == 1 && rightAddends[0]->equalsInteger(0)) {
                firstMoved = 1; // nothing moved
            }
            std::vector<const MExpression*> found(stayed);
            for (size_t i = firstMoved; i < rightAddends.size(); ++i) {
                const MExpression* moved = rightAddends[i];
                // Each moved term must be a product of exactly two children, -1 and the original
                // addend.
                ASSERT_EQ(moved->nodeType(), MExpression::Product) << context;
                ASSERT_EQ(moved->childCount(), 2) << context;
                EXPECT_TRUE(moved->child(0)->equalsInteger(-1)) << context;
                found.push_back(moved->child(1));
            }
            // The terms that stayed plus the terms that moved must be exactly as many as the
            // original addends.
            ASSERT_EQ(found.size(), original.size()) << context;
            // Each original addend can match only once, so a repeated term must be found as often
            // as it occurs.
            std::vector<bool> used(original.size(), false);
            for (const MExpression* term : found) {
                bool matched = false;
                for (size_t i = 0; i < original.size() && !matched; ++i) {
                    if (!used[i] && term->isIdentical(*original[i])) {
                        used[i] = true;
                        matched = true;
                    }
                }
                EXPECT_TRUE(matched) << context << ": " << term->plainText().constData();
            }

            expectSameValues(difference, left - right, context.c_str());
        }
    }
}

TEST(MoveTermsRandomly, NegativeTermsMoveMoreOftenThanPositiveOnes)
{
    // Two negative and two positive addends; count where each one lands.
    const MExpression lhs("x^2 + 3x - 4 - 2x^3");
    // The four addends are x^2, 3x, -4 and -2x^3; two are negative, so each run gives each sign
    // two chances to move.
    std::vector<const MExpression*> addends;
    collectAddends(lhs, addends);
    ASSERT_EQ(addends.size(), 4u);
    int negativeMoves = 0;
    int positiveMoves = 0;
    const int runs = 2000;
    for (int seed = 0; seed < runs; ++seed) {
        // Seeds are spread as 7919*seed + 3 rather than used in a row.
        runtimeSrand(static_cast<unsigned>(seed * 7919 + 3));
        MExpression left(lhs);
        MExpression right(0);
        left.moveTermsRandomly(right);
        std::vector<const MExpression*> moved;
        collectAddends(right, moved);
        for (const MExpression* m : moved) {
            // A right side that received nothing is still the term 0, and that 0 is not a moved
            // term.
            if (m->equalsInteger(0)) {
                continue;
            }
            (m->child(1)->isNegative() ? negativeMoves : positiveMoves) += 1;
        }
    }
    // The rate is counted per addend: 2600 negative moves out of 4000 chances give 0.65; positives
    // are expected near 0.35, each within 0.04.
    EXPECT_NEAR(negativeMoves / (2.0 * runs), 0.65, 0.04);
    EXPECT_NEAR(positiveMoves / (2.0 * runs), 0.35, 0.04);
}

TEST(MoveTermsRandomly, OnlySumsAreChanged)
{
    // None of these is a Sum, so the expression and the other side must both come back unchanged.
    for (const char* text : {"3x", "x/(x + 1)", "sin(x + 1)"}) {
        runtimeSrand(5);
        const MExpression original(text);
        MExpression e(original);
        MExpression other(7);
        e.moveTermsRandomly(other);
        EXPECT_TRUE(e.isIdentical(original)) << text;
        EXPECT_TRUE(other.equalsInteger(7)) << text;
    }
}

TEST(MoveTermsRandomly, AllTermsMovingLeavesTheTermZero)
{
    // Seeds where every term of a two-term sum moves exist; the side left is 0.
    bool seen = false;
    // The search stops at the first seed that moves both terms.
    for (unsigned seed = 1; seed < 500 && !seen; ++seed) {
        runtimeSrand(seed);
        MExpression left("-x - 1");
        MExpression right(0);
        left.moveTermsRandomly(right);
        if (left.equalsInteger(0)) {
            seen = true;
            // Moving -x and -1 adds -1*(-x) and -1*(-1) to 0, so the right side must have the
            // values of x + 1.
            expectSameValues(right, MExpression("x + 1"), "all moved");
        }
    }
    EXPECT_TRUE(seen);
}

// ---- shuffleTerms -----------------------------------------------------------

TEST(ShuffleTerms, PermutesTheAddendsAndKeepsTheState)
{
    // Here the shuffle is seeded through randomtesting::seedEngines, not runtimeSrand.
    randomtesting::seedEngines(12345, 678);
    MExpression original("x^3 + 2x^2 - 5x + 7 + sin(x)");
    // Simplifying first gives a state other than the unsimplified one, so the check that shuffling
    // keeps it means something.
    original.simplify(600);
    ASSERT_EQ(original.nodeType(), MExpression::Sum);
    const int state = original.state();
    std::set<std::string> orders;
    for (int run = 0; run < 40; ++run) {
        MExpression e(original);
        EXPECT_TRUE(e.shuffleTerms());
        // The simplification state must survive the shuffle, but the stored measurement must be
        // dropped, since the order of the terms changed.
        EXPECT_EQ(e.state(), state);
        EXPECT_FALSE(e.isMeasured());
        ASSERT_EQ(e.childCount(), original.childCount());
        std::vector<bool> used(size_t(original.childCount()), false);
        std::string order;
        for (int i = 0; i < e.childCount(); ++i) {
            bool matched = false;
            for (int j = 0; j < original.childCount() && !matched; ++j) {
                if (!used[size_t(j)] && e.child(i)->isIdentical(*original.child(j))) {
                    used[size_t(j)] = true;
                    matched = true;
                    // The order string records the original index of each child in its new place,
                    // for example 20143.
                    order += char('0' + j);
                }
            }
            EXPECT_TRUE(matched);
        }
        orders.insert(order);
        expectSameValues(original, e, "shuffled");
    }
    // More than 10 different orders in 40 runs; fewer would mean the shuffle hardly moves the
    // terms.
    EXPECT_GT(orders.size(), 10u);
}

TEST(ShuffleTerms, OtherNodesAreLeftAlone)
{
    for (const char* text : {"2x y", "(x + 1)(x - 1)", "x/(x + 2)", "5"}) {
        const MExpression original(text);
        MExpression e(original);
        // Products, quotients and single terms are not Sums, so shuffleTerms returns false and
        // changes neither the tree nor its state.
        EXPECT_FALSE(e.shuffleTerms()) << text;
        EXPECT_TRUE(e.isIdentical(original)) << text;
        EXPECT_EQ(e.state(), original.state()) << text;
    }
}

// ---- randomlyNegateTerms ------------------------------------------------------

TEST(RandomlyNegateTerms, AllTermsNegatedExceptExponentsAndRoots)
{
    // With the chance 100 every term reached is negated; exponents and both
    // children of a root are not reached.
    const char* cases[][2] = {
        {"x^2 + 3", "(-x)^2 - 3"},        {"(x + 1)^2 + 3", "(-x - 1)^2 - 3"},
        {"sqrt(5) + x", "sqrt(5) - x"},   {"root(3, x + 1) - 2x", "root(3, x + 1) + 2x"},
        {"2x/(x + 1)", "(-2x)/(-x - 1)"}, {"3 sin(2x) + 1", "-3 sin(-2x) - 1"},
        {"(2x)^3 + 1", "(-2x)^3 - 1"},
    };
    for (const auto& c : cases) {
        MExpression e(c[0]);
        // With the chance 100 every term it reaches is negated; the result is compared by value
        // with the expected text, not by structure.
        e.randomlyNegateTerms(100);
        EXPECT_TRUE(e.isWellFormed()) << c[0];
        // Negating marks the tree as not simplified.
        EXPECT_EQ(e.state(), MExpression::NotSimplified) << c[0];
        expectSameValues(MExpression(c[1]), e, c[0]);
    }
}

TEST(RandomlyNegateTerms, ChanceZeroChangesNothingButMarksTheTree)
{
    MExpression original("x^2 + 3x - sin(x)");
    original.simplify(600);
    MExpression e(original);
    // The chance 0 negates nothing, yet every node must still end unsimplified and unmeasured, as
    // the loop below checks.
    e.randomlyNegateTerms(0);
    EXPECT_TRUE(e.isIdentical(original));
    forEachNode(e, [](const MExpression& node) {
        EXPECT_EQ(node.state(), MExpression::NotSimplified);
        EXPECT_FALSE(node.isMeasured());
    });
}

// ---- perturbNumbers and perturbByPercent --------------------------------------

TEST(PerturbNumbers, WholeCoefficientsMoveByWholeStepsWithinTheBound)
{
    std::set<int> seen;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        runtimeSrand(seed);
        MExpression e(5);
        // With the bound 2 the whole number 5 may become 3 to 7; all five values must appear
        // within 300 seeds, which shows that whole numbers move by whole steps.
        e.perturbNumbers(2, 100, false, false);
        int value = 0;
        ASSERT_TRUE(e.getInteger(value));
        EXPECT_GE(value, 3);
        EXPECT_LE(value, 7);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST(PerturbNumbers, OtherCoefficientsMoveInTenths)
{
    std::set<int> tenths;
    for (unsigned seed = 1; seed <= 500; ++seed) {
        runtimeSrand(seed);
        MExpression e(0.5);
        // 0.5 is not whole, so it moves in tenths within 2 either way, that is from -1.5 to 2.5.
        e.perturbNumbers(2, 100, false, false);
        const double v = constantValue(e);
        EXPECT_GE(v, -1.5 - 1e-9);
        EXPECT_LE(v, 2.5 + 1e-9);
        // Offsets count tenths: v = 1.2 gives 7 steps, and the ends of the range give -20 and 20.
        const double steps = (v - 0.5) * 10.0;
        EXPECT_TRUE(isNearlyInteger(steps, 400)) << v;
        tenths.insert(roundToInt(steps));
    }
    // More than 30 of the 41 possible offsets must appear, and at least one end of the range must
    // be reached.
    EXPECT_GT(tenths.size(), 30u);
    EXPECT_TRUE(tenths.count(-20) || tenths.count(20));
}

TEST(PerturbNumbers, KeepNonNegativeTurnsNegativeResultsPositive)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        runtimeSrand(seed);
        MExpression e(-1.5);
        // -1.5 moved by at most 1 lies between -2.5 and -0.5 and is always negative, so every
        // result here depends on the rule that keeps it non-negative.
        e.perturbNumbers(1, 100, true, false);
        EXPECT_GE(constantValue(e), 0.0);
        // The same seed again, for the whole number 1 with the bound 3, which can first land
        // anywhere from -2 to 4.
        runtimeSrand(seed);
        MExpression whole(1);
        whole.perturbNumbers(3, 100, true, false);
        EXPECT_GE(constantValue(whole), 0.0);
    }
}

TEST(PerturbNumbers, ExponentsRootIndicesAndLogBasesStay)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        runtimeSrand(seed);
        MExpression power("(x + 1)^2");
        power.perturbNumbers(5, 100, false, false);
        ASSERT_EQ(power.nodeType(), MExpression::Power);
        // The exponent 2 must stay whatever the bound.
        EXPECT_TRUE(power.child(1)->equalsInteger(2));

        MExpression root("root(3, 1) + sqrt(2)");
        root.perturbNumbers(5, 100, false, false);
        ASSERT_EQ(root.nodeType(), MExpression::Sum);
        for (int i = 0; i < 2; ++i) {
            const MExpression* r = root.child(i);
            ASSERT_EQ(r->nodeType(), MExpression::Root);
            // The root indices 3 and 2 stay; the radicands may move, but must stay at least 0 even
            // though keepNonNegative is false here.
            EXPECT_TRUE(r->child(0)->equalsInteger(i == 0 ? 3 : 2)) << seed;
            EXPECT_GE(constantValue(*r->child(1)), 0.0) << seed;
        }

        MExpression log("log(2, 8)");
        // The last argument true keeps the log base 2 fixed.
        log.perturbNumbers(5, 100, false, true);
        EXPECT_TRUE(log.child(0)->equalsInteger(2));
    }
    // Without skipLogBases the base takes part.
    bool baseChanged = false;
    // With the last argument false, the base must change for at least one of 50 seeds.
    for (unsigned seed = 1; seed <= 50 && !baseChanged; ++seed) {
        runtimeSrand(seed);
        MExpression log("log(2, 8)");
        log.perturbNumbers(5, 100, false, false);
        baseChanged = !log.child(0)->equalsInteger(2);
    }
    EXPECT_TRUE(baseChanged);
}

TEST(PerturbNumbers, AnImaginaryCoefficientBecomesReal)
{
    runtimeSrand(3);
    MExpression e("2i");
    // Simplifying makes 2i a single term node whose coefficient is imaginary, as the ASSERTs check
    // before the perturbation.
    e.simplify(600);
    ASSERT_EQ(e.nodeType(), MExpression::TermNode);
    ASSERT_TRUE(e.term().coefficient().isImaginary());
    e.perturbNumbers(1, 100, false, false);
    EXPECT_FALSE(e.term().isImaginary());
}

TEST(PerturbByPercent, TheStepBoundComesFromTheValue)
{
    struct Case
    {
        const char* text;
        double low;
        double high;
        // Whether some result lies more than 1.5 from the original value, so past the minimum step
        // 1.
        bool reachesBeyondMinimum;
    };
    // 10 percent of 50 is 5; of 3 it rounds to 0, below the minimum 1; with a
    // variable there is no value and the minimum is used.
    const Case cases[] = {
        {"50", 45, 55, true},
        {"3", 2, 4, false},
        {"-80", -88, -72, true},
    };
    for (const Case& c : cases) {
        bool beyond = false;
        for (unsigned seed = 1; seed <= 300; ++seed) {
            runtimeSrand(seed);
            MExpression e(c.text);
            // 10 percent with a minimum step of 1: 50 gives 5 and a range of 45 to 55; 3 gives
            // 0.3, which rounds to 0 and falls back to 1, a range of 2 to 4; -80 gives 8 and a
            // range of -88 to -72.
            e.perturbByPercent(10, 1, 100, false);
            const double v = constantValue(e);
            EXPECT_GE(v, c.low) << c.text;
            EXPECT_LE(v, c.high) << c.text;
            const double original = constantValue(MExpression(c.text));
            beyond = beyond || std::abs(v - original) > 1.5;
        }
        EXPECT_EQ(beyond, c.reachesBeyondMinimum) << c.text;
    }
    for (unsigned seed = 1; seed <= 100; ++seed) {
        runtimeSrand(seed);
        // 50x has a variable and so no value; only the minimum step 1 applies, which keeps the
        // coefficient between 49 and 51.
        MExpression e("50x");
        e.perturbByPercent(10, 1, 100, false);
        ASSERT_EQ(e.nodeType(), MExpression::TermNode);
        const double c = e.term().coefficient().toDouble();
        EXPECT_GE(c, 49);
        EXPECT_LE(c, 51);
    }
}

// ---- every change keeps the expression legal ------------------------------------

TEST(RandomChanges, EveryChangeKeepsTheExpressionWellFormed)
{
    // The corpus mixes functions, roots, logarithms, decimals, integers at the int limit, a single
    // negated variable and the term 0.
    const char* corpus[] = {
        "x^2 + 3x - 4",
        "2x - 5 + x^3 - 7x^2",
        "(3x - 1)/(x^2 + 4)",
        "sqrt(x + 5) - root(3, 2x) + 0.25",
        "log(2, 8x) + ln(x^3) - log(10, 0.5)",
        "sin(2x) + cos(x)^2 - tan(pi x/4)",
        "abs(x - 3) + floor(x/2) + fact(4)",
        "e^(2x) - 3e^x + 2",
        "(x + 1)(x - 2)(2x + 3)",
        "2147483647 x - 2147483647",
        "1.5x^2 - 0.1x + 1/3",
        "asin(x/2) + sec(x) - 2 pi",
        "x^(1/2) + x^(-3) - 2^(x + 1)",
        "-x",
        "0",
    };
    for (const char* text : corpus) {
        const MExpression original(text);
        ASSERT_TRUE(original.isWellFormed()) << text;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            runtimeSrand(seed);
            randomtesting::seedEngines(seed, seed + 1);
            // Nine copies of the original, one for each kind of change.
            std::vector<MExpression> changed(9, original);
            changed[0].randomlyNegateTerms(50);
            changed[1].perturbNumbers(3, 50, false, false);
            changed[2].perturbNumbers(2, 100, true, true);
            changed[3].perturbByPercent(20, 1, 70, false);
            changed[4].perturbByPercent(50, 2, 100, true);
            changed[5].shuffleTerms();
            MExpression other("x + 1");
            changed[6].moveTermsRandomly(other);
            // The extreme bounds INT_MAX and INT_MIN must still leave defined coefficients and a
            // legal, non-empty expression.
            changed[7].perturbNumbers(INT_MAX, 100, false, false);
            changed[8].perturbNumbers(INT_MIN, 100, false, false);
            ASSERT_TRUE(other.isWellFormed()) << text;
            for (size_t i = 0; i < changed.size(); ++i) {
                EXPECT_TRUE(changed[i].isWellFormed()) << text << " change " << i;
                EXPECT_TRUE(allCoefficientsDefined(changed[i])) << text << " change " << i;
                EXPECT_FALSE(changed[i].plainText().IsEmpty()) << text << " change " << i;
            }
        }
    }
}

TEST(RandomChanges, MatrixElementsChangeLikeExpressions)
{
    const MMatrix source("[[1, -2], [3x, 0.5]]");
    ASSERT_EQ(source.rows(), 2);
    // The matrix sits inside a Sum beside 1, so both rewrites must reach matrix elements through
    // the tree.
    MExpression sum(MExpression::Sum, new MExpression(1), new MExpression(source));

    MExpression negated(sum);
    negated.randomlyNegateTerms(100);
    // Element indices start at 1 here: 1 becomes -1 and -2 becomes 2, and the element 3x is
    // compared by value with -3x.
    EXPECT_TRUE(negated.child(0)->equalsInteger(-1));
    const MMatrix* m = negated.child(1)->matrix();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->at(1, 1)->equalsInteger(-1));
    EXPECT_TRUE(m->at(1, 2)->equalsInteger(2));
    expectSameValues(*m->at(2, 1), MExpression("-3x"), "negated element");

    for (unsigned seed = 1; seed <= 100; ++seed) {
        runtimeSrand(seed);
        MExpression perturbed(sum);
        perturbed.perturbNumbers(2, 100, true, false);
        ASSERT_TRUE(perturbed.isWellFormed());
        const MMatrix* p = perturbed.child(1)->matrix();
        ASSERT_NE(p, nullptr);
        // The element -2 with the bound 2 can first land anywhere from -4 to 0; with
        // keepNonNegative it must end between 0 and 4.
        const double v = constantValue(*p->at(1, 2));
        EXPECT_GE(v, 0.0);
        EXPECT_LE(v, 4.0);
    }
}

} // namespace random_changes_test
