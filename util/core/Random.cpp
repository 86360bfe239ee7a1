#include "util/core/Random.h"

#include "object/CPtrList.h"

#include <QTime>

#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <vector>

namespace {

// The generator of the C standard's sample rand/srand, kept per thread. Only bits 16 to 30 of
// the state reach the caller, and those do not depend on the state's width above 32 bits.
thread_local quint32 t_runtimeState = 1;

// Both engines come into being at their first draw and are never seeded again. The mutexes are
// constant-initialised, so a draw from another static initialiser finds them ready; no code
// holds both at once.
std::mutex g_shuffleMutex;
std::optional<std::mt19937> g_shuffleEngine;
std::mutex g_biasedMutex;
std::optional<std::mt19937> g_biasedEngine;

// rand mod n for a range size n >= 1 that may exceed the generator's range.
qint64 drawBelow(qint64 n)
{
    return runtimeRand() % n;
}

int weightedIndex(const int* percentages, int count)
{
    const int r = runtimeRand() % 100 + 1;
    qint64 sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += percentages[i];
        if (r <= sum)
            return i;
    }
    return count;
}

int weightedValue(const int* weights, const int* values, int count)
{
    qint64 total = 0;
    for (int i = 0; i < count; ++i) {
        if (weights[i] < 0)
            return -99;
        total += weights[i];
    }
    if (total <= 0)
        return -99;
    const qint64 r = total == 1 ? 1 : drawBelow(total) + 1;
    qint64 sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += weights[i];
        if (sum >= r)
            return values[i];
    }
    return values[count - 1]; // unreachable: the running sum reaches the total
}

int enabledIndex(const bool* flags, int count)
{
    bool any = false;
    for (int i = 0; i < count; ++i)
        any = any || flags[i];
    if (!any)
        return 0;
    for (;;) {
        const int i = runtimeRand() % count;
        if (flags[i])
            return i;
    }
}

// m (m + 1) / 2 for m up to 2^32, halving the even factor first so the product fits 64 bits.
quint64 triangular(quint64 m)
{
    return m % 2 == 0 ? (m / 2) * (m + 1) : m * ((m + 1) / 2);
}

// A remainder of an engine output by total, drawn under the biased-draw mutex. Outputs above the
// largest multiple of total are drawn again. A total beyond 32 bits (ranges of about 92682 values
// or more) takes two outputs as one 64-bit value; with one output such a total would reject
// every value but 0 and hold the mutex for billions of draws.
quint64 biasedRemainder(quint64 total)
{
    std::lock_guard<std::mutex> lock(g_biasedMutex);
    if (!g_biasedEngine) {
        int seed = 0;
        while (seed == 0)
            seed = runtimeRand();
        g_biasedEngine.emplace(static_cast<quint32>(seed));
    }
    std::mt19937& engine = *g_biasedEngine;
    if (total <= 0xFFFFFFFFu) {
        const quint32 t = static_cast<quint32>(total);
        const quint32 limit = (0xFFFFFFFFu / t) * t;
        quint32 y;
        do {
            y = static_cast<quint32>(engine());
        } while (y > limit);
        return y % t;
    }
    const quint64 limit = (UINT64_MAX / total) * total;
    quint64 y;
    do {
        const quint64 high = static_cast<quint32>(engine());
        const quint64 low = static_cast<quint32>(engine());
        y = (high << 32) | low;
    } while (y > limit);
    return y % total;
}

// The range is split by running sums of the weights; the value is lo + k for the first k whose
// running sum exceeds the drawn remainder. The sums have a closed form, so no weight table.
int biasedDraw(int lo, int hi, bool high)
{
    if (lo > hi)
        return 0;
    if (lo == hi)
        return lo;
    const quint64 n = static_cast<quint64>(static_cast<qint64>(hi) - lo + 1);
    const quint64 total = triangular(n);
    const quint64 r = biasedRemainder(total);
    // Running sum of the weights of lo ... lo + k.
    auto runningSum = [&](quint64 k) {
        return high ? triangular(k + 1) : total - triangular(n - 1 - k);
    };
    quint64 first = 0;
    quint64 last = n - 1; // runningSum(n - 1) is the total, which exceeds r
    while (first < last) {
        const quint64 mid = first + (last - first) / 2;
        if (runningSum(mid) > r)
            last = mid;
        else
            first = mid + 1;
    }
    return static_cast<int>(lo + static_cast<qint64>(first));
}

