// "Limits at kinks and jumps": the stored options byte for byte (the first
// version's single graph flag, a newer version refused), hostile option
// values, and the questions over many seeds, each limit worked out again
// from the one-sided values near the point: "Does not exist." exactly when
// a two-sided limit's sides differ.

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "document/MExpQuestion.h"
#include "generators/common/functions/LimitValues.h"
#include "generators/limits/MLimitsAtKinksJumpsTRVGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace kinks_jumps_test {

namespace {

using Record = MLimitsAtKinksJumpsTRVOptionsRecord;
using Set = MLimitsAtKinksJumpsTRVGenerator;

// Writes one CString through a CArchive into a memory buffer, giving the exact bytes the options
// stream uses for the range text.
QByteArray stringBytes(const char* text)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    ar << CString(text);
    ar.Close();
    return buffer.data();
}

// Builds an expected options stream: three ints (version, type, spare), then the range string,
// then the flag ints, in that order.
QByteArray optionBytes(int version, int type, int spare, const char* range,
                       std::initializer_list<qint32> flags)
{
    return ints({version, type, spare}) + stringBytes(range) + ints(flags);
}

// The produced question is cast to MExpQuestion and owned by the unique_ptr. A result of any other
// type becomes nullptr, which the tests assert against.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

TEST(KinksJumpsOptions, StoredFormByteForByte)
{
    Set set;
    // Defaults: version 2, type 0, spare 0, range "5", and nine flags.
    EXPECT_EQ(set.optionBytes(), optionBytes(2, 0, 0, "5", {0, 0, 0, 0, 1, 1, 1, 0, 0}));
    set.multipleChoice = 1;
    set.record.m_nSpare = 8;
    set.record.m_bBlankGraph = 1;
    set.record.m_bFunctionGraph = 1;
    set.record.m_nLimitSides = 2;
    set.record.m_nJumpOrKink = 1;
    set.record.m_bGreatestInteger = 0;
    const QByteArray bytes = set.optionBytes();
    // multipleChoice turns the type int into 1 and the spare becomes the third int. Among the
    // flags, the third slot carries sides = 2 and the sixth carries greatest integer = 0. The
    // round trip below must reproduce these bytes exactly.
    EXPECT_EQ(bytes, optionBytes(2, 1, 8, "5", {0, 1, 2, 1, 1, 0, 1, 0, 1}));
    Set read;
    loadObject(storeObject(set), read);
    EXPECT_EQ(read.optionBytes(), bytes);

    // Version 1 has eight flags. Its second flag is a single graph flag, and the loaded function
    // graph copies it for both values 0 and 1.
    for (int blank : {0, 1}) {
        Set first;
        loadObject(withOptionBytes<Set>(optionBytes(1, 0, 0, "5", {0, blank, 1, 2, 1, 1, 1, 1})),
                   first);
        EXPECT_EQ(first.record.m_bFunctionGraph, blank);
        // The fourth version-1 flag, 2, arrives as the jump-or-kink mode.
        EXPECT_EQ(first.record.m_nJumpOrKink, 2);
    }
    // Version 3, one above the version written, must not load.
    Set refused;
    EXPECT_FALSE(tryLoadObject(
        withOptionBytes<Set>(optionBytes(3, 0, 0, "5", {0, 0, 0, 0, 1, 1, 1, 0, 0})), refused));
}

