#pragma once

#include "Common/expression/MExpression.h"

class MMathList;
class MSolutionSet;

// Sign analysis of a function of one variable: where it is zero or
// undefined, where a second function (as a rule its derivative) changes
// sign, which critical points are extrema, and the open intervals on which
// the function increases or decreases. Every function works on copies and
// appends to outputs the caller owns and has emptied; exact boundary points
// are kept as expressions, the tests are made on doubles.

// The zeros, holes and vertical asymptotes of f (each sorted ascending, non-
// real values dropped) and their union in boundaries, ascending, each point
// once. A point that is both a zero and a hole appears once; values that do
// not evaluate are left out of the union.
void findSignBoundaries(const MExpression& f, MSolutionSet& boundaries, MSolutionSet& zeros,
                        MSolutionSet& holes, MSolutionSet& verticalAsymptotes);

// The merge behind findSignBoundaries: the values of the three ascending
// lists that evaluate, appended to boundaries in ascending order, a value
// held by two lists once.
void mergeSignBoundaries(const MSolutionSet& zeros, const MSolutionSet& holes,
                         const MSolutionSet& verticalAsymptotes, MSolutionSet& boundaries);

// The boundary points of g at which f is defined, ascending; with
// onlySignChanges set, only those at which g(x - 0.1) and g(x + 0.1) have
// opposite signs.
void findCriticalPoints(const MExpression& f, const MExpression& g, MSolutionSet& out,
                        bool onlySignChanges);

// findCriticalPoints with the flag read the other way: the sign changes of
// g, or with all set every boundary point at which f is defined.
void findSignChangePoints(const MExpression& f, const MExpression& g, MSolutionSet& out, bool all);

// Appends (x, f(x)), f(x) exact, to maxima or minima when f has an extremum
// at x: mode 0 local (against f(x -+ 0.1)), mode 1 local but not absolute
// (some far value f(x -+ 20) goes beyond it), mode 2 absolute (beyond both
// far values too). Nothing when f is not real at x -+ 1/4, when a value the
// mode needs cannot be evaluated, or for another mode. randomSide has no
// effect; every caller passes false.
void classifyExtremumAt(const MExpression& f, const MExpression& x, MMathList& minima,
                        MMathList& maxima, bool randomSide, int mode);

// The open intervals on which f increases or decreases, from the sign of g
// (its derivative) 0.11 either side of each boundary point of g, as ordered
// pairs (left end, right end) with infinite ends where unbounded. With no
// boundary point the sign of g at testPoint decides the whole line. Euler's
// number is taken as 2.7183. splitAtHoles and startAtZero have no effect;
// every caller passes false and 0.
void findIncreaseDecreaseIntervals(MExpression f, MExpression g, MMathList& increasing,
                                   MMathList& decreasing, MExpression testPoint,
                                   bool splitAtHoles, int startAtZero);
