// Term algebra: division, powers, roots, differentiation, evaluation and
// substitution of single terms, for the simplification passes.

#include "Common/SharedConstants.h"
#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyOptions.h"
#include "Common/numbers/MTerm.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

// The numeric value evaluate gives to a factor of the pi symbol.
constexpr double kPi = 3.141592653589793;

// Normalizes a copy, so functions that take const terms can read merged exponents and a canonical
// coefficient without changing the caller's term.
MTerm normalizedTerm(const MTerm& term)
{
    MTerm copy(term);
    copy.normalize(604);
    return copy;
}

// The exact numerator and positive denominator of a real integer or
// fraction; false for decimals and other numbers.
bool exactParts(const MNumber& n, qint64& numerator, qint64& denominator)
{
    // b starts at 1, so an integer-kind number comes out as a/1. Both parts are read through
    // 32-bit integers, so values that toInteger cannot give fail here.
    qint32 a = 0;
    qint32 b = 1;
    if (!n.isReal())
        return false;
    if (n.isIntegerKind()) {
        if (!n.toInteger(a))
            return false;
    } else if (!n.isFraction() || !n.numerator().toInteger(a) || !n.denominator().toInteger(b)) {
        return false;
    }
    // A zero or negative denominator is refused, so callers can rely on the sign being in the
    // numerator, e.g. 3/4 gives (3, 4).
    if (b <= 0)
        return false;
    numerator = a;
    denominator = b;
    return true;
}

// base^exponent for exponent >= 0; false when it leaves 64 bits.
bool exactPower(qint64 base, int exponent, qint64& out)
{
    // Multiplies exponent times and checks each step for overflow; exponent 0 gives 1, and (3, 4)
    // gives 81 after four checked multiplications.
    out = 1;
    for (int i = 0; i < exponent; ++i) {
        if (__builtin_mul_overflow(out, base, &out))
            return false;
    }
    return true;
}

// The largest root index tried when one number is a power of another.
constexpr int kMaxPowerDenominator = 64;

// Whether the positive exact number c is b^(p/q) for a fraction p/q in lowest
// terms (q at most kMaxPowerDenominator), checked exactly: c^q = b^p.
bool numberIsPowerOf(const MNumber& c, const MNumber& b, int& p, int& q)
{
    qint64 cn = 0;
    qint64 cd = 1;
    qint64 bn = 0;
    qint64 bd = 1;
    // Both numbers must be positive, and a base whose numerator equals its denominator, such as 1,
    // is refused because its logarithm is zero.
    if (!exactParts(c, cn, cd) || !exactParts(b, bn, bd) || cn <= 0 || bn <= 0 || bn == bd)
        return false;
    // The floating-point logarithms only propose p/q; for c = 8 and b = 2 the ratio 3 becomes 3/1,
    // and the exact integer checks below decide.
    const double ratio = std::log(double(cn) / double(cd)) / std::log(double(bn) / double(bd));
    if (!std::isfinite(ratio) || !approximateFraction(ratio, p, q) || q <= 0 ||
        q > kMaxPowerDenominator || std::abs(p) > kMaxPowerDenominator * 64)
        return false;
    // A negative power turns the base over.
    if (p < 0)
        std::swap(bn, bd);
    qint64 left = 0;
    qint64 right = 0;
    // Compares cn^q with bn^|p| first: for 8 and 2 with 3/1, 8^1 = 8 and 2^3 = 8. Then the
    // denominators must match too (1^1 and 1^3). Any overflow answers false rather than guessing.
    if (!exactPower(cn, q, left) || !exactPower(bn, std::abs(p), right) || left != right)
        return false;
    return exactPower(cd, q, left) && exactPower(bd, std::abs(p), right) && left == right;
}

bool isPlainSymbol(const MVariableFactor& f, char symbol)
{
    // A factor with a subscript never counts as the bare symbol.
    return f.symbol() == symbol && !f.hasSubscript();
}

// The factor of list with f's symbol and subscript; null when absent.
const MVariableFactor* findSameSymbol(const MVariableList& list, const MVariableFactor& f)
{
    // sameSymbol also compares subscripts, so x_1 is not found for x.
    for (int i = 0; i < list.count(); ++i) {
        if (MVariableFactor::sameSymbol(list.at(i), f))
            return &list.at(i);
    }
    return nullptr;
}

// The magnitude of an integer-kind coefficient (its imaginary flag aside).
qint64 integerMagnitude(const MNumber& number)
{
    // The value is widened to 64 bits before llabs, so even the most negative int yields its
    // positive magnitude.
    return std::llabs(static_cast<qint64>(number.intValue()));
}

