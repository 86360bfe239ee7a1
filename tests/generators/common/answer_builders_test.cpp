// Linear combinations, numbers and angles as lists, approximate answers,
// joined lists and wrong-answer matrices.

#include "Common/MMathObject.h"
#include "Common/relations/MApproximation.h"
#include "Common/relations/MEquation.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace answer_builders_test {

namespace {

QStringList itemTexts(const MMathList& list)
{
    // Only top-level items are read; a vertical list gives one text for the whole item.
    QStringList texts;
    for (int i = 0; i < list.getCount(); ++i)
        texts << list.getAt(i)->plainText().toQString();
    return texts;
}

} // namespace

TEST(AnswerBuilders, LinearCombinations)
{
    const MExpression x("x");
    const MExpression y("y");
    for (int seed = 1; seed <= 200; ++seed) {
        runtimeSrand(unsigned(seed));
        int v1 = 0;
        int v2 = 0;
        MExpression c1;
        MExpression c2;
        const MExpression sum =
            randomLinearCombination(x, y, v1, v2, c1, c2, -9, 9, kIntegerKind, false, true, false);
        EXPECT_TRUE(c1.isEquivalent(MExpression(1)));
        EXPECT_EQ(v1, 1000);
        EXPECT_TRUE(sum.isEquivalent(x + c2 * y)) << sum.editableText(false).constData();
        EXPECT_NE(v2, 0);

        // With kAnyFractionKind the two coefficients are never both whole to four places.
        randomLinearCombination(x, y, v1, v2, c1, c2, -9, 9, kAnyFractionKind, false, false, false);
        double a = 0;
        double b = 0;
        ASSERT_TRUE(c1.evaluate(a) && c2.evaluate(b));
        EXPECT_FALSE(isNearlyInteger(a, 4) && isNearlyInteger(b, 4)) << a << " " << b;

        // With range -9 to 20 and the last flag set, the first coefficient, v1 / 1000, is prime.
        randomLinearCombination(x, y, v1, v2, c1, c2, -9, 20, kIntegerKind, true, false, true);
        EXPECT_TRUE(isPrime(v1 / 1000)) << v1;
    }
}

TEST(AnswerBuilders, NumbersAndAnglesAsLists)
{
    // A value within rounding of 2 shows as "2". The true flag adds the degree sign as a second
    // item.
    EXPECT_EQ(itemTexts(numberToMathList(2.0000000000001, false, 12)), QStringList({"2"}));
    EXPECT_EQ(itemTexts(numberToMathList(2.5, true, 12)), QStringList({"2.5", "\u00B0"}));
    // 30 taken in degrees stays 30, pi taken in radians shows as 180 degrees, and 90 degrees shown
    // in radians is one expression worth pi/2.
    EXPECT_EQ(itemTexts(angleValueMathList(30, true, true)), QStringList({"30", "\u00B0"}));
    EXPECT_EQ(itemTexts(angleValueMathList(M_PI, false, true)), QStringList({"180", "\u00B0"}));
    const MMathList radians = angleValueMathList(90, true, false);
    ASSERT_EQ(radians.getCount(), 1);
    double value = 0;
    ASSERT_TRUE(radians.getExpression() && radians.getExpression()->evaluate(value));
    EXPECT_NEAR(value, M_PI / 2, 1e-12);
}

TEST(AnswerBuilders, ApproximateAnswers)
{
    // 1/3 to hundredths is not exact, so it is an approximation to 0.33. 1/4 is exactly 0.25, so
    // it is an equation. x+1 gives a text, 3 stays an expression, and with the percent flag a "%"
    // item follows.
    const MMathList third = approximationAnswerList(MExpression("1/3"), 100, false);
    ASSERT_NE(third.getApproximation(), nullptr);
    double value = 0;
    ASSERT_TRUE(third.getApproximation()->rhs().evaluate(value));
    EXPECT_DOUBLE_EQ(value, 0.33);

    const MMathList quarter = approximationAnswerList(MExpression("1/4"), 100, false);
    ASSERT_NE(quarter.getEquation(), nullptr);
    EXPECT_EQ(quarter.getApproximation(), nullptr);
    ASSERT_TRUE(quarter.getEquation()->rhs().evaluate(value));
    EXPECT_DOUBLE_EQ(value, 0.25);

    EXPECT_EQ(itemTexts(approximationAnswerList(MExpression("x+1"), 100, false)),
              QStringList({"Expression not numeric"}));
    const MMathList three = approximationAnswerList(MExpression(3), 100, false);
    ASSERT_NE(three.getExpression(), nullptr);
    EXPECT_TRUE(three.getExpression()->isEquivalent(MExpression(3)));

    const MMathList percent = approximationAnswerList(MExpression("1/8"), 10, true);
    ASSERT_EQ(percent.getCount(), 2);
    EXPECT_EQ(percent.getAt(1)->plainText(), CString("%"));
}

