// "Cramer's Rule": the shared random systems (entry table, identical rows,
// exact solving), the verdict on singular systems, the stored options, and
// the questions of every preset over many seeds against an independent
// exact elimination.

#include "matrices_support.h"

#include "Common/composite/MOrderedNTuple.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/matrices/MCramersRuleTRVGenerator.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace cramers_rule_test {

namespace {

using Record = MCramersRuleOptionsRecord;
using Set = MCramersRuleTRVGenerator;

// Builds a matrix of integer expressions through the one-based at(). The first row's length sets
// the column count, so rows must not be empty.
MMatrix augmented(const IntMatrix& rows)
{
    MMatrix m(int(rows.size()), int(rows[0].size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            *m.at(int(r + 1), int(c + 1)) = MExpression(int(rows[r][c]));
    return m;
}

} // namespace

// largestEntry maps a number size to the largest entry. Both 10 and -1 give 13. In every case
// sizeBound is five times that entry: 3 gives 15, 14 gives 70, 20 gives 100.
TEST(LinearSystem, EntryAndSizeBounds)
{
    struct Case
    {
        int numberSize, largest, bound;
    };
    for (const Case& c : {Case{0, 3, 15}, Case{3, 6, 30}, Case{8, 14, 70}, Case{9, 20, 100},
                          Case{10, 13, 65}, Case{-1, 13, 65}}) {
        EXPECT_EQ(MLinearSystem::largestEntry(c.numberSize), c.largest) << c.numberSize;
        EXPECT_EQ(MLinearSystem::sizeBound(c.largest), c.bound) << c.numberSize;
    }
}

TEST(LinearSystem, ThreeEquationCoefficientsAvoidZeroAndOneBeforePlanting)
{
    MLinearSystem s;
    std::set<int> seen;
    runtimeSrand(5);
    for (int i = 0; i < 300; ++i) {
        // No zeros or ones are planted. Over 300 draws the nine coefficients must cover exactly
        // -3, -2, -1, 2 and 3, so drawn values never include 0 or 1.
        s.drawCoefficients(3, true, [](int& zeros, int& ones) { zeros = ones = 0; });
        seen.insert(std::begin(s.coefficients), std::end(s.coefficients));
    }
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 2, 3}));
    // Planted: the first zeroCount shuffled positions get 0, the next
    // oneCount get 1.
    s.drawCoefficients(3, true, [](int& zeros, int& ones) {
        zeros = 2;
        ones = 3;
    });
    // These counts are exact only because drawn entries are never 0 or 1; planted values are the
    // only source of them.
    EXPECT_EQ(std::count(std::begin(s.coefficients), std::end(s.coefficients), 0), 2);
    EXPECT_EQ(std::count(std::begin(s.coefficients), std::end(s.coefficients), 1), 3);
}

TEST(LinearSystem, IdenticalRowsAreRefusedWhateverTheConstants)
{
    MLinearSystem s;
    // The rows are stored three to a row, so the two used rows are (2,3) and (2,3). The constants
    // 1 and 7 differ, yet the rows count as identical, because only coefficients are compared.
    const int two[9] = {2, 3, 0, 2, 3, 0, 0, 0, 0};
    std::copy(std::begin(two), std::end(two), s.coefficients);
    s.constants[0] = 1;
    s.constants[1] = 7;
    EXPECT_TRUE(s.hasIdenticalRows(false));
    // Index 4 is the middle of the second row, so that row becomes (2,4,0) and no longer matches.
    s.coefficients[4] = 4;
    EXPECT_FALSE(s.hasIdenticalRows(false));
    // Rows one and three match although they are not next to each other. The flag is false for the
    // two-row check and true for this three-row one.
    const int three[9] = {1, 2, 3, 4, 5, 6, 1, 2, 3};
    std::copy(std::begin(three), std::end(three), s.coefficients);
    EXPECT_TRUE(s.hasIdenticalRows(true));
}

