// "Multivariable linear systems and row operations": the stored options,
// the sub-kinds, the solution of singular systems from the reduced form's
// own pivots, and the questions of every preset over many seeds against an
// independent exact elimination.

#include "matrices_support.h"

#include "Common/composite/MOrderedNTuple.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/matrices/MMultiVarSystemsRowOperationsGenerator.h"
#include "generators/common/RandomValues.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace row_operations_test {

namespace {

using Record = MRowOperationsOptionsRecord;
using Set = MMultiVarSystemsRowOperationsGenerator;

MMatrix matrixOfRows(const IntMatrix& rows)
{
    // Expects at least one row. The matrix is indexed from 1, hence r + 1 and c + 1.
    MMatrix m(int(rows.size()), int(rows[0].size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            *m.at(int(r + 1), int(c + 1)) = MExpression(int(rows[r][c]));
    return m;
}

QString plain(const MMathList& list)
{
    return list.plainText().toQString();
}

} // namespace

TEST(RowOperations, OptionBytesSubKindsAndDamagedKinds)
{
    Set set;
    // These are the default bytes. Both damaged records below are written back exactly as these.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 2, 0, 0, 0, 0}).toHex());
    struct Case
    {
        const char* name;
        int kind;
    };
    for (const Case& c : {Case{"MReducedRowEchelonFormGenerator", 2},
                          Case{"MMatrixSystemsOfEquationsTRVGenerator", 3}}) {
        SCOPED_TRACE(c.name);
        const auto made = createByName<Set>(c.name);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->className(), CString(c.name));
        EXPECT_EQ(made->record.problemKind, c.kind);
        // A changed field and the class name must both survive a tagged store and load.
        made->record.numberSize = 5;
        const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(made.get()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), CRuntimeClass::FromName(c.name));
        const auto* read = dynamic_cast<const Set*>(back.get());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->record.problemKind, c.kind);
        EXPECT_EQ(read->record.numberSize, 5);
    }
    struct Stored
    {
        const char* name;
        QByteArray stored;
        QByteArray written;
    };
    const Stored stored[] = {
        {"as stored", ints({1, 1, 4, 1, 1, 1, 3}), ints({1, 1, 4, 1, 1, 1, 3})},
        // A kind outside 0-3 would make no question: the first kind, which
        // has no singular systems.
        {"kind 7", ints({1, 0, 2, 0, 0, 1, 7}), ints({1, 0, 2, 0, 0, 0, 0})},
        {"kind -1", ints({1, 0, 2, 3, 5, 1, -1}), ints({1, 0, 2, 0, 0, 0, 0})},
    };
    for (const Stored& c : stored) {
        SCOPED_TRACE(c.name);
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.written.toHex());
        // Even a repaired record must still make a question.
        std::unique_ptr<MQuestion> q(read.produceQuestion());
        EXPECT_NE(q, nullptr);
    }
}

// The parameters follow the reduced form's own pivot and free columns.
TEST(RowOperations, SingularSystemsAreSolvedFromTheReducedFormsPivots)
{
    struct Case
    {
        const char* name;
        IntMatrix rows;
        const char* answer;
    };
    // In the pivots in x and y case, x + 2z = 3 and y - z = 4 give x = 3 - 2z and y = 4 + z. In
    // the rank 1 case, the second row is twice the first on the left but 9 is not 8. The rows need
    // not be reduced beforehand: 2x + 4y = 6 reduces to x + 2y = 3, and 2y = 6 gives y = 3 with x
    // free.
    const Case cases[] = {
        // x + 2y = 3, z = 4: x = 3 - 2y, y free, z = 4.
        {"pivots in x and z", {{1, 2, 0, 3}, {0, 0, 1, 4}, {0, 0, 0, 0}}, "(3 - 2y, y, 4)"},
        {"pivots in x and y", {{1, 0, 2, 3}, {0, 1, -1, 4}, {0, 0, 0, 0}}, "(3 - 2z, 4 + z, z)"},
        {"rank 1, inconsistent", {{1, 2, 3, 4}, {2, 4, 6, 9}, {3, 6, 9, 12}}, "No solution."},
        {"two equations", {{2, 4, 6}, {1, 2, 3}}, "(3 - 2y, y)"},
        {"two equations, pivot in y", {{0, 2, 6}, {0, 1, 3}}, "(x, 3)"},
    };
    const MExpression xyz[3] = {randomVariableExpression("x"), randomVariableExpression("y"),
                                randomVariableExpression("z")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plain(Set::solutionOf(matrixOfRows(c.rows), xyz)), QString(c.answer));
    }
}

