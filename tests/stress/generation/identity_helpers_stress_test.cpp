// A proof search makes the rewrites of each level on the helper threads,
// which read the engine's identity tables at once; two engines search at
// the same time, as two generator threads would. Each must draw what it
// draws alone. CI runs this under ThreadSanitizer as well (test.sh), where
// any unordered access to the shared tables fails it.

#include "generators/identities/MTrigIdentityDerivation.h"
#include "generators/identities/MTrigIdentityEngine.h"
#include "util/core/ParallelFor.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace identity_helpers_stress_test {

namespace {

std::vector<MTrigIdentityDerivation> drawProofs(unsigned seed)
{
    MTrigIdentityEngine engine;
    engine.loadFundamentalIdentities();
    runtimeSrand(seed);
    engine.setStepRange(3, 3);
    std::vector<MTrigIdentityDerivation> proofs;
    for (int question = 0; question < 2; ++question) {
        engine.growPool();
        MTrigIdentityDerivation d;
        if (engine.randomDerivation(d, 0))
            proofs.push_back(d);
    }
    return proofs;
}

void expectSame(const std::vector<MTrigIdentityDerivation>& a,
                const std::vector<MTrigIdentityDerivation>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t p = 0; p < a.size(); ++p) {
        ASSERT_EQ(a[p].steps.size(), b[p].steps.size()) << "proof " << p;
        for (size_t i = 0; i < a[p].steps.size(); ++i) {
            EXPECT_TRUE(a[p].steps[i].expression.isIdentical(b[p].steps[i].expression));
            EXPECT_EQ(a[p].steps[i].action, b[p].steps[i].action);
        }
    }
}

} // namespace

TEST(IdentityHelpersStress, TwoEnginesSearchAtOnceAndDrawWhatEachDrawsAlone)
{
    if (parallelForHelpers() == 0)
        GTEST_SKIP() << "one core: searches make their rewrites on their own thread";
    const std::vector<MTrigIdentityDerivation> alone = drawProofs(11);
    ASSERT_FALSE(alone.empty());
    std::vector<MTrigIdentityDerivation> first;
    std::vector<MTrigIdentityDerivation> second;
    std::thread other([&second] { second = drawProofs(11); });
    first = drawProofs(11);
    other.join();
    expectSame(alone, first);
    expectSame(alone, second);
}

} // namespace identity_helpers_stress_test
