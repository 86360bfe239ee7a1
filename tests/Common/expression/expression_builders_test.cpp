/*
 * Checks the free builder functions and operators that assemble MExpression trees without
 * simplifying them. The helper t wraps a term in a leaf, valueOf evaluates a tree numerically, and
 * expectFreshNode checks the default display codes and unsimplified, unmeasured state that a newly
 * built node carries. Each test builds a shape, then inspects node types, child order and child
 * text, which pins down the exact tree layout. For example, x - 1 must come out as Sum(x,
 * Product(-1, 1)) rather than as a folded term.
 */
#include "Common/expression/MExpression.h"
#include "Common/numbers/MIntegerPolynomial.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"

#include <gtest/gtest.h>

namespace expression_builders_test {

namespace {

// A leaf in the term syntax ("3xx" is 3x^2, "PI" is pi).
MExpression t(const char* text)
{
    return MExpression(MTerm(text));
}

// Passes symbol and at straight to evaluate. A failed evaluation fails the test and prints the
// readable form of the tree. The function still returns whatever value holds, which is 0.0 if
// evaluate left it untouched.
double valueOf(const MExpression& e, char symbol = 0, double at = 0.0)
{
    double value = 0.0;
    EXPECT_TRUE(e.evaluate(value, symbol, at)) << e.readableText().toQString().toStdString();
    return value;
}

// These are the codes every freshly built node is expected to hold. Checking them on a built root
// shows that the builders do not copy display codes up from their operands.
void expectFreshNode(const MExpression& e)
{
    EXPECT_EQ(e.state(), MExpression::NotSimplified);
    EXPECT_FALSE(e.isMeasured());
    EXPECT_EQ(e.quotientStyle(), 101);
    EXPECT_EQ(e.productSign(), 201);
    EXPECT_EQ(e.negativeParens(), 302);
    EXPECT_EQ(e.imaginaryParens(), 402);
    EXPECT_EQ(e.angleUnit(), 90);
}

TEST(ExpressionBuilders, ArithmeticOperatorsBuildUnsimplifiedShapes)
{
    MExpression x = t("x");
    // The angle code is set on x and everything below it, so the test can see where the code ends
    // up after building. The operand keeps 91 while the new root reads the default 90.
    x.setDisplayCodeEverywhere(MExpression::AngleRadians);

    // Subtraction is not folded: the constant 1 stays as a child of a Product with -1, so the Sum
    // has exactly two children.
    const MExpression difference = x - MExpression(1);
    ASSERT_EQ(difference.nodeType(), MExpression::Sum);
    ASSERT_EQ(difference.childCount(), 2);
    EXPECT_EQ(difference.child(1)->nodeType(), MExpression::Product);
    EXPECT_TRUE(difference.child(1)->child(0)->equalsInteger(-1));
    EXPECT_TRUE(difference.child(1)->child(1)->equalsInteger(1));
    expectFreshNode(difference); // the operands' codes stay with the operands
    EXPECT_EQ(difference.child(0)->angleUnit(), 91);

    // Negation reuses the same shape, a Product whose first child is -1.
    const MExpression negated = -x;
    ASSERT_EQ(negated.childCount(), 2);
    EXPECT_TRUE(negated.child(0)->equalsInteger(-1));

    // Each row pairs an operator with the node type it must produce. The left operand must always
    // land in child 0 and the right one in child 1.
    const struct
    {
        MExpression built;
        int type;
    } cases[] = {
        {x + t("y"), MExpression::Sum},
        {x * t("y"), MExpression::Product},
        {x / t("y"), MExpression::Quotient},
        {x ^ t("y"), MExpression::Power},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.built.nodeType(), c.type);
        ASSERT_EQ(c.built.childCount(), 2);
        EXPECT_EQ(c.built.child(0)->plainText(), "x");
        EXPECT_EQ(c.built.child(1)->plainText(), "y");
        expectFreshNode(c.built);
    }
}

TEST(ExpressionBuilders, InPlaceOperators)
{
    // *= extends one flat product and keeps the node's own codes.
    MExpression product = t("x");
    product.setDisplayCode(MExpression::ProductCross, true);
    // The first *= turns the leaf into a Product of x and 2. The second *= appends to that Product
    // instead of nesting, so the result has three children.
    product *= MExpression(2);
    product *= MExpression(3);
    ASSERT_EQ(product.nodeType(), MExpression::Product);
    ASSERT_EQ(product.childCount(), 3);
    EXPECT_EQ(product.child(0)->plainText(), "x");
    EXPECT_TRUE(product.child(1)->equalsInteger(2));
    EXPECT_TRUE(product.child(2)->equalsInteger(3));
    // The ProductCross code set before the first *= survives on the extended node, so 202 is read
    // back rather than the default 201.
    EXPECT_EQ(product.productSign(), 202);
    EXPECT_EQ(product.state(), MExpression::NotSimplified);

    // += nests, and the node takes the codes of the new root.
    MExpression sum = t("a") + t("b");
    sum.setDisplayCode(MExpression::ProductCross, true);
    // The old Sum becomes child 0 of a new Sum root, so the ProductCross code goes down with it
    // and the root reads the default 201.
    sum += t("c");
    ASSERT_EQ(sum.childCount(), 2);
    EXPECT_EQ(sum.child(0)->nodeType(), MExpression::Sum);
    EXPECT_EQ(sum.productSign(), 201);

    // An operand from inside the node itself.
    MExpression self = t("a") + t("b");
    // The operand lives inside self. The check below requires Product(-1, b) as the new child 1,
    // so the operand must still hold b after self is rebuilt.
    self -= *self.child(1);
    EXPECT_EQ(self.childCount(), 2);
    EXPECT_EQ(self.child(1)->child(1)->plainText(), "b");
}

TEST(ExpressionBuilders, FunctionBuildersCopyTheirOperands)
{
    // Each row pairs a maker with the node type number it must produce and its child count. For
    // the two-argument makers, v becomes child 0 and u the last child.
    const MExpression u = t("x");
    const MExpression v = t("y");
    const struct
    {
        MExpression built;
        int type;
        int children;
    } cases[] = {
        {makeAbs(u), 15, 1},
        {makeSin(u), 20, 1},
        {makeCos(u), 21, 1},
        {makeTan(u), 22, 1},
        {makeSec(u), 23, 1},
        {makeCsc(u), 24, 1},
        {makeCot(u), 25, 1},
        {makeAsin(u), 26, 1},
        {makeAcos(u), 27, 1},
        {makeAtan(u), 28, 1},
        {makeAsec(u), 34, 1},
        {makeAcsc(u), 35, 1},
        {makeAcot(u), 36, 1},
        {makeGreatestInteger(u), 38, 1},
        {makeNorm(u), 45, 1},
        {makeFunctionNode(39, u), 39, 1},
        {makeRoot(v, u), 16, 2},
        {makeLog(v, u), 17, 2},
        {makePermutations(v, u), 40, 2},
        {makeCombinations(v, u), 41, 2},
        {makeComposition(v, u), 30, 2},
        {makeBinaryNode(13, v, u), 13, 2},
    };
    for (const auto& c : cases) {
        // Adds the expected type number to any failure message, so a failing row of the table can
        // be told apart from the others.
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.built.nodeType(), c.type);
        ASSERT_EQ(c.built.childCount(), c.children);
        EXPECT_EQ(c.built.child(c.children - 1)->plainText(), "x");
        if (c.children == 2) {
            EXPECT_EQ(c.built.child(0)->plainText(), "y");
        }
        expectFreshNode(c.built);
    }

