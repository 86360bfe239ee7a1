#pragma once

#include "Common/expression/MExpression.h"

#include <cmath>

// Small steps the trigonometry topics take on their parameters.

// The value of an expression without variables; NaN when it has none.
inline double valueOrNan(const MExpression& e)
{
    double value = 0;
    return e.evaluate(value) ? value : std::nan("");
}

// A copy simplified in the standard mode.
inline MExpression simplifiedCopy(MExpression e)
{
    e.simplifyWith(600);
    return e;
}
