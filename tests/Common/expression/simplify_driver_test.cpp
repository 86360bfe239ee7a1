/*
 * Tests the simplify driver of MExpression and its MSimplifyOptions record: the defaults, how a
 * mode writes its preset into the caller's record, the depth budget, how simplified states spread
 * through the tree, whether one run settles, and what the numbered modes do to sample inputs. Most
 * checks compare values of the original and the result at eight points of x on both sides of zero.
 * t builds a single term from text, forEachNode visits nodes in pre-order, and text gives plain
 * text for failure messages. Other tests call lower steps directly, such as simplifyChildren,
 * combineLikeFactors with a restart cap and repeatExponentRewrites with a round cap. The last test
 * feeds malformed nodes of every type from 10 to 45 to every mode, and only requires that nothing
 * crashes.
 */
#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyOptions.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace simplify_driver_test {

namespace {

MExpression t(const char* text)
{
    // The text is read as one MTerm, not parsed as a full expression, so "3x" becomes a single
    // term node.
    return MExpression(MTerm(text));
}

// Both have a value at every sample point of x where the original has one,
// and the values agree there; at least one point compared.
void expectSameValues(const MExpression& original, const MExpression& result)
{
    int compared = 0;
    // Points lie on both sides of zero, so rewrites that hold only for positive x would show here.
    for (double x : {-2.5, -1.3, -0.4, 0.3, 0.7, 1.6, 2.9, 4.2}) {
        double a = 0.0;
        double b = 0.0;
        // A point where the original has no value is skipped; the result must have a value
        // wherever the original does.
        if (!original.evaluate(a, 'x', x)) {
            continue;
        }
        ASSERT_TRUE(result.evaluate(b, 'x', x))
            << result.plainText().toQString().toStdString() << " at " << x;
        // The tolerance is 1e-9 times 1 + |a|: for a = 9 it is 1e-8.
        EXPECT_NEAR(a, b, 1e-9 * (1.0 + std::fabs(a))) << "at x = " << x;
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

void forEachNode(const MExpression& e, const std::function<void(const MExpression&)>& f)
{
    f(e);
    for (int i = 0; i < e.childCount(); ++i) {
        forEachNode(*e.child(i), f);
    }
}

std::string text(const MExpression& e)
{
    return e.plainText().toQString().toStdString();
}

} // namespace

// ---- Options record ------------------------------------------------------

TEST(SimplifyOptions, DefaultsAndCopy)
{
    const MSimplifyOptions o;
    // Expected defaults, in the same field order as actual; failure messages number the fields
    // from 1.
    const int expected[] = {1, 0, 0, 1, 0, -1, 0, 1, 1, 1};
    const int actual[] = {
        o.exponentsToRoots, o.powerOverProduct,   o.powerOverMonomial, o.expandPowersOfSums,
        o.exponentMode,     o.depthBudget,        o.cancelByExponents, o.rationalizeDenominators,
        o.absForEvenRoots,  o.quadraticFactorFlag};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "field " << i + 1;
    }
    MSimplifyOptions changed;
    changed.exponentMode = 600;
    changed.depthBudget = 7;
    changed.quadraticFactorFlag = 0;
    MSimplifyOptions copy;
    // A copy made by assignment must compare equal to its source and unequal to the defaults.
    copy = changed;
    EXPECT_EQ(copy, changed);
    EXPECT_NE(copy, o);
}

TEST(SimplifyOptions, ModesWriteTheirPresetsIntoTheCallersRecord)
{
    struct Case
    {
        int mode;
        int expected[10];
    };
    const Case cases[] = {
        {607, {0, 1, 1, 1, 600, -1, 1, 1, 1, 1}},
        {671, {1, 0, 0, 1, 0, -1, 0, 0, 0, 0}},
        {672, {1, 0, 0, 0, 0, -1, 0, 0, 0, 0}},
        {641, {1, 0, 0, 1, 0, -1, 0, 0, 0, 1}},
        {647, {1, 0, 0, 1, 0, -1, 0, 0, 0, 1}},
        // Mode 670 runs on a record of its own.
        {670, {1, 0, 0, 1, 0, -1, 0, 1, 1, 1}},
        {600, {1, 0, 0, 1, 0, -1, 0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        MSimplifyOptions o;
        MExpression e("x+1");
        // Passing the record lets the mode write its preset into it, and the test reads the preset
        // back afterwards.
        e.simplify(c.mode, &o);
        const int actual[] = {o.exponentsToRoots,  o.powerOverProduct,
                              o.powerOverMonomial, o.expandPowersOfSums,
                              o.exponentMode,      o.depthBudget,
                              o.cancelByExponents, o.rationalizeDenominators,
                              o.absForEvenRoots,   o.quadraticFactorFlag};
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(actual[i], c.expected[i]) << "mode " << c.mode << " field " << i + 1;
        }
    }
}

TEST(SimplifyOptions, AbsForEvenRootsDecidesTheBarsOfARootSplit)
{
    MExpression outside;
    MExpression inside;
    // With no options the default absForEvenRoots of 1 applies, so the square-root split of xxx
    // puts absolute-value bars outside.
    MTerm("xxx").rootSplit(2, outside, inside, nullptr);
    EXPECT_TRUE(outside.containsType(MExpression::AbsoluteValue)) << text(outside);
    MSimplifyOptions noBars;
    noBars.absForEvenRoots = 0;
    MTerm("xxx").rootSplit(2, outside, inside, &noBars);
    EXPECT_FALSE(outside.containsType(MExpression::AbsoluteValue)) << text(outside);
}

// ---- Depth budget and states -----------------------------------------------

TEST(SimplifyDriver, DepthBudgetBoundsNesting)
{
    // A budget of 0 makes even x+1 illegal, and the caller's budget still reads 0 afterwards, so
    // the driver does not leave it changed.
    MSimplifyOptions zero;
    zero.depthBudget = 0;
    MExpression a("x+1");
    a.simplify(600, &zero);
    EXPECT_FALSE(a.isLegal());
    EXPECT_EQ(zero.depthBudget, 0);

    // The sum's own step runs, but its terms are entered with a spent budget.
    MSimplifyOptions one;
    one.depthBudget = 1;
    MExpression b("x+1");
    b.simplify(600, &one);
    EXPECT_FALSE(b.isLegal());
    // The budget spent on the way down is given back, so the caller's record still reads 1.
    EXPECT_EQ(one.depthBudget, 1);

    MSimplifyOptions enough;
    enough.depthBudget = 10;
    MExpression c("x+1");
    c.simplify(600, &enough);
    EXPECT_TRUE(c.isWellFormed());
    EXPECT_EQ(enough.depthBudget, 10);

    // A single term needs one level.
    MSimplifyOptions single;
    // A single term needs only its own level, so the budget 1 is enough for it.
    single.depthBudget = 1;
    MExpression d("3x");
    d.simplifyStandardNode(&single);
    EXPECT_TRUE(d.isLegal());
}

TEST(SimplifyDriver, IllegalChildMakesParentIllegal)
{
    // The children are appended by hand with an illegal one in the middle, and markUnsimplified
    // makes simplifyChildren process the node.
    MExpression composition(MExpression::Composition, nullptr);
    composition.childArray().append(new MExpression(t("x")));
    composition.childArray().append(new MExpression(makeIllegal()));
    composition.childArray().append(new MExpression(t("y")));
    composition.markUnsimplified();
    composition.simplifyChildren(nullptr);
    EXPECT_FALSE(composition.isLegal());
    // The illegal parent is also left with no children at all.
    EXPECT_EQ(composition.childCount(), 0);

    MExpression factored(MExpression::Composition, new MExpression(makeIllegal()),
                         new MExpression(t("y")));
    // The factored pass must spread the illegal state of a child in the same way.
    factored.simplifyChildrenFactored(nullptr);
    EXPECT_FALSE(factored.isLegal());
}

TEST(SimplifyDriver, SecondStandardPassChangesNothing)
{
    for (const char* input : {"2*(x+1)", "(x+1)*(x+2)", "x/(2*x+2)+1/2", "3*x^2-x+5"}) {
        MExpression passed(input);
        // One standard pass must mark the node Simplified, and a second pass must then change
        // nothing.
        passed.simplifyStandardNode(nullptr);
        EXPECT_EQ(passed.state(), MExpression::Simplified) << input;
        const MExpression afterPass(passed);
        passed.simplifyStandardNode(nullptr);
        EXPECT_TRUE(passed.isIdentical(afterPass)) << input;

        MExpression e(input);
        // Full simplification in mode 600 must also be idempotent.
        e.simplify(600);
        const MExpression once(e);
        e.simplify(600);
        EXPECT_TRUE(e.isIdentical(once)) << input << ": " << text(once) << " then " << text(e);
    }
}

// Steps that turn a node into another type, or rewrite a child after it
// was finished, used to leave work for a second run.
TEST(SimplifyDriver, StandardModeSettlesInOneRun)
{
    const struct
    {
        const char* input;
        const char* expected;
    } cases[] = {
        {"(3/4)*x/(9/8)", "2x / 3"},       // terms multiplied after cancelling
        {"tan(30)", "root(2, 3) / 3"},     // a function node that became a quotient
        {"(x^(1/2))^(1/2)", "root(4, x)"}, // a power that became a root of a root
        {"x^2*y/(x*y^2)", "x / y"},
        {"sin(x)*sin(x)", "(sin(x)) ^ 2"}, // built by the closing like-factor step
        {"(abs(-x)^3)*((2^3)/x)", "(8 (abs(-x) ^ 3)) / x"},
    };
    for (const auto& c : cases) {
        MExpression e(c.input);
        e.simplify(600);
        // The exact editable text is compared, so both the form and the order of the result count.
        EXPECT_EQ(std::string(e.editableText(false)), c.expected) << c.input;
        // Every node is finished: none is left marked 850, no term waits
        // for normalizing.
        EXPECT_EQ(e.state(), MExpression::Simplified) << c.input;
        forEachNode(e, [&](const MExpression& n) {
            EXPECT_NE(n.state(), MExpression::NotSimplified) << c.input << ": " << text(n);
            if (n.nodeType() == MExpression::TermNode) {
                EXPECT_EQ(n.term().state(), MTerm::Normalized) << c.input << ": " << text(n);
            }
        });
        MExpression again(e);
        // Marks every node unsimplified again (true reaches the whole tree); simplifying once more
        // must rebuild the same tree.
        again.setSimplifiedState(MExpression::NotSimplified, true);
        again.simplify(600);
        EXPECT_TRUE(again.isIdentical(e)) << c.input << ": " << text(e) << " then " << text(again);
    }
}

// A decimal logarithm or power whose value is whole within rounding is the
// integer, not a decimal a hair away from it.
TEST(SimplifyDriver, WholeDecimalLogarithmsBecomeIntegers)
{
    // Each input is a decimal whose value is whole, so the result must be a single term with a
    // non-decimal, normalized coefficient.
    for (const char* input : {"log(10, 0.01)", "log(10, 1000.0)", "0.5^(-1)"}) {
        MExpression e(input);
        e.simplify(600);
        ASSERT_EQ(e.nodeType(), MExpression::TermNode) << input;
        EXPECT_FALSE(e.term().coefficient().isDecimal()) << input << ": " << text(e);
        EXPECT_EQ(e.term().state(), MTerm::Normalized) << input;
    }
    MExpression e("log(10, 0.01)");
    e.simplify(600);
    // log(10, 0.01) must be exactly the integer -2.
    EXPECT_TRUE(e.term().isInteger(-2)) << text(e);
    MExpression power("2.5^2");
    // 2.5^2 is 6.25, which is not whole, so it keeps its decimal value.
    power.simplify(600);
    ASSERT_EQ(power.nodeType(), MExpression::TermNode);
    EXPECT_DOUBLE_EQ(power.term().coefficient().toDouble(), 6.25);
}

TEST(SimplifyDriver, SetSimplifiedStateAndSmallOperations)
{
    MExpression e("x+2*y");
    // With true the state reaches every node; FactoredDone leaves each term Normalized.
    e.setSimplifiedState(MExpression::FactoredDone, true);
    forEachNode(e, [](const MExpression& n) {
        EXPECT_EQ(n.state(), MExpression::FactoredDone);
        if (n.nodeType() == MExpression::TermNode) {
            EXPECT_EQ(n.term().state(), MTerm::Normalized);
        }
    });
    // Going back to NotSimplified also leaves every term not normalized.
    e.setSimplifiedState(MExpression::NotSimplified, true);
    forEachNode(e, [](const MExpression& n) {
        EXPECT_EQ(n.state(), MExpression::NotSimplified);
        if (n.nodeType() == MExpression::TermNode) {
            EXPECT_NE(n.term().state(), MTerm::Normalized);
        }
    });

    MExpression single(MExpression::Sum, new MExpression(t("3x")));
    // A Sum with one child collapses into that child; a second call finds nothing to collapse and
    // returns false.
    EXPECT_TRUE(single.collapseZivodiChild());
    EXPECT_EQ(single.nodeType(), MExpression::TermNode);
    EXPECT_EQ(text(single), "3x");
    EXPECT_FALSE(single.collapseZivodiChild());

    MExpression typed(MExpression::Sine, new MExpression(t("x")));
    typed.setSimplifiedState(MExpression::Simplified, false);
    // Setting the type it already has returns false and keeps the state.
    EXPECT_FALSE(typed.setNodeType(MExpression::Sine));
    EXPECT_EQ(typed.state(), MExpression::Simplified);
    // A new type returns true and resets the state to NotSimplified.
    EXPECT_TRUE(typed.setNodeType(MExpression::Cosine));
    EXPECT_EQ(typed.nodeType(), MExpression::Cosine);
    EXPECT_EQ(typed.state(), MExpression::NotSimplified);
}

TEST(SimplifyDriver, QuotientExponentsBecomeRoots)
{
    // x^(1/2) is the square root of x; x^(3/2) the square root of x^3.
    MExpression half(
        MExpression::Power, new MExpression(t("x")),
        new MExpression(MExpression::Quotient, new MExpression(1), new MExpression(2)));
    // The powers are built from nodes rather than parsed, so each exponent is a Quotient node:
    // x^(1/2) must become a square root of x, and x^(3/2) a square root of x^3.
    MExpression threeHalves(
        MExpression::Power, new MExpression(t("x")),
        new MExpression(MExpression::Quotient, new MExpression(3), new MExpression(2)));
    MExpression sum(MExpression::Sum, new MExpression(half), new MExpression(threeHalves));
    // quotientExponentsToRoots rewrites such powers anywhere in the tree, here both children of
    // the sum.
    quotientExponentsToRoots(sum);
    ASSERT_EQ(sum.childCount(), 2);
    const MExpression& a = *sum.child(0);
    ASSERT_EQ(a.nodeType(), MExpression::Root);
    EXPECT_TRUE(a.child(0)->equalsInteger(2));
    EXPECT_EQ(a.child(1)->nodeType(), MExpression::TermNode);
    const MExpression& b = *sum.child(1);
    ASSERT_EQ(b.nodeType(), MExpression::Root);
    EXPECT_TRUE(b.child(0)->equalsInteger(2));
    ASSERT_EQ(b.child(1)->nodeType(), MExpression::Power);
    EXPECT_TRUE(b.child(1)->child(1)->equalsInteger(3));
    expectSameValues(MExpression("x^(3/2)"), b);

    MExpression plain(MExpression::Power, new MExpression(t("x")), new MExpression(2));
    // On a single node with the whole exponent 2 there is nothing to rewrite, so it returns false
    // and stays a Power.
    EXPECT_FALSE(plain.quotientExponentToRoot());
    EXPECT_EQ(plain.nodeType(), MExpression::Power);
}

// ---- Modes ------------------------------------------------------------------

TEST(SimplifyDriver, StandardModeExpandsAndCollects)
{
    struct Case
    {
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {"2*(x+1)", "2x + 2"},
        {"(x+1)*(x+2)", "x^2 + 3x + 2"},
        {"2+0+x", "x + 2"},
        {"x-x", "0"},
    };
    for (const Case& c : cases) {
        MExpression e(c.input);
        e.simplify(600);
        const MExpression expected(c.expected);
        MExpression expectedSimplified(expected);
        expectedSimplified.simplify(600);
        // The expected text is simplified the same way and compared with isEquivalent, so only the
        // mathematics has to match, not the spelling of the text.
        EXPECT_TRUE(e.isEquivalent(expectedSimplified))
            << c.input << " gave " << text(e) << ", expected " << c.expected;
        expectSameValues(MExpression(c.input), e);
    }
    // A sum whose terms cancel is the single term 0.
    MExpression cancelled("x+2-x-2");
    // x+2-x-2 cancels fully and must give the single integer 0.
    cancelled.simplify(600);
    EXPECT_TRUE(cancelled.equalsInteger(0)) << text(cancelled);
}

TEST(SimplifyDriver, StandardModeKeepsValues)
{
    for (const char* input : {"x/(2/x)", "(x/2)/3", "(x^2-1)/(x-1)", "x/(-3)", "1/x+1/(x+1)",
                              "(x+1)^3", "2*x*x^2", "x^2*x^3/x"}) {
        MExpression e(input);
        e.simplify(600);
        EXPECT_TRUE(e.isWellFormed()) << input;
        expectSameValues(MExpression(input), e);
    }
    // A quotient over a negative term ends with the sign in the numerator.
    MExpression negative("x/(-3)");
    negative.simplify(600);
    MExpression denominator;
    // The sign is checked only when getDenominator finds a denominator.
    if (negative.getDenominator(denominator)) {
        EXPECT_FALSE(denominator.isNegative()) << text(negative);
    }
}

TEST(SimplifyDriver, FactoredModeFactorsWhatFactors)
{
    MExpression difference("x^2-1");
    // Mode 601 factors: x^2-1 must become a product, with its values kept.
    difference.simplify(601);
    EXPECT_EQ(difference.nodeType(), MExpression::Product) << text(difference);
    expectSameValues(MExpression("x^2-1"), difference);

    for (const char* input : {"6*x^2+4*x", "x^2+5*x+6", "2*(x+1)", "(x+1)*(x+2)", "x^3-x"}) {
        MExpression e(input);
        e.simplify(601);
        EXPECT_EQ(e.nodeType(), MExpression::Product) << input << " gave " << text(e);
        expectSameValues(MExpression(input), e);
    }

    MExpression irreducible("x^2+1");
    // x^2+1 has no factors, so it stays a Sum.
    irreducible.simplify(601);
    EXPECT_EQ(irreducible.nodeType(), MExpression::Sum) << text(irreducible);

    // Numbers over 10000 skip the integer factoring and the special forms.
    MExpression large("x^2-40000");
    large.simplify(601);
    EXPECT_EQ(large.nodeType(), MExpression::Sum) << text(large);
}

TEST(SimplifyDriver, ShortestFormPrefersTheStandardFormOnATie)
{
    MExpression e("x+1");
    MSimplifyOptions o;
    // Mode 604 on x+1 finds nothing shorter and must give exactly the mode 600 result.
    e.simplify(604, &o);
    MExpression standard("x+1");
    standard.simplify(600);
    EXPECT_TRUE(e.isIdentical(standard)) << text(e);

    MExpression product("(x+1)*(x-1)*(x+2)*(x-2)");
    // For the four-factor product only the values are checked, not which form mode 604 picks.
    product.simplify(604);
    expectSameValues(MExpression("(x+1)*(x-1)*(x+2)*(x-2)"), product);
}

TEST(SimplifyDriver, FractionCoefficientsBecomeQuotients)
{
    // 3/4 pi x: pi stays in the numerator.
    MTerm term(MSymbol::Pi, 1, 1);
    // The term is 3/4 pi x: pi times x, with its coefficient then set to the fraction 3/4.
    term = term * MTerm("x");
    term.setCoefficient(MNumber(qint32(3), qint32(4)));
    MExpression e{term};
    MExpression onlyFractions(e);
    // Mode 645 must turn the fraction into a Quotient over 4, keeping pi in the numerator.
    onlyFractions.simplify(645);
    ASSERT_EQ(onlyFractions.nodeType(), MExpression::Quotient);
    EXPECT_TRUE(onlyFractions.child(1)->equalsInteger(4));
    EXPECT_TRUE(onlyFractions.child(0)->term().containsPlainSymbol(MSymbol::Pi));

    MExpression standard(e);
    standard.simplify(600);
    ASSERT_EQ(standard.nodeType(), MExpression::Quotient) << text(standard);
    EXPECT_TRUE(standard.child(1)->equalsInteger(4));

    // 605 keeps the fraction coefficient.
    MExpression light(e);
    // Mode 605 leaves the fraction as the coefficient of a single term.
    light.simplify(605);
    EXPECT_EQ(light.nodeType(), MExpression::TermNode);
}

TEST(SimplifyDriver, AngleUnitIsKeptOnEveryNode)
{
    MExpression e("2*(sin(x)+1)");
    // The unit is set on the root with false; after simplifying, every node, the new ones
    // included, must carry radians.
    e.setDisplayCode(MExpression::AngleRadians, false);
    e.simplify(600);
    forEachNode(e,
                [](const MExpression& n) { EXPECT_EQ(n.angleUnit(), MExpression::AngleRadians); });
    MExpression f("(x+1)*(x+2)");
    f.setDisplayCode(MExpression::AngleRadians, false);
    f.simplify(601);
    forEachNode(f,
                [](const MExpression& n) { EXPECT_EQ(n.angleUnit(), MExpression::AngleRadians); });
}

TEST(SimplifyDriver, LimitsAreSubstitutedWhenDefined)
{
    // The last argument gives the side: 0 here, -1 below for a limit from the left; x^2+1 at x = 2
    // is 5.
    MExpression polynomial = makeLimit(t("x"), MExpression(2), MExpression("x^2+1"), 0);
    polynomial.simplify(600);
    EXPECT_TRUE(polynomial.equalsInteger(5)) << text(polynomial);

    // At infinity the limit stays.
    MExpression atInfinity =
        makeLimit(t("x"), MExpression(MTerm(MSymbol::Infinity, 1, 1)), MExpression("1/x"), 0);
    // 1/x at infinity is not substituted, so the Limit node stays.
    atInfinity.simplify(600);
    EXPECT_EQ(atInfinity.nodeType(), MExpression::Limit);

    // A greatest integer of the variable stays too.
    MExpression floor = makeLimit(t("x"), MExpression(1), makeGreatestInteger(t("x")), 0);
    floor.simplify(600);
    EXPECT_EQ(floor.nodeType(), MExpression::Limit);

    // From the left |x| is -x just below 0.
    MExpression left = makeLimit(t("x"), MExpression(0), MExpression("abs(x)/x"), -1);
    // Just left of 0, |x|/x is -x/x, which is -1.
    left.simplify(600);
    EXPECT_TRUE(left.equalsInteger(-1)) << text(left);
}

// ---- Loop caps -----------------------------------------------------------

TEST(SimplifyDriver, LikeFactorsRestoreTheProductAtTheRestartCap)
{
    // |x| |x| gathers into |x|^2, which becomes x^2 and restarts the product.
    MExpression product(MExpression::Product, new MExpression(makeAbs(t("x"))),
                        new MExpression(makeAbs(t("x"))));
    // The cap 0 allows no restart, so the product must come back exactly as it started.
    const MExpression start(product);
    product.combineLikeFactors(nullptr, 0);
    EXPECT_TRUE(product.isIdentical(start)) << text(product);

    MExpression allowed(start);
    // With the default cap |x| |x| is rewritten, and its values are kept.
    allowed.combineLikeFactors(nullptr);
    EXPECT_FALSE(allowed.isIdentical(start));
    expectSameValues(start, allowed);
}

TEST(SimplifyDriver, ExponentRewritesRestoreTheTreeAtTheRoundCap)
{
    // x^3/x cancels a pair in its first round, so one round is not enough to
    // settle.
    MExpression e("x^3/x");
    const MExpression start(e);
    // One round is not enough, so the call returns false and the tree is restored.
    EXPECT_FALSE(e.repeatExponentRewrites(nullptr, 1));
    EXPECT_TRUE(e.isIdentical(start)) << text(e);

    MExpression settled("x^3/x");
    EXPECT_TRUE(settled.repeatExponentRewrites(nullptr));
    expectSameValues(start, settled);
}

TEST(SimplifyDriver, RewriteModesKeepValuesAtPositivePoints)
{
    for (int mode : {641, 642, 643, 644, 646, 647, 672}) {
        // Only positive points are used, because these inputs hold roots and negative powers of x.
        for (const char* input : {"x^3/x", "(x^2)^(1/2)*x", "2*x^(-2)", "x/(x^2+x)"}) {
            MExpression e(input);
            e.simplify(mode);
            ASSERT_TRUE(e.isWellFormed()) << mode << " " << input;
            const MExpression original(input);
            for (double x : {0.4, 1.3, 2.7}) {
                double a = 0.0;
                double b = 0.0;
                ASSERT_TRUE(original.evaluate(a, 'x', x));
                ASSERT_TRUE(e.evaluate(b, 'x', x)) << mode << " " << input << ": " << text(e);
                EXPECT_NEAR(a, b, 1e-9 * (1.0 + std::fabs(a))) << mode << " " << input;
            }
        }
    }
}

TEST(SimplifyDriver, LightModesKeepValues)
{
    // Light modes, and the mode number 999, must all keep values on the points of both signs.
    for (int mode : {603, 605, 606, 610, 630, 631, 632, 645, 660, 670, 700, 710, 999}) {
        for (const char* input : {"2*(x+1)", "x*1+0", "-1*(x-3)", "(x+1)/(x-1)"}) {
            MExpression e(input);
            e.simplify(mode);
            ASSERT_TRUE(e.isWellFormed()) << mode << " " << input;
            expectSameValues(MExpression(input), e);
        }
    }
}

TEST(SimplifyDriver, VeryDeepTreesBecomeIllegalInsteadOfOverflowing)
{
    // Without a depth budget the passes still stop at a fixed nesting depth.
    MExpression deep(t("x"));
    // 600 nested sines must end not well-formed, while 50 must stay legal, so the depth limit lies
    // somewhere between the two.
    for (int i = 0; i < 600; ++i) {
        deep = makeSin(deep);
    }
    deep.simplify(600);
    EXPECT_FALSE(deep.isWellFormed());

    MExpression shallow(t("x"));
    for (int i = 0; i < 50; ++i) {
        shallow = makeSin(shallow);
    }
    shallow.simplify(600);
    EXPECT_TRUE(shallow.isWellFormed());
}

TEST(SimplifyDriver, MalformedNodesDoNotCrashAnyMode)
{
    const int modes[] = {600, 601, 603, 604, 605, 606, 607, 610, 630, 631, 632, 641,
                         642, 643, 644, 645, 646, 647, 660, 670, 671, 672, 700, 710};
    // Node types 10 to 45 with 0 to 3 children of x; nothing is required except that every mode
    // finishes.
    for (int type = 10; type <= 45; ++type) {
        for (int children = 0; children <= 3; ++children) {
            MExpression e(type, nullptr);
            for (int i = 0; i < children; ++i) {
                e.childArray().append(new MExpression(t("x")));
            }
            // Marked unsimplified so that each mode works on the node rather than passing over it.
            e.markUnsimplified();
            for (int mode : modes) {
                // Each mode gets its own copy, so every mode starts from the same malformed node.
                MExpression copy(e);
                copy.simplify(mode);
            }
        }
    }
}

} // namespace simplify_driver_test
