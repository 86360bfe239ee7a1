/*
 * Drives the product passes of the expression simplifier, both one at a time and through whole
 * simplify runs in given modes. Small helpers build term nodes from text, quotient nodes, and
 * unsimplified product nodes from copies of given factors, so a single pass such as
 * applyZeroRules, normalizeSignFactors, mergeRootFactors or crossCancelQuotients can run on a
 * known tree. Results are checked by their readable text, by node types and child counts, and by
 * expectSameValues, which compares values at sample points of x with y fixed at 1.7.
 */
#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyOptions.h"
#include "Common/numbers/MTerm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

namespace simplify_products_test {

namespace {

// Readable text brackets every compound node, which is why the expected strings below carry outer
// parentheses and print x^2 as xx.
std::string readable(const MExpression& e)
{
    return e.readableText().toQString().toStdString();
}

// Builds a term node straight from an MTerm, without going through the expression parser, so "3x"
// or "-x" arrives as a single term.
MExpression t(const char* text)
{
    return MExpression(MTerm(text));
}

MExpression quotient(const MExpression& a, const MExpression& b)
{
    // The node gets heap copies of a and b, so the arguments are neither shared with it nor
    // changed by it.
    return MExpression(MExpression::Quotient, new MExpression(a), new MExpression(b));
}

// The unsimplified product of the factors, in order.
MExpression product(std::initializer_list<MExpression> factors)
{
    // The constructor is given nullptr, and the clear below drops whatever child it stored before
    // the real factors are appended.
    MExpression p(MExpression::Product, nullptr);
    p.childArray().clear();
    for (const MExpression& f : factors)
        p.childArray().append(new MExpression(f));
    // The copied factors are not simplified as a product, so the node is marked to be worked on as
    // new input.
    p.markUnsimplified();
    return p;
}

// Equal values at sample points of x, with y put in as 1.7.
void expectSameValues(MExpression a, MExpression b)
{
    // The parameters are copies, so substituting y here leaves the caller's expressions unchanged.
    a.substitute('y', MExpression(1.7), 1);
    b.substitute('y', MExpression(1.7), 1);
    int compared = 0;
    for (double x : {-2.5, -0.4, 0.3, 1.6, 2.9}) {
        double va = 0.0;
        double vb = 0.0;
        // Points where the original has no value are skipped, such as a logarithm of x at -2.5.
        // Where it does have a value, the result must have one too.
        if (!a.evaluate(va, 'x', x))
            continue;
        ASSERT_TRUE(b.evaluate(vb, 'x', x)) << readable(b) << " at " << x;
        EXPECT_NEAR(va, vb, 1e-9 * (1.0 + std::fabs(va))) << readable(b) << " at " << x;
        ++compared;
    }
    // Requires at least one compared point, so an expression with no value at any point cannot
    // pass without being checked.
    EXPECT_GT(compared, 0);
}

struct ModeCase
{
    int mode;
    const char* input;
    const char* expected; // readable text
};

// Worked examples of the product passes and the tidying modes, text in and
// text out.
TEST(SimplifyProducts, ModeTable)
{
    // In mode 600, (x+1)*2 is multiplied out to 2x + 2, while mode 601 keeps it factored.
    // sqrt(x)*root(3,x) becomes x^(1/2+1/3) = x^(5/6), printed as root(6, xxxxx).
    const ModeCase cases[] = {
        {600, "3*x*2*y", "6xy"},
        {600, "0*(x+1)", "0"},
        {600, "x*(1/2)*y", "(xy / 2)"},
        {600, "(x+1)*2", "(2x + 2)"},
        {601, "(x+1)*2", "(2 * (x + 1))"},
        {600, "sqrt(2)*sqrt(3)", "root(2, 6)"},
        {600, "sqrt(x)*root(3,x)", "root(6, xxxxx)"},
        {600, "abs(x)*abs(x)*abs(x)", "(xx * |x|)"},
        {600, "abs(x)*abs(x)", "xx"},
        {600, "(x+1)*(x+2)", "(xx + 3x + 2)"},
        {600, "x^2*x^3", "xxxxx"},
        {601, "sqrt(x)*(x+1)*log(10,x)*5*sin(x)",
         "(5 * sin(x) * root(2, x) * (x + 1) * log(10, x))"},
        {601, "(x+1)*(x+2)", "((x + 1) * (x + 2))"},
        {631, "2*x*3*y", "6xy"},
        {630, "2*x*3*y", "(6 * x * y)"},
        {630, "x*(1/2)*y", "((1 / 2) * x * y)"},
        {630, "(1/2)*x", "((1 / 2) * x)"},
        {710, "(x+1)/1", "(x + 1)"},
        {710, "(x+1)^1", "(x + 1)"},
        {670, "x^2*x^3", "((x) ^ 5)"},
        {670, "root(2,x)*x", "((x) ^ ((3 / 2)))"},
    };
    for (const ModeCase& c : cases) {
        MExpression e(c.input);
        ASSERT_TRUE(e.isWellFormed()) << c.input;
        const MExpression original(e);
        e.simplify(c.mode);
        EXPECT_EQ(readable(e), c.expected) << "mode " << c.mode << ": " << c.input;
        // Mode 670 takes variables as positive (see the next test), so its results are kept out of
        // a value check that samples negative x.
        if (c.mode != 670)
            expectSameValues(original, e);
    }
}

// The rewriting modes take sqrt(x^2) as x: they are meant for positive
// variables. Pinned so that a change to that rule is seen.
TEST(SimplifyProducts, RewritingModesTakeRootOfSquareAsVariable)
{
    // The product is checked by value at x = 1.7, where sqrt(x^2)*x taken as x*x gives 2.89.
    for (int mode : {641, 642, 643, 644, 646, 647, 670, 671, 672}) {
        MExpression e("sqrt(x^2)");
        e.simplify(mode);
        EXPECT_EQ(readable(e), "x") << "mode " << mode;
        MExpression p("sqrt(x^2)*x");
        p.simplify(mode);
        double v = 0.0;
        ASSERT_TRUE(p.evaluate(v, 'x', 1.7)) << "mode " << mode;
        EXPECT_NEAR(v, 1.7 * 1.7, 1e-12) << "mode " << mode;
    }
}

TEST(SimplifyProducts, StandardPassMultipliesOutLargePowers)
{
    // (x + 1)^13 is within the course's needs and expands fully.
    MExpression e("(x+1)^13");
    const MExpression original(e);
    e.simplify(600);
    ASSERT_EQ(e.nodeType(), MExpression::Sum);
    // The binomial coefficients of (x+1)^13 make one term for each power of x from 0 to 13, which
    // is 14 terms.
    EXPECT_EQ(e.childCount(), 14);
    expectSameValues(original, e);
}

// Sums multiplied out make the product of their term counts; past the bound
// the product is put back as it came, at every level, with its value.
TEST(SimplifyProducts, DistributionStopsAtTheTermBound)
{
    // The rest, (x+2)(x+3), simplifies to x^2 + 5x + 6, with three terms. Times the two terms of
    // x+1 that makes 6 products, so a maxTerms of 5 refuses and a maxTerms of 6 allows.
    const MExpression start = product({MExpression("x+1"), MExpression("x+2"), MExpression("x+3")});
    // The simplified rest has three terms: times two makes six products.
    for (int maxTerms : {5, 6}) {
        MExpression e(start);
        e.distributeOverSum(801, nullptr, true, maxTerms);
        expectSameValues(start, e);
        if (maxTerms < 6) {
            // Under the bound the tree must be identical to the start, not only equal in value.
            EXPECT_TRUE(e.isIdentical(start)) << readable(e);
        } else {
            EXPECT_EQ(e.nodeType(), MExpression::Sum) << readable(e);
        }
    }

    // Two sums of 65 terms would make 4225 products: both levels keep the
    // product, and the sum around it keeps its value.
    std::string a = "1";
    std::string b = "1";
    // Builds a = 1 + x + ... + x^64 and b = 1 + 2x + ... + 65x^64, 65 terms each, whose product
    // would have 65*65 = 4225 products.
    for (int k = 1; k <= 64; ++k) {
        a += "+x^" + std::to_string(k);
        b += "+" + std::to_string(k + 1) + "x^" + std::to_string(k);
    }
    // The y + ... wrapper puts the refused product inside a sum, and y is later fixed at 1.7 by
    // expectSameValues.
    const MExpression large(("y + (x+1)*(" + a + ")*(" + b + ")").c_str());
    MExpression e(large);
    e.simplify(600);
    ASSERT_TRUE(e.isWellFormed());
    EXPECT_TRUE(e.treeContainsType(MExpression::Product));
    expectSameValues(large, e);

    // Within the bound a long product of binomials still multiplies out.
    MExpression many("(x+1)*(x-1)*(x+2)*(x-2)*(x+3)*(x-3)*(x+4)*(x-4)*(x+5)*(x-5)");
    const MExpression original(many);
    many.simplify(600);
    ASSERT_EQ(many.nodeType(), MExpression::Sum);
    // Each pair (x+k)(x-k) is x^2 - k^2, so the product is a polynomial in x^2 of degree 5. That
    // gives six terms: x^10, x^8, x^6, x^4, x^2 and a constant.
    EXPECT_EQ(many.childCount(), 6);
    expectSameValues(original, many);
}

TEST(SimplifyProducts, ZeroRules)
{
    MExpression sum = t("x") + MExpression(0);
    EXPECT_TRUE(sum.applyZeroRules());
    // The zero is removed, but the node stays a one-child sum, hence the parentheses.
    EXPECT_EQ(readable(sum), "(x)");

    MExpression q = quotient(t("x"), MExpression(0));
    EXPECT_TRUE(q.applyZeroRules());
    // Dividing by zero makes the node illegal, and the pass still reports that it changed
    // something.
    EXPECT_FALSE(q.isLegal());

    MExpression zeroOver = quotient(MExpression(0), t("x"));
    EXPECT_TRUE(zeroOver.applyZeroRules());
    EXPECT_TRUE(zeroOver.equalsInteger(0));

    MExpression p = product({t("x"), MExpression(0), t("y")});
    EXPECT_TRUE(p.applyZeroRules());
    EXPECT_TRUE(p.equalsInteger(0));

    MExpression single = product({MExpression(0)});
    // A product holding only the zero has nothing to remove, so the pass reports no change.
    EXPECT_FALSE(single.applyZeroRules());
}

TEST(SimplifyProducts, NegativeConstantRadicandsUnderEvenRootStayApart)
{
    // sqrt(-2) sqrt(-3) is -sqrt(6): merging into sqrt(6) would flip the sign.
    MExpression negative =
        product({makeSquareRoot(MExpression(-2)), makeSquareRoot(MExpression(-3))});
    negative.mergeRootFactors(0, nullptr);
    EXPECT_EQ(negative.childCount(), 2);

    MExpression positive =
        product({makeSquareRoot(MExpression(2)), makeSquareRoot(MExpression(3))});
    positive.mergeRootFactors(0, nullptr);
    // Positive constant radicands do merge: sqrt(2) sqrt(3) becomes one root node.
    ASSERT_EQ(positive.childCount(), 1);
    EXPECT_EQ(positive.child(0)->nodeType(), MExpression::Root);

    // Odd index: the cube roots of negatives multiply as usual.
    MExpression odd = product(
        {makeRoot(MExpression(3), MExpression(-2)), makeRoot(MExpression(3), MExpression(-3))});
    odd.mergeRootFactors(0, nullptr);
    EXPECT_EQ(odd.childCount(), 1);

    // Variable radicands keep the merging rule.
    MExpression variables = product({makeSquareRoot(t("-x")), makeSquareRoot(t("-y"))});
    variables.mergeRootFactors(0, nullptr);
    EXPECT_EQ(variables.childCount(), 1);

    // The whole standard pass still gives the right value.
    MExpression full("sqrt(-2)*sqrt(-3)");
    full.simplify(600);
    double v = 0.0;
    ASSERT_TRUE(full.evaluate(v));
    // Taken separately, sqrt(-2) sqrt(-3) is i*sqrt(2) times i*sqrt(3), which is -sqrt(6), about
    // -2.449.
    EXPECT_NEAR(v, -std::sqrt(6.0), 1e-12);
}

TEST(SimplifyProducts, SignFactors)
{
    MExpression a = product({MExpression(-1), t("x"), MExpression(-1)});
    // Two -1 factors cancel each other and leave only x. A single -1 is moved to the front, as b
    // and c show.
    EXPECT_TRUE(a.normalizeSignFactors());
    ASSERT_EQ(a.childCount(), 1);
    EXPECT_EQ(readable(*a.child(0)), "x");

    MExpression b = product({t("x"), MExpression(-1), t("y")});
    EXPECT_TRUE(b.normalizeSignFactors());
    EXPECT_EQ(readable(b), "(-1 * x * y)");

    MExpression c = product({t("x"), MExpression(-1)});
    EXPECT_TRUE(c.normalizeSignFactors());
    EXPECT_EQ(readable(c), "(-1 * x)");

    MExpression d = product({MExpression(-1), MExpression(-1)});
    EXPECT_TRUE(d.normalizeSignFactors());
    EXPECT_TRUE(d.equalsInteger(1));

    MExpression e = product({MExpression(-1), MExpression("x+1")});
    EXPECT_TRUE(e.normalizeSignFactors());
    // A -1 times a sum is taken into the sum, giving -x - 1.
    EXPECT_EQ(e.nodeType(), MExpression::Sum);
    expectSameValues(MExpression("-x-1"), e);
}

TEST(SimplifyProducts, Ordering)
{
    MExpression p = product({makeSquareRoot(t("x")), MExpression("x+1"), makeNaturalLog(t("x")),
                             t("5"), makeSin(t("x"))});
    // Returns true because the term 5 had to move to the front. The second call below returns
    // false because the term is already first.
    EXPECT_TRUE(p.termFactorFirst());
    // Orders the remaining factors as sine, root, sum and logarithm, following the term.
    p.moveRootsSumsLogsLast();
    ASSERT_EQ(p.childCount(), 5);
    EXPECT_EQ(p.child(0)->nodeType(), MExpression::TermNode);
    EXPECT_EQ(p.child(1)->nodeType(), MExpression::Sine);
    EXPECT_EQ(p.child(2)->nodeType(), MExpression::Root);
    EXPECT_EQ(p.child(3)->nodeType(), MExpression::Sum);
    EXPECT_EQ(p.child(4)->nodeType(), MExpression::Logarithm);
    EXPECT_FALSE(p.termFactorFirst());

    MExpression q = product({t("x"), quotient(MExpression(1), MExpression(2))});
    // Moves the constant quotient ahead of x. A bare term is not a product, so the call on it
    // reports nothing done.
    EXPECT_TRUE(q.quotientsFirst());
    EXPECT_EQ(q.child(0)->nodeType(), MExpression::Quotient);
    EXPECT_FALSE(t("x").quotientsFirst());
}

TEST(SimplifyProducts, DropUnitFactor)
{
    MExpression p = product({MExpression(1), t("x"), MExpression(1)});
    // Only one unit factor is dropped per call: of the two ones, one remains, which leaves two
    // children.
    EXPECT_TRUE(p.dropUnitFactor());
    EXPECT_EQ(p.childCount(), 2);
    MExpression q = quotient(t("x"), MExpression(1));
    EXPECT_TRUE(q.dropUnitFactor());
    EXPECT_EQ(readable(q), "x");
    MExpression r = quotient(MExpression(1), t("x"));
    // The one in 1/x is the numerator and cannot be dropped.
    EXPECT_FALSE(r.dropUnitFactor());
}

struct TidyCase
{
    const char* name;
    // The input is held by value so that helper-built trees can sit in the table.
    MExpression input;
    int mode;
    const char* expected;
};

TEST(SimplifyTidy, Products)
{
    const MExpression half = quotient(MExpression(1), MExpression(2));
    // Worked values: 3*x*(1/2)*4 = 6x; (2/3)(9/4) = 18/12 = 3/2; (2/3)(x/4) = 2x/12 = x/6;
    // (4/9)(3/x) = 12/(9x) = 4/(3x). Mode 660 takes a leading -1 into a negative term or a
    // numerator, but not into x or a sum.
    const TidyCase cases[] = {
        {"numbers into one coefficient", product({t("3"), t("x"), half, t("4")}), 630, "6x"},
        {"leading -1 kept", product({MExpression(-1), t("2"), t("x")}), 630, "(-1 * 2x)"},
        {"coefficient into quotient", product({t("3x"), half}), 630, "((3 / 2) * x)"},
        {"imaginary coefficient", product({t("3ix"), half}), 630, "((3 / 2) * ix)"},
        {"constant quotients merged",
         product({quotient(MExpression(2), MExpression(3)), t("x"),
                  quotient(MExpression(9), MExpression(4))}),
         630, "((3 / 2) * x)"},
        {"cross cancel",
         product({quotient(MExpression(2), MExpression(3)), quotient(t("x"), t("4"))}), 630,
         "(x / 6)"},
        {"cross cancel into denominator",
         product({quotient(MExpression(4), MExpression(9)), quotient(t("3"), t("x"))}), 630,
         "(4 / 3x)"},
        {"minus one absorbed", product({MExpression(-1), t("-x"), t("y")}), 660, "(x * y)"},
        {"minus one into quotient", product({MExpression(-1), quotient(t("-2"), t("x"))}), 660,
         "(2 / x)"},
        {"minus one before x stays", product({MExpression(-1), t("x")}), 660, "(-1 * x)"},
        {"minus one before a sum stays", product({MExpression(-1), MExpression("x-3")}), 660,
         "(-1 * (x + -3))"},
        {"zeros of a sum", t("x") + MExpression(0) + MExpression(0), 710, "x"},
        {"sum of zeros", MExpression(0) + MExpression(0), 710, "0"},
        {"number times variable", product({t("3"), t("x")}), 710, "3x"},
        {"ones dropped", product({MExpression(1), t("x"), MExpression(1), MExpression("y+1")}), 710,
         "(x * (y + 1))"},
    };
    for (const TidyCase& c : cases) {
        MExpression e(c.input);
        e.simplify(c.mode);
        EXPECT_EQ(readable(e), c.expected) << c.name;
        // The imaginary case is checked by its text alone.
        if (!c.input.containsImaginary())
            expectSameValues(c.input, e);
    }
}

TEST(SimplifyTidy, CrossCancelNeedsExactlyOnePair)
{
    const MExpression twoThirds = quotient(MExpression(2), MExpression(3));
    MExpression twoConstants = product({twoThirds, twoThirds, quotient(t("x"), t("4"))});
    const std::string before = readable(twoConstants);
    // Two constant quotients are present here, so no cross cancel happens and the text is
    // unchanged; the same holds for two term quotients below.
    twoConstants.crossCancelQuotients();
    EXPECT_EQ(readable(twoConstants), before);

    MExpression twoTermQuotients =
        product({twoThirds, quotient(t("x"), t("4")), quotient(t("y"), t("2"))});
    const std::string before2 = readable(twoTermQuotients);
    twoTermQuotients.crossCancelQuotients();
    EXPECT_EQ(readable(twoTermQuotients), before2);
}

TEST(SimplifyTidy, AbsorbReportsChange)
{
    MExpression unchanged = product({MExpression(-1), t("x")});
    // There is no negative factor to take the -1, so the call reports no change. In the nested
    // case, the -1 inside the sum's child is absorbed and the call reports true.
    EXPECT_FALSE(unchanged.absorbLeadingMinusOne());
    MExpression nested = MExpression("y+1") + product({MExpression(-1), t("-3x")});
    EXPECT_TRUE(nested.absorbLeadingMinusOne());
    EXPECT_FALSE(t("-x").absorbLeadingMinusOne());
}

} // namespace

// Multiplied out, these have coefficients beyond the exact 32-bit range: the
// standard form keeps what does not fit as a product or power instead of
// writing undefined coefficients, and keeps the value.
TEST(SimplifyProduct, MultiplyingOutNeverLeavesTheExactRange)
{
    // The constant terms overflow 32 bits: 1*3*5*...*21 = 13749310575, 100*200*300*400 =
    // 2400000000, and 1000^4 = 10^12, all above 2147483647.
    const char* texts[] = {
        "(x+1)*(x+3)*(x+5)*(x+7)*(x+9)*(x+11)*(x+13)*(x+15)*(x+17)*(x+19)*(x+21)",
        "(x+100)*(x+200)*(x+300)*(x+400)",
        "(x+1000)^4",
    };
    for (const char* text : texts) {
        const MExpression original(text);
        MExpression e(original);
        e.simplify(600, nullptr);
        ASSERT_TRUE(e.isLegal()) << text;
        EXPECT_FALSE(hasUndefinedCoefficient(e)) << text << " -> " << e.plainText().constData();
        for (double x : {-2.5, 0.5, 3.0}) {
            double want = 0.0;
            double got = 0.0;
            ASSERT_TRUE(original.evaluate(want, 'x', x)) << text;
            ASSERT_TRUE(e.evaluate(got, 'x', x)) << text;
            // None of the sample points is a root of these products, so a purely relative
            // tolerance never becomes zero.
            EXPECT_NEAR(got, want, 1e-9 * std::fabs(want)) << text << " at " << x;
        }
    }
}

} // namespace simplify_products_test
