#pragma once

#include "Common/expression/MExpression.h"

// Whole random functions of one variable built from the terms of
// RandomTerms.h: linear, quadratic and cubic polynomials and rational
// functions. The result replaces out; every coefficient drawn through
// randomTerm is a non-zero integer (coefficient kind 1: from 1..hi half the
// time when the range spans 0). Each returns false, out untouched, when a
// draw gives up (DrawLimits.h) or the setting is not built. The int after x
// is not read; callers pass 1.

// a x + b: a from slopeLo..slopeHi; b from constantLo..constantHi, present
// when a 75 % chance holds (always drawn) or forceConstant is non-zero, and
// left out when it is 0.
bool randomLinearPolynomial(const MExpression& x, int, int slopeLo, int slopeHi, int constantLo,
                            int constantHi, MExpression& out, int forceConstant);

// Setting 1: a x^2 + c; setting 3: a x^2 + b x + c. a from leadLo..leadHi,
// b and c from otherLo..otherHi (drawn in that order), a term of 0 left out;
// terms in descending degree, not simplified further.
bool randomQuadraticPolynomial(const MExpression& x, int, int leadLo, int leadHi, int otherLo,
                               int otherHi, MExpression& out, int setting);

// Setting 4, a cubic without a critical point: h (non-zero), r and m
// (non-zero) from leadLo..leadHi until x^2 - m x + h^2 has no real zero, then
// out = +-3 (x^3/3 - m x^2/2 + h^2 x + r), sign by a 50 % chance, simplified
// (603), terms by descending degree. The other range is not read. A lead
// range that admits no such h and m (0..0) fails at the cap.
bool randomCubicPolynomial(const MExpression& x, int, int leadLo, int leadHi, int otherLo,
                           int otherHi, MExpression& out, int setting);

// A quotient that does not simplify to a polynomial, drawn again (numerator
// and denominator anew) until the simplified (600) N / D is a quotient with
// the variable in its denominator:
//  23  N = quadratic of setting 1 with lead numeratorLead, other range 1..5;
//      D = the same with lead denominatorLead;
//  30  D = linear with slope 1..denominatorLead and a constant from -5..5
//      always present, then N = a non-zero integer from
//      -numeratorLead..numeratorLead.
bool randomRationalFunction(int pattern, const MExpression& x, int, int numeratorLead,
                            int denominatorLead, MExpression& out);
