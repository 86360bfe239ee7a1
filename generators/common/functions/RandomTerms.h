#pragma once

#include "Common/expression/MExpression.h"

// Building blocks of random functions of one variable: coefficients,
// exponents, roots around an expression, terms, sums of terms in descending
// degree, and multiples of pi/6 or pi/4 inside a range. Outputs belong to
// the caller and are replaced; nothing lasts from one call to the next.
// Draws go through util/core/Random.h in the order given below.
//
// The builders that draw until a condition holds stop at kMaxToolkitDraws
// (DrawLimits.h) and return false, leaving their outputs as they were; the
// others return true.

// A random coefficient of the kind:
//  1  a non-zero integer from lo..hi; when lo < 0 < hi, half the time one
//     from 1..hi;
//  2  p/q with p and q non-zero from lo..hi, simplified (604), drawn again
//     while it is an integer unless hi is 1;
//  3  a decimal from lo..hi with two places, non-zero;
//  4  the square root of a square-free s from 2..hi;
//  5  n times a letter of "abc" (the letter drawn first), n non-zero from
//     lo..hi;
//  any other kind: a non-zero integer from lo..hi.
// A range of one value gives that value, 0 included (randomInt's rule).
bool randomCoefficient(int kind, int lo, int hi, MExpression& out);

// A random exponent of the kind (rootIndex is written by kind 5 only):
//  1, 3  an integer from lo..hi;
//  2     -n, n from lo..hi;
//  4     p/q, fixed by hi when lo = hi (3: 1/3, 4: 1/4, 5: 1/5, 6: 1/6,
//        7: 2/3, else 1/2), otherwise p from lo..hi and q from lo+1..hi,
//        non-zero and drawn again while isReducibleFraction(p, q);
//  5     a power p and a root index q: with lo = hi the power 1 and the index
//        hi for hi of 3 to 6, else 2; otherwise hi = 2 gives 1 and 2, hi = 3
//        1 and 2 or 3 (half and half), any other hi q from hi/2+1..hi and
//        then p from 1..hi/2, drawn again while isReducibleFraction(p, q);
//  6     0;
//  7     n times a letter of "abc" (n drawn first), simplified (604);
//  8     1 + p/q, p from 1..hi and q from 2..hi, reduced, simplified (600);
//  9     1 + p/q with p/q as for kind 5 with lo != hi, simplified (600).
// Any other kind draws nothing and returns false, outputs untouched.
bool randomExponent(int kind, int lo, int hi, MExpression& exponent, MExpression& rootIndex);

// Whether a fraction of these factors is to be refused: the first
// denominator is 1 or -1 (leading integer +-1, order key 0), the first
// numerator and denominator share their leading integer and order key, or no
// numerator's leading integer is coprime to any denominator's. An empty side
// is refused.
bool isReducibleFractionOfFactors(const MExpression numerators[],
                                  const MExpression denominators[], int numeratorCount,
                                  int denominatorCount);
// The same for one numerator and one denominator: for integers q = +-1,
// p = q and a common factor are refused.
bool isReducibleFraction(const MExpression& numerator, const MExpression& denominator);

// Kind 5: target becomes the k-th root of target (not simplified), k the
// root index of randomExponent(5, lo, hi), so 2..2 gives a square root and
// 3..3 a cube root. base is not read. Other kinds are not built: false,
// nothing drawn.
bool randomWrapFunction(int kind, int lo, int hi, MExpression& target, const MExpression& base);

// *out = c times the variable to an exponent of exponentKind, c of
// coefficientKind (the exponent, then the second variable's exponent, then
// the coefficient are drawn). Without a second variable: kind 1 c x^N, kind 3
// c / x^N, kind 5 c times the k-th root of x^N, kind 6 c alone, the other
// kinds c x^N; with a second variable y the same shapes over x^N y^M (kind 5
// the root of x y). False, *out untouched, when a draw gives up, the
// exponent kind is not 1..9 or out is null.
bool randomTerm(int exponentKind, int coefficientKind, int exponentLo, int exponentHi,
                int coefficientLo, int coefficientHi, MExpression variable, MExpression* out,
                const MExpression* secondVariable = nullptr);

// Sorts the count terms in place by descending order key (trigSetting as
// MExpression::orderKey takes it, every letter kept), negates a negative
// first term when makeLeadPositive, and writes their sum into out in that
// order (not simplified). With keepAll the first term and every later term
// that is not 0 are added and count stays; otherwise a term that is 0, or
// whose key nearly equals the key of the last non-zero term before it, is
// left out and count lowered by one (all terms 0: the sum 0, count 0).
// Callers pass monomials; a term without a key sorts as if its key were the
// last one formed. count <= 0 gives 0 and count 0.
void sortAndSumTerms(MExpression terms[], MExpression& out, int& count, bool makeLeadPositive,
                     bool keepAll, int trigSetting);

// A multiple k pi/6 (k in -6..6) or k pi/4 (k in -4..4), half and half,
// simplified (600), with low <= value <= high as isNumericallyLess and
// isNumericallyGreater judge it (a bound without a value bounds nothing).
bool randomFractionInRange(const MExpression& low, const MExpression& high, MExpression& out);

// Two such values with left < right (neither equivalent nor reversed).
bool randomIntervalInRange(const MExpression& low, const MExpression& high, MExpression& left,
                           MExpression& right);
