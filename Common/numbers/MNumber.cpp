/*
 * Represents one number, real or imaginary, as an exact integer, an exact fraction, a mixed
 * number, a double, or the undefined value, and does arithmetic, root extraction, ratio reduction,
 * text output and archiving on it. Exact results are first built in 64 bits and then passed
 * through setExact, which reduces them to lowest terms. When the reduced parts do not fit 32 bits,
 * setExact makes the result undefined rather than rounding it. normalize and reduce collapse
 * decimals that lie near an integer, and whole fractions, into the integer kind; an integer zero
 * always loses the imaginary flag, so 0i and 0 compare equal. Undefined values made through
 * setUndefined are counted per thread.
 */
#include "Common/numbers/MNumber.h"

#include "object/CArchive.h"
#include "util/core/MathText.h"
#include "util/core/NumericHelpers.h"
#include "util/core/SmallHelpers.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The test every 64-bit intermediate must pass before it is narrowed into a 32-bit field.
bool fitsInt(qint64 v)
{
    return v >= INT_MIN && v <= INT_MAX;
}

// |v| for values that come from 32-bit fields or their products (never INT64_MIN).
qint64 abs64(qint64 v)
{
    return v < 0 ? -v : v;
}

// True when the product fits 64 bits; on overflow the callers ignore whatever is left in out and
// take their fallback path.
bool mul64(qint64 a, qint64 b, qint64& out)
{
    return !__builtin_mul_overflow(a, b, &out);
}
bool add64(qint64 a, qint64 b, qint64& out)
{
    return !__builtin_add_overflow(a, b, &out);
}

// The braces of an exponent or index number, for values that may lie outside the int range (the
// negation of INT_MIN): a single digit stands alone, anything else is braced.
CString bracedNumber64(qint64 n)
{
    // Only 0 to 9 go through bracedNumber; 12 gives {12} and -3 gives {-3}, since a negative value
    // is never a single digit.
    if (n >= 0 && n <= 9)
        return bracedNumber(static_cast<int>(n));
    CString text;
    text.Format("{%lld}", static_cast<long long>(n));
    return text;
}

CString int64Text(qint64 n)
{
    CString text;
    text.Format("%lld", static_cast<long long>(n));
    return text;
}

// The decimal's value truncated toward zero, when that fits an int.
bool truncatedInt(double v, qint32& out)
{
    // The bounds are exclusive at one past each end, so values such as -2147483648.7 still
    // truncate into range. The negated form also rejects NaN, because every comparison with NaN is
    // false.
    if (!(v > static_cast<double>(INT_MIN) - 1.0 && v < static_cast<double>(INT_MAX) + 1.0))
        return false;
    out = static_cast<qint32>(std::trunc(v));
    return true;
}

constexpr quint32 kFingerprintModulus = 4294967291u; // 2^32 - 5
// Only archives of exactly this version carry the imaginary flag; a higher version is refused on
// load.
constexpr qint32 kArchiveVersion = 2;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

MNumber::MNumber() = default;

// The parts are stored as given and not reduced, so 4/2 stays a fraction until normalize or reduce
// runs. The kind is mixed only when the magnitude of the numerator exceeds that of the
// denominator: (7, 2, mixed) is mixed, while (1, 2, mixed) stays a fraction.
MNumber::MNumber(qint32 numerator, qint32 denominator, bool mixed, bool imaginary)
    : m_kind(kFraction), m_value(0.0), m_numerator(numerator), m_denominator(denominator),
      m_integer(0), m_imaginary(imaginary ? 1 : 0)
{
    // -2^31 / -1 has no 32-bit value; no number has a zero denominator.
    if (denominator == 0 || (numerator == INT_MIN && denominator == -1))
        setUndefined();
    else if (mixed && abs64(denominator) < abs64(numerator))
        m_kind = kMixed;
}

MNumber::MNumber(qint32 n, bool imaginary) : m_integer(n), m_imaginary(imaginary ? 1 : 0) {}

// normalize runs at once, so a non-finite value becomes undefined and a value such as 3.0 becomes
// the integer 3.
MNumber::MNumber(double v, bool imaginary)
    : m_kind(kDecimal), m_value(v), m_imaginary(imaginary ? 1 : 0)
{
    normalize();
}

// An n outside the int range gives the undefined number.
MNumber MNumber::exactInteger(qint64 n, bool imaginary)
{
    MNumber result;
    result.setExact(n, 1, imaginary);
    return result;
}