    // The square root is a root node whose child 0 is the integer 2. The natural log is a
    // Logarithm whose base child is a term containing e.
    const MExpression root = makeSquareRoot(u);
    EXPECT_TRUE(root.child(0)->equalsInteger(2));
    const MExpression ln = makeNaturalLog(u);
    ASSERT_EQ(ln.nodeType(), MExpression::Logarithm);
    EXPECT_EQ(ln.child(0)->nodeType(), MExpression::TermNode);
    EXPECT_TRUE(ln.child(0)->term().containsPlainSymbol('e'));
}

TEST(ExpressionBuilders, TrigonometricFunctionsByIndex)
{
    // Index order sine, cosine, tangent, cosecant, secant, cotangent; node
    // types are accepted too.
    const int direct[][3] = {{0, 20, 20}, {1, 21, 21},  {2, 22, 22},  {3, 24, 24}, {4, 23, 23},
                             {5, 25, 25}, {20, 20, 20}, {24, 24, 24}, {23, 23, 23}};
    for (const auto& c : direct) {
        EXPECT_EQ(makeTrigByIndex(c[0], t("x")).nodeType(), c[1]) << c[0];
    }
    const int inverse[][2] = {{0, 26}, {1, 27},  {2, 28},  {3, 35},  {4, 34},
                              {5, 36}, {26, 26}, {35, 35}, {34, 34}, {36, 36}};
    for (const auto& c : inverse) {
        EXPECT_EQ(makeInverseTrigByIndex(c[0], t("x")).nodeType(), c[1]) << c[0];
    }
    // Out-of-range inputs (-1, 6, 9 and 121) give the integer 0 instead of a function node.
    for (int bad : {-1, 6, 9, 21 + 100}) {
        EXPECT_TRUE(makeTrigByIndex(bad, t("x")).equalsInteger(0)) << bad;
        EXPECT_TRUE(makeInverseTrigByIndex(bad, t("x")).equalsInteger(0)) << bad;
    }
    // A forward trig type number such as 20 is not accepted by the inverse builder and also gives
    // 0.
    EXPECT_TRUE(makeInverseTrigByIndex(20, t("x")).equalsInteger(0));
}

