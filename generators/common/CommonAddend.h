#pragma once

#include "Common/expression/MExpression.h"

// A term the two sums share: both are expanded (mode 603), and the first
// addend of a, in its order, that is equivalent to some addend of b is copied
// to out. An expression that is not a sum counts as a sum of one addend.
// False, out untouched, when they share none.
bool commonAddend(const MExpression& a, const MExpression& b, MExpression& out);