// Reduced to lowest terms through setExact, so (12, 8) gives 3/2, (4, 2) gives the integer 2, and
// a zero denominator gives undefined.
MNumber MNumber::exactFraction(qint64 numerator, qint64 denominator, bool imaginary)
{
    MNumber result;
    result.setExact(numerator, denominator, imaginary);
    return result;
}

MNumber MNumber::undefinedNumber()
{
    MNumber result;
    result.setUndefined();
    return result;
}

namespace {
// Only setUndefined increments this counter, so the undefined kinds set directly by the archive
// reader are not counted.
thread_local quint64 t_undefinedMade = 0;
} // namespace

void MNumber::setUndefined()
{
    m_kind = kUndefined;
    ++t_undefinedMade;
}

quint64 MNumber::undefinedCount()
{
    return t_undefinedMade;
}

// The sign moves to the numerator before the gcd division. A worked case: (12, 8) has gcd 4 and
// becomes the fraction 3/2.
void MNumber::setExact(qint64 numerator, qint64 denominator, bool imaginary)
{
    m_imaginary = imaginary ? 1 : 0;
    // Parts here come from products of 32-bit values, so they are far from INT64_MIN; refuse it
    // all the same rather than negate it.
    if (denominator == 0 || numerator == LLONG_MIN || denominator == LLONG_MIN) {
        setUndefined();
        return;
    }
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const qint64 g = gcd64(numerator, denominator);
    numerator /= g;
    denominator /= g;
    // Whole results become the integer kind. A zero also drops the imaginary flag, so 0i matches
    // the real 0 in operator== and in addNumbers.
    if (denominator == 1) {
        if (!fitsInt(numerator)) {
            setUndefined();
            return;
        }
        m_kind = kInteger;
        m_integer = static_cast<qint32>(numerator);
        if (m_integer == 0)
            m_imaginary = 0;
        return;
    }
    // Either part overflowing makes the result undefined; it is never approximated by a decimal.
    if (!fitsInt(numerator) || !fitsInt(denominator)) {
        setUndefined();
        return;
    }
    m_kind = kFraction;
    m_numerator = static_cast<qint32>(numerator);
    m_denominator = static_cast<qint32>(denominator);
}

// ---------------------------------------------------------------------------------------------
// Queries

qint32 MNumber::intValue() const
{
    // Decimals truncate toward zero and saturate at the int limits, and NaN gives 0. Fractions
    // truncate through 64-bit division, so -7/2 gives -3. The undefined kind gives 1.
    switch (m_kind) {
    case kDecimal:
        if (std::isnan(m_value))
            return 0;
        if (m_value >= static_cast<double>(INT_MAX))
            return INT_MAX;
        if (m_value <= static_cast<double>(INT_MIN))
            return INT_MIN;
        return static_cast<qint32>(m_value);
    case kFraction:
    case kMixed: {
        if (m_denominator == 0)
            return 0;
        const qint64 q = static_cast<qint64>(m_numerator) / m_denominator;
        return q > INT_MAX ? INT_MAX : static_cast<qint32>(q);
    }
    case kInteger:
        return m_integer;
    default:
        return 1;
    }
}

// Fractions divide in double precision; the imaginary flag is ignored, and undefined gives 1.0.
double MNumber::toDouble() const
{
    switch (m_kind) {
    case kDecimal:
        return m_value;
    case kFraction:
    case kMixed:
        return m_denominator == 0 ? 0.0 : static_cast<double>(m_numerator) / m_denominator;
    case kInteger:
        return m_integer;
    default:
        return 1.0;
    }
}

// A number that is not a fraction yields the integer 0.
MNumber MNumber::numerator() const
{
    return MNumber(isFraction() ? m_numerator : 0);
}

MNumber MNumber::denominator() const
{
    return MNumber(isFraction() ? m_denominator : 0);
}

// Always real afterwards, whatever the flag was before.
void MNumber::setInteger(qint32 n)
{
    m_kind = kInteger;
    m_integer = n;
    m_imaginary = 0;
}

bool sameImaginaryFlag(const MNumber& a, const MNumber& b)
{
    return a.isReal() == b.isReal();
}

// Signs are not normalized by the constructor, so the sign comes from comparing the two parts:
// 3/-4 is negative and -3/-4 is not. Imaginary values never count as negative here.
bool MNumber::isNegative() const
{
    if (isImaginary())
        return false;
    switch (m_kind) {
    case kDecimal:
        return m_value < 0;
    case kFraction:
    case kMixed:
        return m_numerator != 0 && (m_numerator < 0) != (m_denominator < 0);
    case kInteger:
        return m_integer < 0;
    default:
        return false;
    }
}

