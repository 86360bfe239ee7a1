/*
 * Draws random letters, primes, divisors, right-triangle sides, coefficients of several number
 * kinds and wrong-answer values, with every draw taken from runtimeRand. Redraw loops are bounded:
 * when kMaxRedraws tries fail they return makeIllegal() or NaN (kUndefined), so callers must test
 * the result itself. The coefficient entry points first settle the kind and a denominator with
 * fractionDenominator, then hand off to one kind helper; these helpers share randomBetween and
 * quotient. The two value pickers build a range with valueRange, grow it with widen until enough
 * choices fit, and then draw from it.
 */
#include "generators/common/RandomValues.h"

#include "Common/numbers/MNumber.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"
#include "util/core/Saturating.h"
#include "generators/common/AnswerBuilders.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Each pool is indexed uniformly by position, or by group for pairs, triples and quads, so a
// letter or group written several times is drawn that many times as often.
const char kDefaultLetters[] = "xxxxnnnabmkvrp";
const char kDefaultPairs[] = "xyxyxyxymnabuv";
const char kDefaultTriples[] = "xyzabcmnppqrhjkmpqxyzxyzxyz";
const char kDefaultQuads[] = "xyzwabcdxyzwuvwx";

// Kept in ascending order: randomPrimeUpTo draws an index below the count of entries not above n,
// which only selects those entries because of this order.
const int kPrimes[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31,  37,  41,  43, 47,
                       53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109};

// Returned by the value pickers when nothing qualifies; NaN compares unequal even to itself, so it
// can only be detected with std::isnan.
const double kUndefined = std::numeric_limits<double>::quiet_NaN();

// rand mod n for a count that may exceed the int range.
qint64 randomBelow(qint64 n)
{
    // For n of 0 or 1 only one result exists, and no draw is consumed.
    return n <= 1 ? 0 : runtimeRand() % n;
}

// lo + rand mod (hi - lo + 1), or lo without a draw when lo >= hi.
qint64 randomBetween(qint64 lo, qint64 hi)
{
    // Example: lo = -2 and hi = 3 give -2 plus rand mod 6, so a value from -2 to 3. The width is
    // computed in 64 bits, so lo = INT_MIN with hi = INT_MAX does not overflow.
    return lo >= hi ? lo : lo + randomBelow(hi - lo + 1);
}

// The integer nearest x, halves away from zero.
int nearest(double x)
{
    return roundToInt(x);
}

// x truncated toward zero and wrapped to 32 bits; 0 when not finite.
qint32 truncWrapped(double x)
{
    if (!std::isfinite(x))
        return 0;
    // Example: 4294967297.7 truncates to 4294967297, whose remainder by 2^32 is 1. For -1.5,
    // truncation gives -1 and fmod keeps the sign, so the casts give -1. Values from 2^31 to 2^32
    // wrap to negatives: 3000000000 becomes -1294967296.
    const double t = std::fmod(std::trunc(x), 4294967296.0);
    return qint32(quint32(qint64(t)));
}

MExpression variable(char letter)
{
    // A NUL-terminated one-character buffer, so the letter can be passed as text.
    const char text[2] = {letter, '\0'};
    return MExpression(text);
}

// The text when it holds whole groups of the size, else the default.
const char* groupText(const char* text, int size, const char* fallback)
{
    const size_t length = text ? std::strlen(text) : 0;
    // Example: a pairs text "xyz" has odd length and falls back to the default, as does a null or
    // empty text.
    return length == 0 || length % size_t(size) != 0 ? fallback : text;
}

MExpression integerOrIllegal(qint64 value)
{
    // Draws made in 64 bits can fall outside the int range; such a value becomes an illegal
    // expression instead of wrapping.
    return value >= INT_MIN && value <= INT_MAX ? MExpression(int(value)) : makeIllegal();
}

MExpression quotient(int p, int d)
{
    MExpression q = MExpression(p) / MExpression(d);
    q.simplify(600);
    return q;
}

// Draws from lo to hi. With nonZero, a 0 is redrawn up to kMaxRedraws times; a value equal to a
// non-zero exclude starts a new round. Example: lo = hi = 0 with nonZero always draws 0 and
// returns illegal. An exclude of 0 means none, so 0 itself cannot be excluded.
MExpression integerKind(int lo, int hi, bool nonZero, int exclude)
{
    for (int round = 0; round < kMaxRedraws; ++round) {
        qint64 v = randomBetween(lo, hi);
        for (int redraw = 0; v == 0 && nonZero && redraw < kMaxRedraws; ++redraw)
            v = randomBetween(lo, hi);
        if (v == 0 && nonZero)
            return makeIllegal();
        if (exclude != 0 && v == exclude)
            continue;
        return integerOrIllegal(v);
    }
    return makeIllegal();
}

