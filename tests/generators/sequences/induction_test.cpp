// "Mathematical induction": the stored options (int, four bytes, int) and
// their rules, the derivation tables as golden texts, the directions of
// the step choices, and every statement over many seeds checked for
// n = 1..20 with each derivation line equal to the one before.

#include "sequence_support.h"

#include "Common/relations/MCompoundInequality.h"
#include "Common/relations/MInequality.h"
#include "document/MExpQuestion.h"
#include "generators/sequences/MInductionGenerator.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace induction_test {

namespace {

using Record = MInductionOptionsRecord;
using Set = MInductionGenerator;

// One raw char per value, for the four single-byte options that sit between the ints in the stored
// record.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// The plain texts of the lines of the vertical list that is the last item
// of a list.
std::vector<std::string> columnLines(const MMathList& list)
{
    // The result is empty when the list is empty or its last item is not a vertical list, so a
    // golden comparison then fails on size.
    std::vector<std::string> lines;
    const MVerticalList* column =
        list.getCount() ? list.getAt(list.getCount() - 1)->verticalList() : nullptr;
    if (!column)
        return lines;
    for (int i = 0; i < column->getCount(); ++i)
        lines.push_back(column->line(i)->plainText().constData());
    return lines;
}

// Lines without an expression are skipped, so indexes into the result need not match line numbers.
std::vector<MExpression> columnExpressions(const MVerticalList& column)
{
    std::vector<MExpression> lines;
    for (int i = 0; i < column.getCount(); ++i)
        if (const MExpression* e = column.line(i)->getExpression())
            lines.push_back(*e);
    return lines;
}

// Substitutes k, and r when given as an exact fraction, then reads the value exactly. An empty
// result means the expression did not reduce to a number.
std::optional<Rational> valueAtK(const MExpression& e, int k, std::optional<Rational> r = {})
{
    MExpression copy = e;
    copy.substitute('k', MExpression(k), 1);
    if (r)
        copy.substitute('r', MExpression(MNumber::exactFraction(r->num, r->den)), 1);
    return exactValue(copy);
}

// The value in doubles (powers beyond 32 bits), with r given.
double doubleAtK(const MExpression& e, int k, double r = 0)
{
    MExpression copy = e;
    copy.substitute('k', MExpression(k), 1);
    copy.substitute('r', MExpression(r), 1);
    double value = 0;
    return copy.evaluate(value) ? value : -7.0e300;
}

// Evaluates with n set, using the same -7.0e300 failure value as doubleAtK.
double doubleAtN(const MExpression& e, int n)
{
    double value = 0;
    return e.evaluateAt(n, value, 'n') ? value : -7.0e300;
}

} // namespace

TEST(Induction, OptionBytesIntFourBytesInt)
{
    Set set;
    // The default record is two ints, four single-byte options with only the last set, and a final
    // int of 0.
    EXPECT_EQ(set.optionBytes().toHex(), (ints({1, 0}) + bytes({0, 0, 0, 1}) + ints({0})).toHex());
    // The set stays free response.
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    // The set ignores a request for multiple choice, and its multipleChoice field stays 0.
    EXPECT_EQ(set.multipleChoice, 0);
    struct Case
    {
        const char* why;
        QByteArray stored, normalised;
    };
    // The cases show the load rules. The proof clears the steps. An all-clear set gets the first
    // step. A byte of 2 is read as 1. A final int of 7 falls back to 0. A second int of 1 is
    // cleared.
    const Case cases[] = {
        {"steps", ints({1, 0}) + bytes({1, 0, 1, 0}) + ints({2}),
         ints({1, 0}) + bytes({1, 0, 1, 0}) + ints({2})},
        // Nothing to write would leave the answer empty: the anchor step.
        {"no step and no proof", ints({1, 0}) + bytes({0, 0, 0, 0}) + ints({1}),
         ints({1, 0}) + bytes({1, 0, 0, 0}) + ints({1})},
        {"proof and steps", ints({1, 0}) + bytes({1, 1, 0, 1}) + ints({0}),
         ints({1, 0}) + bytes({0, 0, 0, 1}) + ints({0})},
        {"a kind past the list and multiple choice", ints({1, 1}) + bytes({0, 2, 0, 0}) + ints({7}),
         ints({1, 0}) + bytes({0, 1, 0, 0}) + ints({0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Set loaded;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), loaded));
        EXPECT_EQ(loaded.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(5);
        const std::unique_ptr<MQuestion> q(loaded.produceQuestion());
        ASSERT_NE(q, nullptr);
        const auto* made = dynamic_cast<const MExpQuestion*>(q.get());
        // After normalising, the key has at least one line, so no stored set produces an empty
        // answer.
        EXPECT_GT(made->choice(made->answerIndex()).lineCount(), 0);
        EXPECT_EQ(q->answerFormat(), MQuestion::kFreeResponse);
    }
    // statementType is set to 2 first; loads with a first int of 2 or a missing final int must
    // fail and leave it at 2.
    Set untouched;
    untouched.record.statementType = 2;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0}) + bytes({0, 0, 0, 1}) + ints({0})),
                               untouched));
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({1, 0}) + bytes({0, 0, 0})), untouched));
    EXPECT_EQ(untouched.record.statementType, 2);
    EXPECT_NE(createByName<Set>("MInductionGenerator"), nullptr);
}