// A decimal counts as zero when it lies within nearlyEqual's tolerance of 0; the undefined number
// is never zero.
bool MNumber::isZero() const
{
    switch (m_kind) {
    case kDecimal:
        return nearlyEqual(m_value, 0.0, 4);
    case kFraction:
    case kMixed:
        return m_numerator == 0;
    case kInteger:
        return m_integer == 0;
    default:
        return false;
    }
}

// Only the exact integer kind matches, and only when it is real.
bool MNumber::isInteger(qint32 n) const
{
    return m_kind == kInteger && m_integer == n && isReal();
}

bool MNumber::isImaginaryUnit() const
{
    return m_kind == kInteger && m_integer == 1 && isImaginary();
}

bool MNumber::isNegativeImaginaryUnit() const
{
    return m_kind == kInteger && m_integer == -1 && isImaginary();
}

// INT_MIN has no 32-bit negation, so it turns the number undefined and returns false. Undefined
// stays as it is and also returns false.
bool MNumber::negate()
{
    switch (m_kind) {
    case kDecimal:
        m_value = -m_value;
        return true;
    case kFraction:
    case kMixed:
        if (m_numerator == INT_MIN) {
            setUndefined();
            return false;
        }
        m_numerator = -m_numerator;
        return true;
    case kInteger:
        if (m_integer == INT_MIN) {
            setUndefined();
            return false;
        }
        m_integer = -m_integer;
        return true;
    default:
        return false;
    }
}

// The fraction path negates in 64 bits through setExact. So -(INT_MIN/2) becomes the integer
// 1073741824, while -(INT_MIN/3) does not fit and becomes undefined. The result is also reduced,
// so -(4/2) gives the integer -2.
MNumber MNumber::operator-() const
{
    MNumber result(*this);
    switch (m_kind) {
    case kDecimal:
        result.m_value = -m_value;
        break;
    case kFraction:
    case kMixed: {
        result.setExact(-static_cast<qint64>(m_numerator), m_denominator, isImaginary());
        // A mixed number stays one while it is not whole.
        if (m_kind == kMixed && result.m_kind == kFraction)
            result.m_kind = kMixed;
        break;
    }
    case kInteger:
        result.negate();
        break;
    default:
        break;
    }
    return result;
}

// Works on a reduced copy, so 6/3 yields 2, while 1/2 and 2i answer false.
bool MNumber::toInteger(qint32& out) const
{
    MNumber reduced(*this);
    reduced.reduce();
    if (!reduced.isIntegerKind() || !reduced.isReal())
        return false;
    out = reduced.m_integer;
    return true;
}

// Whole fractions become integers, so 6/3 becomes 3... rather, 6/3 becomes the integer 2, but 4/6
// keeps its terms; only reduce brings it to lowest terms. A mixed number whose magnitude has
// fallen below one turns back into a plain fraction.
void MNumber::normalize()
{
    switch (m_kind) {
    case kDecimal: {
        if (!std::isfinite(m_value)) {
            setUndefined();
            return;
        }
        qint32 t = 0;
        if (truncatedInt(m_value, t) && nearlyEqual(t, m_value, 4)) {
            m_kind = kInteger;
            m_integer = t;
        }
        break;
    }
    case kMixed:
    case kFraction: {
        if (m_denominator == 0) {
            setUndefined();
            return;
        }
        if (m_kind == kMixed && abs64(m_numerator) < abs64(m_denominator))
            m_kind = kFraction;
        const qint64 n = m_numerator;
        const qint64 d = m_denominator;
        // The remainder is taken in 64 bits, where INT_MIN % -1 is well defined; in 32 bits it
        // would not be.
        if (n % d == 0) {
            const qint64 q = n / d;
            if (!fitsInt(q)) {
                setUndefined();
                return;
            }
            m_kind = kInteger;
            m_integer = static_cast<qint32>(q);
        }
        break;
    }
    default:
        break;
    }
    if (m_kind == kInteger && m_integer == 0)
        m_imaginary = 0;
}

// The mixed kind survives the reduction, so the mixed 14/4 becomes the mixed 7/2.
void MNumber::reduce()
{
    normalize();
    if (!isFraction())
        return;
    const int kind = m_kind;
    setExact(m_numerator, m_denominator, isImaginary());
    if (kind == kMixed && m_kind == kFraction)
        m_kind = kMixed;
}

// ---------------------------------------------------------------------------------------------
// Arithmetic

