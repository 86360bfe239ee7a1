#pragma once

#include <QtGlobal>

class CPtrList;

// Every random decision of a question generator goes through these functions.
//
// Most draws take the remainder of one value of the runtime generator by the size of the range,
// without rejection, so that a thread seeded with a given value reproduces the same questions on
// every run. Shuffles and the two end-biased draws use two process-wide Mersenne twisters of their
// own, each created at its first draw and guarded by its own mutex.

// The runtime generator: 0 to 32767, one state per thread. It stands in for the C runtime's
// generator, whose state the C library may share between threads; seeding one thread never
// disturbs another. A thread that draws before it is seeded starts as if seeded with 1.
constexpr int kRuntimeRandMax = 32767;
int runtimeRand();
void runtimeSrand(unsigned seed);
// The calling thread's runtime generator where it stands now: runtimeSrand(runtimeRandState())
// leaves it there, and later puts it back there, so that draws made ahead can be taken back.
quint32 runtimeRandState();

// Seeds the calling thread's runtime generator from the local time of day.
void seedRandom();

// An integer in [lo, hi]; lo when lo >= hi (nothing is drawn). With nonZero set, 0 is drawn again.
int randomInt(int lo, int hi, bool nonZero = false);

// True with a chance of percent in 100 (never for 0 or less, always for 100 or more).
bool randomChance(int percent);

// An outcome index 0 ... k for k percentages: index i takes p(i) in 100, and index k what the
// percentages leave of 100.
int randomWeightedIndex(int p0);
int randomWeightedIndex(int p0, int p1);
int randomWeightedIndex(int p0, int p1, int p2);
int randomWeightedIndex(int p0, int p1, int p2, int p3);
int randomWeightedIndex(int p0, int p1, int p2, int p3, int p4);

// One of the values x1 ... xk, each with a chance of its weight in the total of the weights;
// -99 (nothing drawn) when a weight is negative or the total is 0 or less.
int randomWeightedValue(int w1, int w2, int x1, int x2);
int randomWeightedValue(int w1, int w2, int w3, int x1, int x2, int x3);
int randomWeightedValue(int w1, int w2, int w3, int w4, int x1, int x2, int x3, int x4);
int randomWeightedValue(int w1, int w2, int w3, int w4, int w5, int x1, int x2, int x3, int x4,
                        int x5);
int randomWeightedValue(int w1, int w2, int w3, int w4, int w5, int w6, int x1, int x2, int x3,
                        int x4, int x5, int x6);
int randomWeightedValue(int w1, int w2, int w3, int w4, int w5, int w6, int w7, int x1, int x2,
                        int x3, int x4, int x5, int x6, int x7);
int randomWeightedValue(int w1, int w2, int w3, int w4, int w5, int w6, int w7, int w8, int x1,
                        int x2, int x3, int x4, int x5, int x6, int x7, int x8);

// The index of a set flag, every set flag equally likely; 0 (nothing drawn) when none is set.
int randomEnabledIndex(bool f0, bool f1, bool f2);
int randomEnabledIndex(bool f0, bool f1, bool f2, bool f3);
int randomEnabledIndex(bool f0, bool f1, bool f2, bool f3, bool f4);
int randomEnabledIndex(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5);
int randomEnabledIndex(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5, bool f6);
int randomEnabledIndex(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5, bool f6, bool f7,
                       bool f8);
int randomEnabledIndex(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5, bool f6, bool f7,
                       bool f8, bool f9);
int randomEnabledIndex(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5, bool f6, bool f7,
                       bool f8, bool f9, bool f10);
int randomEnabledIndex(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5, bool f6, bool f7,
                       bool f8, bool f9, bool f10, bool f11, bool f12, bool f13, bool f14, bool f15,
                       bool f16, bool f17, bool f18);

// An integer in [lo, hi] as the sum of two uniform parts, so values near the middle are likelier.
// 0 when lo > hi, or when lo = hi = 0 and nonZero is set.
int randomIntCentered(int lo, int hi, bool nonZero = false);

// An integer in [lo, hi] with weights falling (low) or rising (high) linearly across the range,
// drawn from the biased-draw engine. 0 when lo > hi; lo when lo = hi.
int randomIntLowBiased(int lo, int hi);
int randomIntHighBiased(int lo, int hi);

// Permutes values in place (Fisher-Yates on the shuffle engine); fewer than 2 values are left
// alone.
void shuffleInts(int* values, int count);

// Puts the list's elements in a random order; the elements themselves are untouched.
void shuffleList(CPtrList& list);

// Test-only access to the two shared engines. The program never calls these: it keeps the seeds
// drawn at each engine's first use.
namespace randomtesting {
void seedEngines(quint32 shuffleSeed, quint32 biasedSeed);
bool shuffleEngineStarted();
bool biasedEngineStarted();
} // namespace randomtesting
