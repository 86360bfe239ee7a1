#pragma once

#include "Common/expression/MExpression.h"

#include <QtGlobal>

class MMathList;

// An interval whose bounds are expressions, such as an interval of
// convergence. Callers set the fields directly.
class MExpressionInterval
{
public:
    // The open interval (0, 0).
    MExpressionInterval();

    // "lower, upper" as one line of a vertical list whose brackets show the
    // closed ends, held by a math list.
    MMathList toMathList() const;

    // Copies of the two bounds, lower first. Every record of two expressions
    // (the sequences' first term and step) answers the same pair of calls.
    MExpression copyFirstExpression() const { return lower; }
    MExpression copySecondExpression() const { return upper; }

    MExpression lower;
    MExpression upper;
    quint8 lowerClosed = 0;
    quint8 upperClosed = 0;
};

// v lies in the interval: above lo (or nearly equal to it when loClosed) and
// below hi (or nearly equal to it when hiClosed). Infinite bounds work; a NaN
// lies in no interval.
bool isWithinBounds(double v, double lo, bool loClosed, double hi, bool hiClosed);