bool MNumber::add(const MNumber& other)
{
    // On refusal this number is left unchanged.
    MNumber sum;
    if (!addNumbers(*this, other, sum))
        return false;
    *this = sum;
    return true;
}

// Returns false only for a real plus an imaginary operand when both are nonzero. An undefined
// operand still returns true, with an undefined sum. Exact case worked through: 1/2 + 1/3 gives ps
// = 3, rq = 2, n = 5, d = 6, so the result is 5/6.
bool addNumbers(const MNumber& a, const MNumber& b, MNumber& out)
{
    if (a.isUndefined() || b.isUndefined()) {
        out = MNumber::undefinedNumber();
        return true;
    }
    const MNumber zero(0);
    if (!sameImaginaryFlag(a, b) && !(a == zero) && !(b == zero))
        return false;
    const bool imaginary = a.isImaginary() || b.isImaginary();

    MNumber sum;
    // Any decimal operand makes the sum a decimal, which the MNumber(double) constructor then
    // normalizes.
    if (a.isDecimal() || b.isDecimal()) {
        sum = MNumber(a.toDouble() + b.toDouble(), imaginary);
    } else {
        // Both exact: p/q + r/s with an integer k standing for k/1.
        const qint64 p = a.isFraction() ? a.m_numerator : a.m_integer;
        const qint64 q = a.isFraction() ? a.m_denominator : 1;
        const qint64 r = b.isFraction() ? b.m_numerator : b.m_integer;
        const qint64 s = b.isFraction() ? b.m_denominator : 1;
        qint64 ps = 0, rq = 0, n = 0, d = 0;
        if (mul64(p, s, ps) && mul64(r, q, rq) && add64(ps, rq, n) && mul64(q, s, d))
            sum.setExact(n, d, imaginary);
        else
            sum.setUndefined();
    }
    sum.reduce();
    out = sum;
    return true;
}

// Negating an integer INT_MIN gives undefined, so the difference comes out undefined.
bool subtractNumbers(const MNumber& a, const MNumber& b, MNumber& out)
{
    return addNumbers(a, -b, out);
}

// The product is imaginary when exactly one factor is; two imaginary factors give a real, negated
// product. Exact case: 2/3 * 3/4 gives n = 6 and d = 12, which reduces to 1/2.
MNumber MNumber::operator*(const MNumber& other) const
{
    MNumber product;
    if (isUndefined() || other.isUndefined()) {
        product.setUndefined();
        return product;
    }
    const bool bothImaginary = isImaginary() && other.isImaginary();
    const bool imaginary = isImaginary() != other.isImaginary();
    if (isDecimal() || other.isDecimal()) {
        // i times i is -1.
        const double v = toDouble() * other.toDouble();
        product = MNumber(bothImaginary ? -v : v, imaginary);
    } else {
        const qint64 p = isFraction() ? m_numerator : m_integer;
        const qint64 q = isFraction() ? m_denominator : 1;
        const qint64 r = other.isFraction() ? other.m_numerator : other.m_integer;
        const qint64 s = other.isFraction() ? other.m_denominator : 1;
        qint64 n = 0, d = 0;
        if (mul64(p, r, n) && mul64(q, s, d))
            product.setExact(bothImaginary ? -n : n, d, imaginary);
        else
            product.setUndefined();
    }
    product.reduce();
    return product;
}

MNumber& MNumber::operator*=(const MNumber& other)
{
    *this = *this * other;
    return *this;
}

// A zero or undefined divisor gives undefined. Exact case: (1/2) / (3/4) gives n = 4 and d = 6,
// reducing to 2/3. A negative divisor ends up with its sign in the numerator through setExact.
MNumber MNumber::operator/(const MNumber& other) const
{
    MNumber quotient;
    if (isUndefined() || other.isUndefined() || other.isZero()) {
        quotient.setUndefined();
        return quotient;
    }
    // x / (y i) = -(x / y) i; (x i) / (y i) = x / y.
    const bool imaginary = isImaginary() != other.isImaginary();
    const bool negated = other.isImaginary() && !isImaginary();
    if (isDecimal() || other.isDecimal()) {
        double v = 0.0;
        // A fraction divisor r/s is applied as s times the dividend, divided by r.
        if (other.isFraction())
            v = other.m_denominator * toDouble() / other.m_numerator;
        else
            v = toDouble() / other.toDouble();
        quotient = MNumber(negated ? -v : v, imaginary);
    } else {
        // (p/q) / (r/s) = (p s) / (q r), an integer k standing for k/1.
        const qint64 p = isFraction() ? m_numerator : m_integer;
        const qint64 q = isFraction() ? m_denominator : 1;
        const qint64 r = other.isFraction() ? other.m_numerator : other.m_integer;
        const qint64 s = other.isFraction() ? other.m_denominator : 1;
        qint64 n = 0, d = 0;
        if (mul64(p, s, n) && mul64(q, r, d))
            quotient.setExact(negated ? -n : n, d, imaginary);
        else
            quotient.setUndefined();
    }
    quotient.reduce();
    return quotient;
}