// (a/b) as a reduced fraction of two ints.
void reduceFraction(qint64& a, qint64& b)
{
    // Euclid's algorithm on the magnitudes leaves the gcd in x. Example: (6, -4) has gcd 2 and
    // becomes (3, -2), then the sign moves to the numerator, giving (-3, 2). When both are zero, x
    // stays 0 and nothing is divided.
    qint64 x = std::llabs(a);
    qint64 y = std::llabs(b);
    while (y != 0) {
        const qint64 t = x % y;
        x = y;
        y = t;
    }
    if (x > 1) {
        a /= x;
        b /= x;
    }
    if (b < 0) {
        a = -a;
        b = -b;
    }
}

} // namespace

// ---- Division family --------------------------------------------------------

void MTerm::setVariables(const MVariableList& list)
{
    // The state flag makes the next normalize call do its work, and the cached layout depends on
    // the variables, so it is dropped.
    m_variables = list;
    m_state = NeedsNormalizing;
    invalidateLayout();
}

// Both terms change in place. reduceRatio handles the coefficients and cancelCommonVariables the
// variable lists, then each term is written back and normalized.
void cancelCommonFactors(MTerm& a, MTerm& b)
{
    MNumber ca = a.coefficient();
    MNumber cb = b.coefficient();
    reduceRatio(ca, cb);
    MVariableList va = a.variables();
    MVariableList vb = b.variables();
    cancelCommonVariables(va, vb);
    a.setCoefficient(ca);
    a.setVariables(va);
    b.setCoefficient(cb);
    b.setVariables(vb);
    a.normalize(604);
    b.normalize(604);
}

// Only variables are looked at. It is true when b's list cancels completely against a's; the
// coefficients play no part.
bool variablesDivisibleBy(const MTerm& a, const MTerm& b)
{
    MVariableList va = a.variables();
    MVariableList vb = b.variables();
    cancelCommonVariables(va, vb);
    return vb.isEmpty();
}

// Divisibility is decided by the variable parts alone; the coefficient quotient is then taken with
// no check of its own.
bool divideIfDivisible(const MTerm& a, const MTerm& b, MTerm& out)
{
    if (!variablesDivisibleBy(a, b))
        return false;
    // Works on normalized copies, so the cancelled lists match the coefficients being divided.
    const MTerm na = normalizedTerm(a);
    const MTerm nb = normalizedTerm(b);
    MVariableList va = na.variables();
    MVariableList vb = nb.variables();
    cancelCommonVariables(va, vb);
    MTerm result;
    result.setCoefficient(na.coefficient() / nb.coefficient());
    result.setVariables(va);
    result.normalize(604);
    out = result;
    return true;
}

// Cancels the coefficient ratio and the shared variables, then asks whether what is left of b is 1
// or -1. For example, if a = 6x^2 and b = 3x leave rest 1, the answer is true.
bool isDivisibleBy(const MTerm& a, const MTerm& b)
{
    const MTerm na = normalizedTerm(a);
    const MTerm nb = normalizedTerm(b);
    MNumber ca = na.coefficient();
    MNumber cb = nb.coefficient();
    reduceRatio(ca, cb);
    MVariableList va = na.variables();
    MVariableList vb = nb.variables();
    cancelCommonVariables(va, vb);
    MTerm rest;
    rest.setCoefficient(cb);
    rest.setVariables(vb);
    rest.normalize(604);
    if (rest == MTerm(1) || rest == MTerm(-1))
        return true;
    // When b's variables cancel completely, a decimal coefficient on either side also counts as
    // divisible.
    return vb.isEmpty() && (ca.isDecimal() || cb.isDecimal());
}

// The coefficient-aware test runs first, so divideIfDivisible runs only when it has already
// passed.
bool divideTerms(const MTerm& a, const MTerm& b, MTerm& out)
{
    return isDivisibleBy(a, b) && divideIfDivisible(a, b, out);
}

// After cancelling, ra is a's cofactor, and dividing the original a by it recovers the shared
// part. If a = 6x^2 leaves ra = 3x, the result is 6x^2 / 3x = 2x.
MTerm commonFactor(const MTerm& a, const MTerm& b)
{
    MTerm ra = normalizedTerm(a);
    MTerm rb = normalizedTerm(b);
    cancelCommonFactors(ra, rb);
    MTerm result(1);
    // The result falls back to 1 when that division is refused.
    if (!divideTerms(a, ra, result))
        return MTerm(1);
    // The sign is moved off, so the returned factor never has a negative coefficient.
    if (result.coefficient().isNegative())
        result *= MTerm(MNumber(-1.0));
    return result;
}

