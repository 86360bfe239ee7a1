// The sequence values and the random sequence builders: the texts they
// build, checked against the worked examples, and their draws over many
// seeds.

#include "Common/MMathObject.h"
#include "Common/composite/MSummation.h"
#include "Common/relations/MEquation.h"
#include "generators/sequences/MArithmeticSequence.h"
#include "generators/sequences/MGeometricSequence.h"
#include "generators/sequences/SequenceBuilders.h"
#include "util/core/Random.h"

#include "sequence_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace values_test {

namespace {

// Builds an arithmetic sequence from whole numbers by setting its two fields directly, so each
// worked example starts from known values instead of a draw.
MArithmeticSequence arithmetic(int first, int difference)
{
    MArithmeticSequence s;
    s.firstTerm = MExpression(first);
    s.difference = MExpression(difference);
    return s;
}

// Takes expressions rather than ints so that a fraction ratio such as "1/2" or a non-numeric ratio
// such as "x" can be passed in.
MGeometricSequence geometric(const MExpression& first, const MExpression& ratio)
{
    MGeometricSequence s;
    s.firstTerm = first;
    s.ratio = ratio;
    return s;
}

// Both overloads return std::string so that EXPECT_EQ compares the text itself against string
// literals.
std::string text(const MMathList& list)
{
    return list.plainText().constData();
}

std::string text(const MExpression& e)
{
    return e.plainText().constData();
}

} // namespace

TEST(ArithmeticSequence, WorkedExampleThreeAndFour)
{
    const MArithmeticSequence s = arithmetic(3, 4);
    EXPECT_EQ(text(s.nthTerm(1)), "3");
    // With first term 3 and difference 4, the tenth term is 3 + 9 * 4 = 39.
    EXPECT_EQ(text(s.nthTerm(10)), "39");
    // The simplified explicit formula folds 3 + (n - 1) * 4 into -1 + 4n.
    EXPECT_EQ(std::string(s.explicitFormula(true).plainText().constData()), "a_n = -1 + 4n");
    // The unsimplified form keeps the first term and (n - 1) times d.
    EXPECT_EQ(std::string(s.explicitFormula(false).plainText().constData()),
              "a_n = 3 + ((n - 1) * 4)");
    // The false argument gives the backward form in terms of a_(n-1); true gives the forward form
    // a_(n+1) = a_n + 4.
    EXPECT_EQ(std::string(s.recursiveFormula(false).plainText().constData()),
              "a_n = a_[ n - 1 ] + 4");
    EXPECT_EQ(std::string(s.recursiveFormula(true).plainText().constData()),
              "a_[ n + 1 ] = a_n + 4");
    // The summand is the explicit formula written as 4k - 1, and its index letter follows the
    // third argument.
    EXPECT_EQ(std::string(s.summation(1, 10, 'k').plainText().constData()),
              "sum from [k = 1] to [ 10 ] of [ 4k - 1 ]");
    EXPECT_EQ(std::string(s.summation(1, 10, 'n').plainText().constData()),
              "sum from [n = 1] to [ 10 ] of [ 4n - 1 ]");
    // Term 52 is 3 + 51 * 4 = 207.
    EXPECT_EQ(text(s.nthTermEquation(52)), "a52 = 207");
}

TEST(ArithmeticSequence, TermRunsAndSeparators)
{
    const MArithmeticSequence s = arithmetic(3, 4);
    // Terms 5 to 7 are 3 + 4 * 4 = 19, then 23 and 27. A text item sits between each pair, so the
    // list holds three terms and two separators, five items in all.
    const MMathList run = s.termList(5, 7);
    ASSERT_EQ(run.getCount(), 5);
    EXPECT_EQ(text(run), "19,  23,  27");
    EXPECT_STREQ(run.getAt(1)->text()->constData(), ",  ");
    EXPECT_STREQ(run.getAt(3)->text()->constData(), ",  ");
    // A range whose start comes after its end gives an empty list.
    EXPECT_EQ(s.termList(3, 2).getCount(), 0);
    const MMathList four = s.firstFourTerms();
    // Four terms, three separators and a closing ", ..." item make eight.
    ASSERT_EQ(four.getCount(), 8);
    EXPECT_STREQ(four.getAt(7)->text()->constData(), ", ...");
    EXPECT_EQ(text(four), "3,  7,  11,  15, ...");
    const MMathList definition = s.recursiveDefinition(false);
    ASSERT_EQ(definition.getCount(), 1);
}

