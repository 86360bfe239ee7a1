// Every exponential and logarithm topic against stored options no dialog can
// make: each int of the record (the multiple-choice flag too) set to a huge,
// a negative or a large value loads, normalises to values the dialog shows and gives
// back unchanged, and makes a question within a bounded time. And the copies
// that generation workers get, which read the options without a dialog,
// make the questions a copy with its dialog makes.

#include "explog_support.h"

#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "document/widgets/MQueryOptions.h"
#include "object/CPtrList.h"
#include "support/cpu_time.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace stored_options_test {

namespace {

const char* const kTopics[] = {
    "MGraphExponentialTRVGenerator", "MEvaluateLogsTRVGenerator", "MGraphLogsTRVGenerator",
    "MLogInversesTRVGenerator",      "MLogPropertiesTRVGenerator", "MCondenseLogsTRVGenerator",
    // The equations and compound interest.
    "MLogGameTRVGenerator", "MExponentialEquationsNoLogsTRVGenerator",
    "MRewritingLogsTRVGenerator", "MExponentialEquationsTRVGenerator",
    "MLogEquationsHardTRVGenerator", "MLogEquationsSimpleTRVGenerator",
    "MCompoundInterestGenerator",
};

const qint32 kHostile[] = {INT_MAX, INT_MIN, -1, 1000};

std::unique_ptr<MGenerator> create(const char* name)
{
    const CRuntimeClass* record = CRuntimeClass::FromName(name);
    return std::unique_ptr<MGenerator>(record ? dynamic_cast<MGenerator*>(record->CreateObject())
                                              : nullptr);
}

void putInt(QByteArray& bytes, int offset, qint32 value)
{
    bytes.replace(offset, 4, ints({value}));
}

} // namespace

TEST(ExpLogStoredOptions, ValuesOutOfRangeLoadAsTheDialogsAndGenerate)
{
    for (const char* name : kTopics) {
        SCOPED_TRACE(name);
        const std::unique_ptr<MGenerator> fresh = create(name);
        ASSERT_NE(fresh, nullptr);
        const QByteArray defaults = fresh->optionBytes();
        const QByteArray whole = storeObject(*fresh);
        const QByteArray base = whole.left(whole.size() - defaults.size());

        // The ints after the version: one field at a time, then all at once.
        std::vector<std::pair<std::string, QByteArray>> cases;
        int field = 0;
        for (int offset = 4; offset + 4 <= defaults.size(); offset += 4, ++field) {
            QByteArray options = defaults;
            const qint32 value = kHostile[field % 4];
            putInt(options, offset, value);
            cases.emplace_back("int " + std::to_string(field) + " = " + std::to_string(value),
                               options);
        }
        for (qint32 value : kHostile) {
            QByteArray options = defaults;
            for (int offset = 4; offset + 4 <= defaults.size(); offset += 4)
                putInt(options, offset, value);
            cases.emplace_back("every int = " + std::to_string(value), options);
        }

        // One set with its dialog, loaded again for every case: loading
        // fills the dialog, and the questions are made from it.
        const std::unique_ptr<MGenerator> set = create(name);
        MQueryOptions* dialog = set->ensureOptions();
        ASSERT_NE(dialog, nullptr);
        for (const auto& [why, options] : cases) {
            SCOPED_TRACE(why);
            ASSERT_TRUE(tryLoadObject(base + options, *set));
            const QByteArray normalised = set->optionBytes();
            EXPECT_EQ(normalised.size(), defaults.size());
            EXPECT_EQ(normalised.left(4), defaults.left(4));
            // The dialog shows these values and gives them back unchanged.
            dialog->UpdateData(false);
            dialog->UpdateData(true);
            set->dialogToOptions();
            EXPECT_EQ(set->optionBytes().toHex(), normalised.toHex());
            // Normalising twice changes nothing.
            const std::unique_ptr<MGenerator> again = create(name);
            ASSERT_TRUE(tryLoadObject(base + normalised, *again));
            EXPECT_EQ(again->optionBytes().toHex(), normalised.toHex());

            // Made on this thread: its processor time is the topic's work,
            // however busy the machine.
            runtimeSrand(11);
            std::unique_ptr<MQuestion> q;
            const double ms = cpuTime::threadMsOf([&] { q.reset(set->produceQuestion()); });
            EXPECT_NE(q, nullptr);
            EXPECT_LT(ms, 10000);
        }
    }
}

// A worker's copy is read through the archive and never gets a dialog: from
// the same seed it makes, byte for byte, the questions of a copy whose
// dialog holds the same options, for each topic at its easy and its hard
// preset, free response and multiple choice.
TEST(ExpLogStoredOptions, CopiesWithoutADialogMakeTheSameQuestions)
{
    const int seeds = std::max(2, propertySeeds() / 100);
    for (const char* name : kTopics) {
        for (int preset = 0; preset < 2; ++preset) {
            SCOPED_TRACE(std::string(name) + (preset ? " hard" : " easy"));
            const std::unique_ptr<MGenerator> set = create(name);
            ASSERT_NE(set, nullptr);
            auto* dialog = dynamic_cast<MStandardQueryOptions*>(set->ensureOptions());
            ASSERT_NE(dialog, nullptr);
            if (preset)
                dialog->setHardOptions();
            else
                dialog->setEasyOptions();
            dialog->answerFormatIndex = preset;
            set->dialogToOptions();

            const std::unique_ptr<CObList> copies(set->cloneWithoutQuestions(2));
            ASSERT_EQ(copies->GetCount(), 2);
            auto* bare = dynamic_cast<MGenerator*>(static_cast<CObject*>(copies->GetHead()));
            auto* shown = dynamic_cast<MGenerator*>(static_cast<CObject*>(copies->GetTail()));
            ASSERT_TRUE(bare && shown);
            EXPECT_EQ(bare->options(), nullptr);
            EXPECT_EQ(bare->optionBytes().toHex(), set->optionBytes().toHex());
            ASSERT_NE(shown->ensureOptions(), nullptr);
            shown->optionsToDialog();
            for (int seed = 1; seed <= seeds; ++seed) {
                SCOPED_TRACE(seed);
                // Shuffles draw from engines of their own: seeded too.
                runtimeSrand(unsigned(seed));
                randomtesting::seedEngines(quint32(seed), quint32(seed) + 1);
                const std::unique_ptr<MQuestion> a(bare->produceQuestion());
                runtimeSrand(unsigned(seed));
                randomtesting::seedEngines(quint32(seed), quint32(seed) + 1);
                const std::unique_ptr<MQuestion> b(shown->produceQuestion());
                ASSERT_TRUE(a && b);
                EXPECT_EQ(a->answerFormat(), preset ? MQuestion::kMultipleChoice
                                                    : MQuestion::kFreeResponse);
                EXPECT_EQ(storeObject(*a).toHex(), storeObject(*b).toHex());
            }
            copies->deleteAll();
        }
    }
}

} // namespace stored_options_test
