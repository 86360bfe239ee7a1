#pragma once

class MExpression;
class MSolutionSet;

// The general solutions of f(x) = value for one of the six trigonometric
// functions (code 0 sine, 1 cosine, 2 tangent, 3 cosecant, 4 secant,
// 5 cotangent), in degrees or radians, with `letter` as the integer parameter
// (30 + 360n, pi/6 + 2 pi n). A value without an exact angle is solved
// numerically, its angles rounded to 1/scale when scale > 0.
//
// False, the set untouched, for an invalid code (invalid set), a value that
// cannot be evaluated (invalid set) or a value outside the function's range
// (invalid left false). invalid may be null.
bool trigEquationSolutionSet(int code, const MExpression& value, MSolutionSet* set, bool inDegrees,
                             int scale, char letter, bool* invalid);