// Undefined equals only undefined, and differing imaginary flags are never equal. Two integers
// compare exactly; anything else compares as doubles within nearlyEqual's tolerance, so 1/2 equals
// 0.5.
bool MNumber::operator==(const MNumber& other) const
{
    if (isUndefined() || other.isUndefined())
        return isUndefined() && other.isUndefined();
    if (!sameImaginaryFlag(*this, other))
        return false;
    if (isIntegerKind() && other.isIntegerKind())
        return m_integer == other.m_integer;
    return nearlyEqual(toDouble(), other.toDouble(), 4);
}

// Compares the double values only, so the imaginary flag plays no part; with an undefined operand
// both < and > answer false.
bool MNumber::operator>(const MNumber& other) const
{
    if (isUndefined() || other.isUndefined())
        return false;
    return toDouble() > other.toDouble();
}

bool MNumber::operator<(const MNumber& other) const
{
    if (isUndefined() || other.isUndefined())
        return false;
    return toDouble() < other.toDouble();
}

// Near-equal values count as >=, and two undefined numbers do too.
bool MNumber::operator>=(const MNumber& other) const
{
    if (isUndefined() || other.isUndefined())
        return isUndefined() && other.isUndefined();
    return toDouble() > other.toDouble() || nearlyEqual(toDouble(), other.toDouble(), 4);
}

// ---------------------------------------------------------------------------------------------
// Roots and ratios

int intPower(int base, unsigned exponent)
{
    // Square and multiply in 64 bits, returning 0 when a needed value leaves the int range. Worked
    // case 3^5, with exponent 101 in binary: result 3, then square 9, then square 81, then result
    // 243. A true zero such as 0^3 also gives 0, and callers treat m <= 0 as the point to stop.
    qint64 result = 1;
    qint64 square = base;
    while (exponent != 0) {
        if (exponent & 1u) {
            result *= square;
            if (!fitsInt(result))
                return 0;
        }
        exponent >>= 1;
        if (exponent != 0) {
            square *= square;
            // A square beyond the range only matters if it is still to be multiplied in.
            if (!fitsInt(square))
                return 0;
        }
    }
    return static_cast<int>(result);
}

namespace {

// The index-th root of the integer k as outside x (root of inside); both real integers.
void splitIntegerRoot(qint32 k, int index, qint32& outside, qint32& inside)
{
    // Divides out c^index for each c from 2 while it divides, and stops once c^index exceeds what
    // is left or overflows. Worked case k = 72, index 2: c = 2 leaves 18 with outside 2, then c =
    // 3 leaves 2 with outside 6, then 16 > 2 stops, giving 6 and 2. A negative or zero k stays
    // wholly inside.
    outside = 1;
    inside = k;
    if (index == 1) {
        // Every factor comes out: the loop below would walk every c up to k.
        if (k >= 1) {
            outside = k;
            inside = 1;
        }
        return;
    }
    for (int c = 2;; ++c) {
        const int m = intPower(c, static_cast<unsigned>(index));
        if (m <= 0 || inside < m)
            break;
        while (inside % m == 0) {
            inside /= m;
            outside *= c;
        }
    }
}

} // namespace

// The integer kind splits directly. A fraction splits its numerator and denominator separately:
// 8/9 with index 2 gives outside 2/3 and inside 2.
void MNumber::extractRoot(int index, MNumber& outside, MNumber& inside) const
{
    if (isUndefined()) {
        outside.setUndefined();
        inside.setUndefined();
        return;
    }
    if (index < 1) {
        // No root to take; the whole number stays inside.
        inside = *this;
        outside = MNumber();
        return;
    }
    switch (m_kind) {
    case kDecimal: {
        // An odd root of a negative value is the negated root of its magnitude; an even one has
        // no real value and comes out undefined.
        double root = 0.0;
        if (m_value < 0 && index % 2 == 1)
            root = -std::pow(-m_value, 1.0 / index);
        else
            root = std::pow(m_value, 1.0 / index);
        outside = MNumber(root);
        inside = MNumber();
        break;
    }
    case kInteger: {
        qint32 out = 1, in = 1;
        splitIntegerRoot(m_integer, index, out, in);
        outside = MNumber(out);
        inside = MNumber(in);
        break;
    }
    default: {
        qint32 on = 1, in = 1, od = 1, id = 1;
        splitIntegerRoot(m_numerator, index, on, in);
        splitIntegerRoot(m_denominator, index, od, id);
        outside = exactFraction(on, od);
        inside = exactFraction(in, id);
        break;
    }
    }
}

