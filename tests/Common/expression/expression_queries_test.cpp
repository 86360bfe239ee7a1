/*
 * Tests the query, search and rewrite methods of expression trees built straight from terms and
 * operators rather than parsed text. The helpers t, node, piTimes and fraction build the inputs;
 * node puts children into a node of a given type so the exact shape is under control, and text()
 * renders the readable form used in most expected strings. The tests read predicates, integers,
 * variables and trig masks, then search nodes and split quotients, powers and coefficients,
 * including calls whose output argument is the tree itself. Later tests check the rewrites that
 * move factors, pull denominators or change trig, then equivalence, the light simplify modes and
 * the trig name table.
 */
#include "Common/expression/MExpression.h"
#include "Common/expression/TrigNames.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace expression_queries_test {

namespace {

// A leaf in the term syntax ("3xx" is 3x^2, "PI" is pi).
MExpression t(const char* text)
{
    // The term syntax packs a coefficient, constants and variables into one leaf: "3xx" is 3x^2
    // and "PI" is pi.
    return MExpression(MTerm(text));
}

// A node of the given type over copies of its children.
MExpression node(int type, std::initializer_list<MExpression> children)
{
    // The node starts with no children and copies of the given trees are appended to its child
    // array, so no flattening or reordering happens; a Sum of four children or a Limit with any
    // fourth child can be built this way.
    MExpression result(type, nullptr);
    for (const MExpression& c : children)
        result.childArray().append(new MExpression(c));
    return result;
}

// c pi times the term in the term syntax.
MExpression piTimes(int c, const char* rest)
{
    // The product of two terms is itself one term, so piTimes(2, "x") is the single leaf 2 pi x
    // and not a product node.
    return MExpression(MTerm(MSymbol::Pi, 1, c) * MTerm(rest));
}

MExpression fraction(int n, int d)
{
    // An exact rational number as a leaf; qint32 picks the integer-pair constructor for the
    // numerator and denominator.
    return MExpression(MNumber(qint32(n), qint32(d)));
}

double valueOf(const MExpression& e, char symbol = 0, double at = 0.0)
{
    double value = 0.0;
    // A failed evaluation is reported with the tree's readable text, and the helper then returns
    // 0.0.
    EXPECT_TRUE(e.evaluate(value, symbol, at)) << e.readableText().toQString().toStdString();
    return value;
}

std::string text(const MExpression& e)
{
    // Readable text puts each operator node in parentheses with blanks around operators, as in "(x
    // + 1)".
    return e.readableText().toQString().toStdString();
}

// ---- Predicates and values ---------------------------------------------

TEST(ExpressionQueries, NumberPredicates)
{
    const struct
    {
        MExpression e;
        bool negativeNumber;
        bool positiveNumber;
        bool decimal;
    } cases[] = {
        {t("-2PI"), true, false, false},
        {t("-2x"), false, false, false},
        {t("-2i"), false, false, false},
        {t("3e"), false, true, false},
        {t("-2.5"), true, false, true},
        {t("0"), false, false, false},
        {fraction(-1, 2) / t("2"), false, false, false},
        {MExpression(MNumber(-3, 4)), true, false, false},
    };
    // In the table, only a pure constant leaf counts as a number: -2x and -2i are neither positive
    // nor negative numbers, 0 is neither, and a quotient node is not a number even though its
    // value is negative. A decimal constant needs a decimal coefficient such as -2.5.
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.e));
        EXPECT_EQ(c.e.isNegativeNumber(), c.negativeNumber);
        EXPECT_EQ(c.e.isPositiveNumber(), c.positiveNumber);
        EXPECT_EQ(c.e.isDecimalConstant(), c.decimal);
    }

    // isNegative reads the sign of a term, a product or a quotient as written, while
    // isNegativeValue needs a numeric value below 0: 1 - 3 has one, x has none.
    EXPECT_TRUE(t("-3x").isNegative());
    EXPECT_TRUE((t("-2") * t("x")).isNegative());
    EXPECT_FALSE((t("-x") + t("1")).isNegative());
    EXPECT_TRUE((t("-1") / t("2")).isNegative());
    EXPECT_TRUE((t("1") - t("3")).isNegativeValue());
    EXPECT_FALSE(t("x").isNegativeValue());
}

