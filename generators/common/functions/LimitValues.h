#pragma once

#include "Common/expression/MExpression.h"

// The limit values the calculus toolkit writes: plus infinity (the term of
// the infinity symbol), minus infinity (its unary minus) and the mark of a
// limit that does not exist, the quotient 1/0, which the standard
// simplification turns into the illegal node.
MExpression plusInfinity();
MExpression minusInfinity();
MExpression undefinedLimit();

// The value of a constant expression (no variable); false when it has none.
bool constantValue(const MExpression& e, double& out);
