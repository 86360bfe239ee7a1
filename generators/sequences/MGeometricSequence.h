#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "generators/sequences/MArithmeticSequence.h"

class MEquation;
class MSummation;

// A geometric sequence a_n = a_1 r^(n - 1): the value every geometric
// question is made from.
class MGeometricSequence
{
public:
    MGeometricSequence();

    // The general draw: an integer, decimal-first-term or fractional ratio.
    // False when no decimal first term was found within the budget.
    bool randomize(bool integersOnly);
    // The draw of the series topics; with seriesMode and convergentOnly the
    // ratio is of magnitude below 1.
    bool randomizeForSeries(bool integersOnly, bool seriesMode, bool convergentOnly,
                            bool listedDecimals);

    MExpression copySecondExpression() const { return ratio; }

    MExpression nthTerm(int n) const;
    MMathList nthTermEquation(int n, char symbol = 'a') const;
    MMathList termList(int from, int to) const;
    MMathList firstFourTerms() const;
    // a_n = a_1 r^(n - 1), not simplified.
    MEquation explicitFormula() const;
    MEquation recursiveFormula(bool forwardForm) const;
    MMathList recursiveDefinition(bool forwardForm) const;
    // Sigma of the terms from lower to upper; to infinity when upper <= 0.
    MSummation summation(int lower, int upper, char indexLetter) const;
    // The sum of the terms from a_fromTerm on when |r| < 1 and fromTerm > 0;
    // otherwise false and out unchanged.
    bool infiniteSum(MExpression& out, int fromTerm) const;
    // Whether largest(a_1) x largest(r)^(n - 1) is above the bound (true too
    // when either has no number to measure).
    bool exceedsBound(double bound, int n) const;
    // A nearby sequence for a wrong choice.
    void perturb();
    // hash(first term) x 30000 + hash(ratio), wrapping.
    int hash() const;

    MExpression firstTerm;
    MExpression ratio;
};