TEST(LinearSystem, SolvesExactly)
{
    MExpression x(0), y(0), z(0);
    // The system is 2x + 3y = 1 and 4x − y = 5, with determinant −14. Cramer's rule gives x = (−1
    // − 15)/−14 = 16/14 and y = (10 − 4)/−14 = −6/14.
    ASSERT_TRUE(solveTwoByTwo(2, 3, 4, -1, 1, 5, x, y));
    double v = 0;
    ASSERT_TRUE(x.evaluate(v));
    EXPECT_DOUBLE_EQ(v, 16.0 / 14.0);
    ASSERT_TRUE(y.evaluate(v));
    EXPECT_DOUBLE_EQ(v, -6.0 / 14.0);
    // The coefficients (2,3) and (4,6) have determinant 12 − 12 = 0, so no unique solution is
    // reported.
    EXPECT_FALSE(solveTwoByTwo(2, 3, 4, 6, 1, 5, x, y));
    // The coefficients are row-major. (2,3,−1) checks out: 4 + 3 + 1 = 8, −6 − 3 − 2 = −11, and −4
    // + 3 − 2 = −3.
    const int a[9] = {2, 1, -1, -3, -1, 2, -2, 1, 2};
    ASSERT_TRUE(solveThreeByThree(a, 8, -11, -3, x, y, z));
    for (auto [e, want] : {std::pair{&x, 2.0}, {&y, 3.0}, {&z, -1.0}}) {
        ASSERT_TRUE(e->evaluate(v));
        EXPECT_DOUBLE_EQ(v, want);
    }
    // Every row is a multiple of (1,2,3), so the determinant is 0 whatever the constants.
    const int singular[9] = {1, 2, 3, 2, 4, 6, 3, 6, 9};
    EXPECT_FALSE(solveThreeByThree(singular, 1, 2, 3, x, y, z));
}

// The last echelon row alone cannot tell: three proportional rows with
// inconsistent constants echelon to a row (0 0 0 | f) above a zero row.
TEST(CramersRule, SingularSystemsGetTheirVerdictFromEveryEchelonRow)
{
    struct Case
    {
        const char* name;
        IntMatrix rows;
        const char* verdict;
    };
    // In the rank 2 rows, row three minus rows one and two leaves (0 0 0 | 1) with constant 4,
    // which is inconsistent, and a zero row with constant 3. For two equations, 5 − 2·1 = 3 is
    // inconsistent, while 2 − 2·1 = 0 is consistent.
    const Case cases[] = {
        {"rank 1, inconsistent", {{1, 2, 3, 4}, {2, 4, 6, 9}, {3, 6, 9, 12}}, "No solution."},
        {"rank 1, consistent", {{1, 2, 3, 4}, {2, 4, 6, 8}, {3, 6, 9, 12}},
         "Infinitely many solutions"},
        {"rank 2, inconsistent", {{1, 0, 1, 1}, {0, 1, 1, 2}, {1, 1, 2, 4}}, "No solution."},
        {"rank 2, consistent", {{1, 0, 1, 1}, {0, 1, 1, 2}, {1, 1, 2, 3}},
         "Infinitely many solutions"},
        {"two equations, inconsistent", {{2, 3, 1}, {4, 6, 5}}, "No solution."},
        {"two equations, consistent", {{2, 3, 1}, {4, 6, 2}}, "Infinitely many solutions"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Set::singularVerdict(augmented(c.rows)), c.verdict) << c.name;
}

TEST(CramersRule, OptionBytesAndTheDialogsRulesOnReading)
{
    Set set;
    // The first value is the version; the newer load below refuses version 2.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 3, 1, 0, 0, 0, 1, 0}).toHex());
    struct Case
    {
        const char* name;
        QByteArray stored;
        QByteArray written;
    };
    // Out of range, the third value (the number size, as numberSize 3 shows below) is written back
    // as 99, while the others are brought to 0 or 1. A question is still produced from it.
    const Case cases[] = {
        {"as stored", ints({1, 1, 6, 0, 1, 1, 1, 0, 0}), ints({1, 1, 6, 0, 1, 1, 1, 0, 0})},
        // Solving for x uses x, y, z.
        {"dialog rule", ints({1, 0, 2, 0, 0, 0, 0, 0, 1}), ints({1, 0, 2, 0, 0, 0, 0, 1, 1})},
        {"out of range", ints({1, 0, 99, 7, 3, -1, 5, 2, 0}), ints({1, 0, 99, 1, 0, 1, 1, 1, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.written.toHex());
        std::unique_ptr<MQuestion> q(read.produceQuestion());
        EXPECT_NE(q, nullptr);
    }
    Set newer;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 1, 6, 0, 1, 1, 1, 0, 0})), newer));
    // A refused load leaves the record at its default number size of 3.
    EXPECT_EQ(newer.record.numberSize, 3);
}