TEST(ArithmeticSequence, DrawsKeepTheirKindAndBounds)
{
    // Each seed reseeds the generator, so a failure is reported with the seed that reproduces it.
    const int seeds = propertySeeds();
    for (int seed = 1; seed <= seeds; ++seed) {
        runtimeSrand(unsigned(seed));
        MArithmeticSequence s;
        // With these arguments the draw must give a whole first term and a whole difference of at
        // least 2 in size.
        ASSERT_TRUE(s.randomize(true, 0, false));
        int d = 0;
        ASSERT_TRUE(s.firstTerm.isInteger());
        ASSERT_TRUE(s.difference.getIntegerValue(d));
        EXPECT_GE(std::abs(d), 2) << seed;

        // With the third argument true, the difference must come out positive.
        ASSERT_TRUE(s.randomize(false, 0, true));
        double value = 0;
        ASSERT_TRUE(s.difference.evaluate(value));
        EXPECT_GT(value, 0) << seed;

        ASSERT_TRUE(s.randomize(false, 0, false));
        // The check only runs when this draw is not whole in both parts; in that case the
        // difference must not be whole either.
        if (!s.firstTerm.isInteger() || !s.difference.isInteger()) {
            // The decimal and fraction kinds: never a whole difference.
            EXPECT_FALSE(s.difference.isInteger()) << seed << " " << text(s.difference);
        }

        // A bound of 10 is passed as the second argument, and the first flag alternates with the
        // seed's parity; in every case neither part may hold a number above 10.
        ASSERT_TRUE(s.randomize(seed % 2 == 0, 10, false));
        EXPECT_FALSE(s.firstTerm.hasNumberLargerThan(10)) << seed;
        EXPECT_FALSE(s.difference.hasNumberLargerThan(10)) << seed;
    }
}

TEST(ArithmeticSequence, PerturbWalksAwayAndNeverToZeroDifference)
{
    const int seeds = propertySeeds();
    for (int seed = 1; seed <= seeds; ++seed) {
        runtimeSrand(unsigned(seed));
        MArithmeticSequence s;
        ASSERT_TRUE(s.randomize(seed % 3 == 0, 0, false));
        // The drawn hash seeds the set, so the six perturbations must add at least two new hashes.
        // A perturb that only flipped between two states would leave only two hashes and fail.
        const int drawn = s.hash();
        std::set<int> seen = {drawn};
        for (int step = 0; step < 6; ++step) {
            ASSERT_TRUE(s.perturb());
            EXPECT_FALSE(s.difference.isEquivalent(MExpression(0))) << seed;
            seen.insert(s.hash());
        }
        EXPECT_GE(seen.size(), 3u) << seed;
    }
}

TEST(ArithmeticSequence, HashWrapsWithoutUndefinedBehaviour)
{
    // Hashes near the top of 32 bits times 10000 wrap; the sanitizer run
    // catches a signed overflow.
    MArithmeticSequence s = arithmetic(123456, 654321);
    // Equal inputs must hash alike, and swapping the first term with the difference must change
    // the hash, so the two parts do not feed the hash symmetrically.
    EXPECT_EQ(s.hash(), arithmetic(123456, 654321).hash());
    EXPECT_NE(s.hash(), arithmetic(654321, 123456).hash());
}

