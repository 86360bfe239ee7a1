// "Simple trig equations": the stored options and their rules, the draw's
// worked examples, and the questions of every preset over many seeds, each
// answer found again by a numeric scan of the shown equation; with all
// solutions, no wrong choice names the answer's angles.

#include "topic_support.h"

#include "generators/trigequations/MMoreTrigEquationsGenerator.h"
#include "generators/trigequations/MSimpleTrigEquationsGeneratorTRV.h"
#include "generators/trigequations/MTrigEquationsGenerator.h"
#include "generators/trigequations/SolutionPeriods.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <string>

namespace simple_trig_equations_test {

namespace {

using Record = MSimpleTrigEquationsOptionsRecord;

// Renders a solution set as plain text, used only in failure messages and traces.
std::string text(const MSolutionSet& set)
{
    return set.plainText().toQString().toStdString();
}

// Packs each value as four little-endian bytes, the layout the stored options use, so an expected
// stored form can be written as a list of ints.
QByteArray le32(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    for (qint32 v : values) {
        char le[4];
        qToLittleEndian(v, le);
        bytes.append(le, 4);
    }
    return bytes;
}

TEST(SimpleTrigEquationsOptions, StoredFormIsVersionFlagAndThirteenInts)
{
    // Two fields differ from the defaults, so the round trip shows that changed values survive as
    // well as default ones.
    Record r;
    r.cotangent = 1;
    r.intervalIndex = 4;
    // The leading int is the flag passed here, and the whole stored form is compared byte for
    // byte.
    const QByteArray bytes = optionsRecordBytes(1, r);
    EXPECT_EQ(bytes, le32({1, 1, 1, 1, 1, 0, 0, 1, 0, 4, 0, 1, 0, 0, 1}));
    qint32 flag = 0;
    Record read;
    // Reading back yields an equal record and the flag value 1 that was written.
    ASSERT_TRUE(readOptionsRecordBytes(bytes, flag, read));
    EXPECT_TRUE(read == r);
    EXPECT_EQ(flag, 1);
    // Version 2 is refused, nothing changed.
    QByteArray newer = bytes;
    // Only the low byte of the leading int changes, which under little-endian order makes it 2.
    newer[0] = 2;
    Record untouched;
    EXPECT_FALSE(readOptionsRecordBytes(newer, flag, untouched));
    // A refused read leaves the record at its defaults rather than partly filled.
    EXPECT_TRUE(untouched == Record());
}

TEST(SimpleTrigEquationsOptions, NormaliseAppliesTheDialogRules)
{
    struct Row
    {
        const char* name;
        QByteArray stored;
        Record expected;
    };
    Record allOffSine;
    allOffSine.sine = 1;
    allOffSine.cosine = 0;
    allOffSine.tangent = 0;
    Record allSolutionsExact;
    allSolutionsExact.intervalIndex = 0;
    allSolutionsExact.accuracy = 0;
    Record outOfRange;
    // Each stored form holds something the reader must correct, and the expected record is what
    // normalising gives: sine comes on when no function is chosen, accuracy goes to 0 when
    // interval 0 is chosen, and out-of-range indexes give back the defaults.
    const Row rows[] = {
        {"no function turns sine on", le32({1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1}),
         allOffSine},
        {"all solutions force exact", le32({1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1}),
         allSolutionsExact},
        {"indexes out of range", le32({1, 0, 1, 1, 1, 0, 0, 0, 7, 99, -3, 5, 9, 0, 1}), outOfRange},
    };
    for (const Row& row : rows) {
        qint32 flag = 0;
        Record read;
        ASSERT_TRUE(readOptionsRecordBytes(row.stored, flag, read)) << row.name;
        EXPECT_TRUE(read == row.expected) << row.name;
    }
}

TEST(TrigEquationsOptions, StoredFormsAndRules)
{
    // A default record written with flag 0; its stored form mixes four-byte ints with single
    // bytes, so it is assembled piece by piece.
    MTrigEquationsOptionsRecord r;
    QByteArray expected = le32({1, 0});
    expected += QByteArray("\x01\x01\x00\x01\x01\x00\x00", 7);
    expected += le32({1});
    EXPECT_EQ(optionsRecordBytes(0, r), expected);
    MMoreTrigEquationsOptionsRecord m;
    QByteArray more = le32({1, 1});
    more += QByteArray("\x01\x01\x01\x00", 4);
    more += le32({1});
    // The second topic's default record, written with flag 1, which shows up as the second int.
    EXPECT_EQ(optionsRecordBytes(1, m), more);
    // No ratio, no kind, a wild unit: the dialog's rules.
    QByteArray bare = le32({1, 0});
    bare += QByteArray(7, '\0');
    // All seven single bytes are zero and the unit index is 5; the read must switch on basicRatios
    // and squareRoot and bring the unit index back to 1.
    bare += le32({5});
    qint32 flag = 0;
    ASSERT_TRUE(readOptionsRecordBytes(bare, flag, r));
    EXPECT_TRUE(r.basicRatios);
    EXPECT_TRUE(r.squareRoot);
    EXPECT_EQ(r.unitIndex, 1);
    QByteArray bareMore = le32({1, 0});
    bareMore += QByteArray(4, '\0');
    bareMore += le32({-1});
    // For the other record, a unit index of -1 likewise falls back to 1, and doubleAngle comes on
    // when none of the four kinds is set.
    ASSERT_TRUE(readOptionsRecordBytes(bareMore, flag, m));
    EXPECT_TRUE(m.doubleAngle);
    EXPECT_EQ(m.unitIndex, 1);
    QByteArray newer = expected;
    newer[0] = 2;
    // This record's reader refuses version 2 as well.
    EXPECT_FALSE(readOptionsRecordBytes(newer, flag, r));
}

TEST(SimpleTrigEquationsProperty, PresetsAgreeWithTheScan)
{
    struct Config
    {
        const char* name;
        Record options;
    };
    Record easy;
    // Easy: sine and cosine only, rounded answers (accuracy 1), no steps outside, and
    // includeNoSolution cleared.
    easy.cosecant = easy.secant = easy.cotangent = 0;
    easy.tangent = 0;
    easy.accuracy = 1;
    easy.stepsOutside = 0;
    easy.includeNoSolution = 0;
    Record medium;
    medium.stepsOutside = 2;
    Record hard;
    // Hard: reciprocal functions only, in radians, over interval 0 (all solutions), with steps on
    // both sides and like terms on both sides.
    hard.sine = hard.cosine = hard.tangent = 0;
    hard.cosecant = hard.secant = hard.cotangent = 1;
    hard.unitIndex = 1;
    hard.intervalIndex = 0;
    hard.stepsOutside = 2;
    hard.stepsInside = 2;
    hard.likeTermsBothSides = 1;
    // Hard again, but in degrees with all six functions, so general solutions in degrees are
    // checked for degree signs.
    Record allDegrees = hard;
    allDegrees.unitIndex = 0;
    allDegrees.sine = allDegrees.cosine = allDegrees.tangent = 1;
    // Medium over interval 4, the closed range from -180 to 180.
    Record closedInterval = medium;
    closedInterval.intervalIndex = 4;
    closedInterval.stepsInside = 1;
    for (const Config& c : {Config{"easy", easy}, Config{"medium", medium}, Config{"hard", hard},
                            Config{"all solutions in degrees", allDegrees},
                            Config{"-180 to 180", closedInterval}}) {
        const Record& o = c.options;
        const bool degrees = o.unitIndex == 0;
        // k converts the degree bounds and steps below into the question's unit: 1 in degrees,
        // pi/180 in radians, so the step is 0.02 degrees either way.
        const double k = degrees ? 1.0 : kScanPi / 180;
        const double step = 0.02 * k;
        for (int multipleChoice : {0, 1}) {
            auto set = setWith<MSimpleTrigEquationsGeneratorTRV>(o, multipleChoice);
            // With MT_PROPERTY_SEEDS at the usual 300 this runs 60 seeds; at 30 it would be 6,
            // raised to the floor of 10.
            for (int seed = 1; seed <= seedsOf(60, 10); ++seed) {
                SCOPED_TRACE(testing::Message() << c.name << " seed " << seed);
                // Seeding before each question ties each failure to the seed in the trace, so it
                // can be reproduced.
                runtimeSrand(unsigned(seed));
                std::unique_ptr<MQuestion> made(set->produceQuestion());
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr);
                const MEquation* e = shownEquation(*q);
                const MSolutionSet* answer = setOfChoice(*q, q->answerIndex());
                ASSERT_NE(e, nullptr);
                ASSERT_NE(answer, nullptr);
                SCOPED_TRACE(e->plainText().toQString().toStdString() + " -> " + text(*answer));
                for (int i = 0; i < q->numChoices(); ++i) {
                    if (const MSolutionSet* choice = setOfChoice(*q, i)) {
                        EXPECT_TRUE(valuesCarryDegreeSigns(*choice, degrees))
                            << "choice " << i << " " << text(*choice);
                    }
                }
                struct Bounds
                {
                    double lo;
                    bool loIn;
                    double hi;
                    bool hiIn;
                };
                // The interval of each index, in degrees: index 0, all solutions, is checked over
                // four turns each way, [-1440, 1440); the others match the prompts' intervals.
                static const Bounds kIntervals[6] = {{-1440, true, 1440, false},
                                                     {0, true, 360, false},
                                                     {0, true, 180, true},
                                                     {180, true, 360, true},
                                                     {-180, true, 180, true},
                                                     {-90, true, 90, true}};
                const Bounds& b = kIntervals[o.intervalIndex];
                const std::vector<double> scanned = scanInterval(
                    *e, b.lo * k, b.loIn, b.hi * k, b.hiIn, o.intervalIndex == 0 ? 4 * step : step);
                // General solutions are expanded over the scanned range; restricted answers are
                // read as listed values.
                const auto values = o.intervalIndex == 0
                                        ? expandedValues(*answer, b.lo * k, b.hi * k)
                                        : setValues(*answer);
                ASSERT_TRUE(values.has_value());
                // A rounded answer may be off by up to 0.005 in either unit, so the tolerance sits
                // just above that; exact answers must match to a thousandth of a degree after
                // conversion.
                const double tolerance = o.accuracy == 1 ? 0.0051 * (degrees ? 1 : 1) : 1e-3 * k;
                EXPECT_TRUE(sameRoots(*values, scanned, tolerance))
                    << rootsText(*values).toStdString() << " scan "
                    << rootsText(scanned).toStdString();
                // Only all-solutions answers are compared by angle with the wrong choices;
                // restricted ones are left to the scan.
                if (o.intervalIndex != 0)
                    continue;
                // Five choice indexes are walked; setOfChoice gives null for any choice that is
                // not a single solution set, and those are skipped.
                for (int i = 0; i < 5; ++i) {
                    const MSolutionSet* wrong = setOfChoice(*q, i);
                    if (i != q->answerIndex() && wrong) {
                        EXPECT_FALSE(sameAnglesOverCommonPeriod(*wrong, *answer, degrees))
                            << "choice " << i << " " << text(*wrong);
                    }
                }
            }
        }
    }
}

TEST(SimpleTrigEquationsQuestions, EachQuestionPromptsWithTheDirections)
{
    struct Row
    {
        int unit, interval, accuracy;
        const char* prompt;
    };
    // Each row gives the unit index, interval index and accuracy, and the prompt they must
    // produce; accuracy 1 adds the rounding sentence.
    const Row rows[] = {
        {0, 2, 0, "Solve each equation for [0 <= theta <= 180 degrees].:"},
        {1, 5, 0, "Solve each equation for [-pi/2 <= theta <= pi/2].:"},
        {0, 1, 1, "Solve each equation for [0 <= theta < 360 degrees].  Round your answers to the nearest "
                  "hundredth.:"},
        {1, 0, 0, "Find all solutions to each equation in radians.:"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.prompt);
        Record o;
        o.unitIndex = row.unit;
        o.intervalIndex = row.interval;
        o.accuracy = row.accuracy;
        for (int multipleChoice : {0, 1}) {
            auto set = setWith<MSimpleTrigEquationsGeneratorTRV>(o, multipleChoice);
            // The same seed is used for both forms, and the prompt must be the same with or
            // without multiple choice.
            runtimeSrand(7);
            std::unique_ptr<MQuestion> made(set->produceQuestion());
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->prompt().toQString(), QString(row.prompt));
        }
    }
}

} // namespace

} // namespace simple_trig_equations_test
