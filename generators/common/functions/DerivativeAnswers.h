#pragma once

#include "Common/expression/MExpression.h"
#include "object/CString.h"

class MMathList;

// The answer of a differentiation question: *answer becomes the one equation
// f'(x) = derivative (primeNotation non-zero) or df/dx = derivative (zero),
// f the parsed functionName and x the variable; what the list held before is
// replaced. Code 0, the first derivative, is the only code built: any other
// code, or a null answer, leaves the answer alone and returns false. point is
// not read for code 0.
bool addDerivativeAnswer(int code, int primeNotation, CString functionName, MExpression variable,
                         MExpression derivative, MExpression point, MMathList* answer);
