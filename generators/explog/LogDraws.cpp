/*
 * Draws the numbers behind the chapter's logarithm questions. randomBasePower picks a base and
 * exponent whose power stays in range, randomExactLog arranges those three numbers into one of
 * five exact-log shapes and may spoil it, and randomLogOperands draws three operands and turns
 * some of them into letters.
 */
#include "generators/explog/LogDraws.h"

#include "generators/common/RandomValues.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>

int logExponentCap(int base)
{
    switch (base) {
    case 2:
        return 6;
    case 3:
        return 5;
    case 5:
        return 4;
    case 10:
        return 10;
    case 4:
    case 6:
    case 7:
    case 20:
    case 30:
    case 50:
    case 100:
        return 3;
    default:
        return 2;
    }
}

bool randomBasePower(int& base, int& exponent, int& power, int largest)
{
    const bool oneAllowed = randomChance(10);
    const bool zeroAllowed = randomChance(10);
    const double limit = 50.0 * largest;
    // Each round draws a new base, so a power over the limit discards the base as well as the
    // exponent. With largest 10 the limit is 500, and 10^3 = 1000 starts a new round.
    for (int round = 0; round < kMaxLogRedraws; ++round) {
        base = randomInt(2, largest);
        exponent = -1;
        for (int draw = 0; draw < kMaxLogRedraws; ++draw) {
            const int e = randomInt(0, logExponentCap(base));
            if ((e == 1 && !oneAllowed) || (e == 0 && !zeroAllowed))
                continue;
            exponent = e;
            break;
        }
        if (exponent < 0)
            return false;
        const double exact = std::pow(double(base), double(exponent));
        if (exact > limit)
            continue;
        power = roundToInt(exact);
        return true;
    }
    return false;
}

namespace {

MExpression integer(int n)
{
    return MExpression(n);
}

MExpression reciprocal(int n)
{
    return MExpression(1) / MExpression(n);
}

} // namespace

bool randomExactLog(MExpression& base, MExpression& value, MExpression& argument, int largest,
                    bool allowFractions, bool undefined)
{
    int c = 0;
    int n = 0;
    int p = 0;
    if (!randomBasePower(c, n, p, largest))
        return false;
    int shape = -1;
    for (int draw = 0; draw < kMaxLogRedraws; ++draw) {
        // A shape index from 0 to 4 by those weights; without allowFractions only shapes 0 and 1
        // are kept, in effect 60 to 18.
        const int s = randomWeightedIndex(60, 18, 12, 6, 4);
        if (s >= 2 && !allowFractions)
            continue;
        // Each shape needs its base to be at least 2 and any denominator to be non-zero: n = 0
        // makes p = 1, so only shapes 0, 1 and 4 can hold, giving for example log_c(1) = 0.
        const bool holds = s == 0                 ? true
                           : s == 1               ? p != 0
                           : s == 2               ? p >= 2 && n != 0
                           : s == 3               ? p >= 2 && n != 0 && c != 0
                                                  : c >= 2 && p != 0;
        if (holds) {
            shape = s;
            break;
        }
    }
    switch (shape) {
    case 0:
        base = integer(c);
        value = integer(n);
        argument = integer(p);
        break;
    case 1:
        base = integer(c);
        value = integer(-n);
        argument = reciprocal(p);
        break;
    case 2: {
        int f = 1;
        const bool higher = randomChance(20);
        if (higher && n > 2)
            f = randomInt(2, n - 1);
        base = integer(p);
        value = integer(f) / integer(n);
        argument = integer(roundToInt(std::pow(double(c), double(f))));
        break;
    }
    case 3:
        base = integer(p);
        value = MExpression(-1) / integer(n);
        argument = reciprocal(c);
        break;
    case 4:
        base = reciprocal(c);
        value = integer(n);
        argument = reciprocal(p);
        break;
    default:
        return false;
    }
    // The spoiling comes after the shape is built, so value keeps the unspoiled answer: 90 % of
    // the time the argument is negated, otherwise the base becomes 0 or 1 with equal chance.
    if (undefined) {
        if (randomChance(90)) {
            argument = -argument;
        } else {
            const bool zero = randomChance(50);
            base = integer(zero ? 0 : 1);
        }
    }
    base.simplifyWith(600);
    value.simplifyWith(600);
    argument.simplifyWith(600);
    return true;
}

void randomLogOperands(MExpression& a, MExpression& b, MExpression& c, int largest)
{
    // 10 * largest is used only when it cannot overflow an int; above 0x7fffffff / 10 the upper
    // bound is the largest int itself.
    const int wide = largest > 0x7fffffff / 10 ? 0x7fffffff : 10 * largest;
    if (randomChance(80))
        a = randomNumberExpression(2, largest, kIntegerKind, true);
    else
        // A fraction may reduce to a whole number: never to 1, which is no
        // base of a logarithm.
        a = randomNumberExpression(2, largest, kReducedFractionKind, true, 1);
    if (randomChance(80))
        b = randomNumberExpression(-largest, largest, kIntegerKind, true, 1);
    else
        b = randomNumberExpression(-largest, largest, kReducedFractionKind, true, 1);
    if (randomChance(80))
        c = randomNumberExpression(2, wide, kIntegerKind, true);
    else
        c = randomNumberExpression(2, wide, kReducedFractionKind, true);

    int positions[3] = {0, 1, 2};
    shuffleInts(positions, 3);
    MExpression* operands[3] = {&a, &b, &c};
    // Letters replace two operands in 70 % of calls, one in 27 % (90 % of the rest) and all three
    // in the remaining 3 %; the shuffled positions decide which operands they are.
    if (randomChance(70)) {
        MExpression first;
        MExpression second;
        randomVariablePair(first, second);
        *operands[positions[0]] = first;
        *operands[positions[1]] = second;
    } else if (randomChance(90)) {
        *operands[positions[0]] = randomVariableExpression();
    } else {
        MExpression first;
        MExpression second;
        MExpression third;
        randomVariableTriple(first, second, third);
        *operands[positions[0]] = first;
        *operands[positions[1]] = second;
        *operands[positions[2]] = third;
    }
}
