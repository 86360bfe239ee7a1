/*
 * Tests whether expressions are equivalent, checked symbolically, by sampling values, and by a
 * numeric fingerprint; also tests finding and replacing factors, divisibility of fractions,
 * greatest common factors, and the order keys used to sort terms. Several tests hold a precomputed
 * form (MComparisonSide, MComparisonForm, MFactoredFraction, MFactoredPart) and require it to give
 * exactly the answer that the direct call gives on freshly parsed expressions, including when the
 * same forms are reused many times. The numeric tests seed the runtime random generator first, so
 * the sampled points repeat from run to run.
 */
#include "Common/expression/MExpression.h"
#include "Common/expression/MWorkBudget.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

namespace equivalence_test {

namespace {

// ex parses the full expression syntax; t reads the compact term syntax.
MExpression ex(const char* text)
{
    return MExpression(text);
}

MExpression t(const char* text)
{
    return MExpression(MTerm(text));
}

// One pair with its expected answer, checked in both directions.
struct EquivalenceCase
{
    const char* a;
    const char* b;
    bool equivalent;
};

} // namespace

TEST(Equivalence, SymbolicTable)
{
    const EquivalenceCase cases[] = {
        {"x+1", "1+x", true},  {"2^3", "8", true},    {"2^(1/2)", "4^(1/4)", true},
        {"2x+3x", "5x", true}, {"x*x", "x^2", true},  {"(x+1)/(x+1)", "1", true},
        {"x+1", "x+2", false}, {"x^2", "2^x", false}, {"sin(x)", "cos(x)", false},
    };
    for (const EquivalenceCase& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(ex(c.a).isEquivalent(ex(c.b)), c.equivalent);
        EXPECT_EQ(ex(c.b).isEquivalent(ex(c.a)), c.equivalent);
        // isNotEquivalent must be the exact negation of isEquivalent for these decided cases.
        EXPECT_EQ(ex(c.a).isNotEquivalent(ex(c.b)), !c.equivalent);
        // Through sides, whose standard forms the first comparison makes and
        // the second reads.
        const MExpression a = ex(c.a);
        const MExpression b = ex(c.b);
        const MComparisonSide sideA(a);
        const MComparisonSide sideB(b);
        EXPECT_EQ(MExpression::isEquivalent(sideA, sideB), c.equivalent);
        EXPECT_EQ(MExpression::isEquivalent(sideB, sideA), c.equivalent);
    }
}

TEST(Equivalence, SpecialNodes)
{
    // C(10,3) = C(10,7) = 120, so the combinations are equivalent, while P(10,3) = 720 and P(10,7)
    // = 604800 differ.
    EXPECT_TRUE(makeCombinations(t("10"), t("3")).isEquivalent(makeCombinations(t("10"), t("7"))));
    EXPECT_FALSE(makePermutations(t("10"), t("3")).isEquivalent(makePermutations(t("10"), t("7"))));
    EXPECT_TRUE(makeLagrangeDerivative(t("f"), t("x"), 1)
                    .isEquivalent(makeLagrangeDerivative(t("f"), MExpression(0), 1)));
    // An illegal node is never equivalent, not even to another illegal node.
    EXPECT_FALSE(makeIllegal().isEquivalent(makeIllegal()));
}

TEST(Equivalence, ComparingLeavesTheSidesUnchanged)
{
    const MExpression a = ex("2x+3x");
    const MExpression b = ex("5x");
    // isEquivalent must not simplify its operand in place: the hash and the NotSimplified state
    // are checked after the call.
    const quint32 before = a.hash();
    EXPECT_TRUE(a.isEquivalent(b));
    EXPECT_EQ(a.hash(), before);
    EXPECT_EQ(a.state(), MExpression::NotSimplified);
}

TEST(NumericEquivalence, SamplesOneVariable)
{
    // A fixed seed fixes the sample points, so the expected answers are reproducible.
    runtimeSrand(7);
    const EquivalenceCase cases[] = {
        {"(x+1)^2", "x^2+2x+1", true},
        {"(x+1)^6", "x^6+6x^5+15x^4+20x^3+15x^2+6x+1", true},
        {"1+1", "2", true},
        {"x", "x+1", false},
        {"x^2", "x^3", false},
        {"sqrt(x^2)", "x", false},
        // Only where both sides have a value does a point count.
        {"sqrt(x)*sqrt(x)", "x", true},
        // Undecided: several variables, or no point where both evaluate.
        {"x+y", "x*y", false},
        {"x+y", "y+x", false},
        {"sqrt(-1-x^2)", "sqrt(-2-x^2)", false},
    };
    for (const EquivalenceCase& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(numericallyEquivalent(ex(c.a), ex(c.b)), c.equivalent);
    }
}

TEST(NumericEquivalence, NumericallyConstant)
{
    runtimeSrand(11);
    // Constant means the same value at every sampled point where it is defined: the trigonometric
    // identity gives 1, and the quotient reduces to 1 away from x = 1.
    EXPECT_TRUE(ex("sin(x)^2+cos(x)^2").isNumericallyConstant());
    EXPECT_TRUE(ex("(x^2-1)/(x-1)-x").isNumericallyConstant());
    EXPECT_TRUE(ex("7").isNumericallyConstant());
    EXPECT_FALSE(ex("x").isNumericallyConstant());
    // An expression in two variables is not treated as constant even though its value is 0.
    EXPECT_FALSE(ex("x*y-y*x").isNumericallyConstant());
    // sqrt(-1-x^2) has no real value at any point.
    EXPECT_FALSE(ex("sqrt(-1-x^2)").isNumericallyConstant());
}

TEST(NumericFingerprint, EqualFunctionsAgree)
{
    EXPECT_EQ(ex("x^2-1").numericFingerprint(), ex("(x-1)*(x+1)").numericFingerprint());
    EXPECT_NE(ex("x^2").numericFingerprint(), ex("x^3").numericFingerprint());
    // Fingerprints are only computed for one variable; two variables give 0.
    EXPECT_EQ(ex("x*y").numericFingerprint(), 0);
    // Eight points of value 1000: h doubles and takes 1000 in by XOR each time.
    EXPECT_EQ(ex("1").numericFingerprint(), 88408);
    // The value at -75.98 times 1000 is beyond the int range: it saturates.
    EXPECT_EQ(ex("x^9").numericFingerprint(), ex("x^9").numericFingerprint());
    EXPECT_NE(ex("x^9").numericFingerprint(), ex("x^9+1").numericFingerprint());
    // Points without a value count as -100.
    EXPECT_NE(ex("1/(x-3)").numericFingerprint(), ex("1/(x-4)").numericFingerprint());
}

TEST(ContainedFactor, TermsDivideAndChildrenAreSearched)
{
    // e is 3x^2 * (x+1): x and 3x divide the term, and x+1 is found as a child.
    const MExpression e = t("3xx") * ex("x+1");
    EXPECT_TRUE(e.containsFactor(t("x")));
    EXPECT_TRUE(e.containsFactor(t("3x")));
    EXPECT_TRUE(e.containsFactor(ex("x+1")));
    EXPECT_FALSE(e.containsFactor(t("y")));
    EXPECT_FALSE(t("5x").containsFactor(t("-1")));
}

TEST(ReplacedFactor, TheGivenStandardFormReplacesWhatTheFactorWould)
{
    struct Case
    {
        const char* tree;
        const char* what;
        const char* with;
    };
    const Case cases[] = {{"sin(x)^2/(1-cos(x)^2)", "1-cos(x)^2", "sin(x)^2"},
                          {"(x+1)*(1+x)^2", "x+1", "y"},
                          {"3xx*(2x+2)", "x", "t"},
                          {"tan(x)*cos(x)", "sin(x)", "u"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tree) + ": " + c.what);
        const MExpression what = ex(c.what);
        // The standard form of what is computed once; the replacement done through it must return
        // the same answer and build the same tree as the plain call.
        const MComparisonForm form = what.comparisonForm();
        MExpression plain = ex(c.tree);
        MExpression throughForm = ex(c.tree);
        EXPECT_EQ(plain.replaceFactor(what, ex(c.with)),
                  throughForm.replaceFactor(what, form, ex(c.with)));
        EXPECT_TRUE(plain.isIdentical(throughForm)) << plain.plainText().constData();
    }
}