namespace {

// The values of a solution answer: a pair, a triple, or x = value.
std::optional<std::vector<double>> solutionValues(const MMathList& list)
{
    // A solution is exactly one object. Anything else, or any entry that does not evaluate to a
    // number, gives nullopt, and the test then fails.
    if (list.getCount() != 1)
        return std::nullopt;
    const MMathObject* item = list.getAt(0);
    std::vector<double> values;
    double v = 0;
    if (const MOrderedPair* p = item->orderedPair()) {
        for (const MExpression* e : {&p->x, &p->y}) {
            if (!e->evaluate(v))
                return std::nullopt;
            values.push_back(v);
        }
    } else if (const MOrderedNTuple* t = item->orderedNTuple()) {
        for (int i = 0; i < t->count(); ++i) {
            MExpression e(0);
            if (!t->getAt(i, e) || !e.evaluate(v))
                return std::nullopt;
            values.push_back(v);
        }
    } else if (const MEquation* e = item->equation()) {
        if (!e->rhs().evaluate(v))
            return std::nullopt;
        values.push_back(v);
    } else {
        return std::nullopt;
    }
    return values;
}

QString textOf(const MMathList& list)
{
    // An empty string is returned for anything but a single text, so the comparison with a verdict
    // then fails.
    return list.getCount() == 1 && list.getAt(0)->text()
               ? QString::fromUtf8(list.getAt(0)->text()->constData())
               : QString();
}

} // namespace