TEST(GeometricSequence, WorkedExamples)
{
    const MGeometricSequence s = geometric(MExpression(3), MExpression(-2));
    // Ratio -2 from 3 gives 3, -6, 12, -24.
    EXPECT_EQ(text(s.firstFourTerms()), "3,  -6,  12,  -24, ...");
    EXPECT_EQ(s.termList(3, 2).getCount(), 0);
    EXPECT_EQ(s.termList(1, 1).getCount(), 1);
    EXPECT_EQ(text(s.nthTerm(1)), "3");
    // Index 0 steps back one term: 3 / (-2) = -3/2.
    EXPECT_EQ(text(s.nthTerm(0)), "-3 / 2");
    EXPECT_EQ(std::string(s.explicitFormula().plainText().constData()), "a_n = 3 ((-2) ^ (n - 1))");
    // An upper bound of 0 is shown as INFINITY.
    EXPECT_EQ(std::string(s.summation(1, 0, 'k').plainText().constData()),
              "sum from [k = 1] to [ INFINITY ] of [ 3 ((-2) ^ (k - 1)) ]");
    EXPECT_EQ(std::string(s.summation(1, 5, 'n').plainText().constData()),
              "sum from [n = 1] to [ 5 ] of [ 3 ((-2) ^ (n - 1)) ]");

    // The 99 works as a sentinel, so a refused call can be seen to leave the output alone.
    MExpression sum(99);
    const MGeometricSequence half = geometric(MExpression(4), MExpression("1/2"));
    ASSERT_TRUE(half.infiniteSum(sum, 1));
    // Four over (1 - 1/2) is 8.
    EXPECT_EQ(text(sum), "8");
    // Ratios 1, -1 and 2 lie outside (-1, 1), and x is not a number; each call must refuse and
    // leave 99 untouched.
    for (const char* r : {"1", "-1", "2", "x"}) {
        MExpression untouched(99);
        EXPECT_FALSE(geometric(MExpression(4), MExpression(r)).infiniteSum(untouched, 1)) << r;
        EXPECT_EQ(text(untouched), "99");
    }
    // A second argument of 0 refuses even for the convergent ratio 1/2.
    EXPECT_FALSE(half.infiniteSum(sum, 0));

    // With the same first term and count, a ratio of 30 crosses 800000 while 20 does not.
    EXPECT_TRUE(geometric(MExpression(2), MExpression(30)).exceedsBound(800000, 5));
    EXPECT_FALSE(geometric(MExpression(2), MExpression(20)).exceedsBound(800000, 5));
}

TEST(GeometricSequence, SeriesDrawsConvergeWhenAsked)
{
    const int seeds = propertySeeds();
    std::set<std::string> negativeListed;
    for (int seed = 1; seed <= seeds; ++seed) {
        runtimeSrand(unsigned(seed));
        MGeometricSequence s;
        const bool listed = seed % 2 == 0;
        // Every series draw must have a nonzero ratio strictly inside (-1, 1). Even seeds ask for
        // the listed form.
        ASSERT_TRUE(s.randomizeForSeries(seed % 3 == 0, true, true, listed));
        double r = 0;
        ASSERT_TRUE(s.ratio.evaluate(r));
        EXPECT_LT(std::fabs(r), 1.0) << seed << " " << text(s.ratio);
        EXPECT_NE(r, 0.0);
        // Negative decimal ratios from listed draws are collected. The loop after the seeds
        // requires every one of them to be -0.6.
        if (listed && s.ratio.isDecimalConstant() && r < 0)
            negativeListed.insert(text(s.ratio));

        // The plain draw must avoid ratios of size 1 and a zero first term. After a perturb, only
        // legality is checked.
        ASSERT_TRUE(s.randomize(seed % 4 == 0));
        ASSERT_TRUE(s.ratio.evaluate(r));
        EXPECT_NE(std::fabs(r), 1.0) << seed;
        EXPECT_FALSE(s.firstTerm.isEquivalent(MExpression(0))) << seed;
        const int drawn = s.hash();
        s.perturb();
        EXPECT_TRUE(s.firstTerm.isLegal() && s.ratio.isLegal()) << seed;
        (void)drawn;
    }
    for (const std::string& r : negativeListed)
        EXPECT_EQ(r, "-0.6");
}

