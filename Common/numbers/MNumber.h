#pragma once

#include "Common/MPrintable.h"

#include <QtGlobal>

class CArchive;
class QFont;

// A number of the math core: an exact integer, an exact fraction (also shown as a mixed number), a
// decimal, or undefined, each possibly multiplied by the imaginary unit i. Plain value: copied
// field by field, owns nothing.
//
// Exact arithmetic (integers, fractions) is done in 64 bits and reduced before it is narrowed; a
// result that still does not fit 32 bits becomes undefined, and undefined stays undefined through
// every later operation. Decimals follow double arithmetic; a decimal that is not finite becomes
// undefined. Undefined equals only undefined and is neither less nor greater than anything.
class MNumber : public MPrintable
{
public:
    // Values of kind().
    static constexpr int kDecimal = 1;
    static constexpr int kFraction = 2;
    static constexpr int kInteger = 3;
    static constexpr int kMixed = 4; // a fraction shown as whole part and proper fraction
    static constexpr int kUndefined = -99;

    // The real integer 1.
    MNumber();
    MNumber(const MNumber& other) = default;
    MNumber& operator=(const MNumber& other) = default;
    // numerator/denominator, not reduced (6/4 stays 6/4). Kind 4 when mixed is set and
    // |denominator| < |numerator|, else kind 2; a denominator of 0 gives undefined.
    MNumber(qint32 numerator, qint32 denominator, bool mixed = false, bool imaginary = false);
    // The integer n.
    MNumber(qint32 n, bool imaginary = false);
    // The decimal v, normalized (a whole value within the int range becomes an integer).
    MNumber(double v, bool imaginary = false);

    // Exact values from 64-bit parts: reduced, then narrowed; undefined when the reduced value does
    // not fit 32 bits or the denominator is 0.
    static MNumber exactInteger(qint64 n, bool imaginary = false);
    static MNumber exactFraction(qint64 numerator, qint64 denominator, bool imaginary = false);
    static MNumber undefinedNumber();

    // Kind queries. isFraction() holds for fractions and mixed numbers alike.
    int kind() const { return m_kind; }
    bool isDecimal() const { return m_kind == kDecimal; }
    bool isFraction() const { return m_kind == kFraction || m_kind == kMixed; }
    bool isMixed() const { return m_kind == kMixed; }
    bool isIntegerKind() const { return m_kind == kInteger; }
    bool isUndefined() const { return m_kind == kUndefined; }
    void setUndefined();
    // How many numbers this thread has made undefined so far (an exact result
    // that left the range, a zero denominator). Two readings tell whether a
    // computation between them had such a result.
    static quint64 undefinedCount();

    // Decimal: the value truncated toward zero (saturated to the int range); fraction and mixed:
    // numerator / denominator truncated; integer: the integer; undefined: 1.
    qint32 intValue() const;
    // The value as a double (undefined: 1.0). Both names are the same operation.
    double toDouble() const;
    double doubleValue() const { return toDouble(); }
    // A real integer holding the fraction's numerator or denominator; 0 for other kinds.
    MNumber numerator() const;
    MNumber denominator() const;
    // Kind 3, real.
    void setInteger(qint32 n);

    bool isReal() const { return m_imaginary == 0; }
    bool isImaginary() const { return m_imaginary != 0; }
    void setImaginary() { m_imaginary = 1; }
    void clearImaginary() { m_imaginary = 0; }

    // False when imaginary or undefined; else the value is below 0.
    bool isNegative() const;
    // Decimal nearly 0, fraction numerator 0, integer 0; undefined never. The flag is ignored.
    bool isZero() const;
    // Kind 3, that integer, real.
    bool isInteger(qint32 n) const;
    // i and -i: kind 3, integer 1 or -1, imaginary.
    bool isImaginaryUnit() const;
    bool isNegativeImaginaryUnit() const;

    // In place, not reduced. False (unchanged) for undefined; the integer or numerator INT_MIN has
    // no negative: the number becomes undefined and the result is false.
    bool negate();
    // A negated copy; fractions are reduced. Undefined stays undefined.
    MNumber operator-() const;
    // When the reduced number is a real integer: out receives it, true. Else false, out untouched.
    bool toInteger(qint32& out) const;

    // A whole decimal (within the int range) becomes an integer, a mixed number that is proper
    // becomes a fraction, a whole fraction becomes an integer, and the integer 0 becomes real.
    void normalize();
    // normalize(), then a fraction gets a positive denominator and lowest terms. A mixed number
    // stays kind 4 while it is not whole. A fraction whose reduced form does not fit 32 bits (the
    // pair INT_MIN/-1) or whose denominator is 0 becomes undefined.
    void reduce();