// Finds the largest k for which base^k sits inside target, divides it out of target in place and
// returns k; 0 means no positive power was found. k starts unbounded, and each check below can
// only lower it.
int extractPower(MTerm& target, MTerm base)
{
    target.normalize(604);
    base.normalize(604);
    constexpr qint64 kUnbounded = std::numeric_limits<qint64>::max();
    qint64 k = kUnbounded;

    const MVariableList& tv = target.variables();
    const MVariableList& bv = base.variables();
    // A numeric target cannot hold a base that has variables; a numeric base puts no bound on k
    // through variables.
    if (tv.isEmpty()) {
        if (!bv.isEmpty())
            return 0;
    } else if (!bv.isEmpty()) {
        for (int i = 0; i < bv.count(); ++i) {
            const MVariableFactor& f = bv.at(i);
            const MVariableFactor* t = findSameSymbol(tv, f);
            if (t == nullptr || f.exponent() == 0)
                return 0;
            // Integer division of exponents: x^7 against x^2 gives 3, and the lowest such quotient
            // over all base variables bounds k.
            const qint64 q = static_cast<qint64>(t->exponent()) / f.exponent();
            // A negative power is not a power "inside" the target.
            if (q <= 0)
                return 0;
            k = qMin(k, q);
        }
    }

    const MNumber tc = target.coefficient();
    const MNumber bc = base.coefficient();
    // For integers, counts how often |bc| divides |tc|, capped at k. With tc = 24 and bc = 2: 24,
    // 12, 6, 3, so c = 3. A base magnitude of 0 or 1 adds no bound.
    if (tc.isIntegerKind() && bc.isIntegerKind()) {
        const qint64 a = integerMagnitude(bc);
        qint64 b = integerMagnitude(tc);
        if (b < a)
            return 0;
        if (a >= 2) {
            if (b % a != 0)
                return 0;
            qint64 c = 0;
            while (b % a == 0 && b != 0 && c < k) {
                b /= a;
                ++c;
            }
            if (c == 0)
                return 0;
            k = qMin(k, c);
        }
    } else if (tc.isDecimal() && bc.isDecimal()) {
        // Decimals are compared by value: close matches for powers 1 to 3 first, then a logarithm
        // ratio that must be near a whole number.
        const double vt = std::fabs(tc.toDouble());
        const double vb = std::fabs(bc.toDouble());
        qint64 c = 0;
        if (nearlyEqual(vt, vb, 4))
            c = 1;
        else if (nearlyEqual(vt, vb * vb, 4))
            c = 2;
        else if (nearlyEqual(vt, vb * vb * vb, 4))
            c = 3;
        else {
            const double r = std::log(vt) / std::log(vb);
            if (!std::isfinite(r) || std::fabs(r) > 1e6 || !isNearlyInteger(r, 400))
                return 0;
            c = roundToInt(r);
        }
        // A negative whole power is no power of the base inside the target.
        if (c <= 0)
            return 0;
        k = qMin(k, c);
    }
    // Still unbounded means nothing limited k, for example a base 1 with no variables; that counts
    // as no power.
    if (k == kUnbounded || k <= 0)
        return 0;

    bool clearTargetFlag = false;
    if (!target.isImaginary() && base.isImaginary()) {
        // For a real target with an imaginary base, only multiples of 4 keep the result real,
        // since i^4 = 1: k = 7 becomes 4, and k below 4 gives 0.
        k -= k % 4;
        if (k == 0)
            return 0;
    } else if (target.isImaginary() && base.isImaginary()) {
        // When both are imaginary, k drops to one more than a multiple of 4, so i^k = i uses up
        // the target's own i: k = 6 becomes 5. clearTargetFlag then leaves the new coefficient
        // real.
        k -= (k - 1) % 4;
        clearTargetFlag = true;
    }
    // k is bounded by an exponent or a 32-bit magnitude here.
    const int power = static_cast<int>(qMin<qint64>(k, std::numeric_limits<int>::max()));

    // Each base variable's exponent drops by its exponent times power: x^7 with base x^2 and power
    // 3 leaves x^1.
    for (int i = 0; i < bv.count(); ++i) {
        const MVariableFactor& f = bv.at(i);
        const MVariableFactor* t = findSameSymbol(target.variables(), f);
        if (t == nullptr)
            continue;
        MVariableFactor updated(f);
        updated.setExponent(static_cast<int>(static_cast<qint64>(t->exponent()) -
                                             static_cast<qint64>(f.exponent()) * power));
        target.setExponent(updated);
    }

    // The coefficient is recomputed in floating point as tc / bc^power, e.g. 24 / 2^3 = 3, and
    // normalized afterwards.
    const double value = tc.toDouble() / std::pow(bc.toDouble(), power);
    const bool imaginary = target.isImaginary() && !clearTargetFlag;
    MNumber coefficient(value, imaginary);
    coefficient.normalize();
    target.setCoefficient(coefficient);
    target.normalize(604);
    return power;
}