TEST(ExpressionQueries, IntegerQueries)
{
    int value = 0;
    // getInteger accepts only a plain whole-number leaf: 6 pi, 3/2 and 6i all fail.
    EXPECT_TRUE(t("6").getInteger(value));
    EXPECT_EQ(value, 6);
    EXPECT_FALSE(t("6PI").getInteger(value));
    EXPECT_FALSE(fraction(3, 2).getInteger(value));
    EXPECT_FALSE(t("6i").getInteger(value));

    // getIntegerValue asks the number: 6/3 is 2, 3/2 is not whole.
    EXPECT_TRUE(fraction(6, 3).getIntegerValue(value));
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(fraction(3, 2).isInteger());
    EXPECT_TRUE(MExpression(4.0).isInteger());
    EXPECT_FALSE((t("2") + t("2")).isInteger());

    // termInteger reads the whole coefficient of a single term (-7 for -7xy) and fails on a
    // product node even when that product has an integer factor.
    EXPECT_TRUE(t("-7xy").termInteger(value));
    EXPECT_EQ(value, -7);
    EXPECT_FALSE((t("2") * t("x")).termInteger(value));

    value = 99;
    // leadingInteger gives the first factor's integer for a product and 1 for a power. For sin(x)
    // it returns true but does not write the output, so the 99 stays.
    EXPECT_TRUE((t("5") * t("x")).leadingInteger(value));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE((t("3x") ^ t("2")).leadingInteger(value));
    EXPECT_EQ(value, 1);
    value = 99;
    EXPECT_TRUE(makeSin(t("x")).leadingInteger(value));
    EXPECT_EQ(value, 99);

    // The test is on coefficients inside the tree: 20 in 20x is over 10 while 5 and 2 are not. An
    // illegal tree fails even against a very low bound.
    EXPECT_TRUE((t("5") + t("20x")).hasNumberLargerThan(10));
    EXPECT_FALSE((t("5") + t("2x")).hasNumberLargerThan(10));
    EXPECT_FALSE(makeIllegal().hasNumberLargerThan(-1e9));
}

TEST(ExpressionQueries, PlainVariablesAndLimits)
{
    const struct
    {
        MExpression e;
        bool allowI;
        bool eIsVariable;
        bool expected;
    } cases[] = {
        {t("x"), false, false, true},   {t("2x"), false, false, false},
        {t("xx"), false, false, false}, {t("xy"), false, false, false},
        {t("PI"), false, false, false}, {t("e"), false, false, false},
        {t("e"), false, true, true},    {t("i"), true, false, true},
        {t("i"), false, false, false},  {t("ix"), true, false, false},
        {t("x1"), false, false, true},  {makeSin(t("x")), true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.e));
        // The first flag lets i count as a variable and the second lets e; a single variable
        // letter followed by a digit index, as in "x1", still counts, while a coefficient, a power
        // or a second letter does not.
        EXPECT_EQ(c.e.isPlainVariable(c.allowI, c.eIsVariable), c.expected);
    }

    // The fourth child is the side; 0 is two-sided, while -1 and 1 are one-sided, and a built node
    // whose side is 5 still reads as two-sided.
    EXPECT_TRUE(makeLimit(t("x"), t("0"), t("x"), 0).isTwoSidedLimit());
    EXPECT_FALSE(makeLimit(t("x"), t("0"), t("x"), -1).isTwoSidedLimit());
    EXPECT_FALSE(makeLimit(t("x"), t("0"), t("x"), 1).isTwoSidedLimit());
    EXPECT_TRUE(node(MExpression::Limit, {t("x"), t("0"), t("x"), t("5")}).isTwoSidedLimit());
    EXPECT_FALSE(makeSin(t("x")).isTwoSidedLimit());
}

// ---- Variables ---------------------------------------------------------