// Non-integers always answer true, as does a negative real under a square or odd root. Otherwise
// the answer is whether some c^index with c >= 2 divides k: 12 passes through 4, while 10 fails
// once 16 > 10.
bool MNumber::rootSimplifies(int index) const
{
    if (m_kind != kInteger)
        return true;
    const qint32 k = m_integer;
    if (k < 0 && isReal() && (index == 2 || (index > 0 && index % 2 == 1)))
        return true;
    if (index == 1)
        return k >= 2; // k divides itself; the loop would walk every c up to k
    for (int c = 2;; ++c) {
        const double power = std::pow(static_cast<double>(c), index);
        if (!(power < static_cast<double>(INT_MAX) + 1.0))
            return false;
        const qint32 m = static_cast<qint32>(power);
        if (m <= 0 || k < m)
            return false;
        if (k % m == 0)
            return true;
    }
}

// Rewrites the pair a : b as a pair of integers. Decimals become n : 1 or 1 : n when one quotient
// is nearly an integer, so 1.5 : 0.5 becomes 3 : 1. Exact case: 1/2 : 3/4 gives x = 4 and y = 6,
// dividing to 2 : 3. A decimal a with an exact b is left as it is.
void reduceRatio(MNumber& a, MNumber& b)
{
    if (a.isUndefined() || b.isUndefined())
        return;
    // Leaves the imaginary flag alone; only the exact path clears the flags, and only when both
    // are imaginary.
    auto makeInteger = [](MNumber& x, int n) {
        x.m_kind = MNumber::kInteger;
        x.m_integer = n;
    };
    if (a.isDecimal() && b.isDecimal()) {
        const double ab = a.m_value / b.m_value;
        const double ba = b.m_value / a.m_value;
        if (isNearlyInteger(ab, 400)) {
            makeInteger(a, roundToInt(ab));
            makeInteger(b, 1);
        } else if (isNearlyInteger(ba, 400)) {
            makeInteger(a, 1);
            makeInteger(b, roundToInt(ba));
        }
        return;
    }
    if (a.isIntegerKind() && b.isDecimal()) {
        const double ab = a.m_integer / b.m_value;
        if (isNearlyInteger(ab, 400)) {
            makeInteger(a, roundToInt(ab));
            makeInteger(b, 1);
        }
        return;
    }
    if (a.isDecimal() || b.isDecimal())
        return;

    // Both exact: scale by the denominators, then divide by the common divisor. Nothing changes
    // when a step leaves 64 bits or the result does not fit 32 bits: the ratio stays as it was.
    const qint64 p = a.isFraction() ? a.m_numerator : a.m_integer;
    const qint64 q = a.isFraction() ? a.m_denominator : 1;
    const qint64 r = b.isFraction() ? b.m_numerator : b.m_integer;
    const qint64 s = b.isFraction() ? b.m_denominator : 1;
    // f = q s; a f = p s and b f = r q.
    qint64 x = 0, y = 0;
    if (!mul64(p, s, x) || !mul64(r, q, y) || x == LLONG_MIN || y == LLONG_MIN)
        return;
    const qint64 g = gcd64(x, y);
    x /= g;
    y /= g;
    // Keeps b positive so that any sign of the ratio sits on a.
    if (y < 0) {
        x = -x;
        y = -y;
    }
    if (!fitsInt(x) || !fitsInt(y))
        return;
    makeInteger(a, static_cast<int>(x));
    makeInteger(b, static_cast<int>(y));
    if (a.isImaginary() && b.isImaginary()) {
        a.clearImaginary();
        b.clearImaginary();
    }
}

// ---------------------------------------------------------------------------------------------
// Text

int digitCount(qint32 n)
{
    // Counts digits without the minus sign, so -405 gives 3.
    CString text;
    text.Format("%d", n);
    return text.GetLength() - (n < 0 ? 1 : 0);
}