TEST(FractionDivides, NumeratorsAndDenominators)
{
    // 2 divides 4 and 3 divides 9; in the next cases 5 does not divide 9, 3 does not divide 4, and
    // 1/3 divides 5/9 since 1 divides 5 and 3 divides 9.
    EXPECT_TRUE(fractionDivides(ex("2/3"), ex("4/9")));
    EXPECT_FALSE(fractionDivides(ex("2/5"), ex("4/9")));
    EXPECT_FALSE(fractionDivides(ex("3/3"), ex("4/9")));
    EXPECT_TRUE(fractionDivides(ex("1/3"), ex("5/9")));
    EXPECT_TRUE(fractionDivides(ex("x"), ex("x^2")));
}

TEST(FractionDivides, KeptFactorListsAnswerAsTheFractionsDo)
{
    // Each pair both ways, every form reused for every pair: a kept list
    // that a test used up or changed would answer the next one wrongly.
    const char* texts[] = {"2/3",
                           "4/9",
                           "x",
                           "x^2",
                           "(x+1)^2",
                           "(x+1)(x-1)",
                           "x^2-1",
                           "sin(x)^2",
                           "sin(x)cos(x)/(1+cos(x))",
                           "3sin(x)/cos(x)",
                           "1/(1+cos(x))",
                           "(1-cos(x))(1+cos(x))"};
    // Each factored fraction is built once and reused in both rounds.
    std::vector<MFactoredFraction> forms;
    for (const char* text : texts) {
        forms.emplace_back(ex(text));
    }
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < forms.size(); ++i) {
            for (size_t j = 0; j < forms.size(); ++j) {
                EXPECT_EQ(fractionDivides(forms[i], forms[j]),
                          fractionDivides(ex(texts[i]), ex(texts[j])))
                    << texts[i] << " | " << texts[j];
            }
        }
    }
    // (x+1)(x-1) divides its expanded form x^2-1.
    EXPECT_TRUE(fractionDivides(forms[5], forms[6]));
}

