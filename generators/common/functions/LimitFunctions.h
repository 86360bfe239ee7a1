#pragma once

#include "Common/expression/MExpression.h"

// Draw attempts of randomLimitFunction before it gives up.
constexpr int kLimitFunctionAttempts = 300;

// A trigonometric limit question: function = a T(b x) with T one of the six
// trigonometric functions, a in {-2, -1, 1, 2}, b in {1, 2}; point a special
// angle of [-pi, pi]; limitValue the exact limit there, worked out in
// radians.
//
// kind 0: any T, f(c) defined with |f(c)| <= 3 (3 itself passes); kind 1:
// tan, csc, sec or cot with the same requirement; kind 2: tan, csc, sec or
// cot undefined at c, the limit from the right (side 1), the left (any other
// side but 0) as an infinity, or two-sided (side 0) the undefined value.
// The function keeps the degree angle unit except on the one-sided kind-2
// path, where it is switched to radians.
//
// False, outputs untouched, for another kind or when no attempt met the
// requirement.
bool randomLimitFunction(int kind, const MExpression& variable, MExpression& function,
                         MExpression& limitValue, MExpression& point, int side);
