#pragma once

#include "Common/composite/MMatrix.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "object/CString.h"

class MPoint;
class MVector;

// Small builders of the visible parts of questions: linear combinations with
// random coefficients, numbers and angles as math lists, the answer line of
// a value that may need rounding, numbers in digits or words, lists joined
// in random order, random and wrong-answer matrices, and the exchanges and
// sorts that go with them. Draws go through the calling thread's runtime
// generator and randomNumberExpression (RandomValues.h).

// coef1 * x + coef2 * y with random coefficients from lo to hi of the kind
// (nonzero): coef1 is 1 with firstIsOne, positive with positiveFirst (a prime
// with primeFirst). value1 and value2 get the coefficients in thousandths.
// For kind 2 at least one coefficient is not whole, and the result is
// simplified in the expanded form with constant denominators pulled into the
// coefficients and the terms in descending degree; otherwise in the standard
// form.
MExpression randomLinearCombination(const MExpression& x, const MExpression& y, int& value1,
                                    int& value2, MExpression& coef1, MExpression& coef2, int lo,
                                    int hi, int kind, bool positiveFirst, bool firstIsOne,
                                    bool primeFirst);
MExpression randomLinearCombination(const MExpression& x, const MExpression& y, int lo, int hi,
                                    int kind, bool positiveFirst, bool firstIsOne, bool primeFirst);

// lead * variable + constant, simplified: lead is 1 with leadOne, a prime up
// to hi with positiveLead and prime, a nonzero number from 1 to hi with
// positiveLead alone, else a nonzero number from lo to hi; constant is a
// nonzero number from lo to hi. Both are drawn by randomNumberExpression of
// the kind, lead first; the thousandths receive their values times 1000.
MExpression randomLinearFactor(const MExpression& variable, int lo, int hi, int kind,
                               bool positiveLead, bool leadOne, bool prime, int& leadThousandths,
                               int& constantThousandths);

// x as an integer when it nearly is one (factor 4000), else as a decimal; the
// degree sign after it when asked; every item at size points.
MMathList numberToMathList(double x, bool withDegree, int size);
// The value rounded to `places` decimals (0 to 9, half away from zero) and
// written with every one of them, "3.0" or "−6.6990", as one text item: a
// number in an expression drops its trailing zeros, while an answer rounded
// to a stated place shows that place. A value that rounds to 0 has no sign.
MMathList roundedDecimalList(double value, int places);
// An angle: in degrees with their sign, as an exact radian expression of x
// degrees, in degrees from x radians, or x as it stands.
MMathList angleValueMathList(double x, bool inDegrees, bool showDegrees);
// The angle's expression, followed by the text "°" when asked.
MMathList angleWithDegreeSign(const MExpression& angle, bool degreeSign);
// The expression alone when it is an integer (outside percent mode); else
// "expression = value" when the value is a multiple of 1/n, or "expression ≈
// value rounded to 1/n", followed by "%" in percent mode (the value times
// 100); "Expression not numeric" when it has no value.
MMathList approximationAnswerList(const MExpression& expression, int n, bool percent);
// n in digits, or in words with a chance of percentWords in 100.
CString randomNumberText(int n, int percentWords);
// The lists in order (or shuffled), separated by ",  " or, after every
// perRow of them, a line break; wrapped when 0 < perRow < count.
MMathList joinMathLists(const MMathList* lists, int count, int perRow, bool shuffle);
// rows x columns random coefficients from -bound to bound of the kind; the
// empty matrix for a size of 0 or less.
MMatrix randomNumberMatrix(int rows, int columns, int bound, int kind);
// Elements built from random coefficients and the variables among x, y and
// z (those not equivalent to 1), combined by sums with a chance of
// percentCombine in 100.
MMatrix randomSymbolicMatrix(int rows, int columns, const MExpression& x, const MExpression& y,
                             const MExpression& z, int bound, int kind, int percentCombine);
// A copy changed as asked, in this order: entries perturbed, entries
// exchanged, transposed, a row and/or column dropped (never the last one).
MMatrix wrongAnswerMatrix(const MMatrix& matrix, bool perturb, bool swapEntries, bool transpose,
                          bool dropRowOrColumn);

// The wrong answer of the topics whose wrong choices all come from elsewhere
// (deferred wrong answers, the answers of fresh problems): one text item,
// "Temporary". It draws nothing and reads nothing, so any two results are
// equal lists, and a question takes at most one of them as a choice.
MMathList placeholderWrongAnswer();

// (swapExpressions is the expression's own, MExpression.h.)
void swapVectors(MVector& a, MVector& b);
void swapVectors(MPoint& a, MPoint& b);
// Ascending, in place.
void sortPair(int& a, int& b);
void sortPair(double& a, double& b);
void sortTriple(int& a, int& b, int& c);
void sortTriple(double& a, double& b, double& c);