TEST(ExpressionBuilders, LimitsAndDerivatives)
{
    // Each row is a side argument, the child count expected and the marker expected in child 3.
    // Side 0, and an unrecognised side such as 7, give a three-child limit, while -1 and 1 add a
    // fourth child holding the side.
    const struct
    {
        int side;
        int children;
        int marker;
    } sides[] = {{0, 3, 0}, {-1, 4, -1}, {1, 4, 1}, {7, 3, 0}};
    for (const auto& s : sides) {
        const MExpression limit = makeLimit(t("x"), MExpression(0), t("2x"), s.side);
        EXPECT_EQ(limit.nodeType(), MExpression::Limit);
        ASSERT_EQ(limit.childCount(), s.children) << s.side;
        EXPECT_EQ(limit.child(2)->plainText(), "2x");
        if (s.children == 4) {
            EXPECT_TRUE(limit.child(3)->equalsInteger(s.marker));
        }
    }

    // The order is stored first, then the function, then the variable. The last check shows that
    // the order may itself be an expression such as n.
    const MExpression leibniz = makeLeibnizDerivative(t("f"), t("x"), 2);
    ASSERT_EQ(leibniz.nodeType(), MExpression::LeibnizDerivative);
    ASSERT_EQ(leibniz.childCount(), 3);
    EXPECT_TRUE(leibniz.child(0)->equalsInteger(2));
    EXPECT_EQ(leibniz.child(1)->plainText(), "f");
    EXPECT_EQ(leibniz.child(2)->plainText(), "x");
    EXPECT_EQ(makeLeibnizDerivative(t("f"), t("x"), t("n")).child(0)->plainText(), "n");

    // The Lagrange form uses the same child order as the Leibniz form, with the order 1 in child 0
    // and the argument last.
    const MExpression prime = makeLagrangeDerivative(t("f"), t("x"), 1);
    ASSERT_EQ(prime.nodeType(), MExpression::PrimeDerivative);
    ASSERT_EQ(prime.childCount(), 3);
    EXPECT_TRUE(prime.child(0)->equalsInteger(1));
    EXPECT_EQ(prime.child(2)->plainText(), "x");
    // An argument equivalent to 0 is left out.
    EXPECT_EQ(makeLagrangeDerivative(t("f"), MExpression(0), 2).childCount(), 2);
}

