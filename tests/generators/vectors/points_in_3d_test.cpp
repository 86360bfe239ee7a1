// "Points in three dimensions": the stored options byte for byte, damaged
// options, the descriptions and the points kept clear of the vertical
// axis, and the questions over many seeds: the answer read back from what
// the question shows, wrong choices the same point rearranged.

#include "generators/functions/functions_support.h"

#include "Common/composite/MOrderedNTuple.h"
#include "document/MExpQuestion.h"
#include "generators/vectors/MPointsIn3DGenerator.h"
#include "graphics/solids/M3DGraph.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>

namespace points_in_3d_test {

namespace {

using Record = MPointsIn3DOptionsRecord;
using Set = MPointsIn3DGenerator;

// A produced question of another type casts to null, which the callers' ASSERT_NE and EXPECT_NE
// catch.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// Accepts only a list holding exactly one item that is an ordered tuple; it reads positions 0 to 2
// and truncates each value to int, and any position that fails to evaluate gives nullopt.
std::optional<std::array<int, 3>> tripleOf(const MMathList& list)
{
    if (list.getCount() != 1 || !list.getAt(0)->orderedNTuple())
        return std::nullopt;
    const MOrderedNTuple* t = list.getAt(0)->orderedNTuple();
    std::array<int, 3> out{};
    for (int i = 0; i < 3; ++i) {
        double v = 0;
        if (!t->at(i).evaluate(v))
            return std::nullopt;
        out[size_t(i)] = int(v);
    }
    return out;
}

// The words of a description from the coordinates' signs, written apart
// from the topic's own text building.
QString wordsFor(const std::array<int, 3>& p)
{
    // Indexed by axis, then by sign: a positive coordinate picks the second word and a negative
    // one the first, and zero coordinates are left out, so {2, -3, -1} gives "2 forward, 3 left, 1
    // down".
    const char* names[3][2] = {{"back", "forward"}, {"left", "right"}, {"down", "up"}};
    QStringList parts;
    for (int i = 0; i < 3; ++i)
        if (p[size_t(i)] != 0)
            parts << QString("%1 %2").arg(std::abs(p[size_t(i)])).arg(names[i][p[size_t(i)] > 0]);
    return parts.join(", ");
}

// Compares two points by their coordinates' sizes alone, so a point with its coordinates swapped
// or its signs flipped matches: {-3, 1, 2} and {2, 3, -1} both give {1, 2, 3}.
std::array<int, 3> sortedAbs(std::array<int, 3> p)
{
    for (int& c : p)
        c = std::abs(c);
    std::sort(p.begin(), p.end());
    return p;
}

} // namespace

TEST(PointsIn3D, OptionBytesAndStoredOptions)
{
    Set set;
    // A default set writes these five ints, the first being the version.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 2, 1, 1}).toHex());
    struct Case
    {
        QByteArray stored, normalised;
    };
    // A stored version 0 reads as 1. Out-of-range fields fall back to the defaults: the third
    // field becomes 2 from 3 or INT_MIN, the fourth becomes 1 from -1 or 3, and the fifth becomes
    // 1 from 7 or -2. In-range values such as 0, 2, 0 stay as stored.
    const Case cases[] = {
        {ints({0, 1, 0, 2, 0}), ints({1, 1, 0, 2, 0})},
        {ints({1, 0, 3, -1, 7}), ints({1, 0, 2, 1, 1})},
        {ints({1, 1, INT_MIN, 3, -2}), ints({1, 1, 2, 1, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(3);
        // Even options that were damaged must, once normalised, produce a question.
        EXPECT_NE(make(read), nullptr);
    }
    Set newer;
    // Version 2 is newer than this reader, so the load is refused.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 2, 1, 1})), newer));
}

TEST(PointsIn3D, DescriptionsAndDrawablePoints)
{
    // x counts forward or back, y counts right or left, and z counts up or down; a zero coordinate
    // contributes no words.
    EXPECT_EQ(QString(Set::describe(3, 0, 2)), QString("3 forward, 2 up"));
    EXPECT_EQ(QString(Set::describe(2, -3, -1)), QString("2 forward, 3 left, 1 down"));
    EXPECT_EQ(QString(Set::describe(-1, 4, 0)), QString("1 back, 4 right"));
    struct Case
    {
        int x, y, z;
        bool kept;
    };
    // Neighbouring points are paired here, so the rule cannot be met by signs or zero counts
    // alone: {-4, -2, 1} is refused while {-4, -3, 1} is kept.
    for (const Case& c :
         {Case{1, 0, 3, false}, Case{2, 1, -4, false}, Case{3, 0, 1, true}, Case{0, 1, 2, true},
          Case{0, 0, 2, false}, Case{-4, -2, 1, false}, Case{-4, -3, 1, true}}) {
        EXPECT_EQ(Set::isDrawable(c.x, c.y, c.z), c.kept) << c.x << ' ' << c.y << ' ' << c.z;
    }
    // 704 points have at most one zero coordinate; 140 of them are redrawn.
    int kept = 0;
    for (int x = -4; x <= 4; ++x)
        for (int y = -4; y <= 4; ++y)
            for (int z = -4; z <= 4; ++z)
                kept += Set::isDrawable(x, y, z) ? 1 : 0;
    // The grid holds 9 × 9 × 9 = 729 points. The 24 points with two zeros and the origin leave
    // 704, and 564 of those are drawable.
    EXPECT_EQ(kept, 704 - 140);
}

TEST(PointsIn3D, QuestionsOverManySeeds)
{
    for (int type = 0; type < 3; ++type) {
        for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
            Record options;
            options.problemType = type;
            // Here the graph is provided exactly in multiple choice, so both graph settings are
            // covered.
            options.providedGraph = multipleChoice == 0 ? 0 : 1;
            auto set = setWith<Set>(options, multipleChoice);
            // The seeds 700 to 705 are distinct for each pairing of type and mode.
            runtimeSrand(700 + 2 * type + multipleChoice);
            for (int i = 0; i < scaledSeeds(60, 15); ++i) {
                const auto q = make(*set);
                ASSERT_NE(q, nullptr);
                const qint32* sig = q->signature();
                EXPECT_EQ(sig[0], Set::kKindCode);
                EXPECT_EQ(sig[1], type);
                // The signature holds the kind code, the problem type, and then the point's three
                // coordinates.
                const std::array<int, 3> p = {sig[2], sig[3], sig[4]};
                EXPECT_LE(int(p[0] == 0) + int(p[1] == 0) + int(p[2] == 0), 1);
                // Describing and plotting show the coordinates as a tuple, which must equal the
                // signature's point; naming shows a figure instead.
                if (type != 1) {
                    const auto shown = tripleOf(q->question());
                    ASSERT_TRUE(shown);
                    EXPECT_EQ(*shown, p);
                } else {
                    EXPECT_NE(figureInText(q->question()), nullptr);
                }
                const MMathList answer = q->choice(q->answerIndex());
                if (type == 0) {
                    EXPECT_EQ(answer.plainText().toQString(), wordsFor(p));
                }
                if (type == 1) {
                    const auto named = tripleOf(answer);
                    ASSERT_TRUE(named);
                    EXPECT_EQ(*named, p);
                }
                if (type == 2) {
                    EXPECT_NE(figureInText(answer), nullptr);
                    // The trailing space is 480 when a graph is provided and 1300 otherwise, and a
                    // work shape exists only with the provided graph.
                    EXPECT_EQ(q->spaceTrailing(), options.providedGraph ? 480 : 1300);
                    EXPECT_EQ(q->workShape() != nullptr, options.providedGraph != 0);
                }
                if (multipleChoice && type == 1) {
                    for (int c = 0; c < q->numChoices(); ++c) {
                        const auto wrong = tripleOf(q->choice(c));
                        ASSERT_TRUE(wrong);
                        // Every choice, the answer included, holds the same coordinate sizes as
                        // the point.
                        EXPECT_EQ(sortedAbs(*wrong), sortedAbs(p));
                    }
                }
            }
        }
    }
}

TEST(PointsIn3D, CreatedByNameAndStoredAsItself)
{
    const auto set = createByName<Set>("MPointsIn3DGenerator");
    ASSERT_NE(set, nullptr);
    set->record.problemType = 0;
    set->record.guideStyle = 1;
    Set read;
    // A set made by its class name must survive a store and load with its record unchanged.
    ASSERT_TRUE(tryLoadObject(storeObject(*set), read));
    EXPECT_EQ(read.record, set->record);
}

} // namespace points_in_3d_test
