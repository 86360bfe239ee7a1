#pragma once

#include "Common/relations/MBinaryRelation.h"

class CArchive;

// lhs = rhs.
class MEquation : public MBinaryRelation
{
public:
    // "0 = 0".
    MEquation();
    MEquation(const MExpression& lhs, const MExpression& rhs);
    MEquation(const MEquation& other);
    MEquation& operator=(const MEquation& other);
    // Reads "lhs = rhs": the text is split at its only "=" outside brackets,
    // parentheses and double quotes, and both sides are simplified in mode
    // 605. A text with no such "=", several, or nothing before it is refused:
    // both sides become illegal expressions (isIllegal() is true).
    explicit MEquation(const char* text);
    ~MEquation() override;

    // The text reader behind the text constructor: false, out untouched, when
    // the text is refused.
    static bool parse(const char* text, MExpression& lhs, MExpression& rhs);

    // Both sides become the integer 0.
    void setZero();

    // Sides pairwise equivalent, not exchanged.
    bool operator==(const MEquation& other) const;
    bool operator!=(const MEquation& other) const { return !(*this == other); }

    virtual CString plainText() const;
    // The bracket markup: "[lhs = rhs]".
    virtual CString toMarkup() const;
    // Hashes a <= b of the sides folded as a * 97 + b, so x = 2 and 2 = x hash
    // alike.
    virtual int fingerprint() const;

    MExtent drawWithFont(QPainter* painter, CPoint& position, const QFont& font,
                         bool measureOnly) const override;
    CString markupText(int format) const override;

    // --- solving (declared and defined by the solver) ---
    // (MSolutionSetAlgebra.cpp)
    // The equation in one variable solved factor by factor into out (which
    // keeps its multiplicity flag); identities give all real numbers. With an
    // interval, trigonometric general solutions are cut to it; with
    // excludeUndefined the points where a side is undefined are removed.
    // False, out untouched, without exactly one variable; false also when a
    // factor cannot be solved (out keeps the earlier factors' solutions).
    bool solve(MSolutionSet& out, const MRange* interval, bool excludeUndefined) const;
    // rejected receives the listed candidates that do not satisfy the
    // equation (compared with a tolerance relative to the sides' size).
    bool findExtraneousSolutions(const MSolutionSet& candidates, MSolutionSet& rejected) const;
    // out becomes variable^n = expression (3 x^2 = 12 gives x^2 = 4).
    bool isolatePowerOfVariable(char variable, MEquation& out, int mode) const;
    // (LinearForms.cpp) out becomes symbol = expression, simplified in the
    // mode, when the equation is of degree 1 in the symbol (terms in it to
    // the first power only, its coefficient not 0 and free of it); false,
    // out untouched, otherwise. Other variables may stay on the right.
    bool solveLinearFor(char symbol, MEquation& out, int mode) const;
    // --- end solving ---

protected:
    // The side hashes ordered and folded with the multiplier, wrapping in 32
    // bits.
    int foldedFingerprint(quint32 multiplier) const;
};

// Record: schema 1, lhs, rhs.
CArchive& operator<<(CArchive& ar, const MEquation& equation);
CArchive& operator>>(CArchive& ar, MEquation& equation);
