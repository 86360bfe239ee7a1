// "The Binomial Theorem": the stored options byte for byte, options read
// from damaged files, the coefficients of each power, and the questions over
// many seeds: every answer agrees with (A + B)^n expanded in exact integers
// at sample points.

#include "probability_support.h"

#include "Common/expression/MExpression.h"
#include "generators/probability/MBinomialTheoremTRVGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace binomial_theorem_test {

namespace {

using Set = MBinomialTheoremTRVGenerator;

// The value of e with every letter of the pairs set to its own whole number.
bool valueAtPoint(const MExpression& e, double& out)
{
    MExpression copy = e;
    const char letters[] = "xymnabuv";
    const int values[] = {2, 3, 2, 3, 2, 3, 2, 3};
    for (int i = 0; i < 8; ++i)
        copy.substitute(letters[i], MExpression(values[i]), 0);
    return copy.evaluate(out);
}

// C(n, i) A^(n-i) B^i summed, with A and B at the point: the expansion in
// exact integers.
double expandedAtPoint(double a, double b, int n, int onlyTerm)
{
    double total = 0;
    for (int i = 0; i <= n; ++i) {
        if (onlyTerm >= 1 && i != onlyTerm - 1)
            continue;
        total += double(exactCombinations(n, i)) * std::pow(a, n - i) * std::pow(b, i);
    }
    return total;
}

} // namespace

TEST(BinomialTheorem, OptionBytesAndStoredOptions)
{
    EXPECT_NE(createByName<Set>("MBinomialTheoremTRVGenerator"), nullptr);
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 1, 0, 1, 1, 1, 1, 2}).toHex());
    struct Case
    {
        QByteArray stored, normalised;
    };
    const Case cases[] = {
        {ints({1, 1, 2, 2, 0, 2, 0, 4, 5}), ints({1, 1, 2, 2, 0, 2, 0, 4, 5})},
        // Powers past the combos are held at their ends and ordered.
        {ints({1, 0, 1, 0, 1, 1, 1, 9, 7}), ints({1, 0, 1, 0, 1, 1, 1, 5, 5})},
        {ints({1, 0, 1, 0, 1, 1, 1, 4, 1}), ints({1, 0, 1, 0, 1, 1, 1, 4, 4})},
        {ints({1, 0, 5, -1, 3, 8, 4, -2, 0}), ints({1, 0, 1, 0, 1, 1, 1, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(3);
        EXPECT_NE(make(read), nullptr);
    }
    Set newer;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 1, 0, 1, 1, 1, 1, 2})), newer));
}

TEST(BinomialTheorem, CoefficientsOfEachPower)
{
    runtimeSrand(9);
    const int hi[8] = {0, 0, 10, 5, 4, 3, 2, 2};
    for (int n = 2; n <= 7; ++n) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i)
            seen.insert(Set::coefficientForPower(n));
        EXPECT_EQ(*seen.begin(), 2);
        EXPECT_EQ(*seen.rbegin(), hi[n]);
        EXPECT_EQ(int(seen.size()), hi[n] - 1);
    }
}

TEST(BinomialTheorem, AnswersAgreeWithTheExpansion)
{
    struct Options
    {
        int coefficients, exponents, difference, variables, complexity, minPower, maxPower;
    };
    const Options options[] = {{0, 0, 0, 0, 0, 2, 3}, {1, 1, 1, 1, 2, 2, 2}, {2, 2, 1, 2, 2, 2, 3},
                               {1, 0, 1, 1, 1, 0, 5}, {2, 1, 2, 2, 0, 0, 5}, {2, 2, 2, 0, 1, 4, 5}};
    const int seeds = propertySeeds(40);
    for (const Options& o : options)
        for (int multiple : {0, 1}) {
            Set set;
            set.record = {o.coefficients, o.exponents, o.difference, o.variables,
                          o.complexity,   o.minPower,  o.maxPower};
            set.multipleChoice = multiple;
            for (int seed = 0; seed < seeds; ++seed) {
                SCOPED_TRACE(testing::Message() << o.complexity << " seed " << seed);
                runtimeSrand(uint(seed));
                const auto q = make(set);
                ASSERT_NE(q, nullptr);
                const int n = set.power();
                EXPECT_GE(n, o.minPower + 2);
                EXPECT_LE(n, o.maxPower + 2);
                double a = 0;
                double b = 0;
                ASSERT_TRUE(valueAtPoint(set.firstTerm(), a));
                ASSERT_TRUE(valueAtPoint(set.secondTerm(), b));
                const MMathList answer = q->choice(q->answerIndex());
                ASSERT_EQ(answer.getCount(), 1);
                const MExpression* shown = answer.getAt(0)->expression();
                ASSERT_NE(shown, nullptr);
                double value = 0;
                ASSERT_TRUE(valueAtPoint(*shown, value));
                const int k = set.termNumber();
                if (o.complexity == 2) {
                    EXPECT_DOUBLE_EQ(value, expandedAtPoint(a, b, n, 0));
                } else if (o.complexity == 1) {
                    EXPECT_GE(k, 1);
                    EXPECT_LE(k, n + 1);
                    EXPECT_DOUBLE_EQ(value, expandedAtPoint(a, b, n, k));
                } else {
                    EXPECT_GE(k, 2);
                    EXPECT_LE(k, n);
                    // The coefficient times the shown variable part is the
                    // k-th term.
                    const MExpression* part = q->question().getAt(1)->expression();
                    ASSERT_NE(part, nullptr);
                    double variable = 0;
                    ASSERT_TRUE(valueAtPoint(*part, variable));
                    EXPECT_DOUBLE_EQ(value * variable, expandedAtPoint(a, b, n, k));
                }
                EXPECT_EQ(q->spaceTrailing(), multiple ? 400 : 480);
                EXPECT_EQ(choicesOf(*q).size(), 5);
            }
        }
}

// A term asked for: every choice has the answer's powers and differs in its
// coefficient, so the powers alone (which the question's term number fixes)
// never pick the answer out. The neighbouring and mirrored terms were once
// offered with their own powers.
TEST(BinomialTheorem, TermChoicesShareTheAnswersPowers)
{
    auto variablePartOf = [](const MMathList& choice) {
        EXPECT_EQ(choice.getCount(), 1);
        const MExpression* e = choice.getCount() == 1 ? choice.getAt(0)->expression() : nullptr;
        if (!e)
            return QString("(none)");
        MExpression coefficient;
        MExpression variablePart;
        e->splitCoefficient(coefficient, variablePart);
        return QString(variablePart.plainText());
    };
    const MBinomialTheoremTRVOptionsRecord records[] = {
        {1, 0, 1, 1, 1, 1, 2}, {2, 1, 1, 2, 1, 0, 5}, {0, 0, 0, 2, 1, 2, 4}, {2, 2, 2, 0, 1, 0, 3}};
    for (const auto& r : records) {
        Set set;
        set.record = r;
        set.multipleChoice = 1;
        for (int seed = 0; seed < propertySeeds(150); ++seed) {
            SCOPED_TRACE(testing::Message() << "variables " << r.variables << " seed " << seed);
            runtimeSrand(uint(seed));
            const auto q = make(set);
            ASSERT_NE(q, nullptr);
            const QString powers = variablePartOf(q->choice(q->answerIndex()));
            for (int c = 0; c < q->numChoices(); ++c)
                EXPECT_EQ(variablePartOf(q->choice(c)), powers)
                    << "choice " << c + 1 << ": " << q->choice(c).plainText().constData();
        }
    }
}

} // namespace binomial_theorem_test