TEST(RecursiveBuilder, KindsByTheirFirstTerms)
{
    MExpression terms[10];
    MEquation formula;
    // Halving from 10 gives 10, 6, 4, 3, 5/2.
    recursiveSequence(kRecursiveHalving, MExpression(10), 0, false, terms, formula, 5);
    EXPECT_EQ(joinedTerms(terms, 5), "10, 6, 4, 3, 5 / 2");
    // Not all integers: the integer-only draw would go again.
    EXPECT_FALSE(terms[4].isInteger());

    recursiveSequence(kRecursiveAddedIndex, MExpression(10), 0, true, terms, formula, 4);
    // The forward form adds n + 1 at step n: 10 + 2 = 12, 12 + 3 = 15, 15 + 4 = 19.
    EXPECT_EQ(std::string(formula.plainText().constData()), "a_[ n + 1 ] = a_n + (n + 1)");
    EXPECT_EQ(joinedTerms(terms, 4), "10, 12, 15, 19");
    recursiveSequence(kRecursiveAddedIndex, MExpression(10), 0, false, terms, formula, 4);
    // The same kind in backward form writes the added index as n.
    EXPECT_EQ(std::string(formula.plainText().constData()), "a_n = a_[ n - 1 ] + n");

    recursiveSequence(kRecursiveMultipliedIndex, MExpression(-2), 0, false, terms, formula, 4);
    // Multiplying by the index from -2 gives -2 * 2 = -4, -4 * 3 = -12, -12 * 4 = -48.
    EXPECT_EQ(joinedTerms(terms, 4), "-2, -4, -12, -48");
    recursiveSequence(kRecursiveTenTimes, MExpression(3), 7, false, terms, formula, 3);
    // From 3 with the argument 7: 10 * 3 + 7 = 37, then 10 * 37 + 7 = 377.
    EXPECT_EQ(joinedTerms(terms, 3), "3, 37, 377");
}

TEST(RandomBuilders, NeitherArithmeticNorGeometricWhenRefused)
{
    const int seeds = propertySeeds();
    MExpression terms[10];
    MEquation formula;
    for (int seed = 1; seed <= seeds; ++seed) {
        runtimeSrand(unsigned(seed));
        int divergent = -1;
        // Runs alternate between 10 and 5 terms, so the long-run rule at the ten-times check is
        // exercised on even seeds.
        const int count = seed % 2 == 0 ? 10 : 5;
        ASSERT_TRUE(
            randomRecursiveSequence(terms, formula, divergent, seed % 3 == 0, false, false, count));
        // isArithmeticRun and isGeometricRun compare exact rational differences and ratios, so
        // rounding cannot make a run look constant.
        EXPECT_FALSE(isArithmeticRun(terms, count)) << seed << joinedTerms(terms, count);
        EXPECT_FALSE(isGeometricRun(terms, count)) << seed << joinedTerms(terms, count);
        if (count > 8) { // the ten-times kind is never drawn for long runs
            // Find returns -1 when "10a" does not appear in the right side.
            EXPECT_EQ(formula.rightSide().plainText().Find("10a"), -1) << seed;
        }

        ASSERT_TRUE(randomExplicitSequence(terms, formula, divergent, false, false, count));
        EXPECT_FALSE(isArithmeticRun(terms, count)) << seed << joinedTerms(terms, count);
        EXPECT_FALSE(isGeometricRun(terms, count)) << seed << joinedTerms(terms, count);
        // Every explicit term must be legal and stay at or below 2.0e9.
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(terms[i].isLegal() && !terms[i].hasNumberLargerThan(2.0e9))
                << seed << " " << joinedTerms(terms, count);

        // This draw of five terms must be whole throughout.
        ASSERT_TRUE(randomSequenceTerms(terms, divergent, seed % 2 == 0, false, true, true, 5));
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(terms[i].isInteger()) << seed << " " << joinedTerms(terms, 5);
    }
}

TEST(RandomBuilders, TemplateQuotientsNeverReduceToPowersOfN)
{
    const int seeds = propertySeeds();
    for (int seed = 1; seed <= seeds; ++seed) {
        runtimeSrand(unsigned(seed));
        int divergent = -1;
        const MExpression q = randomTemplateQuotient(divergent);
        const std::string shown = text(q);
        // Each banned string is a plain power of n, including n itself and n^2 written two ways;
        // the quotient's shown text must match none of them.
        for (const char* banned : {"2", "n", "nn", "n ^ 2"})
            EXPECT_NE(shown, banned) << seed;
        EXPECT_TRUE(divergent == 0 || divergent == 1);
        // Divergence read from the value far out.
        MExpression far = q;
        far.substitute('n', MExpression(200), 1);
        double value = 0;
        ASSERT_TRUE(far.evaluate(value)) << shown;
        // At n = 200, a value above 50 in size counts as divergent, and this must agree with the
        // flag the builder reported.
        EXPECT_EQ(std::fabs(value) > 50, divergent == 1) << shown;
    }
}

} // namespace values_test
