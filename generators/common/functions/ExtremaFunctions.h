#pragma once

#include "Common/expression/MExpression.h"

// A random function for questions on extrema: c1 u^(p/3) +- c2 u^(q/3) + k
// with u = x + h, one of twelve fixed shapes picked by a chain of chances,
// h and k small random shifts. Its derivative vanishes a few units from the
// origin and is undefined at u = 0 (a cusp or a vertical tangent). out is
// overwritten. noVerticalShift and wideShifts have no effect; every caller
// passes false.
void randomExtremaFunction(const MExpression& variable, MExpression& out, bool noVerticalShift,
                           bool wideShifts);