TEST(ExpressionBuilders, FoldingBuildersDropNeutralConstants)
{
    const MExpression x = t("x");
    const MExpression zero(0);
    const MExpression one(1);
    const MExpression half(MNumber(1, 2));

    // A zero on either side gives 0 and a one on either side gives the other operand. Any other
    // pair stays a Product, with the operands in the order given.
    EXPECT_TRUE(multiplyFolding(zero, x).equalsInteger(0));
    EXPECT_TRUE(multiplyFolding(x, zero).equalsInteger(0));
    EXPECT_EQ(multiplyFolding(one, x).plainText(), "x");
    EXPECT_EQ(multiplyFolding(x, one).plainText(), "x");
    EXPECT_TRUE(multiplyFolding(one, one).equalsInteger(1));
    // 1/2 times 1 folds to something equivalent to 1/2, so the neutral one is dropped for
    // fractions too.
    EXPECT_TRUE(multiplyFolding(half, one).isEquivalent(half));
    const MExpression twoX = multiplyFolding(MExpression(2), x);
    ASSERT_EQ(twoX.nodeType(), MExpression::Product);
    EXPECT_TRUE(twoX.child(0)->equalsInteger(2));
    EXPECT_EQ(multiplyFolding(x, t("y")).nodeType(), MExpression::Product);
    // The imaginary unit is a constant, not a variable.
    EXPECT_EQ(multiplyFolding(t("i"), x).nodeType(), MExpression::Product);
    EXPECT_TRUE(multiplyFolding(t("i"), zero).equalsInteger(0));

    EXPECT_EQ(addFolding(zero, x).plainText(), "x");
    EXPECT_TRUE(addFolding(zero, zero).equalsInteger(0));
    EXPECT_EQ(addFolding(x, zero).plainText(), "x");
    // A nonzero constant is kept, so x + 1 stays a two-child Sum.
    EXPECT_EQ(addFolding(x, one).nodeType(), MExpression::Sum);
    // A term 0x has no variable left and counts as 0.
    EXPECT_EQ(addFolding(MExpression(MTerm(MNumber(0), MVariableFactor('x', 1))), x).plainText(),
              "x");
}

TEST(ExpressionBuilders, PolynomialConstructor)
{
    // An empty polynomial gives the integer 0 whatever the variable or the order flag.
    const MExpression zero(MIntegerPolynomial(), 'x', true);
    EXPECT_TRUE(zero.equalsInteger(0));

    MIntegerPolynomial seven;
    seven.setConstant(7);
    // A constant polynomial gives a single integer leaf that is already Simplified.
    const MExpression constant(seven, 'x', false);
    EXPECT_TRUE(constant.equalsInteger(7));
    EXPECT_EQ(constant.state(), MExpression::Simplified);

    // The coefficients are given from the highest degree down, 1, 0, 2, 0. With the flag true, the
    // lowest-degree term comes first: 2x, then x^3.
    const MExpression ascending(MIntegerPolynomial(1, 0, 2, 0), 'x', true); // x^3 + 2x
    ASSERT_EQ(ascending.nodeType(), MExpression::Sum);
    ASSERT_EQ(ascending.childCount(), 2);
    EXPECT_EQ(ascending.child(0)->plainText(), "2x");
    EXPECT_TRUE(ascending.child(1)->term() == MTerm('x', 3));
    EXPECT_EQ(ascending.state(), MExpression::Simplified);
    EXPECT_EQ(ascending.child(0)->state(), MExpression::Simplified);

    // With the flag false, the order is descending: 3t^2, then -5. At t = 2 this gives 3 * 4 - 5 =
    // 7.
    const MExpression descending(MIntegerPolynomial(3, 0, -5), 't', false);
    ASSERT_EQ(descending.childCount(), 2);
    EXPECT_TRUE(descending.child(0)->term() == MTerm("3tt"));
    EXPECT_TRUE(descending.child(1)->equalsInteger(-5));
    EXPECT_DOUBLE_EQ(valueOf(descending, 't', 2.0), 7.0);

    // Only one nonzero coefficient gives a single term leaf rather than a Sum.
    const MExpression single(MIntegerPolynomial(-4, 0, 0), 'y', true);
    EXPECT_TRUE(single.term() == MTerm("-4yy"));
}

