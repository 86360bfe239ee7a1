/*
 * Checks the per-thread runtime generator and the draw and shuffle helpers built on it. Most tests
 * begin by reseeding, either with runtimeSrand or with randomtesting::seedEngines, so their
 * results are fixed whatever the test order. The helpers below reseed before drawing: drawRuntime
 * returns the first values after a seed, drawsNothing tells whether a call consumed any runtime
 * value, and histogram counts results over many calls from one seed. Statistical checks allow one
 * or two percent around the expected shares.
 */
#include "util/core/Random.h"

#include "object/CPtrList.h"

#include <gtest/gtest.h>

#include <QTime>

#include <algorithm>
#include <atomic>
#include <climits>
#include <functional>
#include <map>
#include <thread>
#include <vector>

namespace random_test {

namespace {

std::vector<int> drawRuntime(unsigned seed, int count)
{
    runtimeSrand(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(runtimeRand());
    return values;
}

// True when the call leaves the thread's runtime sequence where it was.
bool drawsNothing(const std::function<void()>& call)
{
    // Reads the first value after the seed, then reseeds and runs the call. If the call drew
    // anything, the next value comes from later in the sequence and the comparison fails.
    const unsigned seed = 20240611;
    const int first = drawRuntime(seed, 1).front();
    runtimeSrand(seed);
    call();
    return runtimeRand() == first;
}

// Counts of each result over many calls, from a fixed seed.
std::map<int, int> histogram(int calls, const std::function<int()>& draw)
{
    // One fixed seed makes every histogram reproducible, so the tolerance checks give the same
    // result on every run.
    runtimeSrand(12345);
    std::map<int, int> counts;
    for (int i = 0; i < calls; ++i)
        ++counts[draw()];
    return counts;
}

bool isPermutationOf(std::vector<int> a, std::vector<int> b)
{
    // Sorting both copies compares them as multisets, so each duplicate must appear the same
    // number of times.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

} // namespace

TEST(RuntimeGenerator, FollowsTheStandardSequenceFromSeedOneAndFromAnUnseededThread)
{
    // A new thread draws the seed-1 sequence although this thread was just seeded with 99, so each
    // thread starts from its own default state.
    EXPECT_EQ(drawRuntime(1, 5), (std::vector<int>{16838, 5758, 10113, 17515, 31051}));
    EXPECT_EQ(drawRuntime(42, 3), (std::vector<int>{19081, 17033, 15269}));

    runtimeSrand(99);
    int fresh = -1;
    std::thread([&] { fresh = runtimeRand(); }).join();
    EXPECT_EQ(fresh, 16838);
}

TEST(RuntimeGenerator, DrawsMadeAheadAreTakenBackByItsState)
{
    // The state read after one draw replays the next four draws when fed back to runtimeSrand.
    runtimeSrand(2024);
    runtimeRand();
    const quint32 state = runtimeRandState();
    std::vector<int> ahead;
    for (int i = 0; i < 4; ++i)
        ahead.push_back(runtimeRand());
    runtimeSrand(state);
    std::vector<int> again;
    for (int i = 0; i < 4; ++i)
        again.push_back(runtimeRand());
    EXPECT_EQ(again, ahead);
    // The state after seeding is the seed itself.
    runtimeSrand(5);
    EXPECT_EQ(runtimeRandState(), 5u);
}

TEST(RuntimeGenerator, StaysInRange)
{
    runtimeSrand(7);
    for (int i = 0; i < 100000; ++i) {
        const int v = runtimeRand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, kRuntimeRandMax);
    }
}

TEST(RuntimeGenerator, SeedingOneThreadLeavesAnotherAlone)
{
    const int rounds = 200;
    const std::vector<int> expected = drawRuntime(42, rounds);

    // Two threads take strict turns: A draws once, then B reseeds and draws, so every draw of A
    // follows a reseed on the other thread.
    std::atomic<int> turn{0};
    std::vector<int> seenByA;
    std::thread a([&] {
        runtimeSrand(42);
        for (int i = 0; i < rounds; ++i) {
            while (turn.load() != 2 * i)
                std::this_thread::yield();
            seenByA.push_back(runtimeRand());
            turn.store(2 * i + 1);
        }
    });
    std::thread b([&] {
        for (int i = 0; i < rounds; ++i) {
            while (turn.load() != 2 * i + 1)
                std::this_thread::yield();
            runtimeSrand(static_cast<unsigned>(1000 + i));
            runtimeRand();
            turn.store(2 * i + 2);
        }
    });
    a.join();
    b.join();
    EXPECT_EQ(seenByA, expected);

    // The same holds for the thread that started the workers.
    runtimeSrand(42);
    // One value is drawn here before the worker runs and nine after it. Despite the worker's
    // reseed and 1000 draws, together they must equal the first ten seed-42 values.
    std::vector<int> seenHere{runtimeRand()};
    std::thread([] {
        runtimeSrand(42);
        for (int i = 0; i < 1000; ++i)
            runtimeRand();
    }).join();
    for (int i = 1; i < 10; ++i)
        seenHere.push_back(runtimeRand());
    EXPECT_EQ(seenHere, std::vector<int>(expected.begin(), expected.begin() + 10));
}

TEST(RuntimeGenerator, SeedRandomSeedsFromTheTimeOfDay)
{
    // Retried until the clock holds still across the call, so the seed's time is known.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QTime before = QTime::currentTime();
        seedRandom();
        const int first = runtimeRand();
        if (QTime::currentTime() != before)
            continue;
        // The seed is msec*second + minute*hour; at 10:30:15.250 that gives 250*15 + 30*10 = 4050.
        // The check holds only when the clock read the same before and after seedRandom, so other
        // attempts retry.
        const int seed = before.msec() * before.second() + before.minute() * before.hour();
        EXPECT_EQ(first, drawRuntime(static_cast<unsigned>(seed), 1).front());
        return;
    }
    GTEST_SKIP() << "the clock never held still";
}

TEST(RandomDraws, DegenerateCasesGiveTheirValueWithoutDrawing)
{
    // Each case runs inside drawsNothing, so it must return without consuming the runtime
    // sequence. A reversed range gives lo for randomInt but 0 for the centered and biased forms.
    // nonZero over 0..0 still gives 0. All-zero or any negative weight gives -99, and a lone unit
    // weight picks its value directly.
    struct Case
    {
        const char* name;
        std::function<int()> call;
        int expected;
    };
    const Case cases[] = {
        {"randomInt(5, 5)", [] { return randomInt(5, 5); }, 5},
        {"randomInt(5, 5, nonZero)", [] { return randomInt(5, 5, true); }, 5},
        {"randomInt(7, 3)", [] { return randomInt(7, 3); }, 7},
        {"randomInt(0, 0, nonZero)", [] { return randomInt(0, 0, true); }, 0},
        {"randomIntCentered(4, 4)", [] { return randomIntCentered(4, 4); }, 4},
        {"randomIntCentered(9, 2)", [] { return randomIntCentered(9, 2); }, 0},
        {"randomIntCentered(0, 0, nonZero)", [] { return randomIntCentered(0, 0, true); }, 0},
        {"randomIntLowBiased(4, 2)", [] { return randomIntLowBiased(4, 2); }, 0},
        {"randomIntLowBiased(4, 4)", [] { return randomIntLowBiased(4, 4); }, 4},
        {"randomIntHighBiased(4, 2)", [] { return randomIntHighBiased(4, 2); }, 0},
        {"randomIntHighBiased(-4, -4)", [] { return randomIntHighBiased(-4, -4); }, -4},
        {"weights all 0", [] { return randomWeightedValue(0, 0, 0, 1, 2, 3); }, -99},
        {"a negative weight", [] { return randomWeightedValue(5, -1, 1, 2); }, -99},
        {"a negative weight in the form of 8",
         [] { return randomWeightedValue(1, 1, 1, 1, 1, 1, 1, -1, 1, 2, 3, 4, 5, 6, 7, 8); }, -99},
        {"total weight 1", [] { return randomWeightedValue(0, 1, 0, 10, 20, 30); }, 20},
        {"no flag set", [] { return randomEnabledIndex(false, false, false, false); }, 0},
    };
    for (const Case& c : cases) {
        int result = INT_MIN;
        EXPECT_TRUE(drawsNothing([&] { result = c.call(); })) << c.name;
        EXPECT_EQ(result, c.expected) << c.name;
    }
}

TEST(RandomDraws, ResultsStayInsideTheirRanges)
{
    struct Range
    {
        int lo;
        int hi;
    };
    // The ranges include two-value ranges touching 0, where nonZero leaves one choice, and the
    // full int range, whose width does not fit an int.
    const Range ranges[] = {{-3, 3},
                            {0, 1},
                            {-1, 0},
                            {1, 2},
                            {-40000, 40000},
                            {INT_MAX - 1, INT_MAX},
                            {INT_MIN, INT_MIN + 1},
                            {INT_MIN, INT_MAX}};
    runtimeSrand(5);
    for (const Range& r : ranges) {
        for (int i = 0; i < 2000; ++i) {
            for (bool nonZero : {false, true}) {
                const int plain = randomInt(r.lo, r.hi, nonZero);
                const int centered = randomIntCentered(r.lo, r.hi, nonZero);
                ASSERT_TRUE(plain >= r.lo && plain <= r.hi) << r.lo << ".." << r.hi;
                ASSERT_TRUE(centered >= r.lo && centered <= r.hi) << r.lo << ".." << r.hi;
                if (nonZero) {
                    ASSERT_NE(plain, 0) << r.lo << ".." << r.hi;
                    ASSERT_NE(centered, 0) << r.lo << ".." << r.hi;
                }
            }
            const int low = randomIntLowBiased(r.lo, r.hi);
            const int high = randomIntHighBiased(r.lo, r.hi);
            ASSERT_TRUE(low >= r.lo && low <= r.hi) << r.lo << ".." << r.hi;
            ASSERT_TRUE(high >= r.lo && high <= r.hi) << r.lo << ".." << r.hi;
        }
    }
}

TEST(RandomDraws, SmallRangesReachEveryValue)
{
    // With nonZero, -3..3 must reach all six non-zero values and never 0, and over -1..0 only -1
    // remains.
    const auto plain = histogram(6000, [] { return randomInt(-3, 3, true); });
    EXPECT_EQ(plain.size(), 6u);
    EXPECT_EQ(plain.count(0), 0u);

    const auto centeredNonZero = histogram(100, [] { return randomIntCentered(-1, 0, true); });
    EXPECT_EQ(centeredNonZero, (std::map<int, int>{{-1, 100}}));
}

TEST(RandomDraws, CenteredDrawFavoursTheMiddle)
{
    const int calls = 40000;
    auto counts = histogram(calls, [] { return randomIntCentered(1, 3); });
    EXPECT_NEAR(counts[1] / double(calls), 0.25, 0.015);
    EXPECT_NEAR(counts[2] / double(calls), 0.50, 0.015);
    EXPECT_NEAR(counts[3] / double(calls), 0.25, 0.015);

    // An even range: 1..4 is f + g with f in 0..2 and g in 1..2.
    counts = histogram(calls, [] { return randomIntCentered(1, 4); });
    EXPECT_NEAR(counts[1] / double(calls), 1 / 6.0, 0.015);
    EXPECT_NEAR(counts[2] / double(calls), 2 / 6.0, 0.015);
    EXPECT_NEAR(counts[3] / double(calls), 2 / 6.0, 0.015);
    EXPECT_NEAR(counts[4] / double(calls), 1 / 6.0, 0.015);
}

TEST(RandomDraws, ChanceAndWeightedIndex)
{
    const int calls = 20000;
    // randomChance takes a percentage: at or below 0 it never fires, and at 100 or above it always
    // does.
    EXPECT_EQ(histogram(calls, [] { return randomChance(0); })[1], 0);
    EXPECT_EQ(histogram(calls, [] { return randomChance(-5); })[1], 0);
    EXPECT_EQ(histogram(calls, [] { return randomChance(100); })[1], calls);
    EXPECT_EQ(histogram(calls, [] { return randomChance(250); })[1], calls);
    EXPECT_NEAR(histogram(calls, [] { return randomChance(30); })[1] / double(calls), 0.30, 0.02);

    // The index after the last weight receives whatever is left of 100. Weights 30 and 50 leave 20
    // for index 2, and weights 0 and 0 send every draw there, as two INT_MIN weights also do.
    EXPECT_EQ(histogram(calls, [] { return randomWeightedIndex(100); })[0], calls);
    EXPECT_EQ(histogram(calls, [] { return randomWeightedIndex(0, 0); })[2], calls);
    EXPECT_EQ(histogram(calls, [] { return randomWeightedIndex(INT_MIN, INT_MIN); })[2], calls);
    auto counts = histogram(calls, [] { return randomWeightedIndex(30, 50); });
    EXPECT_NEAR(counts[0] / double(calls), 0.30, 0.02);
    EXPECT_NEAR(counts[1] / double(calls), 0.50, 0.02);
    EXPECT_NEAR(counts[2] / double(calls), 0.20, 0.02);
    counts = histogram(calls, [] { return randomWeightedIndex(0, 0, 0, 0, 40); });
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[4] / double(calls), 0.40, 0.02);
    EXPECT_NEAR(counts[5] / double(calls), 0.60, 0.02);
}

