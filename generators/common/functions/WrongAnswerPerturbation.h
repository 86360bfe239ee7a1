#pragma once

#include "Common/expression/MExpression.h"

// Turns a correct numeric answer into a plausible wrong one, in place: type 0
// takes one step of e - 1, e + 1, e - 2, e + 2, e - 1/2, e + 1/2, 2e, 3e,
// e + 1/3 or e - 1/3 (each about one time in ten, through a chain of
// chances), then the absolute value of the result, simplified (603). Any
// other type leaves the expression alone.
//
// The result may equal the correct answer (1/2 - 1 gives |-1/2|) or an
// earlier wrong one: callers compare and draw again.
void perturbExpression(MExpression& expression, int type);
