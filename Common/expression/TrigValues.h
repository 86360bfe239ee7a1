#pragma once

#include "Common/expression/MExpression.h"

// Exact and approximate values of the six trigonometric functions, the
// inverse lookup of the special values, and small classifications of angles.
//
// Function codes: 0 sine, 1 cosine, 2 tangent, 3 cosecant, 4 secant,
// 5 cotangent; any other code is invalid. Angles are in degrees unless a
// function takes an in-degrees flag. Out-arguments are written only on
// success. An undefined exact value (tan 90°, csc 0°) is the expression "1/0"
// after the standard simplification: not legal, shown as undefined.

// The ratio of two sides of a right triangle for the function (sine
// opposite/hypotenuse, ...), simplified; an invalid code gives "0 / 0".
MExpression trigRatioFromSides(int code, const MExpression& opposite, const MExpression& adjacent,
                               const MExpression& hypotenuse);

// The numeric value; false when it is undefined or the code is invalid.
bool approximateTrigValue(int code, double* out, double angle, bool inDegrees);

// The exact value at a multiple of 15° or an odd multiple of 22.5°; true
// also for the undefined marker. False for other angles and invalid codes.
bool exactTrigValue(int code, MExpression* out, double angle, bool inDegrees);
// The odd multiples of 15° (the angle nearly whole).
bool exactTrigValueAt15(int code, double angle, MExpression* out);
// The odd multiples of 22.5° (exactly).
bool exactTrigValueAt22_5(int code, double angle, MExpression* out);

// The principal special angle, in degrees, at which the function takes the
// value (compared by equivalence). invalid (may be null) is set to false, and
// to true for an invalid code.
bool exactInverseTrigAngle(int code, double* out, const MExpression& value, bool* invalid);

// The numeric inverse in degrees; false outside the function's range. The
// expression form evaluates the value first and sets invalid when it cannot.
bool inverseTrigDegrees(int code, double* out, double value, bool* invalid);
bool inverseTrigDegrees(int code, double* out, MExpression value, bool* invalid);

// The angle as an exact multiple of pi when nearly whole (150 gives 5 pi/6),
// otherwise pi d/180 with d a decimal; simplified.
MExpression degreesToRadianExpression(double degrees);
// (d/180) pi, simplified.
MExpression degreesToRadianExpression(const MExpression& degrees);

// A random special angle: of 0..180 with upTo180, else of 0..330.
double randomSpecialAngle(bool upTo180);
// The reference angle is 0, 30, 45, 60 or 90.
bool isSpecialAngle(int degrees);
// The angle to the nearest horizontal axis, in [0, 90].
double referenceAngle(double degrees);
// 1 to 4; 0 and 90 are in the first, 180 in the second, 270 in the third.
int quadrantOfAngle(double degrees);
// x is a whole number divisible by n.
bool isIntegerMultiple(double x, int n);