// The value is an integer count of 1/scale steps. With places 2 the scale is 100, so lo = 1, hi =
// 3 draws 100 to 300, and a draw of 157 becomes 1.57. Without places, 85 in 100 draws use tenths;
// the rest use hundredths or thousandths, chosen by randomChance(66). places above 9 give an
// illegal expression, which keeps the scale at most 10^9. exclude is compared at the scaled value,
// so exclude 2 with tenths rejects only 2.0.
MExpression decimalKind(int lo, int hi, int exclude, int places)
{
    qint64 scale = 1;
    if (places >= 1) {
        if (places > 9)
            return makeIllegal();
        for (int i = 0; i < places; ++i)
            scale *= 10;
    } else if (runtimeRand() % 100 < 85) {
        scale = 10;
    } else {
        scale = randomChance(66) ? 100 : 1000;
    }
    const qint64 m = qint64(lo) * scale;
    const qint64 top = qint64(hi) * scale;
    for (int round = 0; round < kMaxRedraws; ++round) {
        const qint64 v = randomBetween(m, top);
        // Never 0, whatever nonZero says.
        if (v == 0 || (exclude != 0 && v == qint64(exclude) * scale))
            continue;
        return MExpression(double(v) / double(scale));
    }
    return makeIllegal();
}

// The denominator of kinds 4 and 505: the given one, else from the range.
int fractionDenominator(int lo, int hi, int denominator)
{
    // Example: lo = 1, hi = 6 with no given denominator draws 2 to 6, while lo = 1, hi = 2 gives 2
    // without a draw. The result is never below 2, because both fraction kinds divide by it.
    if (denominator >= 2)
        return denominator;
    if (lo < 3)
        return hi < 3 ? 2 : int(randomBetween(2, hi));
    return int(randomBetween(lo, hi));
}

// About 5 in 100 calls return an integer instead. Otherwise the fraction part p/d is drawn with p
// from 1 to d - 1 and coprime to d (d = 2 forces p = 1). A whole part w is then added with the
// sign of w.
MExpression mixedKind(int lo, int hi, bool nonZero, int exclude, int d)
{
    if (runtimeRand() % 100 < 5)
        return integerKind(lo, hi, nonZero, exclude);
    int p = 0;
    for (int round = 0;; ++round) {
        if (round == kMaxRedraws)
            return makeIllegal();
        p = d <= 2 ? 1 : int(1 + randomBelow(qint64(d) - 1));
        if (gcd(p, d) == 1)
            break;
    }
    qint64 w = 0;
    // About 5 in 100 draws take w from lo up to min(hi, 100). The rest keep w small: from max(lo,
    // -3) to half of hi when hi >= 6, otherwise from that bound up to 2, or the bound itself when
    // it is 2 or more. Example: lo = 0, hi = 5 gives w from 0 to 2.
    if (runtimeRand() % 100 >= 95) {
        w = randomBetween(lo, qMin(hi, 100));
    } else {
        const int low = qMax(lo, -3);
        if (hi >= 6)
            w = randomBetween(low, qMin(hi / 2, 100));
        else
            w = low >= 2 ? low : low + randomBelow(3 - low);
    }
    // A whole part of 0 leaves the proper fraction p/d.
    if (w == 0)
        return quotient(p, d);
    // The fraction's size adds to the whole part's size. Example: w = 2, d = 3, p = 1 gives 7,
    // that is 7/3; w = -2 gives -7, that is -(2 + 1/3).
    const qint64 numerator = w > 0 ? w * d + p : w * d - p;
    if (numerator < INT_MIN || numerator > INT_MAX)
        return makeIllegal();
    return MExpression(MNumber(qint32(numerator), qint32(d), true));
}