TEST(ExpressionQueries, VariablesOfTheTree)
{
    // A term with coefficient 0 and a variable x, used to show that x is not counted as present.
    const MExpression zeroX(MTerm(MNumber(0), MVariableFactor('x', 1)));
    const struct
    {
        MExpression e;
        char only;      // zivodiVariable
        int count;      // variableCount(false, false)
        int countNoPiE; // variableCount(true, true)
        const char* symbols;
    } cases[] = {
        {t("xx") + t("3x"), 'x', 1, 1, "x"},
        {t("x") + t("y"), 0, 2, 2, "xy"},
        {piTimes(2, "x"), 'x', 2, 1, "x"},
        {t("5") + t("PI"), 0, 1, 0, ""},
        {zeroX + t("y"), 'y', 1, 1, "y"}, // 0x has no variables
        {makeSin(t("ex")) / t("x1"), 0, 3, 2, "xx"},
        {t("3i"), 0, 0, 0, ""},
        {makeIllegal(), 0, 0, 0, ""},
    };
    // The flags of variableCount(true, true) drop pi and e: 2 pi x counts 2 then 1, 5 + pi counts
    // 1 then 0, and sin(ex)/x1 counts 3 then 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.e));
        EXPECT_EQ(c.e.zivodiVariable(), c.only);
        EXPECT_EQ(c.e.variableCount(false, false), c.count);
        EXPECT_EQ(c.e.variableCount(true, true), c.countNoPiE);
        EXPECT_EQ(c.e.variableSymbols(true, true), CString(c.symbols));
    }

    // With no variables the given fallback is returned, with two variables 0, and with one
    // variable that variable.
    EXPECT_EQ((t("5") + t("PI")).zivodiVariableOr('x'), 'x');
    EXPECT_EQ((t("x") + t("y")).zivodiVariableOr('x'), 0);
    EXPECT_EQ(t("3t").zivodiVariableOr('x'), 't');

    // Variables in different terms are listed once and never cancel.
    const MExpression reciprocal =
        t("x") + MExpression(MTerm(MNumber(1), MVariableFactor('x', -1)));
    // x and 1/x are both kept and x is listed once; the collected entry keeps exponent 1, so the
    // -1 of the other term does not cancel it.
    EXPECT_EQ(reciprocal.variableSymbols(false, false), "x");
    MVariableList collected;
    reciprocal.collectVariables(collected);
    ASSERT_EQ(collected.count(), 1);
    EXPECT_EQ(collected.at(0).exponent(), 1);

    // pi and e as constants in a coefficient term are not variables to containsVariable.
    EXPECT_TRUE(piTimes(2, "x").containsVariable('x'));
    EXPECT_FALSE(piTimes(2, "x").containsVariable(MSymbol::Pi));
    EXPECT_FALSE(t("3e").containsVariable('e'));
    EXPECT_TRUE(t("x1").containsVariable('x'));

    // The only variable of the other tree is one of this tree's.
    const MExpression sum = t("3x") + t("y");
    // The argument must have exactly one variable and it must appear in this tree; the coefficient
    // and pi do not matter, but a term with two variables or none fails.
    EXPECT_TRUE(sum.containsVariableOf(t("2x")));
    EXPECT_TRUE(sum.containsVariableOf(piTimes(2, "y")));
    EXPECT_FALSE(sum.containsVariableOf(t("z")));
    EXPECT_FALSE(sum.containsVariableOf(t("xy"))); // two variables
    EXPECT_FALSE(sum.containsVariableOf(t("5")));

    // The variable part collected over the product is "xxy"; pi is left out of it, and only the
    // variables of the sum carry over.
    const MTerm part = (t("3xy") * (t("2x") + t("PI"))).variablePart(false, true);
    EXPECT_TRUE(part == MTerm("xxy"));
}

