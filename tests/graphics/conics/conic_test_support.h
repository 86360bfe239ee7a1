/*
 * Gives the conic tests gtest assertion helpers that compare exact expressions, ordered pairs,
 * equations and coefficient lists with parsed text or integers by equivalence, not by identical
 * form. Each returns an AssertionResult, so inside EXPECT_TRUE a failure prints the actual value
 * as plain text beside what was expected.
 */
#pragma once

// Shared checks of the conic tests: exact values compared by equivalence
// with a parsed text.

#include "Common/composite/MOrderedPair.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "graphics/conics/MConicSection.h"

#include <gtest/gtest.h>

// Equivalence means, for example, that 2x/3 matches (2/3)x.
inline ::testing::AssertionResult equivalentTo(const MExpression& e, const char* text)
{
    if (e.isEquivalent(MExpression(text)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << e.plainText().constData() << " is not " << text;
}

// Both coordinates must match; the message prints the whole pair.
inline ::testing::AssertionResult pairIs(const MOrderedPair& p, const char* x, const char* y)
{
    if (p.x.isEquivalent(MExpression(x)) && p.y.isEquivalent(MExpression(y)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << p.plainText().constData() << " is not (" << x << ", " << y << ")";
}

// Both sides equivalent to the texts.
inline ::testing::AssertionResult equationIs(const MEquation& e, const char* lhs, const char* rhs)
{
    if (e.lhs().isEquivalent(MExpression(lhs)) && e.rhs().isEquivalent(MExpression(rhs)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << e.plainText().constData() << " is not " << lhs << " = " << rhs;
}

// The six coefficients equivalent to the integers.
inline ::testing::AssertionResult coefficientsAre(const MConicSection& c,
                                                  std::initializer_list<int> values)
{
    // Only as many coefficients are checked as values are given, starting at index 0, and the
    // first mismatch ends the check with its index.
    int i = 0;
    for (int v : values) {
        if (!c.coefficient(i).isEquivalent(MExpression(v)))
            return ::testing::AssertionFailure()
                   << "coefficient " << i << " is " << c.coefficient(i).plainText().constData()
                   << ", not " << v;
        ++i;
    }
    return ::testing::AssertionSuccess();
}
