#pragma once

#include "Common/expression/MExpression.h"

class MPiecewiseFunction;

// Random functions built around points the caller chose, so that a limit or
// continuity question at those points has a known answer.

// Draw attempts of one loop before a builder gives up.
constexpr int kFunctionAtPointsAttempts = 200;

// A rational function of x of the given type (0-10) built from the factors
// (x - a), (x - b) and a few fixed shapes, into out, and its limit into
// limit: at a or b as the type says, one-sided for side -1 or 1, two-sided
// for side 0; at infinity for types 4, 8 and 9. Limit values are exact
// expressions, plus or minus infinity, or 1/0 (simplified: the illegal node)
// for a limit that does not exist. selector (type 0 only) asks for the limit
// at a (0) or at b (1).
//
// False, both outputs untouched, for a type outside 0-10 and for points the
// type cannot build on: a equivalent to b (types 0-2), a point without a
// value where its value decides the limit, a = 0 (types 6, 7 and 10) and
// b = 0 (type 7).
bool randomFunctionAtPoints(int type, const MExpression& x, const MExpression& a,
                            const MExpression& b, MExpression& out, int side, int selector,
                            MExpression& limit);
// The same function without its limit.
bool randomFunctionAtPoints(int type, const MExpression& x, const MExpression& a,
                            const MExpression& b, MExpression& out);

// A two-piece function at a: a random line or parabola g with |g(a)| <= 4
// under x <> a, and at x = a either g(a) (continuous) or an integer 1 to 5
// away from it. The pieces are appended to out. False, out untouched, when
// no piece with a value at a was drawn (a point without a value).
bool randomPiecewiseAtPoint(const MExpression& x, const MExpression& a, MPiecewiseFunction& out,
                            bool continuous);