TEST(ExpressionQueries, AbsentSymbolsAndTrigMask)
{
    // Returns the first symbol of the list that the tree lacks, or 2 when every symbol is present
    // or the list is empty. An illegal tree counts as lacking the first symbol.
    EXPECT_EQ((t("x") + t("1")).firstAbsentSymbol("xy"), 'y');
    EXPECT_EQ((t("x") * t("y")).firstAbsentSymbol("xy"), 2);
    EXPECT_EQ(t("xy").firstAbsentSymbol("yx"), 2);
    EXPECT_EQ(t("x").firstAbsentSymbol(""), 2);
    EXPECT_EQ(makeIllegal().firstAbsentSymbol("a"), 'a');

    // Each trig function sets bit 1 shifted by its trigFunctionName code (sin 0, cos 1, tan 2, csc
    // 3, sec 4, cot 5): sin plus sec gives 1 + 16 = 17, and cot over tan times csc gives 32 + 4 +
    // 8. Inverse functions set no bit.
    EXPECT_EQ((makeSin(t("x")) + makeSec(t("x"))).trigFunctionMask(), 17);
    EXPECT_EQ(makeCot(makeTan(t("x")) * makeCsc(t("x"))).trigFunctionMask(), 32 + 4 + 8);
    EXPECT_EQ(makeAsin(t("x")).trigFunctionMask(), 0);
    EXPECT_TRUE((t("2") + makeCos(t("x"))).containsTrig());
    EXPECT_FALSE(makeAcos(t("x")).containsTrig());
    EXPECT_TRUE(makeSquareRoot(makeCot(t("x"))).containsTanSecCscCot());
    EXPECT_FALSE(makeSin(t("x")).containsTanSecCscCot());

    EXPECT_TRUE((t("x") + t("2i")).containsImaginary());
    EXPECT_FALSE((t("x") + t("2")).containsImaginary());
}

TEST(ExpressionQueries, NodeSearches)
{
    // A root node keeps its index in child 0 and its radicand in child 1. With the flag true the
    // search skips roots without variables and finds sqrt(x); with false it takes the first root,
    // sqrt(2).
    const MExpression roots = makeSquareRoot(t("2")) + makeSquareRoot(t("x"));
    MExpression found;
    ASSERT_TRUE(roots.findNodeOfType(MExpression::Root, found, true));
    EXPECT_EQ(found.child(1)->plainText(), "x");
    ASSERT_TRUE(roots.findNodeOfType(MExpression::Root, found, false));
    EXPECT_TRUE(found.child(1)->equalsInteger(2));
    // A failed search sets the output to an illegal tree instead of leaving the earlier result in
    // it.
    EXPECT_FALSE(roots.findNodeOfType(MExpression::Sine, found, false));
    EXPECT_FALSE(found.isLegal());
    EXPECT_TRUE(roots.hasNodeOfType(MExpression::Root, true));
    EXPECT_TRUE(roots.containsRoot());

    // A node of the type without variables closes its subtree to the search.
    const MExpression nested = makeSquareRoot(t("2") + makeSquareRoot(t("x")));
    // The outer root has no variable of its own, but the search still goes into it and finds
    // sqrt(x), while |2 * |3|| has no variable at any level.
    EXPECT_TRUE(nested.hasNodeOfType(MExpression::Root, true));
    const MExpression closed = makeAbs(t("2") * makeAbs(t("3")));
    EXPECT_FALSE(closed.hasNodeOfType(MExpression::AbsoluteValue, true));

    const MExpression powers = t("y") + (makeSin(t("x")) ^ t("2"));
    // The sine sits under a power, so the power node, not the sine, is returned.
    ASSERT_TRUE(powers.findNodeOrPowerOfType(MExpression::Sine, found));
    EXPECT_EQ(found.nodeType(), MExpression::Power);

    // The output may be the searched tree itself.
    MExpression self = t("1") + makeCos(t("x"));
    // The output may alias the tree being searched, and the call replaces the whole tree with the
    // cosine it found.
    ASSERT_TRUE(self.findNodeOfType(MExpression::Cosine, self, false));
    EXPECT_EQ(self.nodeType(), MExpression::Cosine);
}

// ---- Accessors ---------------------------------------------------------

