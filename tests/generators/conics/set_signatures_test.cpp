// Sets of the conic equation topics fill at each preset: the signatures
// tell the questions apart, and no two questions of a set share one.

#include "document/MQuestion.h"
#include "generators/conics/MEquationsCircleTRVGenerator.h"
#include "generators/conics/MEquationsParabolaTRVGenerator.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace set_signatures_test {

namespace {

template <class Set> void fillsWithDistinctSignatures(Set& set, int wanted)
{
    // Attempts are capped at five times the wanted count, so a set that keeps rejecting questions
    // ends the loop and fails the count check below.
    for (int attempt = 0; attempt < 5 * wanted && set.questionCount() < wanted; ++attempt) {
        MQuestion* q = set.produceQuestion();
        ASSERT_NE(q, nullptr);
        // A question the set refuses is deleted here; an accepted one stays in the set.
        if (!set.addQuestion(q))
            delete q;
    }
    ASSERT_EQ(set.questionCount(), wanted);
    std::set<std::array<qint32, 7>> seen;
    for (int i = 0; i < set.questionCount(); ++i) {
        const qint32* s = set.questionAt(i)->signature();
        std::array<qint32, 7> key{};
        for (int j = 0; j < 7; ++j)
            key[size_t(j)] = s[j];
        // insert reports false when these seven values were already seen, that is, when two
        // questions of the set share a signature.
        EXPECT_TRUE(seen.insert(key).second);
    }
}

} // namespace

TEST(ConicSets, FillAtEachPresetWithDistinctSignatures)
{
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        // Each preset level gets its own seed, and both sets are filled from it in turn.
        runtimeSrand(unsigned(300 + level));
        MEquationsParabolaTRVGenerator parabolas;
        MEquationsParabolaTRVOptions::setPresetFields(parabolas.record, level);
        fillsWithDistinctSignatures(parabolas, 20);
        MEquationsCircleTRVGenerator circles;
        MEquationsCircleTRVOptions::setPresetFields(circles.record, level);
        fillsWithDistinctSignatures(circles, 20);
    }
}

} // namespace set_signatures_test
