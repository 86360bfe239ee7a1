// Kink and jump pieces and random trigonometric limit functions: the one-
// sided values and limits they claim, checked on the functions' values.

#include "generators/common/functions/KinkJumpPieces.h"
#include "generators/common/functions/LimitFunctions.h"

#include "Common/relations/MInequality.h"
#include "function_samples.h"
#include "graphics/piecewise/MPiecewiseFunction.h"
#include "tests/support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <string>

namespace kink_limit_test {

namespace {

const MExpression x("x");
const MExpression pi("PI");

std::string plainOf(const MExpression& e)
{
    return std::string(e.plainText().constData());
}

// Gives the exact value n/2: an odd n becomes the fraction tree n/2 and an even n an integer. So 5
// gives 5/2, -3 gives -3/2 and 4 gives 2, matching cv = nc / 2.0.
MExpression halfOrWhole(int n)
{
    return n % 2 ? MExpression(MExpression(n) / MExpression(2)) : MExpression(n / 2);
}

// Each of the three builders is run once asking for a kink and once asking for a jump, over every
// seed, and the one-sided values at the break c are checked.
TEST(KinkJumpProperty, OneSidedValuesAtTheBreak)
{
    const int seeds = propertySeeds();
    for (int builder = 0; builder < 3; ++builder) {
        for (bool kink : {true, false}) {
            for (int seed = 1; seed <= seeds; ++seed) {
                runtimeSrand(unsigned(seed));
                const int nc = randomInt(-6, 6);
                // The pivot within 4 of the break, as the callers choose it:
                // farther off, no parabola near the pivot stays within 7.
                int np = nc;
                // For a kink the pivot stays at the break. For a jump the draw repeats until the
                // pivot differs from the break, at an offset of up to 8 halves.
                while (!kink && np == nc)
                    np = nc + randomInt(-8, 8);
                const MExpression c = halfOrWhole(nc);
                const MExpression p = halfOrWhole(np);
                const double cv = nc / 2.0;
                MExpression left, right;
                // Starts opposite to kink, so the check after randomTwoPieceFunction passes only
                // if the call set it to kink: the pieces meet exactly when a kink was asked for.
                bool meet = !kink;
                if (builder == 0) {
                    ASSERT_TRUE(randomLinePieces(x, c, p, left, right));
                } else if (builder == 1) {
                    ASSERT_TRUE(randomParabolaLinePieces(x, c, p, left, right));
                } else {
                    MPiecewiseFunction pieces;
                    ASSERT_TRUE(randomTwoPieceFunction(x, c, p, pieces, 0, meet));
                    ASSERT_EQ(pieces.pieceCount(), 2);
                    left = pieces.piece(0);
                    right = pieces.piece(1);
                    const MInequality* l = pieces.condition(0).getInequality();
                    const MInequality* r = pieces.condition(1).getInequality();
                    ASSERT_TRUE(l && r);
                    // The conditions must split the line at c with c on exactly one side: x < c
                    // with x >= c, or x <= c with x > c.
                    const std::pair<int, int> relations(l->getRelation(), r->getRelation());
                    EXPECT_TRUE(relations == std::make_pair(int(MInequality::Less),
                                                            int(MInequality::GreaterOrEqual)) ||
                                relations == std::make_pair(int(MInequality::LessOrEqual),
                                                            int(MInequality::Greater)));
                    EXPECT_EQ(meet, kink);
                }
                SCOPED_TRACE(plainOf(left) + " | " + plainOf(right) + " at " + plainOf(c) + " pivot " +
                             plainOf(p));
                // Each side of c is read from its own piece only, at 1e-7 from the break.
                const auto fromLeft = finiteValueAt(left, cv - 1e-7);
                const auto fromRight = finiteValueAt(right, cv + 1e-7);
                ASSERT_TRUE(fromLeft && fromRight);
                // Both pieces pass through one point at the pivot.
                EXPECT_NEAR(*finiteValueAt(left, np / 2.0), *finiteValueAt(right, np / 2.0), 1e-9);
                EXPECT_FALSE(left.isEquivalent(right));
                if (kink)
                    EXPECT_NEAR(*fromLeft, *fromRight, 1e-5);
                else
                    EXPECT_GE(std::fabs(std::fabs(*fromLeft) - std::fabs(*fromRight)), 0.9 - 1e-5);
                // A piece of degree 2 marks a parabola, whose values beside the break must stay
                // within 7.
                const bool parabola = left.degree(true, true) == 2 || right.degree(true, true) == 2;
                if (parabola) {
                    EXPECT_LE(std::fabs(*fromLeft), 7 + 1e-5);
                    EXPECT_LE(std::fabs(*fromRight), 7 + 1e-5);
                }
            }
        }
    }
}

// f as a function of radians.
std::optional<double> radiansAt(MExpression f, double t)
{
    f.setDisplayCodeEverywhere(91);
    return finiteValueAt(f, t);
}

TEST(LimitFunctionProperty, LimitsInRadiansBesideThePoint)
{
    const int seeds = propertySeeds();
    for (int kind : {0, 1, 2}) {
        // Kinds 0 and 1 run only two-sided, and kind 2 runs for all three sides.
        for (int side : {0, 1, -1}) {
            if (kind != 2 && side != 0)
                continue;
            for (int seed = 1; seed <= seeds; ++seed) {
                runtimeSrand(unsigned(seed));
                MExpression f, limit, point;
                ASSERT_TRUE(randomLimitFunction(kind, x, f, limit, point, side));
                SCOPED_TRACE(plainOf(f) + " at " + plainOf(point) + " -> " + plainOf(limit));
                double c = 0.0;
                ASSERT_TRUE(point.evaluate(c));
                EXPECT_LE(std::fabs(c), M_PI + 1e-12);
                // c times 12/pi must be an integer, so the point is a multiple of pi/12 within
                // [-pi, pi].
                EXPECT_NEAR(c * 12 / M_PI, std::round(c * 12 / M_PI), 1e-9) << "a special angle";
                const auto left = radiansAt(f, c - 1e-7);
                const auto right = radiansAt(f, c + 1e-7);
                ASSERT_TRUE(left && right);
                if (kind != 2) {
                    double value = 0.0;
                    ASSERT_TRUE(limit.evaluate(value));
                    EXPECT_LE(std::fabs(value), 3.0);
                    EXPECT_NEAR(*left, value, 1e-5);
                    EXPECT_NEAR(*right, value, 1e-5);
                    EXPECT_TRUE(radiansAt(f, c));
                    if (kind == 1) {
                        EXPECT_TRUE(f.containsTanSecCscCot());
                    }
                } else {
                    // Kind 2 is a pole: undefined at c and above 1e5 in size on both sides.
                    EXPECT_FALSE(radiansAt(f, c)) << "kind 2 is undefined at its point";
                    EXPECT_GT(std::fabs(*left), 1e5);
                    EXPECT_GT(std::fabs(*right), 1e5);
                    // Two-sided, the claim must be undefined and the sides of opposite sign.
                    // One-sided, the sign of that side's sample picks the infinity claimed.
                    if (side == 0) {
                        EXPECT_FALSE(limit.isWellFormed());
                        EXPECT_LT(*left * *right, 0);
                    } else {
                        const double beside = side == 1 ? *right : *left;
                        EXPECT_TRUE(limit.isEquivalent(beside > 0 ? plusInfinity()
                                                                  : minusInfinity()));
                    }
                }
            }
        }
    }
}

TEST(LimitFunction, WorkedExamplesBySeedSearch)
{
    // tan x at pi/2: from the right minus infinity, from the left plus
    // infinity, two-sided undefined. Side changes no draw, so one seed gives
    // one function for every side.
    const MExpression tanx = MExpression(1) * makeTan(MExpression(1) * x);
    const MExpression halfPi = MExpression("PI/2");
    bool seenTan = false;
    bool seenSecPiThird = false;
    // The search stops as soon as both examples have been seen, or after 4000 seeds.
    for (unsigned seed = 1; seed <= 4000 && !(seenTan && seenSecPiThird); ++seed) {
        MExpression f, limit, point;
        runtimeSrand(seed);
        ASSERT_TRUE(randomLimitFunction(2, x, f, limit, point, 1));
        if (f.isIdentical(tanx) && point.isEquivalent(halfPi)) {
            seenTan = true;
            EXPECT_TRUE(limit.isEquivalent(minusInfinity()));
            // Reseeding with the same seed redraws the same function, so only the claimed limit
            // changes with the side.
            runtimeSrand(seed);
            ASSERT_TRUE(randomLimitFunction(2, x, f, limit, point, -1));
            EXPECT_TRUE(limit.isEquivalent(plusInfinity()));
            runtimeSrand(seed);
            ASSERT_TRUE(randomLimitFunction(2, x, f, limit, point, 0));
            EXPECT_FALSE(limit.isWellFormed());
        }
        // 2 sec x at pi/3 (value 4) is never given for kinds 0 and 1; at pi/4
        // (2 sqrt 2) it may be.
        for (int kind : {0, 1}) {
            // The seed is reused for kinds 0 and 1, so each kind is tried on the same random
            // stream.
            runtimeSrand(seed);
            ASSERT_TRUE(randomLimitFunction(kind, x, f, limit, point, 0));
            const MExpression secant = MExpression(2) * makeSec(MExpression(1) * x);
            if (f.isIdentical(secant)) {
                EXPECT_FALSE(point.isEquivalent(MExpression("PI/3")));
                EXPECT_FALSE(point.isEquivalent(MExpression("-PI/3")));
                // Records that pi/4 was drawn at least once for the secant.
                seenSecPiThird |= point.isEquivalent(MExpression("PI/4"));
            }
        }
    }
    EXPECT_TRUE(seenTan);
    EXPECT_TRUE(seenSecPiThird);
}

// With seed 3, child 1 of the kind 2 function is the trigonometric node. Its angle unit must be 90
// two-sided and 91 one-sided, and kind 0 drawn two-sided must give 90.
TEST(LimitFunction, AngleUnitOfTheFunction)
{
    for (int side : {0, 1}) {
        runtimeSrand(3);
        MExpression f, limit, point;
        ASSERT_TRUE(randomLimitFunction(2, x, f, limit, point, side));
        const MExpression* trig = f.child(1);
        EXPECT_EQ(trig->angleUnit(), side == 0 ? 90 : 91) << side;
    }
    runtimeSrand(3);
    MExpression f, limit, point;
    ASSERT_TRUE(randomLimitFunction(0, x, f, limit, point, 0));
    EXPECT_EQ(f.child(1)->angleUnit(), 90);
}

} // namespace

} // namespace kink_limit_test