TEST(Induction, LinearSumThreeAndMinusOne)
{
    Set set;
    // Builds the sum of 3n - 1. The closed form is n(a n + a + 2b)/2, here n(3n + 3 - 2)/2 = n(3n
    // + 1)/2.
    set.startStatement(true);
    set.buildLinearSum(3, -1);
    EXPECT_EQ(std::string(set.termExpression.plainText().constData()), "3n - 1");
    EXPECT_EQ(std::string(set.closedForm.plainText().constData()), "(n ((3 * n) + 1)) / 2");
    EXPECT_EQ(set.valueA, 3);
    EXPECT_EQ(set.valueB, -1);
    EXPECT_EQ(set.valueC, 0);
    const std::vector<std::string> golden = {
        "((k (3k + 1)) / 2) + (3 (k + 1)) - 1",
        "(((3 ((k) ^ 2)) + k) / 2) + 3k + 3 - 1",
        "(((3 ((k) ^ 2)) + k) / 2) + ((6k + 4) / 2)",
        "((3 ((k) ^ 2)) + 7k + 4) / 2",
        "((3 ((k) ^ 2)) + 6k + 3 + k + 1) / 2",
        "((3 (((k) ^ 2) + 2k + 1)) + k + 1) / 2",
        "((3 ((k + 1) ^ 2)) + k + 1) / 2",
        "((k + 1) ((3 (k + 1)) + 1)) / 2",
    };
    EXPECT_EQ(columnLines(set.inductiveWork), golden);
    // The inductive step lists the first three terms, 3(1) - 1 = 2, then 5 and 8, before the k-th
    // and (k+1)-th terms.
    EXPECT_EQ(std::string(set.inductiveStep.plainText().constData()),
              "     2 + 5 + 8 + RAISEDELLIPSIS + 3k - 1 + (3 (k + 1)) - 1 = ");
    // a = 4, b = -2 would make the closed form's constant 0: never drawn.
    for (int seed = 1; seed <= 400; ++seed) {
        runtimeSrand(unsigned(seed));
        set.startStatement(false);
        set.makeLinearSum();
        // a + 2b is the constant inside the closed form, for example 3 + 2(-1) = 1 in 3n + 1.
        EXPECT_NE(set.valueA + 2 * set.valueB, 0);
    }
}

