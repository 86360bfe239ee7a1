#pragma once

#include "Common/MPrintable.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/numbers/MVariableList.h"
#include "object/CGeometry.h"
#include "object/CString.h"
#include "util/core/LayoutCache.h"
#include "util/core/MExtent.h"

#include <QFont>

#include <vector>

class CArchive;
class MExpression;
class MSimplifyOptions;
class QPainter;

// A monomial: an MNumber coefficient times an MVariableList, such as 3x^2y,
// -pi r^2, 2i or 5°. The leaf of every expression tree.
//
// A term normalizes lazily: state 45 means it must be normalized before use,
// 40 that it is. Normalizing merges variables, folds positive powers of the
// variable 'i' into the coefficient's imaginary flag and reduces the
// coefficient. A product whose coefficient or exponents leave the 32-bit
// range gets an undefined coefficient.
class MTerm : public MPrintable
{
public:
    enum State
    {
        Normalized = 40,
        NeedsNormalizing = 45
    };

    // The term 0.
    MTerm();
    // The integer n.
    explicit MTerm(int n);
    // State 40 for an integer, else 45.
    explicit MTerm(const MNumber& number);
    // 1 times the factor; state 45.
    explicit MTerm(const MVariableFactor& factor);
    MTerm(const MNumber& number, const MVariableFactor& factor);
    // 1 times letter^exponent for an ASCII letter other than 'i'; else 0.
    MTerm(char letter, int exponent);
    // coefficient times the symbol code (1..30) to the power; else 0.
    MTerm(char symbolCode, int exponent, int coefficient);
    // The term syntax; a text that does not parse gives the term 0.
    explicit MTerm(const char* text);
    // Inline: a copy of an expression tree copies one term a node.
    MTerm(const MTerm& other) = default;
    MTerm(MTerm&& other) noexcept;
    MTerm& operator=(const MTerm& other);
    MTerm& operator=(MTerm&& other) noexcept;
    ~MTerm() override = default;

    int state() const { return m_state; }
    const MVariableList& variables() const { return m_variables; }

    MNumber coefficient() const { return m_coefficient; }
    // State 45, layout dropped.
    void setCoefficient(const MNumber& number);
    // The coefficient becomes 1, keeping its imaginary flag.
    void setUnitCoefficient();
    // Drops the imaginary flag and every variable; state 45.
    void makeRealConstant();
    bool negate();
    bool isImaginary() const;
    bool hasVariables(bool countImaginary) const;
    bool isConstant(bool piIsConstant, bool eIsConstant) const;
    bool isInteger(int n) const;
    bool isRealIntegerConstant() const;
    bool toInteger(int& out) const;
    bool isRealTerm(bool allowPiE) const;
    bool isNeverNegative() const;

    int variableCount(bool excludeE, bool excludePi) const;
    int degree(bool excludeE) const;
    CString symbols(bool excludeE, bool excludePi) const;
    bool highestPowerFactor(MVariableFactor& out, bool excludeE) const;
    char highestPowerSymbol(bool excludeE) const;
    bool containsPlainSymbol(char symbol) const;
    bool subscriptsContainNodeType(int nodeType) const;
    bool isFlat() const;
    bool hasTallSubscript() const;
    // The exponent of the symbol without subscript; 0 when absent.
    int exponentOf(char symbol);
    bool setExponent(char symbol, int exponent);
    bool setExponent(const MVariableFactor& factor);
    bool removePlainSymbol(char symbol);
    void invalidateLayout();
    // State 40 or 45; returns whether some variable has a subscript.
    bool setNormalizedState(bool normalized);
    // Variables, plus 1 when the coefficient is not 1; at least 1.
    int factorCount() const;
    double magnitudeBound() const;
    MTerm variablePart(bool dropE, bool dropPi) const;
    MTerm constantPart(bool dropPi, bool dropE) const;
    bool variableRoot(int n, MTerm& out) const;
    bool takeExponent(MExpression& out);
    // Copies of the normalized factors (exponents 1 unless keepExponents).
    std::vector<MVariableFactor> factorArray(bool keepExponents) const;

