// "Determinants": the stored options byte for byte (version 2, and a
// version-1 file read and written back as 2), the entry bounds, and the
// questions of every preset over many seeds checked against an independent
// cofactor expansion.

#include "matrices_support.h"

#include "document/MExpQuestion.h"
#include "generators/matrices/MDeterminantsTRVGenerator.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace determinants_test {

namespace {

using Record = MDeterminantsOptionsRecord;
using Set = MDeterminantsTRVGenerator;

} // namespace

TEST(Determinants, OptionBytesAfterTheBaseRecord)
{
    Set set;
    // Defaults, in order after the base record: version 2, free response, slider position 2, two
    // by two and bars.
    EXPECT_EQ(set.optionBytes().toHex(), ints({2, 0, 2, 0, 0}).toHex());
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    set.record.numberSize = 9;
    set.record.threeByThree = 1;
    set.record.indicateInDirections = 1;
    EXPECT_EQ(set.optionBytes().toHex(), ints({2, 1, 9, 1, 1}).toHex());
    // Other format codes leave the flag alone.
    set.setAnswerFormat(11);
    // The unknown code 11 leaves multipleChoice at the 1 the multiple-choice format set above.
    EXPECT_EQ(set.multipleChoice, 1);
    set.setAnswerFormat(MQuestion::kFreeResponse);
    // Free response clears it again.
    EXPECT_EQ(set.multipleChoice, 0);
}

