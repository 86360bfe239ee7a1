/*
 * Builds two pieces split at c that both pass through one point above the pivot p. Two builders
 * draw candidate pairs (two lines, or a parabola and a line) and reject pairs whose sizes at c
 * cannot be evaluated or are not far enough apart. randomTwoPieceFunction picks a builder by a
 * coin flip and files its pair under complementary inequalities at c.
 */
#include "generators/common/functions/KinkJumpPieces.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/relations/MInequality.h"
#include "generators/common/functions/LimitValues.h"
#include "graphics/piecewise/MPiecewiseFunction.h"
#include "util/core/Random.h"

#include <cmath>

namespace {

// A slope from -3..3 with -3 standing for -1/2 and 3 for 1/2.
MExpression slopeFrom(int t)
{
    if (t == -3)
        return MExpression(-1) / MExpression(2);
    if (t == 3)
        return MExpression(1) / MExpression(2);
    return MExpression(t);
}

// Each of the seven codes is equally likely, so each slope -2, -1, -1/2, 0, 1/2, 1, 2 comes up one
// time in seven.
MExpression randomSlope()
{
    const int t = randomInt(-3, 3);
    return slopeFrom(t);
}

void finishPiece(MExpression& piece)
{
    piece.simplify(603);
    piece.sortTermsByDegree();
}

// The line s x - s p + v through (p, v).
MExpression lineThrough(const MExpression& x, const MExpression& s, const MExpression& p,
                        const MExpression& v)
{
    MExpression line = (s * x - s * p) + v;
    finishPiece(line);
    return line;
}

MExpression valueAtPoint(const MExpression& piece, const MExpression& c)
{
    MExpression value = piece.substituted(c);
    value.simplify(600);
    return value;
}

// |value at c| of a piece; false when it has no number.
bool sizeAt(const MExpression& piece, const MExpression& c, double& out)
{
    // Sizes are absolute values, so pieces worth 1 and -1 at c count as the same size.
    MExpression size = makeAbs(piece.substituted(c));
    size.simplify(600);
    return constantValue(size, out);
}

} // namespace

bool randomLinePieces(const MExpression& x, const MExpression& c, const MExpression& p,
                      MExpression& left, MExpression& right)
{
    // k is drawn once, so every attempt's lines pass through the same point (p, k); only the
    // slopes change.
    const int k = randomInt(-3, 3);
    const bool kink = p.isEquivalent(c);
    for (int attempt = 0; attempt < kKinkJumpAttempts; ++attempt) {
        const MExpression m1 = randomSlope();
        MExpression l = lineThrough(x, m1, p, MExpression(k));
        const MExpression m2 = randomSlope();
        MExpression r = lineThrough(x, m2, p, MExpression(k));
        double a = 0.0;
        double b = 0.0;
        if (!sizeAt(l, c, a) || !sizeAt(r, c, b))
            continue;
        // Equal slopes give equivalent lines and are rejected. Example: p = 0, c = 1, k = 2 with
        // slopes 1 and -1 gives sizes 3 and 1 at c and is accepted; with k = 0 the sizes are 1 and
        // 1, so it is rejected although the values differ.
        if (l.isNotEquivalent(r) && (kink || std::fabs(a - b) >= 0.9)) {
            left = std::move(l);
            right = std::move(r);
            return true;
        }
    }
    return false;
}

bool randomParabolaLinePieces(const MExpression& x, const MExpression& c, const MExpression& p,
                              MExpression& left, MExpression& right)
{
    const bool kink = p.isEquivalent(c);
    double pValue = 0.0;
    if (!constantValue(p, pValue))
        return false;
    // Kept as the parabola builders always did: once a downward parabola is
    // chosen, later attempts open downward too.
    bool down = false;
    for (int attempt = 0; attempt < kKinkJumpAttempts; ++attempt) {
        const int h = randomInt(-3, 3);
        // vertex = p + h, and the parabola is +-(x - vertex)^2 + k expanded, so its value at p is
        // +-h^2 + k.
        const MExpression vertex = p + MExpression(h);
        const int k = randomInt(-1, 1);
        if (randomChance(50))
            down = true;
        const MExpression x2 = x ^ MExpression(2);
        const MExpression twoV = MExpression(2) * vertex;
        const MExpression v2 = vertex ^ MExpression(2);
        MExpression parabola = down ? ((-x2 + twoV * x) - v2) + MExpression(k)
                                    : ((x2 - twoV * x) + v2) + MExpression(k);
        finishPiece(parabola);

        double atPivot = 0.0;
        if (!constantValue(valueAtPoint(parabola, p), atPivot))
            continue;
        // With p > 0 the line always goes left; with p = 0 only when P(p) >= 0; with p < 0 never.
        // The slope is made non-positive when p and P(p) lie on opposite sides of 0.
        const bool swap = atPivot >= 0 ? pValue >= 0 : pValue > 0;
        const bool negativeSlope = (pValue > 0 && atPivot < 0) || (pValue < 0 && atPivot >= 0);

        // v equals P(p), so the line meets the parabola at p. Example: p = 1, h = 2, k = 0, upward
        // gives x^2 - 6x + 9 and v = 4; p > 0, so the line is the left piece.
        MExpression v = down ? MExpression(k) + (-MExpression(h * h)) : MExpression(k + h * h);
        v.simplify(600);
        // slopeFrom maps 0..3 to 0, 1, 2 or 1/2.
        int s = randomInt(0, 3);
        if (negativeSlope)
            s = -s;
        const MExpression line = lineThrough(x, slopeFrom(s), p, v);

        MExpression l = swap ? line : parabola;
        MExpression r = swap ? parabola : line;
        double a = 0.0;
        double b = 0.0;
        if (!sizeAt(l, c, a) || !sizeAt(r, c, b))
            continue;
        // Both sizes must be at most 7 at c; for a jump they must also be at least 0.9 apart.
        if (a <= 7 && b <= 7 && (kink || std::fabs(a - b) >= 0.9)) {
            left = std::move(l);
            right = std::move(r);
            return true;
        }
    }
    return false;
}

bool randomTwoPieceFunction(const MExpression& x, const MExpression& c, const MExpression& p,
                            MPiecewiseFunction& pieces, int selector, bool& meet)
{
    (void)selector;
    MExpression left;
    MExpression right;
    // When the chosen builder gives up, the other is not tried.
    const bool built = randomChance(50) ? randomLinePieces(x, c, p, left, right)
                                        : randomParabolaLinePieces(x, c, p, left, right);
    if (!built)
        return false;
    // The point x = c goes to the right piece or to the left piece with equal chance.
    int leftRelation = MInequality::Less;
    int rightRelation = MInequality::GreaterOrEqual;
    if (!randomChance(50)) {
        leftRelation = MInequality::LessOrEqual;
        rightRelation = MInequality::Greater;
    }
    pieces.clear();
    pieces.addPiece(left, MMathList(MMathObject(MInequality(x, leftRelation, c))), right,
                    MMathList(MMathObject(MInequality(x, rightRelation, c))));
    // For a kink both pieces pass through the pivot point at c, so meet is true; for a jump their
    // sizes at c differ by at least 0.9, so it is false.
    meet = valueAtPoint(left, c).isEquivalent(valueAtPoint(right, c));
    return true;
}