TEST(ExpressionQueries, Accessors)
{
    MExpression a;
    MExpression b;
    // A tree that is not a quotient or power splits into itself and 1.
    t("x").splitFraction(a, b);
    EXPECT_EQ(a.plainText(), "x");
    EXPECT_TRUE(b.equalsInteger(1));
    t("x").splitPower(a, b);
    EXPECT_EQ(a.plainText(), "x");
    EXPECT_TRUE(b.equalsInteger(1));
    (t("x") ^ t("3")).splitPower(a, b);
    EXPECT_TRUE(b.equalsInteger(3));

    // An output that is the node itself.
    MExpression q = t("x") / t("y");
    // The numerator can be written into the quotient itself, and the denominator still comes out
    // right.
    q.splitFraction(q, b);
    EXPECT_EQ(q.plainText(), "x");
    EXPECT_EQ(b.plainText(), "y");

    const MExpression quotient = t("2x") / t("7");
    EXPECT_TRUE(quotient.getNumerator(a));
    EXPECT_EQ(a.plainText(), "2x");
    EXPECT_TRUE(quotient.getDenominator(a));
    EXPECT_TRUE(a.equalsInteger(7));
    // getNumerator and getDenominator succeed only on a quotient node.
    EXPECT_FALSE(t("x").getNumerator(a));

    // Splits a single term into its numeric coefficient and the rest as a term, and fails for a
    // quotient node.
    EXPECT_TRUE(t("-3xy").splitCoefficient(a, b));
    EXPECT_TRUE(a.equalsInteger(-3));
    EXPECT_TRUE(b.term() == MTerm("xy"));
    EXPECT_FALSE(quotient.splitCoefficient(a, b));

    // Indexes outside the child range give an illegal tree rather than failing.
    EXPECT_EQ(quotient.childCopy(1).plainText(), "7");
    EXPECT_FALSE(quotient.childCopy(2).isLegal());
    EXPECT_FALSE(quotient.childCopy(-1).isLegal());

    // A quotient is turned over, and a leaf that is not a quotient becomes 1 over it.
    const MExpression turned = quotient.reciprocal();
    EXPECT_TRUE(turned.child(0)->equalsInteger(7));
    const MExpression over = t("x").reciprocal();
    ASSERT_EQ(over.nodeType(), MExpression::Quotient);
    EXPECT_TRUE(over.child(0)->equalsInteger(1));

    // Results by case: in a sum holding a power, the power's exponent 5; for the power alone, also
    // 5; for xxy + 7, where no power node exists, 3 from the term xxy.
    MExpression exponent(42);
    (t("xx") + (t("y") ^ t("5")) + t("3")).lastExponent(exponent);
    EXPECT_TRUE(exponent.equalsInteger(5));
    (t("y") ^ t("5")).lastExponent(exponent);
    EXPECT_TRUE(exponent.equalsInteger(5));
    (t("xxy") + t("7")).lastExponent(exponent);
    EXPECT_TRUE(exponent.equalsInteger(3));
}

TEST(ExpressionQueries, MixedNumbers)
{
    MExpression out;
    // 7/2 becomes one leaf whose coefficient is marked mixed, worth 3.5; a negative quotient gives
    // a negative mixed value, -9/4 as -2.25.
    ASSERT_TRUE((t("7") / t("2")).toMixedNumber(out));
    ASSERT_EQ(out.nodeType(), MExpression::TermNode);
    EXPECT_TRUE(out.term().coefficient().isMixed());
    EXPECT_DOUBLE_EQ(out.term().coefficient().toDouble(), 3.5);
    ASSERT_TRUE((t("-9") / t("4")).toMixedNumber(out));
    EXPECT_DOUBLE_EQ(out.term().coefficient().toDouble(), -2.25);

    // Proper fractions, a zero denominator, a variable numerator and a non-quotient all fail and
    // leave the output as it was, here 5.
    out = MExpression(5);
    EXPECT_FALSE((t("2") / t("7")).toMixedNumber(out));
    EXPECT_FALSE((t("7") / t("0")).toMixedNumber(out));
    EXPECT_FALSE((t("7x") / t("2")).toMixedNumber(out));
    EXPECT_FALSE(t("7").toMixedNumber(out));
    EXPECT_TRUE(out.equalsInteger(5));
}

// ---- Ordering helpers and rewrites --------------------------------------

TEST(ExpressionQueries, OrderingHelpersKeepRelativeOrder)
{
    MExpression product = t("x");
    product *= makeSin(t("a"));
    product *= t("2");
    product *= makeSin(t("b"));
    // Sines move to the front in their existing order, and the other factors keep their relative
    // order behind them.
    product.moveFactorsOfTypeToFront(MExpression::Sine);
    EXPECT_EQ(text(product), "(sin(a) * sin(b) * x * 2)");

    MExpression sum = node(MExpression::Sum, {t("2x"), t("3"), makeSin(t("xy")), t("y")});
    // Terms with x move to the back in order; sin(xy) counts because its argument holds x. With no
    // term holding the symbol, the tree stays identical.
    sum.moveTermsWithSymbolToBack('x');
    EXPECT_EQ(text(sum), "(3 + y + 2x + sin(xy))");
    const MExpression before = sum;
    sum.moveTermsWithSymbolToBack('z');
    EXPECT_TRUE(sum.isIdentical(before));
}