namespace {

// The exact augmented matrix of the system the set holds.
FractionMatrix systemMatrix(const MLinearSystem& s, int n)
{
    // The matrix has n rows and n + 1 columns, the constants last.
    FractionMatrix m;
    for (int i = 0; i < n; ++i) {
        std::vector<Fraction> row;
        for (int j = 0; j < n; ++j)
            row.emplace_back(s.at(i, j));
        row.emplace_back(s.constants[i]);
        m.push_back(row);
    }
    return m;
}

// The entries of a shown matrix as fractions; nullopt when one has no value.
std::optional<std::vector<std::vector<double>>> matrixValues(const MMatrix& m)
{
    // Rows and columns of the shown matrix are indexed from 1.
    std::vector<std::vector<double>> out(size_t(m.rows()), std::vector<double>(size_t(m.columns())));
    for (int r = 1; r <= m.rows(); ++r)
        for (int c = 1; c <= m.columns(); ++c)
            if (!m.at(r, c)->evaluate(out[size_t(r - 1)][size_t(c - 1)]))
                return std::nullopt;
    return out;
}

void expectMatrixIs(const MMatrix* shown, const FractionMatrix& want, unsigned seed)
{
    // The shown matrix must carry the augmented bar, have the same shape, and match each entry to
    // within 1e-9.
    ASSERT_NE(shown, nullptr) << seed;
    EXPECT_TRUE(shown->printAsAugmentedMatrix) << seed;
    const auto values = matrixValues(*shown);
    ASSERT_TRUE(values) << seed;
    ASSERT_EQ(values->size(), want.size()) << seed;
    for (size_t r = 0; r < want.size(); ++r) {
        ASSERT_EQ((*values)[r].size(), want[r].size()) << seed;
        for (size_t c = 0; c < want[r].size(); ++c)
            EXPECT_NEAR((*values)[r][c], want[r][c].value(), 1e-9) << seed;
    }
}

} // namespace

