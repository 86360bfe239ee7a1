#pragma once

class MExpression;
class MMathList;

// The rational root theorem and Descartes' rule of signs on polynomials in
// one variable with numeric coefficients: the number and the laid-out list of
// candidates +-p/q, and the number of sign changes of the coefficients. The
// integer counting lives in util/core/ZeroCandidates.h. No state; safe on any
// thread.

// countRationalCandidates of the rounded leading coefficient and the lowest
// nonzero coefficient (after the standard simplification).
int countPolynomialRationalCandidates(const MExpression& polynomial);
// The sign changes of the coefficients from degree 0 up; zero coefficients
// are skipped.
int countSignChanges(const MExpression& polynomial);
// The same for P(-x).
int countNegativeSignChanges(const MExpression& polynomial);

// The candidates "0" (with includeZero) and "+- p/q" laid out in rows of at
// most width layout units (a width of 100 or less means 2880), as one
// vertical list inside a math list; size is the font size in negative
// twentieths of a point (-200 is 10 points). A constant below 1 gives the
// single expression 0.
MMathList rationalCandidatesList(int leading, int constant, int width, int size, bool includeZero);
MMathList polynomialRationalCandidatesList(const MExpression& polynomial, int width, int size);