TEST(Determinants, StoredOptionsAreReadAndWrittenBackAsVersionTwo)
{
    struct Case
    {
        const char* name;
        QByteArray stored;
        QByteArray written;
    };
    const Case cases[] = {
        {"version 2 as stored", ints({2, 1, 7, 1, 1}), ints({2, 1, 7, 1, 1})},
        // A version-1 record has no fourth value: the bars.
        {"version 1", ints({1, 1, 4, 1}), ints({2, 1, 4, 1, 0})},
        // Radio indexes past their groups take the defaults; any slider
        // value is kept (it stands for 13).
        {"out of range", ints({2, 0, 40, 5, -2}), ints({2, 0, 40, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set set;
        // Each stored record is read, written back in version-2 form, and must still yield a
        // question, even with the slider value 40.
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.optionBytes().toHex(), c.written.toHex());
        std::unique_ptr<MQuestion> q(set.produceQuestion());
        EXPECT_NE(q, nullptr);
    }
    // A newer version changes nothing.
    Set set;
    set.record.numberSize = 6;
    // A version-3 record is refused and the set keeps its earlier values: numberSize stays 6 and
    // multipleChoice 0.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({3, 1, 1, 1, 1})), set));
    EXPECT_EQ(set.record.numberSize, 6);
    EXPECT_EQ(set.multipleChoice, 0);
}

TEST(Determinants, EntryBoundsOfTheSlider)
{
    // The bound for each slider position 0 to 9; the steps widen toward the top, from 1 at the low
    // end to 30 between the last two.
    const int bounds[] = {3, 4, 5, 6, 7, 8, 10, 12, 20, 50};
    for (int size = 0; size < 10; ++size)
        EXPECT_EQ(determinantEntryBound(size), bounds[size]) << size;
    // Positions outside 0 to 9, on either side, give 13.
    EXPECT_EQ(determinantEntryBound(-1), 13);
    EXPECT_EQ(determinantEntryBound(10), 13);

    // The entries of the drawn matrices reach the bound and never pass it.
    for (int size : {0, 9}) {
        SCOPED_TRACE(size);
        Set set;
        set.record.numberSize = size;
        set.record.threeByThree = 1;
        // Largest absolute entry over all 200 seeds; its equality with the bound at the end shows
        // the bound is reached and never passed.
        long long largest = 0;
        for (unsigned seed = 1; seed <= 200; ++seed) {
            runtimeSrand(seed);
            std::unique_ptr<MQuestion> made(set.produceQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr);
            // matrixOf is null unless the question holds exactly one matrix expression, and
            // wholeEntries fails on any entry that is not a whole number.
            const MMatrix* m = matrixOf(q->question());
            ASSERT_NE(m, nullptr);
            const auto entries = wholeEntries(*m);
            ASSERT_TRUE(entries);
            for (const auto& row : *entries)
                for (long long v : row)
                    largest = std::max(largest, std::llabs(v));
        }
        EXPECT_EQ(largest, determinantEntryBound(size));
    }
}

// Every preset, bars or words, free response and multiple choice: the
// answer is the cofactor expansion of the shown matrix, the five choices are
// five different numbers, and the texts follow the options.
TEST(Determinants, EveryAnswerIsTheDeterminantOfTheShownMatrix)
{
    using Preset = void (MDeterminantsTRVOptions::*)();
    struct Case
    {
        const char* name;
        Preset preset;
        int order;
        int bound;
    };
    // Order and entry bound per preset; the bounds 4, 8 and 7 belong to the slider positions 1, 5
    // and 4 that the presets set.
    const Case presets[] = {{"Easy", &MDeterminantsTRVOptions::setEasyOptions, 2, 4},
                            {"Medium", &MDeterminantsTRVOptions::setMediumOptions, 2, 8},
                            {"Hard", &MDeterminantsTRVOptions::setHardOptions, 3, 7}};
    for (const Case& preset : presets) {
        for (int words : {0, 1}) {
            for (int multipleChoice : {0, 1}) {
                SCOPED_TRACE(testing::Message() << preset.name << " words " << words
                                                << " multiple choice " << multipleChoice);
                Set set;
                // Options are changed through the set's dialog object, after the preset, and
                // produceQuestion is then expected to use them.
                MDeterminantsTRVOptions* dialog = set.dialog();
                ASSERT_NE(dialog, nullptr);
                (dialog->*preset.preset)();
                dialog->record.indicateInDirections = words;
                dialog->answerFormatIndex = multipleChoice;
                // Seeds run from 1 up to scaledSeeds(300), each reseeding the random source before
                // one question.
                for (unsigned seed = 1; seed <= unsigned(scaledSeeds(300)); ++seed) {
                    runtimeSrand(seed);
                    std::unique_ptr<MQuestion> made(set.produceQuestion());
                    auto* q = dynamic_cast<MExpQuestion*>(made.get());
                    ASSERT_NE(q, nullptr) << seed;
                    ASSERT_FALSE(q->isIllegal()) << seed;
                    // The first signature value is 578 for every preset here, against 579 in the
                    // inverse tests; the second is the matrix order.
                    EXPECT_EQ(q->signature()[0], 578);
                    EXPECT_EQ(q->signature()[1], preset.order);
                    EXPECT_EQ(q->answerFormat(), multipleChoice ? MQuestion::kMultipleChoice
                                                                : MQuestion::kFreeResponse);
                    const MMatrix* m = matrixOf(q->question());
                    ASSERT_NE(m, nullptr) << seed;
                    // Bars are shown only in the bars mode; with words the matrix is plain and the
                    // prompt carries the instruction.
                    EXPECT_EQ(m->isDeterminant != 0, words == 0);
                    ASSERT_EQ(m->rows(), preset.order);
                    ASSERT_EQ(m->columns(), preset.order);
                    const auto entries = wholeEntries(*m);
                    ASSERT_TRUE(entries) << seed;
                    for (const auto& row : *entries)
                        for (long long v : row)
                            ASSERT_LE(std::llabs(v), preset.bound);
                    // The correct choice is evaluated and compared exactly with the cofactor
                    // expansion, e.g. [[1, 2], [3, 4]] gives 1·4 − 2·3 = −2; with entries at most
                    // 7 a 3×3 determinant stays under 2100 in size, well inside what a double
                    // holds exactly.
                    const auto answer = expressionValue(q->choice(q->answerIndex()));
                    ASSERT_TRUE(answer) << seed;
                    EXPECT_EQ(*answer, double(cofactorDeterminant(*entries))) << seed;
                    // Each choice must be a whole number, and the set holds as many values as
                    // there are choices only if no two choices are equal.
                    std::set<double> values;
                    for (int i = 0; i < q->numChoices(); ++i) {
                        const auto v = expressionValue(q->choice(i));
                        ASSERT_TRUE(v) << seed << " choice " << i;
                        EXPECT_EQ(*v, std::trunc(*v));
                        values.insert(*v);
                    }
                    EXPECT_EQ(int(values.size()), q->numChoices()) << seed;
                    EXPECT_EQ(CString(q->prompt()), CString(words ? "Find the determinant of: "
                                                                  : "Evaluate: "));
                }
                // The description depends only on the order, not on words or answer format.
                EXPECT_EQ(set.description(),
                          CString(preset.order == 3 ? "Determinants of 3\u00D73 Matrices"
                                                    : "Determinants of 2\u00D72 Matrices"));
            }
        }
    }
}

} // namespace determinants_test
