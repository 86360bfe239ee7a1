#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace random_bias_test {

// The shared engines start at their first draw in the process. An environment records how they
// start before any test runs, so the tests below hold in any order and under any filter.

namespace {

std::vector<int> lowBiasedDraws(int count)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(randomIntLowBiased(1, 1000));
    return values;
}

struct FirstDraws
{
    int shortShuffleResult = 0;
    int degenerateLow = -1;
    int degenerateHigh = -1;
    bool shuffleEngineStartedEarly = true;
    bool biasedEngineStartedEarly = true;
    int runtimeAfterDegenerate = -1;
    std::vector<int> natural;
    bool biasedEngineStarted = false;
    int runtimeAfterFirstDraws = -1;
};
FirstDraws g_first;

class FirstDrawEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Degenerate arguments leave both engines alone and draw nothing.
        runtimeSrand(1);
        int values[1] = {7};
        shuffleInts(values, 1);
        shuffleInts(values, 0);
        g_first.shortShuffleResult = values[0];
        g_first.degenerateLow = randomIntLowBiased(4, 2);
        g_first.degenerateHigh = randomIntHighBiased(4, 4);
        g_first.shuffleEngineStartedEarly = randomtesting::shuffleEngineStarted();
        g_first.biasedEngineStartedEarly = randomtesting::biasedEngineStarted();
        g_first.runtimeAfterDegenerate = runtimeRand();

        // From this seed the thread's runtime sequence begins 0, 0, 21468, 9988.
        runtimeSrand(4235699843u);
        g_first.natural = lowBiasedDraws(50);
        g_first.biasedEngineStarted = randomtesting::biasedEngineStarted();
        g_first.runtimeAfterFirstDraws = runtimeRand();
    }
};

::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new FirstDrawEnvironment);

struct Frequencies
{
    std::vector<double> low;
    std::vector<double> high;
};

Frequencies frequencies(int lo, int hi, int calls)
{
    Frequencies f{std::vector<double>(static_cast<size_t>(hi - lo + 1)),
                  std::vector<double>(static_cast<size_t>(hi - lo + 1))};
    for (int i = 0; i < calls; ++i) {
        f.low[static_cast<size_t>(randomIntLowBiased(lo, hi) - lo)] += 1.0 / calls;
        f.high[static_cast<size_t>(randomIntHighBiased(lo, hi) - lo)] += 1.0 / calls;
    }
    return f;
}

} // namespace

TEST(BiasedEngine, StartsAtItsFirstDrawFromTheFirstNonZeroRuntimeValue)
{
    EXPECT_EQ(g_first.shortShuffleResult, 7);
    EXPECT_EQ(g_first.degenerateLow, 0);
    EXPECT_EQ(g_first.degenerateHigh, 4);
    EXPECT_FALSE(g_first.shuffleEngineStartedEarly);
    EXPECT_FALSE(g_first.biasedEngineStartedEarly);
    EXPECT_EQ(g_first.runtimeAfterDegenerate, 16838); // the first value after seed 1

    EXPECT_TRUE(g_first.biasedEngineStarted);
    EXPECT_EQ(g_first.runtimeAfterFirstDraws, 9988); // the engine took exactly three values
    randomtesting::seedEngines(1, 21468);
    EXPECT_EQ(lowBiasedDraws(50), g_first.natural);
}

TEST(BiasedEngine, WeightsFallOrRiseLinearly)
{
    randomtesting::seedEngines(11, 4242);
    const int calls = 60000;
    // Over [1, 3] the low-biased chances are 3/6, 2/6, 1/6 and the high-biased the reverse.
    Frequencies f = frequencies(1, 3, calls);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(f.low[static_cast<size_t>(k)], (3 - k) / 6.0, 0.01) << k;
        EXPECT_NEAR(f.high[static_cast<size_t>(k)], (k + 1) / 6.0, 0.01) << k;
    }
    // Over [-2, 7] value lo + k has weight 10 - k (low) or k + 1 (high) out of 55.
    f = frequencies(-2, 7, calls);
    for (int k = 0; k < 10; ++k) {
        EXPECT_NEAR(f.low[static_cast<size_t>(k)], (10 - k) / 55.0, 0.008) << k;
        EXPECT_NEAR(f.high[static_cast<size_t>(k)], (k + 1) / 55.0, 0.008) << k;
    }
}

TEST(BiasedEngine, WideRangesKeepTheirShape)
{
    // The weight total of 300000 values exceeds 32 bits. With weights falling linearly, the mean
    // lies a third of the way into the range, and a quarter of the draws fall in its upper half.
    randomtesting::seedEngines(11, 777);
    const int n = 300000;
    const int calls = 40000;
    double lowSum = 0;
    double highSum = 0;
    int lowUpperHalf = 0;
    for (int i = 0; i < calls; ++i) {
        const int low = randomIntLowBiased(-100, n - 101) + 100;
        const int high = randomIntHighBiased(-100, n - 101) + 100;
        lowSum += low;
        highSum += high;
        if (low >= n / 2)
            ++lowUpperHalf;
    }
    EXPECT_NEAR(lowSum / calls / n, 1 / 3.0, 0.01);
    EXPECT_NEAR(highSum / calls / n, 2 / 3.0, 0.01);
    EXPECT_NEAR(lowUpperHalf / double(calls), 0.25, 0.01);
}

} // namespace random_bias_test
