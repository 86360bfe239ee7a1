#pragma once

#include "Common/expression/MExpression.h"

// A scalar for a vector question: with allowRoots, the square root of 2
// or 3 a quarter of the time; otherwise a whole number from -10 to 10, not
// 0, and with allowOne clear neither 1 nor -1.
MExpression randomVectorScalar(bool allowRoots, bool allowOne);
