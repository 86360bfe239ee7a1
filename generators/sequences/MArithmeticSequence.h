#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"

class MEquation;
class MSummation;

// The term symbol_index, the index an integer expression.
MExpression subscriptedSymbol(int index, char symbol = 'a');
// A list of one equation, symbol_index = value.
MMathList termEquation(int index, const MExpression& value, char symbol = 'a');
// The term symbol_subscript, the subscript one of "n", "n - 1", "n + 1".
MExpression subscriptedSymbol(const char* subscript, char symbol = 'a');

// An arithmetic sequence a_n = a_1 + (n - 1)d: the value that the sequence
// and series topics draw for one question and build their texts from.
class MArithmeticSequence
{
public:
    MArithmeticSequence();

    // Draws a first term and a difference: integers, or (without
    // integersOnly) integers, decimals or fractions. A nonzero maxMagnitude
    // (at least 2) bounds every number drawn. False when the redraws found no
    // value within their budget; the caller then draws its question anew.
    bool randomize(bool integersOnly, int maxMagnitude, bool nonNegativeDifference);

    MExpression nthTerm(int n) const;
    // The terms from..to separated by ",  " (empty when from > to).
    MMathList termList(int from, int to) const;
    // termList(1, 4) and ", ...".
    MMathList firstFourTerms() const;
    // a_n = a_1 + (n - 1)d as built, or simplified with the constant first.
    MEquation explicitFormula(bool simplified) const;
    // a_n = a_(n-1) + d, or a_(n+1) = a_n + d.
    MEquation recursiveFormula(bool forwardForm) const;
    // The recursive formula above a_1 = first term, one vertical list.
    MMathList recursiveDefinition(bool forwardForm) const;
    MMathList nthTermEquation(int n, char symbol = 'a') const;
    MSummation summation(int lower, int upper, char indexLetter) const;
    // hash(first term) x 10000 + hash(difference), wrapping.
    int hash() const;
    // A nearby sequence for a wrong choice; each call moves further away.
    // False when no nonzero difference was found within the budget.
    bool perturb();

    MExpression copySecondExpression() const { return difference; }

    MExpression firstTerm;
    MExpression difference;
};