TEST(Induction, EveryFamilysDerivationAsItsTableWritesIt)
{
    Set set;
    using Build = std::function<void()>;
    const std::vector<std::pair<Build, std::vector<std::string>>> cases = {
        // linear 4 1
        {[&] { set.buildLinearSum(4, 1); },
         {"(k (2k + 3)) + (4 (k + 1)) + 1", "(2 ((k) ^ 2)) + 3k + 4k + 4 + 1",
          "(2 ((k) ^ 2)) + 7k + 5", "(2 ((k) ^ 2)) + 4k + 2 + 3k + 3",
          "(2 (((k) ^ 2) + 2k + 1)) + (3 (k + 1))", "(2 ((k + 1) ^ 2)) + (3 (k + 1))",
          "(k + 1) ((2 (k + 1)) + 3)"}},
        // quadratic 2
        {[&] { set.buildQuadraticSum(2); },
         {"(2 ((k) ^ 2) (2k + 3)) + (12 ((k + 1) ^ 2)) + (-1 * 2)",
          "(4 ((k) ^ 3)) + (6 ((k) ^ 2)) + (12 (((k) ^ 2) + 2k + 1)) + (-1 * 2)",
          "(4 ((k) ^ 3)) + (6 ((k) ^ 2)) + (12 ((k) ^ 2)) + 24k + 12 + (-1 * 2)",
          "(4 ((k) ^ 3)) + (18 ((k) ^ 2)) + 24k + 10",
          "2 ((2 ((k) ^ 3)) + (6 ((k) ^ 2)) + 6k + 2 + (3 ((k) ^ 2)) + 6k + 3)",
          "2 ((2 (((k) ^ 3) + (3 ((k) ^ 2)) + 3k + 1)) + (3 (((k) ^ 2) + 2k + 1)))",
          "2 ((2 ((k + 1) ^ 3)) + (3 ((k + 1) ^ 2)))", "2 ((k + 1) ^ 2) ((2 (k + 1)) + 3)"}},
        // odd 2
        {[&] { set.buildOddSquaresSum(2); },
         {"((4k ((4 ((k) ^ 2)) - 1)) / 3) + (((4 (k + 1)) + (-1 * 2)) ^ 2)",
          "((4k ((4 ((k) ^ 2)) - 1)) / 3) + ((4k + 2) ^ 2)",
          "(((16 ((k) ^ 3)) + (-1 * 4k)) / 3) + ((3 ((16 ((k) ^ 2)) + 16k + 4)) / 3)",
          "(((16 ((k) ^ 3)) + (-1 * 4k)) / 3) + (((48 ((k) ^ 2)) + 48k + 12) / 3)",
          "((16 ((k) ^ 3)) + (48 ((k) ^ 2)) + 44k + 12) / 3",
          "(4 ((4 ((k) ^ 3)) + (12 ((k) ^ 2)) + 12k + 4 - k - 1)) / 3",
          "(4 ((4 (((k) ^ 3) + (3 ((k) ^ 2)) + 3k + 1)) + (-1 (k + 1)))) / 3",
          "(4 ((4 ((k + 1) ^ 3)) + (-1 (k + 1)))) / 3", "(4 (k + 1) ((4 ((k + 1) ^ 2)) - 1)) / 3"}},
        // odd 3
        {[&] { set.buildOddSquaresSum(3); },
         {"(3k ((4 ((k) ^ 2)) - 1)) + (((6 (k + 1)) + (-1 * 3)) ^ 2)",
          "(12 ((k) ^ 3)) + (-1 * 3k) + ((6k + 3) ^ 2)",
          "(12 ((k) ^ 3)) + (-1 * 3k) + (36 ((k) ^ 2)) + 36k + 9",
          "(12 ((k) ^ 3)) + (36 ((k) ^ 2)) + 33k + 9",
          "3 ((4 ((k) ^ 3)) + (12 ((k) ^ 2)) + 11k + 3)",
          "3 ((4 ((k) ^ 3)) + (12 ((k) ^ 2)) + 12k + 4 - k - 1)",
          "3 ((4 (((k) ^ 3) + (3 ((k) ^ 2)) + 3k + 1)) + (-1 (k + 1)))",
          "3 ((4 ((k + 1) ^ 3)) + (-1 (k + 1)))", "3 (k + 1) ((4 ((k + 1) ^ 2)) - 1)"}},
        // geo 2 1 0
        {[&] { set.buildGeometricSum(2, 1, 0); },
         {"(2 ((2 ^ k) - 1)) + (2 ^ (k + 1))", "(2 ((2 ^ k) - 1)) + (2 ^ (k + 1))",
          "(2 ((2 ^ k) - 1)) + ((2 ^ k) * 2 (2 - 1))",
          "2 ((2 ^ k) - 1 + (2 ^ (k + 1)) + (-1 (2 ^ k)))", "2 ((2 ^ (k + 1)) - 1)"}},
        // geo 3 2 -1
        {[&] { set.buildGeometricSum(3, 2, -1); },
         {"((3 ((3 ^ 2k) - 1)) / 8) + (3 ^ ((2 (k + 1)) - 1))",
          "((3 ((3 ^ 2k) - 1)) / 8) + (3 ^ (2k + 2 - 1))",
          "((3 ((3 ^ 2k) - 1)) / 8) + (((3 ^ 2k) * 3 ((3 ^ 2) - 1)) / 8)",
          "(3 ((3 ^ 2k) - 1 + (3 ^ (2k + 2)) + (-1 (3 ^ 2k)))) / 8",
          "(3 ((3 ^ ((2 (k + 1)))) - 1)) / 8"}},
        // quaddiv 3 1 -2
        {[&] { set.buildQuadraticDivisibility(3, 1, -2); },
         {"((((3 ((k) ^ 2)) + (6 * k)) + 3) + (1 * k)) + 1", "(3 ((k) ^ 2)) + k + 6k + 4",
          "-2r + 6k + 4", "-2 (r - 3k - 2)"}},
        // cubic 1 2 3
        {[&] { set.buildCubicDivisibility(1, 2, 3); },
         {"((1 (((((k) ^ 3) + (3 ((k) ^ 2))) + (3 * k)) + 1)) + (2 * k)) + 2",
          "((k) ^ 3) + (3 ((k) ^ 2)) + 3k + 1 + 2k + 2", "((k) ^ 3) + 2k + (3 ((k) ^ 2)) + 3k + 3",
          "3r + (3 ((k) ^ 2)) + 3k + 3", "3 (r + ((k) ^ 2) + k + 1)"}},
    };
    // The first line adds F(k) to the (k+1)-th term, and the last line must be F(k+1), as the
    // tables show.
    for (const auto& [build, expected] : cases) {
        set.startStatement(true);
        build();
        EXPECT_EQ(columnLines(set.inductiveWork), expected);
    }
}