TEST(FractionDivides, KeptFactorsGiveTheListsGreatestCommonFactor)
{
    // Factors matched as they stand, through their standard forms, through
    // their negations, powers with symbolic exponents, and a term; the kept
    // parts are reused for every pair, within a request's budget and
    // outside one.
    const char* texts[] = {"(x-1)(x+2)", "(1-x)^2",       "6x^2(x+2)", "4x(2+x)",
                           "x^n*y",      "x^(n+1)*y^2",   "sin(x)^3",  "sin(x)cos(x)",
                           "(x+1)^2",    "(x+1)(x-1)",   "x^2-1",     "3"};
    std::vector<MFactoredPart> parts;
    for (const char* text : texts) {
        parts.emplace_back(ex(text));
    }
    // The second pass creates a work budget before the call on the kept parts; it lives until the
    // end of that iteration.
    for (bool inBudget : {false, true}) {
        for (size_t i = 0; i < parts.size(); ++i) {
            for (size_t j = 0; j < parts.size(); ++j) {
                const MExpression expected = greatestCommonFactor(ex(texts[i]), ex(texts[j]));
                std::optional<MWorkBudget> budget;
                if (inBudget) {
                    budget.emplace();
                }
                const MExpression kept = greatestCommonFactor(parts[i], parts[j]);
                EXPECT_TRUE(kept.isIdentical(expected))
                    << texts[i] << " | " << texts[j] << ": " << kept.plainText().toQString().toStdString()
                    << " against " << expected.plainText().toQString().toStdString();
            }
        }
    }
    // (x-1)(x+2) and (1-x)^2 share x-1, matched through negation.
    EXPECT_TRUE(greatestCommonFactor(parts[0], parts[1]).isEquivalent(ex("x-1")));
}