// A value rounded to a stated place keeps that place, trailing zeros and
// all, negative ones with the true minus sign, and 0 without a sign.
TEST(AnswerBuilders, RoundedDecimalsShowEveryPlace)
{
    // Half a step rounds away from 0: 2.25 gives 2.3 and -2.25 gives −2.3. -0.00004 rounds to
    // 0.0000 with no sign. Twelve places asked for 1.5 show nine here.
    const struct
    {
        double value;
        int places;
        const char* text;
    } cases[] = {
        {3, 1, "3.0"},
        {2 * 1.5, 1, "3.0"},
        {-6.69897, 4, "\xE2\x88\x92" "6.6990"},
        {0.97, 3, "0.970"},
        {2.25, 1, "2.3"},
        {-2.25, 1, "\xE2\x88\x92" "2.3"},
        {-0.00004, 4, "0.0000"},
        {12.5, 0, "13"},
        {1.5, 12, "1.500000000"},
    };
    for (const auto& c : cases) {
        const MMathList list = roundedDecimalList(c.value, c.places);
        ASSERT_EQ(list.getCount(), 1);
        ASSERT_NE(list.getAt(0)->text(), nullptr);
        EXPECT_EQ(list.getAt(0)->plainText().toQString(), QString::fromUtf8(c.text))
            << c.value << " to " << c.places;
    }
}

TEST(AnswerBuilders, JoinedLists)
{
    MMathList lists[5];
    for (int i = 0; i < 5; ++i)
        lists[i] = MMathList(MMathObject(MExpression(i + 1)));
    // Without rows: one line, commas between.
    EXPECT_EQ(itemTexts(joinMathLists(lists, 3, 0, false)),
              QStringList({"1", ",  ", "2", ",  ", "3"}));
    // Two per row: a line break after the second and the fourth.
    const MMathList rows = joinMathLists(lists, 5, 2, false);
    // Five lists at two per row give rows of 2, 2 and 1.
    ASSERT_EQ(rows.lineCount(), 3);
    MMathList copy(rows);
    EXPECT_EQ(itemTexts(*copy.line(0)), QStringList({"1", ",  ", "2"}));
    EXPECT_EQ(itemTexts(*copy.line(1)), QStringList({"3", ",  ", "4"}));
    EXPECT_EQ(itemTexts(*copy.line(2)), QStringList({"5"}));

    runtimeSrand(4);
    // Shuffling may change the order, but the same five numbers stay, as the sort after removing
    // commas shows.
    QStringList shuffled = itemTexts(joinMathLists(lists, 5, 0, true));
    shuffled.removeAll(",  ");
    shuffled.sort();
    EXPECT_EQ(shuffled, QStringList({"1", "2", "3", "4", "5"}));
}

TEST(AnswerBuilders, Matrices)
{
    runtimeSrand(8);
    const MMatrix one("[[7]]");
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(wrongAnswerMatrix(one, false, true, false, true) == one);
    // A matrix with zero rows is invalid.
    EXPECT_FALSE(randomNumberMatrix(0, 3, 5, kIntegerKind).isValid());

    for (int seed = 1; seed <= 100; ++seed) {
        runtimeSrand(unsigned(seed));
        const MMatrix m = randomNumberMatrix(2, 3, 9, kIntegerKind);
        ASSERT_EQ(m.rows(), 2);
        ASSERT_EQ(m.columns(), 3);
        for (int r = 1; r <= 2; ++r) {
            for (int c = 1; c <= 3; ++c) {
                double v = 0;
                ASSERT_TRUE(m.at(r, c)->evaluate(v));
                EXPECT_TRUE(v >= -9 && v <= 9 && isNearlyInteger(v, 4));
            }
        }
        // These flags turn the 2x3 matrix into one with 3 rows.
        const MMatrix t = wrongAnswerMatrix(m, false, false, true, false);
        EXPECT_EQ(t.rows(), 3);
        // These flags drop a row or a column, so fewer than 6 entries remain, with at least 1 row
        // and 2 columns.
        const MMatrix dropped = wrongAnswerMatrix(m, false, false, false, true);
        EXPECT_LT(dropped.rows() * dropped.columns(), 6);
        EXPECT_GE(dropped.rows(), 1);
        EXPECT_GE(dropped.columns(), 2);
        const MMatrix s = randomSymbolicMatrix(2, 2, MExpression("x"), MExpression("y"),
                                               MExpression(1), 5, kIntegerKind, 50);
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 2; ++c)
                EXPECT_TRUE(s.at(r, c)->isWellFormed());
    }
}

