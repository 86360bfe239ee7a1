/*
 * Returns the square root of 2 or 3 when allowRoots and randomChance(25) both hold, else a number
 * from randomNumberExpression over -10..10; with allowOne clear, 1 and -1 are redrawn up to
 * kMaxDraws times.
 */
#include "generators/vectors/VectorScalars.h"

#include "generators/common/RandomValues.h"
#include "util/core/Random.h"

namespace {

// A bound on the redraws of 1 and -1 (two values in twenty).
constexpr int kMaxDraws = 1000;

} // namespace

MExpression randomVectorScalar(bool allowRoots, bool allowOne)
{
    if (allowRoots && randomChance(25))
        return makeSquareRoot(MExpression(randomChance(50) ? 2 : 3));
    MExpression s = randomNumberExpression(-10, 10, kIntegerKind, true);
    if (allowOne)
        return s;
    for (int i = 0; i < kMaxDraws && (s.isEquivalent(MExpression(1)) ||
                                       s.isEquivalent(MExpression(-1)));
         ++i)
        s = randomNumberExpression(-10, 10, kIntegerKind, true);
    // If every redraw still gave 1 or -1, the fixed 2 is returned, so with allowOne clear the
    // result is never 1 or -1.
    if (s.isEquivalent(MExpression(1)) || s.isEquivalent(MExpression(-1)))
        return MExpression(2);
    return s;
}
