// Every draw loop of the toolkit ends: a request that cannot be met is
// refused with the outputs untouched, after a bounded number of draws.

#include "generators/common/functions/FunctionsAtPoints.h"
#include "generators/common/functions/KinkJumpPieces.h"
#include "generators/common/functions/LimitFunctions.h"

#include "graphics/piecewise/MPiecewiseFunction.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <functional>

namespace bounded_loops_test {

namespace {

const MExpression x("x");

TEST(BoundedLoops, ImpossibleRequestsAreRefused)
{
    struct Case
    {
        const char* name;
        std::function<bool(MExpression&, MExpression&)> call;
        int draws; // random draws until the loop gives up at its cap
    };
    // Line pieces: k once, two slopes an attempt. Parabola and line: h, k,
    // the opening and the line's slope an attempt. Two pieces: the choice of
    // builder first.
    const int linePieces = 1 + 2 * kKinkJumpAttempts;
    const int parabolaPieces = 4 * kKinkJumpAttempts;
    const MExpression noValue("1/0");
    const Case cases[] = {
        // Lines through the pivot cannot be 0.9 apart a hundredth away from it.
        {"line pieces, pivot beside the break",
         [&](MExpression& l, MExpression& r) {
             return randomLinePieces(x, MExpression(0), MExpression("1/100"), l, r);
         },
         linePieces},
        // Every parabola through a pivot near 0 is far above 7 at x = 50.
        {"parabola pieces, break far from the pivot",
         [&](MExpression& l, MExpression& r) {
             return randomParabolaLinePieces(x, MExpression(50), MExpression(0), l, r);
         },
         parabolaPieces},
        {"two pieces, break far from the pivot",
         [&](MExpression&, MExpression&) {
             MPiecewiseFunction pieces;
             bool meet = false;
             const bool ok = randomTwoPieceFunction(x, MExpression(50), MExpression(0), pieces, 0,
                                                    meet);
             EXPECT_EQ(pieces.pieceCount(), 0);
             return ok;
         },
         -1},
        {"limit function of an unknown kind",
         [&](MExpression& f, MExpression& l) {
             MExpression point;
             return randomLimitFunction(3, x, f, l, point, 0);
         },
         0},
    };
    for (const Case& c : cases) {
        runtimeSrand(11);
        MExpression first("17");
        MExpression second("19");
        EXPECT_FALSE(c.call(first, second)) << c.name;
        EXPECT_TRUE(first.isIdentical(MExpression("17"))) << c.name;
        EXPECT_TRUE(second.isIdentical(MExpression("19"))) << c.name;
        if (c.draws < 0)
            continue;
        const int next = runtimeRand();
        runtimeSrand(11);
        for (int i = 0; i < c.draws; ++i)
            runtimeRand();
        EXPECT_EQ(next, runtimeRand()) << c.name << ": gave up after " << c.draws << " draws";
    }
}

} // namespace

} // namespace bounded_loops_test
