#pragma once

#include "Common/MPrintable.h"
#include "Common/numbers/MInlineVector.h"
#include "Common/numbers/MVariableFactor.h"
#include "object/CGeometry.h"
#include "object/CString.h"
#include "util/core/MExtent.h"

#include <QFont>

#include <vector>

class CArchive;
class MExpression;
class QPainter;

// The variable part of a monomial: x^2 y_1 pi. Factors keep the order in
// which they were first added (there is no sort); normalizing merges factors
// of the same symbol and subscript into the first occurrence and drops zero
// exponents. Equality ignores the order.
//
// Exponent arithmetic is exact: sums and differences are taken in 64 bits,
// and a result that does not fit 32 bits is clamped and recorded as an
// exponent overflow, which a term turns into an undefined coefficient.
//
// Simplify modes are the expression layer's codes (604 for the tidy pass that
// subscripts get, 600 the standard one).
class MVariableList : public MPrintable
{
public:
    MVariableList();
    // Inline: a copy of an expression tree copies one list a node.
    MVariableList(const MVariableList& other) = default;
    MVariableList(MVariableList&& other) noexcept;
    MVariableList& operator=(const MVariableList& other);
    MVariableList& operator=(MVariableList&& other) noexcept;
    ~MVariableList() override = default;

    // Count 0, normalized.
    void clear();
    void reserve(int n);
    // A copy at the end; clears the normalized flag.
    void append(const MVariableFactor& factor);
    int count() const { return static_cast<int>(m_factors.size()); }
    bool isEmpty() const { return m_factors.empty(); }
    bool isNormalized() const { return m_normalized; }
    // Subscript expressions simplified with the mode, like factors merged,
    // zero exponents dropped. Nothing happens when the list is normalized.
    void normalize(int simplifyMode = 604);
    // Some exponent sum or difference left the 32-bit range since the list
    // was last cleared or assigned.
    bool hasExponentOverflow() const { return m_overflow; }
    void clearExponentOverflow() { m_overflow = false; }

    MVariableList& operator*=(const MVariableList& other);
    bool operator==(const MVariableList& other) const;
    bool operator!=(const MVariableList& other) const { return !(*this == other); }

    // Factors, not counting a plain 'e' and a plain pi when asked.
    int variableCount(bool excludeE, bool excludePi) const;
    // The sum of the exponents (clamped to the int range), skipping a plain
    // 'e' when asked.
    int degree(bool excludeE) const;
    // A copy of the first factor with an exponent above every earlier one and
    // above 0; out stays empty (symbol 0) when there is none. True when found.
    bool highestPowerFactor(MVariableFactor& out, bool excludeE) const;
    // Normalizes, then the symbols in list order, skipping a plain 'e' and a
    // plain pi when asked. The length of the result is the count.
    CString symbols(bool excludeE, bool excludePi);
    // Normalizes; the exponent of the factor with f's symbol and subscript,
    // also written into f; 0 when absent.
    int exponentOf(MVariableFactor& f);
    // No normalizing: the index of the factor with f's symbol and subscript;
    // false with index = count when absent.
    bool findFactor(const MVariableFactor& f, int& index) const;
    // Normalizes; a matching factor takes f's exponent or is removed when it
    // is 0; otherwise a nonzero exponent is appended. False only for a zero
    // exponent without a match.
    bool setExponent(const MVariableFactor& f);
    bool setExponent(char symbol, int exponent);
    // A copy of factor i, or an empty factor when i is out of range.
    MVariableFactor factorAt(int i) const;
    // Direct access for the expression layer; i must be in range.
    const MVariableFactor& at(int i) const { return m_factors[static_cast<size_t>(i)]; }
    // Exactly one factor, with this symbol and exponent (subscript ignored).
    bool isZivodi(char symbol, int exponent) const;
    bool containsPlainSymbol(char symbol) const;
    // Removes every factor with this symbol and no subscript.
    bool removePlainSymbol(char symbol);
    bool allExponentsEven() const;
    // Normalizes; some exponent is n or more.
    bool hasExponentAtLeast(int n);
    bool hasSubscripts() const;
    // On a normalized copy: every exponent divisible by n (n nonzero, and no
    // quotient out of range); out gets the exponents divided by n.
    bool divideExponents(int n, MVariableList& out) const;
    // A normalized copy with every exponent e made n - (e mod n). An n below
    // 1 gives the normalized copy unchanged.
    MVariableList complementToPower(int n) const;
    // Matching factors take the larger exponent; others are appended.
    void mergeMaxExponents(const MVariableList& other);
    // Copies of the factors, without a plain 'e', a plain pi and zero
    // exponents as asked.
    std::vector<MVariableFactor> factorArray(bool skipE, bool skipPi, bool skipZeroExponent) const;
    bool subscriptsContainNodeType(int nodeType) const;
    // MExpression::substitute on every expression subscript; the list then
    // needs normalizing (equal subscripts may have appeared).
    void substituteInSubscripts(char symbol, const MExpression& value, int option);
    bool isFlat() const;
    // Some expression subscript holds a summation, a limit or an integral.
    bool hasTallSubscript() const;
    // Product over the factors of (2 × exponent + 51), wrapping in 32 bits;
    // symbols and subscripts do not take part.
    quint32 fingerprint() const;

    // The editable text syntax ("xxy", "PI*x", "x1*y").
    CString plainText() const;
    // LaTeX (0) or AsciiMath (1); also the list's MPrintable markup.
    CString markupText(int format) const override;

    // Italic letters, Greek glyphs, raised exponents, lowered subscripts.
    MExtent drawList(QPainter* painter, CPoint& position, const QFont& font,
                     bool measureOnly) const;

    // MPrintable
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    bool hasMarkupText(int format) const override;
    // The children of every subscript, in factor order.
    QList<const MPrintable*> children() const override;
    int maxDigits() const override;
    int maxDecimalPlaces() const override;

    friend CArchive& operator<<(CArchive& ar, const MVariableList& list);
    friend CArchive& operator>>(CArchive& ar, MVariableList& list);
    friend void cancelCommonVariables(MVariableList& a, MVariableList& b);

private:
    // a + b clamped to the int range; a clamp records the overflow.
    int addExponents(qint64 a, qint64 b);
    void mergeLikeFactors();
    void removeZeroExponents();

    // Two inline: most terms have one variable, a few two.
    MInlineVector<MVariableFactor, 2> m_factors;
    bool m_normalized = true;
    bool m_overflow = false;
};

// Normalizes both and removes their common variable part: x^3 y and x y^2
// leave x^2 and y.
void cancelCommonVariables(MVariableList& a, MVariableList& b);

// Marker -100, version 2, count, then each factor in the factor layout.
CArchive& operator<<(CArchive& ar, const MVariableList& list);
// Also reads the older layout (no marker: the count, then symbol and exponent
// per factor). The count is checked against the bytes left before anything
// is reserved. The list read is not marked normalized.
CArchive& operator>>(CArchive& ar, MVariableList& list);