// Formats the magnitude only, since callers add the sign. 1234.5 prints as 1.23450000000e+03;
// stripping the trailing zeros leaves 12345 with exponent 3, giving 1234.5. 0.00125 gives digits
// 125 and exponent -3, so 0.00125. 1e20 gives 1 followed by 20 zeros.
CString MNumber::decimalText() const
{
    // Twelve significant digits, always written out in place: an exponent
    // form such as 1e+20 would read back with e as Euler's number, and has
    // no place on a worksheet.
    const double v = std::fabs(toDouble());
    CString text;
    if (!std::isfinite(v)) {
        text.Format("%.12g", v);
        return text;
    }
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.11e", v);
    // d.ddddddddddde[+-]x: the twelve digits and the decimal exponent.
    std::string digits;
    const char* p = scientific;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            digits += *p;
        }
    }
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    // Only a zero value leaves this single digit once the trailing zeros are stripped.
    if (digits == "0") {
        return CString("0");
    }
    std::string out;
    if (exponent < 0) {
        out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else {
        const size_t whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out = digits + std::string(whole - digits.size(), '0');
        } else {
            out = digits.substr(0, whole) + "." + digits.substr(whole);
        }
    }
    return CString(out.c_str());
}

// Format 0 writes LaTeX and any other value writes a slash form. omitSign drops the minus sign,
// and omitUnitCoefficient drops a coefficient of 1 or -1 so that only its sign remains. An
// imaginary ±1 always prints just its sign followed by i. In LaTeX a negative fraction puts the
// minus before \frac.
CString MNumber::formatText(int format, bool omitSign, bool omitUnitCoefficient) const
{
    const bool latex = format == 0;
    CString text;
    switch (m_kind) {
    case kDecimal:
        if (m_value < 0 && !omitSign)
            text = "-";
        text += decimalText();
        break;
    case kFraction: {
        qint64 p = m_numerator;
        const qint64 q = m_denominator;
        if (omitSign)
            p = abs64(p);
        if (latex) {
            if (p < 0 && q > 0)
                text = CString("-\\frac") + bracedNumber64(-p) + bracedNumber64(q);
            else
                text = CString("\\frac") + bracedNumber64(p) + bracedNumber64(q);
        } else if (p < 0 && q < 0) {
            // Both parts negative, as the constructor allows, print as (p)/q.
            text.Format("(%lld)/%lld", static_cast<long long>(p), static_cast<long long>(q));
        } else {
            text.Format("%lld/%lld", static_cast<long long>(p), static_cast<long long>(q));
        }
        break;
    }
    case kMixed: {
        // The whole part truncates and the remainder is taken from the magnitudes, so -7/2 prints
        // as -3 1/2.
        qint64 whole = static_cast<qint64>(m_numerator) / m_denominator;
        if (omitSign)
            whole = abs64(whole);
        const qint64 remainder = abs64(m_numerator) % abs64(m_denominator);
        if (latex)
            text = int64Text(whole) + "\\frac" + bracedNumber64(remainder) +
                   bracedNumber64(m_denominator);
        else
            text.Format("%lld %lld/%d", static_cast<long long>(whole),
                        static_cast<long long>(remainder), m_denominator);
        break;
    }
    case kInteger: {
        const qint64 k = m_integer;
        if (isImaginary() && (k == 1 || k == -1)) {
            if (k == -1 && !omitSign)
                text = "-";
        } else if (k < 0) {
            if (!omitSign)
                text = "-";
            if (!(omitUnitCoefficient && k == -1))
                text += int64Text(-k);
        } else if (!(omitUnitCoefficient && k == 1)) {
            text = int64Text(k);
        }
        break;
    }
    default:
        return CString();
    }
    if (isImaginary())
        text += "i";
    return text;
}

CString MNumber::markupText(int format) const
{
    return formatText(format, false, false);
}

bool MNumber::hasMarkupText(int) const
{
    return true;
}

// Fractions print with their parts as stored, so 3/-4 keeps its sign on the denominator. The
// undefined number gives a fixed error text.
CString MNumber::plainText() const
{
    CString text;
    switch (m_kind) {
    case kDecimal:
        text = formatText(0, false, false);
        return text; // formatText already added the "i"
    case kFraction:
        text.Format("%d/%d", m_numerator, m_denominator);
        break;
    case kMixed:
        text.Format("%lld %lld/%d", static_cast<long long>(m_numerator / qint64(m_denominator)),
                    static_cast<long long>(abs64(qint64(m_numerator) % m_denominator)),
                    m_denominator);
        break;
    case kInteger:
        if (isImaginary() && m_integer == 1)
            text = "";
        else if (isImaginary() && m_integer == -1)
            text = "-";
        else
            text.Format("%d", m_integer);
        break;
    default:
        return CString("ERROR 011.4");
    }
    if (isImaginary())
        text += "i";
    return text;
}