// About 7 in 100 calls return an integer. Otherwise the numerator runs from -2d to 2d when lo is
// negative, else from 1 to 2d, so the fraction lies within -2 to 2; hi only matters through d.
// With a given denominator, numerators sharing a factor with it are redrawn so that the
// denominator survives. Otherwise quotient reduces the fraction, e.g. 6/4 becomes 3/2.
MExpression fractionKind(int lo, int hi, bool nonZero, int exclude, int denominator, int d)
{
    if (runtimeRand() % 100 < 7)
        return integerKind(lo, hi, nonZero, exclude);
    const bool given = denominator >= 2;
    for (int round = 0; round < kMaxRedraws; ++round) {
        const qint64 p = lo < 0 ? -2 * qint64(d) + randomBelow(4 * qint64(d) + 1)
                                : 1 + randomBelow(2 * qint64(d));
        // A zero numerator can only occur when lo is negative, and nonZero redraws it.
        if (p == 0 && nonZero && lo < 0)
            continue;
        if (p < INT_MIN || p > INT_MAX)
            return makeIllegal();
        if (given && p != 0 && gcd(int(p), d) != 1)
            continue;
        // Example: d = 4 and exclude 2 reject p = 8, the fraction equal to 2.
        if (exclude != 0 && p % d == 0 && p / d == exclude)
            continue;
        return quotient(int(p), d);
    }
    return makeIllegal();
}

// The range of 8.1 and 8.2: within fraction of value, inside the soft limits.
void valueRange(double value, double step, double fraction, double softMin, double softMax,
                double& low, double& high)
{
    // Both ends are first snapped to the step grid; an end at or past a soft limit then moves one
    // step inside that limit. Example: value 50, step 1, fraction 0.2 give 40 to 60, and with
    // softMin 45 the low end becomes 46.
    low = step * nearest((1 - fraction) * value / step);
    high = step * nearest((1 + fraction) * value / step);
    if (low <= softMin)
        low = softMin + step;
    if (high >= softMax)
        high = softMax - step;
}

// One widening step by `by`, kept inside the soft limits unless both block,
// then below only down to hardMin.
void widen(double& low, double& high, double by, double softMin, double softMax, double hardMin)
{
    // Every call moves at least one end, so the callers' widening loops always make progress. When
    // both ends are blocked, the low end moves first; the high end moves only once the lower value
    // would reach hardMin.
    const double lower = low - by;
    const double upper = high + by;
    if (lower <= softMin && upper >= softMax) {
        if (lower > hardMin)
            low = lower;
        else
            high = upper;
        return;
    }
    if (lower > softMin)
        low = lower;
    if (upper < softMax)
        high = upper;
}

bool usableStep(double step)
{
    // Every range computation divides by the step, so a zero, negative, infinite or NaN step is
    // rejected before any work is done.
    return std::isfinite(step) && step > 0;
}

} // namespace

char randomVariableLetter(const char* letters)
{
    const char* text = letters && *letters ? letters : kDefaultLetters;
    // Example: a four-letter text draws index rand mod 4.
    return text[runtimeRand() % int(std::strlen(text))];
}

MExpression randomVariableExpression(const char* letters)
{
    return variable(randomVariableLetter(letters));
}

void randomVariablePair(MExpression& first, MExpression& second, const char* pairs)
{
    const char* text = groupText(pairs, 2, kDefaultPairs);
    // Drawn even when there is one pair.
    const int k = runtimeRand() % int(std::strlen(text) / 2);
    first = variable(text[2 * k]);
    second = variable(text[2 * k + 1]);
}

void randomVariableTriple(MExpression& first, MExpression& second, MExpression& third,
                          const char* triples)
{
    const char* text = groupText(triples, 3, kDefaultTriples);
    const int groups = int(std::strlen(text) / 3);
    // A single group is read without a draw, unlike randomVariablePair, which always consumes one
    // draw.
    const int k = groups > 1 ? runtimeRand() % groups : 0;
    first = variable(text[3 * k]);
    second = variable(text[3 * k + 1]);
    third = variable(text[3 * k + 2]);
}

void randomVariableQuad(MExpression& first, MExpression& second, MExpression& third,
                        MExpression& fourth, const char* quads)
{
    const char* text = groupText(quads, 4, kDefaultQuads);
    const int groups = int(std::strlen(text) / 4);
    const int k = groups > 1 ? runtimeRand() % groups : 0;
    first = variable(text[4 * k]);
    second = variable(text[4 * k + 1]);
    third = variable(text[4 * k + 2]);
    fourth = variable(text[4 * k + 3]);
}

int randomPrimeUpTo(int n)
{
    if (n <= 3)
        return 2;
    int count = 0;
    for (int p : kPrimes)
        count += p <= n ? 1 : 0;
    // Draws among the first count entries of the table. Example: n = 10 counts 2, 3, 5 and 7 and
    // returns one of the four; any n from 109 up can give any entry.
    return kPrimes[runtimeRand() % qMax(count, 2)];
}

