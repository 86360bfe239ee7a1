#pragma once

#include "Common/expression/MExpression.h"

// The logarithm draws of the exponential and logarithm chapter: exact
// logarithms built from a base and a power of it, and the operands of the
// chapter's log-rewriting questions. Every draw goes through the calling
// thread's runtime generator (util/core/Random.h).
//
// Draws that repeat until a condition holds stop after kMaxLogRedraws tries
// and report false; the caller then starts its question again.

constexpr int kMaxLogRedraws = 10000;

// The largest exponent drawn for a base: 2 -> 6, 3 -> 5, 5 -> 4, 10 -> 10;
// 4, 6, 7, 20, 30, 50 and 100 -> 3; any other base -> 2.
int logExponentCap(int base);

// A base from 2 to `largest`, an exponent from 0 to its cap and the power
// base^exponent, never above 50 * largest. Exponents 1 and 0 are allowed
// only by a 10 % chance each, drawn once per call. The power is compared as
// a double before it is rounded, so that a large exponent of a large base
// (10^10) is refused instead of overflowing. False at the draw bound (the
// outputs are then unspecified).
bool randomBasePower(int& base, int& exponent, int& power, int largest);

// A logarithm log_b(x) = v with an exact value, simplified. Shapes, by
// weights 60, 18, 12, 6, 4 (the last three only with allowFractions), from a
// power p = c^n of randomBasePower:
//   0: log_c(p) = n        1: log_c(1/p) = -n      2: log_p(c^f) = f/n
//   3: log_p(1/c) = -1/n   4: log_(1/c)(1/p) = n
// With `undefined` the logarithm is spoiled afterwards (a negated argument,
// or a base 0 or 1); v keeps the value of the unspoiled logarithm. False at
// a draw bound.
bool randomExactLog(MExpression& base, MExpression& value, MExpression& argument, int largest,
                    bool allowFractions, bool undefined);

// Three operands a (2 to largest), b (-largest to largest, not 0 or 1) and c
// (2 to 10 * largest) of a log-rewriting question, each an integer (80 %) or
// a fraction (a is never 1: it serves as a base); then one, two or three of
// them, at shuffled positions, become letters. Nothing is simplified.
void randomLogOperands(MExpression& a, MExpression& b, MExpression& c, int largest);