// Counts the characters after the point in decimalText, so 1234.5 has 1 and a whole number has 0.
int MNumber::decimalPlaces() const
{
    if (!isDecimal())
        return 0;
    const CString text = decimalText();
    const int point = text.Find('.');
    return point < 0 ? 0 : text.GetLength() - point - 1;
}

int MNumber::digitCount() const
{
    switch (m_kind) {
    case kDecimal: {
        // A leading 0 and the point are not counted, so 0.00125 counts 5, including the zeros
        // after the point.
        const CString text = decimalText();
        int count = text.GetLength();
        if (count > 0 && text[0] == '0')
            --count;
        if (text.Find('.') >= 0)
            --count;
        return count;
    }
    case kFraction:
        return qMax(::digitCount(m_numerator), ::digitCount(m_denominator));
    // The largest digit count among the whole part, the remainder and the denominator.
    case kMixed: {
        const qint32 whole = intValue();
        const qint64 remainder = abs64(m_numerator) % abs64(m_denominator);
        return qMax(qMax(::digitCount(whole), ::digitCount(static_cast<qint32>(remainder))),
                    ::digitCount(m_denominator));
    }
    case kInteger:
        return ::digitCount(m_integer);
    default:
        return 1;
    }
}

// ---------------------------------------------------------------------------------------------
// Hash and archive

quint32 MNumber::fingerprint() const
{
    // Hashes the bits of the double value, so equal values of different kinds share a fingerprint:
    // the fraction 1/2 and the decimal 0.5 give the same result. Only the imaginary flag adds a
    // different offset.
    const double v = toDouble();
    quint64 bits = 0;
    static_assert(sizeof bits == sizeof v, "a double is 64 bits");
    std::memcpy(&bits, &v, sizeof bits);
    const quint32 low = static_cast<quint32>(bits);
    const quint32 high = static_cast<quint32>(bits >> 32);
    quint32 e = high ^ (low + 10u);
    e += isImaginary() ? 2979u : 165u;
    return modPow(472891731u, static_cast<int>(e), kFingerprintModulus);
}

CArchive& operator<<(CArchive& ar, const MNumber& number)
{
    // The kind is written plus 1000 so that the reader can tell this layout, with its version and
    // flag, from one that starts with a bare kind. Undefined writes no payload.
    ar << static_cast<qint32>(number.m_kind + 1000) << kArchiveVersion << number.m_imaginary;
    switch (number.m_kind) {
    case MNumber::kDecimal:
        ar << number.m_value;
        break;
    case MNumber::kFraction:
    case MNumber::kMixed:
        ar << number.m_numerator << number.m_denominator;
        break;
    case MNumber::kInteger:
        ar << number.m_integer;
        break;
    default:
        break;
    }
    return ar;
}

CArchive& operator>>(CArchive& ar, MNumber& number)
{
    qint32 first = 0;
    ar >> first;
    qint32 kind = first;
    // A value over 100 means the offset layout. A bare kind means the value is read as real, with
    // no version or flag following.
    if (first > 100) {
        kind = first - 1000;
        qint32 version = 0;
        ar >> version;
        if (version > kArchiveVersion)
            throwLoadingFutureVersion();
        if (version == kArchiveVersion) {
            qint32 flag = 0;
            ar >> flag;
            number.m_imaginary = flag != 0 ? 1 : 0;
        }
    } else {
        number.m_imaginary = 0;
    }

    // The payload is checked but not normalized, so a stored 4/2 loads as the fraction 4/2.
    // Invalid values become undefined directly, without passing through setUndefined's counter.
    switch (kind) {
    case MNumber::kDecimal:
        ar >> number.m_value;
        number.m_kind = std::isfinite(number.m_value) ? MNumber::kDecimal : MNumber::kUndefined;
        break;
    case MNumber::kFraction:
    case MNumber::kMixed:
        ar >> number.m_numerator >> number.m_denominator;
        number.m_kind = kind;
        // No number has a zero denominator, and -2^31 / -1 has no 32-bit value.
        if (number.m_denominator == 0 ||
            (number.m_numerator == INT_MIN && number.m_denominator == -1))
            number.m_kind = MNumber::kUndefined;
        break;
    case MNumber::kInteger:
        ar >> number.m_integer;
        number.m_kind = MNumber::kInteger;
        break;
    default:
        // Undefined, or a kind no writer makes: nothing more was written for it.
        number.m_kind = MNumber::kUndefined;
        break;
    }
    return ar;
}