TEST(Induction, DivisibilityAndInequalityGoldenTexts)
{
    Set set;
    set.startStatement(true);
    // The factor 9 and the offset -1 give 10^n - 1. The table's r is the hypothesis quotient, with
    // 10^k - 1 = 9r.
    set.buildPowerFactor(9, -1);
    EXPECT_EQ(std::string(set.question.plainText().constData()), "9 is a factor of (10 ^ n) - 1");
    EXPECT_EQ(columnLines(set.inductiveWork),
              (std::vector<std::string>{"(10 (10 ^ k)) - 1", "((9 + 1) (10 ^ k)) - 1",
                                        "(9 (10 ^ k)) + (10 ^ k) - 1", "(9 (10 ^ k)) + 9r",
                                        "9 ((10 ^ k) + r)"}));
    set.startStatement(true);
    set.buildPowerDifference(5, 3);
    const std::vector<std::string> difference = columnLines(set.inductiveWork);
    ASSERT_EQ(difference.size(), 5u);
    // Three copies of 5^k and of 3^k in the second line.
    EXPECT_EQ(difference[1], "(2 (5 ^ k)) + (5 ^ k) + (5 ^ k) + (5 ^ k) + (-1 (3 ^ k)) + "
                             "(-1 (3 ^ k)) + (-1 (3 ^ k))");
    EXPECT_EQ(difference[4], "2 ((5 ^ k) + r + r + r)");

    set.startStatement(true);
    // The inequality work has four items: the chain of six inequalities is item 1 and the
    // conditions are item 3.
    set.buildInequality(5, 3);
    ASSERT_EQ(set.inductiveWork.getCount(), 4);
    const MVerticalList* chain = set.inductiveWork.getAt(1)->verticalList();
    ASSERT_NE(chain, nullptr);
    ASSERT_EQ(chain->getCount(), 6);
    EXPECT_STREQ(chain->line(2)->plainText().constData(), "5 ^ (k + 1) >= 15 * k");
    EXPECT_STREQ(chain->line(3)->plainText().constData(), "5 ^ (k + 1) >= (3 * k) + (12 * k)");
    const MVerticalList* conditions = set.inductiveWork.getAt(3)->verticalList();
    ASSERT_NE(conditions, nullptr);
    EXPECT_STREQ(conditions->line(1)->plainText().constData(), "12 * k >= 12 >= 3");
    // The inequality leaves inductiveStep empty.
    EXPECT_TRUE(set.inductiveStep.getCount() == 0);
    set.startStatement(true);
    // With the arguments 2, 2 the condition line is the single comparison 2 * k >= 2, not a chain
    // of two.
    set.buildInequality(2, 2);
    conditions = set.inductiveWork.getAt(3)->verticalList();
    ASSERT_NE(conditions, nullptr);
    EXPECT_STREQ(conditions->line(1)->plainText().constData(), "2 * k >= 2");
}