// ---- Powers and roots -------------------------------------------------------

bool MTerm::isPowerOf(const MTerm& base, MExpression& exponent) const
{
    const MTerm self = normalizedTerm(*this);
    const MTerm b = normalizedTerm(base);
    if (self.isImaginary() || b.isImaginary())
        return false;
    // Every base variable must be matched below, so the variable counts must already be equal.
    if (self.m_variables.count() != b.m_variables.count())
        return false;

    qint64 num = 1;
    qint64 den = 1;
    bool haveRatio = false;
    // All variables must give one reduced exponent ratio. x^6 y^3 against x^2 y gives 3/1 twice
    // and passes; x^6 y^2 against x^2 y gives 3 and 2 and fails.
    for (int i = 0; i < b.m_variables.count(); ++i) {
        const MVariableFactor& f = b.m_variables.at(i);
        const MVariableFactor* t = findSameSymbol(self.m_variables, f);
        if (t == nullptr || t->exponent() == 0 || f.exponent() == 0)
            return false;
        qint64 p = t->exponent();
        qint64 q = f.exponent();
        reduceFraction(p, q);
        if (haveRatio && (p != num || q != den))
            return false;
        num = p;
        den = q;
        haveRatio = true;
    }

    const bool selfOne = self.m_coefficient.isInteger(1);
    const bool baseOne = b.m_coefficient.isInteger(1);
    if (selfOne != baseOne)
        return false;
    // With no variables, the exponent comes from the coefficients alone and is checked exactly, so
    // 2 is 8^(1/3).
    if (!haveRatio && !selfOne) {
        // Two numbers: 8 is 2^3 and 2 is 8^(1/3), not only a number itself.
        int p = 0;
        int q = 0;
        if (!numberIsPowerOf(self.m_coefficient, b.m_coefficient, p, q))
            return false;
        num = p;
        den = q;
    } else if (!selfOne) {
        // With variables, the coefficients only need to agree in floating point with the
        // variables' ratio: 8x^6 against 2x^2 gives log 8 / log 2 = 3.
        const double ratio =
            std::log(self.m_coefficient.toDouble()) / std::log(b.m_coefficient.toDouble());
        if (!nearlyEqual(ratio, static_cast<double>(num) / static_cast<double>(den), 4))
            return false;
    }
    // The exponent is returned as an exact fraction wrapped in an expression and simplified.
    exponent = MExpression(MTerm(MNumber::exactFraction(num, den)));
    exponent.simplifyWith(600);
    return true;
}

// Something leaves the root when either the coefficient allows it or some variable exponent
// reaches the index.
bool MTerm::rootSimplifies(int index) const
{
    if (m_coefficient.rootSimplifies(index))
        return true;
    MVariableList list(m_variables);
    return list.hasExponentAtLeast(index);
}

