#pragma once

#include "object/CString.h"

// The name of a trigonometric function by its code: 0 sine, 1 cosine,
// 2 tangent, 3 cosecant, 4 secant, 5 cotangent ("sin" ... "cot"); any other
// code gives "Error 5722".
CString trigFunctionName(int code);