    // In place: this += other. False, with this unchanged, when the flags differ and neither
    // operand is the real integer 0.
    bool add(const MNumber& other);
    MNumber operator*(const MNumber& other) const;
    MNumber& operator*=(const MNumber& other);
    // A zero divisor gives undefined.
    MNumber operator/(const MNumber& other) const;

    // Integers with equal flags compare exactly; different flags are unequal; otherwise the values
    // compare nearly (factor 4). Undefined equals undefined only.
    bool operator==(const MNumber& other) const;
    bool operator!=(const MNumber& other) const { return !(*this == other); }
    // Exact comparison of the values, flags ignored. False whenever an operand is undefined.
    bool operator>(const MNumber& other) const;
    bool operator<(const MNumber& other) const;
    // operator> or nearly equal values; two undefined numbers count as equal.
    bool operator>=(const MNumber& other) const;

    // The index-th root of the number as outside x (index-th root of inside). An index below 1
    // leaves the number whole: outside 1, inside the number.
    void extractRoot(int index, MNumber& outside, MNumber& inside) const;
    // Whether the index-th root can be written more simply; only an integer can answer false.
    bool rootSimplifies(int index) const;

    // The absolute decimal value with twelve significant digits, written out
    // without an exponent, no trailing zeros after the point and no trailing
    // point (callers add the sign).
    CString decimalText() const;
    // Format 0 LaTeX, any other AsciiMath. Undefined gives "". omitSign drops the minus sign,
    // omitUnitCoefficient the digit of an integer 1 or -1.
    CString formatText(int format, bool omitSign = false, bool omitUnitCoefficient = false) const;
    // The readable form; undefined gives "ERROR 011.4".
    CString plainText() const;
    // Digits after the point of a decimal's text; 0 for other kinds.
    int decimalPlaces() const;
    // Significant digits (undefined: 1).
    int digitCount() const;

    // Digits and minus sign in the upright symbol form of the font, "i" in its italic form; a
    // fraction as a stacked quotient; a mixed number as whole part, half a blank, and quotient.
    MExtent drawNumber(QPainter* painter, CPoint& position, const QFont& font, bool omitSign,
                       bool omitUnitCoefficient, bool measureOnly) const;

    // Unsigned 32-bit hash of the value and the flag.
    quint32 fingerprint() const;

    // MPrintable: drawNumber in the shared math font without options; markup always available.
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    bool hasMarkupText(int format) const override;
    CString markupText(int format) const override;

    friend bool sameImaginaryFlag(const MNumber& a, const MNumber& b);
    friend bool addNumbers(const MNumber& a, const MNumber& b, MNumber& out);
    friend void reduceRatio(MNumber& a, MNumber& b);
    friend CArchive& operator<<(CArchive& ar, const MNumber& number);
    friend CArchive& operator>>(CArchive& ar, MNumber& number);

private:
    // Sets this to the exact value numerator/denominator (64-bit parts), reduced; undefined when it
    // does not fit. Keeps the imaginary flag as given.
    void setExact(qint64 numerator, qint64 denominator, bool imaginary);

    qint32 m_kind = kInteger;
    double m_value = 1.0;
    qint32 m_numerator = 1;
    qint32 m_denominator = 1;
    qint32 m_integer = 1;
    qint32 m_imaginary = 0;
};

// True when both are real or both imaginary.
bool sameImaginaryFlag(const MNumber& a, const MNumber& b);
// out = a + b (see MNumber::add); false, with out untouched, when the sum does not exist.
bool addNumbers(const MNumber& a, const MNumber& b, MNumber& out);
// addNumbers(a, -b, out).
bool subtractNumbers(const MNumber& a, const MNumber& b, MNumber& out);
// Reduces the ratio a : b to whole numbers where it can, in place.
void reduceRatio(MNumber& a, MNumber& b);

// Characters of n in decimal, the minus sign not counted.
int digitCount(qint32 n);
// base to the exponent by repeated squaring; 0 when the power leaves the int range.
int intPower(int base, unsigned exponent);

// Archive record: kind + 1000, version 2, the flag, then the kind's fields. Reading also takes the
// older records (a bare kind of 100 or less; version 1 without the flag). A record that cannot
// stand for a number (denominator 0, INT_MIN/-1, an unknown kind) reads as undefined, with the
// stream kept in step.
CArchive& operator<<(CArchive& ar, const MNumber& number);
CArchive& operator>>(CArchive& ar, MNumber& number);
