#pragma once

#include "Common/expression/MExpression.h"
#include "Common/expression/MSubexpressionIndex.h"

#include <QtGlobal>

#include <memory>

class MEquation;

// What the quick tests of a rewrite know of one part of a fraction: its trig
// function mask (sin 1, cos 2, tan 4, csc 8, sec 16, cot 32) and a 64-bit
// signature of its trigonometric nodes (one bit per node, by structural
// hash). A part that holds a trig node another part lacks can neither
// divide it nor occur in it, so both tests reject most pairs before any
// factor is compared.
struct MTrigPartMarks
{
    MTrigPartMarks() = default;
    explicit MTrigPartMarks(const MExpression& e);
    // Every trig function and node of p is also in q.
    static bool fits(const MTrigPartMarks& p, const MTrigPartMarks& q)
    {
        return (p.mask & ~q.mask) == 0 && (p.nodes & ~q.nodes) == 0;
    }

    int mask = 0;
    quint64 nodes = 0;
};

// One known identity, left side = right side, each side held as a fraction
// a/b = c/d. It rewrites a fraction n/m (a node of the proof search) in one of
// seven modes:
//   1  a factor a of m (a whole left side) becomes c, with d moved up
//   2  a factor c of m (a whole right side) becomes a, with b moved up
//   3  the left side as a factor of n/m becomes the right side
//   4  the right side as a factor of n/m becomes the left side
//   5  every occurrence of a (both sides whole) is replaced by c
//   6  every occurrence of c (both sides whole) is replaced by a
//   7  a factor d of n (right side 1/d) moves down as the left side a
class MTrigIdentity
{
public:
    MTrigIdentity(const MExpression& left, const MExpression& right);

    // Splits both sides into numerator and denominator (each simplified with
    // mode 601) and sets the flags and masks.
    void setSides(const MExpression& left, const MExpression& right);
    // The same identity in another argument: the variable of both sides
    // replaced by argument (sin(x)^2 + cos(x)^2 = 1 with 2x gives
    // sin(2x)^2 + cos(2x)^2 = 1).
    std::unique_ptr<MTrigIdentity> withArgument(const MExpression& argument) const;
    // e is equivalent to one of the two sides.
    bool hasSide(const MExpression& e) const;
    // The same test with e's standard form already made
    // (MExpression::comparisonForm), for one expression tested against many
    // identities.
    bool hasSide(const MExpression& e, const MComparisonForm& form) const;
    // left = right, each side simplified with mode 600.
    MEquation toEquation() const;

    bool canApply(int mode, const MExpression& numerator, const MExpression& denominator) const;
    // The same test with the marks of the numerator and the denominator
    // already known.
    bool canApply(int mode, const MExpression& numerator, const MExpression& denominator,
                  const MTrigPartMarks& numeratorMarks,
                  const MTrigPartMarks& denominatorMarks) const;
    // The same test with the indexes of both parts' subtrees, which the
    // search for a whole side inside a part (modes 5 and 6) reuses across
    // identities.
    bool canApply(int mode, const MExpression& numerator, const MExpression& denominator,
                  const MTrigPartMarks& numeratorMarks, const MTrigPartMarks& denominatorMarks,
                  MSubexpressionIndex* numeratorIndex, MSubexpressionIndex* denominatorIndex) const;
    // The same test with both parts' factor lists kept as well: the search
    // asks every identity in every mode whether a side divides a part.
    bool canApply(int mode, const MExpression& numerator, const MExpression& denominator,
                  const MTrigPartMarks& numeratorMarks, const MTrigPartMarks& denominatorMarks,
                  MSubexpressionIndex* numeratorIndex, MSubexpressionIndex* denominatorIndex,
                  const MFactoredFraction* numeratorFactors,
                  const MFactoredFraction* denominatorFactors) const;
    // Rewrites the fraction in place; false for a mode outside 1 to 7.
    bool apply(int mode, MExpression& numerator, MExpression& denominator) const;

    // The label of the reverse edge of a rewrite in the mode.
    static int reverseMode(int mode);

    MExpression leftNumerator;
    MExpression leftDenominator;
    MExpression rightNumerator;
    MExpression rightDenominator;
    bool leftIsWhole = false;
    bool rightIsWhole = false;
    bool leftNumeratorIsOne = false;
    bool rightNumeratorIsOne = false;
    bool leftIsOne = false;
    bool rightIsOne = false;
    quint8 leftNumeratorMask = 0;
    quint8 leftDenominatorMask = 0;
    quint8 rightNumeratorMask = 0;
    quint8 rightDenominatorMask = 0;

private:
    // Every factor of e equivalent to side replaced by with (modes 5 and 6).
    void replaceSide(MExpression& e, const MExpression& side, const MComparisonForm& sideForm,
                     const MExpression& with) const;

    MTrigPartMarks m_marks[4];
    // a, b, c and d as fractionDivides splits them, with their factor lists
    // made once.
    MFactoredFraction m_factors[4];
    // The numerators' standard forms, for the search of a whole side and
    // its replacement.
    MComparisonForm m_leftForm;
    MComparisonForm m_rightForm;
    // The two sides as single expressions (the numerator alone over 1).
    MExpression m_left;
    MExpression m_right;
    // Their standard forms.
    MComparisonForm m_leftSideForm;
    MComparisonForm m_rightSideForm;
};