TEST(ExpressionBuilders, SwapAndMatchSigns)
{
    MExpression a(3);
    MExpression b(-2);
    // The values are exchanged and each one takes the sign of the value it replaced. a gets |-2| =
    // 2 with its old positive sign, and b gets 3 with its old negative sign, so b becomes -3.
    ASSERT_TRUE(swapAndMatchSigns(a, b, 600));
    EXPECT_DOUBLE_EQ(valueOf(a), 2.0);
    EXPECT_DOUBLE_EQ(valueOf(b), -3.0);

    // Same signs (or a zero): exchanged only.
    MExpression c(0);
    MExpression d(-4);
    ASSERT_TRUE(swapAndMatchSigns(c, d, 600));
    EXPECT_TRUE(c.equalsInteger(-4));
    EXPECT_TRUE(d.equalsInteger(0));

    // Something without a value: nothing changes.
    MExpression e = t("x");
    MExpression f(5);
    EXPECT_FALSE(swapAndMatchSigns(e, f, 600));
    EXPECT_EQ(e.plainText(), "x");
    EXPECT_TRUE(f.equalsInteger(5));

    // A result of 0 is ambiguous, so ok tells zero apart from an unknown sign. 2 - 2 gives 0 with
    // ok 1, while x gives 0 with ok 0.
    int ok = -1;
    EXPECT_EQ(MExpression(MNumber(-1, 3)).numericSign(&ok), -1);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ((t("2") - t("2")).numericSign(&ok), 0);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(t("x").numericSign(&ok), 0);
    EXPECT_EQ(ok, 0);
    // The pointer may be omitted; pi reports a positive sign.
    EXPECT_EQ(t("PI").numericSign(), 1);
}

TEST(ExpressionBuilders, SwapExpressionsExchangesWholeTrees)
{
    MExpression a = makeSin(t("x"));
    a.setDisplayCodeEverywhere(MExpression::AngleRadians);
    MExpression b = t("y") + t("1");
    // Whole trees are exchanged together with their display codes: a gets the Sum with its default
    // angle code, and b gets the sine still carrying 91.
    swapExpressions(a, b);
    EXPECT_EQ(a.nodeType(), MExpression::Sum);
    EXPECT_EQ(a.angleUnit(), 90);
    EXPECT_EQ(b.nodeType(), MExpression::Sine);
    EXPECT_EQ(b.angleUnit(), 91);
    EXPECT_EQ(b.child(0)->plainText(), "x");
    // Swapping a tree with itself leaves it unchanged.
    swapExpressions(a, a);
    EXPECT_EQ(a.childCount(), 2);
}

TEST(ExpressionBuilders, NegateAndSimplifyInTheLightMode)
{
    MExpression e = t("2x") * t("y");
    // With this mode argument, the -1 is not combined with the coefficient 2 but ends up as the
    // last factor of the product.
    e.negateAndSimplify(605, nullptr);
    ASSERT_EQ(e.nodeType(), MExpression::Product);
    EXPECT_EQ(e.childCount(), 3); // the -1 joins the flattened product
    EXPECT_TRUE(e.child(2)->equalsInteger(-1));
}

} // namespace

} // namespace expression_builders_test
