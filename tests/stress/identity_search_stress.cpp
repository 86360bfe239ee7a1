// A proof search rewrites the new fractions of each frontier on the pool's
// idle threads as well as its own, all of them reading the one engine's
// identities, and a memo that fills up is destroyed on another of the pool's
// threads; past the first search, pairs drawn ahead are searched side by
// side on the pool. What it draws must be what the search draws on one
// thread. CI runs this under ThreadSanitizer as well (test.sh), where an
// identity that filled a part of itself on first use, or any other
// unordered access, fails it even when the proof comes out right.

#include "generators/identities/MTrigIdentityEngine.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <string>

namespace {

MTrigIdentityDerivation drawProof(bool spread, size_t memoLimit, bool sideBySide = false)
{
    MTrigIdentityEngine engine;
    engine.setSpreadExpansions(spread);
    // Pairs drawn ahead and searched side by side on the pool, each search
    // with an engine of its own reading this one's identities.
    engine.setSideBySideFromForTest(sideBySide ? 2 : 0);
    // A small memo fills and is emptied many times within the proof.
    engine.setMemoLimitForTest(memoLimit);
    engine.loadFundamentalIdentities();
    runtimeSrand(77);
    engine.setStepRange(4, 5);
    engine.growPool();
    MTrigIdentityDerivation proof;
    EXPECT_TRUE(engine.randomDerivation(proof, MTrigIdentityCategory::kPythagorean));
    return proof;
}

TEST(ThreadStress, ProofSearchSpreadOverThePoolDrawsTheOneThreadProof)
{
    const MTrigIdentityDerivation alone = drawProof(false, 0);
    ASSERT_FALSE(alone.isEmpty());
    for (const auto& [memoLimit, sideBySide] :
         {std::pair<size_t, bool>{0, false}, {200, false}, {0, true}, {200, true}}) {
        SCOPED_TRACE("memo limit " + std::to_string(memoLimit) +
                     (sideBySide ? ", side by side" : ""));
        const MTrigIdentityDerivation spread = drawProof(true, memoLimit, sideBySide);
        ASSERT_EQ(spread.steps.size(), alone.steps.size());
        for (size_t i = 0; i < alone.steps.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i));
            EXPECT_TRUE(spread.steps[i].expression.isIdentical(alone.steps[i].expression));
            EXPECT_EQ(spread.steps[i].action, alone.steps[i].action);
            EXPECT_EQ(spread.steps[i].mode, alone.steps[i].mode);
        }
    }
}

} // namespace