int randomDivisor(int n, bool includeOne)
{
    if (n <= 1)
        return 1;
    // Divisors from 2 to n in ascending order, found in pairs up to the root.
    std::vector<int> low;
    std::vector<int> high;
    // d is 64-bit, so d * d cannot overflow when n is near INT_MAX.
    for (qint64 d = 2; d * d <= n; ++d) {
        if (n % d != 0)
            continue;
        low.push_back(int(d));
        if (d * d != n)
            high.push_back(int(n / d));
    }
    std::vector<int> candidates(low);
    // Example: n = 12 collects low {2, 3} and high {6, 4}. Reversing high gives 2, 3, 4, 6,
    // followed by 12, and by 1 with includeOne; each candidate is equally likely. A prime n leaves
    // only n, plus 1 with includeOne.
    candidates.insert(candidates.end(), high.rbegin(), high.rend());
    candidates.push_back(n);
    if (includeOne)
        candidates.push_back(1);
    // A single candidate is returned without a draw.
    if (candidates.size() == 1)
        return candidates.front();
    return candidates[size_t(runtimeRand() % int(candidates.size()))];
}

void randomScaledPythagoreanTriple(int& a, int& b, int& c, int maxSide)
{
    // The smallest triple, 3-4-5, needs a side of 5.
    maxSide = qMax(maxSide, 5);
    int factor = 1;
    // Half the time, when maxSide is at least 10, a first factor from 1 to maxSide / 5 is chosen;
    // the primitive triple is then drawn under maxSide / factor.
    if (runtimeRand() % 100 < 50 && maxSide / 5 >= 2)
        factor = 1 + runtimeRand() % (maxSide / 5);
    const int limit = maxSide / factor;
    a = 3;
    b = 4;
    c = 5;
    randomPythagoreanTriple(a, b, c, limit);
    // m is how many times the triple still fits within limit. Multiplying factor by 1 to m keeps
    // factor * c at most factor * limit, which is at most maxSide. Example: maxSide 30 and factor
    // 2 give limit 15. A 3-4-5 triple then has m = 3, so the final factor is 2, 4 or 6, and 6
    // gives 18-24-30.
    const int m = limit / c;
    if (m > 1)
        factor *= 1 + runtimeRand() % m;
    a *= factor;
    b *= factor;
    c *= factor;
}

void randomRightTriangleSides(MExpression& legA, MExpression& legB, MExpression& hypotenuse,
                              int maxSize, int percentTriple)
{
    // percentTriple in 100 calls return an integer triple. The rest split by r into three shapes,
    // taken 50, 30 and 20 times in 100.
    if (runtimeRand() % 100 < percentTriple) {
        int a = 0;
        int b = 0;
        int c = 0;
        randomScaledPythagoreanTriple(a, b, c, maxSize);
        legA = MExpression(a);
        legB = MExpression(b);
        hypotenuse = MExpression(c);
        return;
    }
    // s bounds the legs of the root shapes so their squares stay near maxSize; maxSize 10 gives s
    // = 4.
    const int s = qMax(2, ceilToInt(std::sqrt(double(qMax(maxSize, 0)))));
    const int r = runtimeRand() % 100 + 1;
    auto root = [](qint64 radicand) {
        return radicand >= 0 && radicand <= INT_MAX ? makeSquareRoot(MExpression(int(radicand)))
                                                    : makeIllegal();
    };
    // An integer hypotenuse h from 2 to maxSize and an integer leg l below it; the other leg is
    // sqrt(h^2 - l^2). Example: maxSize 10, h = 7, l = 3 give legs 3 and sqrt(40).
    if (r <= 50) {
        const qint64 h = maxSize <= 2 ? 2 : 2 + randomBelow(qint64(maxSize) - 1);
        const qint64 l = h <= 2 ? 1 : 1 + randomBelow(h - 1);
        legA = integerOrIllegal(l);
        legB = root(h * h - l * l);
        hypotenuse = integerOrIllegal(h);
    } else if (r <= 80) {
        // Two integer legs from 1 to s and the hypotenuse sqrt(a^2 + b^2); for example legs 2 and
        // 3 give sqrt(13).
        const qint64 a = 1 + randomBelow(s);
        const qint64 b = 1 + randomBelow(s);
        legA = integerOrIllegal(a);
        legB = integerOrIllegal(b);
        hypotenuse = root(a * a + b * b);
    } else {
        // One integer leg l below s with l^2 + 1 <= maxSize, and a radicand h from l^2 + 1 to
        // maxSize under the hypotenuse; the other leg is sqrt(h - l^2). Example: maxSize 10, l =
        // 2, h = 7 give legs 2 and sqrt(3) and hypotenuse sqrt(7).
        qint64 l = s <= 2 ? 1 : 1 + randomBelow(s - 1);
        int redraws = 0;
        while (l * l + 1 > maxSize && redraws++ < kMaxRedraws)
            l = s <= 2 ? 1 : 1 + randomBelow(s - 1);
        if (l * l + 1 > maxSize) {
            // No leg fits: the sides are undefined.
            legA = legB = hypotenuse = makeIllegal();
            return;
        }
        const qint64 h =
            l * l + 1 >= maxSize ? l * l + 1 : l * l + 1 + randomBelow(maxSize - l * l);
        legA = integerOrIllegal(l);
        hypotenuse = root(h);
        legB = root(h - l * l);
    }
    legA.simplify(600);
    legB.simplify(600);
    hypotenuse.simplify(600);
    // Half the time the legs are swapped, so the integer leg of the root shapes is not always
    // first; the triple path returned earlier and keeps its order.
    if (runtimeRand() % 100 < 50)
        swapExpressions(legA, legB);
}