TEST(Induction, DivisibilityDrawsAreTheAcceptedOnes)
{
    Set set;
    std::set<std::pair<int, int>> differences;
    std::set<std::pair<int, int>> factors;
    std::set<int> cubicDivisors;
    std::set<int> quadraticDivisors;
    // Each seed draws all four families, so 600 seeds gather the full range of accepted draws.
    for (int seed = 1; seed <= 600; ++seed) {
        runtimeSrand(unsigned(seed));
        set.startStatement(false);
        set.makePowerDifference();
        differences.insert({set.valueA, set.valueB});
        set.startStatement(false);
        set.makePowerFactor();
        factors.insert({set.valueA, set.valueB});
        set.startStatement(false);
        set.makeCubicDivisibility();
        cubicDivisors.insert(set.valueD);
        set.startStatement(false);
        set.makeQuadraticDivisibility();
        quadraticDivisors.insert(set.valueD);
    }
    // Exactly these twelve base pairs appear for the power differences.
    EXPECT_EQ(differences, (std::set<std::pair<int, int>>{{5, 2},
                                                          {5, 3},
                                                          {7, 2},
                                                          {7, 3},
                                                          {7, 4},
                                                          {8, 3},
                                                          {9, 2},
                                                          {9, 4},
                                                          {10, 3},
                                                          {11, 2},
                                                          {11, 3},
                                                          {11, 4}}));
    EXPECT_EQ(factors.size(), 16u);
    // Each of the 16 factor draws must satisfy a >= 2 and a dividing b + 1. For example, a = 9
    // with b = -1 gives 0 % 9 = 0.
    for (const auto& [a, b] : factors)
        EXPECT_TRUE(a >= 2 && (b + 1) % a == 0) << a << " " << b;
    // The cubic divisors are exactly the multiples of 3 from 3 to 15.
    EXPECT_EQ(cubicDivisors, (std::set<int>{3, 6, 9, 12, 15}));
    // Every quadratic divisor is even with an absolute value from 2 to 10.
    for (int d : quadraticDivisors)
        EXPECT_TRUE(d % 2 == 0 && std::abs(d) >= 2 && std::abs(d) <= 10) << d;
}