void MTerm::rootSplit(int index, MExpression& outside, MExpression& inside,
                      const MSimplifyOptions* options) const
{
    // The sign and the imaginary flag are taken off, so extractRoot splits only the magnitude into
    // an outside part o and a remaining radicand n.
    MNumber coefficient = m_coefficient;
    coefficient.clearImaginary();
    const bool negative = coefficient.isNegative();
    if (negative)
        coefficient.negate();
    MNumber o;
    MNumber n;
    coefficient.extractRoot(index, o, n);
    // An imaginary term keeps its i under the root.
    if (isImaginary())
        n.setImaginary();
    outside = MExpression(o);
    inside = MExpression(n);

    if (negative) {
        // An even root of a negated variable part is real where it is
        // defined (sqrt(-x) for x <= 0), so the sign stays under the root;
        // only a constant radicand gives the imaginary unit.
        if (index % 2 != 0)
            outside *= MExpression(-1);
        else if (index == 2 && isConstant(true, true))
            outside *= constants::expressionI();
        else
            inside *= MExpression(-1);
    }

    // Absolute-value bars are kept when no options are given.
    const bool keepBars = options == nullptr || options->absForEvenRoots != 0;
    MTerm self(*this);
    const CString symbols = self.m_variables.symbols(false, false);
    // Under an even root a negative coefficient times an odd power of one
    // variable is defined for that variable <= 0 only: what comes out is
    // then -x, not |x| (sqrt(-x^3) is -x sqrt(-x)).
    const CString variables = self.symbols(true, true);
    const bool nonPositive = negative && index % 2 == 0 && variables.GetLength() == 1 &&
                             self.exponentOf(variables[0]) % 2 != 0;
    for (int i = 0; i < symbols.GetLength(); ++i) {
        const char symbol = symbols[i];
        const int e = self.exponentOf(symbol);
        // Zero and negative exponents are skipped entirely: they go neither outside nor inside.
        if (index <= 0 || e <= 0)
            continue;
        // e = 5 with index 2 gives q = 2 outside and a remainder of 1 inside: sqrt(x^5) = x^2
        // sqrt(x).
        const int q = e / index;
        if (q > 0) {
            MExpression factor(MTerm(MVariableFactor(symbol, q)));
            // Only odd powers taken out of even roots need bars; x^2 from sqrt(x^4) is never
            // negative.
            if (q % 2 == 1 && index % 2 == 0 && keepBars)
                factor = nonPositive ? MExpression(-1) * factor : makeAbs(factor);
            outside *= factor;
        }
        if (e % index > 0)
            inside *= MExpression(MTerm(MVariableFactor(symbol, e % index)));
    }
}

// Returns the factor that makes this term an exact nth power. Terms that are not integer-kind or
// are imaginary, and any n below 1, get the nth root of the term to the n-1 instead.
MExpression MTerm::rationalizingFactor(int n) const
{
    const MTerm self = normalizedTerm(*this);
    if (!self.m_coefficient.isIntegerKind() || self.isImaginary() || n < 1) {
        MExpression power(MExpression::Power, new MExpression(self), new MExpression(n - 1));
        return makeRoot(MExpression(n), power);
    }
    qint64 k = std::llabs(static_cast<qint64>(self.m_coefficient.intValue()));
    qint64 factor = 1;
    bool overflow = false;
    // Trial division. Once p*p exceeds k, what is left is prime, so p jumps straight to it.
    for (qint64 p = 2; k > 1; ++p) {
        if (p * p > k)
            p = k; // what is left is prime
        if (k % p != 0)
            continue;
        int m = 0;
        while (k % p == 0) {
            k /= p;
            ++m;
        }
        // Each prime of multiplicity m gets n - (m % n) more copies. For k = 12 = 2^2·3 and n = 3,
        // 2 gets one and 3 gets two, so the factor is 18, and 12·18 = 216 = 6^3. Going past 32
        // bits gives an undefined coefficient.
        for (int j = 0; j < n - (m % n) && !overflow; ++j)
            overflow = __builtin_mul_overflow(factor, p, &factor) ||
                       factor > std::numeric_limits<qint32>::max();
    }
    MTerm result;
    result.m_coefficient =
        overflow ? MNumber::undefinedNumber() : MNumber(static_cast<qint32>(factor));
    result.m_variables = self.m_variables.complementToPower(n);
    result.m_state = Normalized;
    return MExpression(result);
}

// Raises each part separately: the coefficient, the imaginary unit, and each variable's base to
// e·power. So 2x^3 to the power p becomes 2^p·x^(3p).
MExpression MTerm::toExpressionPower(const MExpression& power) const
{
    const MTerm self = normalizedTerm(*this);
    MExpression result(1);
    MNumber coefficient = self.m_coefficient;
    coefficient.clearImaginary();
    if (!coefficient.isInteger(1))
        result = MExpression(coefficient) ^ power;
    if (self.isImaginary())
        result *= constants::expressionI() ^ power;
    for (int i = 0; i < self.m_variables.count(); ++i) {
        MVariableFactor base(self.m_variables.at(i));
        const int e = base.exponent();
        base.setExponent(1);
        result *= MExpression(MTerm(base)) ^ (MExpression(e) * power);
    }
    return result;
}

// ---- Calculus, evaluation and substitution ----------------------------------

