#pragma once

#include <QtGlobal>

// Small numeric functions shared by the generators, the math core and the drawing code. They keep
// no state and may be called from any thread at once.
//
// Conversions of doubles to int saturate: values beyond the int range give the nearest end of it,
// and a NaN gives 0.

// Tolerant comparison: true when -tol < a - b < tol.
bool nearlyEqualAbs(double a, double b, double tol);

// True when |a - b| < max(1e-13, |a + b| * DBL_EPSILON * k), or when |a - b| is below the smallest
// normal double. k is 4 for equality and zero tests, 400 for tests of nearly whole numbers.
bool nearlyEqual(double a, double b, double k);

// nearlyEqual(x, roundToInt(x), k).
bool isNearlyInteger(double x, double k);

// x rounded half away from zero (2.5 gives 3, -2.5 gives -3).
int roundToInt(double x);
int floorToInt(double x);
int ceilToInt(double x);

// x rounded to a multiple of 1/n. The fraction part is rounded with a bias of 0.500001, so a
// fraction a hair below half a step is still rounded away from zero. n = 0 gives x.
double roundToFraction(double x, int n);

// step * roundToInt(x / step).
double roundToMultiple(double x, double step);

// i rounded to a multiple of m, the quotient taken in doubles.
int roundIntToMultiple(int i, int m);

// The greatest common divisor of |a| and |b|; 1 when either is 0. gcd(INT_MIN, INT_MIN) is 2^31,
// which no int holds: it gives INT_MIN, so that dividing either argument by it still gives 1.
int gcd(int a, int b);
// The same on values that come from 32-bit fields or their products (never
// INT64_MIN): the greatest common divisor of |a| and |b|, 1 when either is 0.
qint64 gcd64(qint64 a, qint64 b);

// The largest perfect square dividing n, sign ignored (1 for 0).
int largestSquareFactor(int n);

// Primality; false below 2.
bool isPrime(int n);

// (a * b) / c rounded half away from zero, in 64 bits; -1 when c is 0 or the result leaves the
// int range.
int mulDiv(int a, int b, int c);

// Counting with overflow detection: 0 when the arguments are out of range or a step of the
// computation leaves the positive int range.
int factorial(int n);
int binomialCoefficient(int n, int k);
int permutationCount(int n, int k);

// The fraction num/den nearest x by continued fractions (at most 20 steps). False when |x| lies
// outside [1/2147483647, 2147483647], or when no convergent is nearly x before the 20th step or
// before its terms leave the int range.
bool approximateFraction(double x, int& numerator, int& denominator);

// Steps (a, b) to the next factor pair of |a| * |b| in order of increasing first factor: from
// (1, 12) the pairs run (2, 6), (3, 4), (4, 3), (6, 2), (12, 1). False after the last pair, when
// either is 0, or when a factor does not fit an int.
bool nextFactorPair(int& a, int& b);

// qsort comparator for descending order: the sign of *second - *first.
int compareIntsDescending(const void* first, const void* second);

// Both below 0, both above 0, or both (nearly) 0.
bool sameSign(double a, double b);
bool sameSign(int a, int b);

// Both even or both odd, sign ignored.
bool sameParity(int a, int b);

// The real roots of a x^2 + b x + c: 0 (roots untouched), 1 (a double root, written to both) or 2.
int solveQuadratic(double& root1, double& root2, double a, double b, double c);

bool isAsciiLetter(char c);
bool isAsciiDigit(char c);

double radiansToDegrees(double x);
double degreesToRadians(double x);

// The angle in [0, 360).
double normalizeDegrees(double x);
