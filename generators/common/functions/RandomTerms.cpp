/*
 * Draws random coefficients and exponents through randomInt and randomChance, and randomTerm joins
 * them into a coefficient times a power or root of one or two variables. randomWrapFunction reuses
 * the kind-5 exponent draw to put a root around an expression. Loops that draw until a condition
 * holds stop after kMaxToolkitDraws and report false, leaving outputs as they were.
 * sortAndSumTerms orders terms by MExpression::orderKey, largest first, and adds them into one
 * sum. randomFractionInRange draws multiples of pi/6 or pi/4 until one lies between two bounds,
 * and randomIntervalInRange calls it twice per try to get an ordered pair.
 */
#include "generators/common/functions/RandomTerms.h"

#include "Common/numbers/MTerm.h"
#include "generators/common/RandomValues.h"
#include "generators/common/functions/DrawLimits.h"
#include "generators/common/functions/NumericComparisons.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <utility>

namespace {

// Symbol code passed to MTerm when multipleOfPi builds its pi term.
constexpr char kPiSymbol = 1;

// The quotient is left as built: randomCoefficient kind 2 simplifies it afterwards, but
// randomExponent kinds 4, 8 and 9 use it as it comes or inside a sum.
MExpression quotientOf(int p, int q)
{
    return MExpression(p) / MExpression(q);
}

// Goes through isReducibleFraction, so a q of 1 or -1 and p equal to q count as reducible too, not
// only a shared factor: (2, 4) and (3, 3) give true, (2, 3) false.
bool isReducible(int p, int q)
{
    return isReducibleFraction(MExpression(p), MExpression(q));
}

// p/q of a root exponent for lo != hi. hi of 1 or less admits no reduced
// pair with a root index of at least 2: the cap ends that.
bool drawRootPowerPair(int hi, int& p, int& q)
{
    // Small caps are fixed without drawing: hi 2 allows only 1/2, and hi 3 gives a power of 1 over
    // an index of 2 or 3.
    if (hi == 2) {
        p = 1;
        q = 2;
        return true;
    }
    if (hi == 3) {
        p = 1;
        q = randomChance(50) ? 2 : 3;
        return true;
    }
    for (int draw = 0; draw < kMaxToolkitDraws; ++draw) {
        // index comes from the upper half and power from the lower half, so power is always below
        // index: with hi = 8 the index is 5..8 and the power 1..4, and (2, 6) is redrawn.
        const int index = randomInt(hi / 2 + 1, hi, true);
        const int power = randomInt(1, hi / 2, true);
        if (index >= 2 && !isReducible(power, index)) {
            p = power;
            q = index;
            return true;
        }
    }
    return false;
}

// Seeds key with fallback because orderKey leaves it unchanged when it forms no key, so an
// expression without a key yields fallback.
double orderKeyOr(const MExpression& e, int trigSetting, double fallback)
{
    double key = fallback;
    e.orderKey(key, trigSetting, '0');
    return key;
}

// Takes e by value, so the caller's expression is untouched and the simplified copy is returned.
MExpression simplified(MExpression e, int mode)
{
    e.simplifyWith(mode);
    return e;
}

// randomTerm uses this to pick simplify mode 600 when both factors are single term nodes, and 630
// otherwise.
bool isTermLeaf(const MExpression& e)
{
    return e.nodeType() == MExpression::TermNode;
}

MExpression multipleOfPi(int denominator, int k)
{
    const MExpression pi{MTerm(kPiSymbol, 1, 1)};
    return pi / MExpression(denominator) * MExpression(k);
}

} // namespace

