#pragma once

#include "Common/expression/MExpression.h"

// Numeric tests with which the calculus toolkit and the generators accept or
// refuse a random function of one variable. They keep no state, draw
// nothing and change none of their arguments: each works on copies. A value
// that cannot be worked out is never taken for a number.

// A signature integer of f: 11 x trunc(f(2)), -10989 when f(2) has no value,
// 0 when putting 2 into f leaves an illegal expression. Stored question
// signatures hold this number, so it must not change: the second evaluation
// (meant at 3) finds the variable already replaced and adds ten more times
// f(2). Values beyond the int range are clamped first.
int valueFingerprint(const MExpression& f);

// Sides of evaluateNear.
constexpr int kAtPoint = 0;
constexpr int kLeftOfPoint = 1; // any other value: right of the point

// f (lightly tidied) at the value of point (side 0), 0.1 to its left (side 1)
// or 0.1 to its right (any other side). False when the point or f there has
// no value; out is written only on success.
bool evaluateNear(const MExpression& f, const MExpression& point, double& out, int side);

// Graph windows of fitsGraphWindow: 0 is |x| < 7.1 and |y| < 7.1; 3 is
// |x| < 7.1 and 0 < y < 13.1; any other value |x| < 14.1 and |y| < 14.1, all
// strict.
constexpr int kSmallWindow = 0;
constexpr int kPositiveWindow = 3;

// The point (x, f(x)) has a real value and lies inside the window. f(x) is
// simplified (in radians when it holds a trigonometric function, whatever
// unit f carried); an ill-formed, imaginary or unevaluable value, or an f of
// several variables, is refused.
bool fitsGraphWindow(const MExpression& f, const MExpression& x, int windowType);
