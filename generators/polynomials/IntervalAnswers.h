#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"

class MSolutionSet;

// The written form of the inequality topics' answers: a union of intervals
// and single points, read off a sign chart, never solved.
//
// Each piece is a one-line vertical list: "left, right" in parentheses,
// square brackets or one of each, or a single value in braces; the pieces
// are joined by the text "∪", and an empty answer is the text "Ø" (the
// letter O with stroke, as the answers have always been written).

// The texts between and instead of pieces.
extern const char* const kUnionText;
extern const char* const kEmptySetText;

// The inequality codes of MInequality.
constexpr int kRelationLess = 40;
constexpr int kRelationGreater = 50;
constexpr int kRelationLessOrEqual = 60;
constexpr int kRelationGreaterOrEqual = 70;

inline bool isInclusiveRelation(int relation)
{
    return relation == kRelationLessOrEqual || relation == kRelationGreaterOrEqual;
}

// The answer of an inequality whose critical values (the zeros of its
// numerator and denominator, sorted ascending, each with the exponent of
// its factor as multiplicity) are given: startsInside tells whether the
// values left of every critical value satisfy it. A value of odd
// multiplicity changes the sign; one of even multiplicity does not. A zero
// of the denominator never belongs to the answer; the others do exactly
// when the relation is inclusive.
MMathList intervalAnswer(const MSolutionSet& criticalPoints, const MSolutionSet& denominatorZeros,
                         int relation, bool startsInside);

// The set { value } as the answers write a single point.
MMathList pointSetAnswer(const MExpression& value);

// The relation of a new question: ">" a quarter of the time, otherwise "<"
// a third of the time, otherwise ">=" or "<=".
int drawRelation();