bool randomCoefficient(int kind, int lo, int hi, MExpression& out)
{
    switch (kind) {
    case 1: {
        int n = 0;
        // When the range straddles 0, half the draws are limited to 1..hi, which tilts results
        // toward positive: for -5..5 a positive value comes about three times in four.
        if (hi > 0 && lo < 0 && randomChance(50))
            n = randomInt(1, hi, true);
        else
            n = randomInt(lo, hi, true);
        out = MExpression(n);
        return true;
    }
    case 2:
        for (int draw = 0; draw < kMaxToolkitDraws; ++draw) {
            // p and q share the range lo..hi; the simplified fraction must be legal and, unless hi
            // is 1, not an integer, so 1..1 accepts 1/1 = 1.
            const int p = randomInt(lo, hi, true);
            const int q = randomInt(lo, hi, true);
            if (q == 0) // only a range of 0 alone gives it
                continue;
            MExpression fraction = quotientOf(p, q);
            fraction.simplifyWith(604);
            if (fraction.isLegal() && (hi == 1 || !fraction.isInteger())) {
                out = std::move(fraction);
                return true;
            }
        }
        return false;
    case 3: {
        // A single draw: an ill-formed result is not retried, and the call returns false with out
        // unchanged.
        MExpression number = randomNumberExpression(lo, hi, 1, true, 0, 0, 2);
        if (!number.isWellFormed())
            return false;
        out = std::move(number);
        return true;
    }
    case 4:
        for (int draw = 0; draw < kMaxToolkitDraws; ++draw) {
            // s = 1 and any s with a square factor above 1 are redrawn, so hi = 10 admits 2, 3, 5,
            // 6, 7 and 10.
            const int s = randomInt(1, hi);
            if (s != 1 && largestSquareFactor(s) == 1) {
                out = makeRoot(MExpression(2), MExpression(s));
                return true;
            }
        }
        return false;
    case 5: {
        const MExpression letter = randomVariableExpression("abc");
        const int n = randomInt(lo, hi, true);
        out = simplified(MExpression(n) * letter, 600);
        return true;
    }
    default:
        out = MExpression(randomInt(lo, hi, true));
        return true;
    }
}

bool randomExponent(int kind, int lo, int hi, MExpression& exponent, MExpression& rootIndex)
{
    switch (kind) {
    case 1:
    case 3:
        // Kinds 1 and 3 share this integer draw; randomTerm makes kind 3 a quotient by dividing
        // the coefficient by the power.
        exponent = MExpression(randomInt(lo, hi));
        return true;
    case 2: {
        const int n = randomInt(lo, hi);
        // Negated after the draw, so a range of 1..3 gives -1, -2 or -3.
        exponent = -MExpression(n);
        exponent.simplifyWith(600);
        return true;
    }
    case 4: {
        if (lo == hi) {
            switch (hi) {
            case 3:
            case 4:
            case 5:
            case 6:
                exponent = quotientOf(1, hi);
                return true;
            case 7:
                exponent = quotientOf(2, 3);
                return true;
            default:
                exponent = quotientOf(1, 2);
                return true;
            }
        }
        // q starts one above lo: lo = 1, hi = 4 draws p in 1..4 and q in 2..4; (2, 4) and (3, 3)
        // are redrawn, while (3, 2) stays as an improper 3/2.
        for (int draw = 0; draw < kMaxToolkitDraws; ++draw) {
            const int p = randomInt(lo, hi, true);
            const int q = randomInt(lo + 1, hi, true);
            if (q != 0 && !isReducible(p, q)) {
                exponent = quotientOf(p, q);
                return true;
            }
        }
        return false;
    }
    case 5: {
        int p = 1;
        int q = 2;
        // The power stays 1, and the index falls back to 2 outside 3..6, so 7..7 gives a square
        // root.
        if (lo == hi) {
            if (hi >= 3 && hi <= 6)
                q = hi;
        } else if (!drawRootPowerPair(hi, p, q)) {
            return false;
        }
        exponent = MExpression(p);
        rootIndex = MExpression(q);
        return true;
    }
    case 6:
        exponent = MExpression(0);
        return true;
    case 7: {
        const int n = randomInt(lo, hi, true);
        const MExpression letter = randomVariableExpression("abc");
        // Here n is drawn before the letter, the reverse of randomCoefficient kind 5.
        exponent = simplified(MExpression(n) * letter, 604);
        return true;
    }
    case 8:
        // p may exceed q, so hi = 3 can give 1 + 3/2.
        for (int draw = 0; draw < kMaxToolkitDraws; ++draw) {
            const int p = randomInt(1, hi, true);
            const int q = randomInt(2, hi, true);
            if (!isReducible(p, q)) {
                exponent = simplified(MExpression(1) + quotientOf(p, q), 600);
                return true;
            }
        }
        return false;
    case 9: {
        int p = 1;
        int q = 2;
        // lo is not read: the pair comes from hi alone, so hi = 2 always gives 1 + 1/2.
        if (!drawRootPowerPair(hi, p, q))
            return false;
        exponent = simplified(MExpression(1) + quotientOf(p, q), 600);
        return true;
    }
    default:
        return false;
    }
}