TEST(RandomDraws, WeightedValue)
{
    const int calls = 20000;
    // Weights come first and values second, in equal numbers: weights 0, 5, 0 over 7, 8, 9 allow
    // only 8. In the 14-argument call only the seventh weight is non-zero, and its value is 16.
    EXPECT_EQ(histogram(calls, [] { return randomWeightedValue(0, 5, 0, 7, 8, 9); })[8], calls);
    EXPECT_EQ(histogram(calls,
                        [] {
                            return randomWeightedValue(0, 0, 0, 0, 0, 0, 3, 10, 11, 12, 13, 14, 15,
                                                       16);
                        })[16],
              calls);

    auto counts = histogram(calls, [] { return randomWeightedValue(1, 3, 100, 200); });
    EXPECT_NEAR(counts[100] / double(calls), 0.25, 0.02);
    EXPECT_NEAR(counts[200] / double(calls), 0.75, 0.02);

    counts = histogram(calls, [] { return randomWeightedValue(1, 1, 1, 1, 1, 2, 3, 4); });
    EXPECT_EQ(counts.size(), 4u);
    for (int v = 1; v <= 4; ++v)
        EXPECT_NEAR(counts[v] / double(calls), 0.25, 0.02) << v;

    // Totals beyond the int range neither overflow nor leave the values.
    counts = histogram(1000, [] { return randomWeightedValue(INT_MAX, INT_MAX, 1, 2); });
    EXPECT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[1], 1000);
}

