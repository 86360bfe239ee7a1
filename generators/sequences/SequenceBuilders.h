#pragma once

#include "Common/expression/MExpression.h"

class MEquation;

// Random sequences that are, as a rule, neither arithmetic nor geometric:
// recursive (a_n = n a_(n-1)) or explicit (a_n = 2^n / (2n + 1)). Each
// builder writes a_1..a_count into terms[0..count-1] (simplified) and sets
// divergent to 1 for the kinds that grow or oscillate without limit.
//
// The redraws are bounded: a builder that finds nothing admissible within
// its budget returns false, and the caller draws its question anew.

// The kinds of the recursive builder, as its table numbers them.
enum MRecursiveKind
{
    kRecursiveArithmetic = 0,
    kRecursiveGeometric = 1,
    kRecursiveAddedIndex = 2,
    kRecursiveMultipliedIndex = 3,
    kRecursiveHalving = 4,
    kRecursiveTenTimes = 5,
};

bool randomRecursiveSequence(MExpression terms[], MEquation& formula, int& divergent,
                             bool forwardForm, bool allowArithmetic, bool allowGeometric,
                             int count);
bool randomExplicitSequence(MExpression terms[], MEquation& formula, int& divergent,
                            bool allowArithmetic, bool allowGeometric, int count);
// A quotient of two of "2n + 1", "2^n", "2n", "n", "n*n", "n*n*n".
MExpression randomTemplateQuotient(int& divergent);
// One of the two builders at random; with integersOnly drawn again until
// every term is an integer. The formula is dropped.
bool randomSequenceTerms(MExpression terms[], int& divergent, bool forwardForm,
                         bool allowArithmetic, bool allowGeometric, bool integersOnly, int count);

// The recursive sequence of one kind from a_1, with its parameter (the
// difference, ratio or added constant; unused by kinds 2 to 4): what the
// random builder draws into.
void recursiveSequence(int kind, const MExpression& first, int parameter, bool forwardForm,
                       MExpression terms[], MEquation& formula, int count);
// The template of randomTemplateQuotient, numbered 1 to 6.
MExpression sequenceTemplate(int number);