    // Arithmetic and comparison.
    void normalize(int mode = 604);
    MTerm& operator*=(const MTerm& other);
    MTerm operator*(const MTerm& other) const;
    // Adds the other coefficient; false (nothing changed) for a real plus an
    // imaginary coefficient. Callers check isLikeTerm first.
    bool addLikeTerm(const MTerm& other);
    bool operator==(const MTerm& other) const;
    bool operator!=(const MTerm& other) const { return !(*this == other); }

    // --- term algebra (simplification) ---
    // Replaces the variables; state 45.
    void setVariables(const MVariableList& list);
    // This term is base^r for a rational r; exponent receives r, simplified.
    bool isPowerOf(const MTerm& base, MExpression& exponent) const;
    // The index-th root of the term can be partly taken.
    bool rootSimplifies(int index) const;
    // The index-th root of the term as outside times the root of inside.
    void rootSplit(int index, MExpression& outside, MExpression& inside,
                   const MSimplifyOptions* options) const;
    // The factor that makes the n-th root of the term exact.
    MExpression rationalizingFactor(int n) const;
    // The term raised to the power, distributed over its factors.
    MExpression toExpressionPower(const MExpression& power) const;
    // In place; mode 0 the correct rule, 301-399 the wrong-rule modes.
    void differentiate(char symbol, int mode);
    // The value with the symbol (0: none) set to value; false for another
    // variable or an imaginary term (out unchanged).
    bool evaluate(double& out, char symbol, double value) const;
    // The term with value put in for the symbol (and in the subscripts).
    MExpression substitute(char symbol, const MExpression& value, int option) const;

    // Text.
    bool parse(const char* text);
    CString plainText() const;
    CString markupText(int format, bool omitSign, bool omitUnitCoefficient) const;

    // Measures or draws the term. The measured extent is cached for the font
    // and options it was taken with; any other font or options measure anew.
    MExtent drawTerm(QPainter* painter, CPoint& position, const QFont& font, bool omitSign,
                     bool omitUnitCoefficient, bool measureOnly) const;

    // Wraps in unsigned 32 bits; does not normalize first.
    quint32 fingerprint() const;

    // MPrintable
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    bool hasMarkupText(int format) const override;
    CString markupText(int format) const override;
    QList<const MPrintable*> children() const override;
    int maxDigits() const override;
    int maxDecimalPlaces() const override;

    friend CArchive& operator<<(CArchive& ar, const MTerm& term);
    friend CArchive& operator>>(CArchive& ar, MTerm& term);

private:
    // What a cached extent was measured with.
    struct LayoutKey
    {
        int pixelSize = 0;
        int weight = 0;
        uint familyHash = 0;
        bool italic = false;
        bool unicodeSymbols = false;
        bool omitSign = false;
        bool omitUnitCoefficient = false;
        bool operator==(const LayoutKey& other) const;
    };
    static LayoutKey layoutKey(const QFont& font, bool omitSign, bool omitUnitCoefficient);
    bool variablesAreDegreesOnly() const;
    void checkExponentOverflow();

    MNumber m_coefficient;
    MVariableList m_variables;
    qint32 m_state = Normalized;
    // The layout cache, which const drawing calls fill.
    MLayoutCache<LayoutKey> m_layout;
};

// Equal variables and the same imaginary flag: the two can be added.
bool isLikeTerm(const MTerm& a, const MTerm& b);

// The coefficient, the variables, then the state.
CArchive& operator<<(CArchive& ar, const MTerm& term);
CArchive& operator>>(CArchive& ar, MTerm& term);

// --- term algebra (simplification) ---
// Reduces the coefficients against each other and cancels common variables.
void cancelCommonFactors(MTerm& a, MTerm& b);
// After cancelling common variables no variable of b is left.
bool variablesDivisibleBy(const MTerm& a, const MTerm& b);
// out = a / b when b's variables divide a's; false, out unchanged, else.
bool divideIfDivisible(const MTerm& a, const MTerm& b, MTerm& out);
bool isDivisibleBy(const MTerm& a, const MTerm& b);
// divideIfDivisible guarded by isDivisibleBy.
bool divideTerms(const MTerm& a, const MTerm& b, MTerm& out);
// The positive common factor: 6x^2y and 4xy^3 give 2xy.
MTerm commonFactor(const MTerm& a, const MTerm& b);
// Divides the largest power base^k out of target and returns k (0: none).
int extractPower(MTerm& target, MTerm base);