TEST(ExpressionQueries, PullConstantDenominators)
{
    // 3x/4 becomes (3/4) x.
    MExpression simple = t("3x") / t("4");
    // The numerator coefficient 3 is pulled into a 3/4 quotient that becomes the first factor of a
    // new product, and the result is marked NotSimplified.
    ASSERT_TRUE(simple.pullConstantDenominators(false));
    ASSERT_EQ(simple.nodeType(), MExpression::Product);
    ASSERT_EQ(simple.childCount(), 2);
    EXPECT_EQ(text(*simple.child(0)), "(3 / 4)");
    EXPECT_EQ(simple.child(1)->plainText(), "x");
    EXPECT_EQ(simple.state(), MExpression::NotSimplified);

    // pi travels with the coefficient: 3 pi x / 4 is (3 pi / 4) x.
    MExpression withPi = piTimes(3, "x") / t("4");
    withPi.pullConstantDenominators(false);
    ASSERT_EQ(withPi.nodeType(), MExpression::Product);
    EXPECT_TRUE(withPi.child(0)->child(0)->term() == MTerm("3PI"));
    EXPECT_EQ(withPi.child(1)->plainText(), "x");
    EXPECT_NEAR(valueOf(withPi, 'x', 2.0), 3 * M_PI / 2, 1e-12);

    // (2 x y)/3 as a product: only into products when asked.
    const MExpression spread = node(MExpression::Product, {t("2"), t("x"), t("y")}) / t("3");
    // A product numerator is split only when the flag is true; with false the tree stays
    // identical.
    MExpression kept = spread;
    kept.pullConstantDenominators(false);
    EXPECT_TRUE(kept.isIdentical(spread));
    MExpression into = spread;
    into.pullConstantDenominators(true);
    EXPECT_EQ(text(into), "((2 / 3) * x * y)");

    // Nothing to pull: a constant over a constant, a variable denominator.
    for (const MExpression& same : {t("3") / t("4"), t("x") / t("y"), (t("x") + t("1")) / t("2")}) {
        MExpression e = same;
        e.pullConstantDenominators(true);
        EXPECT_TRUE(e.isIdentical(same)) << text(same);
    }

    // Inside a tree, post-order.
    MExpression deep = makeSin(t("x") / t("2")) + t("5y") / t("PI");
    deep.pullConstantDenominators(false);
    EXPECT_EQ(text(deep), "(sin(((1 / 2) * x)) + ((5 / PI) * y))");
}

TEST(ExpressionQueries, DenominatorIntoCoefficient)
{
    // The constant denominator becomes a 1/3 factor in front of a sum numerator, and a numerator
    // coefficient becomes 2/3. With a product numerator only its first factor takes the quotient,
    // so the grouping stays nested.
    MExpression sum = (t("x") + t("1")) / t("3");
    sum.denominatorIntoCoefficient();
    EXPECT_EQ(text(sum), "((1 / 3) * (x + 1))");

    MExpression term = t("2xy") / t("3");
    term.denominatorIntoCoefficient();
    EXPECT_EQ(text(term), "((2 / 3) * xy)");

    MExpression product = node(MExpression::Product, {t("2x"), t("y")}) / t("3");
    product.denominatorIntoCoefficient();
    EXPECT_EQ(text(product), "(((2 / 3) * x) * y)");
}

