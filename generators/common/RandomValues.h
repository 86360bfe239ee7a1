#pragma once

#include "Common/expression/MExpression.h"

// Random letters, coefficients, right triangles and wrong-answer values for
// the generators. Every draw goes through the calling thread's runtime
// generator (util/core/Random.h); "rand mod n" below is the remainder of one
// runtimeRand() value by n.
//
// The draws that repeat until a value is admissible stop after kMaxRedraws
// tries: the result is then undefined (an illegal expression, or NaN for the
// value pickers), which makes the question illegal, so the restart loop
// draws the whole question again.

constexpr int kMaxRedraws = 10000;

// Number kinds of randomNumberExpression.
constexpr int kDecimalKind = 1;
// A mixed number or a reduced fraction, half and half.
constexpr int kAnyFractionKind = 2;
constexpr int kIntegerKind = 3;
// A mixed number (a proper fraction when its whole part is 0).
constexpr int kMixedNumberKind = 4;
// A proper or improper fraction, reduced.
constexpr int kReducedFractionKind = 505;

// One letter of the text ("xxxxnnnabmkvrp" when null or empty).
char randomVariableLetter(const char* letters = nullptr);
// That letter as a variable.
MExpression randomVariableExpression(const char* letters = nullptr);
// The two, three or four letters of one group of the text, as variables
// (defaults "xyxyxyxymnabuv", "xyzabcmnppqrhjkmpqxyzxyzxyz",
// "xyzwabcdxyzwuvwx" when the text is null, empty or not whole groups).
void randomVariablePair(MExpression& first, MExpression& second, const char* pairs = nullptr);
void randomVariableTriple(MExpression& first, MExpression& second, MExpression& third,
                          const char* triples = nullptr);
void randomVariableQuad(MExpression& first, MExpression& second, MExpression& third,
                        MExpression& fourth, const char* quads = nullptr);

// A prime of 2 to 109 not above n (2 for n <= 3, without a draw).
int randomPrimeUpTo(int n);
// A divisor of n from 2 to n, or 1 with includeOne (1 for n <= 1).
int randomDivisor(int n, bool includeOne);
// A multiple of a primitive Pythagorean triple (a < b < c) with every side at
// most max(maxSide, 5).
void randomScaledPythagoreanTriple(int& a, int& b, int& c, int maxSide);
// The legs and hypotenuse of a right triangle of sides up to about maxSize:
// with percentTriple in 100 three integers (shorter leg first), else square
// roots of integers, legs in either order.
void randomRightTriangleSides(MExpression& legA, MExpression& legB, MExpression& hypotenuse,
                              int maxSize, int percentTriple);

// A random coefficient from lo to hi of the kind (any other kind: -99).
// exclude 0 and denominator < 2 mean none; places > 0 fixes the decimals of
// kind 1.
MExpression randomNumberExpression(int lo, int hi, int kind, bool nonZero = false, int exclude = 0,
                                   int denominator = 0, int places = 0);
// The same; `thousandths` receives the value times 1000 truncated (0 when it
// has none).
MExpression randomNumberExpression(int lo, int hi, int kind, int& thousandths, bool nonZero,
                                   int exclude, int denominator, int places);

// A value on the step grid within fraction of value (kept inside the soft
// limits, widened to at least minSteps steps), never nearlyEqual to value;
// with nice and a step of 1 often a multiple of 5 or 10.
double randomNearbyValue(double value, double step, double fraction, double softMin, double softMax,
                         bool nice, double hardMin, int minSteps);
// A wrong value on the step grid at least spread away from value, from
// slots of width 2 x spread on both sides whose positions depend on the
// value only (valueJitter).
double randomDistractorValue(double value, double spread, double step, double fraction,
                             double softMin, double softMax, double hardMin, int minCount);
// A deterministic spreading of x into [0, 1].
double valueJitter(double x);