TEST(Induction, DirectionsOfTheStepChoices)
{
    struct Case
    {
        bool anchor, hypothesis, step;
        const char* directions;
    };
    const Case cases[] = {
        {true, true, true,
         "Write the induction proof statements [P_1] , [P_k] , and [P_(k+1)] for each "
         "conjecture."},
        {true, true, false,
         "Write the induction proof statements [P_1] and [P_k] for each conjecture."},
        {false, true, false, "Write the induction proof statement [P_k] for each conjecture."},
        {false, false, true, "Write the induction proof statement [P_(k+1)] for each conjecture."},
    };
    for (const Case& c : cases) {
        Set set;
        MInductionOptions* dialog = set.dialog();
        ASSERT_NE(dialog, nullptr);
        // The proof is turned off so that the chosen single steps decide the directions.
        dialog->record.writeProof = false;
        dialog->record.writeAnchorStep = c.anchor;
        dialog->record.writeHypothesis = c.hypothesis;
        dialog->record.writeInductiveStep = c.step;
        dialog->record.statementType = Record::kDivisibility;
        runtimeSrand(3);
        const std::unique_ptr<MQuestion> made(set.produceQuestion());
        const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(std::string(set.defaultDirections().constData()), c.directions);
        EXPECT_EQ(std::string(set.description().constData()),
                  "Mathematical Induction Steps: Divisibility");
        // The key has one line per chosen step, so the directions' list of statements matches the
        // answer.
        EXPECT_EQ(q->choice(q->answerIndex()).lineCount(), int(c.anchor) + c.hypothesis + c.step);
    }
    // A default set writes the proof on summation.
    Set proof;
    runtimeSrand(3);
    const std::unique_ptr<MQuestion> made(proof.produceQuestion());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(std::string(made->prompt().constData()), "Prove using mathematical induction: ");
    EXPECT_EQ(std::string(proof.description().constData()), "Mathematical Induction: Summation");
    // A proof is never offered with several choices.
    EXPECT_EQ(made->numChoices() <= 1 || made->answerFormat() == MQuestion::kFreeResponse, true);
}