TEST(KinksJumpsOptions, HostileOptionsGenerateWithinTheBound)
{
    // Each row gives range text or flag values outside what the dialog can produce. All rows go
    // through the version-2 loader with type 1 and spare 4.
    const struct
    {
        const char* name;
        const char* range;
        std::initializer_list<qint32> flags;
    } rows[] = {
        {"empty range", "", {1, 1, 2, 2, 1, 1, 1, 1, 1}},
        {"zero range", "0", {0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"negative range", "-4", {1, 0, 1, 0, 0, 0, 1, 0, 0}},
        {"two", "2", {1, 0, 2, 1, 1, 1, 1, 1, 0}},
        {"huge range", "99999999999", {0, 1, 0, 2, 1, 1, 1, 1, 1}},
        {"every function off", "5", {0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"indexes beyond the buttons", "5", {9, 9, 7, -5, 9, 9, 9, 9, 9}},
    };
    for (const auto& row : rows) {
        Set set;
        loadObject(withOptionBytes<Set>(optionBytes(2, 1, 4, row.range, row.flags)), set);
        // After loading, at least one function is on, even in the all-off row. The range text is
        // kept exactly as given, whether empty, negative or huge.
        EXPECT_TRUE(set.record.anyFunction()) << row.name;
        EXPECT_EQ(set.record.m_strRange, CString(row.range)) << row.name;
        // Each row uses the same seed so a failure repeats. All twenty questions must be produced.
        runtimeSrand(9);
        for (int i = 0; i < 20; ++i)
            ASSERT_NE(make(set), nullptr) << row.name;
    }
}

// The function's value at t: the formula, or the two pieces.
bool valueAt(const Set& set, double t, double& out)
{
    // For piecewise, the pieces pick the branch for t, and the result must reduce to a finite
    // constant. A false return means no value, and the caller asserts against that.
    if (set.kind() == Set::kPiecewise) {
        MExpression v;
        return set.pieces().valueAt(MExpression(t), MExpression("x"), v) &&
               constantValue(v, out) && std::isfinite(out);
    }
    return set.function().evaluateAt(t, out, 0) && std::isfinite(out);
}

TEST(KinksJumpsQuestions, LimitsAgreeWithTheOneSidedValuesOverManySeeds)
{
    struct Preset
    {
        const char* name;
        int sides;
        int jumpOrKink;
        int exponential;
        int multipleChoice;
        int blankGraph;
    };
    const Preset presets[] = {
        {"easy free", 0, 0, 0, 0, 1},     {"easy choice", 0, 0, 1, 1, 0},
        {"medium free", 1, 2, 1, 0, 1},   {"medium choice", 1, 2, 0, 1, 0},
        {"hard free", 2, 2, 1, 0, 0},     {"hard choice", 2, 2, 0, 1, 1},
        {"kinks two-sided", 1, 1, 0, 1, 0},
    };
    const int seeds = propertySeeds(150);
    for (const Preset& p : presets) {
        Set set;
        set.record.m_nLimitSides = p.sides;
        set.record.m_nJumpOrKink = p.jumpOrKink;
        set.record.m_bExponential = p.exponential;
        set.record.m_bBlankGraph = p.blankGraph;
        set.multipleChoice = p.multipleChoice;
        // The preset fields are set directly, not through the dialog, so normalise runs before
        // generating.
        set.record.normalise();
        std::set<int> kinds;
        for (int seed = 1; seed <= seeds; ++seed) {
            runtimeSrand(unsigned(seed));
            auto q = make(set);
            ASSERT_NE(q, nullptr) << p.name << " seed " << seed;
            kinds.insert(set.kind());
            double a = 0;
            ASSERT_TRUE(constantValue(set.point(), a));
            // e^(1/(x - a)) overflows within 1e-3 of a.
            const double h = set.kind() == Set::kExponential ? 1e-2 : 1e-9;
            double left = 0;
            double right = 0;
            ASSERT_TRUE(valueAt(set, a - h, left)) << p.name << set.function().plainText();
            ASSERT_TRUE(valueAt(set, a + h, right)) << p.name << set.function().plainText();
            // Sides farther apart than this count as a jump. For example, left 3 and right 5
            // differ by 2 and count as different.
            const double tolerance = set.kind() == Set::kExponential ? 1e-6 : 1e-5;
            const CString answer = q->choice(q->answerIndex()).plainText();
            const bool differ = std::fabs(left - right) > tolerance;
            // side() 0 is a two-sided question, whose answer must be "Does not exist." when the
            // sides differ. Otherwise the stated limit must match the left value for side -1 and
            // the right value for every other side, including a two-sided limit whose sides agree.
            if (set.side() == 0 && differ) {
                EXPECT_EQ(answer, CString("Does not exist.")) << p.name;
            } else {
                double limit = 0;
                ASSERT_TRUE(constantValue(set.limitValue(), limit)) << p.name << " " << answer;
                const double expected = set.side() == -1 ? left : right;
                EXPECT_NEAR(limit, expected, 1e-4) << p.name << " kind " << set.kind() << " "
                                                   << set.function().plainText();
            }
            // With kinks only, no seed may give sides that differ.
            if (p.jumpOrKink == 1)
                EXPECT_FALSE(differ) << p.name;
            EXPECT_EQ(q->spaceTrailing(), p.multipleChoice ? Set::kMultipleChoiceSpace
                                                           : Set::kFreeResponseSpace);
            // Each non-empty wrong choice among the five must differ in value from the answer.
            if (p.multipleChoice) {
                const MMathList& right = q->choice(q->answerIndex());
                for (int i = 0; i < 5; ++i)
                    if (i != q->answerIndex() && q->choice(i).getCount() > 0)
                        EXPECT_FALSE(equalInValue(q->choice(i), right)) << p.name;
            }
        }
        // Every preset must produce at least two function kinds over its seeds. Kinks alone never
        // produce greatest integer or exponential.
        EXPECT_GE(kinds.size(), 2u) << p.name;
        if (p.jumpOrKink == 1) {
            EXPECT_EQ(kinds.count(Set::kGreatestInteger), 0u);
            EXPECT_EQ(kinds.count(Set::kExponential), 0u);
        }
    }
}

// A two-sided limit that exists offers "Does not exist." among its wrong
// choices.
TEST(KinksJumpsQuestions, AnExistingTwoSidedLimitOffersDoesNotExist)
{
    Set set;
    set.record.m_nLimitSides = 1;
    set.record.m_nJumpOrKink = 1;
    set.multipleChoice = 1;
    runtimeSrand(17);
    auto q = make(set);
    ASSERT_NE(q, nullptr);
    bool offered = false;
    // Scans all five choices; the failure message prints them all.
    for (int i = 0; i < 5; ++i)
        offered = offered || q->choice(i).plainText() == CString("Does not exist.");
    EXPECT_TRUE(offered) << q->choice(0).plainText() << " | " << q->choice(1).plainText() << " | "
                         << q->choice(2).plainText() << " | " << q->choice(3).plainText()
                         << " | " << q->choice(4).plainText();
}

} // namespace

} // namespace kinks_jumps_test
