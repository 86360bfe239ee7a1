/*
 * Picks one of twelve fixed shapes c1 u^(p/3) ± c2 u^(q/3) at random, shifts it by u = x + h and
 * by k, and simplifies the sum. Each shape has its own range of h, which places a zero of the
 * derivative within a few units of the origin. The point u = 0, where the derivative is undefined,
 * moves with h.
 */
#include "generators/common/functions/ExtremaFunctions.h"

#include "util/core/Random.h"

namespace {

MExpression ratio(int p, int q)
{
    return MExpression(p) / MExpression(q);
}

// c u^(p/3)
MExpression thirdsTerm(const MExpression& c, const MExpression& u, int p)
{
    return c * (u ^ ratio(p, 3));
}


} // namespace

void randomExtremaFunction(const MExpression& variable, MExpression& out, bool noVerticalShift,
                           bool wideShifts)
{
    (void)noVerticalShift;
    (void)wideShifts;
    const int k = randomInt(-2, 2);

    int shape = 0;
    // Taken as percentages, the nested 25, 33, 50 chains split a group of four shapes into parts
    // of about a quarter each, and the 50 splits a pair in half; the outer chances weight the
    // groups.
    if (randomChance(17)) {
        if (randomChance(25))
            shape = 1;
        else if (randomChance(33))
            shape = 2;
        else if (randomChance(50))
            shape = 3;
        else
            shape = 4;
    } else if (randomChance(25)) {
        shape = randomChance(50) ? 5 : 6;
    } else if (randomChance(50)) {
        if (randomChance(25))
            shape = 7;
        else if (randomChance(33))
            shape = 8;
        else if (randomChance(50))
            shape = 9;
        else
            shape = 10;
    } else {
        shape = randomChance(50) ? 11 : 12;
    }

    // Each row keeps a derivative zero close to the origin: shape 1 has f' = (u - 2)/(4u^(2/3)),
    // which is zero at u = 2, so h in 1..2 puts that zero at x = 2 - h, between 0 and 1.
    static const int hRange[13][2] = {{0, 0},  {1, 2},   {1, 2},   {-2, -1}, {-2, -1},
                                      {-3, 3}, {-3, 3},  {3, 4},   {3, 4},   {-4, -3},
                                      {-4, -3}, {-2, 2}, {-2, 2}};
    const int h = randomInt(hRange[shape][0], hRange[shape][1]);
    MExpression u = variable + MExpression(h);
    u.simplify(600);

    MExpression f;
    switch (shape) {
    case 1:
        f = thirdsTerm(ratio(3, 16), u, 4) - thirdsTerm(ratio(3, 2), u, 1);
        break;
    case 2:
        f = thirdsTerm(ratio(-3, 16), u, 4) + thirdsTerm(ratio(3, 2), u, 1);
        break;
    case 3:
        f = thirdsTerm(ratio(3, 16), u, 4) + thirdsTerm(ratio(3, 2), u, 1);
        break;
    case 4:
        f = thirdsTerm(ratio(-3, 16), u, 4) - thirdsTerm(ratio(3, 2), u, 1);
        break;
    // Shapes 5, 6, 11 and 12 have derivatives with a factor u^2 - 4, zero at u = ±2; shapes 7 to
    // 10 have, up to sign, (u ∓ 4)/(3u^(1/3)), zero at u = ±4 and matched by h near ∓4.
    case 5:
        f = thirdsTerm(ratio(1, 4), u, 8) - thirdsTerm(MExpression(4), u, 2);
        break;
    case 6:
        f = thirdsTerm(ratio(-1, 4), u, 8) + thirdsTerm(MExpression(4), u, 2);
        break;
    case 7:
        f = thirdsTerm(ratio(1, 5), u, 5) - thirdsTerm(MExpression(2), u, 2);
        break;
    case 8:
        f = -thirdsTerm(ratio(1, 5), u, 5) + thirdsTerm(MExpression(2), u, 2);
        break;
    case 9:
        f = thirdsTerm(ratio(1, 5), u, 5) + thirdsTerm(MExpression(2), u, 2);
        break;
    case 10:
        f = -thirdsTerm(ratio(1, 5), u, 5) - thirdsTerm(MExpression(2), u, 2);
        break;
    case 11:
        f = thirdsTerm(ratio(1, 6), u, 7) - thirdsTerm(ratio(14, 3), u, 1);
        break;
    default:
        f = -thirdsTerm(ratio(1, 6), u, 7) + thirdsTerm(ratio(14, 3), u, 1);
        break;
    }
    out = f + MExpression(k);
    out.simplify(610);
}
