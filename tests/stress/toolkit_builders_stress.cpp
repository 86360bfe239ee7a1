// The calculus toolkit's builders on eight threads at once: each thread,
// seeded alike, must build the same functions a single thread builds alone.

#include "generators/common/functions/ExtremaFunctions.h"
#include "generators/common/functions/FunctionsAtPoints.h"
#include "generators/common/functions/KinkJumpPieces.h"
#include "generators/common/functions/LimitFunctions.h"
#include "generators/common/functions/SignAnalysis.h"
#include "generators/common/functions/SmoothFunctions.h"

#include "Common/containers/MMathList.h"
#include "Common/relations/MSolutionSet.h"
#include "graphics/piecewise/MPiecewiseFunction.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// One thread's work: every builder a few times, then the sign analysis of a
// smooth function; the hashes of what was built, in order.
std::vector<quint32> buildAll(unsigned seed)
{
    // Seeding first makes the draws below follow from seed alone, so the lone run and the threaded
    // run with the same seed must give equal vectors.
    runtimeSrand(seed);
    const MExpression x("x");
    std::vector<quint32> out;
    for (int round = 0; round < 4; ++round) {
        MExpression f;
        MExpression limit;
        MExpression point;
        // A builder that returns false adds no entry, so the vector's length is compared along
        // with its values.
        for (int type = 0; type <= 10; ++type) {
            if (randomFunctionAtPoints(type, x, MExpression(2), MExpression(-1), f, 1, 0, limit))
                out.push_back(f.hash());
        }
        MPiecewiseFunction pieces;
        if (randomPiecewiseAtPoint(x, MExpression(1), pieces, false))
            out.push_back(quint32(pieces.fingerprint()));
        bool meet = false;
        if (randomTwoPieceFunction(x, MExpression(1), MExpression(round % 2), pieces, 0, meet))
            out.push_back(quint32(pieces.fingerprint()) + meet);
        if (randomLimitFunction(round % 3, x, f, limit, point, 1))
            out.push_back(f.hash() ^ limit.hash() ^ point.hash());
        // These two results are not checked: f's hash is pushed whatever the call left in it.
        randomExtremaFunction(x, f, false, false);
        out.push_back(f.hash());
        randomSmoothFunction(2 + round, x, f, 0, 0, 0);
        out.push_back(f.hash());
        MExpression g(f);
        // g becomes f's simplified derivative in x, and f and g are passed together to both
        // searches.
        g.derivative('x', 0);
        g.simplify(600);
        MSolutionSet critical;
        findCriticalPoints(f, g, critical, true);
        out.push_back(quint32(critical.fingerprint()));
        MMathList up, down;
        findIncreaseDecreaseIntervals(f, g, up, down, MExpression(0), false, 0);
        // For example, 2 increasing and 1 decreasing interval give 63, while 1 and 2 give 33.
        out.push_back(quint32(up.getCount() * 31 + down.getCount()));
    }
    return out;
}

TEST(ThreadStress, ToolkitBuildersOnEightThreads)
{
    // Each seed appears twice, so two threads run the same seed at once.
    const unsigned seeds[] = {1, 2, 3, 4, 1, 2, 3, 4};
    std::vector<std::vector<quint32>> alone;
    // The reference runs all finish on this thread before any worker starts.
    for (unsigned seed : seeds)
        alone.push_back(buildAll(seed));
    // The vector is sized up front, so each thread writes only its own slot (i is captured by
    // value) and nothing reallocates.
    std::vector<std::vector<quint32>> together(8);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] { together[size_t(i)] = buildAll(seeds[i]); });
    for (std::thread& t : threads)
        t.join();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(together[size_t(i)], alone[size_t(i)]) << "thread " << i;
}

} // namespace
