/*
 * Exercises MExpression as a whole: its constructors and simplification states, copying and moving
 * within a tree, use across threads, display codes, complexity, reading text, queries, the text
 * and markup forms, drawn extents with their cache, and the binary archive. The helper ex parses
 * text, node builds a node of a given type over copies of its children with no check of arity, and
 * expectDefaultCodes checks the five default display codes. The archive tests compare against
 * bytes assembled by hand with RecordBytes, so they fix the exact layout. That layout is a 36-byte
 * header from nodeHeader, then a child count for n-ary nodes or the children directly for binary
 * ones, then each child's record in turn.
 */
#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"

#include "support/printable_ink_check.h"
#include "support/value_archive.h"

#include "util/core/FontMetrics.h"
#include "util/core/MathFonts.h"
#include "util/core/TwipsPainter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace expression_core_test {

namespace {

// Goes through the text constructor, so malformed text yields an Illegal node instead of failing.
MExpression ex(const char* text)
{
    return MExpression(text);
}

// A node of the given type over copies of its children.
MExpression node(int type, std::initializer_list<MExpression> children)
{
    // The node is created without a payload. Children are appended as heap copies straight into
    // childArray, with no check that the count suits the type, so tests can build shapes such as a
    // one-child Sum or a four-child Limit.
    MExpression result(type, nullptr);
    for (const MExpression& c : children)
        result.childArray().append(new MExpression(c));
    return result;
}

void expectDefaultCodes(const MExpression& e)
{
    EXPECT_EQ(e.quotientStyle(), 101);
    EXPECT_EQ(e.productSign(), 201);
    EXPECT_EQ(e.negativeParens(), 302);
    EXPECT_EQ(e.imaginaryParens(), 402);
    EXPECT_EQ(e.angleUnit(), 90);
}

// ---- Nodes and lifetime ----------------------------------------------------

TEST(ExpressionNodes, ConstructorsGiveTheirTypesAndStates)
{
    // The default constructor gives the integer 0 as a leaf that is already Simplified.
    const MExpression zero;
    EXPECT_EQ(zero.nodeType(), MExpression::TermNode);
    EXPECT_TRUE(zero.equalsInteger(0));
    EXPECT_EQ(zero.state(), MExpression::Simplified);
    expectDefaultCodes(zero);

    // Only the plain integer constructor marks its leaf Simplified; wrapping an MTerm or an
    // MNumber leaves it NotSimplified.
    EXPECT_EQ(MExpression(7).state(), MExpression::Simplified);
    EXPECT_EQ(MExpression(MTerm(7)).state(), MExpression::NotSimplified);
    EXPECT_EQ(MExpression(MNumber(1, 2)).state(), MExpression::NotSimplified);

    // A finite double holding a whole number becomes an integer leaf. Infinity and NaN give an
    // Illegal node that is neither well formed nor simplified.
    const MExpression two(2.0);
    EXPECT_TRUE(two.equalsInteger(2));
    EXPECT_EQ(two.state(), MExpression::Simplified);
    for (double bad : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        const MExpression e(bad);
        EXPECT_EQ(e.nodeType(), MExpression::Illegal);
        EXPECT_FALSE(e.isWellFormed());
        EXPECT_EQ(e.state(), MExpression::NotSimplified);
    }

    const MExpression illegal = makeIllegal();
    EXPECT_FALSE(illegal.isLegal());
    // makeIllegal gives a node marked Simplified even though it is not legal.
    EXPECT_EQ(illegal.state(), MExpression::Simplified);
}

TEST(ExpressionNodes, ClearLeavesAnIllegalNodeThatCopyToRestores)
{
    const MExpression source = ex("x") + ex("1");
    MExpression e = source;
    e.setDisplayCode(MExpression::QuotientInline, true);
    // clear drops the type and the children but keeps the display codes. copyTo then overwrites
    // everything, including the codes, which is why quotientStyle returns to 101.
    e.clear();
    EXPECT_EQ(e.nodeType(), MExpression::Illegal);
    EXPECT_EQ(e.state(), MExpression::NotSimplified);
    EXPECT_EQ(e.childCount(), 0);
    EXPECT_EQ(e.quotientStyle(), MExpression::QuotientInline);
    source.copyTo(e);
    EXPECT_EQ(e.nodeType(), MExpression::Sum);
    EXPECT_EQ(e.plainText(), "x + 1");
    EXPECT_EQ(e.quotientStyle(), 101);
}

TEST(ExpressionNodes, CopyAndMoveAssignmentAreSafe)
{
    MExpression e = ex("x") / ex("2");
    const MExpression& self = e;
    // Assigning from a reference to itself must leave the tree intact, and so must moving from
    // itself.
    e = self;
    EXPECT_EQ(e.plainText(), "x / 2");
    MExpression& alias = e;
    e = std::move(alias);
    EXPECT_EQ(e.plainText(), "x / 2");

    // Assigning a node from its own subtree.
    e = *e.child(0);
    EXPECT_EQ(e.nodeType(), MExpression::TermNode);
    EXPECT_EQ(e.plainText(), "x");
    MExpression nested = (ex("a") + ex("b")) * ex("c");
    // The moved-from child belongs to nested itself. The result must be that child's tree, a + b,
    // and not an emptied node.
    nested = std::move(*nested.child(0));
    EXPECT_EQ(nested.plainText(), "a + b");

    MExpression source = ex("a") + ex("b");
    // The moved-from node keeps its node type but loses its children.
    MExpression target(std::move(source));
    EXPECT_EQ(source.childCount(), 0);
    EXPECT_EQ(source.nodeType(), MExpression::Sum);
    EXPECT_EQ(target.childCount(), 2);
    MExpression other;
    other = std::move(target);
    EXPECT_EQ(target.childCount(), 0);
    EXPECT_EQ(other.plainText(), "a + b");
}

// A node freed on one thread is made again on that thread, whichever thread
// made it first: trees handed between threads and simplified on both keep
// their values, and a thread that ends leaves nothing behind (the leak
// checks of the sanitizer build see every node).
TEST(ExpressionNodes, TreesHandedBetweenThreadsKeepTheirValues)
{
    // Each text is built and simplified on both threads. A non-null entry in simplified is the
    // exact text expected, and a null one means only equivalence to the unsimplified form is
    // checked.
    const char* const texts[] = {"sin(x)^2 + cos(x)^2", "(x^2 - 1)/(x - 1)", "2*x*(x + 3)^2"};
    const char* const simplified[] = {nullptr, "x + 1", nullptr};
    std::vector<MExpression*> made;
    std::thread maker([&made, &texts] {
        for (int round = 0; round < 200; ++round) {
            for (const char* text : texts) {
                made.push_back(new MExpression(text));
            }
        }
    });
    // Joined before the loop below, so every node made on the maker thread is freed on the main
    // thread.
    maker.join();
    // Freed here, then made again here from the nodes of the other thread.
    for (MExpression* e : made) {
        delete e;
    }
    // This thread and the loop on the main thread below build and simplify the same texts at the
    // same time.
    std::thread user([&texts, &simplified] {
        for (int round = 0; round < 20; ++round) {
            for (size_t i = 0; i < 3; ++i) {
                MExpression e(texts[i]);
                e.simplify(600);
                if (simplified[i]) {
                    EXPECT_EQ(e.plainText(), simplified[i]);
                }
                EXPECT_TRUE(e.isEquivalent(MExpression(texts[i]))) << texts[i];
            }
        }
    });
    for (int round = 0; round < 20; ++round) {
        MExpression e(texts[1]);
        e.simplify(600);
        EXPECT_EQ(e.plainText(), "x + 1");
    }
    user.join();
}

TEST(ExpressionNodes, TakeFromAndReplaceByChild)
{
    MExpression power = ex("x") ^ ex("1");
    // Index 5 is outside the two children of the Power, so the node is left as it was.
    power.replaceByChild(5);
    EXPECT_EQ(power.nodeType(), MExpression::Power);
    power.replaceByChild(0);
    EXPECT_EQ(power.nodeType(), MExpression::TermNode);
    EXPECT_EQ(power.plainText(), "x");

    MExpression target = ex("a") * ex("b");
    MExpression source = ex("c") + ex("d");
    source.setDisplayCode(MExpression::ProductCross, true);
    // takeFrom moves the tree and its codes into target. As with a move, source keeps its type and
    // loses its children.
    target.takeFrom(source);
    EXPECT_EQ(target.plainText(), "c + d");
    EXPECT_EQ(target.productSign(), MExpression::ProductCross);
    EXPECT_EQ(source.nodeType(), MExpression::Sum);
    EXPECT_EQ(source.childCount(), 0);
}

TEST(ExpressionNodes, DisplayCodesReachTheTreeUnlessAskedForOneNode)
{
    MExpression e = ex("a") + ex("b") / ex("c");
    // The QuotientInline code set here stops at e, so the quotient child stays stacked.
    // setDisplayCodeEverywhere, by contrast, reaches the grandchild.
    e.setDisplayCode(MExpression::QuotientInline, true);
    EXPECT_EQ(e.quotientStyle(), MExpression::QuotientInline);
    EXPECT_EQ(e.child(1)->quotientStyle(), MExpression::QuotientStacked);
    e.setDisplayCodeEverywhere(MExpression::AngleRadians);
    EXPECT_EQ(e.child(1)->child(0)->angleUnit(), MExpression::AngleRadians);
    // The code 500 changes neither the angle code nor the quotient code.
    e.setDisplayCodeEverywhere(500);
    EXPECT_EQ(e.angleUnit(), MExpression::AngleRadians);
    EXPECT_EQ(e.quotientStyle(), MExpression::QuotientInline);
}

TEST(ExpressionNodes, ComplexityAndWellFormedness)
{
    struct Case
    {
        const char* name;
        MExpression e;
        int complexity;
    };
    // The counts follow the tree. 5 and x count 1, 2x counts 2, x + 1 counts 3 (two leaves and the
    // Sum), and x / 2 + y counts 5 (three leaves, the Quotient and the Sum).
    const Case cases[] = {
        {"5", ex("5"), 1},
        {"x", ex("x"), 1},
        {"2x", ex("2x"), 2},
        {"x + 1", ex("x") + ex("1"), 3},
        {"x / 2 + y", ex("x") / ex("2") + ex("y"), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.e.complexity(), c.complexity);
        EXPECT_TRUE(c.e.isWellFormed());
    }
    // A single illegal child makes the whole tree not well formed.
    EXPECT_FALSE((ex("x") + makeIllegal()).isWellFormed());
    // A payload node without its payload is not well formed.
    EXPECT_FALSE(MExpression(MExpression::MatrixNode, nullptr).isWellFormed());
}

// ---- Builders ----------------------------------------------------------

TEST(ExpressionBuilders, OperatorsBuildTheShapeAskedFor)
{
    const MExpression sum = ex("x") + ex("1");
    EXPECT_EQ(sum.nodeType(), MExpression::Sum);
    EXPECT_EQ(sum.state(), MExpression::NotSimplified);

    const MExpression difference = ex("x") - ex("1");
    ASSERT_EQ(difference.childCount(), 2);
    EXPECT_EQ(difference.child(1)->nodeType(), MExpression::Product);
    EXPECT_TRUE(difference.child(1)->child(0)->equalsInteger(-1));

    const MExpression negated = -ex("x");
    EXPECT_EQ(negated.nodeType(), MExpression::Product);
    EXPECT_TRUE(negated.child(0)->equalsInteger(-1));

    MExpression product = ex("x");
    product *= ex("2");
    product *= ex("3");
    EXPECT_EQ(product.readableText(), "(x * 2 * 3)");
    // The product is appended as one more child rather than merged, so 3 children become 4.
    product *= product;
    EXPECT_EQ(product.childCount(), 4);

    MExpression nested = ex("a") + ex("b");
    nested += ex("c");
    // += nests: the old Sum becomes the left child of a new Sum. /= and ^= likewise wrap the whole
    // tree in a new Quotient or Power.
    EXPECT_EQ(nested.readableText(), "((a + b) + c)");
    nested /= ex("2");
    EXPECT_EQ(nested.nodeType(), MExpression::Quotient);
    nested ^= ex("2");
    EXPECT_EQ(nested.nodeType(), MExpression::Power);
}

TEST(ExpressionBuilders, SubscriptedVariable)
{
    // The arguments are a letter, a subscript and an exponent. The result is one variable factor,
    // a1 squared, held in a single leaf.
    const MExpression a1(char('a'), MExpression(1), 2);
    ASSERT_EQ(a1.nodeType(), MExpression::TermNode);
    EXPECT_EQ(a1.state(), MExpression::NotSimplified);
    EXPECT_EQ(a1.term().variables().count(), 1);
    EXPECT_EQ(a1.plainText(), "a1a1"); // the term syntax repeats a factor
}

// ---- Text constructor ------------------------------------------------------

TEST(ExpressionText, ReadsTermsAndIntegers)
{
    struct Case
    {
        const char* text;
        int nodeType;
        const char* plain;
    };
    // Spaces and redundant parentheses around a term are stripped, and pi is read as PI. A stray
    // character, unbalanced parentheses or a second decimal point give Illegal.
    const Case cases[] = {
        {"", MExpression::TermNode, "0"},
        {"12", MExpression::TermNode, "12"},
        {"-7", MExpression::TermNode, "-7"},
        {"3x2y", MExpression::TermNode, nullptr},
        {" ( (2pi) ) ", MExpression::TermNode, "2PI"},
        {"x_[n + 1]", MExpression::TermNode, nullptr},
        {"x+1", MExpression::Sum, nullptr},
        {"sin(x)", MExpression::Sine, nullptr},
        {"x$", MExpression::Illegal, nullptr},
        {"((x)", MExpression::Illegal, nullptr},
        {"2.5.3", MExpression::Illegal, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const MExpression e(c.text);
        EXPECT_EQ(e.nodeType(), c.nodeType);
        if (c.plain) {
            EXPECT_EQ(e.plainText(), c.plain);
        }
        expectDefaultCodes(e);
    }
    // Only the empty text gives an already Simplified node; a variable or a sum starts
    // NotSimplified.
    EXPECT_EQ(ex("").state(), MExpression::Simplified);
    EXPECT_EQ(ex("x").state(), MExpression::NotSimplified);
    EXPECT_EQ(ex("x+1").state(), MExpression::NotSimplified);
}

// ---- Queries -----------------------------------------------------------

TEST(ExpressionQueries, SignsFractionsAndIntegers)
{
    // A negative coefficient, a negative factor or a negative numerator make the expression
    // negative. A sum does not count as negative, even when its first term is.
    EXPECT_TRUE(ex("-3x").isNegative());
    EXPECT_TRUE((ex("-2") * ex("x")).isNegative());
    EXPECT_FALSE((ex("-x") + ex("1")).isNegative());
    EXPECT_TRUE((ex("-1") / ex("2")).isNegative());

    int value = 0;
    // getInteger succeeds only for a plain integer; 6pi and 3/2 are both refused.
    EXPECT_TRUE(ex("6").getInteger(value));
    EXPECT_EQ(value, 6);
    EXPECT_FALSE(ex("6pi").getInteger(value));
    EXPECT_FALSE(MExpression(MNumber(3, 2)).getInteger(value));

    const MExpression half = ex("1") / ex("2");
    // pi counts as numeric, so pi / 2 is a numeric fraction. A signed fraction allows a factor of
    // -1 but not a factor of 2.
    EXPECT_TRUE(half.isNumericFraction());
    EXPECT_TRUE((ex("pi") / ex("2")).isNumericFraction());
    EXPECT_FALSE((ex("x") / ex("2")).isNumericFraction());
    EXPECT_TRUE((ex("-1") * half).isSignedNumericFraction());
    EXPECT_FALSE((ex("2") * half).isSignedNumericFraction());

    MExpression automatic = ex("x") / ex("2");
    automatic.setDisplayCode(MExpression::QuotientAuto, true);
    EXPECT_TRUE(automatic.isStackedQuotient());
    // With QuotientAuto, x / 2 is stacked, but a quotient whose numerator is MNumber(7, 2, true)
    // is not.
    MExpression mixed = MExpression(MNumber(7, 2, true)) / ex("2");
    mixed.setDisplayCode(MExpression::QuotientAuto, true);
    EXPECT_FALSE(mixed.isStackedQuotient());
}

TEST(ExpressionQueries, EquivalenceAndHash)
{
    const MExpression a = ex("x") + ex("1");
    const MExpression b = ex("1") + ex("x");
    // A Sum compares without regard to order, and its hash agrees. A Quotient does depend on
    // order, and two illegal nodes are never equivalent.
    EXPECT_TRUE(a.isEquivalent(b));
    EXPECT_EQ(a.hash(), b.hash());
    EXPECT_FALSE((ex("x") / ex("2")).isEquivalent(ex("2") / ex("x")));
    EXPECT_NE((ex("x") / ex("2")).hash(), (ex("2") / ex("x")).hash());
    EXPECT_FALSE(makeIllegal().isEquivalent(makeIllegal()));
    EXPECT_TRUE(MExpression::childrenMatchUnordered(ex("x") * ex("y"), ex("y") * ex("x")));
    // Children are matched as a multiset, so x * x does not match x * y.
    EXPECT_FALSE(MExpression::childrenMatchUnordered(ex("x") * ex("x"), ex("x") * ex("y")));

    // The prime is the node's own, the value its flattened copy's.
    const quint32 fp = quint32(MTerm("x").fingerprint());
    // The arithmetic is done in quint32, so these products wrap modulo 2^32 just as the hash does.
    // The one-child Sum takes the 17 of its own type and the fingerprint of x.
    EXPECT_EQ(ex("x").hash(), 31u * 31u * 31u * fp);
    EXPECT_EQ(node(MExpression::Sum, {ex("x")}).hash(), 17u * 17u * 17u * fp);
    EXPECT_EQ(makeIllegal().hash(), 0xF0F0F0F0u);
}

TEST(ExpressionQueries, LimitSides)
{
    // A fourth child of -1 or 1 marks the side. No fourth child and an unrecognised marker such as
    // 5 count as the same side.
    const MExpression left = node(MExpression::Limit, {ex("x"), ex("0"), ex("f"), ex("-1")});
    const MExpression right = node(MExpression::Limit, {ex("x"), ex("0"), ex("f"), ex("1")});
    const MExpression twoSided = node(MExpression::Limit, {ex("x"), ex("0"), ex("f")});
    const MExpression odd = node(MExpression::Limit, {ex("x"), ex("0"), ex("f"), ex("5")});
    EXPECT_TRUE(left.isLimitFromLeft());
    EXPECT_TRUE(right.isLimitFromRight());
    EXPECT_FALSE(sameLimitSide(left, twoSided));
    EXPECT_TRUE(sameLimitSide(twoSided, odd));
    // Marked simplified, so that the sides are compared as they stand (the
    // standard pass would evaluate both limits to f).
    MExpression simplifiedLeft = left;
    MExpression simplifiedRight = right;
    simplifiedLeft.setSimplifiedState(MExpression::Simplified, true);
    simplifiedRight.setSimplifiedState(MExpression::Simplified, true);
    EXPECT_FALSE(simplifiedLeft.isEquivalent(simplifiedRight));
}

TEST(ExpressionQueries, FlattenMergesNestedSumsAndProducts)
{
    MExpression e = (ex("a") + ex("b")) + ex("c");
    // Nested Sums merge into one three-child Sum, and a Product with a single child collapses to
    // that child.
    e.flatten();
    EXPECT_EQ(e.readableText(), "(a + b + c)");
    MExpression single = node(MExpression::Product, {ex("2x")});
    single.flatten();
    EXPECT_EQ(single.nodeType(), MExpression::TermNode);
    EXPECT_EQ(single.plainText(), "2x");
}

// ---- Text forms ----------------------------------------------------------

TEST(ExpressionText, ReadablePlainAndEditableTexts)
{
    struct Case
    {
        const char* name;
        MExpression e;
        const char* readable;
        const char* plain;
    };
    const MExpression limit = node(MExpression::Limit, {ex("x"), ex("0"), ex("f"), ex("-1")});
    // The readable form parenthesizes every composite node. The plain form writes x + -3 as x - 3,
    // parenthesizes a variable base such as x but not the number 2, and gives fixed messages for
    // illegal and unknown node types.
    const Case cases[] = {
        {"x + -3", ex("x") + ex("-3"), "(x + -3)", "x - 3"},
        {"2(x + 1)", ex("2") * (ex("x") + ex("1")), "(2 * (x + 1))", "2 (x + 1)"},
        {"x^2", ex("x") ^ ex("2"), "((x) ^ 2)", "(x) ^ 2"},
        {"2^x", ex("2") ^ ex("x"), "(2 ^ x)", "2 ^ x"},
        {"(-2)^3", ex("-2") ^ ex("3"), "((-2) ^ 3)", "(-2) ^ 3"},
        {"acsc", node(MExpression::InverseCosecant, {ex("x")}), "acsc(x)", "acsc(x)"},
        {"csc", node(MExpression::Cosecant, {ex("x")}), "csc(x)", "csc(x)"},
        {"floor", node(MExpression::GreatestInteger, {ex("x")}), "int(x)", "int(x)"},
        {"limit", limit, "lim(x --> 0 from the left of f)", "lim(x --> 0 from the left of f)"},
        {"illegal", makeIllegal(), "Illegal expression 62.7", "Illegal expression 62.7"},
        {"unknown", MExpression(77, nullptr), "UNKNOWN TYPE OF NODE.  E6656.",
         "UNKNOWN TYPE OF NODE.  E6656."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.e.readableText(), c.readable);
        EXPECT_EQ(c.e.plainText(), c.plain);
    }

    MExpression absSquared = node(MExpression::AbsoluteValue, {ex("x")}) ^ ex("2");
    // The editable form spells out the absolute value and the limit. With the flag true, the whole
    // text is wrapped in square brackets.
    EXPECT_EQ(absSquared.editableText(false), "abs(x) ^ 2");
    MExpression limitCopy = limit;
    EXPECT_EQ(limitCopy.editableText(false),
              "lim(as [ x ] approaches [ 0 ] from the left of [ f ])");
    MExpression illegal = makeIllegal();
    EXPECT_EQ(illegal.editableText(false), "# Illegal expression-Error 86 # ");
    MExpression product = ex("2") * (ex("x") + ex("1"));
    EXPECT_EQ(product.editableText(true), "[ 2 (x + 1) ]");

    // Fraction coefficients are written as quotients; the tree stays as it is.
    MExpression threeQuartersX(MTerm(MNumber(3, 4), MVariableFactor('x', 1)));
    EXPECT_EQ(threeQuartersX.editableText(false), "3x / 4");
    EXPECT_EQ(threeQuartersX.nodeType(), MExpression::TermNode);
}

TEST(ExpressionMarkup, TermsAndQuotients)
{
    MExpression pulled = ex("-x") / ex("2");
    // A negative numerator has its minus written in front of the quotient. Format 0 yields
    // backslash commands such as \frac, format 1 slash forms, and the sixth flag asks for
    // frac(1)(2) instead.
    EXPECT_EQ(pulled.markupText(0), "-" + (ex("x") / ex("2")).markupText(0));
    EXPECT_EQ((ex("1") / ex("2")).markupText(1), "1/2");
    EXPECT_EQ((ex("1") / ex("2")).markupText(1, false, false, false, false, true), "frac(1)(2)");
    EXPECT_EQ((ex("x") / (ex("2") / ex("3"))).markupText(0), "\\frac x{\\frac23}");
    // A subscripted letter is no single AsciiMath unit.
    EXPECT_EQ((ex("x2") / ex("y")).markupText(1), "(x_2)/y");

    MExpression inline_ = ex("-x") / ex("2");
    inline_.setDisplayCode(MExpression::QuotientInline, true);
    // An inline quotient is written with \div in format 0 and -: in format 1.
    EXPECT_EQ(inline_.markupText(0), "-x\\div2");
    EXPECT_EQ(inline_.markupText(1), "-x-:2");

    MExpression negative = ex("-3");
    EXPECT_EQ(negative.markupText(0), "-3");
    negative.setDisplayCode(MExpression::NegativeInParens, true);
    EXPECT_EQ(negative.markupText(0), "(-3)");
    // The fifth flag leaves out the parentheses that NegativeInParens would otherwise add.
    EXPECT_EQ(negative.markupText(0, false, false, false, true, false), "-3");

    EXPECT_TRUE((ex("x") / ex("2")).hasMarkupText(1));
    // hasMarkupText is false for an illegal node, yet markupText still returns a text placeholder
    // in both formats.
    EXPECT_FALSE(makeIllegal().hasMarkupText(0));
    EXPECT_EQ(makeIllegal().markupText(1), "text(Illegal Expression)");
    EXPECT_EQ(makeIllegal().markupText(0), "\\text{Illegal Expression}");
    EXPECT_EQ(MExpression(77, nullptr).markupText(0), "\\text{Illegal Expression}");
    EXPECT_TRUE((ex("x") + ex("1")).hasMarkupText(0));
}

// ---- Drawing -----------------------------------------------------------

TEST(ExpressionDrawing, MeasuredExtentEqualsThePaintedAdvance)
{
    MExpression inlineQuotient = ex("x") / ex("x2");
    inlineQuotient.setDisplayCode(MExpression::QuotientInline, true);
    MExpression negativeParens = ex("-3");
    negativeParens.setDisplayCode(MExpression::NegativeInParens, true);
    struct Case
    {
        const char* name;
        MExpression e;
    };
    const Case cases[] = {
        {"term", ex("3x2y")},
        {"half", ex("1") / ex("2")},
        {"lead minus", ex("-x") / ex("2")},
        {"nested", (ex("1") / ex("2")) / ex("y")},
        {"inline", inlineQuotient},
        {"parenthesized term", negativeParens},
        {"illegal", makeIllegal()},
    };
    // For each shape, the extent measured must match the advance actually painted, including the
    // inline, parenthesized and illegal forms.
    for (const Case& c : cases)
        expectDrawingMatchesExtent(c.e, c.name);
}

TEST(ExpressionDrawing, StackedQuotientLaysOutNumeratorOverDenominator)
{
    const QFont& font = defaultMathFont();
    TwipsCanvas canvas(10, 10);
    QPainter* painter = canvas.painter();
    CPoint origin(0, 0);
    const MExpression numerator = ex("x");
    const MExpression denominator = ex("2");
    const MExtent n = numerator.draw(painter, origin, true);
    const MExtent d = denominator.draw(painter, origin, true);
    const MExtent q = (numerator / denominator).draw(painter, origin, true);
    // The quotient is wider than either part and taller than both stacked together. Its descent is
    // exactly the denominator height plus the drop returned by fractionDenominatorDrop.
    EXPECT_GT(q.width(), qMax(n.width(), d.width()));
    EXPECT_GT(q.height(), n.height() + d.height());
    EXPECT_EQ(q.descent(), d.height() + fractionDenominatorDrop(painter, font));

    // The lead minus widens the quotient by the glyph and a gap.
    const MExtent lead = (ex("-x") / denominator).draw(painter, origin, true);
    EXPECT_GT(lead.width(), q.width());
    // With the second flag true, the lead minus is left out, and the width falls back to that of x
    // / 2.
    const MExtent omitted =
        (ex("-x") / denominator).draw(painter, origin, font, false, true, false, true, false);
    EXPECT_EQ(omitted.width(), q.width());
}

TEST(ExpressionDrawing, CacheIsKeyedByFontAndOptions)
{
    const MExpression quotient = ex("-x") / ex("2");
    TwipsCanvas canvas(10, 10);
    QPainter* painter = canvas.painter();
    CPoint origin(0, 0);
    const QFont& font = defaultMathFont();
    // The extent depends on the font and on the flags: a doubled font is wider, and leaving out
    // the sign is narrower. Drawing again with the first arguments returns the same extent as
    // before.
    const MExtent normal = quotient.draw(painter, origin, font, false, false, false, true, false);
    EXPECT_TRUE(quotient.isMeasured());
    const MExtent big =
        quotient.draw(painter, origin, scaledFont(font, 2, 1), false, false, false, true, false);
    EXPECT_GT(big.width(), normal.width());
    const MExtent unsigned_ = quotient.draw(painter, origin, font, false, true, false, true, false);
    EXPECT_LT(unsigned_.width(), normal.width());
    EXPECT_EQ(quotient.draw(painter, origin, font, false, false, false, true, false), normal);

    MExpression changed = quotient;
    // invalidateLayout clears the measured state of the copy, so its next draw measures afresh.
    changed.invalidateLayout();
    EXPECT_FALSE(changed.isMeasured());
}

// ---- Archive -----------------------------------------------------------

QByteArray nodeHeader(qint32 nodeType, qint32 state)
{
    // Nine 32-bit fields, 36 bytes in all: a leading 50, format version 3, the five default
    // display codes, then the node type and the state.
    return RecordBytes()
        .i32(50)
        .i32(3)
        .i32(101)
        .i32(201)
        .i32(302)
        .i32(402)
        .i32(90)
        .i32(nodeType)
        .i32(state)
        .bytes();
}

TEST(ExpressionArchive, WritesTheDocumentedFraming)
{
    // A leaf writes the header and then the record of its term.
    EXPECT_EQ(storeValue(MExpression(5)), nodeHeader(14, 851) + storeValue(MTerm(5)));

    const MExpression sum = ex("x") + ex("1");
    // A Sum writes its child count before its children, while a Quotient writes its two children
    // with no count.
    EXPECT_EQ(storeValue(sum), nodeHeader(10, 850) + RecordBytes().i32(2).bytes() +
                                   storeValue(*sum.child(0)) + storeValue(*sum.child(1)));

    const MExpression quotient = ex("x") / ex("2");
    EXPECT_EQ(storeValue(quotient), nodeHeader(12, 850) + storeValue(*quotient.child(0)) +
                                        storeValue(*quotient.child(1)));

    const MExpression limit = node(MExpression::Limit, {ex("x"), ex("0"), ex("f"), ex("-1")});
    // Offset 36 falls just past the 36-byte header, where the count field sits; a one-sided Limit
    // has 4 children.
    EXPECT_EQ(storeValue(limit).mid(36, 4), RecordBytes().i32(4).bytes());

    // A node that could not be read back as it stands is written as illegal.
    EXPECT_EQ(storeValue(MExpression(MExpression::Quotient, new MExpression(1))),
              nodeHeader(-99, 850));
}

TEST(ExpressionArchive, RoundTripsByteForByte)
{
    MExpression styled = ex("-x") / (ex("a2") + ex("3"));
    styled.setDisplayCode(MExpression::QuotientAuto, false);
    styled.setDisplayCode(MExpression::NegativeInParens, true);
    // The samples cover the default node, a subscripted term, a quotient with non-default codes, a
    // one-sided limit, a derivative, an illegal node and the unknown type 77.
    const MExpression samples[] = {
        MExpression(),
        ex("3x_[4]y"),
        styled,
        node(MExpression::Limit, {ex("x"), ex("0"), ex("f"), ex("1")}),
        node(MExpression::LeibnizDerivative, {ex("1"), ex("f"), ex("x")}),
        makeIllegal(),
        MExpression(77, nullptr),
    };
    for (const MExpression& sample : samples) {
        SCOPED_TRACE(sample.readableText().constData());
        const QByteArray bytes = storeValue(sample);
        MExpression back = ex("a") + ex("b"); // reading discards what was there
        loadValue(bytes, back);
        // Storing what was read must give the same bytes again, so nothing is lost or normalised
        // on the way back.
        EXPECT_EQ(storeValue(back), bytes);
        EXPECT_EQ(back.readableText(), sample.readableText());
        EXPECT_EQ(back.state(), sample.state());
        EXPECT_EQ(back.quotientStyle(), sample.quotientStyle());
        EXPECT_EQ(back.negativeParens(), sample.negativeParens());
        // A node that has been read is unmeasured, so its layout is worked out afresh when it is
        // drawn.
        EXPECT_FALSE(back.isMeasured());
    }
}

TEST(ExpressionArchive, ReadsTheOlderFraming)
{
    const QByteArray term = storeValue(MTerm(5));
    MExpression packed;
    // The older framing has no 50 and no version, and stores three codes, then the type and the
    // state. Here the third code packs both the negative and imaginary codes as 302 * 1000 + 402.
    loadValue(RecordBytes().i32(102).i32(203).i32(302 * 1000 + 402).i32(14).i32(851).bytes() + term,
              packed);
    EXPECT_EQ(packed.quotientStyle(), 102);
    EXPECT_EQ(packed.productSign(), 203);
    EXPECT_EQ(packed.negativeParens(), 302);
    EXPECT_EQ(packed.imaginaryParens(), 402);
    EXPECT_TRUE(packed.equalsInteger(5));

    MExpression plain;
    plain.setDisplayCode(MExpression::ImaginaryInParens, true);
    plain.setDisplayCode(MExpression::AngleRadians, true);
    // The third field is a plain 301 here, so only the negative code is replaced.
    loadValue(RecordBytes().i32(101).i32(201).i32(301).i32(14).i32(851).bytes() + term, plain);
    EXPECT_EQ(plain.negativeParens(), 301);
    EXPECT_EQ(plain.imaginaryParens(), 401); // kept
    EXPECT_EQ(plain.angleUnit(), 91);        // not stored: kept
}

TEST(ExpressionArchive, RefusesHostileRecords)
{
    MExpression target;
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    QByteArray deep;
    // Three hundred nested AbsoluteValue headers over a single leaf; the test requires this record
    // to be refused.
    for (int i = 0; i < 300; ++i)
        deep += nodeHeader(MExpression::AbsoluteValue, 850);
    deep += storeValue(MExpression(1));
    // A version above 3, a child count that is huge or negative, trailing bytes on type 18 and an
    // empty input must each fail to load.
    const Case cases[] = {
        {"future version", RecordBytes().i32(50).i32(4).bytes()},
        {"huge count", nodeHeader(10, 850) + RecordBytes().i32(0x7FFFFFFF).bytes()},
        {"negative count", nodeHeader(11, 850) + RecordBytes().i32(-1).bytes()},
        {"payload", nodeHeader(18, 850) + RecordBytes().i32(1).i32(1).bytes()},
        {"deep", deep},
        {"empty", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(tryLoadValue(c.bytes, target));
    }

    // Every truncation of a valid record ends in an exception, never a crash.
    const QByteArray whole = storeValue(ex("-x_[2]") / (ex("y") ^ ex("3")));
    // Every proper prefix of a valid record fails to load, starting with the empty one at n = 0.
    for (int n = 0; n < whole.size(); ++n) {
        MExpression partial;
        EXPECT_FALSE(tryLoadValue(whole.left(n), partial)) << n;
    }
    // Flipped bits either read or end in an exception; the sanitizers watch.
    for (int byte = 0; byte < whole.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray damaged = whole;
            damaged[byte] = char(damaged[byte] ^ (1 << bit));
            MExpression result;
            // The result is not checked; each damaged record only has to finish reading or fail.
            tryLoadValue(damaged, result);
        }
    }
}

} // namespace

} // namespace expression_core_test
