// Every polynomial topic against stored options no dialog can make: each
// field of the record set to a huge, a negative or a large value (a bool
// byte to a value other than 0 or 1) loads, normalises to values the dialog
// shows and gives back unchanged, and makes a question. And the copies that
// generation workers get, which read the options without a dialog, make the
// questions a copy with its dialog makes.

#include "poly_support.h"

#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "document/widgets/MQueryOptions.h"
#include "object/CPtrList.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace stored_options_test {

namespace {

// A topic's record after the version and the multiple-choice flag: so many
// bool bytes, then so many ints (or only ints).
struct Topic
{
    const char* name;
    int boolBytes;
    int intCount;
};

const Topic kTopics[] = {
    {"MDividePolyTRVGenerator", 14, 3},
    {"MRemainderTheoremTRVGenerator", 9, 2},
    {"MWritingPolyFunctionsTRVGenerator", 0, 9},
};

const qint32 kHostile[] = {INT_MAX, INT_MIN, -1, 1000};

std::unique_ptr<MGenerator> create(const char* name)
{
    const CRuntimeClass* record = CRuntimeClass::FromName(name);
    return std::unique_ptr<MGenerator>(record ? dynamic_cast<MGenerator*>(record->CreateObject())
                                              : nullptr);
}

} // namespace

TEST(PolynomialStoredOptions, ValuesOutOfRangeLoadAsTheDialogsAndGenerate)
{
    for (const Topic& topic : kTopics) {
        SCOPED_TRACE(topic.name);
        const std::unique_ptr<MGenerator> fresh = create(topic.name);
        ASSERT_NE(fresh, nullptr);
        const QByteArray defaults = fresh->optionBytes();
        ASSERT_EQ(defaults.size(), 8 + topic.boolBytes + 4 * topic.intCount);
        const QByteArray whole = storeObject(*fresh);
        const QByteArray base = whole.left(whole.size() - defaults.size());

        std::vector<std::pair<std::string, QByteArray>> cases;
        for (int b = 0; b < topic.boolBytes; ++b) {
            QByteArray options = defaults;
            options[8 + b] = char(b % 2 ? 0xFF : 0x02);
            cases.emplace_back("byte " + std::to_string(b), options);
        }
        QByteArray allBytesOff = defaults;
        for (int b = 0; b < topic.boolBytes; ++b)
            allBytesOff[8 + b] = 0;
        cases.emplace_back("every byte 0", allBytesOff);
        const int firstInt = 8 + topic.boolBytes;
        for (int k = 0; k < topic.intCount; ++k) {
            QByteArray options = defaults;
            options.replace(firstInt + 4 * k, 4, ints({kHostile[k % 4]}));
            cases.emplace_back("int " + std::to_string(k), options);
        }
        for (qint32 value : kHostile) {
            QByteArray options = defaults;
            options.replace(4, 4, ints({value}));
            for (int k = 0; k < topic.intCount; ++k)
                options.replace(firstInt + 4 * k, 4, ints({value}));
            cases.emplace_back("every int " + std::to_string(value), options);
        }

        const std::unique_ptr<MGenerator> set = create(topic.name);
        MQueryOptions* dialog = set->ensureOptions();
        ASSERT_NE(dialog, nullptr);
        for (const auto& [why, options] : cases) {
            SCOPED_TRACE(why);
            ASSERT_TRUE(tryLoadObject(base + options, *set));
            const QByteArray normalised = set->optionBytes();
            EXPECT_EQ(normalised.size(), defaults.size());
            for (int b = 0; b < topic.boolBytes; ++b)
                EXPECT_LE(quint8(normalised[8 + b]), 1);
            // The dialog shows these values and gives them back unchanged.
            dialog->UpdateData(false);
            dialog->UpdateData(true);
            set->dialogToOptions();
            EXPECT_EQ(set->optionBytes().toHex(), normalised.toHex());
            runtimeSrand(11);
            EXPECT_NE(std::unique_ptr<MQuestion>(set->produceQuestion()), nullptr);
        }
    }
}

// A worker's copy is read through the archive and never gets a dialog: from
// the same seed it makes, byte for byte, the questions of a copy whose
// dialog holds the same options, at the easy and the hard preset.
TEST(PolynomialStoredOptions, CopiesWithoutADialogMakeTheSameQuestions)
{
    const int seeds = std::max(2, propertySeeds() / 50);
    // The zeros topic stores texts between its ints: its damaged records
    // are in its own test.
    std::vector<const char*> names = {"MPolynomialFunctionsTRVGenerator"};
    for (const Topic& topic : kTopics)
        names.push_back(topic.name);
    for (const char* name : names) {
        for (int preset = 0; preset < 2; ++preset) {
            SCOPED_TRACE(std::string(name) + (preset ? " hard" : " easy"));
            const std::unique_ptr<MGenerator> set = create(name);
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
            ASSERT_NE(shown->ensureOptions(), nullptr);
            shown->optionsToDialog();
            for (int seed = 1; seed <= seeds; ++seed) {
                SCOPED_TRACE(seed);
                runtimeSrand(unsigned(seed));
                randomtesting::seedEngines(quint32(seed), quint32(seed) + 1);
                const std::unique_ptr<MQuestion> a(bare->produceQuestion());
                runtimeSrand(unsigned(seed));
                randomtesting::seedEngines(quint32(seed), quint32(seed) + 1);
                const std::unique_ptr<MQuestion> b(shown->produceQuestion());
                ASSERT_TRUE(a && b);
                EXPECT_EQ(a->answerFormat(),
                          preset ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
                EXPECT_EQ(storeObject(*a).toHex(), storeObject(*b).toHex());
            }
            copies->deleteAll();
        }
    }
}

} // namespace stored_options_test