TEST(OrderKey, GeneralizedDegree)
{
    struct KeyCase
    {
        const char* text;
        double key;
    };
    // Powers give their exponent, sqrt(x) gives 0.5, and 3x^2*sqrt(x) gives 2 + 0.5; symbolic
    // exponents and functions such as sin map to the fixed values listed here.
    const KeyCase cases[] = {
        {"x^3", 3},      {"sqrt(x)", 0.5},  {"1/x^2", -2},   {"3x^2*sqrt(x)", 2.5},
        {"x^a", 1e8},    {"x^(2b)", 2e5},   {"5", 0},        {"pi*x", 1},
        {"sin(x)", -93}, {"x*cos(x)", -92}, {"cot(x)", -88},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.text);
        double key = 0.0;
        // The third argument '0' counts every variable; a letter counts only that variable.
        EXPECT_TRUE(ex(c.text).orderKey(key, 0, '0'));
        EXPECT_DOUBLE_EQ(key, c.key);
    }
    double key = 0.0;
    EXPECT_TRUE(ex("sin(x)*cos(x)").orderKey(key, 1, '0'));
    EXPECT_DOUBLE_EQ(key, -99);
    EXPECT_TRUE(ex("sec(x)+tan(x)").orderKey(key, 1, '0'));
    EXPECT_DOUBLE_EQ(key, -95);
    // Keeping one variable: the others count as 1.
    EXPECT_TRUE(ex("x^2*y^3").orderKey(key, 0, 'x'));
    EXPECT_DOUBLE_EQ(key, 2);
    EXPECT_TRUE(ex("x^2*y^3").orderKey(key, 0, '0'));
    EXPECT_DOUBLE_EQ(key, 5);
    // Sums and absolute values leave the key alone.
    key = 42;
    EXPECT_TRUE(ex("abs(x)").orderKey(key, 0, '0'));
    EXPECT_DOUBLE_EQ(key, 42);
    // An exponent that is a bare variable such as y has no key, so the call fails.
    EXPECT_FALSE(ex("x^y").orderKey(key, 0, '0'));
}

TEST(OrderKey, SortTermsDescending)
{
    MExpression e = ex("x+x^3+sqrt(x)");
    // The keys are 1, 3 and 0.5, so the descending order is x^3, x, sqrt(x).
    ASSERT_TRUE(e.sortTermsByOrderKey());
    EXPECT_TRUE(e.isIdentical(ex("x^3+x+sqrt(x)"))) << e.readableText().toQString().toStdString();
    // A key that fails counts as 99999 and goes first; ties keep their order.
    MExpression f = ex("x+2+x^y+3");
    ASSERT_TRUE(f.sortTermsByOrderKey());
    EXPECT_TRUE(f.isIdentical(ex("x^y+x+2+3"))) << f.readableText().toQString().toStdString();
    // A term that the key leaves alone (an absolute value) counts as 0.
    MExpression h = ex("1/x+abs(x)+x^2");
    ASSERT_TRUE(h.sortTermsByOrderKey());
    EXPECT_TRUE(h.isIdentical(ex("x^2+abs(x)+1/x"))) << h.readableText().toQString().toStdString();
    MExpression g = ex("x^2");
    // A single power is not a sum, so there is nothing to sort and the call returns false.
    EXPECT_FALSE(g.sortTermsByOrderKey());
}

} // namespace equivalence_test