TEST(ExpressionQueries, TrigToSinCos)
{
    MExpression e = makeTan(t("x")) + t("1");
    // tan becomes sin over cos and the call reports a change; a tree without trig reports none.
    EXPECT_TRUE(e.trigToSinCos());
    EXPECT_EQ(text(e), "((sin(x) / cos(x)) + 1)");
    MExpression plain = t("x") + t("1");
    EXPECT_FALSE(plain.trigToSinCos());

    const struct
    {
        MExpression e;
        const char* expected;
    } cases[] = {
        {makeCot(t("2x")), "(cos(2x) / sin(2x))"},
        {makeSec(t("x")), "(1 / cos(x))"},
        {makeCsc(t("x")), "(1 / sin(x))"},
        {makeSec(makeTan(t("x"))), "(1 / cos((sin(x) / cos(x))))"},
    };
    // cot, sec and csc become quotients of sin and cos, and nested calls are rewritten inside too.
    for (const auto& c : cases) {
        MExpression e = c.e;
        EXPECT_TRUE(e.trigToSinCos());
        EXPECT_EQ(text(e), c.expected);
    }

    // The value stays, also in radians.
    MExpression radians = makeCot(t("x"));
    // Angle code radians is set on every node, and the value at x = 0.7 must match before and
    // after the rewrite.
    radians.setDisplayCodeEverywhere(MExpression::AngleRadians);
    const double before = valueOf(radians, 'x', 0.7);
    radians.trigToSinCos();
    EXPECT_NEAR(valueOf(radians, 'x', 0.7), before, 1e-12);
}

TEST(ExpressionQueries, SmallRewrites)
{
    MExpression abs = makeAbs(t("x") - makeAbs(t("y")));
    // Every absolute value goes, including nested ones, and x - y comes out in its sum form with
    // -1 * y; the tree is marked NotSimplified.
    abs.removeAbsoluteValues();
    EXPECT_EQ(text(abs), "(x + (-1 * y))");
    EXPECT_EQ(abs.state(), MExpression::NotSimplified);

    MExpression q = (t("x") + t("1")) / t("x");
    // Only the numerator of a quotient is kept; a tree that is not a quotient is left as it is.
    q.dropDenominator();
    EXPECT_EQ(text(q), "(x + 1)");
    MExpression notQuotient = t("x");
    notQuotient.dropDenominator();
    EXPECT_EQ(notQuotient.plainText(), "x");

    MExpression numeric =
        node(MExpression::Product, {t("-3ix"), makeSin(t("x")), t("2") / t("5y")});
    // Each factor is cut to its numeric coefficient: -3ix gives -3, a function gives 1 and 2/(5y)
    // gives 2/5. A sum of constants is left unchanged.
    numeric.keepNumericCoefficients();
    EXPECT_EQ(text(numeric), "(-3 * 1 * (2 / 5))");
    MExpression constantSum = t("2") + t("3");
    constantSum.keepNumericCoefficients();
    EXPECT_EQ(text(constantSum), "(2 + 3)");
}

// ---- Equivalence -------------------------------------------------------

TEST(ExpressionQueries, Equivalence)
{
    // Order of sums and of variables in a term does not matter, but a quotient turned over is
    // different, and an illegal tree is never equivalent, not even to itself.
    EXPECT_TRUE(t("xy").isEquivalent(t("yx")));
    EXPECT_TRUE((t("x") + t("1")).isEquivalent(t("1") + t("x")));
    EXPECT_TRUE(makeSin(t("x")).isEquivalent(makeSin(t("x"))));
    EXPECT_FALSE(makeSin(t("x")).isEquivalent(makeCos(t("x"))));
    EXPECT_FALSE((t("x") / t("2")).isEquivalent(t("2") / t("x")));
    EXPECT_FALSE(makeIllegal().isEquivalent(makeIllegal()));
    EXPECT_FALSE(t("x").isEquivalent(makeIllegal()));

    // Powers without variables compare by value.
    EXPECT_TRUE((t("2") ^ fraction(1, 2)).isEquivalent(t("4") ^ fraction(1, 4)));
    EXPECT_FALSE((t("2") ^ t("3")).isEquivalent(t("3") ^ t("2")));
    // Otherwise node by node: equal terms in equal places.
    EXPECT_TRUE((t("x") ^ t("2")).isEquivalent(t("x") ^ fraction(4, 2)));
    EXPECT_FALSE((t("x") ^ t("2")).isEquivalent(t("2") ^ t("x")));

    // Prime derivatives: a missing argument matches.
    EXPECT_TRUE(makeLagrangeDerivative(t("f"), t("x"), 1)
                    .isEquivalent(makeLagrangeDerivative(t("f"), MExpression(0), 1)));
    EXPECT_FALSE(makeLagrangeDerivative(t("f"), t("x"), 1)
                     .isEquivalent(makeLagrangeDerivative(t("f"), t("x"), 2)));

    EXPECT_TRUE(makeCombinations(t("10"), t("3")).isEquivalent(makeCombinations(t("10"), t("3"))));
    EXPECT_FALSE(makePermutations(t("10"), t("3")).isEquivalent(makePermutations(t("10"), t("7"))));

    // Limits from different sides differ (as they stand; the standard pass
    // would evaluate both to 0).
    MExpression fromLeft = makeLimit(t("x"), t("0"), t("x"), -1);
    MExpression twoSided = makeLimit(t("x"), t("0"), t("x"), 0);
    fromLeft.setSimplifiedState(MExpression::Simplified, true);
    twoSided.setSimplifiedState(MExpression::Simplified, true);
    EXPECT_FALSE(fromLeft.isEquivalent(twoSided));
    EXPECT_TRUE(
        makeLimit(t("x"), t("0"), t("x"), 1).isEquivalent(makeLimit(t("x"), t("0"), t("x"), 1)));

    // isIdentical, unlike isEquivalent, demands the same child order.
    EXPECT_TRUE((t("x") + t("1")).isIdentical(t("x") + t("1")));
    EXPECT_FALSE((t("x") + t("1")).isIdentical(t("1") + t("x")));
}