quint32 shuffleDraw()
{
    std::lock_guard<std::mutex> lock(g_shuffleMutex);
    if (!g_shuffleEngine) {
        // Per-run variation: the time of day and where this thread's stack lies.
        int local = 0;
        const quintptr address = reinterpret_cast<quintptr>(&local);
        const quint32 folded = static_cast<quint32>(quint64(address) ^ (quint64(address) >> 32));
        const quint32 msecs = static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay());
        g_shuffleEngine.emplace(msecs ^ folded);
    }
    return static_cast<quint32>((*g_shuffleEngine)());
}

} // namespace

int runtimeRand()
{
    t_runtimeState = t_runtimeState * 1103515245u + 12345u;
    return static_cast<int>((t_runtimeState >> 16) & 0x7FFFu);
}

void runtimeSrand(unsigned seed)
{
    t_runtimeState = seed;
}

quint32 runtimeRandState()
{
    return t_runtimeState;
}

void seedRandom()
{
    const QTime now = QTime::currentTime();
    const int seed = now.msec() * now.second() + now.minute() * now.hour();
    runtimeSrand(static_cast<unsigned>(seed));
}

int randomInt(int lo, int hi, bool nonZero)
{
    if (lo >= hi)
        return lo;
    const qint64 n = static_cast<qint64>(hi) - lo + 1;
    for (;;) {
        const int v = static_cast<int>(lo + drawBelow(n));
        if (v != 0 || !nonZero)
            return v;
    }
}

bool randomChance(int percent)
{
    return runtimeRand() % 100 < percent;
}

int randomWeightedIndex(int p0)
{
    const int p[] = {p0};
    return weightedIndex(p, 1);
}

int randomWeightedIndex(int p0, int p1)
{
    const int p[] = {p0, p1};
    return weightedIndex(p, 2);
}

int randomWeightedIndex(int p0, int p1, int p2)
{
    const int p[] = {p0, p1, p2};
    return weightedIndex(p, 3);
}

int randomWeightedIndex(int p0, int p1, int p2, int p3)
{
    const int p[] = {p0, p1, p2, p3};
    return weightedIndex(p, 4);
}

int randomWeightedIndex(int p0, int p1, int p2, int p3, int p4)
{
    const int p[] = {p0, p1, p2, p3, p4};
    return weightedIndex(p, 5);
}

int randomWeightedValue(int w1, int w2, int x1, int x2)
{
    const int w[] = {w1, w2};
    const int x[] = {x1, x2};
    return weightedValue(w, x, 2);
}

int randomWeightedValue(int w1, int w2, int w3, int x1, int x2, int x3)
{
    const int w[] = {w1, w2, w3};
    const int x[] = {x1, x2, x3};
    return weightedValue(w, x, 3);
}

int randomWeightedValue(int w1, int w2, int w3, int w4, int x1, int x2, int x3, int x4)
{
    return randomWeightedValue(w1, w2, w3, w4, 0, 0, 0, 0, x1, x2, x3, x4, 0, 0, 0, 0);
}

int randomWeightedValue(int w1, int w2, int w3, int w4, int w5, int x1, int x2, int x3, int x4,
                        int x5)
{
    return randomWeightedValue(w1, w2, w3, w4, w5, 0, 0, 0, x1, x2, x3, x4, x5, 0, 0, 0);
}

int randomWeightedValue(int w1, int w2, int w3, int w4, int w5, int w6, int x1, int x2, int x3,
                        int x4, int x5, int x6)
{
    return randomWeightedValue(w1, w2, w3, w4, w5, w6, 0, 0, x1, x2, x3, x4, x5, x6, 0, 0);
}

int randomWeightedValue(int w1, int w2, int w3, int w4, int w5, int w6, int w7, int x1, int x2,
                        int x3, int x4, int x5, int x6, int x7)
{
    return randomWeightedValue(w1, w2, w3, w4, w5, w6, w7, 0, x1, x2, x3, x4, x5, x6, x7, 0);
}

int randomWeightedValue(int w1, int w2, int w3, int w4, int w5, int w6, int w7, int w8, int x1,
                        int x2, int x3, int x4, int x5, int x6, int x7, int x8)
{
    const int w[] = {w1, w2, w3, w4, w5, w6, w7, w8};
    const int x[] = {x1, x2, x3, x4, x5, x6, x7, x8};
    return weightedValue(w, x, 8);
}

int randomEnabledIndex(bool f0, bool f1, bool f2)
{
    const bool f[] = {f0, f1, f2};
    return enabledIndex(f, 3);
}