TEST(AnswerBuilders, SwapsAndSorts)
{
    int a = 3;
    int b = 1;
    int c = 2;
    // sortTriple and sortPair order their arguments ascending in place.
    sortTriple(a, b, c);
    EXPECT_EQ(QList<int>({a, b, c}), QList<int>({1, 2, 3}));
    double x = 2.5;
    double y = -1;
    sortPair(x, y);
    EXPECT_EQ(x, -1);
    MExpression e1(1);
    MExpression e2("x");
    swapExpressions(e1, e2);
    EXPECT_TRUE(e1.isEquivalent(MExpression("x")));
    EXPECT_TRUE(e2.isEquivalent(MExpression(1)));
}

TEST(AnswerBuilders, LinearFactors)
{
    const MExpression x("x");
    struct Case
    {
        bool positiveLead, leadOne, prime;
    };
    // One case for each flag alone plus the all-off case, each over 100 seeds.
    const Case cases[] = {
        {false, false, false}, {true, false, false}, {true, false, true}, {false, true, false}};
    for (const Case& c : cases) {
        for (int seed = 1; seed <= 100; ++seed) {
            runtimeSrand(unsigned(seed));
            int a = 0;
            int b = 0;
            const MExpression factor = randomLinearFactor(x, -5, 7, kIntegerKind, c.positiveLead,
                                                          c.leadOne, c.prime, a, b);
            // With the integer kind both values are whole multiples of 1000: the lead and the
            // constant times 1000.
            ASSERT_EQ(a % 1000, 0);
            ASSERT_EQ(b % 1000, 0);
            const int lead = a / 1000;
            const int constant = b / 1000;
            if (c.leadOne)
                EXPECT_EQ(lead, 1);
            else if (c.prime)
                EXPECT_TRUE(lead == 2 || lead == 3 || lead == 5 || lead == 7) << lead;
            else if (c.positiveLead)
                EXPECT_TRUE(lead >= 1 && lead <= 7) << lead;
            else
                EXPECT_TRUE(lead != 0 && lead >= -5 && lead <= 7) << lead;
            // Under every flag the constant is nonzero and within -5 to 7.
            EXPECT_TRUE(constant != 0 && constant >= -5 && constant <= 7) << constant;
            EXPECT_TRUE(factor.isEquivalent(MExpression(lead) * x + MExpression(constant)))
                << factor.editableText(false).constData();

            // The same seed draws the same factor.
            runtimeSrand(unsigned(seed));
            int again = 0;
            int againB = 0;
            EXPECT_TRUE(randomLinearFactor(x, -5, 7, kIntegerKind, c.positiveLead, c.leadOne,
                                           c.prime, again, againB)
                            .isIdentical(factor));
        }
    }
    // Decimal coefficients keep their thousandths.
    runtimeSrand(3);
    int a = 0;
    int b = 0;
    const MExpression factor =
        randomLinearFactor(MExpression("t"), -2, 2, kDecimalKind, false, false, false, a, b);
    double at2 = 0;
    ASSERT_TRUE(factor.evaluateAt(2, at2, 't'));
    // With decimals, a and b are the lead and the constant in thousandths, so 1000 f(2) is near 2a
    // + b; the bound of 3 allows for rounding each one.
    EXPECT_NEAR(at2 * 1000, 2.0 * a + b, 3.0);
}

TEST(AnswerBuilders, PlaceholderWrongAnswer)
{
    runtimeSrand(11);
    // The next random value is noted first, so the check below can show that the placeholder drew
    // none.
    const int next = runtimeRand();
    runtimeSrand(11);
    const MMathList first = placeholderWrongAnswer();
    // Draws nothing.
    EXPECT_EQ(runtimeRand(), next);
    ASSERT_EQ(first.getCount(), 1);
    // The placeholder is one text item, "Temporary".
    EXPECT_EQ(first.getAt(0)->kind(), int(MMathObject::TextKind));
    EXPECT_STREQ(first.plainText().constData(), "Temporary");
    // Any two are equal lists, so a question takes one of them at most.
    EXPECT_TRUE(first == placeholderWrongAnswer());
}

} // namespace answer_builders_test