// Every preset, free response and multiple choice: the augmented matrix and
// the system read back from each other, the reduced form recomputed, and
// the solution found by exact elimination (singular systems by the ranks of
// the coefficient and augmented matrices).
TEST(RowOperations, EveryAnswerFollowsFromTheShownSystem)
{
    using Preset = void (MMultiVarSystemsRowOperationsOptions::*)();
    struct Case
    {
        const char* name;
        Preset preset;
        // -1 keeps the preset's kind. The second Easy case forces kind 1, writing the system.
        int kind; // -1: the preset's
    };
    const Case presets[] = {
        {"Easy", &MMultiVarSystemsRowOperationsOptions::setEasyOptions, -1},
        {"Easy, write the system", &MMultiVarSystemsRowOperationsOptions::setEasyOptions, 1},
        {"Medium", &MMultiVarSystemsRowOperationsOptions::setMediumOptions, -1},
        {"Hard", &MMultiVarSystemsRowOperationsOptions::setHardOptions, -1}};
    for (const Case& preset : presets) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message() << preset.name << " multiple choice " << multipleChoice);
            Set set;
            auto* dialog = set.dialog();
            ASSERT_NE(dialog, nullptr);
            (dialog->*preset.preset)();
            if (preset.kind >= 0)
                dialog->record.problemKind = preset.kind;
            dialog->answerFormatIndex = multipleChoice;
            Record options = dialog->record;
            options.normalise();
            // The equation count is read from the normalised copy.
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
                EXPECT_EQ(q->signature()[0], 583);
                EXPECT_EQ(q->spaceTrailing(), 1300);
                // The set holds the system of the question just made, so it is read only after
                // produceQuestion.
                const MLinearSystem& s = set.system();
                const FractionMatrix aug = systemMatrix(s, n);
                const MMathList& answer = q->choice(q->answerIndex());
                switch (options.problemKind) {
                case Record::kWriteAugmented:
                case Record::kWriteSystem: {
                    // The matrix and the lines of equations swap sides between these two kinds.
                    // Writing the matrix shows the equations as the question and expects the
                    // matrix as the answer.
                    const bool writeMatrix = options.problemKind == Record::kWriteAugmented;
                    expectMatrixIs(matrixOf(writeMatrix ? answer : q->question()), aug, seed);
                    const MMathObject* lines =
                        (writeMatrix ? q->question() : answer).getAt(0);
                    ASSERT_TRUE(lines && lines->verticalList()) << seed;
                    ASSERT_EQ(lines->verticalList()->getCount(), n);
                    // Each line reads the row: the constant on the right.
                    for (int i = 0; i < n; ++i) {
                        const MMathList* line = lines->verticalList()->line(i);
                        ASSERT_TRUE(line && line->getCount() == 1 && line->getAt(0)->equation());
                        double c = 0;
                        ASSERT_TRUE(line->getAt(0)->equation()->rhs().evaluate(c));
                        EXPECT_EQ(c, double(s.constants[i])) << seed;
                    }
                    break;
                }
                case Record::kReducedForm: {
                    FractionMatrix reduced = aug;
                    reduceRows(reduced, size_t(n));
                    expectMatrixIs(matrixOf(answer), reduced, seed);
                    break;
                }
                default: {
                    FractionMatrix coefficients = aug;
                    for (auto& row : coefficients)
                        row.pop_back();
                    // The coefficient matrix has rank below n when the system is singular. It is
                    // then consistent exactly when adding the constants leaves the rank unchanged;
                    // the rank 1 case above is the inconsistent kind.
                    const int rank = rankOf(coefficients);
                    if (rank < n) {
                        ++singular;
                        // Every singular question carries -999999 in signature entry 4.
                        EXPECT_EQ(q->signature()[4], -999999);
                        const bool consistent = rankOf(aug) == rank;
                        const QString text = plain(answer);
                        if (!consistent) {
                            EXPECT_EQ(text, QString("No solution.")) << seed;
                        } else {
                            // A consistent singular system is answered with a parametrised
                            // solution, never with text about infinitely many solutions.
                            EXPECT_NE(text, QString("No solution.")) << seed;
                            EXPECT_FALSE(text.contains("Infinitely")) << seed;
                        }
                        break;
                    }
                    FractionMatrix reduced = aug;
                    reduceRows(reduced, size_t(n));
                    std::vector<double> values;
                    const MMathObject* item = answer.getAt(0);
                    double v = 0;
                    if (n == 2) {
                        ASSERT_TRUE(item->orderedPair()) << seed;
                        ASSERT_TRUE(item->orderedPair()->x.evaluate(v));
                        values.push_back(v);
                        ASSERT_TRUE(item->orderedPair()->y.evaluate(v));
                        values.push_back(v);
                    } else {
                        ASSERT_TRUE(item->orderedNTuple()) << seed;
                        for (int i = 0; i < 3; ++i) {
                            MExpression e(0);
                            ASSERT_TRUE(item->orderedNTuple()->getAt(i, e) && e.evaluate(v));
                            values.push_back(v);
                        }
                    }
                    for (int i = 0; i < n; ++i) {
                        // With a unique solution, the reduced last column is the solution, and
                        // each entry of it must be a whole number.
                        EXPECT_EQ(reduced[size_t(i)][size_t(n)].d, 1) << seed;
                        EXPECT_NEAR(values[size_t(i)], reduced[size_t(i)][size_t(n)].value(), 1e-9)
                            << seed;
                    }
                    break;
                }
                }
                // The choices differ (a system of equations is told by its
                // sides, a matrix by its entries).
                if (options.problemKind != Record::kWriteSystem) {
                    std::set<QString> texts;
                    for (int i = 0; i < q->numChoices(); ++i) {
                        const MMatrix* m = matrixOf(q->choice(i));
                        texts.insert(m ? m->plainText().toQString() : plain(q->choice(i)));
                    }
                    EXPECT_EQ(int(texts.size()), q->numChoices()) << seed;
                }
            }
            // Over at least 150 questions, some must be singular when they are allowed, and none
            // when they are not.
            if (options.includeNoUniqueSolution)
                EXPECT_GT(singular, 0);
            else
                EXPECT_EQ(singular, 0);
        }
    }
}

} // namespace row_operations_test
