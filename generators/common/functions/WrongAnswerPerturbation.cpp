/*
 * Turns an answer into a nearby wrong value: stepOfChain tries its chances in turn and applies the
 * first that holds, with e - 1/3 when none does. perturbExpression then wraps that result in an
 * absolute value and simplifies it.
 */
#include "generators/common/functions/WrongAnswerPerturbation.h"

#include "util/core/Random.h"

#include <utility>

namespace {

MExpression fraction(int p, int q)
{
    return MExpression(p) / MExpression(q);
}

// One link of the chain after another, the first chance that holds decides.
MExpression stepOfChain(const MExpression& e)
{
    if (randomChance(9))
        return e - MExpression(1);
    if (randomChance(10))
        return e + MExpression(1);
    if (randomChance(12))
        return e - MExpression(2);
    if (randomChance(15))
        return e + MExpression(2);
    if (randomChance(17))
        return e - fraction(1, 2);
    if (randomChance(20))
        return e + fraction(1, 2);
    if (randomChance(25))
        return e * MExpression(2);
    if (randomChance(33))
        return e * MExpression(3);
    if (randomChance(50))
        return e + fraction(1, 3);
    return e - fraction(1, 3);
}

} // namespace

void perturbExpression(MExpression& expression, int type)
{
    // Other types return before any random draw.
    if (type != 0)
        return;
    MExpression changed = makeAbs(stepOfChain(expression));
    changed.simplifyWith(603);
    expression = std::move(changed);
}
