#pragma once

#include "Common/expression/MExpression.h"

class MPiecewiseFunction;

// Two-piece functions split at a break point c whose pieces pass through one
// common point at the pivot p: with p = c they meet at c (a kink), with p
// elsewhere they are apart at c (a jump).

// Draw attempts of one builder before it gives up.
constexpr int kKinkJumpAttempts = 500;

// Two lines through (p, k) of different slopes; when p differs from c their
// values at c differ in size by at least 0.9. False, outputs untouched, when
// no such pair was drawn (p very close to c).
bool randomLinePieces(const MExpression& x, const MExpression& c, const MExpression& p,
                      MExpression& left, MExpression& right);

// A parabola and a line through (p, P(p)), each at most 7 in size at c, and
// when p differs from c at least 0.9 apart in size there. False, outputs
// untouched, when no such pair was drawn (c far from p).
bool randomParabolaLinePieces(const MExpression& x, const MExpression& c, const MExpression& p,
                              MExpression& left, MExpression& right);

// One of the two builders, the pieces under x < c and x >= c, or x <= c and
// x > c, replacing what pieces held; meet tells whether the two pieces have
// the same value at c. False, pieces and meet untouched, when the builder
// gave up. selector has no effect; every caller passes 0.
bool randomTwoPieceFunction(const MExpression& x, const MExpression& c, const MExpression& p,
                            MPiecewiseFunction& pieces, int selector, bool& meet);