void MTerm::differentiate(char symbol, int mode)
{
    // Normalizing first makes exponentOf read the merged exponent of the symbol.
    normalize(604);
    const int e = exponentOf(symbol);
    // In modes 301 to 399 that the switch does not name, the coefficient is replaced with a random
    // integer.
    const bool wrongRule = mode >= 301 && mode <= 399;
    // A term without the symbol becomes 0, or a random integer in those modes.
    if (e == 0) {
        *this = wrongRule ? MTerm(randomInt(-10, 10, true)) : MTerm(0);
        m_state = Normalized;
        invalidateLayout();
        return;
    }
    // e - 1 of the most negative exponent leaves the int range.
    const bool lowerFits = e != std::numeric_limits<int>::min();
    // Where e - 1 does not fit, the coefficient is made undefined instead of letting the exponent
    // wrap.
    auto lowerExponent = [&]() {
        if (lowerFits)
            setExponent(symbol, e - 1);
        else
            m_coefficient.setUndefined();
    };
    // Mode 301 multiplies by e and keeps the exponent, 302 multiplies and sets it to 1, 303 only
    // lowers it, and 304 multiplies by e - 1 and lowers it. Other modes use the power rule: 5x^3
    // becomes 15x^2.
    switch (mode) {
    case 301:
        m_coefficient *= MNumber(e);
        break;
    case 302:
        m_coefficient *= MNumber(e);
        setExponent(symbol, 1);
        break;
    case 303:
        lowerExponent();
        break;
    case 304:
        if (lowerFits)
            m_coefficient *= MNumber(e - 1);
        lowerExponent();
        m_state = NeedsNormalizing;
        // Mode 304 alone normalizes here, with 600 instead of 604.
        normalize(600);
        invalidateLayout();
        return;
    default:
        if (wrongRule) {
            m_coefficient = MNumber(randomInt(-10, 10, true));
        } else {
            m_coefficient *= MNumber(e);
            lowerExponent();
        }
        break;
    }
    m_state = NeedsNormalizing;
    invalidateLayout();
}

bool MTerm::evaluate(double& out, char symbol, double value) const
{
    const MTerm self = normalizedTerm(*this);
    if (self.isImaginary() || self.m_coefficient.isUndefined())
        return false;
    double a = 1.0;
    double b = 1.0;
    double c = 1.0;
    for (int i = 0; i < self.m_variables.count(); ++i) {
        const MVariableFactor& f = self.m_variables.at(i);
        // Plain e and pi get numeric values, and the requested symbol gets value; any other
        // variable or subscript makes evaluation fail.
        if (isPlainSymbol(f, 'e'))
            a = std::exp(static_cast<double>(f.exponent()));
        else if (isPlainSymbol(f, MSymbol::Pi))
            b = std::pow(kPi, f.exponent());
        else if (symbol != 0 && isPlainSymbol(f, symbol))
            c = std::pow(value, f.exponent());
        else
            return false;
    }
    const double result = self.m_coefficient.toDouble() * a * b * c;
    // Overflow or NaN, for example from a negative value to a power, answers false and leaves out
    // unchanged.
    if (!std::isfinite(result))
        return false;
    out = result;
    return true;
}

MExpression MTerm::substitute(char symbol, const MExpression& value, int option) const
{
    MTerm copy(*this);
    // Subscripts are substituted first, so x_n with n replaced changes the subscript, not the
    // factor.
    if (copy.m_variables.hasSubscripts()) {
        copy.m_variables.substituteInSubscripts(symbol, value, option);
        copy.m_state = NeedsNormalizing;
        copy.invalidateLayout();
    }
    copy.normalize(604);
    const int e = copy.exponentOf(symbol);
    if (e != 0) {
        copy.removePlainSymbol(symbol);
        copy.normalize(604);
        // With option set and nothing else left, the value is returned alone instead of 1·value.
        const bool bare = option != 0 && copy == MTerm(1);
        // Exponent 1 multiplies by the value. Higher exponents raise the value first: 3x^2 with x
        // = y+1 gives 3·(y+1)^2.
        if (e < 2)
            return bare ? value : MExpression(copy) * value;
        const MExpression power = value ^ MExpression(e);
        return bare ? power : MExpression(copy) * power;
    }
    // Substituting for i replaces the coefficient's imaginary flag with the given value.
    if (symbol == 'i' && copy.isImaginary()) {
        MNumber coefficient = copy.m_coefficient;
        coefficient.clearImaginary();
        copy.setCoefficient(coefficient);
        copy.normalize(604);
        if (option != 0 && copy == MTerm(1))
            return value;
        return MExpression(copy) * value;
    }
    return MExpression(copy);
}