// Every preset, free response and multiple choice: the answer solves the
// system (recomputed by exact elimination from its coefficients and
// constants); a singular one is judged by the ranks of its coefficient and
// augmented matrices; the shown equations are the system's.
TEST(CramersRule, EveryAnswerSolvesTheShownSystem)
{
    using Preset = void (MCramersRuleTRVOptions::*)();
    struct Case
    {
        const char* name;
        Preset preset;
        bool xOnly;
    };
    const Case presets[] = {{"Easy", &MCramersRuleTRVOptions::setEasyOptions, false},
                            {"Medium", &MCramersRuleTRVOptions::setMediumOptions, false},
                            {"Hard", &MCramersRuleTRVOptions::setHardOptions, false},
                            {"Hard, x only", &MCramersRuleTRVOptions::setHardOptions, true}};
    int allSingular = 0;
    int allQuestions = 0;
    for (const Case& preset : presets) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message() << preset.name << " multiple choice " << multipleChoice);
            Set set;
            MCramersRuleTRVOptions* dialog = set.dialog();
            ASSERT_NE(dialog, nullptr);
            (dialog->*preset.preset)();
            dialog->record.solveForXOnly = preset.xOnly;
            dialog->answerFormatIndex = multipleChoice;
            Record options = dialog->record;
            // A normalised copy gives the option values after the rules that reading applies. n,
            // distinguishNoSolution and solveForXOnly are taken from it.
            options.normalise();
            const int n = options.threeEquations ? 3 : 2;
            int singular = 0;
            // How often systems are singular is counted over enough questions
            // to tell one in eight from none, whatever the seed count.
            const int seeds = std::max(scaledSeeds(300), 150);
            for (unsigned seed = 1; seed <= unsigned(seeds); ++seed) {
                runtimeSrand(seed);
                std::unique_ptr<MQuestion> made(set.produceQuestion());
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                ASSERT_FALSE(q->isIllegal()) << seed;
                EXPECT_EQ(q->signature()[0], 582);
                const MLinearSystem& s = set.system();
                FractionMatrix aug;
                FractionMatrix coefficients;
                // Each augmented row is the coefficient row followed by that equation's constant.
                for (int i = 0; i < n; ++i) {
                    std::vector<Fraction> row;
                    for (int j = 0; j < n; ++j)
                        row.emplace_back(s.at(i, j));
                    coefficients.push_back(row);
                    row.emplace_back(s.constants[i]);
                    aug.push_back(row);
                }
                // The shown equations are the system's, line by line.
                const MMathObject* shown = q->question().getAt(0);
                ASSERT_TRUE(shown && shown->verticalList());
                ASSERT_EQ(shown->verticalList()->getCount(), n);
                const MMathList& answer = q->choice(q->answerIndex());
                const int rank = rankOf(coefficients);
                // A rank below n means a singular system, which the generator marks with −999999
                // in signature slot 4.
                if (rank < n) {
                    ++singular;
                    EXPECT_EQ(q->signature()[4], -999999);
                    // Equal ranks mean consistent. For example, coefficient rank 1 with augmented
                    // rank 2 gives "No solution.", unless distinguishNoSolution is off, in which
                    // case every singular system reads "No unique solution".
                    const bool consistent = rankOf(aug) == rank;
                    const QString want = !options.distinguishNoSolution ? "No unique solution"
                                         : consistent ? "Infinitely many solutions"
                                                      : "No solution.";
                    EXPECT_EQ(textOf(answer), want) << seed;
                } else {
                    FractionMatrix reduced = aug;
                    // After full reduction the last column holds x, y and z in order. In x-only
                    // mode only the first value is compared.
                    reduceRows(reduced, size_t(n));
                    const auto values = solutionValues(answer);
                    ASSERT_TRUE(values) << seed;
                    ASSERT_EQ(int(values->size()), options.solveForXOnly ? 1 : n) << seed;
                    for (size_t i = 0; i < values->size(); ++i)
                        EXPECT_NEAR((*values)[i], reduced[i][size_t(n)].value(), 1e-9) << seed;
                    if (options.solveForXOnly) {
                        // No equation gives x alone.
                        for (int i = 0; i < n; ++i) {
                            bool others = false;
                            // j starts at 1, so it skips the x column: an equation with an x term
                            // must also have a y or z term.
                            for (int j = 1; j < n; ++j)
                                others = others || s.at(i, j) != 0;
                            EXPECT_TRUE(s.at(i, 0) == 0 || others) << seed;
                        }
                    }
                }
                std::set<QString> texts;
                for (int i = 0; i < q->numChoices(); ++i)
                    texts.insert(q->choice(i).plainText().toQString());
                // Equal counts mean no two choices share a plain text.
                EXPECT_EQ(int(texts.size()), q->numChoices()) << seed;
            }
            // About 13 % of the systems are singular.
            EXPECT_GT(singular, 0);
            // Fewer than a third must be singular. Eight runs of at least 150 give the 1,200
            // questions the final check uses.
            EXPECT_LT(singular, seeds / 3);
            allSingular += singular;
            allQuestions += seeds;
        }
    }
    // Over all of them (at least 1,200 questions) a singular system is not
    // made rarer by the checks it fails more often than a regular one.
    EXPECT_GT(allSingular, allQuestions / 10);
}

} // namespace cramers_rule_test
