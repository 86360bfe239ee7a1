#pragma once

// Integer counting behind the rational root theorem: divisors and the number
// of distinct candidates +-p/q with p dividing the constant term and q the
// leading coefficient. No state; safe on any thread.

// Neither is 0 and |a| is a multiple of |b| or |b| a multiple of |a|.
bool divisibleEitherWay(int a, int b);

// The number of positive divisors of |n|; 0 for n = 0.
int divisorCount(int n);

// The number of distinct values +-p/q (candidates compared after rounding to
// three decimals): 1 when the constant is 0, 0 when the leading coefficient
// is 0. Signs are ignored.
int countRationalCandidates(int leading, int constant);
