#pragma once

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "object/CString.h"

class MExpression;
class MSolutionSet;

// The short math lines of the triangle and angle topics: the measure of an
// angle equals 40°, side a equals 5 cm, and answers that list two or three
// such lines in random order. Random choices draw from the calling thread's
// runtime generator; nothing else is kept.

// "%g" of x ("%i" of n), followed by the degree sign when degrees is set.
CString formatAngleValue(double x, bool degrees);
CString formatAngleInteger(int n, bool degrees);
// The value written as a measure in degrees: every constant term carries the
// degree sign (0 included), and a fraction that a short decimal writes
// exactly becomes that decimal (157.5°, not 315°/2).
MExpression degreeMeasure(const MExpression& value);
// Every value of the set as a degree measure; in a general solution such as
// 30 + 360n the period's multiple carries the sign too (30° + 360°n). Comes
// last: the signs make values that no longer evaluate, so sort first.
MSolutionSet degreeMeasures(const MSolutionSet& set);
// The integer as an expression, then the degree sign when asked; every item
// at the point size.
MMathList angleIntegerMathList(long n, bool degrees, int pointSize);
// The expression, then the degree sign when asked.
MMathList angleExpressionMathList(const MExpression& expression, bool degrees);
// The angle's notation ("m" and the sign before the name when measure is
// set), " = ", and the value ("%g", with the degree sign when asked).
MMathList angleMeasureStatement(const CString& angleName, double value, bool measure, bool degrees);
MMathList angleMeasureStatementForLetter(char letter, double value, bool measure, bool degrees);
// The label, " = ", and the value with its unit ("%g %s"; "%g" without one).
MMathList measureStatement(const MMathObject& label, double value, const CString& unit);
// The same with the letter in italics as the label.
MMathList measureStatementForLetter(char letter, double value, const CString& unit);
// Both parts with a separator between them: a line break for layout 1, else
// a comma and two blanks. One draw decides; with maySwap the parts change
// places half of the time.
MMathList joinTwoInRandomOrder(const MMathList& first, const MMathList& second, int layout,
                               bool maySwap);
// Three parts in one of the six orders (one draw; mayShuffle off keeps the
// given order) with two separators that stay in their places: layout 1 puts
// every part on a line of its own, layout 2 the first two on one line and the
// third below, any other layout all three on one line.
MMathList joinThreeInRandomOrder(const MMathList& first, const MMathList& second,
                                 const MMathList& third, int layout, bool mayShuffle);
