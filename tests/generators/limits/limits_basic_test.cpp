// "Limits by direct evaluation": the stored options byte for byte (a newer
// version refused), hostile option values, and the questions over many
// seeds: each limit worked out again as f(a) by numbers (in radians for the
// trigonometric kind), never above 7 in size, and no wrong choice equal to
// it in value.

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "document/MExpQuestion.h"
#include "generators/common/functions/LimitValues.h"
#include "generators/limits/MLimitsBasicTRVGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace limits_basic_test {

namespace {

using Record = MLimitsBasicTRVOptionsRecord;
using Set = MLimitsBasicTRVGenerator;

// Checks MLimitsBasicTRVGenerator in three ways: its option bytes are compared with a layout built
// here, hostile option bytes are loaded and then used for generation, and many seeded questions
// have their approach point, function and limit evaluated again numerically. stringBytes writes a
// CString through CArchive, so the range field is encoded exactly as the archive encodes it.
// optionBytes places that string between three leading ints and the flag list, and make takes
// ownership of each produced question, returning null when the output is not an MExpQuestion.
QByteArray stringBytes(const char* text)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    ar << CString(text);
    ar.Close();
    return buffer.data();
}

// The layout is version, question type, spare, range string, then nine flags. The type int is 0
// for a free-response set and 1 once multipleChoice is set, as the two expectations below show.
QByteArray optionBytes(int version, int type, int spare, const char* range,
                       std::initializer_list<qint32> flags)
{
    return ints({version, type, spare}) + stringBytes(range) + ints(flags);
}

// The dynamic_cast yields null for any other object type, which the callers assert against; the
// unique_ptr frees each question at the end of its loop iteration.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

TEST(LimitsBasicOptions, StoredFormByteForByte)
{
    Set set;
    // A fresh set stores version 1, type 0, spare 0 and range "5", with two flags set.
    EXPECT_EQ(set.optionBytes(), optionBytes(1, 0, 0, "5", {0, 0, 1, 1, 0, 0, 0, 0, 0}));
    set.multipleChoice = 1;
    set.record.m_nSpare = -3;
    set.record.m_strRange = CString("4");
    set.record.m_bBlankGraph = 1;
    set.record.m_bFunctionGraph = 1;
    set.record.m_bTrig = 1;
    // A round trip through storeObject and loadObject must reproduce the same bytes, including a
    // spare of -3 that no control shows.
    const QByteArray bytes = set.optionBytes();
    EXPECT_EQ(bytes, optionBytes(1, 1, -3, "4", {0, 1, 1, 1, 0, 0, 0, 1, 1}));
    Set read;
    loadObject(storeObject(set), read);
    EXPECT_EQ(read.optionBytes(), bytes);

    // Version 2 is newer than the one this set writes, so the load must report failure.
    Set refused;
    EXPECT_FALSE(tryLoadObject(
        withOptionBytes<Set>(optionBytes(2, 0, 0, "5", {0, 0, 1, 1, 0, 0, 0, 0, 0})), refused));
}