MExpression randomNumberExpression(int lo, int hi, int kind, bool nonZero, int exclude,
                                   int denominator, int places)
{
    // Kind 2 is resolved here first, so the switch never sees it.
    if (kind == kAnyFractionKind)
        kind = runtimeRand() % 100 < 50 ? kMixedNumberKind : kReducedFractionKind;
    switch (kind) {
    case kIntegerKind:
        return integerKind(lo, hi, nonZero, exclude);
    case kDecimalKind:
        return decimalKind(lo, hi, exclude, places);
    case kMixedNumberKind:
        return mixedKind(lo, hi, nonZero, exclude, fractionDenominator(lo, hi, denominator));
    case kReducedFractionKind:
        return fractionKind(lo, hi, nonZero, exclude, denominator,
                            fractionDenominator(lo, hi, denominator));
    default:
        return MExpression(-99);
    }
}

MExpression randomNumberExpression(int lo, int hi, int kind, int& thousandths, bool nonZero,
                                   int exclude, int denominator, int places)
{
    MExpression result =
        randomNumberExpression(lo, hi, kind, nonZero, exclude, denominator, places);
    double value = 0;
    // The product is bounded to ±9e18 before truncation so the conversion to qint64 stays defined;
    // it is then clamped to int. Example: 1.2345 gives 1234, and -0.5 gives -500.
    thousandths = result.evaluate(value)
                      ? clampToInt(qint64(std::trunc(qBound(-9.0e18, value * 1000.0, 9.0e18))))
                      : 0;
    return result;
}

double randomNearbyValue(double value, double step, double fraction, double softMin, double softMax,
                         bool nice, double hardMin, int minSteps)
{
    if (!usableStep(step) || !std::isfinite(value))
        return kUndefined;
    double low = 0;
    double high = 0;
    valueRange(value, step, fraction, softMin, softMax, low, high);
    // The range is widened one step at a time until at least minSteps grid steps fit.
    for (int i = 0; (high - low) / step < minSteps; ++i) {
        if (i == kMaxRedraws)
            return kUndefined;
        widen(low, high, step, softMin, softMax, hardMin);
    }
    const double width = high - low;
    // The ends become whole grid indices, so each draw is an integer index times step.
    const qint64 kLow = nearest(low / step);
    const qint64 kHigh = nearest(high / step);
    for (int round = 0; round < kMaxRedraws; ++round) {
        double c = double(randomBetween(kLow, kHigh)) * step;
        // When the width is at least 20, about 60 in 100 draws round to a multiple of 5 and about
        // 24 in 100 to a multiple of 10. Rounding can carry c past an end, and the check below
        // rejects it. Example: value 50, step 1, fraction 0.2 span 40 to 60, and a draw of 43
        // rounds to 45.
        if (nice && step == 1.0) {
            if (runtimeRand() % 100 < 60 && width >= 20)
                c = 5.0 * nearest(c / 5);
            else if (runtimeRand() % 100 < 60 && width >= 20)
                c = 10.0 * nearest(c / 10);
            else
                c = nearest(c);
        }
        if (low <= c && c <= high && !nearlyEqual(c, value, 4))
            return c;
    }
    return kUndefined;
}

