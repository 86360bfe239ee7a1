#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"

class MEquation;

// Small exact builders shared by the trigonometry and conic topics.
// Function codes: 0 sine, 1 cosine, 2 tangent, 3 cosecant, 4 secant,
// 5 cotangent. Draws come from the calling thread's runtime generator.

// The wanted ratio, given the value of another ratio, read off the right
// triangle whose sides the given quotient fixes (the missing side by
// Pythagoras). Always 1; a given code outside 0 to 5 leaves all sides 0.
// It is also the wanted function of the given inverse function of the value
// (sin(arccos x) = sqrt(1 - x^2)): the hypotenuse stays positive and the sign
// of the value goes to the leg that carries it at the inverse's principal
// angle.
int trigRatioFromRatio(int wantedCode, MExpression& out, int givenCode, const MExpression& value);

// An exact value of the function at a special angle, negated with a chance
// of negativePercent; the undefined value (an illegal node, never negated)
// only when allowUndefined is set. Any other code gives 0.
MExpression randomSpecialTrigValue(int code, int negativePercent, bool allowUndefined);

// numerator / denominator, or the numerator alone when the denominator is the
// integer 1; quotientComplexity is the matching size measure.
MExpression quotientUnlessOne(const MExpression& numerator, const MExpression& denominator);
int quotientComplexity(const MExpression& numerator, const MExpression& denominator);

// f(v) = right side, or the equation unchanged when asFunction is off. A
// variable letter 0 takes the right side's first variable, e and pi not
// counted, or x when it has none.
MMathList equationInFunctionNotation(const MEquation& equation, bool asFunction, char function,
                                     char variable);