// ---- The light simplification modes -------------------------------------

TEST(ExpressionQueries, LightSimplificationModes)
{
    // 605 flattens and normalizes terms, and keeps fraction coefficients.
    MExpression nested = (t("a") + (t("b") + MExpression(MTerm(MNumber(6, 4))))) * t("xx");
    nested.setDisplayCodeEverywhere(MExpression::AngleRadians);
    nested.simplify(605);
    ASSERT_EQ(nested.child(0)->nodeType(), MExpression::Sum);
    ASSERT_EQ(nested.child(0)->childCount(), 3);
    // 6/4 stays as a fraction coefficient worth 1.5 in a normalized term, the last child of the
    // merged three-part sum.
    const MExpression& fractionTerm = *nested.child(0)->child(2);
    EXPECT_EQ(fractionTerm.term().state(), MTerm::Normalized);
    EXPECT_TRUE(fractionTerm.term().coefficient().isFraction());
    EXPECT_DOUBLE_EQ(fractionTerm.term().coefficient().toDouble(), 1.5);
    EXPECT_EQ(fractionTerm.angleUnit(), 91);

    // The other light modes turn fraction coefficients into quotients first.
    MExpression quarter = MExpression(MTerm(MNumber(3, 4), MVariableFactor('x', 1))) * t("PI");
    quarter.setDisplayCodeEverywhere(MExpression::AngleRadians);
    quarter.simplify(645);
    ASSERT_EQ(quarter.child(0)->nodeType(), MExpression::Quotient);
    EXPECT_TRUE(quarter.child(0)->child(0)->term() == MTerm("3x"));
    EXPECT_TRUE(quarter.child(0)->child(1)->equalsInteger(4));
    EXPECT_EQ(quarter.child(0)->child(1)->angleUnit(), 91);

    // pi stays in the numerator.
    MExpression term(MTerm(MNumber(3, 4), MVariableFactor(MSymbol::Pi, 1)));
    term *= t("x");
    EXPECT_TRUE(term.fractionCoefficientsToQuotients());
    ASSERT_EQ(term.child(0)->nodeType(), MExpression::Quotient);
    EXPECT_TRUE(term.child(0)->child(0)->term() == MTerm("3PI"));
    EXPECT_FALSE(term.fractionCoefficientsToQuotients());
}

TEST(TrigNames, NamesByCode)
{
    // Codes 0 to 5 map to the six names in this order; any other code gives the error text.
    const char* const names[] = {"sin", "cos", "tan", "csc", "sec", "cot"};
    for (int code = 0; code < 6; ++code)
        EXPECT_EQ(trigFunctionName(code), names[code]);
    EXPECT_EQ(trigFunctionName(6), "Error 5722");
    EXPECT_EQ(trigFunctionName(-1), "Error 5722");
}

} // namespace

} // namespace expression_queries_test
