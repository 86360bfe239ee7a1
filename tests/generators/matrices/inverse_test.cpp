// "Inverses": the stored options, the factored 2x2 inverse, and the
// questions over many seeds against an independent Gauss-Jordan inverse.

#include "matrices_support.h"

#include "document/MExpQuestion.h"
#include "generators/matrices/MMatrixInverseTRVGenerator.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace inverse_test {

namespace {

using Record = MMatrixInverseOptionsRecord;
using Set = MMatrixInverseTRVGenerator;

// Plain text of a math list, so answers compare with string literals.
QString plain(const MMathList& list)
{
    return list.plainText().toQString();
}

} // namespace

TEST(MatrixInverse, OptionBytesAndDamagedValues)
{
    Set set;
    // Version 1 followed by five option values in their default state.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 0, 1, 1, 0}).toHex());
    struct Case
    {
        const char* name;
        QByteArray stored;
        QByteArray written;
    };
    const Case cases[] = {
        {"as stored", ints({1, 1, 1, 0, 0, 1}), ints({1, 1, 1, 0, 0, 1})},
        {"out of range", ints({1, 0, 4, -1, 7, 9}), ints({1, 0, 0, 1, 1, 1})},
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
    // A version-2 record is newer than this topic writes and is refused.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 1, 1, 0, 0, 1})), newer));
}

// [[a, b], [c, d]] -> (1/det) [[d, -b], [-c, a]], also for det 1 and -1.
TEST(MatrixInverse, TheFactoredInverseOfATwoByTwoMatrix)
{
    // A default record keeps the determinant as a factor; the other clears keepDeterminantFactored
    // so the factor is divided into the entries.
    Record factored;
    Record plainForm;
    plainForm.keepDeterminantFactored = 0;
    struct Case
    {
        const char* matrix;
        const char* factored;
        const char* plain;
    };
    // [[4, 7], [2, 6]] has det 24 − 14 = 10, so the plain form divides: 6/10 = 3/5, −7/10, −2/10 =
    // −1/5, 4/10 = 2/5; det 1 still shows the factor 1 when factored, and the third matrix has det
    // 4 − 4 = 0.
    for (const Case& c : {Case{"[[4, 7], [2, 6]]", "(1 / 10) * [[6, -7], [-2, 4]]",
                               "[[3 / 5, -7 / 10], [-1 / 5, 2 / 5]]"},
                          Case{"[[2, 1], [1, 1]]", "1 * [[1, -1], [-1, 2]]", "[[1, -1], [-1, 2]]"},
                          Case{"[[1, 2], [2, 4]]", "No inverse exists", "No inverse exists"}}) {
        SCOPED_TRACE(c.matrix);
        const MMatrix m(c.matrix);
        ASSERT_TRUE(m.isValid());
        // inverseAnswer is static and takes the options record directly, so no set is needed.
        EXPECT_EQ(plain(Set::inverseAnswer(m, factored)), QString(c.factored));
        EXPECT_EQ(plain(Set::inverseAnswer(m, plainForm)), QString(c.plain));
    }
}

// Every preset, free response and multiple choice.
TEST(MatrixInverse, EveryAnswerIsTheInverseOfTheShownMatrix)
{
    using Preset = void (MMatrixInverseTRVOptions::*)();
    struct Case
    {
        const char* name;
        Preset preset;
    };
    const Case presets[] = {{"Easy", &MMatrixInverseTRVOptions::setEasyOptions},
                            {"Hard", &MMatrixInverseTRVOptions::setHardOptions},
                            {"Hard, 2x2", &MMatrixInverseTRVOptions::setHardOptions}};
    for (const Case& preset : presets) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message() << preset.name << " multiple choice " << multipleChoice);
            Set set;
            auto* dialog = set.dialog();
            ASSERT_NE(dialog, nullptr);
            (dialog->*preset.preset)();
            // The third case is Hard with the order reset to 2, so Hard's other options are also
            // tried on 2×2 matrices.
            if (std::string(preset.name) == "Hard, 2x2")
                dialog->record.threeByThree = 0;
            dialog->answerFormatIndex = multipleChoice;
            // A copy of the final options that decides which answers to expect.
            const Record options = dialog->record;
            const int n = options.threeByThree ? 3 : 2;
            int singular = 0;
            const int seeds = scaledSeeds(300);
            for (unsigned seed = 1; seed <= unsigned(seeds); ++seed) {
                runtimeSrand(seed);
                std::unique_ptr<MQuestion> made(set.produceQuestion());
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                ASSERT_FALSE(q->isIllegal()) << seed;
                EXPECT_EQ(q->signature()[0], 579);
                const MMatrix* shown = matrixOf(q->question());
                ASSERT_NE(shown, nullptr);
                const auto entries = wholeEntries(*shown);
                ASSERT_TRUE(entries);
                ASSERT_EQ(int(entries->size()), n);
                for (const auto& row : *entries)
                    for (long long v : row)
                        EXPECT_LE(std::llabs(v), n == 3 ? 7 : 12);
                const long long det = cofactorDeterminant(*entries);
                const MMathList& answer = q->choice(q->answerIndex());
                // Without findInverse the question is yes or no on whether an inverse exists: two
                // choices, and No exactly when the determinant is 0.
                if (!options.findInverse) {
                    EXPECT_EQ(q->numChoices(), 2);
                    EXPECT_EQ(plain(answer), QString(det == 0 ? "No" : "Yes")) << seed;
                    singular += det == 0;
                    continue;
                }
                if (options.smallDeterminants) {
                    EXPECT_LE(std::llabs(det), 10);
                }
                if (det == 0) {
                    ++singular;
                    EXPECT_EQ(plain(answer), QString("No inverse exists")) << seed;
                    continue;
                }
                // The reference inverse: reduce [A | I] over the first n columns; full rank n
                // leaves the inverse in columns n to 2n − 1, e.g. [[2, 1], [1, 1]] reduces to [[1,
                // 0, 1, −1], [0, 1, −1, 2]].
                FractionMatrix m;
                for (int r = 0; r < n; ++r) {
                    std::vector<Fraction> row;
                    for (int c = 0; c < n; ++c)
                        row.emplace_back((*entries)[size_t(r)][size_t(c)]);
                    for (int c = 0; c < n; ++c)
                        row.emplace_back(r == c ? 1 : 0);
                    m.push_back(row);
                }
                ASSERT_EQ(reduceRows(m, size_t(n)), n);
                const MMatrix* inverse = matrixOf(answer);
                ASSERT_NE(inverse, nullptr) << seed;
                for (int r = 0; r < n; ++r) {
                    for (int c = 0; c < n; ++c) {
                        double v = 0;
                        // Matrix positions are 1-based while the reference is 0-based.
                        ASSERT_TRUE(inverse->at(r + 1, c + 1)->evaluate(v));
                        // The shown entries are evaluated as doubles while the reference is exact,
                        // hence the tolerance.
                        EXPECT_NEAR(v, m[size_t(r)][size_t(n + c)].value(), 1e-9) << seed;
                    }
                }
            }
            // Singular matrices must appear but stay uncommon: fewer than a third of the seeds
            // when asking for the inverse, fewer than two thirds for the yes/no question; with 300
            // seeds that would be under 100 and 200.
            EXPECT_GT(singular, 0);
            EXPECT_LT(singular, options.findInverse ? seeds / 3 : seeds * 2 / 3);
        }
    }
}

} // namespace inverse_test