double randomDistractorValue(double value, double spread, double step, double fraction,
                             double softMin, double softMax, double hardMin, int minCount)
{
    if (!usableStep(step) || !usableStep(spread) || !std::isfinite(value))
        return kUndefined;
    double low = 0;
    double high = 0;
    valueRange(value, step, fraction, softMin, softMax, low, high);
    // w and e count the slots below and above value, each slot two spreads wide. Example: value
    // 100, spread 5 and range 80 to 120 give w = e = 2.
    int w = 0;
    int e = 0;
    auto findSlots = [&] {
        w = clampToInt(qint64(qBound(-9.0e18, std::trunc((value - low) / spread), 9.0e18))) / 2;
        e = clampToInt(qint64(qBound(-9.0e18, std::trunc((high - value) / spread), 9.0e18))) / 2;
    };
    // Slot i (non-zero) sits at value + 2 * spread * i, is pulled toward value by jitter * spread,
    // and is then snapped to the grid. Example: value 100, spread 5, i = 1 give a point from 105
    // to 110 before snapping. The jitter depends on value * i alone, so the same value always
    // yields the same slots.
    auto candidate = [&](int i) {
        const double j = valueJitter(value * i);
        const double c =
            i < 0 ? value + 2 * spread * i + j * spread : value + 2 * spread * i - j * spread;
        return step * nearest(c / step);
    };
    // A slot counts when it lies inside the range, is not nearlyEqual to value, and is more than
    // spread away from value.
    auto counts = [&](double c) {
        return low <= c && c <= high && !nearlyEqual(c, value, 4) &&
               (c < value - spread || c > value + spread);
    };
    // Only whether minCount slots count matters: the count stops there (and
    // after a bounded number of slots).
    auto countSlots = [&] {
        int count = 0;
        int examined = 0;
        for (qint64 i = -w; i <= e && count < minCount && examined < 10 * kMaxRedraws; ++i) {
            if (i == 0)
                continue;
            ++examined;
            if (counts(candidate(int(i))))
                ++count;
        }
        return count;
    };
    findSlots();
    int count = countSlots();
    // Widening by spread adds slots. The slots are recounted only once w + e could reach minCount.
    for (int i = 0; count < minCount; ++i) {
        if (i == kMaxRedraws)
            return kUndefined;
        widen(low, high, spread, softMin, softMax, hardMin);
        findSlots();
        if (qint64(w) + e >= minCount)
            count = countSlots();
    }
    for (int round = 0; round < kMaxRedraws; ++round) {
        int b = 0;
        // Draws a non-zero slot index, since slot 0 would be value itself.
        for (int redraw = 0; b == 0 && redraw < kMaxRedraws; ++redraw)
            b = int(randomBetween(-w, e));
        if (b == 0)
            return kUndefined;
        const double c = candidate(b);
        if (low <= c && c <= high && !nearlyEqual(c, value, 4) &&
            (c <= value - spread || c >= value + spread))
            return c;
    }
    return kUndefined;
}

// Mixes several residues of x's wrapped integer parts into p. The result is the remainder of
// |trunc p| by 7001 divided by 7000, so it is k / 7000 for k from 0 to 7000, both ends included.
// No draw is made, so equal x always gives equal results. A non-finite p wraps to 0 and gives 0.
double valueJitter(double x)
{
    // 32-bit integers with wrap-around; differences of wrapped values are
    // taken in 64 bits, so the absolute values never overflow.
    const qint32 n = truncWrapped(x);
    const quint32 un = quint32(n);
    const qint64 a = std::llabs(qint64(qint32(quint32(17u * un) & un))) % 19;
    const qint64 b = std::llabs(qint64(qint32(quint32(19u * un) ^ un))) % 17;
    const qint64 e = std::llabs(qint64(truncWrapped(x * (x + x) + x * (3 * x)))) % 13;
    const qint64 f = std::llabs(qint64(truncWrapped(x * x * x))) % 17;
    const qint64 g = std::min(std::max(a, b), std::max(e, f));
    const qint64 h = std::llabs(qint64(truncWrapped(x * (x + double(g))))) % 51;
    const double p =
        std::log(std::exp(double(h)) + std::fabs(101 * x)) * (3 * x + 1559) + double(g);
    return double(std::llabs(qint64(truncWrapped(p))) % 7001) / 7000.0;
}