TEST(RandomDraws, EnabledIndex)
{
    const int calls = 3000;
    // The result is the position of a true flag. A lone true flag is always chosen, even as the
    // 19th argument, and three true flags split the draws evenly.
    EXPECT_EQ(histogram(calls, [] { return randomEnabledIndex(false, false, false, true); })[3],
              calls);
    EXPECT_EQ(histogram(calls,
                        [] {
                            return randomEnabledIndex(false, false, false, false, false, false,
                                                      false, false, false, false, false, false,
                                                      false, false, false, false, false, false,
                                                      true);
                        })[18],
              calls);

    const auto counts = histogram(
        30000, [] { return randomEnabledIndex(true, false, true, false, false, false, true); });
    EXPECT_EQ(counts.size(), 3u);
    for (int index : {0, 2, 6})
        EXPECT_NEAR(counts.at(index) / 30000.0, 1 / 3.0, 0.02) << index;
}

TEST(Shuffles, IntsArePermutedAndShortArraysLeftAlone)
{
    // seedEngines fixes the shuffle engine's start so the checks repeat exactly. A null array of
    // length 0 and a one-element array must pass through unchanged.
    randomtesting::seedEngines(1, 2);
    shuffleInts(nullptr, 0);
    int one = 42;
    shuffleInts(&one, 1);
    EXPECT_EQ(one, 42);

    std::vector<int> original;
    // i % 7 - 3 repeats the values -3 to 3, so the shuffles must keep duplicate counts, and at
    // least one of 20 rounds must change the order.
    for (int i = 0; i < 50; ++i)
        original.push_back(i % 7 - 3);
    bool moved = false;
    for (int round = 0; round < 20; ++round) {
        std::vector<int> values = original;
        shuffleInts(values.data(), static_cast<int>(values.size()));
        ASSERT_TRUE(isPermutationOf(values, original));
        moved = moved || values != original;
    }
    EXPECT_TRUE(moved);

    // Each of the 6 orders of three values comes up.
    std::map<std::vector<int>, int> orders;
    // 6000 shuffles of three values must reach all 3! = 6 orders, each about a sixth of the time.
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> v{1, 2, 3};
        shuffleInts(v.data(), 3);
        ++orders[v];
    }
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& entry : orders)
        EXPECT_NEAR(entry.second / 6000.0, 1 / 6.0, 0.03);
}