int randomEnabledIndex(bool f0, bool f1, bool f2, bool f3)
{
    const bool f[] = {f0, f1, f2, f3};
    return enabledIndex(f, 4);
}

int randomEnabledIndex(bool f0, bool f1, bool f2, bool f3, bool f4)
{
    const bool f[] = {f0, f1, f2, f3, f4};
    return enabledIndex(f, 5);
}

int randomEnabledIndex(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5)
{
    const bool f[] = {f0, f1, f2, f3, f4, f5};
    return enabledIndex(f, 6);
}

int randomEnabledIndex(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5, bool f6)
{
    const bool f[] = {f0, f1, f2, f3, f4, f5, f6};
    return enabledIndex(f, 7);
}

int randomEnabledIndex(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5, bool f6, bool f7,
                       bool f8)
{
    const bool f[] = {f0, f1, f2, f3, f4, f5, f6, f7, f8};
    return enabledIndex(f, 9);
}

int randomEnabledIndex(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5, bool f6, bool f7,
                       bool f8, bool f9)
{
    const bool f[] = {f0, f1, f2, f3, f4, f5, f6, f7, f8, f9};
    return enabledIndex(f, 10);
}

int randomEnabledIndex(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5, bool f6, bool f7,
                       bool f8, bool f9, bool f10)
{
    const bool f[] = {f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10};
    return enabledIndex(f, 11);
}

int randomEnabledIndex(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5, bool f6, bool f7,
                       bool f8, bool f9, bool f10, bool f11, bool f12, bool f13, bool f14, bool f15,
                       bool f16, bool f17, bool f18)
{
    const bool f[] = {f0,  f1,  f2,  f3,  f4,  f5,  f6,  f7,  f8, f9,
                      f10, f11, f12, f13, f14, f15, f16, f17, f18};
    return enabledIndex(f, 19);
}

int randomIntCentered(int lo, int hi, bool nonZero)
{
    if (lo > hi || (lo == 0 && hi == 0 && nonZero))
        return 0;
    const qint64 n = static_cast<qint64>(hi) - lo + 1;
    const qint64 h = n / 2;
    for (;;) {
        const qint64 f = h == 0 ? 0 : drawBelow(h + 1);
        qint64 g = 1;
        if (n % 2 == 0) {
            if (h > 1)
                g = drawBelow(h) + 1;
        } else if (h + 1 > 1) {
            g = drawBelow(h + 1) + 1;
        }
        const int v = static_cast<int>(static_cast<qint64>(lo) - 1 + f + g);
        if (v != 0 || !nonZero)
            return v;
    }
}

int randomIntLowBiased(int lo, int hi)
{
    return biasedDraw(lo, hi, false);
}

int randomIntHighBiased(int lo, int hi)
{
    return biasedDraw(lo, hi, true);
}

void shuffleInts(int* values, int count)
{
    if (values == nullptr || count <= 1)
        return;
    for (int i = 0; i < count - 1; ++i) {
        const quint32 span = static_cast<quint32>(count - i);
        const int j = i + static_cast<int>(shuffleDraw() % span);
        std::swap(values[i], values[j]);
    }
}

void shuffleList(CPtrList& list)
{
    const int count = list.GetCount();
    if (count < 2)
        return;
    std::vector<void*> elements;
    elements.reserve(static_cast<size_t>(count));
    POSITION pos = list.GetHeadPosition();
    while (pos != nullptr)
        elements.push_back(list.GetNext(pos));
    std::vector<int> order(elements.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    shuffleInts(order.data(), static_cast<int>(order.size()));
    list.RemoveAll();
    for (int index : order)
        list.AddTail(elements[static_cast<size_t>(index)]);
}

namespace randomtesting {

void seedEngines(quint32 shuffleSeed, quint32 biasedSeed)
{
    {
        std::lock_guard<std::mutex> lock(g_shuffleMutex);
        g_shuffleEngine.emplace(shuffleSeed);
    }
    std::lock_guard<std::mutex> lock(g_biasedMutex);
    g_biasedEngine.emplace(biasedSeed);
}

bool shuffleEngineStarted()
{
    std::lock_guard<std::mutex> lock(g_shuffleMutex);
    return g_shuffleEngine.has_value();
}

bool biasedEngineStarted()
{
    std::lock_guard<std::mutex> lock(g_biasedMutex);
    return g_biasedEngine.has_value();
}

} // namespace randomtesting