bool isReducibleFractionOfFactors(const MExpression numerators[],
                                  const MExpression denominators[], int numeratorCount,
                                  int denominatorCount)
{
    if (!numerators || !denominators || numeratorCount < 1 || denominatorCount < 1)
        return true;
    int firstDenominator = 0;
    denominators[0].leadingInteger(firstDenominator);
    // A fallback of 0.0 makes a denominator without a key pass the plus-or-minus 1 test just like
    // a constant whose key is 0.
    const double denominatorKey = orderKeyOr(denominators[0], 0, 0.0);
    if ((firstDenominator == 1 || firstDenominator == -1) && denominatorKey == 0.0)
        return true;
    int firstNumerator = 0;
    numerators[0].leadingInteger(firstNumerator);
    if (firstNumerator == firstDenominator && orderKeyOr(numerators[0], 0, 0.0) == denominatorKey)
        return true;
    // The first coprime pair settles the matter: numerators {2, 3} over {4} are not reducible,
    // because gcd(3, 4) = 1 even though gcd(2, 4) = 2.
    for (int i = 0; i < numeratorCount; ++i) {
        int a = 0;
        numerators[i].leadingInteger(a);
        for (int j = 0; j < denominatorCount; ++j) {
            int b = 0;
            denominators[j].leadingInteger(b);
            if (gcd(a, b) == 1)
                return false;
        }
    }
    return true;
}

bool isReducibleFraction(const MExpression& numerator, const MExpression& denominator)
{
    const MExpression numerators[] = {numerator};
    const MExpression denominators[] = {denominator};
    return isReducibleFractionOfFactors(numerators, denominators, 1, 1);
}

bool randomWrapFunction(int kind, int lo, int hi, MExpression& target, const MExpression& base)
{
    Q_UNUSED(base);
    if (kind != 5)
        return false;
    MExpression exponent;
    // index starts at 2, but randomExponent kind 5 writes it on every success; the drawn power in
    // exponent is not applied to target.
    MExpression index(2);
    if (!randomExponent(5, lo, hi, exponent, index))
        return false;
    target = makeRoot(index, target);
    return true;
}

bool randomTerm(int exponentKind, int coefficientKind, int exponentLo, int exponentHi,
                int coefficientLo, int coefficientHi, MExpression variable, MExpression* out,
                const MExpression* secondVariable)
{
    // Arguments are checked before any draw, so a refused call consumes no random numbers.
    if (!out || exponentKind < 1 || exponentKind > 9)
        return false;
    const MExpression& x = variable;
    MExpression n(1);
    MExpression m(1);
    MExpression index(2);
    if (!randomExponent(exponentKind, exponentLo, exponentHi, n, index))
        return false;
    // Both draws write the same index, so with a second variable the root takes the index of the
    // later draw.
    if (secondVariable && !randomExponent(exponentKind, exponentLo, exponentHi, m, index))
        return false;
    MExpression c;
    if (!randomCoefficient(coefficientKind, coefficientLo, coefficientHi, c))
        return false;

    if (!secondVariable) {
        switch (exponentKind) {
        case 1: {
            const MExpression power = simplified(x ^ n, 600);
            const int mode = isTermLeaf(c) && isTermLeaf(power) ? 600 : 630;
            *out = simplified(c * power, mode);
            break;
        }
        case 3:
            *out = simplified(c / (x ^ n), 600);
            break;
        case 5: {
            // A power equal to 1 is left off, so x rather than x^1 goes under the root.
            const MExpression radicand = n.isEquivalent(MExpression(1)) ? x : (x ^ n);
            *out = simplified(c * makeRoot(index, radicand), 630);
            break;
        }
        case 6:
            *out = std::move(c);
            break;
        // Covers exponent kinds 2, 4, 7, 8 and 9.
        default:
            *out = simplified(c * (x ^ n), 630);
            break;
        }
        return true;
    }

    const MExpression& y = *secondVariable;
    switch (exponentKind) {
    case 1: {
        const MExpression product = simplified((x ^ n) * (y ^ m), 600);
        const int mode = isTermLeaf(c) && isTermLeaf(product) ? 600 : 630;
        *out = simplified(c * product, mode);
        break;
    }
    case 2:
    case 4:
        *out = simplified(c * ((x ^ n) * (y ^ m)), 630);
        break;
    case 3:
        *out = simplified(c / ((x ^ n) * (y ^ m)), 600);
        break;
    case 5:
        *out = c * makeRoot(index, simplified(x * y, 600));
        break;
    case 6:
        *out = std::move(c);
        break;
    default:
        *out = simplified((c * (x ^ n)) * (y ^ m), 630);
        break;
    }
    return true;
}