TEST(LimitsBasicOptions, HostileOptionsGenerateWithinTheBound)
{
    // Every row is loaded as version 1 with type 1 and spare 12. The rows cover empty, zero,
    // negative and oversized ranges, every kind off, and flag values outside 0 and 1.
    const struct
    {
        const char* name;
        const char* range;
        std::initializer_list<qint32> flags;
    } rows[] = {
        {"empty range", "", {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"zero range", "0", {0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"negative range", "-4", {1, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"two", "2", {0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"huge range", "99999999999", {0, 1, 0, 0, 1, 1, 1, 1, 0}},
        {"every kind off", "5", {0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"values beyond the boxes", "5", {7, -2, 9, 9, 9, 9, 9, 9, 9}},
    };
    for (const auto& row : rows) {
        Set set;
        loadObject(withOptionBytes<Set>(optionBytes(1, 1, 12, row.range, row.flags)), set);
        // After loading, at least one kind must be enabled even when every flag is 0, while the
        // spare and the raw range text stay exactly as stored.
        EXPECT_TRUE(set.record.anyKind()) << row.name;
        EXPECT_EQ(set.record.m_nSpare, 12) << row.name;
        EXPECT_EQ(set.record.m_strRange, CString(row.range)) << row.name;
        runtimeSrand(7);
        for (int i = 0; i < 20; ++i) {
            auto q = make(set);
            ASSERT_NE(q, nullptr) << row.name;
            double a = 0;
            // Even the range "99999999999" must give approach points no larger than 7 in size;
            // only the trigonometric kind is exempt from this bound.
            ASSERT_TRUE(constantValue(set.approach(), a));
            if (set.kind() != Set::kTrig)
                EXPECT_LE(std::fabs(a), 7) << row.name;
        }
    }
}

TEST(LimitsBasicQuestions, LimitIsTheValueAtThePointOverManySeeds)
{
    struct Preset
    {
        const char* name;
        // The order of kinds here matches the pointer list built from the record below.
        int kinds[6];
        int multipleChoice;
        int blankGraph;
        int functionGraph;
    };
    const Preset presets[] = {
        {"easy free", {1, 1, 0, 0, 0, 0}, 0, 1, 0},
        {"easy choice", {1, 1, 0, 0, 0, 0}, 1, 0, 0},
        {"medium free", {0, 0, 1, 1, 0, 0}, 0, 1, 1},
        {"medium choice", {0, 0, 1, 1, 0, 0}, 1, 0, 0},
        {"hard free", {0, 0, 0, 0, 1, 1}, 0, 1, 0},
        {"hard choice", {0, 0, 0, 0, 1, 1}, 1, 0, 0},
    };
    const int seeds = propertySeeds(150);
    for (const Preset& p : presets) {
        Set set;
        Record& r = set.record;
        int* kinds[6] = {&r.m_bConstant, &r.m_bLinear,   &r.m_bPolynomial,
                         &r.m_bRadical,  &r.m_bRational, &r.m_bTrig};
        for (int i = 0; i < 6; ++i)
            *kinds[i] = p.kinds[i];
        r.m_bBlankGraph = p.blankGraph;
        r.m_bFunctionGraph = p.functionGraph;
        set.multipleChoice = p.multipleChoice;
        std::set<int> seen;
        for (int seed = 1; seed <= seeds; ++seed) {
            runtimeSrand(unsigned(seed));
            auto q = make(set);
            ASSERT_NE(q, nullptr) << p.name << " seed " << seed;
            seen.insert(set.kind());
            double a = 0;
            double fa = 0;
            double limit = 0;
            // Direct substitution: f is evaluated at the approach point and must agree with the
            // stated limit within 1e-6 times max(1, |limit|), so a limit of 5 allows an error of
            // 5e-6.
            ASSERT_TRUE(constantValue(set.approach(), a));
            ASSERT_TRUE(set.function().evaluateAt(a, fa, 0))
                << p.name << " " << set.function().plainText();
            ASSERT_TRUE(constantValue(set.limitValue(), limit));
            EXPECT_NEAR(fa, limit, 1e-6 * std::max(1.0, std::fabs(limit)))
                << p.name << " kind " << set.kind() << " " << set.function().plainText();
            EXPECT_LE(std::fabs(limit), 7);
            const MMathList& answer = q->choice(q->answerIndex());
            EXPECT_EQ(q->spaceTrailing(), p.multipleChoice ? Set::kMultipleChoiceSpace
                                                           : Set::kFreeResponseSpace);
            // With multiple choice, any non-empty choice among the five slots, other than the
            // answer, must differ from the answer in value.
            if (p.multipleChoice)
                for (int i = 0; i < 5; ++i)
                    if (i != q->answerIndex() && q->choice(i).getCount() > 0)
                        EXPECT_FALSE(equalInValue(q->choice(i), answer)) << p.name;
            // A blank graph always gives a work shape, and the answer shape appears only when the
            // function graph option is off.
            if (p.blankGraph) {
                ASSERT_NE(q->workShape(), nullptr);
                EXPECT_EQ(q->answerShape() != nullptr, !p.functionGraph);
            } else {
                EXPECT_EQ(q->workShape(), nullptr);
            }
        }
        // Each preset enables two kinds, so over all seeds both must turn up.
        EXPECT_GE(seen.size(), 2u) << p.name;
    }
}

TEST(LimitsBasicQuestions, DirectionsAndPrompt)
{
    Set set;
    runtimeSrand(3);
    auto q = make(set);
    ASSERT_NE(q, nullptr);
    // The prompt of a default set carries no graph sentence; directionsFor builds the directions
    // from a record alone, and a blank graph adds the sketching sentence.
    EXPECT_EQ(q->prompt(), CString("Evaluate each limit: "));
    Record o;
    o.m_bBlankGraph = 1;
    EXPECT_EQ(Set::directionsFor(o),
              CString("Evaluate each limit.  You may use the provided graph to sketch the "
                      "function."));
}

} // namespace

} // namespace limits_basic_test