TEST(Induction, EveryStatementHoldsAndEveryDerivationLineFollows)
{
    for (int type = 0; type <= 2; ++type) {
        SCOPED_TRACE(testing::Message() << "statement type " << type);
        Set set;
        MInductionOptions* dialog = set.dialog();
        ASSERT_NE(dialog, nullptr);
        dialog->record.statementType = type;
        dialog->record.writeProof = true;
        const int seeds = std::max(30, propertySeeds() / 2);
        for (int seed = 1; seed <= seeds; ++seed) {
            runtimeSrand(unsigned(seed));
            const std::unique_ptr<MQuestion> made(set.produceQuestion());
            const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr) << seed;
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << ": " << q->question().plainText().constData());
            const MMathList& answer = q->choice(q->answerIndex());
            // A full proof has ten lines, or eleven for an inequality.
            ASSERT_EQ(answer.lineCount(), type == 2 ? 11 : 10);
            // The question's last item is the 71 blanks that make it wide.
            ASSERT_GE(q->question().getCount(), 2);
            if (type == Record::kSummation) {
                const MEquation* statement = q->question().getAt(0)->equation();
                ASSERT_NE(statement, nullptr);
                const MExpression& left = statement->lhs();
                // The statement's left side ends with the general term, which is summed for n =
                // 1..20 and compared with the right-side closed form at each n.
                const MExpression e = *left.child(left.childCount() - 1);
                const MExpression& f = statement->rhs();
                // In doubles: the geometric sums leave 32 bits before n = 20.
                double sum = 0;
                for (int n = 1; n <= 20; ++n) {
                    double term = 0;
                    double closed = 0;
                    ASSERT_TRUE(e.evaluateAt(n, term, 'n') && f.evaluateAt(n, closed, 'n'));
                    sum += term;
                    EXPECT_NEAR(closed, sum, 1e-9 * std::max(1.0, std::fabs(sum))) << "n = " << n;
                }
                // The derivation: R = F(k) + E(k+1) line by line to F(k+1).
                MMathList line7 = *answer.getAt(0)->verticalList()->line(7);
                const MVerticalList* column = line7.getAt(line7.getCount() - 1)->verticalList();
                ASSERT_NE(column, nullptr);
                const std::vector<MExpression> lines = columnExpressions(*column);
                ASSERT_GE(lines.size(), 5u);
                for (int k = 1; k <= 6; ++k) {
                    const double fk1 = doubleAtN(f, k + 1);
                    for (size_t i = 0; i < lines.size(); ++i)
                        EXPECT_NEAR(doubleAtK(lines[i], k), fk1, 1e-9 * std::fabs(fk1))
                            << "line " << i + 1 << " at k = " << k << ": "
                            << lines[i].plainText().constData();
                }
            } else if (type == Record::kDivisibility) {
                const MMathList& statement = q->question();
                const std::vector<MExpression> parts = expressionItems(statement);
                ASSERT_EQ(parts.size(), 2u);
                // The wording decides which side is the divisor: "d is a factor of e" puts d
                // first, and the other layout puts it second.
                const bool factor =
                    leadingText(MMathList(*statement.getAt(1))) == " is a factor of ";
                const MExpression d = factor ? parts[0] : parts[1];
                const MExpression e = factor ? parts[1] : parts[0];
                const auto divisor = exactValue(d);
                ASSERT_TRUE(divisor && divisor->isInteger() && divisor->num != 0);
                // A divisor of ±1 would make the claim trivial, so it is excluded.
                EXPECT_NE(std::llabs(divisor->num), 1);
                for (int n = 1; n <= 10; ++n) {
                    const auto value = valueAt(e, n);
                    ASSERT_TRUE(value.has_value()) << n;
                    EXPECT_TRUE((*value / *divisor).isInteger()) << "n = " << n;
                }
                MMathList line7 = *answer.getAt(0)->verticalList()->line(7);
                const MVerticalList* column = line7.getAt(line7.getCount() - 1)->verticalList();
                ASSERT_NE(column, nullptr);
                const std::vector<MExpression> lines = columnExpressions(*column);
                for (int k = 1; k <= 5; ++k) {
                    // r is the quotient e(k)/d that the hypothesis names. With it substituted,
                    // every derivation line must equal e(k + 1).
                    const double r = doubleAtN(e, k) / double(divisor->num);
                    const double ek1 = doubleAtN(e, k + 1);
                    for (size_t i = 0; i < lines.size(); ++i)
                        EXPECT_NEAR(doubleAtK(lines[i], k, r), ek1,
                                    1e-9 * std::max(1.0, std::fabs(ek1)))
                            << "line " << i + 1 << " at k = " << k << ": "
                            << lines[i].plainText().constData();
                }
            } else {
                // The statement must hold, left >= right, for every n from 1 to 20.
                const MInequality* statement = q->question().getAt(0)->inequality();
                ASSERT_NE(statement, nullptr);
                for (int n = 1; n <= 20; ++n) {
                    double left = 0;
                    double right = 0;
                    MExpression l = statement->lhs();
                    MExpression r = statement->rhs();
                    l.substitute('n', MExpression(n), 1);
                    r.substitute('n', MExpression(n), 1);
                    ASSERT_TRUE(l.evaluate(left) && r.evaluate(right));
                    EXPECT_GE(left, right) << "n = " << n;
                }
                // Line 7 is empty, the chain of inequalities fills line 8,
                // each true for k from 1 on.
                EXPECT_EQ(answer.getAt(0)->verticalList()->line(7)->getCount(), 0);
                const MMathList& work = *answer.getAt(0)->verticalList()->line(8);
                const MVerticalList* chain = work.getAt(1)->verticalList();
                ASSERT_NE(chain, nullptr);
                // Every inequality in the chain must hold exactly for each k from 1 to 8.
                for (int i = 0; i < chain->getCount(); ++i) {
                    const MInequality* step = chain->line(i)->getInequality();
                    ASSERT_NE(step, nullptr);
                    for (int k = 1; k <= 8; ++k) {
                        const auto left = valueAtK(step->lhs(), k);
                        const auto right = valueAtK(step->rhs(), k);
                        ASSERT_TRUE(left && right);
                        EXPECT_GE(double(left->num) / left->den, double(right->num) / right->den)
                            << chain->line(i)->plainText().constData() << " at k = " << k;
                    }
                }
            }
            EXPECT_EQ(q->answerFormat(), MQuestion::kFreeResponse);
            // A proof needs more room than the 480 that free response keeps otherwise.
            EXPECT_GT(q->spaceTrailing(), 480);
        }
    }
}