void sortAndSumTerms(MExpression terms[], MExpression& out, int& count, bool makeLeadPositive,
                     bool keepAll, int trigSetting)
{
    if (!terms || count <= 0) {
        out = MExpression();
        count = 0;
        return;
    }
    const int n = count;
    // An exchange sort: position i takes every later term whose key beats the
    // best so far. orderKey leaves the key alone when it forms none, so such
    // a term carries the key last formed.
    for (int i = 0; i + 1 < n; ++i) {
        // A fallback of -100 lets any later term whose key is above -100 displace a keyless term
        // at position i.
        double best = orderKeyOr(terms[i], trigSetting, -100.0);
        double key = 0.0;
        for (int j = i + 1; j < n; ++j) {
            terms[j].orderKey(key, trigSetting, '0');
            if (key > best) {
                best = key;
                // Each swap brings the best key so far to position i: keys 1, 3, 2 become 3, 1, 2
                // on the first pass and 3, 2, 1 on the second.
                std::swap(terms[i], terms[j]);
            }
        }
    }
    // A negative lead is replaced by its negation, simplified with mode 610, before summing.
    if (makeLeadPositive && terms[0].isNegative())
        terms[0] = simplified(-terms[0], 610);

    if (keepAll) {
        MExpression sum(terms[0]);
        for (int j = 1; j < n; ++j) {
            if (!terms[j].isEquivalent(MExpression()))
                sum = sum + terms[j];
        }
        out = std::move(sum);
        return;
    }
    // A term of 0 is left out without becoming the previous term: its key
    // (0) would otherwise push out the constant after it, and a 0 in front
    // would stand in for the sum's first term.
    MExpression sum;
    bool started = false;
    double previous = 0.0;
    for (int j = 0; j < n; ++j) {
        if (terms[j].isEquivalent(MExpression())) {
            --count;
            continue;
        }
        const double key = orderKeyOr(terms[j], trigSetting, 0.0);
        if (!started) {
            sum = terms[j];
            started = true;
        } else if (nearlyEqual(key, previous, 4)) {
            --count;
        } else {
            sum = sum + terms[j];
        }
        // Updated for dropped terms as well as kept ones, so a run of equal keys is measured
        // against the latest key seen.
        previous = key;
    }
    out = std::move(sum);
}

bool randomFractionInRange(const MExpression& low, const MExpression& high, MExpression& out)
{
    for (int draw = 0; draw < kMaxToolkitDraws; ++draw) {
        MExpression value;
        // Each try chooses the pi/6 or pi/4 family half and half; k = 0 gives 0 in both.
        if (randomChance(50)) {
            const int k = randomInt(-6, 6);
            value = multipleOfPi(6, k);
        } else {
            const int k = randomInt(-4, 4);
            value = multipleOfPi(4, k);
        }
        value.simplifyWith(600);
        // Only values strictly outside the bounds are rejected, so a value equal to low or high is
        // accepted.
        if (isNumericallyLess(value, low) || isNumericallyGreater(value, high))
            continue;
        out = std::move(value);
        return true;
    }
    return false;
}

bool randomIntervalInRange(const MExpression& low, const MExpression& high, MExpression& left,
                           MExpression& right)
{
    for (int draw = 0; draw < kMaxToolkitDraws; ++draw) {
        MExpression first;
        MExpression second;
        // A give-up by either inner draw ends the whole call at once instead of using up one outer
        // try.
        if (!randomFractionInRange(low, high, first))
            return false;
        if (!randomFractionInRange(low, high, second))
            return false;
        // Equal or reversed pairs are redrawn rather than swapped, so when low equals high no pair
        // can ever succeed.
        if (isNumericallyLess(second, first) || second.isEquivalent(first))
            continue;
        left = std::move(first);
        right = std::move(second);
        return true;
    }
    return false;
}
