#pragma once

#include "Common/expression/MExpression.h"

// Comparisons of two expressions by their values, for the draws that keep a
// random number or function inside bounds. Each works on copies and draws
// nothing.
//
// (The sampled equality of two functions, whose values agree at random
// points, is numericallyEquivalent in Common/expression/MExpression.h; the
// comparison here by order keys is another question.)

// a < b and a > b as constants (no variable, value 0). False when a and b
// are equivalent (MExpression::isEquivalent) and when either has no value;
// a comparison with NaN is false.
bool isNumericallyLess(const MExpression& a, const MExpression& b);
bool isNumericallyGreater(const MExpression& a, const MExpression& b);

// The order keys of a and b (MExpression::orderKey, trigonometric ordering
// off) are nearly equal (nearlyEqual, factor 4): with letter1 or letter2 '0'
// one key each over every letter; otherwise the keys kept to letter1 and the
// keys kept to letter2 must both agree. A key that cannot be formed counts
// as 0. So 3x^2 and -x^2 agree (2 and 2), x^2 and x^3 do not.
bool orderKeysNearlyEqual(const MExpression& a, const MExpression& b, char letter1, char letter2);
