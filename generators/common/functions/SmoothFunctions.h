#pragma once

#include "Common/expression/MExpression.h"

// A random polynomial of degree 2 to 5 with small integer coefficients whose
// turning points lie near the origin: a fixed sparse pattern moved by a
// random translation, negated with a 50 % chance when negation is 0 (never
// when it is 1). variant 0 is general; 1 and 2 restrict the pattern (no
// linear term, no horizontal shift; variant 2 keeps the quartic even and the
// quintic unmoved). windowType has no effect; every caller passes 0.
//
// out is overwritten; false, out untouched and nothing drawn, for a degree
// outside 2-5.
bool randomSmoothFunction(int degree, const MExpression& variable, MExpression& out, int negation,
                          int variant, int windowType);