TEST(Shuffles, ThreadsShuffleAtOnce)
{
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t) {
        // Four threads shuffle their own arrays at once. Each only bumps an atomic count on a
        // failed permutation, and the count is checked after the joins.
        threads.emplace_back([&failures, t] {
            std::vector<int> original(300);
            for (int i = 0; i < 300; ++i)
                original[static_cast<size_t>(i)] = i * (t + 1);
            for (int round = 0; round < 50; ++round) {
                std::vector<int> values = original;
                shuffleInts(values.data(), static_cast<int>(values.size()));
                if (!isPermutationOf(values, original))
                    ++failures;
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(failures.load(), 0);
}

TEST(Shuffles, ListKeepsEveryElementOnce)
{
    int items[10] = {};
    // The list holds pointers into items, so after the shuffle the sorted pointers must equal the
    // array addresses in order, each exactly once.
    CPtrList list;
    for (int& item : items)
        list.AddTail(&item);

    shuffleList(list);
    ASSERT_EQ(list.GetCount(), 10);
    std::vector<void*> seen;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        seen.push_back(list.GetNext(pos));
    std::vector<void*> expected;
    for (int& item : items)
        expected.push_back(&item);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, expected);

    CPtrList single;
    single.AddTail(&items[0]);
    // Keeping the head node shows that shuffling a one-element list leaves that very node in
    // place, not merely the same pointer.
    const POSITION node = single.GetHeadPosition();
    shuffleList(single);
    EXPECT_EQ(single.GetHeadPosition(), node);
    EXPECT_EQ(single.GetCount(), 1);

    CPtrList empty;
    shuffleList(empty);
    EXPECT_EQ(empty.GetCount(), 0);
}

} // namespace random_test
