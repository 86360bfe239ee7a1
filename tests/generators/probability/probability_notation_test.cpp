// The two-event probability record: the draws of each relation keep every
// region of the Venn diagram at 0.1 or more, the derived values agree with
// exact fractions, the rejected draws, and the statements as written.

#include "probability_support.h"

#include "generators/probability/MProbabilityNotation.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace probability_notation_test {

namespace {

// Evaluates an expression to a double; when evaluation fails, the expectation fails and the start
// value -1 is returned, which no drawn probability can equal.
double valueOf(const MExpression& e)
{
    double out = -1;
    EXPECT_TRUE(e.evaluate(out));
    return out;
}

// Builds the quotient n/d as an expression and simplifies it, so q(70, 400) reads back through
// valueOf as the same 0.175 as q(7, 40).
MExpression q(int n, int d)
{
    MExpression e = makeBinaryNode(MExpression::Quotient, MExpression(n), MExpression(d));
    e.simplify(601);
    return e;
}

QString textOf(const MMathList& list)
{
    return list.plainText().toQString();
}

} // namespace

TEST(ProbabilityNotation, RejectedDraws)
{
    // 7/20, 9/20 and k = 1 upward: P(A|B) = 7/18, eight characters.
    EXPECT_FALSE(MProbabilityNotation::acceptableDraw(q(7, 20), q(9, 20), q(7 * 10, 400)));
    // 1/5 and 4/5 independent: P(A) - P(A and B) = 0.04.
    EXPECT_FALSE(MProbabilityNotation::acceptableDraw(q(1, 5), q(4, 5), q(4, 25)));
    // Both events 2/5 and independent: P(A and B) = 4/25, so the A-only and B-only regions are
    // 0.24 each and P(A or B) = 0.64, leaving 0.36 outside both.
    EXPECT_TRUE(MProbabilityNotation::acceptableDraw(q(2, 5), q(2, 5), q(4, 25)));
    // Disjoint events of 2/5 each: the regions are 0.4, 0.4 and 0.2 outside, all at 0.1 or more.
    EXPECT_TRUE(MProbabilityNotation::acceptableDraw(q(2, 5), q(2, 5), q(0, 1)));
}

TEST(ProbabilityNotation, DrawsOfEachRelation)
{
    runtimeSrand(5);
    // Seed 5 and 150 records per mode; modes 0, 1, 2 and 7 get the extra relation checks below,
    // and mode 3 gets only the shared bounds and formulas.
    for (int mode : {0, 1, 2, 3, 7}) {
        for (int i = 0; i < 150; ++i) {
            MProbabilityNotation record(mode, 0, 0, MExpression("A"), MExpression("B"));
            ASSERT_TRUE(record.isValid());
            const double a = valueOf(record.valueA());
            const double b = valueOf(record.valueB());
            const double ab = valueOf(record.valueAandB());
            // Twentieths from 4 to 16.
            EXPECT_NEAR(a * 20, std::round(a * 20), 1e-9);
            EXPECT_GE(a, 0.2 - 1e-9);
            EXPECT_LE(a, 0.8 + 1e-9);
            // a + b - ab at most 0.9 keeps the region outside both events at 0.1 or more; the next
            // two checks keep the A-only and B-only regions there as well.
            EXPECT_LE(a + b - ab, 0.9 + 1e-9);
            EXPECT_GE(a - ab, 0.1 - 1e-9);
            EXPECT_GE(b - ab, 0.1 - 1e-9);
            if (mode == 0) {
                // Mode 0 draws independent events, so the intersection is the product of the two
                // probabilities.
                EXPECT_NEAR(ab, a * b, 1e-12);
            }
            if (mode == 1 || mode == 7) {
                // Modes 1 and 7 draw events that overlap but are not independent.
                EXPECT_GT(ab, 0);
                EXPECT_GT(std::fabs(ab - a * b), 1e-12);
            }
            if (mode == 2) {
                EXPECT_EQ(ab, 0);
                // Mode 2 draws disjoint events and holds P(A) to 0.7, tighter than the 0.8 bound
                // checked for every mode.
                EXPECT_LE(a, 0.7 + 1e-9);
            }
            // Each derived value must agree with its formula over the three drawn values, to
            // 1e-12.
            EXPECT_NEAR(valueOf(record.valueAgivenB()), ab / b, 1e-12);
            EXPECT_NEAR(valueOf(record.valueBgivenA()), ab / a, 1e-12);
            EXPECT_NEAR(valueOf(record.valueNotA()), 1 - a, 1e-12);
            EXPECT_NEAR(valueOf(record.valueNotB()), 1 - b, 1e-12);
            EXPECT_NEAR(valueOf(record.valueAorB()), a + b - ab, 1e-12);
        }
    }
}

TEST(ProbabilityNotation, Statements)
{
    runtimeSrand(6);
    // Built in mode 0, then given the fixed values 7/20, 9/20 and their product 63/400, so the
    // text of each statement is known in advance.
    MProbabilityNotation words(0, 0, 0, MExpression("A"), MExpression("B"));
    words.m_probA = q(7, 20);
    words.m_probB = q(9, 20);
    words.m_probAandB = q(63, 400);
    // An asked value reads as "?" and is followed by the same two trailing blanks that a stated
    // value gets.
    EXPECT_EQ(textOf(words.statementBgivenA(true)), QStringLiteral("P(B|A) = ?  "));
    EXPECT_TRUE(textOf(words.statementNotA(false)).startsWith(QStringLiteral("P(not A) = ")));
    EXPECT_TRUE(textOf(words.statementAandB(true)).startsWith(QStringLiteral("P(A and B) = ?")));
    EXPECT_TRUE(textOf(words.statementAorB(true)).startsWith(QStringLiteral("P(A or B)")));
    // The copy keeps all three values; notation style 1 writes the intersection and union with the
    // set symbols instead of the words.
    MProbabilityNotation symbols = words;
    symbols.m_nNotationStyle = 1;
    EXPECT_TRUE(textOf(symbols.statementAandB(true)).contains(QString::fromUtf8("\u2229")));
    EXPECT_TRUE(textOf(symbols.statementAorB(true)).contains(QString::fromUtf8("\u222A")));
    // Decimals: 0.35 and 0.1575, never a fraction; the asked value stays "?".
    MProbabilityNotation decimals = words;
    decimals.m_bDecimals = 1;
    EXPECT_EQ(textOf(decimals.statementA(false)), QStringLiteral("P(A) = 0.35  "));
    EXPECT_EQ(textOf(decimals.statementAandB(false)), QStringLiteral("P(A and B) = 0.1575  "));
    EXPECT_EQ(textOf(decimals.statementB(true)), QStringLiteral("P(B) = ?  "));
}

} // namespace probability_notation_test