// The set's room is the last proof's; a longer proof made before it must
// not have its answer run into the next question on the teacher's copy.
TEST(Induction, EveryProofKeepsRoomForItsOwnAnswer)
{
    Set set;
    set.record.writeProof = true;
    runtimeSrand(5);
    for (int type = 0; type <= 2; ++type) {
        set.record.statementType = type;
        for (int i = 0; i < 3; ++i) {
            // Three proofs of each type. A question that addQuestion refuses stays with the caller
            // and is deleted here.
            MQuestion* q = set.produceQuestion();
            if (q && !set.addQuestion(q))
                delete q;
        }
    }
    ASSERT_GE(set.questionCount(), 6);
    std::set<int> heights;
    for (int i = 0; i < set.questionCount(); ++i) {
        const auto& e = dynamic_cast<const MExpQuestion&>(*set.questionAt(i));
        heights.insert(e.choice(e.answerIndex()).measure().height());
    }
    // The proofs must differ in height, or a set-wide room could not be told apart from each
    // proof's own room.
    ASSERT_GT(heights.size(), 1u) << "the proofs should differ in height";
    // Each question must keep at least its own key's height plus 400 below it.
    auto expectRoom = [&set](const char* when) {
        SCOPED_TRACE(when);
        for (int i = 0; i < set.questionCount(); ++i) {
            const auto& e = dynamic_cast<const MExpQuestion&>(*set.questionAt(i));
            EXPECT_GE(e.spaceTrailing(), e.choice(e.answerIndex()).measure().height() + 400);
        }
    };
    expectRoom("as made");
    // Even after the set is respaced to 0, every proof keeps room for its own answer.
    set.setSpaceTrailing(0);
    expectRoom("respaced to nothing");
}

TEST(Induction, TheAnchorStepOfTheStepsHolds)
{
    for (int type = 0; type <= 2; ++type) {
        SCOPED_TRACE(testing::Message() << "statement type " << type);
        Set set;
        MInductionOptions* dialog = set.dialog();
        ASSERT_NE(dialog, nullptr);
        dialog->record.statementType = type;
        dialog->record.writeProof = false;
        dialog->record.writeAnchorStep = true;
        dialog->record.writeInductiveStep = true;
        const int seeds = std::max(20, propertySeeds() / 5);
        for (int seed = 1; seed <= seeds; ++seed) {
            runtimeSrand(unsigned(seed));
            const std::unique_ptr<MQuestion> made(set.produceQuestion());
            const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr) << seed;
            const MMathList& answer = q->choice(q->answerIndex());
            // With only the anchor and the inductive step chosen, the key has exactly two lines.
            ASSERT_EQ(answer.lineCount(), 2);
            const MVerticalList* lines = answer.getAt(0)->verticalList();
            const MMathList& anchor = *lines->line(0);
            const MMathList& step = *lines->line(1);
            SCOPED_TRACE(anchor.plainText().constData());
            // The anchor line starts with the label P1 followed by the text ":  ".
            EXPECT_EQ(std::string(anchor.getAt(0)->expression()->plainText().constData()), "P1");
            EXPECT_EQ(leadingText(MMathList(*anchor.getAt(1))), ":  ");
            EXPECT_EQ(leadingText(MMathList(*step.getAt(1))), ":  ");
            if (type == Record::kSummation) {
                const MEquation* e = anchor.getAt(2)->equation();
                ASSERT_NE(e, nullptr);
                // The summation claim at n = 1 must give equal exact sides.
                EXPECT_EQ(exactValue(e->lhs()), exactValue(e->rhs()));
            } else if (type == Record::kDivisibility) {
                const std::vector<MExpression> parts = expressionItems(anchor);
                ASSERT_EQ(parts.size(), 3u); // P_1, then the two sides of the claim
                // In the anchor, item 3 holds the wording, because item 0 is the label P1.
                const bool factor = leadingText(MMathList(*anchor.getAt(3))) == " is a factor of ";
                const auto d = exactValue(factor ? parts[1] : parts[2]);
                const auto value = exactValue(factor ? parts[2] : parts[1]);
                ASSERT_TRUE(d && value);
                EXPECT_TRUE((*value / *d).isInteger());
            } else {
                const MInequality* e = anchor.getAt(2)->inequality();
                ASSERT_NE(e, nullptr);
                const auto left = exactValue(e->lhs());
                const auto right = exactValue(e->rhs());
                ASSERT_TRUE(left && right);
                // The inequality claim at n = 1 must have its left side at least its right side.
                EXPECT_GE(double(left->num) / left->den, double(right->num) / right->den);
            }
        }
    }
}

} // namespace induction_test
